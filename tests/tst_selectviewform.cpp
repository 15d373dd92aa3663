// Overview form: object names, classes, parents, sizes, fader settings and
// looks of every strip, the output stack, the send area and the main meter.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "dslider.h"
#include "platform.h"
#include "selectviewform.h"
#include "formtest.h"
#include "testutil.h"
#include "vumeter2.h"

namespace {

// Qt's own limit for a widget's size, 2 to the power of 24 less 1. A maximum width or height of
// MAX means that the form sets no limit there.
constexpr int MAX = 16777215;

// What one strip must hold. An empty name means the strip has no such item.
struct Strip {
    // The container is the direct parent expected of the strip frame: a link frame for input
    // channels, the scroll area's contents for stereo, effect and DCA strips, a stack page for the
    // outputs.
    QString frame, container;
    // A minimum and maximum width of 80 together fix the strip's width, while MAX leaves its
    // height free. Builders override just the side that differs.
    QSize frameMin{80, 280}, frameMax{80, MAX};
    QString frameLook = QStringLiteral("border-radius:6px");   // empty: no sheet at all
    // strip() looks up title, enter and mute without asking, so each builder must fill them. An
    // empty name, pfl, clear or phantom switches the matching check off or turns it into a check
    // that the item is absent.
    QString name, title, enter, mute, pfl, clear, phantom;
    QString muteLook = QStringLiteral("rgb(229,74,74)");
    QString pflLook = QStringLiteral("rgb(223,223,89)");
    QString phantomLook = QStringLiteral("rgb(120,239,118)");
    // Labels that share one red colour check. Upper and lower belong together: strip() reads lower
    // as soon as upper is filled, so a builder sets both or neither.
    QString upper, lower, placeholder;
    // Both are filled or both stay empty: strip() tests just pan and then looks up panLabel as
    // well.
    QString panLabel, pan;
    QSize panLabelMin{60, 20}, panLabelMax{60, 20}, panMin{60, 20}, panMax{60, 20};
    int panValue = 50;
    // The small frame inside the strip that is the parent of the assign buttons. It is expected
    // even where assigns is empty, and then it must hold no tool button.
    QString box;
    QSize boxSize{59, 76};
    QString boxLook = QStringLiteral("rgba(50,50,50,0)");
    // The number of entries matters too. Exactly two marks a bus page, whose buttons are checked
    // for their joined borders and not for the grey of the other strips.
    QStringList assigns;
    QString level, fader;
    int faderMinHeight = 140;
    int faderValue = 50;
    // Concerns the vertical policy alone: true expects Preferred, false expects Expanding. The
    // horizontal policy is Fixed in both cases.
    bool faderFixedPolicy = false;
    // Meters is either empty, as on a DCA strip, or as long as columns, because strip() reads both
    // lists with one index.
    QStringList columns, meters;   // meter column at grid column 1, 2, ...
    QString extraCell;             // a filler in the fader grid's column 2
    // Lists every cell, since strip() also compares its length with the grid's item count. A cell
    // added to the form has to be added here at its place in the creation order.
    QStringList gridOrder;         // creation order of the fader grid's cells
};

using zptest::squeeze;

// Parent widget of a name: the strip frame unless told.
template <class T>
T *child(QWidget *page, const QString &name, QWidget *parent)
{
    // The search goes through all levels below page and matches class as well as name, so an
    // object of the right name but another class counts as missing.
    T *w = page->findChild<T *>(name);
    if (!w)
        return nullptr;
    // Being somewhere below the parent is not enough, it must be the direct one. Null is returned
    // for a wrong parent just as for a missing object, so a failing check can mean either.
    if (parent && w->parentWidget() != parent)
        return nullptr;
    return w;
}

// Finds the grid that has w as one of its own cells. The fader grids have their place inside a
// strip's layout and are not the layout of the widget, so w->parentWidget()->layout() would give
// the wrong one.
QGridLayout *gridHolding(QWidget *w)
{
    // The search also returns grids that belong to widgets deeper down, such as the meter columns.
    // They are passed over, because indexOf gives -1 for a widget that is not a direct item.
    for (QGridLayout *g : w->parentWidget()->findChildren<QGridLayout *>()) {
        if (g->indexOf(w) >= 0)
            return g;
    }
    return nullptr;
}

// Gives the column of a plain cell in row 0, and -1 for a cell in another row or one that spans
// several, so that a single comparison in the test covers row, span and column. The widget must be
// an item of the grid; strip() makes sure of that by comparing the cells with gridOrder first.
int gridColumn(QGridLayout *grid, QWidget *w)
{
    int row, column, rs, cs;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rs, &cs);
    return row == 0 && rs == 1 && cs == 1 ? column : -1;
}

// Two neighbouring channels share a link frame. The integer division maps 1 and 2 to 1, 3 and 4 to
// 2, and 31 and 32 to 16.
QString inputPair(int n)
{
    return QStringLiteral("frame_Link_%1").arg((n + 1) / 2);
}

// Strip frame, send frame, meter column of input channels 1 .. 32.
const char *const kInputs[32][3] = {
    {"frame_3", "frame_sned", "gridWidget_2"},      {"frame_4", "frame_sned_2", "gridWidget_4"},
    {"frame_6", "frame_sned_3", "gridWidget_3"},    {"frame_5", "frame_sned_4", "gridWidget_5"},
    {"frame_8", "frame_sned_5", "gridWidget_6"},    {"frame_9", "frame_sned_6", "gridWidget_7"},
    {"frame_10", "frame_sned_7", "gridWidget_8"},   {"frame_11", "frame_sned_8", "gridWidget_9"},
    {"frame_12", "frame_sned_9", "gridWidget_10"},  {"frame_13", "frame_sned_10", "gridWidget_11"},
    {"frame_14", "frame_sned_11", "gridWidget_12"}, {"frame_15", "frame_sned_12", "gridWidget_13"},
    {"frame_29", "frame_sned_13", "gridWidget_14"}, {"frame_30", "frame_sned_14", "gridWidget_15"},
    {"frame_32", "frame_sned_15", "gridWidget_16"}, {"frame_31", "frame_sned_16", "gridWidget_17"},
    {"frame_33", "frame_sned_17", "gridWidget_18"}, {"frame_36", "frame_sned_18", "gridWidget_19"},
    {"frame_35", "frame_sned_19", "gridWidget_20"}, {"frame_34", "frame_sned_20", "gridWidget_21"},
    {"frame_37", "frame_sned_21", "gridWidget_22"}, {"frame_38", "frame_sned_22", "gridWidget_23"},
    {"frame_39", "frame_sned_23", "gridWidget_24"}, {"frame_40", "frame_sned_24", "gridWidget_25"},
    {"frame_41", "frame_sned_25", "gridWidget_26"}, {"frame_42", "frame_sned_26", "gridWidget_27"},
    {"frame_43", "frame_sned_27", "gridWidget_28"}, {"frame_44", "frame_sned_28", "gridWidget_29"},
    {"frame_45", "frame_sned_29", "gridWidget_30"}, {"frame_46", "frame_sned_30", "gridWidget_31"},
    {"frame_47", "frame_sned_31", "gridWidget_32"}, {"frame_49", "frame_sned_32", "gridWidget_33"},
};

// Takes the channel number from 1 to 32, while the table rows start at 0. Whatever is not set
// here, such as the frame's sizes and the 140 pixel fader, stays at the defaults of Strip.
Strip inputStrip(int n)
{
    const QString c = QStringLiteral("CH%1").arg(n);
    Strip s;
    // The frame numbers follow no rule that could be computed: channel 12 is frame_15 but channel
    // 13 is frame_29, as frame_16 belongs to the first stereo strip.
    s.frame = QLatin1String(kInputs[n - 1][0]);
    s.container = inputPair(n);
    s.name = QStringLiteral("lineEdit_Name_") + c;
    s.title = QStringLiteral("label_T_") + c;
    s.enter = QStringLiteral("toolButton_enter_") + c;
    s.mute = QStringLiteral("toolButton_mute_") + c;
    s.pfl = QStringLiteral("toolButton_PFL_") + c;
    s.phantom = QStringLiteral("toolButton_48V_") + c;
    // Channel 1 has dimmed colours on all three buttons. Channel 2 differs in its mute button
    // alone, whose colour has alpha 0, and the other channels keep the defaults.
    if (n == 1) {
        s.muteLook = QStringLiteral("rgb(83,26,26)");
        s.pflLook = QStringLiteral("rgb(83,83,33)");
        s.phantomLook = QStringLiteral("rgb(41,83,41)");
    } else if (n == 2) {
        s.muteLook = QStringLiteral("rgba(83,26,26,0)");
    }
    s.panLabel = QStringLiteral("label_%1_PAN").arg(c);
    s.pan = QStringLiteral("horizontalSlider_%1_Pan").arg(c);
    // Channels 1 to 9 keep the fixed 60 by 20 label. From channel 10 on the label may be 20 to
    // 2000 wide.
    if (n > 9) {
        s.panLabelMin = QSize(20, 20);
        s.panLabelMax = QSize(2000, 20);
    }
    // Channel 1 starts with different slider values from the rest: pan at 60 here and, below, the
    // fader at 0, against 50 for both on the others.
    s.panValue = n == 1 ? 60 : 50;
    s.box = QLatin1String(kInputs[n - 1][1]);
    s.boxLook = QStringLiteral("rgb(50,50,50)");
    for (const char *a : {"L", "R", "SUB1", "SUB2", "SUB3", "SUB4"})
        s.assigns << QStringLiteral("toolButton_%1_%2").arg(c, QLatin1String(a));
    s.level = QStringLiteral("label_") + c;
    s.fader = QStringLiteral("horizontalSlider_") + c;
    s.faderValue = n == 1 ? 0 : 50;
    s.faderFixedPolicy = true;
    s.columns << QLatin1String(kInputs[n - 1][2]);
    // Input meters are numbered from 0 though channels are numbered from 1: channel 1 has
    // vumeter_in_L_0 and channel 32 has vumeter_in_L_31.
    s.meters << QStringLiteral("vumeter_in_L_%1").arg(n - 1);
    // Reads columns, so it has to come after the column was added.
    s.gridOrder = QStringList{s.fader, s.columns.at(0)};
    return s;
}

// Index 0 is ST1, 1 is ST2 and 2 is the digital strip. strip_data() labels its rows in the same
// order.
Strip stereoStrip(int i)
{
    // Full names are listed because the digital strip's names use digital, Digital, DIGITAL and
    // DIG side by side, so no common stem would build them. Each row fills 22 of the 26 places and
    // the rest are null pointers; the code below asks for places 0 to 21.
    static const char *const names[3][26] = {
        {"frame_16", "lineEdit_Name_ST1", "label_T_ST1", "toolButton_enter_ST1", "toolButton_mute_ST1",
         "toolButton_PFL_ST1", "label_19", "label_ST1_PAN", "horizontalSlider_ST1_Pan", "frame_sned_33",
         "toolButton_ST1_L", "toolButton_ST1_R", "toolButton_ST1_SUB1", "toolButton_ST1_SUB2", "toolButton_ST1_SUB3",
         "toolButton_ST1_SUB4", "label_ST1", "horizontalSlider_ST1", "gridWidget_34", "vumeter_in_L_ST1",
         "gridWidget_35", "vumeter_in_R_ST1"},
        {"frame_59", "lineEdit_Name_ST2", "label_T_ST2", "toolButton_enter_ST2", "toolButton_mute_ST2",
         "toolButton_PFL_ST2", "label_20", "label_ST2_PAN", "horizontalSlider_ST2_Pan", "frame_sned_39",
         "toolButton_ST2_L", "toolButton_ST2_R", "toolButton_ST2_SUB1", "toolButton_ST2_SUB2", "toolButton_ST2_SUB3",
         "toolButton_ST2_SUB4", "label_ST2", "horizontalSlider_ST2", "gridWidget_58", "vumeter_in_L_ST2",
         "gridWidget_59", "vumeter_in_R_ST2"},
        {"frame_18", "lineEdit_Name_Digital", "label_T_Digital", "toolButton_enter_digital",
         "toolButton_mute_digital", "toolButton_PFL_Digital", "label_18", "label_DIGITAL_PAN",
         "horizontalSlider_DIGITAL_Pan", "frame_sned_34", "toolButton_DIGITAL_L", "toolButton_DIGITAL_R",
         "toolButton_DIG_SUB1", "toolButton_DIG_SUB2", "toolButton_DIG_SUB3", "toolButton_DIG_SUB4", "label_digital",
         "horizontalSlider_Digital", "gridWidget_52", "vumeter_in_L_DIG", "gridWidget_53", "vumeter_in_R_DIG"},
    };
    auto n = [i](int k) { return QLatin1String(names[i][k]); };
    Strip s;
    s.frame = n(0);
    s.container = QStringLiteral("scrollAreaWidgetContents");
    s.name = n(1);
    s.title = n(2);
    s.enter = n(3);
    s.mute = n(4);
    s.pfl = n(5);
    s.placeholder = n(6);
    s.panLabel = n(7);
    s.pan = n(8);
    // On ST1 and ST2 the pan label and the pan slider may grow in width. The digital strip keeps
    // the fixed 60 by 20 of the defaults for both.
    if (i < 2) {
        s.panLabelMin = QSize(20, 20);
        s.panLabelMax = QSize(2000, 20);
        s.panMin = QSize(50, 20);
        s.panMax = QSize(MAX, 20);
    }
    s.box = n(9);
    s.boxLook = QStringLiteral("rgb(50,50,50)");
    // Places 10 to 15 are L, R and SUB1 to SUB4, the same six that an input channel has.
    for (int k = 10; k < 16; ++k)
        s.assigns << n(k);
    s.level = n(16);
    s.fader = n(17);
    // The table holds each column next to its meter, left pair first, so the columns are places 18
    // and 20 and the meters 19 and 21. Index k then means the same side in both lists.
    s.columns << n(18) << n(20);
    s.meters << n(19) << n(21);
    s.gridOrder = QStringList{s.fader, s.columns.at(0), s.columns.at(1)};
    return s;
}

// Index 0 to 3 for EFF1 to EFF4. An effect strip gets no pan slider and no assign buttons, so its
// box must be empty and keeps the default sheet with a transparent background.
Strip effectStrip(int i)
{
    static const char *const names[4][15] = {
        {"frame_20", "lineEdit_Name_EFF1", "label_T_Fx1", "toolButton_enter_EFF1", "toolButton_mute_EFF1",
         "toolButton_PFL_EFF1", "label_DIGITAL_L_3", "label_DIGITAL_L_5", "label_32", "frame_sned_35", "label_EFF1",
         "horizontalSlider_EFF1", "gridWidget_50", "gridWidget_51", "Fx1"},
        {"frame_21", "lineEdit_Name_EFF2", "label_T_Fx2", "toolButton_enter_EFF2", "toolButton_mute_EFF2",
         "toolButton_PFL_EFF2", "label_DIGITAL_L_6", "label_DIGITAL_L_7", "label_33", "frame_sned_36", "label_EFF2",
         "horizontalSlider_EFF2", "gridWidget_48", "gridWidget_49", "Fx2"},
        {"frame_50", "lineEdit_Name_EFF3", "label_T_Fx3", "toolButton_enter_EFF3", "toolButton_mute_EFF3",
         "toolButton_PFL_EFF3", "label_DIGITAL_L_48", "label_DIGITAL_L_49", "label_46", "frame_sned_37", "label_EFF3",
         "horizontalSlider_EFF3", "gridWidget_46", "gridWidget_47", "Fx3"},
        {"frame_48", "lineEdit_Name_EFF4", "label_T_Fx4", "toolButton_enter_EFF4", "toolButton_mute_EFF4",
         "toolButton_PFL_EFF4", "label_DIGITAL_L_44", "label_DIGITAL_L_45", "label_45", "frame_sned_38", "label_EFF4",
         "horizontalSlider_EFF4", "gridWidget_44", "gridWidget_45", "Fx4"},
    };
    auto n = [i](int k) { return QLatin1String(names[i][k]); };
    Strip s;
    s.frame = n(0);
    s.container = QStringLiteral("scrollAreaWidgetContents");
    // The first effect strip is held at 80 wide, the other three may grow to 100. widths() relies
    // on the same difference.
    s.frameMax = QSize(i == 0 ? 80 : 100, MAX);
    s.name = n(1);
    s.title = n(2);
    s.enter = n(3);
    s.mute = n(4);
    s.pfl = n(5);
    s.upper = n(6);
    s.lower = n(7);
    s.placeholder = n(8);
    s.box = n(9);
    s.level = n(10);
    s.fader = n(11);
    s.columns << n(12) << n(13);
    // The last place of a row is just an ending: Fx1 gives vumeter_in_L_Fx1 and vumeter_in_R_Fx1.
    // The meters say Fx where the strip's buttons say EFF.
    s.meters << QStringLiteral("vumeter_in_L_") + n(14) << QStringLiteral("vumeter_in_R_") + n(14);
    s.gridOrder = QStringList{s.fader, s.columns.at(0), s.columns.at(1)};
    return s;
}

// Index 0 to 7 for DCA1 to DCA8. A DCA strip has a clear button in place of PFL and no name field,
// pan, assign buttons or meter; leaving name and meters empty makes strip() check that the frame
// holds no line edit and no meter.
Strip dcaStrip(int i)
{
    // The title is in the table because the first one is label_T_Fx4_2, while the other seven
    // follow the pattern label_T_DCA2 to label_T_DCA8.
    static const char *const names[8][6] = {
        {"frame_68", "label_T_Fx4_2", "label_DIGITAL_L_46", "label_DIGITAL_L_47", "label_47", "frame_sned_40"},
        {"frame_67", "label_T_DCA2", "label_DIGITAL_L_74", "label_DIGITAL_L_75", "label_60", "frame_sned_53"},
        {"frame_61", "label_T_DCA3", "label_DIGITAL_L_60", "label_DIGITAL_L_61", "label_53", "frame_sned_46"},
        {"frame_66", "label_T_DCA4", "label_DIGITAL_L_72", "label_DIGITAL_L_73", "label_59", "frame_sned_52"},
        {"frame_65", "label_T_DCA5", "label_DIGITAL_L_68", "label_DIGITAL_L_69", "label_57", "frame_sned_50"},
        {"frame_64", "label_T_DCA6", "label_DIGITAL_L_66", "label_DIGITAL_L_67", "label_56", "frame_sned_49"},
        {"frame_63", "label_T_DCA7", "label_DIGITAL_L_64", "label_DIGITAL_L_65", "label_55", "frame_sned_48"},
        {"frame_62", "label_T_DCA8", "label_DIGITAL_L_62", "label_DIGITAL_L_63", "label_54", "frame_sned_47"},
    };
    // The numbers jump from 67 to 69, as gridWidget_68 is the meter column of bus page 5.
    static const char *const columns[8] = {"gridWidget_63", "gridWidget_64", "gridWidget_65", "gridWidget_66",
                                           "gridWidget_67", "gridWidget_69", "gridWidget_70", "gridWidget_71"};
    const QString d = QStringLiteral("DCA%1").arg(i + 1);
    auto n = [i](int k) { return QLatin1String(names[i][k]); };
    Strip s;
    s.frame = n(0);
    s.container = QStringLiteral("scrollAreaWidgetContents");
    s.frameMax = QSize(100, MAX);
    s.title = n(1);
    s.enter = QStringLiteral("toolButton_enter_") + d;
    s.mute = QStringLiteral("toolButton_mute_") + d;
    s.clear = QStringLiteral("toolButton_Clear_") + d;
    s.upper = n(2);
    s.lower = n(3);
    s.placeholder = n(4);
    s.box = n(5);
    s.level = QStringLiteral("label_") + d;
    s.fader = QStringLiteral("horizontalSlider_") + d;
    s.columns << QLatin1String(columns[i]);
    // Only DCA1 has a third cell. It is created before the other two, so it must enter gridOrder
    // before they are added below.
    if (i == 0) {
        s.extraCell = QStringLiteral("widget_2");
        s.gridOrder << s.extraCell;
    }
    // Adds to the list and does not replace it, which keeps the extra cell in front. DCA1 ends
    // with widget_2, fader, column, and DCA2 to DCA8 with fader, column.
    s.gridOrder << s.fader << s.columns.at(0);
    return s;
}

// The main strip stands on page_MAIN of the output stack and not in the scrolled row. It has two
// meters but no assign buttons.
Strip mainStrip()
{
    Strip s;
    s.frame = QStringLiteral("frame_69");
    s.container = QStringLiteral("page_MAIN");
    s.frameMax = QSize(100, MAX);
    // An emptied look makes strip() demand that the frame has no style sheet at all, not merely
    // that some text is missing from it.
    s.frameLook.clear();
    s.name = QStringLiteral("lineEdit_Name_Main");
    s.title = QStringLiteral("label_T_MAIN");
    s.enter = QStringLiteral("toolButton_enter_Main");
    s.mute = QStringLiteral("toolButton_mute_Main");
    s.pfl = QStringLiteral("toolButton_PFL_Main");
    s.placeholder = QStringLiteral("label_21");
    s.panLabel = QStringLiteral("label_MAIN_PAN");
    s.pan = QStringLiteral("horizontalSlider_MAIN_Pan");
    s.box = QStringLiteral("frame_sned_41");
    s.level = QStringLiteral("label_Main");
    s.fader = QStringLiteral("horizontalSlider_Main");
    s.faderMinHeight = 180;
    s.columns << QStringLiteral("QWidget_Main_LVumeter") << QStringLiteral("QWidget_Main_RVumeter");
    s.meters << QStringLiteral("vumeter_out_L_Main") << QStringLiteral("vumeter_out_R_Main");
    // Here both meter columns are created before the fader. The fader still sits in grid column 0,
    // which strip() checks separately from this order.
    s.gridOrder = QStringList{s.columns.at(0), s.columns.at(1), s.fader};
    return s;
}

// Takes the page number from 1 to 12, which is also the page's index in the stack, where index 0
// is the main page. The name table starts at 0, hence page - 1.
Strip busStrip(int page)
{
    static const char *const names[12][8] = {
        {"frame_23", "label_DIGITAL_L_4", "label_DIGITAL_L_8", "label_34", "frame_54", "gridWidget_36"},
        {"frame_24", "label_DIGITAL_L_9", "label_DIGITAL_L_10", "label_35", "frame_19", "gridWidget_37"},
        {"frame_25", "label_DIGITAL_L_11", "label_DIGITAL_L_12", "label_36", "frame_17", "gridWidget_38"},
        {"frame_26", "label_DIGITAL_L_13", "label_DIGITAL_L_14", "label_37", "frame_7", "gridWidget_40"},
        {"frame_75", "label_DIGITAL_L_15", "label_DIGITAL_L_16", "label_38", "frame_22", "gridWidget_68"},
        {"frame_76", "label_DIGITAL_L_17", "label_DIGITAL_L_18", "label_39", "frame_27", "gridWidget_72"},
        {"frame_77", "label_DIGITAL_L_19", "label_DIGITAL_L_20", "label_40", "frame_28", "gridWidget_73"},
        {"frame_78", "label_DIGITAL_L_21", "label_DIGITAL_L_22", "label_41", "frame_51", "gridWidget_74"},
        {"frame_53", "label_DIGITAL_L_23", "label_DIGITAL_L_24", "label_42", "frame_58", "gridWidget_56"},
        {"frame_79", "label_DIGITAL_L_25", "label_DIGITAL_L_26", "label_43", "frame_52", "gridWidget_75"},
        {"frame_71", "label_DIGITAL_L_27", "label_DIGITAL_L_28", "label_44", "frame_72", "gridWidget_61"},
        {"frame_73", "label_DIGITAL_L_29", "label_DIGITAL_L_30", "label_48", "frame_74", "gridWidget_62"},
    };
    const QString a = QStringLiteral("AUX%1").arg(page);
    auto n = [page](int k) { return QLatin1String(names[page - 1][k]); };
    Strip s;
    s.frame = n(0);
    s.container = QStringLiteral("page_") + a;
    // Bus strips are at least 380 high against 280 elsewhere, in keeping with a fader of at least
    // 180 in place of 140.
    s.frameMin = QSize(80, 380);
    s.frameLook.clear();
    s.name = QStringLiteral("lineEdit_Name_") + a;
    s.title = QStringLiteral("label_T_") + a;
    s.enter = QStringLiteral("toolButton_enter_") + a;
    s.mute = QStringLiteral("toolButton_mute_") + a;
    s.pfl = QStringLiteral("toolButton_PFL_") + a;
    s.upper = n(1);
    s.lower = n(2);
    s.placeholder = n(3);
    s.box = n(4);
    // One row of 24 pixel buttons needs just 26 in height; the boxes of the other strips are 76
    // high.
    s.boxSize = QSize(59, 26);
    s.boxLook = QStringLiteral("rgb(50,50,50)");
    // The number in these names is the page's own, so page 3 has toolButton_SUB3_L and
    // toolButton_SUB3_R. Left must come first, since strip() expects the first button to lack its
    // right border and the second its left.
    s.assigns << QStringLiteral("toolButton_SUB%1_L").arg(page) << QStringLiteral("toolButton_SUB%1_R").arg(page);
    s.level = QStringLiteral("label_") + a;
    s.fader = QStringLiteral("horizontalSlider_") + a;
    s.faderMinHeight = 180;
    s.columns << n(5);
    // Output meters are numbered from 1 like their pages, unlike the input meters, which start at
    // 0.
    s.meters << QStringLiteral("vumeter_out_L_%1").arg(page);
    // Pages 5 to 12 are the ones with a right meter. Its column is built first, before the fader
    // and the left column, so columns.at(1) leads gridOrder although it sits in grid column 2.
    if (page >= 5) {
        s.columns << QStringLiteral("QWidget_Vumeter_R_Aux_%1").arg(page);
        s.meters << QStringLiteral("vumeter_out_R_Aux_%1").arg(page);
        s.gridOrder = QStringList{s.columns.at(1), s.fader, s.columns.at(0)};
    } else {
        s.gridOrder = QStringList{s.fader, s.columns.at(0)};
    }
    return s;
}

// Collects the style sheet parse warnings while it lives. Qt Test's own
// message handler takes every message during a test function, so the
// capture installs itself on top of it.
class ParseWarnings
{
public:
    // Keeps the handler found in place so that other messages can be passed on and the destructor
    // can restore it. One object at a time: a second one would store this very handler as the
    // previous one, and the next ordinary message would then call itself without end.
    ParseWarnings() { previous = qInstallMessageHandler(&ParseWarnings::handler); }
    ~ParseWarnings() { qInstallMessageHandler(previous); }
    // Hands over what was gathered and empties the store, so each call reports just the warnings
    // since the call before.
    QStringList take()
    {
        QStringList out = seen;
        seen.clear();
        return out;
    }

private:
    // Static because Qt takes a plain function pointer that carries no object, and for the same
    // reason the data it uses is static. A parse warning is kept and not passed on; everything
    // else goes to the earlier handler, so the test log stays complete.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Recognises the warning by the wording Qt gives it. sheetsParse() provokes one on
        // purpose, so a changed wording would show up there and not pass unnoticed.
        if (message.contains(QLatin1String("Could not parse stylesheet")))
            seen << message;
        else if (previous)
            previous(type, context, message);
    }
    static QtMessageHandler previous;
    static QStringList seen;
};
QtMessageHandler ParseWarnings::previous = nullptr;
QStringList ParseWarnings::seen;

} // namespace

// Lets Strip travel through QVariant, as addColumn and QFETCH require. The macro specialises a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Strip)

class TestSelectViewForm : public QObject, zptest::FormUnderTest<Ui_SelectView>
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the tests share one page. A test that changes a value
    // has to put it back, as limits() does.
    void initTestCase() { setUpForm(); }

    void cleanupTestCase() { page.reset(); }

    // Every member holds the object of its own name, and findChild finds it.
    void membersBound()
    {
        // Counts the expansions of the macro, to be compared with the number of names the form
        // itself keeps. A member known to one side and not to the other makes the two differ.
        int count = 0;
// Expanded once for each entry of the form's own object list. #member turns the member's
// identifier into text, so the identifier, the object name and the result of findChild are held
// against each other without a second list of names.
#define CHECK_MEMBER(Type, member)                                                                                   \
    QVERIFY2(ui.member, #member);                                                                                    \
    QCOMPARE(ui.member->objectName(), QStringLiteral(#member));                                                      \
    QCOMPARE(page->findChild<Type *>(QStringLiteral(#member)), ui.member);                                           \
    ++count;
        UI_SELECTVIEW_OBJECTS(CHECK_MEMBER)
#undef CHECK_MEMBER
        QCOMPARE(count, ui.objects.names().size());
        // Spacer items are not QObjects: they have no name and findChild cannot see them. They are
        // identified by their place in the layout instead.
        QCOMPARE(ui.horizontalLayout->itemAt(ui.horizontalLayout->count() - 1)->spacerItem(), ui.horizontalSpacer);
        // Index 13 follows the thirteen selector buttons, which sendArea() checks as items 0 to
        // 12.
        QCOMPARE(ui.verticalLayout_144->itemAt(13)->spacerItem(), ui.verticalSpacer);

        // Each widget of the page has a name of its own and no other widget bears it.
        zptest::checkNamesUnique(*page, ui.stackedWidget);
    }

    void pageName()
    {
        QCOMPARE(page->objectName(), QStringLiteral("SelectView"));
        QCOMPARE(page->size(), QSize(2001, 653));
        QVERIFY(page->styleSheet().contains(QLatin1String("QWidget#SelectView")));
        // A widget that was named before setupUi must keep its name. The sheet still speaks of
        // QWidget#SelectView, which is what the last check of this test holds on to.
        QWidget named;
        named.setObjectName(QStringLiteral("overview"));
        Ui_SelectView other;
        other.setupUi(&named);
        // Polished, so the style drops its cache entry for this address when
        // the widget goes; a later widget on the same stack slot parses afresh.
        named.ensurePolished();
        QCOMPARE(named.objectName(), QStringLiteral("overview"));
        QVERIFY(named.styleSheet().contains(QLatin1String("QWidget#SelectView")));
    }

    // One row for each strip of the form: 32 inputs, 3 stereo, 4 effect, 8 DCA, the main strip and
    // 12 bus pages, 60 in all.
    void strip_data()
    {
        QTest::addColumn<Strip>("strip");
        for (int n = 1; n <= 32; ++n)
            QTest::newRow(qPrintable(QStringLiteral("CH%1").arg(n))) << inputStrip(n);
        // The position in this array is the index given to stereoStrip(), so the labels must keep
        // the order of its table.
        const char *const stereo[3] = {"ST1", "ST2", "digital"};
        for (int i = 0; i < 3; ++i)
            QTest::newRow(stereo[i]) << stereoStrip(i);
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("EFF%1").arg(i + 1))) << effectStrip(i);
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("DCA%1").arg(i + 1))) << dcaStrip(i);
        QTest::newRow("Main") << mainStrip();
        for (int p = 1; p <= 12; ++p)
            QTest::newRow(qPrintable(QStringLiteral("AUX%1").arg(p))) << busStrip(p);
    }

    // Checks one strip from the top down against its description. A failed QVERIFY or QCOMPARE
    // leaves the function at once, so every lookup is verified before its result is used further
    // down.
    void strip()
    {
        QFETCH(Strip, strip);
        QWidget *container = named<QWidget>(strip.container);
        QVERIFY(container);
        // A null result can also mean that the frame exists under another parent, which is why the
        // message below names both causes.
        auto *frame = child<QFrame>(page.get(), strip.frame, container);
        QVERIFY2(frame, "strip frame or its parent");
        QCOMPARE(frame->minimumSize(), strip.frameMin);
        QCOMPARE(frame->maximumSize(), strip.frameMax);
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        // Two different checks: no look means the sheet must be exactly empty, otherwise the sheet
        // has to contain the given piece and may hold more.
        if (strip.frameLook.isEmpty())
            QCOMPARE(frame->styleSheet(), QString());
        else
            QVERIFY(squeeze(frame->styleSheet()).contains(strip.frameLook));

        // Name field: only where the strip has one.
        if (strip.name.isEmpty()) {
            // There is no name to look for, so the absence is proved by class: no line edit
            // anywhere in the frame.
            QVERIFY(frame->findChildren<QLineEdit *>().isEmpty());
        } else {
            auto *edit = child<QLineEdit>(page.get(), strip.name, frame);
            QVERIFY2(edit, qPrintable(strip.name));
            QCOMPARE(edit->minimumSize(), QSize(0, 30));
            QCOMPARE(edit->maximumSize(), QSize(MAX, 30));
            QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            // limits() shows the effect of this length by entering a longer text.
            QCOMPARE(edit->maxLength(), 10);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QVERIFY(squeeze(edit->styleSheet()).contains(QLatin1String("rgb(40,40,40)")));
        }

        auto *title = child<QLabel>(page.get(), strip.title, frame);
        QVERIFY2(title, qPrintable(strip.title));
        QCOMPARE(title->minimumSize(), QSize(60, 30));
        QCOMPARE(title->maximumSize(), QSize(60, 30));
        QCOMPARE(title->font().pointSize(), 10);
        QVERIFY(title->font().bold());
        QCOMPARE(title->alignment(), Qt::AlignCenter);

        struct Button {
            QString name, look;
        };
        // Enter and mute exist on each strip and are always checked. The others are added when
        // named, and all of them go through the same size and colour checks.
        QVector<Button> buttons{{strip.enter, QStringLiteral("rgb(0,47,83)")}, {strip.mute, strip.muteLook}};
        if (!strip.pfl.isEmpty())
            buttons.append({strip.pfl, strip.pflLook});
        if (!strip.clear.isEmpty())
            buttons.append({strip.clear, QStringLiteral("rgb(0,47,83)")});
        if (!strip.phantom.isEmpty())
            buttons.append({strip.phantom, strip.phantomLook});
        for (const Button &b : buttons) {
            auto *button = child<QToolButton>(page.get(), b.name, frame);
            QVERIFY2(button, qPrintable(b.name));
            QCOMPARE(button->minimumSize(), QSize(60, 30));
            QCOMPARE(button->maximumSize(), QSize(60, 30));
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(button->arrowType(), Qt::NoArrow);
            QVERIFY2(squeeze(button->styleSheet()).contains(b.look), qPrintable(b.name));
        }
        // Where no phantom button is described, its likely name is derived from the enter button's
        // and must not exist: toolButton_enter_ST1 gives toolButton_48V_ST1.
        if (strip.phantom.isEmpty())
            QVERIFY(!named<QWidget>(QString(strip.enter).replace(QLatin1String("enter"), QLatin1String("48V"))));

        // The three kinds of label share parent and colour, so they are checked together and empty
        // ones are skipped. What differs in their sizes follows below.
        for (const QString &p : {strip.upper, strip.lower, strip.placeholder}) {
            if (p.isEmpty())
                continue;
            auto *label = child<QLabel>(page.get(), p, frame);
            QVERIFY2(label, qPrintable(p));
            QVERIFY(squeeze(label->styleSheet()).contains(QLatin1String("rgb(189,0,0)")));
        }
        if (!strip.placeholder.isEmpty()) {
            auto *label = named<QLabel>(strip.placeholder);
            QCOMPARE(label->minimumSize(), QSize(0, 30));
            QCOMPARE(label->maximumSize(), QSize(MAX, 30));
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Testing upper is enough, as the builders fill both labels together. The upper one is
        // checked for its upper limit and the lower one for its lower limit.
        if (!strip.upper.isEmpty()) {
            QCOMPARE(named<QLabel>(strip.upper)->maximumSize(), QSize(2000, 20));
            QCOMPARE(named<QLabel>(strip.lower)->minimumSize(), QSize(50, 20));
        }

        if (!strip.pan.isEmpty()) {
            auto *label = child<QLabel>(page.get(), strip.panLabel, frame);
            auto *pan = child<DSlider>(page.get(), strip.pan, frame);
            // Label and slider are verified together, so a failure here does not tell which of the
            // two is missing.
            QVERIFY(label && pan);
            QCOMPARE(label->minimumSize(), strip.panLabelMin);
            QCOMPARE(label->maximumSize(), strip.panLabelMax);
            QCOMPARE(pan->minimumSize(), strip.panMin);
            QCOMPARE(pan->maximumSize(), strip.panMax);
            QCOMPARE(pan->orientation(), Qt::Horizontal);
            QCOMPARE(pan->minimum(), 0);
            QCOMPARE(pan->maximum(), 200);
            QCOMPARE(pan->value(), strip.panValue);
            QCOMPARE(pan->focusPolicy(), Qt::WheelFocus);
            QVERIFY(pan->styleSheet().contains(QLatin1String(":/new/prefix1/image/button2.png")));
        }

        auto *box = child<QFrame>(page.get(), strip.box, frame);
        QVERIFY2(box, qPrintable(strip.box));
        QCOMPARE(box->minimumSize(), strip.boxSize);
        QCOMPARE(box->maximumSize(), strip.boxSize);
        QVERIFY(squeeze(box->styleSheet()).contains(strip.boxLook));
        // Counting all tool buttons in the box rules out extra ones that the name checks below
        // would not notice. For effect, DCA and main strips the expected number is 0.
        QCOMPARE(box->findChildren<QToolButton *>().size(), strip.assigns.size());
        for (int k = 0; k < strip.assigns.size(); ++k) {
            auto *button = child<QToolButton>(page.get(), strip.assigns.at(k), box);
            QVERIFY2(button, qPrintable(strip.assigns.at(k)));
            QCOMPARE(button->minimumSize(), QSize(28, 24));
            QCOMPARE(button->maximumSize(), QSize(28, 24));
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            // The builders give six, two or no assign buttons, so two can only be a bus page.
            // Index 0 is the left half without its right border, index 1 the right half without
            // its left border.
            if (strip.assigns.size() == 2) // a bus page: the two halves of one box
                QVERIFY(squeeze(button->styleSheet()).contains(k == 0 ? "border-right:0px" : "border-left:0px"));
            else
                QVERIFY(squeeze(button->styleSheet()).contains(QLatin1String("rgb(60,60,60)")));
        }

        auto *level = child<QLabel>(page.get(), strip.level, frame);
        QVERIFY2(level, qPrintable(strip.level));
        QCOMPARE(level->minimumSize(), QSize(60, 20));
        QCOMPARE(level->maximumSize(), QSize(60, 20));
        QCOMPARE(level->alignment(), Qt::AlignCenter);
        QVERIFY(squeeze(level->styleSheet()).contains(QLatin1String("rgb(194,194,194)")));

        auto *fader = child<DSlider>(page.get(), strip.fader, frame);
        QVERIFY2(fader, qPrintable(strip.fader));
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 250);
        QCOMPARE(fader->value(), strip.faderValue);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(fader->minimumSize(), QSize(60, strip.faderMinHeight));
        QCOMPARE(fader->maximumSize(), QSize(60, 250));
        QCOMPARE(fader->sizeIncrement(), QSize(20, 0));
        // the input faders' own policy, or a vertical slider's default
        QCOMPARE(fader->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(fader->sizePolicy().verticalPolicy(),
                 strip.faderFixedPolicy ? QSizePolicy::Preferred : QSizePolicy::Expanding);
        QVERIFY(fader->styleSheet().contains(QLatin1String("url(:/new/prefix1/image/Fader.png)")));
        // The file name really has a blank before .png, so the path is matched together with the
        // quotes around it. Tidying the name here alone would make the check fail.
        QVERIFY(fader->styleSheet().contains(QLatin1String("\":/new/prefix1/image/Fader_hover .png\"")));

        // The fader grid: cells in creation order, fader in column 0.
        QGridLayout *grid = gridHolding(fader);
        QVERIFY(grid);
        // The count comes first, so that the loop below cannot run past the last item and no
        // unlisted cell goes unnoticed.
        QCOMPARE(grid->count(), strip.gridOrder.size());
        for (int k = 0; k < strip.gridOrder.size(); ++k)
            QCOMPARE(grid->itemAt(k)->widget()->objectName(), strip.gridOrder.at(k));
        QCOMPARE(gridColumn(grid, fader), 0);
        // The filler stands to the right of the meter column, so DCA1's grid has fader, column and
        // filler in columns 0, 1 and 2, although the filler was created first.
        if (!strip.extraCell.isEmpty()) {
            auto *extra = child<QWidget>(page.get(), strip.extraCell, frame);
            QVERIFY(extra);
            QCOMPARE(gridColumn(grid, extra), 2);
            QCOMPARE(extra->minimumSize(), QSize(0, 240));
            QCOMPARE(extra->maximumSize(), QSize(MAX, 296));
        }

        // Meter columns: fillers above and below the meter, rows stretched 2, 8, 1.
        QCOMPARE(frame->findChildren<Vumeter2 *>().size(), strip.meters.size());
        for (int k = 0; k < strip.columns.size(); ++k) {
            auto *column = child<QWidget>(page.get(), strip.columns.at(k), frame);
            QVERIFY2(column, qPrintable(strip.columns.at(k)));
            QCOMPARE(gridColumn(grid, column), k + 1);
            // True for the right meter column of bus pages 5 to 12. The right column of the main
            // strip is left out on purpose: it is built like a left one and has no minimum width.
            const bool rightBus = strip.container.startsWith(QLatin1String("page_AUX")) && k == 1;
            QCOMPARE(column->minimumSize(), QSize(rightBus ? 7 : 0, 240));
            QCOMPARE(column->maximumSize(), QSize(7, 296));
            auto *columnGrid = qobject_cast<QGridLayout *>(column->layout());
            QVERIFY(columnGrid);
            QCOMPARE(columnGrid->spacing(), 0);
            QCOMPARE(columnGrid->contentsMargins(), QMargins(1, 1, 1, 1));
            // Leaves before strip.meters is read, since an empty list has no item k.
            if (strip.meters.isEmpty()) {   // a DCA strip: one filler, no meter
                QCOMPARE(columnGrid->count(), 1);
                QCOMPARE(columnGrid->rowStretch(0), 2);
                continue;
            }
            auto *meter = child<Vumeter2>(page.get(), strip.meters.at(k), column);
            QVERIFY2(meter, qPrintable(strip.meters.at(k)));
            QCOMPARE(meter->minimumSize(), QSize(0, 160));
            QCOMPARE(meter->maximumSize(), QSize(MAX, 160));
            // Two fillers and the meter. The meter is item 1 whichever filler was added first, so
            // this check holds for both build orders.
            QCOMPARE(columnGrid->count(), 3);
            QCOMPARE(columnGrid->itemAt(1)->widget(), meter);
            int row, col, rs, cs;
            // The grid position is asked for as well, because the item index tells the order of
            // creation and not the row.
            columnGrid->getItemPosition(columnGrid->indexOf(meter), &row, &col, &rs, &cs);
            QCOMPARE(row, 1);
            QCOMPARE(col, 0);
            // top filler at row 0, bottom filler at row 2; the right bus meter is built bottom first
            columnGrid->getItemPosition(0, &row, &col, &rs, &cs);
            // Item 0 is the filler created first: the top one in row 0 as a rule, the bottom one
            // in row 2 for a right bus column.
            QCOMPARE(row, rightBus ? 2 : 0);
            QCOMPARE(columnGrid->rowStretch(0), 2);
            QCOMPARE(columnGrid->rowStretch(1), 8);
            QCOMPARE(columnGrid->rowStretch(2), 1);
        }
    }

    // Spacing and margins of the strip layouts and fader grids that differ.
    void layouts()
    {
        // Reaches a fader grid through the name of its fader, which spares the test the names of
        // the grids themselves.
        auto gridOf = [this](const char *fader) { return gridHolding(named<QWidget>(QLatin1String(fader))); };
        // Channel 1 is the only one here with stretch factors, 10 for the fader against 1 for the
        // meter. Channel 2 has the same spacing of 6 but no stretch, and the later channels tested
        // have a spacing of 2.
        QCOMPARE(gridOf("horizontalSlider_CH1")->spacing(), 6);
        QCOMPARE(gridOf("horizontalSlider_CH1")->columnStretch(0), 10);
        QCOMPARE(gridOf("horizontalSlider_CH1")->columnStretch(1), 1);
        QCOMPARE(gridOf("horizontalSlider_CH2")->spacing(), 6);
        QCOMPARE(gridOf("horizontalSlider_CH2")->columnStretch(0), 0);
        QCOMPARE(gridOf("horizontalSlider_CH3")->spacing(), 2);   // the strip layout's
        QCOMPARE(gridOf("horizontalSlider_CH32")->spacing(), 2);
        for (const char *f : {"horizontalSlider_ST1", "horizontalSlider_Digital", "horizontalSlider_EFF1",
                              "horizontalSlider_DCA8", "horizontalSlider_Main"}) {
            QCOMPARE(gridOf(f)->spacing(), 0);
            QCOMPARE(gridOf(f)->contentsMargins().right(), 0);
        }
        for (const char *s : {"frame_3", "frame_49", "frame_16", "frame_18", "frame_20", "frame_68"}) {
            QCOMPARE(named<QWidget>(QLatin1String(s))->layout()->spacing(), 2);
            QCOMPARE(named<QWidget>(QLatin1String(s))->layout()->contentsMargins(), QMargins(8, 8, 8, 8));
        }
        QCOMPARE(ui.verticalLayout_52->spacing(), 2);
        QCOMPARE(ui.verticalLayout_52->contentsMargins().top(), 8);
        QCOMPARE(ui.verticalLayout_52->contentsMargins().right(), 8);

        // Bus pages: page 1 keeps Qt's defaults, the others set their own.
        QWidget host;
        // Qt's default spacing and margins depend on the style in use, so they are measured on a
        // fresh frame and layout instead of being written as numbers. The frame is a child of
        // host, which deletes it at the end of the test.
        auto *probe = new QFrame(&host);
        auto *defaultStrip = new QVBoxLayout(probe);
        QCOMPARE(ui.verticalLayout_26->spacing(), defaultStrip->spacing());
        QCOMPARE(ui.verticalLayout_26->contentsMargins(), defaultStrip->contentsMargins());
        QCOMPARE(ui.gridLayout_66->contentsMargins(), QMargins(0, 0, 0, 0));
        // The exact value is left open. The point is that page 1 does not have the zero spacing
        // that pages 5 to 12 set.
        QVERIFY(ui.gridLayout_66->spacing() != 0);
        for (QVBoxLayout *l : {ui.verticalLayout_27, ui.verticalLayout_29, ui.verticalLayout_161,
                               ui.verticalLayout_159}) {
            QCOMPARE(l->spacing(), 2);
            QCOMPARE(l->contentsMargins(), QMargins(9, 8, 8, 8));
        }
        QCOMPARE(ui.gridLayout_68->spacing(), 2);    // pages 2 to 4: spacing of the strip layout
        QCOMPARE(ui.gridLayout_95->contentsMargins().top(), 0);
        QCOMPARE(ui.gridLayout_93->spacing(), 0);    // pages 5 to 12
        QCOMPARE(ui.gridLayout_131->spacing(), 0);
        QCOMPARE(ui.gridLayout_131->contentsMargins().top(), 0);
        // Each of these layouts has three items: a small spacer of 3 above, the content, and a
        // larger one of 15 below. A left margin of 2 is the only margin.
        for (QVBoxLayout *l : {ui.verticalLayout_3, ui.verticalLayout_45, ui.verticalLayout_160}) {
            QCOMPARE(l->spacing(), 0);
            QCOMPARE(l->contentsMargins(), QMargins(2, 0, 0, 0));
            QCOMPARE(l->count(), 3);
            QCOMPARE(l->itemAt(0)->spacerItem()->sizeHint(), QSize(20, 3));
            QCOMPARE(l->itemAt(2)->spacerItem()->sizeHint(), QSize(20, 15));
        }
    }

    void rowOrder()
    {
        // Written out in the order seen from left to right: 16 link frames, a separator, three
        // stereo and four effect strips, another separator, then DCA1 to DCA8. The frame numbers
        // do not rise along the row.
        QStringList expected;
        for (int n = 1; n <= 16; ++n)
            expected << QStringLiteral("frame_Link_%1").arg(n);
        expected << QStringLiteral("label_13") << QStringLiteral("frame_16") << QStringLiteral("frame_59")
                 << QStringLiteral("frame_18") << QStringLiteral("frame_20") << QStringLiteral("frame_21")
                 << QStringLiteral("frame_50") << QStringLiteral("frame_48") << QStringLiteral("label");
        for (const char *d : {"frame_68", "frame_67", "frame_61", "frame_66", "frame_65", "frame_64", "frame_63",
                              "frame_62"})
            expected << QLatin1String(d);
        QHBoxLayout *row = ui.horizontalLayout;
        // The one more is the spacer at the end: 16 + 9 + 8 widgets make 33, so the row has 34
        // items.
        QCOMPARE(row->count(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(row->itemAt(i)->widget()->objectName(), expected.at(i));
            QCOMPARE(row->itemAt(i)->widget()->parentWidget(), ui.scrollAreaWidgetContents);
        }
        // The spacer expands, so width to spare can gather at the right end of the row.
        QSpacerItem *spacer = row->itemAt(expected.size())->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(40, 20));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(row->spacing(), 2);
        QCOMPARE(row->contentsMargins(), QMargins(3, 3, 3, 3));

        // The page is split into the scrolled strips on the left and the fixed part on the right.
        // That part holds the output stack and, beside it, the send buttons above the main meter.
        QCOMPARE(ui.horizontalLayout_3->count(), 2);
        QCOMPARE(ui.horizontalLayout_3->itemAt(0)->widget(), ui.scrollArea);
        QCOMPARE(ui.horizontalLayout_3->itemAt(1)->layout(), ui.horizontalLayout_2);
        QCOMPARE(ui.horizontalLayout_2->itemAt(0)->widget(), ui.stackedWidget);
        QCOMPARE(ui.horizontalLayout_2->itemAt(1)->layout(), ui.verticalLayout_2);
        QCOMPARE(ui.verticalLayout_2->itemAt(0)->widget(), ui.scrollArea_send);
        QCOMPARE(ui.verticalLayout_2->itemAt(1)->widget(), ui.frame_LR);
        QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
        QVERIFY(ui.scrollArea->widgetResizable());

        for (QLabel *separator : {ui.label_13, ui.label}) {
            QCOMPARE(separator->minimumWidth(), 20);
            QVERIFY(squeeze(separator->styleSheet()).contains(QLatin1String("background-color:rgb(0,0,0)")));
            QCOMPARE(separator->text(), QString());
        }
        QCOMPARE(ui.label_13->maximumWidth(), 20);
        QCOMPARE(ui.label->maximumWidth(), MAX);
        // The second separator has no upper limit, unlike the first. Its Minimum policy does not
        // ask for more than its size hint, and widths() finds it 20 wide as well.
        QCOMPARE(ui.label->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    }

    void pairs_data()
    {
        QTest::addColumn<int>("pair");
        for (int n = 1; n <= 16; ++n)
            QTest::newRow(qPrintable(QStringLiteral("pair %1").arg(n))) << n;
    }

    void pairs()
    {
        QFETCH(int, pair);
        auto *frame = named<QFrame>(QStringLiteral("frame_Link_%1").arg(pair));
        QVERIFY(frame);
        // 162 is two strips of 80 and the gap of 2 between them, as the grid has no margins at its
        // sides.
        QCOMPARE(frame->minimumWidth(), 162);
        // The first pair is fixed at this width, the others can grow.
        QCOMPARE(frame->maximumWidth(), pair == 1 ? 162 : MAX);
        // Pairs 2, 3 and 5 have the same colour as the rest but with alpha 0, so their frame shows
        // no background of its own.
        const bool clear = pair == 2 || pair == 3 || pair == 5;
        const QString sheet = squeeze(frame->styleSheet());
        // The sheet must open with the frame's own id. A bare colour rule would be passed on to
        // the strips inside the frame.
        QVERIFY(sheet.startsWith(QStringLiteral("#frame_Link_%1{").arg(pair)));
        QVERIFY(sheet.contains(clear ? QLatin1String("rgba(185,107,28,0)") : QLatin1String("rgb(185,107,28)")));

        auto *grid = qobject_cast<QGridLayout *>(frame->layout());
        QVERIFY(grid);
        QCOMPARE(grid->count(), 3);
        QCOMPARE(grid->horizontalSpacing(), 2);
        QCOMPARE(grid->verticalSpacing(), 0);
        QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 0));
        // Packs row, column, row span and column span into one vector, so that a single comparison
        // covers the whole position.
        auto position = [grid](QWidget *w) {
            int r, c, rs, cs;
            grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
            return QVector<int>{r, c, rs, cs};
        };
        auto *label = named<QLabel>(QStringLiteral("label_Link_%1").arg(pair));
        QVERIFY(label && label->parentWidget() == frame);
        // The label lies in row 0 across both columns, above the two strips in row 1.
        QCOMPARE(position(label), (QVector<int>{0, 0, 1, 2}));
        QCOMPARE(label->font().pointSize(), 16);
        QVERIFY(label->font().bold());
        QCOMPARE(label->minimumHeight(), 25);
        // Turns the pair into table rows that start at 0: pair 3 gives rows 4 and 5, the frames of
        // channels 5 and 6, and pair 16 gives rows 30 and 31.
        QCOMPARE(position(named<QWidget>(QLatin1String(kInputs[2 * pair - 2][0]))), (QVector<int>{1, 0, 1, 1}));
        QCOMPARE(position(named<QWidget>(QLatin1String(kInputs[2 * pair - 1][0]))), (QVector<int>{1, 1, 1, 1}));
    }

    // Fixes that a page's index is its bus number, with the main page at 0. Moving a page within
    // the stack would break this.
    void stack()
    {
        QStackedWidget *stack = ui.stackedWidget;
        QCOMPARE(stack->parentWidget(), page.get());
        QCOMPARE(stack->count(), 13);
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page_MAIN"));
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(stack->widget(n)->objectName(), QStringLiteral("page_AUX%1").arg(n));
            QVERIFY(stack->widget(n)->styleSheet().contains(QStringLiteral("QWidget#page_AUX%1{").arg(n)));
        }
        // A freshly set up form stands on the last bus page, not on the main page. widths() starts
        // its walk through the pages from there.
        QCOMPARE(stack->currentIndex(), 12);
        QCOMPARE(stack->currentWidget(), ui.page_AUX12);
        QCOMPARE(stack->minimumWidth(), 80);
        QCOMPARE(stack->maximumWidth(), 80);
        QVERIFY(ui.page_MAIN->styleSheet().contains(QLatin1String("QWidget#page_MAIN{")));
        QVERIFY(squeeze(stack->styleSheet()).contains(QLatin1String("QFrame{border:0px;border-top:0px;}")));
        QCOMPARE(ui.vumeter_out_R_Aux_5->styleSheet(), QString());
        QCOMPARE(ui.horizontalSlider_MAIN_Pan->value(), 50);
    }

    void sendArea()
    {
        QScrollArea *area = ui.scrollArea_send;
        QCOMPARE(area->minimumSize(), QSize(55, 100));
        QCOMPARE(area->maximumSize(), QSize(55, MAX));
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->widget(), ui.scrollAreaWidgetContents_2);

        // The rows are in the order of the buttons in the layout, main first and then bus 1 to 12.
        // The last four buttons have a fixed width of 48 while the others have some room to grow.
        const struct {
            const char *name;
            int minWidth, maxWidth;
        } selectors[13] = {
            {"toolButton_MAIN_S", 40, 50},  {"toolButton_AUX1_S", 40, 50},  {"toolButton_AUX2_S", 40, 50},
            {"toolButton_AUX3_S", 40, 50},  {"toolButton_AUX4_S", 40, 50},  {"toolButton_AUX5_S", 40, 50},
            {"toolButton_AUX6_S", 40, 50},  {"toolButton_AUX7_S", 40, 50},  {"toolButton_AUX8_S", 46, 50},
            {"toolButton_AUX9_S", 48, 48},  {"toolButton_AUX10_S", 48, 48}, {"toolButton_AUX11_S", 48, 48},
            {"toolButton_AUX12_S", 48, 48},
        };
        QVBoxLayout *list = ui.verticalLayout_144;
        // Thirteen buttons and the spacer that closes the list.
        QCOMPARE(list->count(), 14);
        for (int i = 0; i < 13; ++i) {
            auto *button = qobject_cast<QToolButton *>(list->itemAt(i)->widget());
            QVERIFY(button);
            QCOMPARE(button->objectName(), QLatin1String(selectors[i].name));
            QCOMPARE(button->parentWidget(), ui.scrollAreaWidgetContents_2);
            QCOMPARE(button->minimumSize(), QSize(selectors[i].minWidth, 33));
            QCOMPARE(button->maximumSize(), QSize(selectors[i].maxWidth, 33));
            QCOMPARE(button->font().pointSize(), 9);
            QVERIFY(!button->font().bold());
            QCOMPARE(button->styleSheet(), QString());
        }
        // The expanding spacer takes the height left over, so the buttons stay together at the
        // top.
        QCOMPARE(list->itemAt(13)->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void mainMeter()
    {
        QCOMPARE(ui.frame_LR->minimumSize(), QSize(55, 360));
        QCOMPARE(ui.frame_LR->maximumSize(), QSize(55, 360));
        QCOMPARE(ui.frame_LR->frameShape(), QFrame::NoFrame);
        QCOMPARE(ui.horizontalLayout_21->contentsMargins(), QMargins(10, 0, 10, 0));
        QCOMPARE(ui.horizontalLayout_21->spacing(), 2);
        zptest::checkMainMeterSegments(ui, {true, false});
    }

    // Limits that the page's code and the user rely on.
    void limits()
    {
        // Twelve letters are entered and the field keeps the first ten, because setText also obeys
        // the maximum length.
        ui.lineEdit_Name_CH5->setText(QStringLiteral("ABCDEFGHIJKL"));
        QCOMPARE(ui.lineEdit_Name_CH5->text(), QStringLiteral("ABCDEFGHIJ"));
        ui.lineEdit_Name_CH5->clear();
        // A value above the range is brought to its end and not refused: 300 becomes 250, and
        // further down -5 becomes 0.
        ui.horizontalSlider_CH7->setValue(300);
        QCOMPARE(ui.horizontalSlider_CH7->value(), 250);
        // Back to the value the form starts with, since the page is shared with the other tests.
        ui.horizontalSlider_CH7->setValue(50);
        ui.horizontalSlider_ST2_Pan->setValue(-5);
        QCOMPARE(ui.horizontalSlider_ST2_Pan->value(), 0);
        ui.horizontalSlider_ST2_Pan->setValue(50);
    }

    // Every sheet of the form parses: polishing each widget raises no parse warning.
    void sheetsParse()
    {
        // Has to exist before the first sheet is polished, or its warnings would go to the
        // ordinary handler.
        ParseWarnings warnings;
        QWidget broken;
        // The closing brace is left out on purpose. Without this proof that a bad sheet is caught,
        // the empty list expected at the end would say nothing.
        broken.setStyleSheet(QStringLiteral("QLabel{color: rgb(1, 2, 3)"));
        // Qt reads a widget's sheet when the widget is polished, not when the text is set, so
        // polishing is what brings out the warning.
        broken.ensurePolished();
        // Taking the warning also removes it, so that it does not count against the form below.
        QCOMPARE(warnings.take().size(), 1);   // the capture sees a sheet that does not parse

        // A form of its own, so that none of its widgets has been polished by an earlier test.
        QWidget fresh;
        Ui_SelectView form;
        form.setupUi(&fresh);
        int sheets = 0;
        for (QWidget *w : fresh.findChildren<QWidget *>()) {
            if (!w->styleSheet().isEmpty())
                ++sheets;
            w->ensurePolished();
        }
        // Guards the loop itself: a search that found few widgets or few sheets would otherwise
        // pass without having checked much.
        QVERIFY(sheets > 700);
        QCOMPARE(warnings.take(), QStringList());
    }

    // The frame keeps its fixed widths whatever the window's width.
    void widths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("2001") << 2001;
        QTest::newRow("1280") << 1280;
    }

    // Uses a new window for each width instead of the shared page, as showing and resizing would
    // leave their marks on it.
    void widths()
    {
        QFETCH(int, width);
        QWidget window;
        Ui_SelectView form;
        form.setupUi(&window);
        window.resize(width, 653);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets layout requests that are still waiting be carried out before any size is read.
        QCoreApplication::processEvents();
        QCOMPARE(form.stackedWidget->width(), 80);
        QCOMPARE(form.scrollArea_send->width(), 55);
        QCOMPARE(form.frame_LR->size(), QSize(55, 360));
        QCOMPARE(form.frame_Link_1->width(), 162);
        // The scrolled area gets all that the fixed parts leave, with no gaps between them: 2001 -
        // 80 - 55 = 1866, and 1145 for a window of 1280.
        QCOMPARE(form.scrollArea->width() + 80 + 55, width);
        // Starts at 2 because pair 1 is fixed at 162 and was checked for that exactly. The others
        // may be wider.
        for (int n = 2; n <= 16; ++n)
            QVERIFY(window.findChild<QWidget *>(QStringLiteral("frame_Link_%1").arg(n))->width() >= 162);
        // These strips have 80 as both minimum and maximum, so the exact width can be asked for.
        // The strips in the next loop may grow, hence the limit of 100 there.
        for (const char *s : {"frame_3", "frame_49", "frame_16", "frame_59", "frame_18", "frame_20"})
            QCOMPARE(window.findChild<QWidget *>(QLatin1String(s))->width(), 80);
        for (const char *s : {"frame_21", "frame_48", "frame_68", "frame_62"})
            QVERIFY(window.findChild<QWidget *>(QLatin1String(s))->width() <= 100);
        QCOMPARE(form.label_13->width(), 20);
        QCOMPARE(form.label->width(), 20);
        // the row does not fit: it scrolls, and the strips keep their widths
        QVERIFY(form.scrollArea->horizontalScrollBar()->maximum() > 0);

        // Meters stand 160 pixels high, at most 5 wide and visible; faders 140 to 250 high.
        for (Vumeter2 *meter : form.scrollAreaWidgetContents->findChildren<Vumeter2 *>()) {
            QCOMPARE(meter->height(), 160);
            // The column is at most 7 wide and its grid has a margin of 1 on each side, which
            // leaves 5 for the meter. A width of 0 would mean a meter that cannot be seen.
            QVERIFY2(meter->width() > 0 && meter->width() <= 5, qPrintable(meter->objectName()));
        }
        for (DSlider *fader : form.scrollAreaWidgetContents->findChildren<DSlider *>()) {
            // The pan controls are DSlider objects too. They lie horizontally and are skipped, as
            // the height limits are meant for faders.
            if (fader->orientation() == Qt::Vertical)
                QVERIFY(fader->height() >= 140 && fader->height() <= 250);
        }
        // Pages of a stack that are not current are hidden and have no settled layout, so each is
        // brought to the front before its meters are measured. Counting down ends on page 0.
        for (int p = 12; p >= 0; --p) {
            form.stackedWidget->setCurrentIndex(p);
            QCoreApplication::processEvents();
            for (Vumeter2 *meter : form.stackedWidget->widget(p)->findChildren<Vumeter2 *>()) {
                QCOMPARE(meter->height(), 160);
                QVERIFY2(meter->width() > 0 && meter->width() <= 5, qPrintable(meter->objectName()));
            }
            QCOMPARE(form.stackedWidget->width(), 80);
        }
        // Relies on the loop having ended with the main page in front, so that its fader has been
        // laid out.
        QVERIFY(form.horizontalSlider_Main->height() >= 180);
        QVERIFY(form.QWidget_Vumeter_R_Aux_5->width() == 7);
    }
};

ZP_TEST_MAIN(TestSelectViewForm)
#include "tst_selectviewform.moc"
