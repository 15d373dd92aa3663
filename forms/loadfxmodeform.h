#pragma once
// Form of the effect-mode dialog: the 20 preset buttons and the 20 user
// buttons, each group in four rows of five, and the file button below.
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

class Ui_LoadFxMode
{
public:
    enum { PresetCount = 20, UserCount = 20, RowCount = 4, RowLength = 5 };

    QVBoxLayout *verticalLayout_4;
    QGroupBox *groupBox_2;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *presetRows[RowCount];    // horizontalLayout_5 .. horizontalLayout_8
    QPushButton *presetButtons[PresetCount]; // by preset id - 1: Pre_Room_1 .. Pre_Meeting
    QGroupBox *groupBox;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *userRows[RowCount];      // horizontalLayout, horizontalLayout_2 .. _4
    QPushButton *userButtons[UserCount];  // by user number - 1: Mode1 .. Mode20
    QWidget *Ch4_BtnWidget_9;
    QVBoxLayout *verticalLayout_2;
    QPushButton *Mode_PC;

    void setupUi(QDialog *LoadFxMode);
    void retranslateUi(QDialog *LoadFxMode);
};
