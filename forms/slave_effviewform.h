#pragma once
// Form of the slave effect page: title row, button bar and the scrolled row
// of the EQ, send and effect engine sections. The EQ section comes from the
// form kit, the engine section from the effect panel builder; the members of
// the engine section are those of Ui_EffectPanel.
#include "effectpanel.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

class Ui_SlaveEFF_View : public Ui_EffectPanel, public Ui_EffectEq
{
public:
    enum { SendCount = 8 };

    // Title row and button bar.
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout;
    QVBoxLayout *verticalLayout, *verticalLayout_2;
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25;
    QSpacerItem *buttonBarSpacer;
    QToolButton *toolButton_ToPFLS_SW;
    QToolButton *toolButton_Expand;
    QToolButton *toolButton_Save;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Send section: sends 1..8 to the slave outputs.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_15;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41;
    QLabel *label_OUT_1, *label_OUT_2, *label_OUT_3, *label_OUT_4, *label_OUT_5, *label_OUT_6, *label_OUT_7,
        *label_OUT_8;
    QLabel *label_OUT_VOL_1, *label_OUT_VOL_2, *label_OUT_VOL_3, *label_OUT_VOL_4, *label_OUT_VOL_5,
        *label_OUT_VOL_6, *label_OUT_VOL_7, *label_OUT_VOL_8;
    DSlider *horizontalSlider_OUT_VOL_1, *horizontalSlider_OUT_VOL_2, *horizontalSlider_OUT_VOL_3,
        *horizontalSlider_OUT_VOL_4, *horizontalSlider_OUT_VOL_5, *horizontalSlider_OUT_VOL_6,
        *horizontalSlider_OUT_VOL_7, *horizontalSlider_OUT_VOL_8;
    QVBoxLayout *verticalLayout_44, *verticalLayout_37, *verticalLayout_45, *verticalLayout_60, *verticalLayout_39,
        *verticalLayout_40, *verticalLayout_42, *verticalLayout_43;
    QHBoxLayout *horizontalLayout_45, *horizontalLayout_39, *horizontalLayout_46, *horizontalLayout_61,
        *horizontalLayout_41, *horizontalLayout_42, *horizontalLayout_43, *horizontalLayout_44;

    // Layout widgets of the engine section, by their object names.
    QWidget *layoutWidget, *layoutWidget1, *layoutWidget2, *layoutWidget3, *layoutWidget4;

    void setupUi(QWidget *SlaveEFF_View);
    void retranslateUi(QWidget *SlaveEFF_View);

private:
    void setupTitleAndBar(QWidget *page);
    void setupSends();
};
