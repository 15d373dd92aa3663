#pragma once
// Form of the master effect page: the top bar (foot switch, save, expand),
// the section column and the scrolled row of the return's EQ, its sends to
// MAIN, AUX 1..8 and SUB 1..4, and the effect engine. The EQ and engine
// panels are those of the slave effect form (forms/effectpanel).
#include "effectpanel.h"

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class DSlider;

class Ui_EFF_View : public Ui_EffectPanel, public Ui_EffectEq
{
public:
    enum { AuxRows = 8, SubRows = 4 };

    QVBoxLayout *verticalLayout;

    // Top bar.
    QFrame *frame;
    QHBoxLayout *horizontalLayout_25, *horizontalLayout_12;
    QSpacerItem *topBarSpacer;
    QLabel *label_FootSW;
    QComboBox *comboBox_FootSW;
    QToolButton *toolButton_Save;
    QToolButton *toolButton_Expand;

    // Section column and the scrolled row.
    QHBoxLayout *horizontalLayout;
    QFrame *frame_4;
    QVBoxLayout *verticalLayout_21;
    QPushButton *pushButton_EQ, *pushButton_send, *pushButton_Fx;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout_24;

    // Send panel.
    QFrame *frame_send;
    QVBoxLayout *verticalLayout_15;
    QLabel *label_T_SEND;
    QHBoxLayout *horizontalLayout_38;
    QVBoxLayout *verticalLayout_36, *verticalLayout_41, *verticalLayout_81, *verticalLayout_61;
    QLabel *label_T_MAIN, *label_MAIN_VOL_SEND;
    DSlider *horizontalSlider_MAIN_VOL_SEND;
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5, *label_T_AUX6,
        *label_T_AUX7, *label_T_AUX8;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL,
        *label_AUX6_VOL, *label_AUX7_VOL, *label_AUX8_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5, *toolButton_auxiliary_Fader6,
        *toolButton_auxiliary_Fader7, *toolButton_auxiliary_Fader8;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND, *horizontalSlider_AUX3_VOL_SEND,
        *horizontalSlider_AUX4_VOL_SEND, *horizontalSlider_AUX5_VOL_SEND, *horizontalSlider_AUX6_VOL_SEND,
        *horizontalSlider_AUX7_VOL_SEND, *horizontalSlider_AUX8_VOL_SEND;
    QLabel *label_T_SUB1, *label_T_SUB2, *label_T_SUB3, *label_T_SUB4;
    QLabel *label_SUB_VOL_1, *label_SUB_VOL_2, *label_SUB_VOL_3, *label_SUB_VOL_4;
    DSlider *horizontalSlider_SUB_VOL_SEND_1, *horizontalSlider_SUB_VOL_SEND_2, *horizontalSlider_SUB_VOL_SEND_3,
        *horizontalSlider_SUB_VOL_SEND_4;
    // Row and caption-line layouts of the thirteen send rows.
    QVBoxLayout *verticalLayout_37, *verticalLayout_85, *verticalLayout_82, *verticalLayout_42, *verticalLayout_86,
        *verticalLayout_87, *verticalLayout_88, *verticalLayout_89, *verticalLayout_90, *verticalLayout_60,
        *verticalLayout_45, *verticalLayout_77, *verticalLayout_79;
    QHBoxLayout *horizontalLayout_39, *horizontalLayout_84, *horizontalLayout_80, *horizontalLayout_43,
        *horizontalLayout_85, *horizontalLayout_86, *horizontalLayout_87, *horizontalLayout_88, *horizontalLayout_89,
        *horizontalLayout_61, *horizontalLayout_46, *horizontalLayout_62, *horizontalLayout_78;

    // Layout widgets of the engine panel, by their object names.
    QWidget *layoutWidget1, *layoutWidget2, *layoutWidget3, *layoutWidget4, *layoutWidget5;

    void setupUi(QWidget *EFF_View);
    void retranslateUi(QWidget *EFF_View);

private:
    void setupTopBar(QWidget *page);
    void setupSections(QWidget *page);
    void setupSends();
};

namespace Ui {
class EFF_View : public Ui_EFF_View
{
};
} // namespace Ui
