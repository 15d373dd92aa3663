#pragma once
// Form of the feedback-suppression dialog: the source panel (one switch per
// mono input), the routing panel (MAIN, SUB1..4, AUX1..8) and the band panel
// (AUTO switch and six notch bands).
#include <QtGlobal>

class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class DSlider;

class Ui_FeedBackDialog
{
public:
    enum { CHANNELS = 32, SUBS = 4, AUXES = 8, BANDS = 6, SWITCHES = 7 };

    QHBoxLayout *horizontalLayout_2;

    // Source panel: toolButton_CH_1 .. toolButton_CH_32.
    QLabel *label_CH;
    QWidget *widget_in;
    QGridLayout *gridLayout;
    QToolButton *toolButton_CH[CHANNELS];

    // Routing panel.
    QLabel *label_OUT;
    QWidget *widget_out;
    QGridLayout *gridLayout_3;
    QToolButton *toolButton_MAIN;
    QToolButton *toolButton_SUB[SUBS]; // toolButton_SUB_1 .. toolButton_SUB_4
    QToolButton *toolButton_AUX[AUXES]; // toolButton_AUX1 .. toolButton_AUX8

    // Band panel.
    QWidget *widget;
    QLabel *label_FB;
    QWidget *widget_fb;
    QFrame *frame_EQ1_2;
    QLabel *label_T_GAIN;
    QLabel *label_T_FREQ;
    QLabel *label_T_Q;
    QFrame *frame_EQ[BANDS];           // frame_EQ1 .. frame_EQ6
    QLabel *label_EQ[BANDS];           // label_EQ_1 .. label_EQ_6
    QToolButton *toolButton_SW[SWITCHES]; // toolButton_SW_1 .. _6 bands, _7 AUTO
    QPushButton *lineEdit_EQ_DB[BANDS];
    QPushButton *lineEdit_EQ_Freq[BANDS];
    QPushButton *lineEdit_EQ_Q[BANDS];
    DSlider *horizontalSlider_DB[BANDS];

    void setupUi(QDialog *FeedBackDialog);
    void retranslateUi(QDialog *FeedBackDialog);
};
