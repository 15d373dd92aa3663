/*
 * Declares the form as a plain holder of public widget pointers with two methods, one that creates
 * the widgets and one that sets their texts. The page that uses it calls setupUi first and then
 * works with the controls through the members. Ui::SlaveInputView adds nothing and only offers the
 * same form under the Ui namespace, as is usual for Qt forms.
 */
#pragma once
// Form of the slave input page: title row, button bar and the scrolling
// strip of the channel, EQ, send, gate and compressor sections.
#include <QtGlobal>

// Pointers need no full types, so users of this header include the widget headers only for the
// controls they touch.
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

class Ui_SlaveInputView
{
public:
    // Title row.
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;

    // Button bar.
    QFrame *frame;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QFrame *frame_2;
    // The members say SUB, but the captions on screen read OUT1 to OUT8, with matching numbers.
    QToolButton *toolButton_to_SUB1, *toolButton_to_SUB2, *toolButton_to_SUB3, *toolButton_to_SUB4,
        *toolButton_to_SUB5, *toolButton_to_SUB6, *toolButton_to_SUB7, *toolButton_to_SUB8;
    QToolButton *toolButton_ToPFLS_SW;
    QToolButton *toolButton_Expand;

    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Channel section.
    QFrame *frame_CH;
    QLabel *label_T_GAIN_2, *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_Delay, *label_Delay;
    DSlider *horizontalSlider_Delay;
    QLabel *label_T_PAN, *label_PAN;
    DSlider *horizontalSlider_Pan;

    // EQ section.
    QFrame *frame_EQ;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_T_HPF, *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QLabel *label_T_LPF, *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    // Band numbers 1 to 5, in this order; the jump from 21 to 26 has no meaning for the bands.
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    // Only the outer bands, 1 and 5, have this pair of buttons. The second one reads LS on band 1
    // but HS on band 5, although both members are named ls.
    QToolButton *toolButton_pass1, *toolButton_ls1;
    QToolButton *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4,
        *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4,
        *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;
    QFrame *frame_3;

    // Send section.
    QFrame *frame_send;
    QLabel *label_T_SEND;
    QLabel *label_T_Fx1, *label_EFF1_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND;
    QLabel *label_T_Fx2, *label_EFF2_VOL_SEND;
    DSlider *horizontalSlider_EFF2_VOL_SEND;

    // Gate section.
    QFrame *frame_Gate;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    QLabel *label_T_ATTACK, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor section.
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    // The compressor's sliders lack a suffix; the gate's counterparts end in _Gate.
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;

    void setupUi(QWidget *SlaveInputView);
    // Dereferences the members without checks, so it is valid only after setupUi, which already
    // calls it once.
    void retranslateUi(QWidget *SlaveInputView);
};

namespace Ui {
class SlaveInputView : public Ui_SlaveInputView
{
};
} // namespace Ui
