/*
 * Builds the effect panel and the effect EQ panel and writes their texts, as separate steps. Setup
 * creates the widgets and stores them in the caller's Ui object; the retranslate functions write
 * through those same pointers, so setup must come first, and they can run again after a language
 * change. The effect panel is driven by tables: rowsAt picks and orders entries of EE::rows,
 * rowMembers tells which Ui members an entry fills, and gridRows with switchMembers does the same
 * for the block grid. The options carry the differences between the master and slave forms.
 */
#include "effectpanel.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "effectengines.h"
#include "formkit.h"

namespace EE = EffectEngines;
using namespace FormKit;
using Ui = Ui_EffectPanel;

EffectPanelOptions masterEffectPanel()
{
    EffectPanelOptions o;
    o.context = "EFF_View";
    // The macro only marks the text for extraction and yields the plain literal; the lookup
    // happens in retranslateEffectPanel with o.context. The context named here must equal the one
    // set above, or the extracted entry is not found.
    o.switchText = QT_TRANSLATE_NOOP("EFF_View", "开");
    o.modeRow = EffectPanelOptions::LoadModeButton;
    // Tab numbers follow the addTab calls in Builder::tabs(): Distortion 0, Wah-Wah 1, Pitch-shift
    // 2, Reverb/Delay 3, Mod-Fx 4. This panel opens on Wah-Wah; the slave panel, with 4, opens on
    // Mod-Fx.
    o.firstTab = 1;
    o.fixedHeight = false;
    o.modeRowFirst = false;
    o.distortionWidget = "layoutWidget1";
    o.wahWahWidget = "layoutWidget2";
    o.pitchWidget = "layoutWidget3";
    o.modeRowWidget = "layoutWidget4";
    o.blockGridWidget = "layoutWidget5";
    return o;
}

EffectPanelOptions slaveEffectPanel()
{
    EffectPanelOptions o;
    o.context = "SlaveEFF_View";
    o.switchText = QT_TRANSLATE_NOOP("SlaveEFF_View", "开");
    o.modeRow = EffectPanelOptions::UserModeSelector;
    o.firstTab = 4;
    o.fixedHeight = true;
    o.modeRowFirst = true;
    // The container names are shifted by one against the master panel: layoutWidget1 is the
    // distortion container there and the Wah-Wah container here. A lookup by one of these object
    // names therefore depends on which panel was built.
    o.distortionWidget = "layoutWidget";
    o.wahWahWidget = "layoutWidget1";
    o.pitchWidget = "layoutWidget2";
    o.modeRowWidget = "layoutWidget3";
    o.blockGridWidget = "layoutWidget4";
    return o;
}

namespace {

const char *const panelStyle =
    "QFrame#frame_limiter{border-radius:6px;background-color: rgb(60, 60,60);border:1px solid rgb(100,100,100);}";
const char *const faderStyle =
    "QSlider::groove:horizontal {height: 4px;background: rgb(0,0,0);border-radius:2px;margin: 0 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin: -7 -15px;"
    "border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
const char *const clearLabelStyle = "background-color: rgba(211, 211, 211,0);";
const char *const switchStyle =
    "QToolButton{border-radius: 3px;border: 1px solid gray;background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";
const char *const blueButtonStyle =
    "QToolButton{border: 1px solid rgb(50,50,50);border-radius:4px;color: rgb(150,150, 150);"
    "background-color: rgb(0, 47, 83);}QToolButton::menu-indicator{image:None;}"
    "QToolButton:hover{background-color: rgb(0, 56, 100);}"
    "QToolButton:pressed{background-color: rgb(0, 56, 100);}";
const char *const boxedCaptionStyle =
    "QLabel\n{\n\tborder: 1px solid rgb(50,50,50);\n    border-radius:4px;\n\tcolor: rgb(150,150, 150);\n"
    "\tbackground-color: rgb(0, 47, 83);\n}";
const char *const separatorStyle = "color: rgb(100,100,100);";
const char *const groupBoxStyle =
    "\n QGroupBox {\n      border:1px solid rgb(100,100,100);\n      border-radius: 3px;\n"
    "      margin-top: 2ex; /* leave space at the top for the title */\n  }\n\n"
    "  QGroupBox::title {\n      subcontrol-origin: margin;\n      subcontrol-position: top center; \n"
    "\t  color:rgb(150,150,150);\n  }";
// The tab lengths are in pixels: ex is the x-height of the font, about 7 px
// with the fonts here, which made the tabs 57 px high (the group boxes of the
// pages lost their lowest row) and too wide for five across. These pixels
// keep the form's tabs: five across the 671 px bar, 30 px high, so a page
// holds its group boxes (y 5, 230 high).
const char *const tabStyle =
    "  QTabWidget::pane { /* The tab widget frame */\n\tborder:0px;\n\tbackground-color: rgb(50, 50,50);\n  }\n\n"
    "QRadioButton\n{\n\tcolor: rgb(150,150, 150);\n}\n\n"
    "  /* Style the tab using the tab sub-control. Note that\n      it reads QTabBar _not_ QTabWidget */\n"
    "  QTabBar::tab {\n      border: 0px;;\n\t  color: rgb(150,150, 150);\n"
    "\t  background-color: rgba(0, 47, 83,0);\n      border-top-left-radius: 4px;\n"
    "      border-top-right-radius: 4px;\n      min-width: 134px;\n\t  min-height:30px;\n  }\n\n"
    "   QTabBar::tab:hover {\n\t  font-weight:bold;\n      color: rgb(200,200, 200);\n  }\n\n"
    "  QTabBar::tab:selected {\n      background-color: rgb(50, 50,50);\n      color: rgb(200,200, 200);\n"
    "\t  font-weight:bold;\n  }\n\n"
    "  QTabBar::tab:!selected {\n      margin-top: 0px; /* make non-selected tabs look smaller */\n  }\n\n\n\n"
    "QSlider::groove:horizontal{\n            height: 4px;\n            background: rgb(0,0,0);\n"
    "\t\t\tborder-radius:2px;\n\t\t\tmargin: 0 15px;\n}\n\n"
    "QSlider::handle:enabled:horizontal\n{\n        height:10px;\n        width:30px;\n"
    "\t\tmargin: -7 -15px;\n\t    border-image: url(:/new/prefix1/image/STGEQ_Fader_H.png);\n}\n\n"
    "QSlider::handle:!enabled:horizontal{\nbackground-color: rgba(150, 150, 150,0);\n}\n ";

// Spacing and margins of a layout (-1 leaves them as they are).
template <typename L>
L *spaced(L *layout, int spacing, int margin = -1)
{
    // Zero is a real setting that removes the gap; a negative value keeps what the layout has. So
    // 3, 3 sets both spacing and margins, -1, 0 sets the margins alone, and -1, -1 changes
    // nothing.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    if (margin >= 0)
        layout->setContentsMargins(margin, margin, margin, margin);
    // The same pointer comes back with its concrete type, so a chain of creating, naming and
    // spacing can be assigned straight to a QHBoxLayout or QGridLayout member.
    return layout;
}

QFont pointFont(int points)
{
    QFont f;
    f.setPointSize(points);
    return f;
}

// Parameter rows: the members each row fills, in the order of the row table.
struct RowMembers {
    DSlider *Ui::*slider;
    QLabel *Ui::*value;
    QLabel *Ui::*caption;
    QVBoxLayout *Ui::*column;
    QHBoxLayout *Ui::*box;
};

// The included list is expanded through the macro, which keeps the slider, value, caption, column
// and box names and drops the other arguments. Builder::row() reads EE::rows and this table with
// one index, so both must have the same order. A list shorter than EE::RowCount would still
// compile and leave null member pointers at the end, which must not be applied to a Ui object.
const RowMembers rowMembers[EE::RowCount] = {
#define ZP_FX_ROW(b, e, s, v, c, text, col, box, ...) {&Ui::s, &Ui::v, &Ui::c, &Ui::col, &Ui::box},
#include "effectengines_rows.h"
#undef ZP_FX_ROW
};

// Indexed by block number, not by grid row: the grid lists Distortion first, this table Wah-Wah.
// blockGrid() reads EE::switchNames with the same index, so the two orders must agree, or a switch
// would be stored in the member of another block.
QToolButton *Ui::*const switchMembers[FX_BLOCK_COUNT] = {
    &Ui::toolButton_WahWah_SW, &Ui::toolButton_Distortion_SW, &Ui::toolButton_Pitch_SW,
    &Ui::toolButton_Reverb_SW, &Ui::toolButton_Mode_SW,
};

// The block grid, by grid row.
struct GridRow {
    QHBoxLayout *Ui::*box;
    const char *boxName;
    QLabel *Ui::*name;
    const char *nameObject;
    const char *nameText;
    QLabel *Ui::*colon;
    const char *colonObject;
    // Links the grid row to its block, since the position in gridRows gives only the row on
    // screen. It is the index into switchMembers and EE::switchNames.
    int block;
};

// The position of an entry is its grid row. blockGrid() places the third column with fixed row
// numbers, for example label_5 in row 0 beside Distortion and the reverb selector in row 3, so a
// change of order here needs the same change there.
const GridRow gridRows[FX_BLOCK_COUNT] = {
    {&Ui::horizontalLayout_19, "horizontalLayout_19", &Ui::label_2, "label_2", "Distortion", &Ui::label_33,
     "label_33", EE::Distortion},
    {&Ui::horizontalLayout_3, "horizontalLayout_3", &Ui::label, "label", "Wah-Wah", &Ui::label_32, "label_32",
     EE::WahWah},
    {&Ui::horizontalLayout_26, "horizontalLayout_26", &Ui::label_6, "label_6", "Pitch-shift", &Ui::label_34,
     "label_34", EE::PitchShift},
    {&Ui::horizontalLayout_28, "horizontalLayout_28", &Ui::label_7, "label_7", "Reverb/Delay", &Ui::label_35,
     "label_35", EE::ReverbDelay},
    {&Ui::horizontalLayout_29, "horizontalLayout_29", &Ui::label_8, "label_8", "Mode-Fx", &Ui::label_36,
     "label_36", EE::ModFx},
};

// Distortion types on their grid, in creation order.
struct TypeButton {
    QRadioButton *Ui::*member;
    const char *name;
    const char *text;
    int gridRow;
    int gridColumn;
};

// Seven buttons fill a grid of four rows and two columns and leave the cell at row 3, column 1
// empty. The order of the entries sets the creation order, row by row, while the two numbers set
// the place.
const TypeButton distortionButtons[] = {
    {&Ui::radioButton_Tubel1, "radioButton_Tubel1", "Tube1", 0, 0},
    {&Ui::radioButton_Hyperbolic, "radioButton_Hyperbolic", "Hyperbolic", 0, 1},
    {&Ui::radioButton_Tubel2, "radioButton_Tubel2", "Tube2", 1, 0},
    {&Ui::radioButton_Parabolic1, "radioButton_Parabolic1", "Parabolic1", 1, 1},
    {&Ui::radioButton_Tubel3, "radioButton_Tubel3", "Tube3", 2, 0},
    {&Ui::radioButton_Parabolic2, "radioButton_Parabolic2", "Parabolic2", 2, 1},
    {&Ui::radioButton_Raw, "radioButton_Raw", "Raw", 3, 0},
};

// Works for the length of one setupEffectPanel call. It keeps references, not copies, so the Ui
// object and the options must both outlive it; the finished widgets do not depend on it.
class Builder
{
public:
    Builder(Ui &ui, const EffectPanelOptions &o) : ui(ui), o(o) {}

    QFrame *build(QWidget *parent);

private:
    void rows(EE::Place place, QWidget *parent, QBoxLayout *into);
    void placeInGrid(EE::Place place, QWidget *parent, QGridLayout *into);
    QVBoxLayout *row(int index, QWidget *parent);
    QGroupBox *groupBox(QWidget *page, const char *name, const QRect &geometry);
    void tabs();
    void modeRow();
    void blockGrid();

    Ui &ui;
    const EffectPanelOptions &o;
};

// Row indices at a place, in creation order.
std::vector<int> rowsAt(EE::Place place)
{
    std::vector<int> out;
    for (int i = 0; i < EE::RowCount; ++i) {
        // Compares the place of each entry and keeps its index, not the entry, because the index
        // is what leads to both EE::rows and rowMembers. A place that no entry names gives an
        // empty list, and the callers' loops then do nothing.
        if (EE::rows[i].place == place)
            out.push_back(i);
    }
    // The table order serves the index lookups, so the order on the form comes from formOrder
    // instead. Entries 4 and 7 with formOrder 2 and 1 come out as 7, 4. std::sort does not keep
    // the order of equal elements, so formOrder should differ within one place.
    std::sort(out.begin(), out.end(),
              [](int a, int b) { return EE::rows[a].formOrder < EE::rows[b].formOrder; });
    return out;
}

// Makes one parameter block: caption and value side by side, the slider below them. The widgets
// are created under the given parent, but the returned column has no parent layout yet, so the
// caller must add it to one; rows() and placeInGrid() do so at once.
QVBoxLayout *Builder::row(int index, QWidget *parent)
{
    const EE::ParamRow &p = EE::rows[index];
    const RowMembers &m = rowMembers[index];
    QVBoxLayout *column = ui.*m.column = spaced(named(new QVBoxLayout(), p.columnBox), 1);
    QHBoxLayout *box = ui.*m.box = spaced(named(new QHBoxLayout(), p.captionBox), 0);
    QLabel *caption = ui.*m.caption = make<QLabel>(parent, p.captionLabel);
    // Equal minimum and maximum widths pin the caption at 80 px. With the value label at 100 px
    // and no spacing the line takes 180 px, which stays inside the 210 px limit of the slider
    // below.
    caption->setMinimumSize(80, 0);
    caption->setMaximumSize(80, 20);
    caption->setStyleSheet(QString::fromLatin1(clearLabelStyle));
    box->addWidget(caption);
    QLabel *value = ui.*m.value = make<QLabel>(parent, p.valueLabel);
    fixSize(value, 100, 20);
    value->setStyleSheet(QString::fromLatin1(clearLabelStyle));
    box->addWidget(value);
    column->addLayout(box);
    DSlider *slider = ui.*m.slider = make<DSlider>(parent, p.slider);
    slider->setMinimumSize(100, 20);
    slider->setMaximumSize(210, 20);
    // WheelFocus lets the mouse wheel give the slider focus, besides Tab and click. The selectors
    // of this panel use StrongFocus, which leaves the wheel out.
    slider->setFocusPolicy(Qt::WheelFocus);
    // The distortion sliders keep their own fader look; the others take the
    // tab widget's, which hides the handle of a disabled slider.
    slider->setStyleSheet(p.block == EE::Distortion ? QString::fromLatin1(faderStyle) : QString());
    // In Qt a minimum above the current maximum pulls the maximum up with it. Setting the minimum
    // first and the maximum second therefore ends with the table's range as long as minimum does
    // not exceed maximum.
    slider->setMinimum(p.minimum);
    slider->setMaximum(p.maximum);
    slider->setOrientation(Qt::Horizontal);
    column->addWidget(slider);
    return column;
}

// Appends at the end of the box, so the moment of the call decides the position. Wah-Wah adds its
// type box before this call and Pitch-shift its spacer, and both therefore sit above the rows.
void Builder::rows(EE::Place place, QWidget *parent, QBoxLayout *into)
{
    for (int i : rowsAt(place))
        into->addLayout(row(i, parent));
}

// The cell comes from the table; the formOrder sorting affects just the order of creation here.
// Two entries of one place with the same cell would be drawn over each other, as a grid layout
// accepts that.
void Builder::placeInGrid(EE::Place place, QWidget *parent, QGridLayout *into)
{
    for (int i : rowsAt(place))
        into->addLayout(row(i, parent), EE::rows[i].gridRow, EE::rows[i].gridColumn, 1, 1);
}

// The pages have no layout, so this geometry is what places the box. The callers add their own
// size limits afterwards, and those must admit the size given here, because Qt forces a widget's
// size into its limits.
QGroupBox *Builder::groupBox(QWidget *page, const char *name, const QRect &geometry)
{
    QGroupBox *g = make<QGroupBox>(page, name);
    g->setGeometry(geometry);
    g->setFont(pointFont(10));
    g->setStyleSheet(QString::fromLatin1(groupBoxStyle));
    return g;
}

// Fills ui.tabWidget, which build() must have created already. The order of the five addTab calls
// fixes the tab numbers that firstTab refers to. The tabs are added with empty titles;
// retranslateEffectPanel finds them again by their page pointer.
void Builder::tabs()
{
    QTabWidget *tabs = ui.tabWidget;
    // Each page goes into the tabs before it is filled: moving a built page
    // there re-parents all it holds.

    // Distortion: four rows, the type grid above the fifth row.
    ui.tab_2 = make<QWidget>(nullptr, "tab_2");
    tabs->addTab(ui.tab_2, QString());
    ui.groupBox_8 = groupBox(ui.tab_2, "groupBox_8", QRect(10, 5, 401, 230));
    ui.groupBox_8->setMinimumSize(50, 230);
    ui.groupBox_8->setMaximumSize(650, 230);
    ui.distortionWidget = make<QWidget>(ui.groupBox_8, o.distortionWidget);
    // The container starts at y 20 to leave room for the group box title and ends at 222, inside
    // the 230 px box. The group box has no layout of its own on this page, so the container keeps
    // this fixed place.
    ui.distortionWidget->setGeometry(10, 20, 380, 202);
    ui.horizontalLayout_9 = spaced(named(new QHBoxLayout(ui.distortionWidget), "horizontalLayout_9"), -1, 0);
    ui.verticalLayout_19 = named(new QVBoxLayout(), "verticalLayout_19");
    rows(EE::Place::DistortionLeft, ui.distortionWidget, ui.verticalLayout_19);
    ui.horizontalLayout_9->addLayout(ui.verticalLayout_19);
    ui.verticalLayout_20 = named(new QVBoxLayout(), "verticalLayout_20");
    ui.groupBox_7 = make<QGroupBox>(ui.distortionWidget, "groupBox_7");
    ui.groupBox_7->setMinimumSize(0, 50);
    ui.groupBox_7->setMaximumSize(Unbounded, 2000);
    ui.gridLayout_3 = spaced(named(new QGridLayout(ui.groupBox_7), "gridLayout_3"), -1, -1);
    ui.gridLayout_3->setHorizontalSpacing(13);
    ui.gridLayout_3->setVerticalSpacing(16);
    for (const TypeButton &t : distortionButtons) {
        // Radio buttons with the same parent exclude one another in Qt, so the shared parent
        // groupBox_7 makes these seven one choice. The LPF and BPF buttons form a separate choice
        // because their parent is groupBox_6. This code checks none of them.
        QRadioButton *b = ui.*t.member = make<QRadioButton>(ui.groupBox_7, t.name);
        if (t.member == &Ui::radioButton_Parabolic2)
            b->setStyleSheet(QString());
        ui.gridLayout_3->addWidget(b, t.gridRow, t.gridColumn, 1, 1);
    }
    ui.verticalLayout_20->addWidget(ui.groupBox_7);
    rows(EE::Place::DistortionRight, ui.distortionWidget, ui.verticalLayout_20);
    ui.horizontalLayout_9->addLayout(ui.verticalLayout_20);

    // Wah-Wah: the filter type above three rows.
    ui.tab = make<QWidget>(nullptr, "tab");
    tabs->addTab(ui.tab, QString());
    ui.groupBox_5 = groupBox(ui.tab, "groupBox_5", QRect(10, 5, 251, 230));
    ui.groupBox_5->setMinimumSize(200, 230);
    ui.groupBox_5->setMaximumSize(650, 230);
    ui.wahWahWidget = make<QWidget>(ui.groupBox_5, o.wahWahWidget);
    ui.wahWahWidget->setGeometry(20, 20, 211, 205);
    ui.verticalLayout_6 = spaced(named(new QVBoxLayout(ui.wahWahWidget), "verticalLayout_6"), -1, 0);
    ui.groupBox_6 = make<QGroupBox>(ui.wahWahWidget, "groupBox_6");
    ui.groupBox_6->setMinimumSize(0, 50);
    ui.groupBox_6->setMaximumSize(Unbounded, 50);
    ui.horizontalLayout_8 = spaced(named(new QHBoxLayout(ui.groupBox_6), "horizontalLayout_8"), -1, -1);
    ui.radioButton_LPF = make<QRadioButton>(ui.groupBox_6, "radioButton_LPF");
    ui.horizontalLayout_8->addWidget(ui.radioButton_LPF);
    ui.radioButton_BPF = make<QRadioButton>(ui.groupBox_6, "radioButton_BPF");
    ui.horizontalLayout_8->addWidget(ui.radioButton_BPF);
    ui.verticalLayout_6->addWidget(ui.groupBox_6);
    rows(EE::Place::WahWahColumn, ui.wahWahWidget, ui.verticalLayout_6);

    // Pitch-shift: four rows, the fifth at the foot of a second column.
    ui.tab_3 = make<QWidget>(nullptr, "tab_3");
    tabs->addTab(ui.tab_3, QString());
    ui.groupBox_9 = groupBox(ui.tab_3, "groupBox_9", QRect(10, 5, 461, 230));
    ui.groupBox_9->setMinimumSize(200, 230);
    ui.groupBox_9->setMaximumSize(650, 230);
    ui.pitchWidget = make<QWidget>(ui.groupBox_9, o.pitchWidget);
    ui.pitchWidget->setGeometry(10, 20, 441, 202);
    ui.horizontalLayout_11 = spaced(named(new QHBoxLayout(ui.pitchWidget), "horizontalLayout_11"), -1, 0);
    ui.verticalLayout_11 = named(new QVBoxLayout(), "verticalLayout_11");
    rows(EE::Place::PitchLeft, ui.pitchWidget, ui.verticalLayout_11);
    ui.horizontalLayout_11->addLayout(ui.verticalLayout_11);
    ui.verticalLayout_12 = named(new QVBoxLayout(), "verticalLayout_12");
    // The vertical Expanding policy takes the free height of the column and pushes the row added
    // after it to the foot. The layout owns the spacer once it is added; ui.pitchSpacer is just a
    // way to reach it.
    ui.pitchSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui.verticalLayout_12->addItem(ui.pitchSpacer);
    rows(EE::Place::PitchRight, ui.pitchWidget, ui.verticalLayout_12);
    ui.horizontalLayout_11->addLayout(ui.verticalLayout_12);

    // Reverb/Delay: the reverb grid and the delay column.
    ui.tab_4 = make<QWidget>(nullptr, "tab_4");
    tabs->addTab(ui.tab_4, QString());
    ui.groupBox = groupBox(ui.tab_4, "groupBox", QRect(10, 5, 421, 230));
    ui.groupBox->setMaximumSize(Unbounded, 230);
    ui.gridLayout = spaced(named(new QGridLayout(ui.groupBox), "gridLayout"), 3, 3);
    placeInGrid(EE::Place::ReverbGrid, ui.groupBox, ui.gridLayout);
    // The first box ends at x 431 and this one spans 440 to 661, so the pair fits the 671 px wide
    // tab widget with a gap of 9 px. Widening either box means moving or narrowing the other.
    ui.groupBox_2 = groupBox(ui.tab_4, "groupBox_2", QRect(440, 5, 221, 230));
    ui.groupBox_2->setMaximumSize(Unbounded, 230);
    ui.verticalLayout_4 = spaced(named(new QVBoxLayout(ui.groupBox_2), "verticalLayout_4"), 3, 3);
    rows(EE::Place::DelayColumn, ui.groupBox_2, ui.verticalLayout_4);

    // Mod-Fx: the parameter grid and the level box.
    ui.tab_5 = make<QWidget>(nullptr, "tab_5");
    tabs->addTab(ui.tab_5, QString());
    ui.groupBox_10 = groupBox(ui.tab_5, "groupBox_10", QRect(10, 5, 421, 230));
    ui.groupBox_10->setMaximumSize(Unbounded, 230);
    ui.gridLayout_4 = spaced(named(new QGridLayout(ui.groupBox_10), "gridLayout_4"), 3, 3);
    placeInGrid(EE::Place::ModGrid, ui.groupBox_10, ui.gridLayout_4);
    ui.groupBox_11 = groupBox(ui.tab_5, "groupBox_11", QRect(440, 154, 221, 80));
    ui.groupBox_11->setMinimumSize(0, 80);
    ui.groupBox_11->setMaximumSize(Unbounded, 80);
    ui.verticalLayout_5 = spaced(named(new QVBoxLayout(ui.groupBox_11), "verticalLayout_5"), 3, 3);
    // Overrides the even margin of 3 that spaced() has just set and gives the top 8 px. It has to
    // come after that call, which would otherwise put the top back to 3.
    ui.verticalLayout_5->setContentsMargins(3, 8, 3, 3);
    rows(EE::Place::LevelColumn, ui.groupBox_11, ui.verticalLayout_5);
}

// Creates the caption, the colon and then either the button or the list, never both. The pointer
// of the control that is not built stays untouched, and retranslateEffectPanel tests both
// pointers, so the Ui object has to come in with them null.
void Builder::modeRow()
{
    ui.modeRowWidget = make<QWidget>(ui.frame_limiter, o.modeRowWidget);
    // At their smallest the parts need 100 + 10 + 100 = 210 px of the 224 px, which leaves 14 px
    // for the two gaps and for the caption to grow.
    ui.modeRowWidget->setGeometry(40, 10, 224, 32);
    ui.horizontalLayout_10 = spaced(named(new QHBoxLayout(ui.modeRowWidget), "horizontalLayout_10"), -1, 0);
    ui.label_FxMode_T = make<QLabel>(ui.modeRowWidget, "label_FxMode_T");
    ui.label_FxMode_T->setMinimumSize(100, 30);
    ui.label_FxMode_T->setMaximumSize(200, 30);
    ui.label_FxMode_T->setFont(boldFont(11));
    ui.label_FxMode_T->setAlignment(Qt::AlignCenter);
    ui.horizontalLayout_10->addWidget(ui.label_FxMode_T);
    ui.label_37 = make<QLabel>(ui.modeRowWidget, "label_37");
    ui.label_37->setMinimumSize(10, 20);
    ui.label_37->setMaximumSize(10, 30);
    ui.label_37->setFont(boldFont(0));
    ui.label_37->setAlignment(Qt::AlignCenter);
    ui.horizontalLayout_10->addWidget(ui.label_37);
    if (o.modeRow == EffectPanelOptions::LoadModeButton) {
        ui.toolButton_LoadMode = make<QToolButton>(ui.modeRowWidget, "toolButton_LoadMode");
        fixSize(ui.toolButton_LoadMode, 100, 30);
        ui.toolButton_LoadMode->setStyleSheet(QString::fromLatin1(blueButtonStyle));
        ui.horizontalLayout_10->addWidget(ui.toolButton_LoadMode);
    } else {
        auto *box = new DComboBox(ui.modeRowWidget);
        // The blank items fix the length of the list. Texts are written later with setItemText,
        // which changes existing items and adds none; retranslateEffectPanel reads count() for
        // this list, so 20 is needed here alone.
        for (int i = 0; i < 20; ++i)
            box->addItem(QString());
        box->setObjectName(QStringLiteral("comboBox_UserMode"));
        fixSize(box, 100, 30);
        box->setFont(pointFont(8));
        box->setFocusPolicy(Qt::StrongFocus);
        box->setStyleSheet(QString());
        ui.comboBox_UserMode = box;
        ui.horizontalLayout_10->addWidget(box);
    }
}

// Creates a list with the given number of blank items, to be named in retranslateEffectPanel. The
// callers pass the same EE counts that the naming loops run to, so each name finds an item.
DComboBox *selector(QWidget *parent, const char *name, int items)
{
    auto *box = new DComboBox(parent);
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    box->setObjectName(QString::fromLatin1(name));
    fixSize(box, 140, 30);
    box->setFont(pointFont(8));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setStyleSheet(QString());
    return box;
}

// Builds five lines of three columns: block name with colon, switch, and a selector or boxed
// caption. The first two columns come from gridRows in a loop; the third is placed by fixed row
// numbers, with captions in rows 0 to 2 and selectors in rows 3 and 4.
void Builder::blockGrid()
{
    QWidget *w = ui.blockGridWidget = make<QWidget>(ui.frame_limiter, o.blockGridWidget);
    // The height follows from the content: five rows of 30 px and four gaps of 10 px make 190 of
    // the 192 px. In width the fixed parts take 95 + 30 + 140 = 265 of the 281 px.
    w->setGeometry(10, 70, 281, 192);
    ui.gridLayout_2 = spaced(named(new QGridLayout(w), "gridLayout_2"), -1, 0);
    ui.gridLayout_2->setVerticalSpacing(10);
    for (int r = 0; r < FX_BLOCK_COUNT; ++r) {
        const GridRow &g = gridRows[r];
        QHBoxLayout *box = ui.*g.box = spaced(named(new QHBoxLayout(), g.boxName), 0);
        QLabel *name = ui.*g.name = make<QLabel>(w, g.nameObject);
        fixSize(name, 85, 20);
        name->setFont(boldFont(0));
        box->addWidget(name);
        QLabel *colon = ui.*g.colon = make<QLabel>(w, g.colonObject);
        fixSize(colon, 10, 20);
        colon->setFont(boldFont(0));
        colon->setAlignment(Qt::AlignCenter);
        box->addWidget(colon);
        ui.gridLayout_2->addLayout(box, r, 0, 1, 1);
        // The member and the object name are both looked up by block number, while r gives the
        // row. Using r for either would bind the switches to the wrong blocks.
        QToolButton *sw = ui.*switchMembers[g.block] = make<QToolButton>(w, EE::switchNames[g.block]);
        fixSize(sw, 30, 30);
        sw->setStyleSheet(QString::fromLatin1(switchStyle));
        ui.gridLayout_2->addWidget(sw, r, 1, 1, 1);
    }
    ui.comboBox_Mode = selector(w, EE::modFxSelectorName, EE::ModFxAlgorithms);
    ui.gridLayout_2->addWidget(ui.comboBox_Mode, 4, 2, 1, 1);
    struct {
        QLabel *Ui::*member;
        const char *name;
        int gridRow;
    } const captions[] = {{&Ui::label_3, "label_3", 1}, {&Ui::label_4, "label_4", 2}, {&Ui::label_5, "label_5", 0}};
    // The captions are created in the order of their label numbers, not from top to bottom;
    // gridRow puts label_5 into the first line.
    for (const auto &c : captions) {
        QLabel *l = ui.*c.member = make<QLabel>(w, c.name);
        l->setStyleSheet(QString::fromLatin1(boxedCaptionStyle));
        ui.gridLayout_2->addWidget(l, c.gridRow, 2, 1, 1);
    }
    ui.comboBox_Reverb = selector(w, EE::reverbSelectorName, EE::ReverbAlgorithms);
    ui.gridLayout_2->addWidget(ui.comboBox_Reverb, 3, 2, 1, 1);
}

// Creates the frame first, since the other parts are its children, and returns it without adding
// it to a layout, so placing it is up to the caller. The parts have fixed positions, which is why
// the width stays 980 px in both forms.
QFrame *Builder::build(QWidget *parent)
{
    QFrame *f = ui.frame_limiter = make<QFrame>(parent, "frame_limiter");
    if (o.fixedHeight) {
        fixSize(f, 980, 275);
    } else {
        f->setMinimumSize(980, 275);
        f->setMaximumSize(980, Unbounded);
    }
    f->setStyleSheet(QString::fromLatin1(panelStyle));

    ui.tabWidget = make<QTabWidget>(f, "tabWidget");
    // The height has to hold a whole page: 265 px less the 30 px tab bar leaves 235, just enough
    // for group boxes that start at y 5 and are 230 high. The right edge at 971 stays inside the
    // 980 px frame.
    ui.tabWidget->setGeometry(300, 5, 671, 265);
    ui.tabWidget->setStyleSheet(QString::fromLatin1(tabStyle));
    ui.tabWidget->setElideMode(Qt::ElideLeft);
    tabs();

    ui.line_9 = make<QFrame>(f, "line_9");
    // Lies between the mode row, which ends at y 42, and the block grid, which starts at y 70.
    ui.line_9->setGeometry(5, 55, 291, 3);
    ui.line_9->setMinimumSize(0, 3);
    ui.line_9->setMaximumSize(Unbounded, 3);
    ui.line_9->setStyleSheet(QString::fromLatin1(separatorStyle));
    ui.line_9->setLineWidth(2);
    ui.line_9->setMidLineWidth(2);
    ui.line_9->setFrameShape(QFrame::HLine);
    ui.line_9->setFrameShadow(QFrame::Plain);

    // The two parts do not overlap, so their order has no effect on the picture. It sets the order
    // of the frame's children and, with it, the default Tab key order.
    if (o.modeRowFirst) {
        modeRow();
        blockGrid();
    } else {
        blockGrid();
        modeRow();
    }
    // Has to follow tabs(), because a tab widget ignores an index for which it has no page.
    // Without this call the first page added, Distortion, would stay in front.
    ui.tabWidget->setCurrentIndex(o.firstTab);
    return f;
}

} // namespace

QFrame *setupEffectPanel(Ui_EffectPanel &ui, QWidget *parent, const EffectPanelOptions &options)
{
    // The Builder is a temporary that is gone when this statement ends; the widgets live on under
    // parent, and ui keeps the pointers. The caption texts are still missing at this point, so
    // retranslateEffectPanel has to follow.
    return Builder(ui, options).build(parent);
}

void retranslateEffectPanel(Ui_EffectPanel &ui, const EffectPanelOptions &o)
{
    // When no translation is found, translate() returns the source text, so the panel still shows
    // readable captions. Qt reads these literals as UTF-8, which means the source file has to keep
    // that encoding for the Chinese texts.
    auto translated = [&o](const char *text) { return QCoreApplication::translate(o.context, text); };
    auto rowTexts = [&](EE::Place place) {
        // The value label is set to the sample text 100Hz along with the caption. A caller that
        // runs this again on a live panel has to write the current readings afterwards.
        for (int i : rowsAt(place)) {
            (ui.*rowMembers[i].caption)->setText(translated(EE::rows[i].caption));
            (ui.*rowMembers[i].value)->setText(translated("100Hz"));
        }
    };
    // Looks the tab up by its page widget instead of a number, so the titles stay right if the
    // addTab order changes.
    auto tabText = [&](QWidget *page, const char *text) {
        ui.tabWidget->setTabText(ui.tabWidget->indexOf(page), translated(text));
    };

    ui.groupBox_8->setTitle(translated("Distortion"));
    rowTexts(EE::Place::DistortionLeft);
    ui.groupBox_7->setTitle(translated("Type"));
    for (const TypeButton &t : distortionButtons)
        (ui.*t.member)->setText(translated(t.text));
    rowTexts(EE::Place::DistortionRight);
    tabText(ui.tab_2, "Distortion");
    ui.groupBox_5->setTitle(translated("Parameter"));
    ui.groupBox_6->setTitle(translated("Type"));
    ui.radioButton_LPF->setText(translated("LPF"));
    ui.radioButton_BPF->setText(translated("BPF"));
    rowTexts(EE::Place::WahWahColumn);
    tabText(ui.tab, "Wah-Wah");
    ui.groupBox_9->setTitle(translated("Parameters"));
    rowTexts(EE::Place::PitchLeft);
    rowTexts(EE::Place::PitchRight);
    tabText(ui.tab_3, "Pitch-shift");
    ui.groupBox->setTitle(translated("Reverb"));
    rowTexts(EE::Place::ReverbGrid);
    ui.groupBox_2->setTitle(translated("Delay"));
    rowTexts(EE::Place::DelayColumn);
    tabText(ui.tab_4, "Reverb/Delay");
    ui.groupBox_10->setTitle(translated("Parameters"));
    rowTexts(EE::Place::ModGrid);
    ui.groupBox_11->setTitle(translated("Level"));
    rowTexts(EE::Place::LevelColumn);
    tabText(ui.tab_5, "Mod-Fx");

    ui.label_FxMode_T->setText(translated("FxMode"));
    ui.label_37->setText(translated(":"));
    if (ui.toolButton_LoadMode)
        ui.toolButton_LoadMode->setText(translated("预置 - 20"));
    if (ui.comboBox_UserMode) {
        // Item 0 becomes User-1 and item 19 User-20. The text is put together at run time, so an
        // extraction tool does not see it here. The byte array behind constData() lives until the
        // full expression ends, which covers the translate() call.
        for (int i = 0; i < ui.comboBox_UserMode->count(); ++i)
            ui.comboBox_UserMode->setItemText(i, translated(QStringLiteral("User-%1").arg(i + 1).toLatin1().constData()));
    }
    for (const GridRow &g : gridRows) {
        (ui.*g.name)->setText(translated(g.nameText));
        (ui.*g.colon)->setText(translated(":"));
        (ui.*switchMembers[g.block])->setText(translated(o.switchText));
    }
    // Runs to the same count that blockGrid() passed to selector(), so each index has an item and
    // a name. The reverb loop below relies on the same pairing.
    for (int i = 0; i < EE::ModFxAlgorithms; ++i)
        ui.comboBox_Mode->setItemText(i, translated(EE::modFxAlgorithmNames[i]));
    ui.label_3->setText(translated("Auto Wah1"));
    ui.label_4->setText(translated("Light Detune"));
    ui.label_5->setText(translated("Distortion"));
    for (int i = 0; i < EE::ReverbAlgorithms; ++i)
        ui.comboBox_Reverb->setItemText(i, translated(EE::reverbAlgorithmNames[i]));
}

// Describes the EQ panel in options, has buildEqPanel create it and copies the result into ui. The
// order matters: the members must be filled before they are adjusted, and the layouts looked up
// before one of them is changed. In contrast to setupEffectPanel, it also adds the finished frame
// to a layout.
void setupEffectEq(Ui_EffectEq &ui, QWidget *area, QBoxLayout *into, int maxHeight)
{
    EqPanelOptions o{{"label_18", "label_19", "label_20", "label_21", "label_26"}};
    o.minHeight = 275;
    o.maxHeight = maxHeight;
    o.panelLayout = "horizontalLayout_2";
    o.headLayout = "horizontalLayout_27";
    o.bandGap = 40;
    // One pair for each band, a horizontal and a vertical layout name. These names and the four
    // shelfLines names appear again in the lookup table below, so a rename has to be made in both
    // places.
    const char *bandLayouts[5][2] = {{"horizontalLayout_17", "verticalLayout_7"},
                                     {"horizontalLayout_5", "verticalLayout_8"},
                                     {"horizontalLayout_6", "verticalLayout_9"},
                                     {"horizontalLayout_20", "verticalLayout_10"},
                                     {"horizontalLayout_34", "verticalLayout_13"}};
    for (int b = 0; b < 5; ++b) {
        o.bandLayouts[b][0] = bandLayouts[b][0];
        o.bandLayouts[b][1] = bandLayouts[b][1];
    }
    o.shelfLines[0][0] = "horizontalLayout_7";
    o.shelfLines[0][1] = "horizontalLayout_4";
    o.shelfLines[1][0] = "horizontalLayout_35";
    o.shelfLines[1][1] = "horizontalLayout_36";
    const EqPanel eq = buildEqPanel(area, o);
    takeEqPanel(&ui, eq);
    // The number labels are taken over by hand because their member names do not run on: the fifth
    // is label_26, not label_22. The order matches the names given to the options at the top.
    ui.label_18 = eq.number[0];
    ui.label_19 = eq.number[1];
    ui.label_20 = eq.number[2];
    ui.label_21 = eq.number[3];
    ui.label_26 = eq.number[4];
    ui.comboBox_L->setLayoutDirection(Qt::LeftToRight);
    ui.comboBox_L->setInsertPolicy(QComboBox::InsertAtCurrent);
    // The width now follows the minimum contents length, not the longest item, so filter names in
    // another language do not widen the list.
    ui.comboBox_L->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (DDoubleSpinBox *q : {ui.doubleSpinBox_Q1, ui.doubleSpinBox_Q2, ui.doubleSpinBox_Q3, ui.doubleSpinBox_Q4,
                              ui.doubleSpinBox_Q5}) {
        q->setSizeIncrement(60, 20);
        q->setBaseSize(60, 20);
    }
    ui.doubleSpinBox_Q1->setStyleSheet(QString());

    struct Member {
        QLayout *Ui_EffectEq::*member;
        const char *name;
    };
    using E = Ui_EffectEq;
    const Member layouts[] = {
        {&E::horizontalLayout_2, "horizontalLayout_2"},   {&E::verticalLayout_18, "verticalLayout_18"},
        {&E::horizontalLayout_27, "horizontalLayout_27"}, {&E::verticalLayout_16, "verticalLayout_16"},
        {&E::horizontalLayout_21, "horizontalLayout_21"}, {&E::verticalLayout_17, "verticalLayout_17"},
        {&E::horizontalLayout_22, "horizontalLayout_22"}, {&E::horizontalLayout_23, "horizontalLayout_23"},
        {&E::verticalLayout_14, "verticalLayout_14"},     {&E::horizontalLayout_17, "horizontalLayout_17"},
        {&E::verticalLayout_7, "verticalLayout_7"},       {&E::horizontalLayout_7, "horizontalLayout_7"},
        {&E::horizontalLayout_4, "horizontalLayout_4"},   {&E::horizontalLayout_5, "horizontalLayout_5"},
        {&E::verticalLayout_8, "verticalLayout_8"},       {&E::horizontalLayout_6, "horizontalLayout_6"},
        {&E::verticalLayout_9, "verticalLayout_9"},       {&E::horizontalLayout_20, "horizontalLayout_20"},
        {&E::verticalLayout_10, "verticalLayout_10"},     {&E::horizontalLayout_34, "horizontalLayout_34"},
        {&E::verticalLayout_13, "verticalLayout_13"},     {&E::horizontalLayout_35, "horizontalLayout_35"},
        {&E::horizontalLayout_36, "horizontalLayout_36"},
    };
    // findChild searches the whole tree below frame_EQ and gives null when no layout has the name.
    // Sixteen of the 23 names are set in the options above; the other seven, such as
    // verticalLayout_17, have to come from buildEqPanel itself.
    for (const Member &m : layouts)
        ui.*m.member = ui.frame_EQ->findChild<QLayout *>(QString::fromLatin1(m.name));
    // The high-cut block sits on the panel's foot.
    QMargins m = ui.verticalLayout_17->contentsMargins();
    // Works on a copy of the current margins, so left, top and right keep their values. It needs
    // the lookup above to have found verticalLayout_17, which is used without a null test.
    m.setBottom(0);
    ui.verticalLayout_17->setContentsMargins(m);
    // Adds the panel at the end of the row, so the order in which the caller sets up its panels is
    // their order on screen.
    into->addWidget(ui.frame_EQ);
}

// Needs a form filled by setupEffectEq. It writes sample texts and empties the edit fields as well
// as the captions, so the current values have to be shown again after each call.
void retranslateEffectEq(Ui_EffectEq &ui, const char *context)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    ui.label_LCut->setText(tr("100Hz"));
    ui.label_HCut->setText(tr("100Hz"));
    // Both filter lists take the same seven names at the same indices, so one index means the same
    // type in either list. The items must exist already, since setItemText adds none.
    for (int i = 0; i < 7; ++i) {
        ui.comboBox_L->setItemText(i, tr(filterTypeNames[i]));
        ui.comboBox_H->setItemText(i, tr(filterTypeNames[i]));
    }
    ui.label_T_GAIN->setText(tr("增益（dB）："));
    ui.label_T_FREQ->setText(tr("频率（Hz）："));
    ui.label_T_Q->setText(tr("Q值："));
    QLabel *numbers[5] = {ui.label_18, ui.label_19, ui.label_20, ui.label_21, ui.label_26};
    const char *const digits[5] = {"1", "2", "3", "4", "5"};
    for (int b = 0; b < 5; ++b)
        numbers[b]->setText(tr(digits[b]));
    ui.toolButton_pass1->setText(tr("P"));
    ui.toolButton_ls1->setText(tr("LS"));
    ui.toolButton_pass5->setText(tr("P"));
    // The fifth band's button reads HS although its member is called ls5 like the LS button of the
    // first band; code that goes by the member name should keep the two apart.
    ui.toolButton_ls5->setText(tr("HS"));
    // Clears the five gain and five frequency fields. In Qt, setText emits textChanged but not
    // textEdited, so a handler on textChanged runs here as well when a field held text.
    for (QLineEdit *e : {ui.lineEdit_EQ_DB1, ui.lineEdit_EQ_DB2, ui.lineEdit_EQ_DB3, ui.lineEdit_EQ_DB4,
                         ui.lineEdit_EQ_DB5, ui.lineEdit_EQ_Freq1, ui.lineEdit_EQ_Freq2, ui.lineEdit_EQ_Freq3,
                         ui.lineEdit_EQ_Freq4, ui.lineEdit_EQ_Freq5})
        e->setText(QString());
}
