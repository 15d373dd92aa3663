/*
 * Holds raw pointers to the widgets and layouts of the page, so that the page's code can reach
 * them as plain members. That code enters through setupUi, which takes the widget to fill, and
 * retranslateUi, which takes the page widget again for the texts. The private functions split the
 * work by panel, with one more for the layouts; they return nothing, so the members are the state
 * they share. The Qt and custom classes are forward-declared only, so a source that calls into a
 * member must include that class's own header.
 */
#pragma once
// Form of the digital channel page: top bar (pan, polarity, routing, Expand),
// a section column of three buttons and the scrolling row of the EQ, send and
// compressor panels, built from the detail-page form kit.
#include <QtGlobal>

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

// There is no constructor and no member initialiser, so the pointers of a plainly created local
// object are indeterminate until something assigns them; read none before the form is built. There
// is no destructor either: the end of this object deletes no widget, and the end of a widget does
// not reset its pointer here.
class Ui_DigitalView
{
public:
    // Top bar.
    QFrame *frame;
    QLabel *label_T_PAN;
    QLabel *label_PAN;
    DSlider *horizontalSlider_Pan;
    QToolButton *toolButton_Phase;
    QFrame *frame_send_2;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_to_SUB1;
    QToolButton *toolButton_to_SUB2;
    QToolButton *toolButton_to_SUB3;
    QToolButton *toolButton_to_SUB4;
    QToolButton *toolButton_Expand;

    // Section column and scroll area.
    QFrame *frame_3;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_send;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // EQ panel.
    QFrame *frame_EQ;
    QLabel *label_EQ_T;
    QToolButton *toolButton_eq_sw;
    QLabel *label_HPF_T;
    QLabel *label_LCut;
    DComboBox *comboBox_L;
    DSlider *horizontalSlider_LCut;
    QLabel *label_LPF_T;
    QLabel *label_HCut;
    DComboBox *comboBox_H;
    DSlider *horizontalSlider_HCut;
    QLabel *label_GAIN_T;
    QLabel *label_FREQ_T;
    QLabel *label_Q_T;
    // The five bands are separate members, not arrays. Code that treats them alike has to list
    // them itself, as setupEffectEq does for its Q boxes with a braced list in band order.
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_22;
    // Bands 1 and 5 alone have a pass and ls pair, while the edit fields, Q boxes and sliders
    // below exist for all five bands. A loop over the bands has to handle these buttons apart.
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
    QLabel *label_SEND_T;
    QLabel *label_AUX1_T, *label_AUX2_T, *label_AUX3_T, *label_AUX4_T, *label_AUX5_T, *label_AUX6_T,
        *label_AUX7_T, *label_AUX8_T;
    QLabel *label_AUX1_VOL, *label_AUX2_VOL, *label_AUX3_VOL, *label_AUX4_VOL, *label_AUX5_VOL,
        *label_AUX6_VOL, *label_AUX7_VOL, *label_AUX8_VOL;
    QToolButton *toolButton_auxiliary_Fader1, *toolButton_auxiliary_Fader2, *toolButton_auxiliary_Fader3,
        *toolButton_auxiliary_Fader4, *toolButton_auxiliary_Fader5, *toolButton_auxiliary_Fader6,
        *toolButton_auxiliary_Fader7, *toolButton_auxiliary_Fader8;
    DSlider *horizontalSlider_AUX1_VOL_SEND, *horizontalSlider_AUX2_VOL_SEND,
        *horizontalSlider_AUX3_VOL_SEND, *horizontalSlider_AUX4_VOL_SEND,
        *horizontalSlider_AUX5_VOL_SEND, *horizontalSlider_AUX6_VOL_SEND,
        *horizontalSlider_AUX7_VOL_SEND, *horizontalSlider_AUX8_VOL_SEND;

    // Compressor panel.
    QFrame *frame_limiter;
    QLabel *label_COMP_T;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_Attack_T, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_Release_T, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_Limit_T, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_Ratio_T, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;
    QLabel *label_T_OUTGAIN, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // Layouts, by their object names.
    QLayout *verticalLayout, *horizontalLayout_8, *verticalLayout_11, *horizontalLayout_27, *horizontalLayout_11,
        *horizontalLayout_9, *verticalLayout_6, *horizontalLayout_24, *horizontalLayout_3, *verticalLayout_18,
        *horizontalLayout_2, *verticalLayout_16, *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22,
        *horizontalLayout_23, *verticalLayout_14, *horizontalLayout_17, *verticalLayout_7, *horizontalLayout_7,
        *horizontalLayout_4, *horizontalLayout_5, *verticalLayout_8, *horizontalLayout_6, *verticalLayout_9,
        *horizontalLayout_20, *verticalLayout_10, *horizontalLayout_25, *verticalLayout_12, *horizontalLayout_28,
        *horizontalLayout_29, *verticalLayout_35, *horizontalLayout_38, *verticalLayout_36, *verticalLayout_41,
        *verticalLayout_39, *verticalLayout_40, *verticalLayout_42, *verticalLayout_43, *verticalLayout_48,
        *verticalLayout_47, *verticalLayout_44, *verticalLayout_45, *horizontalLayout_41, *horizontalLayout_42,
        *horizontalLayout_43, *horizontalLayout_44, *horizontalLayout_50, *horizontalLayout_49,
        *horizontalLayout_45, *horizontalLayout_47, *verticalLayout_31, *horizontalLayout_13, *horizontalLayout_14,
        *verticalLayout_19, *verticalLayout_32, *verticalLayout_20, *verticalLayout_21, *verticalLayout_22,
        *verticalLayout_23, *verticalLayout_33, *horizontalLayout_15, *horizontalLayout_16, *horizontalLayout_26,
        *horizontalLayout_34, *horizontalLayout_35;

    void setupUi(QWidget *DigitalView);
    void retranslateUi(QWidget *DigitalView);

private:
    // The three panel functions get a parent area and return nothing, so what they create is
    // reached through the members above or as children of that area.
    void makeEqPanel(QWidget *area);
    void makeSendPanel(QWidget *area);
    void makeCompPanel(QWidget *area);
    // The layout members are typed as QLayout, the common base class. Margins and spacing can be
    // set through them directly, while calls that belong to a box or grid layout, such as
    // addStretch, need a cast first.
    void takeLayouts(QWidget *DigitalView);
};
