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

class Ui_SlaveEFF_View : public Ui_EffectPanel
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

    // EQ section.
    QFrame *frame_EQ;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4,
        *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4,
        *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;
    QLayout *horizontalLayout_2, *verticalLayout_18, *horizontalLayout_27, *verticalLayout_16,
        *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *horizontalLayout_23, *verticalLayout_14,
        *horizontalLayout_17, *verticalLayout_7, *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_5,
        *verticalLayout_8, *horizontalLayout_6, *verticalLayout_9, *horizontalLayout_20, *verticalLayout_10,
        *horizontalLayout_34, *verticalLayout_13, *horizontalLayout_35, *horizontalLayout_36;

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
    void setupEq();
    void setupSends();
};
