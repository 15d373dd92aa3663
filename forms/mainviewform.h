#pragma once
// Form of the home page: the EQ chart with its Reset button above one row:
// the input strip, the centre block (title bar over the area that stacks the
// detail pages), the output strip and the main meter. Every object is
// reachable through the member of its object name.
#include "overviewstrips.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Chartview;
class DComboBox;
class DSlider;
class Vumeter2;

class Ui_MainView
{
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    QWidget *widget_EQ_Frame = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    Chartview *widget_EQ_View = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QToolButton *toolButton_Reset = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;

    // input strip
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    DComboBox *comboBox_INCH = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QToolButton *toolButton_Input_enter = nullptr;
    QToolButton *toolButton_Mute_Input = nullptr;
    QToolButton *toolButton_PFL_Input = nullptr;
    QLabel *label_Input_Vol = nullptr;
    QGridLayout *gridLayout_74 = nullptr;
    DSlider *horizontalSlider_Input = nullptr;
    QWidget *gridWidget_54 = nullptr;
    QGridLayout *gridLayout_91 = nullptr;
    QWidget *widget_157 = nullptr;
    Vumeter2 *vumeter_in_L = nullptr;
    QWidget *widget_159 = nullptr;
    QWidget *gridWidget_55 = nullptr;
    QGridLayout *gridLayout_92 = nullptr;
    QWidget *widget_160 = nullptr;
    Vumeter2 *vumeter_in_R = nullptr;
    QWidget *widget_162 = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;

    // centre block
    QWidget *widget_ChView = nullptr;
    QVBoxLayout *verticalLayout_9 = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QVBoxLayout *verticalLayout_13 = nullptr;
    QFrame *line_9 = nullptr;
    QFrame *line_10 = nullptr;
    QFrame *line_11 = nullptr;
    QPushButton *pushButton_home = nullptr;
    QLabel *label_title = nullptr;
    QVBoxLayout *verticalLayout_25 = nullptr;
    QFrame *line_12 = nullptr;
    QFrame *line_13 = nullptr;
    QFrame *line_14 = nullptr;
    QWidget *widget_control = nullptr;

    // output strip
    QFrame *frame_3 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    DComboBox *comboBox_OUTCH = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QToolButton *toolButton_Output_enter = nullptr;
    QToolButton *toolButton_Mute_Output = nullptr;
    QToolButton *toolButton_PFL_Output = nullptr;
    QLabel *label_Output_Vol = nullptr;
    QGridLayout *gridLayout_75 = nullptr;
    DSlider *horizontalSlider_Output = nullptr;
    QWidget *gridWidget_56 = nullptr;
    QGridLayout *gridLayout_93 = nullptr;
    QWidget *widget_163 = nullptr;
    Vumeter2 *vumeter_out_L = nullptr;
    QWidget *widget_165 = nullptr;
    QWidget *gridWidget_57 = nullptr;
    QGridLayout *gridLayout_94 = nullptr;
    QWidget *widget_166 = nullptr;
    Vumeter2 *vumeter_out_R = nullptr;
    QWidget *widget_168 = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;

    // main meter
    QFrame *frame_LR = nullptr;
    QHBoxLayout *horizontalLayout_17 = nullptr;
    QFrame *progressBar_L = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QProgressBar *progressBar_L3 = nullptr;
    QProgressBar *progressBar_L2 = nullptr;
    QProgressBar *progressBar_L1 = nullptr;
    QFrame *progressBar_R = nullptr;
    QVBoxLayout *verticalLayout_8 = nullptr;
    QProgressBar *progressBar_R3 = nullptr;
    QProgressBar *progressBar_R2 = nullptr;
    QProgressBar *progressBar_R1 = nullptr;

    // The main meter's objects by name, as the meter builder made them.
    OverviewStrips::Registry objects;

    void setupUi(QWidget *MainView);
    void retranslateUi(QWidget *MainView);

private:
    QWidget *buildCentre(QWidget *MainView);
};

namespace Ui {
class MainView : public Ui_MainView
{
};
} // namespace Ui
