/*
 * Declares the form that gives the stereo channel page direct pointers to its widgets and layouts.
 * setupUi builds the tree under the page and fills the pointers, calling takeLayouts for the
 * layouts and retranslateUi for the texts; retranslateUi can be called again later by itself. The
 * page then works through these members, whose names largely repeat the Qt object names used for
 * lookup and automatic slot connection.
 */
#pragma once
// Form of the stereo channel page: top bar, section column and the five
// scrolling panels (channel, EQ, sends, gate, compressor), built from the
// detail-page form kit.
#include <QtGlobal>

#include "formkit.h"

class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

// Owns nothing and has no destructor: the widgets belong to the page through Qt's parent links, so
// the pointers are dead once the page is deleted. The members declared here have no initial
// values, so none may be read before setupUi has run.
class Ui_StereoView
{
public:
    // Top bar.
    QFrame *frame;
    QToolButton *toolButton_48V;
    QToolButton *toolButton_Phase;
    QFrame *frame_3;
    // The six routing buttons are set by the form kit's route bar builder, which receives this
    // form and so depends on these member names.
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QToolButton *toolButton_Expand;

    // Section column and scroll area.
    QFrame *frame_4;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_gate;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Channel panel.
    QFrame *frame_CH;
    QLabel *label_CH;
    QLabel *label_T_GAIN_2;
    QLabel *label_Gain;
    DSlider *horizontalSlider_Gain;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;

    // EQ panel.
    FORMKIT_EQ_PANEL_MEMBERS
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    // Band numbers 1 to 5 in this order. The EQ members used in the source but not listed here,
    // such as comboBox_L, comboBox_H and frame_EQ, come from the macro above.
    QLabel *label_18, *label_19, *label_20, *label_21, *label_31;
    // Only the outer bands, 1 and 5, can switch between pass and shelf; the three between them
    // have no such buttons.
    QToolButton *toolButton_pass1, *toolButton_ls1;
    QToolButton *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4,
        *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4,
        *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;

    // Send panel.
    QFrame *frame_send;
    QLabel *label_T_SEND;
    // The sends are stored by a form kit helper that takes an index from 0, so index 0 is AUX 1
    // and index 7 is AUX 8.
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

    // Gate panel.
    QFrame *frame_Gate;
    QLabel *label_T_GATE;
    QToolButton *toolButton_gate_sw;
    // In the gate and compressor groups each parameter has a caption, a value label and a slider.
    // The builders write all three through the members' addresses, so the types here must match
    // those in the row tables.
    QLabel *label_T_ATTACK_2, *label_Start_time_Gate;
    DSlider *horizontalSlider_Start_time_Gate;
    QLabel *label_T_RELEASE_2, *label_release_Gate;
    DSlider *horizontalSlider_release_Gate;
    QLabel *label_T_LIMIT_2, *label_Limiter_Gate;
    DSlider *horizontalSlider_Limiter_Gate;
    QLabel *label_T_HOLD, *label_Hold;
    DSlider *horizontalSlider_Hold;

    // Compressor panel.
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_Attack_T, *label_Start_time_Comp;
    // The compressor's sliders for attack, release, limit and ratio carry no suffix, while the
    // gate's end in _Gate; take care not to mix them up.
    DSlider *horizontalSlider_Start_time;
    QLabel *label_Release_T, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_Limit_T, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_Ratio_T, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;
    QLabel *label_Gain_T, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // Layouts, by their object names.
    QLayout *verticalLayout_3, *horizontalLayout_25, *horizontalLayout_10, *horizontalLayout_9, *verticalLayout_6,
        *horizontalLayout_24, *verticalLayout_2, *verticalLayout, *horizontalLayout, *verticalLayout_11,
        *horizontalLayout_27, *horizontalLayout_3, *verticalLayout_18, *horizontalLayout_2, *verticalLayout_16,
        *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *horizontalLayout_23, *verticalLayout_14,
        *horizontalLayout_17, *verticalLayout_7, *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_5,
        *verticalLayout_8, *horizontalLayout_6, *verticalLayout_9, *horizontalLayout_20, *verticalLayout_10,
        *horizontalLayout_40, *verticalLayout_29, *horizontalLayout_41, *horizontalLayout_42, *verticalLayout_35,
        *horizontalLayout_37, *verticalLayout_13, *verticalLayout_30, *verticalLayout_27, *horizontalLayout_30,
        *verticalLayout_28, *horizontalLayout_31, *verticalLayout_31, *horizontalLayout_33, *verticalLayout_32,
        *horizontalLayout_34, *verticalLayout_41, *horizontalLayout_45, *verticalLayout_40, *horizontalLayout_44,
        *verticalLayout_39, *horizontalLayout_43, *verticalLayout_33, *horizontalLayout_35, *verticalLayout_26,
        *horizontalLayout_29, *verticalLayout_34, *horizontalLayout_32, *verticalLayout_36, *horizontalLayout_36,
        *verticalLayout_37, *horizontalLayout_38, *verticalLayout_38, *horizontalLayout_39, *verticalLayout_25,
        *horizontalLayout_12, *horizontalLayout_11, *verticalLayout_15, *verticalLayout_24, *verticalLayout_19,
        *horizontalLayout_13, *verticalLayout_20, *horizontalLayout_14, *verticalLayout_21, *horizontalLayout_15,
        *verticalLayout_22, *horizontalLayout_16, *verticalLayout_23, *horizontalLayout_18;

    // Call it once for each page, before any other use of the form.
    void setupUi(QWidget *StereoView);
    void retranslateUi(QWidget *StereoView);

private:
    // Private because it works only at one point in setupUi, after the whole tree is attached to
    // the page.
    void takeLayouts(QWidget *StereoView);
};

namespace Ui {
// Adds no members; it lets the page class itself be called StereoView while its form is reached as
// Ui::StereoView.
class StereoView : public Ui_StereoView
{
};
} // namespace Ui
