#pragma once
// Form of the slave send dialog: PFL, main L/R, SUB1..4, four effect send
// rows and eight aux send rows.
#include "channelsections.h"

class QDialog;
class QLabel;
class QToolButton;

class Ui_Slave_Send
{
public:
    QLabel *label_T_SEND = nullptr;
    QToolButton *toolButton_ToPFLS_SW = nullptr;
    QToolButton *toolButton_L = nullptr;
    QToolButton *toolButton_R = nullptr;
    QToolButton *toolButton_SUB[4] = {};       // toolButton_SUB1 .. 4
    ChannelSections::SendRow effectRow[4];     // label_T_Fx1, label_EFF1_VOL_SEND, horizontalSlider_EFF1_VOL_SEND
    ChannelSections::SendRow auxRow[8];        // label_T_AUX1, label_AUX1_VOL, toolButton_auxiliary_Fader1,
                                               // horizontalSlider_AUX1_VOL_SEND

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
