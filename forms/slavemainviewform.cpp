#include "slavemainviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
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

namespace {

const char kContainerPage[] = "QLineEdit{border: 1px solid rgb(194, 194, 194);border-radius: 2px;}"
                              "QLineEdit:hover,QLineEdit:focus{border: 1px solid rgb(0, 179, 255);border-radius: 2px;}";
const char kEqFrame[] = "QWidget#widget_EQ_Frame{background-color: rgb(60, 60,60);"
                        "border: 1px solid rgb(100,100,100);border-radius: 6px;}";
const char kEqChart[] = "background-color: rgb(0, 0, 0);";
const char kResetButton[] =
    "QToolButton{border: 1px solid rgba(255,255,255,30);border-radius: 3px;color: rgba(255,255,255,180);"
    "background-color: rgba(255,255,255,30);}"
    "QToolButton:hover{border: 1px solid rgba(255,255,255,180);background-color: rgba(255,255,255,200);"
    "color: rgb(0, 0, 0);}"
    "QToolButton:pressed{border: 1px solid rgba(255,255,255,180);background-color: rgba(255,255,255,200);"
    "color: rgb(0,0,0);}";
const char kInputBlockFrame[] = "QFrame#frame{background-color: rgb(60, 60,60);"
                                "border: 1px solid rgb(100,100,100);border-radius: 6px;}";
#define SLAVE_SELECTOR_RULES                                                                                   \
    "QComboBox{border-radius: 4px;padding: 1px 2px 1px 2px;color: rgb(150,150, 150);"                          \
    "border: 1px solid rgb(50,50,50);}"                                                                        \
    "QComboBox:!editable{background-color: rgb(0, 47, 83);}"                                                   \
    "QComboBox:!editable:hover{background-color: rgb(0, 56, 100);}"                                            \
    "QComboBox:!editable:on{background-color: rgb(0, 47, 83);}"                                                \
    "QComboBox:on{padding-top: 3px;padding-left: 4px;}"                                                        \
    "QComboBox::down-arrow:on{top: 1px;left: 1px;}"                                                            \
    "QComboBox::drop-down{subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"              \
    "border-top-right-radius: 3px;border-bottom-right-radius: 3px;}"                                           \
    "QComboBox::down-arrow{border-image: url(:/new/prefix1/image/arrow_sans_down_black.png);}"                 \
    "QComboBox QAbstractItemView{border: 2px solid darkgray;selection-background-color: lightgray;"            \
    "border-radius: 3px;}"
const char kSelector[] = SLAVE_SELECTOR_RULES;
const char kControlArea[] = "QWidget#widget_control{background-color: rgb(60, 60,60);"
                            "border: 1px solid rgb(100,100,100);border-radius: 6px;}" SLAVE_SELECTOR_RULES;
#undef SLAVE_SELECTOR_RULES
const char kLevelLabel[] = "QLabel{border: 1px solid rgb(194, 194, 194);color: rgb(255,255,255);border-radius: 2px;}";

// The objects of one strip block (input or output) and their names.
struct Block {
    const char *frame, *layout, *selector, *row, *column, *enter, *mute, *pfl, *level, *grid, *fader;
    const char *columns[2], *columnGrids[2], *top[2], *meters[2], *bottom[2];
    int spacerHeight;
    const char *frameLook;
};
const Block kInputBlock = {"frame", "verticalLayout_4", "comboBox_INCH", "horizontalLayout_3", "verticalLayout",
                           "toolButton_Input_enter", "toolButton_Mute_Input", "toolButton_PFL_Input",
                           "label_Input_Vol", "gridLayout_74", "horizontalSlider_Input",
                           {"gridWidget_54", "gridWidget_55"}, {"gridLayout_91", "gridLayout_92"},
                           {"widget_157", "widget_160"}, {"vumeter_in_L", "vumeter_in_R"},
                           {"widget_159", "widget_162"}, 17, kInputBlockFrame};
const Block kOutputBlock = {"frame_3", "verticalLayout_5", "comboBox_OUTCH", "horizontalLayout_4", "verticalLayout_2",
                            "toolButton_Output_enter", "toolButton_Mute_Output", "toolButton_PFL_Output",
                            "label_Output_Vol", "gridLayout_75", "horizontalSlider_Output",
                            {"gridWidget_56", "gridWidget_57"}, {"gridLayout_93", "gridLayout_94"},
                            {"widget_163", "widget_166"}, {"vumeter_out_L", "vumeter_out_R"},
                            {"widget_165", "widget_168"}, 20, nullptr};

struct BlockOut {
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

QToolButton *blockButton(QFrame *frame, const char *name, const char *look)
{
    auto *b = make<QToolButton>(frame, name);
    QSizePolicy sp(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setSizePolicy(sp);
    FormKit::fixSize(b, 60, 25);
    b->setStyleSheet(QLatin1String(look));
    return b;
}

QFrame *buildBlock(QWidget *page, const Block &n, const BlockOut &o, const QFont &selectorFont, int items)
{
    auto *frame = make<QFrame>(page, n.frame);
    FormKit::fixSize(frame, 90, 380);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QLatin1String(n.frameLook ? n.frameLook : Looks::strip));
    auto *layout = named(new QVBoxLayout(frame), n.layout);
    layout->setContentsMargins(4, 3, 4, 2);

    auto *selector = make<DComboBox>(frame, n.selector);
    FormKit::fixSize(selector, 80, 30);
    selector->setFont(selectorFont);
    selector->setFocusPolicy(Qt::StrongFocus);
    selector->setStyleSheet(QLatin1String(kSelector));
    for (int i = 0; i < items; ++i)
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
    column->addWidget(*o.enter);
    column->addWidget(*o.mute);
    column->addWidget(*o.pfl);
    auto *level = make<QLabel>(frame, n.level);
    FormKit::fixSize(level, 60, 20);
    level->setAlignment(Qt::AlignCenter);
    level->setStyleSheet(QLatin1String(kLevelLabel));
    column->addWidget(level);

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
    column->addLayout(grid);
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
    *o.grid = grid;
    *o.fader = fader;
    *o.after = after;
    return frame;
}

// Placeholder items of the selectors until the page fills them.
const char *const kInputItems[18] = {
    QT_TRANSLATE_NOOP("Slavemainview", "通道1"),   QT_TRANSLATE_NOOP("Slavemainview", "通道2"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道3"),   QT_TRANSLATE_NOOP("Slavemainview", "通道4"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道5"),   QT_TRANSLATE_NOOP("Slavemainview", "通道6"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道7"),   QT_TRANSLATE_NOOP("Slavemainview", "通道8"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道9"),   QT_TRANSLATE_NOOP("Slavemainview", "通道10"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道11"),  QT_TRANSLATE_NOOP("Slavemainview", "通道12"),
    QT_TRANSLATE_NOOP("Slavemainview", "立体声1"), QT_TRANSLATE_NOOP("Slavemainview", "立体声2"),
    QT_TRANSLATE_NOOP("Slavemainview", "立体声3"), QT_TRANSLATE_NOOP("Slavemainview", "数字"),
    QT_TRANSLATE_NOOP("Slavemainview", "效果1"),   QT_TRANSLATE_NOOP("Slavemainview", "效果2"),
};
const char *const kOutputItems[8] = {
    QT_TRANSLATE_NOOP("Slavemainview", "编组1"), QT_TRANSLATE_NOOP("Slavemainview", "编组2"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组3"), QT_TRANSLATE_NOOP("Slavemainview", "编组4"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组5"), QT_TRANSLATE_NOOP("Slavemainview", "编组6"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组7"), QT_TRANSLATE_NOOP("Slavemainview", "编组8"),
};

} // namespace

void Ui_Slavemainview::setupUi(QWidget *Slavemainview)
{
    if (Slavemainview->objectName().isEmpty())
        Slavemainview->setObjectName(QStringLiteral("Slavemainview"));
    Slavemainview->resize(958, 656);
    Slavemainview->setStyleSheet(QLatin1String(kContainerPage));
    verticalLayout_3 = named(new QVBoxLayout(Slavemainview), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);

    // EQ area: the chart with Reset in its lower right corner.
    widget_EQ_Frame = make<QWidget>(Slavemainview, "widget_EQ_Frame");
    widget_EQ_Frame->setMinimumSize(QSize(0, 200));
    widget_EQ_Frame->setStyleSheet(QLatin1String(kEqFrame));
    horizontalLayout = named(new QHBoxLayout(widget_EQ_Frame), "horizontalLayout");
    horizontalLayout->setSpacing(2);
    widget_EQ_View = make<Chartview>(widget_EQ_Frame, "widget_EQ_View");
    widget_EQ_View->setSizeIncrement(QSize(0, 300));
    widget_EQ_View->setStyleSheet(QLatin1String(kEqChart));
    horizontalLayout_5 = named(new QHBoxLayout(widget_EQ_View), "horizontalLayout_5");
    horizontalLayout_5->setContentsMargins(-1, -1, 20, 25);
    horizontalSpacer = new QSpacerItem(840, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(horizontalSpacer);
    verticalLayout_6 = named(new QVBoxLayout(), "verticalLayout_6");
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(verticalSpacer);
    toolButton_Reset = make<QToolButton>(widget_EQ_View, "toolButton_Reset");
    toolButton_Reset->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    FormKit::fixSize(toolButton_Reset, 50, 25);
    toolButton_Reset->setFont(FormKit::boldFont(11));
    toolButton_Reset->setStyleSheet(QLatin1String(kResetButton));
    verticalLayout_6->addWidget(toolButton_Reset);
    horizontalLayout_5->addLayout(verticalLayout_6);
    horizontalLayout->addWidget(widget_EQ_View);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    // The strip row.
    horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    QFont selectorFont;
    selectorFont.setPointSize(10);
    horizontalLayout_2->addWidget(buildBlock(
        Slavemainview, kInputBlock,
        {&frame, &verticalLayout_4, &comboBox_INCH, &horizontalLayout_3, &horizontalSpacer_3, &verticalLayout,
         &toolButton_Input_enter, &toolButton_Mute_Input, &toolButton_PFL_Input, &label_Input_Vol, &gridLayout_74,
         &horizontalSlider_Input, {&gridWidget_54, &gridWidget_55}, {&gridLayout_91, &gridLayout_92},
         {&widget_157, &widget_160}, {&vumeter_in_L, &vumeter_in_R}, {&widget_159, &widget_162}, &horizontalSpacer_4},
        selectorFont, 18));

    widget_control = make<QWidget>(Slavemainview, "widget_control");
    widget_control->setMinimumSize(QSize(690, 380));
    widget_control->setMaximumSize(QSize(FormKit::Unbounded, 380));
    widget_control->setStyleSheet(QLatin1String(kControlArea));
    horizontalLayout_2->addWidget(widget_control);

    horizontalLayout_2->addWidget(buildBlock(
        Slavemainview, kOutputBlock,
        {&frame_3, &verticalLayout_5, &comboBox_OUTCH, &horizontalLayout_4, &horizontalSpacer_5, &verticalLayout_2,
         &toolButton_Output_enter, &toolButton_Mute_Output, &toolButton_PFL_Output, &label_Output_Vol,
         &gridLayout_75, &horizontalSlider_Output, {&gridWidget_56, &gridWidget_57}, {&gridLayout_93, &gridLayout_94},
         {&widget_163, &widget_166}, {&vumeter_out_L, &vumeter_out_R}, {&widget_165, &widget_168},
         &horizontalSpacer_6},
        selectorFont, 8));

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
    frame_LR = buildMainMeter(meter, Slavemainview, objects);
    horizontalLayout_17 = objects.get<QHBoxLayout>(QStringLiteral("horizontalLayout_17"));
    progressBar_L = objects.get<QFrame>(QStringLiteral("progressBar_L"));
    verticalLayout_7 = objects.get<QVBoxLayout>(QStringLiteral("verticalLayout_7"));
    progressBar_L3 = objects.get<QProgressBar>(QStringLiteral("progressBar_L3"));
    progressBar_L2 = objects.get<QProgressBar>(QStringLiteral("progressBar_L2"));
    progressBar_L1 = objects.get<QProgressBar>(QStringLiteral("progressBar_L1"));
    progressBar_R = objects.get<QFrame>(QStringLiteral("progressBar_R"));
    verticalLayout_8 = objects.get<QVBoxLayout>(QStringLiteral("verticalLayout_8"));
    progressBar_R3 = objects.get<QProgressBar>(QStringLiteral("progressBar_R3"));
    progressBar_R2 = objects.get<QProgressBar>(QStringLiteral("progressBar_R2"));
    progressBar_R1 = objects.get<QProgressBar>(QStringLiteral("progressBar_R1"));
    horizontalLayout_2->addWidget(frame_LR);
    verticalLayout_3->addLayout(horizontalLayout_2);

    retranslateUi(Slavemainview);
    QMetaObject::connectSlotsByName(Slavemainview);
}

void Ui_Slavemainview::retranslateUi(QWidget *Slavemainview)
{
    const char *const ctx = "Slavemainview";
    Slavemainview->setWindowTitle(QCoreApplication::translate("Slavemainview", "Form"));
    toolButton_Reset->setText(QCoreApplication::translate("Slavemainview", "重置"));
    for (int i = 0; i < 18 && i < comboBox_INCH->count(); ++i)
        comboBox_INCH->setItemText(i, QCoreApplication::translate(ctx, kInputItems[i]));
    toolButton_Input_enter->setText(QCoreApplication::translate("Slavemainview", "进入"));
    toolButton_Mute_Input->setText(QCoreApplication::translate("Slavemainview", "静音"));
    toolButton_PFL_Input->setText(QCoreApplication::translate("Slavemainview", "监听"));
    label_Input_Vol->setText(QString());
    for (int i = 0; i < 8 && i < comboBox_OUTCH->count(); ++i)
        comboBox_OUTCH->setItemText(i, QCoreApplication::translate(ctx, kOutputItems[i]));
    toolButton_Output_enter->setText(QCoreApplication::translate("Slavemainview", "进入"));
    toolButton_Mute_Output->setText(QCoreApplication::translate("Slavemainview", "静音"));
    toolButton_PFL_Output->setText(QCoreApplication::translate("Slavemainview", "监听"));
    label_Output_Vol->setText(QString());
    for (QProgressBar *bar : {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2,
                              progressBar_R1})
        bar->setFormat(QString());
}
