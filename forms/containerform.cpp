/*
 * Builds the parts that make up an overview page: the EQ chart frame, a channel block with
 * selector, buttons, fader and meters, and the main meter. The EQ and block builders take a struct
 * of pointers to the caller's own pointers and store each new object through it without a null
 * check, so every slot must be set. Input and output blocks share one builder and differ in their
 * name tables and look. Builders return the outer frame and leave placing it to the caller;
 * setStripTexts supplies the texts once the widgets exist.
 */
#include "containerform.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "formkit.h"
#include "vumeter2.h"

using namespace OverviewStrips;
using FormKit::make;
using FormKit::named;

namespace ContainerForm {

// The border stays 1 pixel wide in both states, so hovering or focusing changes the colour without
// shifting the text.
const char *const lineEditRules =
    "QLineEdit{border: 1px solid rgb(194, 194, 194);border-radius: 2px;}"
    "QLineEdit:hover,QLineEdit:focus{border: 1px solid rgb(0, 179, 255);border-radius: 2px;}";

// Used both at the end of an area's sheet and directly on the block selector. The extra padding in
// the :on state nudges the text while the list is open.
const char *const selectorRules =
    "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);"
    "border: 1px solid rgb(50,50,50);}"
    "QComboBox:!editable{background-color: rgb(0, 47, 83);}"
    "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}"
    "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}"
    "QComboBox:on{padding-top: 3px;padding-left: 4px;}"
    "QComboBox::down-arrow:on{top: 1px;left: 1px;}"
    "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
    "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"
    "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}"
    "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"
    "border-radius: 3px;}";

namespace {

// The rule is tied to the object name given in buildEqArea, so the border stays off the child
// widgets. Renaming the frame there without changing this would lose the look.
const char kEqFrame[] = "QWidget#widget_EQ_Frame{background-color: rgb(60, 60,60);"
                        "border: 1px solid rgb(100,100,100);border-radius: 6px;}";
// With no selector, this also applies to the chart's children; the reset button keeps its own look
// because a widget's own sheet overrides an inherited one.
const char kEqChart[] = "background-color: rgb(0, 0, 0);";
const char kResetButton[] =
    "QToolButton{border: 1px solid rgba(255,255,255,30);border-radius: 3px;color: rgba(255,255,255,180);"
    "background-color: rgba(255,255,255,30);}"
    "QToolButton:hover{border: 1px solid rgba(255,255,255,180);background-color: rgba(255,255,255,200);"
    "color: rgb(0, 0, 0);}"
    "QToolButton:pressed{border: 1px solid rgba(255,255,255,180);background-color: rgba(255,255,255,200);"
    "color: rgb(0,0,0);}";
// This matches only an object named "frame", the frame name in inputNames. The output block is
// named "frame_3", so it needs a different sheet.
const char kInputBlockFrame[] = "QFrame#frame{background-color: rgb(60, 60,60);"
                                "border: 1px solid rgb(100,100,100);border-radius: 6px;}";
const char kLevelLabel[] = "QLabel{border: 1px solid rgb(194, 194, 194);color: rgb(255,255,255);border-radius: 2px;}";

// The fixed policy and the fixed 60 by 25 size keep the buttons from stretching when the block
// changes height. Their texts come later from setStripTexts.
QToolButton *blockButton(QFrame *frame, const char *name, const char *look)
{
    auto *b = make<QToolButton>(frame, name);
    b->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    FormKit::fixSize(b, 60, 25);
    b->setStyleSheet(QLatin1String(look));
    return b;
}

// The fader and the two meter columns beside it.
void buildFaderGrid(QFrame *frame, const BlockNames &n, const BlockSlots &o)
{
    // Created without a parent; it gets one when buildBlock adds it to the button column.
    auto *grid = named(new QGridLayout(), n.grid);
    grid->setSpacing(0);
    grid->setContentsMargins(-1, -1, 0, -1);
    auto *fader = make<DSlider>(frame, n.fader);
    fader->setMinimumSize(QSize(60, 100));
    fader->setMaximumSize(QSize(60, 296));
    fader->setSizeIncrement(QSize(20, 0));
    fader->setFocusPolicy(Qt::WheelFocus);
    fader->setStyleSheet(QLatin1String(Looks::fader));
    fader->setMaximum(250);
    fader->setValue(50);
    fader->setOrientation(Qt::Vertical);
    fader->setTickPosition(QSlider::TicksBothSides);
    grid->addWidget(fader, 0, 0);
    // Side 0 is the left meter and side 1 the right. The fader holds grid column 0, so they land
    // in columns 1 and 2.
    for (int side = 0; side < 2; ++side) {
        auto *col = make<QWidget>(frame, n.columns[side]);
        col->setMinimumSize(QSize(0, 100));
        col->setMaximumSize(QSize(7, 296));
        auto *cg = named(new QGridLayout(col), n.columnGrids[side]);
        cg->setSpacing(0);
        cg->setContentsMargins(1, 1, 1, 1);
        auto *top = make<QWidget>(col, n.top[side]);
        auto *meter = make<Vumeter2>(col, n.meters[side]);
        auto *bottom = make<QWidget>(col, n.bottom[side]);
        cg->addWidget(top, 0, 0);
        cg->addWidget(meter, 1, 0);
        cg->addWidget(bottom, 2, 0);
        // Height is shared 4:7:3 between top filler, meter and bottom filler. At the full 296
        // pixels, less 1-pixel margins, 294 remains, or 21 per share: 84, 147 and 63, as long as
        // minimum sizes allow it.
        cg->setRowStretch(0, 4);
        cg->setRowStretch(1, 7);
        cg->setRowStretch(2, 3);
        grid->addWidget(col, 0, 1 + side);
        *o.columns[side] = col;
        *o.columnGrids[side] = cg;
        *o.top[side] = top;
        *o.meters[side] = meter;
        *o.bottom[side] = bottom;
    }
    *o.grid = grid;
    *o.fader = fader;
}

} // namespace

// The entries are matched to the fields of BlockNames by position, so inserting or swapping one
// shifts the names after it. In each pair the left side comes first. The last two values are the
// spacer height and the frame's sheet.
const BlockNames inputNames = {"frame", "verticalLayout_4", "comboBox_INCH", "horizontalLayout_3", "verticalLayout",
                               "toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Input",
                               "label_Input_Vol", "gridLayout_74", "horizontalSlider_Input",
                               {"gridWidget_54", "gridWidget_55"}, {"gridLayout_91", "gridLayout_92"},
                               {"widget_157", "widget_160"}, {"vumeter_in_L", "vumeter_in_R"},
                               {"widget_159", "widget_162"}, 17, kInputBlockFrame};
// Same field order as the input table, which lets buildBlock serve both. It differs in the object
// names, the spacer height of 20 instead of 17, and the sheet.
const BlockNames outputNames = {"frame_3", "verticalLayout_5", "comboBox_OUTCH", "horizontalLayout_4",
                                "verticalLayout_2", "toolButton_Output_enter", "toolButton_Mute_Output",
                                "toolButton_PFL_Output", "label_Output_Vol", "gridLayout_75",
                                "horizontalSlider_Output", {"gridWidget_56", "gridWidget_57"},
                                {"gridLayout_93", "gridLayout_94"}, {"widget_163", "widget_166"},
                                {"vumeter_out_L", "vumeter_out_R"}, {"widget_165", "widget_168"}, 20, Looks::strip};

// The selector rules follow the area rule directly, so that argument must be complete, closing
// brace included, or the rules after it would be misread.
QString areaSheet(const char *areaRule)
{
    return QLatin1String(areaRule) + QLatin1String(selectorRules);
}

QFont selectorFont()
{
    QFont font;
    font.setPointSize(10);
    return font;
}

// The reset button lies on top of the chart: the chart widget has a layout of its own, whose
// spacers push the button into the lower right corner.
QWidget *buildEqArea(QWidget *page, const EqAreaSlots &o)
{
    auto *frame = make<QWidget>(page, "widget_EQ_Frame");
    frame->setMinimumSize(QSize(0, 200));
    frame->setStyleSheet(QLatin1String(kEqFrame));
    auto *layout = named(new QHBoxLayout(frame), "horizontalLayout");
    layout->setSpacing(2);
    auto *chart = make<Chartview>(frame, "widget_EQ_View");
    chart->setSizeIncrement(QSize(0, 300));
    chart->setStyleSheet(QLatin1String(kEqChart));
    auto *chartLayout = named(new QHBoxLayout(chart), "horizontalLayout_5");
    // A value of -1 leaves the left and top margins to Qt's default, while 20 and 25 pixels hold
    // the button off the right and bottom edges.
    chartLayout->setContentsMargins(-1, -1, 20, 25);
    // Takes the spare width, which drives the reset column to the right; resetSpacer does the same
    // vertically and drives the button down.
    auto *spacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    chartLayout->addItem(spacer);
    auto *column = named(new QVBoxLayout(), "verticalLayout_6");
    auto *resetSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    column->addItem(resetSpacer);
    auto *reset = make<QToolButton>(chart, "toolButton_Reset");
    reset->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    FormKit::fixSize(reset, 50, 25);
    reset->setFont(FormKit::boldFont(11));
    reset->setStyleSheet(QLatin1String(kResetButton));
    column->addWidget(reset);
    chartLayout->addLayout(column);
    layout->addWidget(chart);

    *o.frame = frame;
    *o.layout = layout;
    *o.chart = chart;
    *o.chartLayout = chartLayout;
    *o.spacer = spacer;
    *o.resetColumn = column;
    *o.resetSpacer = resetSpacer;
    *o.reset = reset;
    // The frame is a child of page but is in no layout yet; the caller has to add it to one.
    return frame;
}

// Stacks the selector above a row in which two spacers flank the column of buttons, level label
// and fader grid. The selectorFont parameter hides the function of that name in here, so the font
// used is the caller's.
QFrame *buildBlock(QWidget *page, const BlockNames &n, const BlockSlots &o, const BlockLook &look,
                   const QFont &selectorFont)
{
    auto *frame = make<QFrame>(page, n.frame);
    // With fixedHeight the minimum equals the maximum of 380 and the block cannot change height;
    // otherwise the minimum is 0 and it may shrink. The width is 90 either way.
    frame->setMinimumSize(90, look.fixedHeight ? 380 : 0);
    frame->setMaximumSize(90, 380);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QLatin1String(n.frameSheet));
    auto *layout = named(new QVBoxLayout(frame), n.layout);
    layout->setContentsMargins(4, 3, 4, 2);

    auto *selector = make<DComboBox>(frame, n.selector);
    FormKit::fixSize(selector, 80, 30);
    selector->setFont(selectorFont);
    selector->setFocusPolicy(Qt::StrongFocus);
    selector->setStyleSheet(QLatin1String(selectorRules));
    // Adds blank entries only to set the item count, so that the texts can be filled in later by
    // index.
    for (int i = 0; i < look.items; ++i)
        selector->addItem(QString());
    layout->addWidget(selector);

    auto *row = named(new QHBoxLayout(), n.row);
    row->setSpacing(0);
    auto *before = new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addItem(before);
    auto *column = named(new QVBoxLayout(), n.column);
    column->setSpacing(2);
    *o.enter = blockButton(frame, n.enter, Looks::enter);
    *o.mute = blockButton(frame, n.mute, Looks::mute);
    *o.pfl = blockButton(frame, n.pfl, Looks::pfl);
    // These read back the slots that blockButton's results were just stored in, so the order here
    // sets the order on screen: enter, mute, pfl.
    column->addWidget(*o.enter);
    column->addWidget(*o.mute);
    column->addWidget(*o.pfl);
    auto *level = make<QLabel>(frame, n.level);
    FormKit::fixSize(level, 60, 20);
    level->setAlignment(Qt::AlignCenter);
    level->setStyleSheet(QLatin1String(kLevelLabel));
    column->addWidget(level);
    // Must come before the next line, which reads the grid from the slot that this call fills.
    buildFaderGrid(frame, n, o);
    column->addLayout(*o.grid);
    row->addLayout(column);
    auto *after = new QSpacerItem(9, n.spacerHeight, QSizePolicy::Minimum, QSizePolicy::Minimum);
    row->addItem(after);
    layout->addLayout(row);

    *o.frame = frame;
    *o.layout = layout;
    *o.selector = selector;
    *o.row = row;
    *o.before = before;
    *o.column = column;
    *o.level = level;
    *o.after = after;
    return frame;
}

// Only describes the meter; buildMainMeter does the building and receives the registry. The frame
// height of 380 equals the channel blocks' maximum.
QFrame *buildMeter(QWidget *page, bool fixedHeight, Registry &objects)
{
    MainMeterSpec meter;
    meter.frame = QStringLiteral("frame_LR");
    meter.layout = QStringLiteral("horizontalLayout_17");
    meter.leftLayout = QStringLiteral("verticalLayout_7");
    meter.rightLayout = QStringLiteral("verticalLayout_8");
    meter.frameSize = QSize(50, 380);
    meter.columnSize = QSize(17, 372);
    meter.greenHeight = 220;
    meter.spacing = 2;
    meter.sideMargin = 8;
    meter.frameLook = Looks::strip;
    // Inverted on purpose: a page without a fixed height asks for the heights to act as limits, in
    // line with buildBlock dropping its minimum to 0.
    meter.heightsAreLimits = !fixedHeight;
    return buildMainMeter(meter, page, objects);
}

// Both sides get the same button texts. The level labels are blanked as well, so after a language
// change the caller has to write the current levels again.
void setStripTexts(const StripTexts &texts, QToolButton *reset, QToolButton *const enter[2],
                   QToolButton *const mute[2], QToolButton *const pfl[2], QLabel *const level[2],
                   QProgressBar *const bars[6])
{
    reset->setText(texts.reset);
    for (int side = 0; side < 2; ++side) {
        enter[side]->setText(texts.enter);
        mute[side]->setText(texts.mute);
        pfl[side]->setText(texts.pfl);
        level[side]->setText(QString());
    }
    // The array size in the parameter is not checked by the compiler, so the caller must pass at
    // least six valid bars. Clearing the format keeps the percentage text off them.
    for (int i = 0; i < 6; ++i)
        bars[i]->setFormat(QString());
}

} // namespace ContainerForm
