#pragma once
// Form of the copy dialog: a stack with the SUB targets (page 0) and the 32
// input targets in four rows of eight (page 1), and the OK button.
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class Ui_Copyview
{
public:
    enum { ChannelCount = 32, RowCount = 4, RowLength = 8, SubCount = 4 };

    QGridLayout *gridLayout;
    QStackedWidget *stackedWidget;
    QWidget *page_Output;
    QGridLayout *gridLayout_Output;
    QWidget *widget;                        // the row of SUB buttons
    QHBoxLayout *horizontalLayout_Sub;
    QPushButton *subButtons[SubCount];      // Sub1Btn .. Sub4Btn
    QWidget *page_Input;
    QVBoxLayout *verticalLayout_Input;
    QWidget *channelRows[RowCount];         // widget_CH1_CH8 .. widget_CH25_CH32
    QGridLayout *channelRowLayouts[RowCount];
    QWidget *channelButtonWidgets[ChannelCount]; // Ch1_BtnWidget .. Ch32_BtnWidget
    QPushButton *channelButtons[ChannelCount];   // Ch1_Btn .. Ch32_Btn
    QWidget *widget_2;
    QHBoxLayout *horizontalLayout_OK;
    QPushButton *PushButton_OK;

    void setupUi(QDialog *Copyview);
    void retranslateUi(QDialog *Copyview);
};
