#pragma once
// Form of the automatic-mixer dialog: two groups of slot buttons (X above,
// Y below) at fixed positions, their clear buttons, the on/off switch and
// the channel list in a scroll area.
#include <QtGlobal>

class QDialog;
class QGridLayout;
class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;
class QWidget;

class Ui_Auto_Mixer
{
public:
    enum { SLOT_BUTTONS = 32, GROUP_BUTTONS = 16 };

    QLabel *label;
    QLabel *label_2;
    QToolButton *toolButton_Mix[SLOT_BUTTONS]; // toolButton_Mix1 .. toolButton_Mix32
    QToolButton *toolButton_Clear_X;
    QToolButton *toolButton_Clear_Y;
    QToolButton *toolButton_Switch;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QGridLayout *gridLayout;
    QListWidget *listWidget_CH;

    void setupUi(QDialog *Auto_Mixer);
    void retranslateUi(QDialog *Auto_Mixer);
};
