/*
 * Holds the widget pointers of the input channel page as public members, so other code can reach a
 * control directly by its name. By Qt's form convention setupUi comes first, building the widgets
 * and filling the pointers, and retranslateUi then sets the texts and can run again after a
 * language change. The class has neither constructor nor initialisers, so a pointer has no usable
 * value before it is assigned. Ui::InputView at the end inherits all of this under the name a view
 * class uses.
 */
#pragma once
// Form of the input channel page: top bar, section column and the five
// scrolling groups (channel, EQ, sends, gate, compressor).
#include <QCoreApplication>
#include <QtGlobal>

#include "formkit.h"

// Forward declarations are enough because the members are pointers; a source file that calls into
// one of these widgets must include its full header.
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

// No destructor is declared: destroying this object frees no widget, so their lifetime must come
// from elsewhere, in Qt from the parent widget.
class Ui_InputView
{
    // Gives the class a static tr() with the context InputView although it is no QObject; a
    // translation filed under Ui_InputView would not be found. The macro ends in a private
    // section, so the public label below must stay.
    Q_DECLARE_TR_FUNCTIONS(InputView)

public:
    // Top bar.
    QFrame *frame;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_48V;
    QToolButton *toolButton_Link;
    QToolButton *toolButton_Phase;
    QFrame *frame_2;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QToolButton *toolButton_Expand;

    // Body and section column.
    QFrame *frame_4;
    QFrame *frame_3;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_gate;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Channel group.
    QFrame *frame_CH;
    QLabel *label_CH;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_Delay;
    QLabel *label_Delay;
    DSlider *horizontalSlider_Delay;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QLabel *label_T_MFX;
    QLabel *label_MFX;
    DSlider *horizontalSlider_MFX;

    // EQ group.
    FORMKIT_EQ_PANEL_MEMBERS
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    // Numbers 1 and 5 alone have the pass and ls buttons; a loop over the five EQ frames must
    // allow for 2, 3 and 4 having none.
    QToolButton *toolButton_pass1, *toolButton_ls1;
    QToolButton *toolButton_pass5, *toolButton_ls5;
    // A line edit holds text, so code reading DB or Freq must convert it and cope with an empty or
    // non-numeric entry.
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4,
        *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4,
        *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Send group.
    QFrame *frame_send;
    QLabel *label_T_SEND;
    QLabel *label_T_Fx1, *label_T_Fx2, *label_T_Fx3, *label_T_Fx4;
    // The first label carries no number while its slider is EFF1, so the names do not run evenly
    // from 1 to 4.
    QLabel *label_EFF_VOL_SEND, *label_EFF2_VOL_SEND, *label_EFF3_VOL_SEND, *label_EFF4_VOL_SEND;
    DSlider *horizontalSlider_EFF1_VOL_SEND, *horizontalSlider_EFF2_VOL_SEND,
        *horizontalSlider_EFF3_VOL_SEND, *horizontalSlider_EFF4_VOL_SEND;
    QLabel *label_T_AUX1, *label_T_AUX2, *label_T_AUX3, *label_T_AUX4, *label_T_AUX5, *label_T_AUX6,
        *label_T_AUX7, *label_T_AUX8;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL,
        *label_AUX6_VOL, *label_AUX7_VOL, *label_AUX8_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5, *toolButton_auxiliary_Fader6,
        *toolButton_auxiliary_Fader7, *toolButton_auxiliary_Fader8;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND,
        *horizontalSlider_AUX3_VOL_SEND, *horizontalSlider_AUX4_VOL_SEND,
        *horizontalSlider_AUX5_VOL_SEND, *horizontalSlider_AUX6_VOL_SEND,
        *horizontalSlider_AUX7_VOL_SEND, *horizontalSlider_AUX8_VOL_SEND;

    // Gate group.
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

    // Compressor group.
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK_2, *label_Start_time_Comp;
    // Start_time, release and Limiter have no suffix here; their gate counterparts end in _Gate.
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE_2, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT_2, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_OUTGAIN, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // The parameter is a plain QWidget that shares its name with the class in namespace Ui; the
    // two types are unrelated.
    void setupUi(QWidget *InputView);
    void retranslateUi(QWidget *InputView);
};

namespace Ui {
// Adds nothing of its own. It lets a header forward-declare Ui::InputView and keep a pointer
// without including this form.
class InputView : public Ui_InputView
{
};
} // namespace Ui
