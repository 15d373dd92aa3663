#pragma once
// Shared parts of the two container page forms (the home page and the slave
// container): the EQ area with the chart and its Reset button, the input and
// output strip blocks and the main meter. Both forms name these objects
// alike, so the templates below fill a form's members by those names.
#include <QFont>
#include <QString>

#include "overviewstrips.h"

class QFrame;
class QGridLayout;
class QPushButton;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Chartview;
class DComboBox;
class DSlider;
class Vumeter2;

// The members both container forms declare, each named like its object.
#define CONTAINER_FORM_MEMBERS \
    QVBoxLayout *verticalLayout_3 = nullptr; \
    QWidget *widget_EQ_Frame = nullptr; \
    QHBoxLayout *horizontalLayout = nullptr; \
    Chartview *widget_EQ_View = nullptr; \
    QHBoxLayout *horizontalLayout_5 = nullptr; \
    QSpacerItem *horizontalSpacer = nullptr; \
    QVBoxLayout *verticalLayout_6 = nullptr; \
    QSpacerItem *verticalSpacer = nullptr; \
    QToolButton *toolButton_Reset = nullptr; \
    QHBoxLayout *horizontalLayout_2 = nullptr; \
    QFrame *frame = nullptr; \
    QVBoxLayout *verticalLayout_4 = nullptr; \
    DComboBox *comboBox_INCH = nullptr; \
    QHBoxLayout *horizontalLayout_3 = nullptr; \
    QSpacerItem *horizontalSpacer_3 = nullptr; \
    QVBoxLayout *verticalLayout = nullptr; \
    QToolButton *toolButton_Input_enter = nullptr; \
    QToolButton *toolButton_Mute_Input = nullptr; \
    QToolButton *toolButton_PFL_Input = nullptr; \
    QLabel *label_Input_Vol = nullptr; \
    QGridLayout *gridLayout_74 = nullptr; \
    DSlider *horizontalSlider_Input = nullptr; \
    QWidget *gridWidget_54 = nullptr; \
    QGridLayout *gridLayout_91 = nullptr; \
    QWidget *widget_157 = nullptr; \
    Vumeter2 *vumeter_in_L = nullptr; \
    QWidget *widget_159 = nullptr; \
    QWidget *gridWidget_55 = nullptr; \
    QGridLayout *gridLayout_92 = nullptr; \
    QWidget *widget_160 = nullptr; \
    Vumeter2 *vumeter_in_R = nullptr; \
    QWidget *widget_162 = nullptr; \
    QSpacerItem *horizontalSpacer_4 = nullptr; \
    QFrame *frame_3 = nullptr; \
    QVBoxLayout *verticalLayout_5 = nullptr; \
    DComboBox *comboBox_OUTCH = nullptr; \
    QHBoxLayout *horizontalLayout_4 = nullptr; \
    QSpacerItem *horizontalSpacer_5 = nullptr; \
    QVBoxLayout *verticalLayout_2 = nullptr; \
    QToolButton *toolButton_Output_enter = nullptr; \
    QToolButton *toolButton_Mute_Output = nullptr; \
    QToolButton *toolButton_PFL_Output = nullptr; \
    QLabel *label_Output_Vol = nullptr; \
    QGridLayout *gridLayout_75 = nullptr; \
    DSlider *horizontalSlider_Output = nullptr; \
    QWidget *gridWidget_56 = nullptr; \
    QGridLayout *gridLayout_93 = nullptr; \
    QWidget *widget_163 = nullptr; \
    Vumeter2 *vumeter_out_L = nullptr; \
    QWidget *widget_165 = nullptr; \
    QWidget *gridWidget_57 = nullptr; \
    QGridLayout *gridLayout_94 = nullptr; \
    QWidget *widget_166 = nullptr; \
    Vumeter2 *vumeter_out_R = nullptr; \
    QWidget *widget_168 = nullptr; \
    QSpacerItem *horizontalSpacer_6 = nullptr; \
    QFrame *frame_LR = nullptr; \
    QHBoxLayout *horizontalLayout_17 = nullptr; \
    QFrame *progressBar_L = nullptr; \
    QVBoxLayout *verticalLayout_7 = nullptr; \
    QProgressBar *progressBar_L3 = nullptr; \
    QProgressBar *progressBar_L2 = nullptr; \
    QProgressBar *progressBar_L1 = nullptr; \
    QFrame *progressBar_R = nullptr; \
    QVBoxLayout *verticalLayout_8 = nullptr; \
    QProgressBar *progressBar_R3 = nullptr; \
    QProgressBar *progressBar_R2 = nullptr; \
    QProgressBar *progressBar_R1 = nullptr; \
    OverviewStrips::Registry objects;

namespace ContainerForm {

// QLineEdit frames of the detail pages stacked on a container page.
extern const char *const lineEditRules;
// The selectors' rules.
extern const char *const selectorRules;
// A rule for the host area of the detail pages followed by the selector
// rules, so that every combo box of the pages inside looks like a selector.
QString areaSheet(const char *areaRule);

// The EQ area: widget_EQ_Frame holding the chart with Reset in its lower
// right corner, 20 pixels from the right edge and 25 from the bottom.
struct EqAreaSlots {
    QWidget **frame;
    QHBoxLayout **layout;
    Chartview **chart;
    QHBoxLayout **chartLayout;
    QSpacerItem **spacer;
    QVBoxLayout **resetColumn;
    QSpacerItem **resetSpacer;
    QToolButton **reset;
};
QWidget *buildEqArea(QWidget *page, const EqAreaSlots &out);

// One strip block (input or output): selector, enter, mute and PFL buttons,
// level label, fader and two meter columns.
struct BlockNames {
    const char *frame, *layout, *selector, *row, *column, *enter, *mute, *pfl, *level, *grid, *fader;
    const char *columns[2], *columnGrids[2], *top[2], *meters[2], *bottom[2];
    int spacerHeight;
    const char *frameSheet;
};
struct BlockSlots {
    QFrame **frame;
    QVBoxLayout **layout;
    DComboBox **selector;
    QHBoxLayout **row;
    QSpacerItem **before;
    QVBoxLayout **column;
    QToolButton **enter, **mute, **pfl;
    QLabel **level;
    QGridLayout **grid;
    DSlider **fader;
    QWidget **columns[2];
    QGridLayout **columnGrids[2];
    QWidget **top[2];
    Vumeter2 **meters[2];
    QWidget **bottom[2];
    QSpacerItem **after;
};
struct BlockLook {
    bool fixedHeight;      // 90 x 380; otherwise width 90 and at most 380 high
    int items;             // placeholder items of the selector
};
extern const BlockNames inputNames;
extern const BlockNames outputNames;
QFrame *buildBlock(QWidget *page, const BlockNames &names, const BlockSlots &out, const BlockLook &look,
                   const QFont &selectorFont);

// The main meter frame_LR, 50 wide: fixed at 380 high, or at most 380.
QFrame *buildMeter(QWidget *page, bool fixedHeight, OverviewStrips::Registry &objects);

// The selectors' font: the application's family, 10 points.
QFont selectorFont();

template <class Ui>
void buildEqArea(Ui &ui, QWidget *page)
{
    buildEqArea(page, {&ui.widget_EQ_Frame, &ui.horizontalLayout, &ui.widget_EQ_View, &ui.horizontalLayout_5,
                       &ui.horizontalSpacer, &ui.verticalLayout_6, &ui.verticalSpacer, &ui.toolButton_Reset});
}

template <class Ui>
QFrame *buildInputBlock(Ui &ui, QWidget *page, const BlockLook &look)
{
    return buildBlock(page, inputNames,
                      {&ui.frame, &ui.verticalLayout_4, &ui.comboBox_INCH, &ui.horizontalLayout_3,
                       &ui.horizontalSpacer_3, &ui.verticalLayout, &ui.toolButton_Input_enter,
                       &ui.toolButton_Mute_Input, &ui.toolButton_PFL_Input, &ui.label_Input_Vol, &ui.gridLayout_74,
                       &ui.horizontalSlider_Input, {&ui.gridWidget_54, &ui.gridWidget_55},
                       {&ui.gridLayout_91, &ui.gridLayout_92}, {&ui.widget_157, &ui.widget_160},
                       {&ui.vumeter_in_L, &ui.vumeter_in_R}, {&ui.widget_159, &ui.widget_162},
                       &ui.horizontalSpacer_4},
                      look, selectorFont());
}

template <class Ui>
QFrame *buildOutputBlock(Ui &ui, QWidget *page, const BlockLook &look)
{
    return buildBlock(page, outputNames,
                      {&ui.frame_3, &ui.verticalLayout_5, &ui.comboBox_OUTCH, &ui.horizontalLayout_4,
                       &ui.horizontalSpacer_5, &ui.verticalLayout_2, &ui.toolButton_Output_enter,
                       &ui.toolButton_Mute_Output, &ui.toolButton_PFL_Output, &ui.label_Output_Vol,
                       &ui.gridLayout_75, &ui.horizontalSlider_Output, {&ui.gridWidget_56, &ui.gridWidget_57},
                       {&ui.gridLayout_93, &ui.gridLayout_94}, {&ui.widget_163, &ui.widget_166},
                       {&ui.vumeter_out_L, &ui.vumeter_out_R}, {&ui.widget_165, &ui.widget_168},
                       &ui.horizontalSpacer_6},
                      look, selectorFont());
}

// Builds frame_LR and takes its objects into the form's members.
template <class Ui>
QFrame *buildMeter(Ui &ui, QWidget *page, bool fixedHeight)
{
    using OverviewStrips::Registry;
    ui.frame_LR = buildMeter(page, fixedHeight, ui.objects);
    const Registry &o = ui.objects;
    ui.horizontalLayout_17 = o.get<QHBoxLayout>(QStringLiteral("horizontalLayout_17"));
    ui.progressBar_L = o.get<QFrame>(QStringLiteral("progressBar_L"));
    ui.verticalLayout_7 = o.get<QVBoxLayout>(QStringLiteral("verticalLayout_7"));
    ui.progressBar_L3 = o.get<QProgressBar>(QStringLiteral("progressBar_L3"));
    ui.progressBar_L2 = o.get<QProgressBar>(QStringLiteral("progressBar_L2"));
    ui.progressBar_L1 = o.get<QProgressBar>(QStringLiteral("progressBar_L1"));
    ui.progressBar_R = o.get<QFrame>(QStringLiteral("progressBar_R"));
    ui.verticalLayout_8 = o.get<QVBoxLayout>(QStringLiteral("verticalLayout_8"));
    ui.progressBar_R3 = o.get<QProgressBar>(QStringLiteral("progressBar_R3"));
    ui.progressBar_R2 = o.get<QProgressBar>(QStringLiteral("progressBar_R2"));
    ui.progressBar_R1 = o.get<QProgressBar>(QStringLiteral("progressBar_R1"));
    return ui.frame_LR;
}

// The button texts of both strips and Reset, already translated; the level
// labels and the meter formats are emptied.
struct StripTexts {
    QString reset, enter, mute, pfl;
};
void setStripTexts(const StripTexts &texts, QToolButton *reset, QToolButton *const enter[2],
                   QToolButton *const mute[2], QToolButton *const pfl[2], QLabel *const level[2],
                   QProgressBar *const bars[6]);

template <class Ui>
void setStripTexts(Ui &ui, const StripTexts &texts)
{
    QToolButton *const enter[2] = {ui.toolButton_Input_enter, ui.toolButton_Output_enter};
    QToolButton *const mute[2] = {ui.toolButton_Mute_Input, ui.toolButton_Mute_Output};
    QToolButton *const pfl[2] = {ui.toolButton_PFL_Input, ui.toolButton_PFL_Output};
    QLabel *const level[2] = {ui.label_Input_Vol, ui.label_Output_Vol};
    QProgressBar *const bars[6] = {ui.progressBar_L3, ui.progressBar_L2, ui.progressBar_L1,
                                   ui.progressBar_R3, ui.progressBar_R2, ui.progressBar_R1};
    setStripTexts(texts, ui.toolButton_Reset, enter, mute, pfl, level, bars);
}

} // namespace ContainerForm
