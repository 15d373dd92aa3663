/*
 * Builds the channel strips, output pages, selector list and level meters of the overview pages as
 * Qt widgets. Names come first: a Names function maps a Role to an object name, spec makers such
 * as inputStrip or busPage fill a StripSpec or StackPageSpec from it, and the build functions turn
 * that spec into widgets. An empty name leaves out an optional part, but stops the program when a
 * required part asks for it. The Registry passed along holds one name space for everything built
 * with it. A page calls buildOverviewFrame, adds strips to the returned row, then calls
 * finishStripArea.
 */
#include "overviewstrips.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "dslider.h"
#include "vumeter2.h"

namespace OverviewStrips {

// Gives the object its name and files it under that name and in creation order. An empty or
// repeated name ends the program through qFatal, so a gap or a duplicate in a name table shows up
// as soon as the page is built, not later as a failed lookup.
void Registry::add(QObject *object, const QString &name)
{
    // Checked before anything is changed; two pages that use the same fixed names, such as
    // scrollArea, therefore need a Registry each.
    if (name.isEmpty() || m_objects.contains(name))
        qFatal("overview strips: object name '%s' empty or used twice", qPrintable(name));
    object->setObjectName(name);
    m_objects.insert(name, object);
    // The order list follows the sequence of add calls, so swapping two build steps changes it
    // even when the widgets keep their places on screen.
    m_order.append(name);
}

namespace Looks {
// %1 takes the page's object name. The id selector keeps the background on the page itself; a
// plain QWidget rule would spread to its children.
const char *const page = "QWidget#%1{background-color: rgb(60, 60, 60);}";
// The background has alpha 0, so the page's grey shows through. The QLabel rule gives white text
// to labels inside the area whose own sheet sets no colour.
const char *const scrollArea =
    "QScrollArea{background-color: rgba(60, 60, 60, 0);border:0px;}"
    "QLabel{color: rgb(255, 255, 255);}"
    "QScrollBar:horizontal{border:0px;background: rgba(255, 255, 255, 0);height:10px;margin:0px 0px 0px 0px;}"
    "QScrollBar::handle:horizontal{background: rgba(0, 0, 0, 80);border-radius:5px;min-width:20px;}"
    "QScrollBar::add-line:horizontal{border:0px;background: rgba(255, 255, 255, 0);width:10px;"
    "subcontrol-position:right;subcontrol-origin:margin;}"
    "QScrollBar::sub-line:horizontal{border:0px;background: rgba(255, 255, 255, 0);width:20px;"
    "subcontrol-position:left;subcontrol-origin:margin;}"
    "QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal{border:0px;width:3px;height:3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{background:none;}";
// Needs .arg() with the name of the contents widget before use; alpha 0 again lets the page behind
// show.
const char *const scrollContents = "QWidget#%1{background-color: rgba(60, 60, 60, 0);}";
// QLabel derives from QFrame, so this border and radius also reach the labels inside a strip.
// Label looks further down set their own border for that reason.
const char *const strip =
    "QFrame{background-color: rgb(60, 60, 60);border:1px solid rgb(100, 100, 100);border-radius:6px;}";
const char *const name = "background-color: rgb(40, 40, 40);color: rgb(255, 255, 255);";
// Removes the frame border that the strip's QFrame rule would otherwise draw round the title. It
// sets no text colour, which then comes from the QLabel rule of the scroll area or of the stack.
const char *const title = "QLabel{border:0px;background-color: transparent;}";
const char *const mainTitle = "QLabel{border:0px;background-color: transparent;color: rgb(255, 255, 255);}";
const char *const enter =
    "QToolButton{border:1px solid rgb(50, 50, 50);border-radius:4px;color: rgb(150, 150, 150);"
    "background-color: rgb(0, 47, 83);}"
    "QToolButton:hover{background-color: rgb(0, 56, 100);}"
    "QToolButton:pressed{background-color: rgb(0, 56, 100);}";
const char *const mute =
    "QToolButton{border:1px solid gray;border-radius:3px;color: rgb(0, 0, 0);background-color: rgb(229, 74, 74);}"
    "QToolButton:hover{background-color: rgb(255, 79, 79);}"
    "QToolButton:pressed{background-color: rgba(221, 242, 255, 0);}";
const char *const pfl =
    "QToolButton{border:1px solid gray;border-radius:3px;color: rgb(0, 0, 0);background-color: rgb(223, 223, 89);}"
    "QToolButton:hover{background-color: rgb(241, 241, 96);}"
    "QToolButton:pressed{background-color: rgba(221, 242, 255, 0);}";
const char *const phantom =
    "QToolButton{border-radius:3px;border:1px solid gray;background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230, 0);}";
const char *const darkMute =
    "QToolButton{border:1px solid rgb(50, 50, 50);border-radius:3px;color: rgb(150, 150, 150);"
    "background-color: rgb(83, 26, 26);}"
    "QToolButton:hover{background-color: rgb(100, 31, 31);}"
    "QToolButton:pressed{background-color: rgb(100, 31, 31);}";
const char *const darkPfl =
    "QToolButton{border:1px solid rgb(50, 50, 50);border-radius:3px;color: rgb(150, 150, 150);"
    "background-color: rgb(83, 83, 33);}"
    "QToolButton:hover{background-color: rgb(100, 100, 39);}"
    "QToolButton:pressed{background-color: rgb(100, 100, 39);}";
const char *const darkPhantom =
    "QToolButton{border:1px solid rgb(50, 50, 50);border-radius:3px;color: rgb(150, 150, 150);"
    "background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{background-color: rgb(49, 100, 49);}";
// Alpha 0 in the normal state shows the strip behind the button; hover and press change the border
// instead of the fill.
const char *const clearMute =
    "QToolButton{border:1px solid rgb(50, 50, 50);border-radius:3px;color: rgb(150, 150, 150);"
    "background-color: rgba(83, 26, 26, 0);}"
    "QToolButton:hover{border:1px solid rgb(150, 150, 150);}"
    "QToolButton:pressed{border:1px solid rgb(150, 150, 150);}";
const char *const panLabel =
    "QLabel{border:1px solid rgb(194, 194, 194);border-radius:2px;background-color: rgba(206, 206, 206, 0);}";
// The negative vertical margin lets the handle stand out above and below the 5 px groove. Without
// it the handle would be squeezed into the groove's height.
const char *const panSlider =
    "QSlider::groove:horizontal{height:5px;background: rgba(255, 255, 255, 0);}"
    "QSlider::handle:horizontal{height:13px;width:15px;margin:-5px 0px;"
    "border-image: url(:/new/prefix1/image/button2.png);}"
    "QSlider::add-page:horizontal{margin-left:9px;background: rgb(100, 100, 100);border-radius:2px;}"
    "QSlider::sub-page:horizontal{margin-right:10px;background: rgb(100, 100, 100);border-radius:2px;}";
const char *const send = "QFrame{background-color: rgb(50, 50, 50);border:0px;border-radius:3px;}";
const char *const assign =
    "QToolButton{border-radius:3px;color: rgb(150, 150, 150);background-color: rgb(60, 60, 60);border:none;}"
    "QToolButton:hover{background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{background-color: rgb(49, 100, 49);}";
// Has no right border, and assignRight has no left one, so the two buttons side by side in a bus
// page's box look like one split button. Change the two looks together.
const char *const assignLeft =
    "QToolButton{border-radius:3px;border:1px solid gray;border-right:0px;background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230, 0);}";
const char *const assignRight =
    "QToolButton{border-radius:3px;border:1px solid gray;border-left:0px;background-color: rgb(120, 239, 118);}"
    "QToolButton:hover{background-color: rgb(125, 248, 123);}"
    "QToolButton:pressed{background-color: rgba(230, 230, 230, 0);}";
const char *const levelLabel = "QLabel{border:1px solid rgb(194, 194, 194);border-radius:2px;}";
// The groove ends 20 px short at top and bottom, and the handle's -20 px margin gives that back,
// so the 40 px handle can reach both ends of the slider. The hover image is quoted because its
// path contains a blank.
const char *const fader =
    "QSlider::groove:vertical{width:4px;background: rgb(0, 0, 0);border-radius:2px;margin:20px 0px;}"
    "QSlider::handle:vertical{height:40px;width:10px;margin:-20px -11px;"
    "border-image: url(:/new/prefix1/image/Fader.png);}"
    "QSlider::handle:vertical:focus{border-image: url(\":/new/prefix1/image/Fader_hover .png\");}"
    "QSlider::handle:vertical:hover{border-image: url(\":/new/prefix1/image/Fader_hover .png\");}";
const char *const placeholder =
    "QLabel{border:0px;border-radius:0px;color: rgb(189, 0, 0);background-color: rgba(206, 206, 206, 0);}";
const char *const emptyBox = "QFrame{background-color: rgba(50, 50, 50, 0);border:0px;border-radius:3px;}";
const char *const separator =
    "QLabel{background-color: rgb(0, 0, 0);border:1px solid rgb(100, 100, 100);border-radius:20px;}";
// QFrame also matches the stack, the strip frames and the labels in it, so borders are off by
// default here, and strips on output pages draw one only if their own sheet asks for it.
const char *const stack = "QFrame{border:0px;border-top:0px;}QLabel{color: rgb(255, 255, 255);}";
// %1 takes the page name. The 2 px left border is matched by the left margin of 2 in the page
// layouts of mainPage and busPage, which keeps the strip from covering it.
const char *const busPage = "QWidget#%1{background-color: rgb(40, 40, 40);border-left:2px solid rgb(80, 80, 80);}";
const char *const sendArea =
    "QScrollArea{background-color: rgb(40, 40, 40);border:0px;border-left:1px solid rgb(80, 80, 80);}";
// The background rule names scrollAreaWidgetContents_2 literally, so it applies when
// SelectorColumnSpec::contents carries that name. The QToolButton rules have no id and style the
// selector buttons, which get no sheet of their own.
const char *const sendList =
    "QWidget#scrollAreaWidgetContents_2{background-color: rgb(40, 40, 40);border:0px;}"
    "QToolButton{border:0px;border-bottom:1px solid rgb(80, 80, 80);color: rgb(150, 150, 150);"
    "background-color: rgb(0, 47, 83);}"
    "QToolButton:hover{color: rgb(220, 220, 220);border-bottom:2px solid rgb(220, 220, 220);}";
// Used by buildMainMeter when the spec brings no look. Its QFrame rule also reaches the two bar
// frames inside, and barFrame takes the border off them again.
const char *const meterPanel =
    "QFrame{background-color: rgb(40, 40, 40);border:0px;border-top:1px solid rgb(80, 80, 80);"
    "border-left:1px solid rgb(80, 80, 80);}";
const char *const barFrame = "QFrame{border:0px;}";
// Rounded at the top and open at the bottom. The yellow segment has neither top nor bottom border
// and the green one no top border, so the three bars stacked without a gap read as one column.
const char *const redSegment =
    "QProgressBar{text-align:center;border:1px solid grey;border-bottom:0px;border-top-left-radius:7px;"
    "border-top-right-radius:7px;background-color: rgba(255, 0, 0, 50);}"
    "QProgressBar::chunk{background-color: rgb(220, 0, 0);border-top-left-radius:6px;border-top-right-radius:6px;}";
const char *const yellowSegment =
    "QProgressBar{text-align:center;border:1px solid grey;border-top:0px;border-bottom:0px;border-radius:0px;"
    "background-color: rgba(255, 255, 0, 50);}"
    "QProgressBar::chunk{background-color: rgb(220, 220, 0);}";
const char *const greenSegment =
    "QProgressBar{text-align:center;border:1px solid grey;border-top:0px;border-radius:0px;"
    "background-color: rgba(0, 255, 0, 50);}"
    "QProgressBar::chunk{background-color: rgb(0, 220, 0);}";
const char *const outputStrip =
    "QFrame{background-color: rgb(40, 40, 40);border-top:0px;border-left:2px solid rgb(80, 80, 80);}";
const char *const sendSwitch =
    "QToolButton{border-radius:3px;color: rgb(150, 150, 150);background-color: rgb(60, 60, 60);}"
    "QToolButton:hover{background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{background-color: rgb(49, 100, 49);}";

// Gives the coloured frame behind a pair. Both states use the same orange, with alpha 0 when not
// opaque, and the id selector keeps the colour off the strips inside. Both placeholders are filled
// in one arg call, so text put in for %1 is not searched for %2.
QString pairFrame(const QString &frameName, bool opaque)
{
    return QStringLiteral("#%1{border:0px;background-color: %2;}")
        .arg(frameName, opaque ? QStringLiteral("rgb(185, 107, 28)") : QStringLiteral("rgba(185, 107, 28, 0)"));
}
} // namespace Looks

// Sets the flag that makes applyLayout use the values; a default Margins() leaves the layout's own
// margins alone. A side of -1 also falls back to the default for that side, so margins(-1, 0, -1,
// -1) changes the top only.
Margins margins(int left, int top, int right, int bottom)
{
    Margins m;
    m.left = left;
    m.top = top;
    m.right = right;
    m.bottom = bottom;
    m.set = true;
    return m;
}

// Minimum and maximum are equal, which overrides whatever the size policy would allow.
Limits fixedSize(int w, int h)
{
    return {QSize(w, h), QSize(w, h)};
}

// Fixes the height and leaves the width free from 0 to MAX.
Limits height(int h)
{
    return {QSize(0, h), QSize(MAX, h)};
}

// Passing -1 for both parts of a pair makes that QSize invalid, and applyLimits then skips it.
// limits(0, 25, -1, -1) asks for at least 25 px of height and sets no maximum.
Limits limits(int minW, int minH, int maxW, int maxH)
{
    return {QSize(minW, minH), QSize(maxW, maxH)};
}

// Marks the policy as set, so that applyPolicy can tell it from a default one that should leave
// the widget's own policy in place.
Policy policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    Policy p;
    p.set = true;
    p.h = h;
    p.v = v;
    return p;
}

namespace {

// A QSize is valid when neither part is negative, so 0 counts as a real limit, while one negative
// part drops the whole minimum or the whole maximum, not just that direction.
void applyLimits(QWidget *w, const Limits &l)
{
    if (l.min.isValid())
        w->setMinimumSize(l.min);
    if (l.max.isValid())
        w->setMaximumSize(l.max);
}

// Replaces the widget's size policy, or leaves it untouched when the spec did not set one.
void applyPolicy(QWidget *w, const Policy &p)
{
    if (!p.set)
        return;
    QSizePolicy sp(p.h, p.v);
    sp.setHorizontalStretch(0);
    sp.setVerticalStretch(0);
    // The new QSizePolicy starts without the height-for-width flag, so the flag is copied from the
    // widget's current policy before that is replaced.
    sp.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    w->setSizePolicy(sp);
}

// Shared by box and grid layouts. The name is required, even for a layout that nobody looks up,
// since the Registry refuses an empty one.
void applyLayout(QLayout *layout, const LayoutSpec &spec, Registry &r)
{
    r.add(layout, spec.name);
    // A negative spacing means "not given". A layout nested in another then uses the outer
    // layout's spacing, and one set directly on a widget uses the style's.
    if (spec.spacing >= 0)
        layout->setSpacing(spec.spacing);
    if (spec.margins.set)
        layout->setContentsMargins(spec.margins.left, spec.margins.top, spec.margins.right, spec.margins.bottom);
}

QFont titleFont(int points)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(true);
    // 75 on QFont's 0 to 99 weight scale is the same bold that setBold asks for.
    font.setWeight(75);
    return font;
}

// Creates and registers a button; putting it into a layout is left to the caller. With an empty
// look the button has no sheet of its own and takes the rules of the widgets above it, as the
// selector buttons do.
QToolButton *makeButton(const ButtonSpec &spec, QWidget *parent, Registry &r)
{
    auto *button = new QToolButton(parent);
    r.add(button, spec.name);
    applyPolicy(button, spec.sizePolicy);
    applyLimits(button, spec.size);
    button->setStyleSheet(spec.look);
    button->setArrowType(Qt::NoArrow);
    return button;
}

// Size and look may be left open: an invalid limit is skipped, and an empty sheet leaves the
// styling to the parents. The label belongs to parent, and the caller places it.
QLabel *makeLabel(const QString &name, const Limits &size, const QString &look, bool centred, QWidget *parent,
                  Registry &r)
{
    auto *label = new QLabel(parent);
    r.add(label, name);
    applyLimits(label, size);
    label->setStyleSheet(look);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

// Builds the narrow column beside a fader: an upper filler, the meter and a lower filler in grid
// rows 0, 1 and 2. With an empty meter name it holds the upper filler alone, and the meter and
// lower filler names are then not used.
QWidget *makeMeterColumn(const MeterColumnSpec &spec, QWidget *parent, Registry &r)
{
    auto *column = new QWidget(parent);
    r.add(column, spec.column);
    applyLimits(column, spec.size);
    auto *grid = new QGridLayout(column);
    LayoutSpec gridSpec;
    gridSpec.name = spec.grid;
    gridSpec.spacing = 0;
    gridSpec.margins = margins(1, 1, 1, 1);
    applyLayout(grid, gridSpec, r);

    // The row is passed in, so the fillers can be created in either order and still land in their
    // places.
    auto addFiller = [&](const QString &name, int row) {
        auto *filler = new QWidget(column);
        r.add(filler, name);
        grid->addWidget(filler, row, 0, 1, 1);
    };
    auto addMeter = [&]() {
        auto *meter = new Vumeter2(column);
        r.add(meter, spec.meter);
        // Fixed at 160 px, so the meter keeps its length while the column around it grows.
        applyLimits(meter, height(160));
        if (spec.meterEmptySheet)
            meter->setStyleSheet(QString());
        grid->addWidget(meter, 1, 0, 1, 1);
    };

    // DCA strips take this way: their table names the column, the grid and the upper filler, but
    // no meter.
    if (spec.meter.isEmpty()) {
        addFiller(spec.topFiller, 0);
        grid->setRowStretch(0, 2);
        return column;
    }
    // Both branches give the same picture, since the row numbers are explicit. What differs is the
    // creation order, and with it the order of the child widgets and of the Registry.
    if (spec.bottomFirst) {
        addFiller(spec.bottomFiller, 2);
        addMeter();
        addFiller(spec.topFiller, 0);
    } else {
        addFiller(spec.topFiller, 0);
        addMeter();
        addFiller(spec.bottomFiller, 2);
    }
    // The meter row cannot exceed 160 px, so spare height goes to the fillers at 2 to 1. In a
    // column 240 px high the margins take 2 and the meter 160; of the 78 left, 52 go above the
    // meter and 26 below.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(1, 8);
    grid->setRowStretch(2, 1);
    return column;
}

// Appends the framed box of a strip to its layout. None adds nothing and registers nothing; Empty
// adds the frame and its layout without children; ButtonRow puts the buttons side by side;
// ButtonRows stacks rows of two.
void buildBox(const BoxSpec &spec, QFrame *strip, QVBoxLayout *stripLayout, Registry &r)
{
    if (spec.kind == BoxSpec::None)
        return;
    auto *box = new QFrame(strip);
    r.add(box, spec.frame);
    applyLimits(box, spec.size);
    box->setStyleSheet(spec.look);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Raised);
    if (spec.kind == BoxSpec::ButtonRow) {
        auto *row = new QHBoxLayout(box);
        applyLayout(row, spec.layout, r);
        for (const ButtonSpec &b : spec.buttons)
            row->addWidget(makeButton(b, box, r));
    } else {
        auto *column = new QVBoxLayout(box);
        applyLayout(column, spec.layout, r);
        if (spec.kind == BoxSpec::ButtonRows) {
            // The number of rows comes from the row names, not from the buttons, so buttons beyond
            // two per named row are not built. Keep the two lists in step when adding a send.
            for (int i = 0; i < spec.rowLayouts.size(); ++i) {
                // Created without a parent; addLayout at the end of the loop body hands it to the
                // column. The buttons already have the box as parent, so they do not move then.
                auto *row = new QHBoxLayout();
                LayoutSpec rowSpec;
                rowSpec.name = spec.rowLayouts.at(i);
                rowSpec.spacing = 1;
                rowSpec.margins = spec.rowMargins;
                applyLayout(row, rowSpec, r);
                // Row i takes buttons 2i and 2i + 1: with six buttons, row 2 gets numbers 4 and 5.
                // The second test lets a last row hold a single button when the count is odd.
                for (int k = 2 * i; k < 2 * i + 2 && k < spec.buttons.size(); ++k)
                    row->addWidget(makeButton(spec.buttons.at(k), box, r));
                column->addLayout(row);
            }
        }
    }
    stripLayout->addWidget(box);
}

} // namespace

// Turns a spec into one strip. The vertical layout appends, so the order of the blocks below is
// the order on screen from top to bottom. Optional parts are skipped when their name is empty; the
// frame, its layout and the fader grid are built in every case and need names.
QFrame *buildStrip(const StripSpec &s, QWidget *parent, Registry &r)
{
    auto *frame = new QFrame(parent);
    r.add(frame, s.frame);
    applyLimits(frame, s.frameSize);
    frame->setStyleSheet(s.frameLook);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(frame);
    applyLayout(layout, s.layout, r);

    if (!s.nameEdit.isEmpty()) {
        auto *edit = new QLineEdit(frame);
        r.add(edit, s.nameEdit);
        applyPolicy(edit, policy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        applyLimits(edit, height(30));
        edit->setStyleSheet(QLatin1String(Looks::name));
        // QLineEdit cuts longer text to this length, whether it is typed or set from code.
        edit->setMaxLength(10);
        edit->setAlignment(Qt::AlignCenter);
        layout->addWidget(edit);
    }

    if (!s.title.isEmpty()) {
        QLabel *title = makeLabel(s.title, fixedSize(60, 30), s.titleLook, true, frame, r);
        title->setFont(titleFont(10));
        layout->addWidget(title);
    }

    // The list fixes the order from top to bottom. A strip kind that lacks one of the buttons
    // leaves its name empty, so PFL is absent on DCA strips and they get the clear button instead.
    for (const ButtonSpec *b : {&s.enter, &s.mute, &s.pfl, &s.clear}) {
        if (!b->name.isEmpty())
            layout->addWidget(makeButton(*b, frame, r));
    }

    // The upper name decides for the whole group: once it is set, the layout name and the lower
    // name must be set as well, or the Registry stops the program.
    if (!s.upperPlaceholder.isEmpty()) {
        auto *pair = new QVBoxLayout();
        applyLayout(pair, s.placeholderPair, r);
        pair->addWidget(makeLabel(s.upperPlaceholder, limits(20, 20, 2000, 20), QLatin1String(Looks::placeholder),
                                  true, frame, r));
        pair->addWidget(makeLabel(s.lowerPlaceholder, limits(50, 20, MAX, 20), QLatin1String(Looks::placeholder),
                                  true, frame, r));
        layout->addLayout(pair);
    }

    if (!s.phantom.name.isEmpty())
        layout->addWidget(makeButton(s.phantom, frame, r));
    if (!s.placeholder.isEmpty())
        layout->addWidget(makeLabel(s.placeholder, height(30), QLatin1String(Looks::placeholder), false, frame, r));

    // The slider's name switches the whole pan block on, so the names for the layout and the label
    // must come with it; setPan fills the three together.
    if (!s.panSlider.isEmpty()) {
        auto *pan = new QVBoxLayout();
        applyLayout(pan, s.panLayout, r);
        pan->addWidget(makeLabel(s.panLabel, s.panLabelSize, QLatin1String(Looks::panLabel), true, frame, r));
        auto *slider = new DSlider(frame);
        r.add(slider, s.panSlider);
        applyLimits(slider, s.panSliderSize);
        slider->setFocusPolicy(Qt::WheelFocus);
        slider->setStyleSheet(QLatin1String(Looks::panSlider));
        // The range must be widened before the value is set: a slider starts with a maximum of 99
        // and would cut a larger starting value down to that. With 0 to 200 the middle is 100.
        slider->setMaximum(200);
        slider->setValue(s.panValue);
        slider->setOrientation(Qt::Horizontal);
        pan->addWidget(slider);
        layout->addLayout(pan);
    }

    buildBox(s.box, frame, layout, r);
    // A fixed gap of 50 px below the box, asked for by the bus pages.
    if (s.spacerAfterBox)
        layout->addItem(new QSpacerItem(20, 50, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // This spacer can grow, so it takes up the spare height and moves the level label and the
    // fader towards the bottom of the strip.
    if (s.stretchAfterBox)
        layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    if (!s.levelLabel.isEmpty())
        layout->addWidget(makeLabel(s.levelLabel, fixedSize(60, 20), QLatin1String(Looks::levelLabel), true, frame, r));

    // Has no parent until addLayout near the end of the function. Its widgets are created with the
    // strip frame as parent, so they are in their final place from the start.
    auto *grid = new QGridLayout();
    applyLayout(grid, s.faderGrid, r);
    // Cells are created in list order but placed by their column number. A spec can thus create
    // the meters before the fader and still show the fader on the left, as mainPage does; the grid
    // uses row 0 alone.
    for (const GridCell &cell : s.cells) {
        switch (cell.kind) {
        case GridCell::Fader: {
            auto *fader = new DSlider(frame);
            r.add(fader, s.fader);
            applyPolicy(fader, s.faderPolicy);
            // The width is fixed at 60 px. The height runs from the spec's minimum up to 250 px.
            applyLimits(fader, limits(60, s.faderMinHeight, 60, 250));
            fader->setSizeIncrement(QSize(20, 0));
            fader->setFocusPolicy(Qt::WheelFocus);
            fader->setStyleSheet(QLatin1String(Looks::fader));
            fader->setMinimum(0);
            // Set before the value, since the slider's starting maximum of 99 would otherwise cap
            // a fader position such as 200.
            fader->setMaximum(250);
            fader->setValue(s.faderValue);
            fader->setOrientation(Qt::Vertical);
            fader->setTickPosition(QSlider::TicksBothSides);
            grid->addWidget(fader, 0, cell.column, 1, 1);
            break;
        }
        // cell.meter is an index into s.meters and must be in range. Using one index in two cells
        // would register the same column name twice and stop the program.
        case GridCell::Meter:
            grid->addWidget(makeMeterColumn(s.meters.at(cell.meter), frame, r), 0, cell.column, 1, 1);
            break;
        case GridCell::Filler: {
            auto *filler = new QWidget(frame);
            r.add(filler, cell.filler);
            applyLimits(filler, cell.fillerSize);
            grid->addWidget(filler, 0, cell.column, 1, 1);
            break;
        }
        }
    }
    // Columns that the list does not cover keep a stretch of 0, so an empty list leaves the
    // sharing of width to the size policies and limits.
    for (int c = 0; c < s.columnStretch.size(); ++c)
        grid->setColumnStretch(c, s.columnStretch.at(c));
    layout->addLayout(grid);
    return frame;
}

// Builds two neighbouring strips in one frame, with the link label across both columns in row 0
// and the strips in row 1. The frame's colour shows around the strips when the pair is opaque.
QFrame *buildPair(const PairSpec &spec, QWidget *parent, Registry &r)
{
    auto *frame = new QFrame(parent);
    r.add(frame, spec.frame);
    frame->setMinimumSize(QSize(162, 0));
    if (spec.fixedWidth)
        frame->setMaximumSize(QSize(162, MAX));
    frame->setStyleSheet(Looks::pairFrame(spec.frame, spec.opaque));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    r.add(grid, spec.grid);
    // Horizontal and vertical gaps differ here, which is why the grid is registered directly and
    // not sent through applyLayout, with its single spacing.
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(buildStrip(spec.left, frame, r), 1, 0, 1, 1);
    grid->addWidget(buildStrip(spec.right, frame, r), 1, 1, 1, 1);
    QLabel *label = makeLabel(spec.label, limits(0, 25, -1, -1), QString(), true, frame, r);
    label->setFont(titleFont(16));
    // An unlinked pair hides the label but keeps its row, so the strips of
    // linked and unlinked pairs keep their buttons and faders on the same rows.
    QSizePolicy labelPolicy = label->sizePolicy();
    labelPolicy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(labelPolicy);
    grid->addWidget(label, 0, 0, 1, 2);
    return frame;
}

// Builds one page of the output stack holding one strip. The page is returned without being added;
// buildOutputSide does that, and the order there sets the page index.
QWidget *buildStackPage(const StackPageSpec &spec, QWidget *stack, Registry &r)
{
    auto *page = new QWidget(stack); // built where it stays
    r.add(page, spec.page);
    if (!spec.look.isEmpty())
        page->setStyleSheet(spec.look);
    auto *layout = new QVBoxLayout(page);
    applyLayout(layout, spec.layout, r);
    // With edgeSpacers the strip gets a fixed 3 px above and 15 px below; slaveOutputPage switches
    // both off so that its strip fills the page.
    if (spec.edgeSpacers)
        layout->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addWidget(buildStrip(spec.strip, page, r));
    if (spec.edgeSpacers)
        layout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    return page;
}

// Makes a thin dividing label without text. How thin it is and whether it grows is left to the
// limits and the policy given by the caller, who also adds it to a layout.
QLabel *buildSeparator(const QString &name, const Limits &size, const Policy &sizePolicy, QWidget *parent,
                       Registry &r)
{
    auto *label = new QLabel(parent);
    r.add(label, name);
    applyPolicy(label, sizePolicy);
    applyLimits(label, size);
    label->setStyleSheet(QLatin1String(Looks::separator));
    return label;
}

// Builds the scrolling list of page buttons and returns its area. The buttons are created and
// registered but not connected here. If spacer is not null it receives the stretch item at the end
// of the list.
QScrollArea *buildSelectorColumn(const SelectorColumnSpec &spec, QWidget *parent, Registry &r, QSpacerItem **spacer)
{
    auto *area = new QScrollArea(parent);
    r.add(area, spec.area);
    area->setMinimumSize(spec.areaMin);
    area->setMaximumSize(QSize(spec.areaMaxWidth, MAX));
    area->setStyleSheet(QLatin1String(Looks::sendArea));
    // With the vertical bar permanently shown, the width left for the buttons does not jump when
    // the list grows past the visible height.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget(area->viewport()); // built where it stays
    r.add(contents, spec.contents);
    // A starting size; since the area is resizable, it adapts the contents to the viewport
    // afterwards.
    contents->setGeometry(QRect(QPoint(0, 0), spec.contentsSize));
    contents->setStyleSheet(QLatin1String(Looks::sendList));
    auto *list = new QVBoxLayout(contents);
    applyLayout(list, {spec.layout, 0, margins(0, 0, 0, 0)}, r);
    QFont font;
    font.setPointSize(spec.fontPoints);
    font.setBold(false);
    font.setWeight(50);
    // The look stays empty on purpose of the list's sheet: the QToolButton rules in sendList, set
    // on the contents, style the buttons. The height is fixed for the whole list, while the width
    // limits come from each entry.
    for (const SelectorSpec &sel : spec.buttons) {
        ButtonSpec b;
        b.name = sel.name;
        b.size = limits(sel.minWidth, spec.buttonHeight, sel.maxWidth, spec.buttonHeight);
        QToolButton *button = makeButton(b, contents, r);
        button->setFont(font);
        list->addWidget(button);
    }
    // Takes the spare height, so a short list stays at the top and its buttons do not spread out.
    auto *end = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    list->addItem(end);
    // The layout owns the item. The pointer given out is for finding or moving it, and must not be
    // deleted while the item is still in the list.
    if (spacer)
        *spacer = end;
    // Comes after the layout is set and filled, as QScrollArea requires of a contents widget; from
    // here on the area owns it.
    area->setWidget(contents);
    return area;
}

namespace {

// Segments of one main meter column, top to bottom.
struct SegmentSpec {
    // Appended to the side's name, so the red segment on the left becomes progressBar_L3.
    const char *suffix;
    // Height in pixels, and the part of the level scale that this segment covers.
    int height, minimum, maximum;
    const char *look;
};
// The ranges meet at 90 and 120. QProgressBar ignores a value outside its range, so a level has to
// be clamped for each segment: level 100 means 90 for green, 100 for yellow and 120 for red. The
// scale is stretched towards the top, with yellow using 110 px for 30 steps and green 200 px for
// 90.
const SegmentSpec kSegments[3] = {
    {"3", 40, 120, 127, Looks::redSegment},
    {"2", 110, 90, 120, Looks::yellowSegment},
    {"1", 200, 0, 90, Looks::greenSegment},
};

// Stacks the three segments of one side without gaps. Object names are made from side alone, so a
// second main meter in the same Registry would clash with the first.
QFrame *buildMeterColumn(const MainMeterSpec &spec, const QString &side, const QString &layoutName, QWidget *panel,
                         Registry &r)
{
    auto *bar = new QFrame(panel);
    r.add(bar, QStringLiteral("progressBar_") + side);
    // With heightsAreLimits the given height is just a cap and the column may shrink to nothing;
    // otherwise minimum and maximum agree and the height is fixed.
    bar->setMinimumSize(spec.columnSize.width(), spec.heightsAreLimits ? 0 : spec.columnSize.height());
    bar->setMaximumSize(spec.columnSize);
    bar->setStyleSheet(QLatin1String(Looks::barFrame));
    bar->setFrameShape(QFrame::NoFrame);
    bar->setFrameShadow(QFrame::Raised);
    auto *column = new QVBoxLayout(bar);
    applyLayout(column, {layoutName, 0, margins(0, 0, 0, 0)}, r);
    for (const SegmentSpec &seg : kSegments) {
        auto *segment = new QProgressBar(bar);
        r.add(segment, QStringLiteral("progressBar_") + side + QLatin1String(seg.suffix));
        applyPolicy(segment, policy(QSizePolicy::Minimum, QSizePolicy::Minimum));
        // The segment whose range starts at 0 is the green one, and its height comes from the spec
        // in place of the table's 200. A page can thus shorten the meter without touching yellow
        // or red.
        const int segmentHeight = seg.minimum == 0 ? spec.greenHeight : seg.height;
        applyLimits(segment, spec.heightsAreLimits ? limits(spec.segmentWidth, 0, spec.segmentWidth, segmentHeight)
                                                   : fixedSize(spec.segmentWidth, segmentHeight));
        segment->setStyleSheet(QLatin1String(seg.look));
        segment->setMinimum(seg.minimum);
        segment->setMaximum(seg.maximum);
        // Starting at its own minimum shows the segment empty; for red that is 120, not 0.
        segment->setValue(seg.minimum);
        segment->setAlignment(Qt::AlignCenter);
        segment->setTextVisible(true);
        segment->setOrientation(Qt::Vertical);
        segment->setInvertedAppearance(false);
        segment->setTextDirection(QProgressBar::BottomToTop);
        column->addWidget(segment);
    }
    return bar;
}

} // namespace

// Builds the stereo output meter, a frame with a left and a right column. Both columns get their
// sizes from the same spec and differ in side and layout name.
QFrame *buildMainMeter(const MainMeterSpec &spec, QWidget *parent, Registry &r)
{
    auto *frame = new QFrame(parent);
    r.add(frame, spec.frame);
    // The same rule as for the columns inside: heights are either caps or fixed, so the frame and
    // its bars shrink together.
    frame->setMinimumSize(spec.frameSize.width(), spec.heightsAreLimits ? 0 : spec.frameSize.height());
    frame->setMaximumSize(spec.frameSize);
    // A null look in the spec selects the default panel with top and left border.
    frame->setStyleSheet(QLatin1String(spec.frameLook ? spec.frameLook : Looks::meterPanel));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    auto *row = new QHBoxLayout(frame);
    applyLayout(row, {spec.layout, spec.spacing, margins(spec.sideMargin, 0, spec.sideMargin, 0)}, r);
    row->addWidget(buildMeterColumn(spec, QStringLiteral("L"), spec.leftLayout, frame, r));
    row->addWidget(buildMeterColumn(spec, QStringLiteral("R"), spec.rightLayout, frame, r));
    return frame;
}

// Sets up the page, the scroll area and the row that takes the strips. The returned pointers are
// for the caller to fill: strips go into row with contents as their parent, and finishStripArea
// must follow, because the area is not yet in the top layout here.
OverviewFrame buildOverviewFrame(QWidget *page, const QString &pageName, const QSize &pageSize,
                                 const QString &topLayout, const QSize &contentsSize, Registry &r)
{
    // A name the page already has is kept. The sheet set next selects by pageName, so the
    // background shows when the two agree.
    if (page->objectName().isEmpty())
        page->setObjectName(pageName);
    page->resize(pageSize);
    page->setStyleSheet(QString::fromLatin1(Looks::page).arg(pageName));
    // The page is a QWidget subclass: its sheet's background is drawn only
    // when asked for (else the window's black shows right of the strips).
    page->setAttribute(Qt::WA_StyledBackground, true);

    OverviewFrame f;
    f.top = new QHBoxLayout(page);
    applyLayout(f.top, {topLayout, 0, margins(0, 0, 0, 0)}, r);
    f.area = new QScrollArea(page);
    // This name and that of the contents are fixed, so one Registry can hold a single overview
    // frame.
    r.add(f.area, QStringLiteral("scrollArea"));
    f.area->setStyleSheet(QLatin1String(Looks::scrollArea));
    f.area->setWidgetResizable(true);
    // Starts without a parent; setWidget at the end of the function gives it to the scroll area.
    f.contents = new QWidget();
    r.add(f.contents, QStringLiteral("scrollAreaWidgetContents"));
    f.contents->setGeometry(QRect(QPoint(0, 0), contentsSize));
    f.contents->setStyleSheet(QString::fromLatin1(Looks::scrollContents).arg(QStringLiteral("scrollAreaWidgetContents")));
    f.row = new QHBoxLayout(f.contents);
    applyLayout(f.row, {QStringLiteral("horizontalLayout"), 2, margins(3, 3, 3, 3)}, r);
    // In the area before the strips are built: hundreds of strips are then
    // never moved into a styled parent as one tree, which re-styles them all.
    f.area->setWidget(f.contents);
    return f;
}

// Closes the page after the last strip. The stretch item takes the width left over, so the strips
// stay together on the left, and the area then joins the top layout. A strip appended to the row
// later would land to the right of the spacer, so insert it before the returned item.
QSpacerItem *finishStripArea(const OverviewFrame &f)
{
    auto *spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    f.row->addItem(spacer);
    f.top->addWidget(f.area);
    return spacer;
}

// Builds the output part of a page: the stack of output strips, and beside it the selector list
// above the main meter. The returned layout has no parent, and the caller must add it to the
// page's layout. selectorSpacer is handed on to buildSelectorColumn and may be null.
QHBoxLayout *buildOutputSide(const QVector<StackPageSpec> &pages, const SelectorColumnSpec &selectors,
                             QWidget *page, Registry &r, QSpacerItem **selectorSpacer)
{
    auto *side = new QHBoxLayout();
    applyLayout(side, {QStringLiteral("horizontalLayout_2"), 0, Margins()}, r);
    auto *stack = new QStackedWidget(page);
    r.add(stack, QStringLiteral("stackedWidget"));
    // Minimum and maximum fix the stack at 80 px, so switching pages does not shift what stands
    // beside it.
    stack->setMinimumSize(QSize(80, 0));
    stack->setMaximumSize(QSize(80, MAX));
    stack->setStyleSheet(QLatin1String(Looks::stack));
    // The position in pages becomes the stack index, and the first page added is the one shown at
    // the start. Changing the order changes what an index selects.
    for (const StackPageSpec &spec : pages)
        stack->addWidget(buildStackPage(spec, stack, r));
    side->addWidget(stack);

    auto *column = new QVBoxLayout();
    applyLayout(column, {QStringLiteral("verticalLayout_2"), 0, Margins()}, r);
    column->addWidget(buildSelectorColumn(selectors, page, r, selectorSpacer));
    // Uses the spec's default values, including the names in it.
    column->addWidget(buildMainMeter(MainMeterSpec(), page, r));
    side->addLayout(column);
    return side;
}

// ---------------------------------------------------------------------------
// Strip shapes, each filled from a name table.

namespace {

// Left at their defaults, spacing and margins mean "not given", and applyLayout then sets neither.
LayoutSpec layoutSpec(const QString &name, int spacing = -1, Margins m = Margins())
{
    LayoutSpec spec;
    spec.name = name;
    spec.spacing = spacing;
    spec.margins = m;
    return spec;
}

// Leaves size and policy unset, so the button keeps its natural ones. An empty name is allowed
// here: buildStrip skips such a button.
ButtonSpec button(const QString &name, const char *look)
{
    ButtonSpec b;
    b.name = name;
    b.look = QLatin1String(look);
    return b;
}

// A small send button of fixed 28 by 24 px. The box sizes 59 by 26 and 59 by 101 used below are
// worked out from these numbers, so change them together.
ButtonSpec assignButton(const QString &name, const char *look)
{
    ButtonSpec b = button(name, look);
    b.size = fixedSize(28, 24);
    b.sizePolicy = policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

GridCell faderCell()
{
    GridCell c;
    c.kind = GridCell::Fader;
    c.column = 0;
    return c;
}

// column is the place in the fader grid, meter the index into StripSpec::meters. The two are
// independent: slaveReturnStrip shows its meter 0 in column 2.
GridCell meterCell(int column, int meter)
{
    GridCell c;
    c.kind = GridCell::Meter;
    c.column = column;
    c.meter = meter;
    return c;
}

// Copies names without checking them. A missing meter name gives a column with just a filler, but
// a missing column, grid or upper filler name stops the program when the strip is built.
MeterColumnSpec leftColumn(const Names &n)
{
    MeterColumnSpec m;
    m.column = n(Role::LeftColumn);
    m.grid = n(Role::LeftGrid);
    m.topFiller = n(Role::LeftTop);
    m.meter = n(Role::LeftMeter);
    m.bottomFiller = n(Role::LeftBottom);
    return m;
}

// Call it for strips that do have a right column. busPage and slaveOutputPage test
// Role::RightMeter first, since a column with empty names cannot be registered.
MeterColumnSpec rightColumn(const Names &n)
{
    MeterColumnSpec m;
    m.column = n(Role::RightColumn);
    m.grid = n(Role::RightGrid);
    m.topFiller = n(Role::RightTop);
    m.meter = n(Role::RightMeter);
    m.bottomFiller = n(Role::RightBottom);
    return m;
}

// Frame, layout, name field, title, enter, mute and PFL of a strip.
StripSpec stripHead(const Names &n, const char *titleLook = Looks::title)
{
    // Roles that the table lacks come back empty and are dropped later by buildStrip. The DCA
    // table, for example, has no name field and no PFL, so those strips show neither, without a
    // special case here.
    StripSpec s;
    s.frame = n(Role::Frame);
    s.frameLook = QLatin1String(Looks::strip);
    s.layout = layoutSpec(n(Role::Layout), 2, margins(8, 8, 8, 8));
    s.nameEdit = n(Role::Name);
    s.title = n(Role::Title);
    s.titleLook = QLatin1String(titleLook);
    s.enter = button(n(Role::Enter), Looks::enter);
    s.mute = button(n(Role::Mute), Looks::mute);
    s.pfl = button(n(Role::Pfl), Looks::pfl);
    return s;
}

// Fills names and layout but no sizes, so the limits for label and slider stay at the spec's
// defaults unless the strip maker sets them.
void setPan(StripSpec &s, const Names &n)
{
    s.panLayout = layoutSpec(n(Role::PanLayout), 0);
    s.panLabel = n(Role::PanLabel);
    s.panSlider = n(Role::Pan);
}

// Names the stacked pair and the single placeholder below it. These labels take the place that
// phantom or pan have on other strips.
void setPlaceholders(StripSpec &s, const Names &n)
{
    s.placeholderPair = layoutSpec(n(Role::PlaceholderPair), 0);
    s.upperPlaceholder = n(Role::Upper);
    s.lowerPlaceholder = n(Role::Lower);
    s.placeholder = n(Role::Placeholder);
}

// The send frame with L, R and SUB1 to SUB4 in three rows.
BoxSpec sendRows(const Names &n)
{
    BoxSpec box;
    box.kind = BoxSpec::ButtonRows;
    box.frame = n(Role::Box);
    box.layout = layoutSpec(n(Role::BoxLayout), 1, margins(1, 1, 1, 1));
    box.look = QLatin1String(Looks::send);
    box.rowLayouts = QStringList{n(Role::Row1), n(Role::Row2), n(Role::Row3)};
    // The order matters: buildBox deals the buttons out two by two, so L and R go to Row1, Sub1
    // and Sub2 to Row2, Sub3 and Sub4 to Row3.
    for (Role r : {Role::AssignL, Role::AssignR, Role::Sub1, Role::Sub2, Role::Sub3, Role::Sub4})
        box.buttons.append(assignButton(n(r), Looks::assign));
    return box;
}

// A transparent box without buttons for strips that have no sends. The frame and its layout still
// need names, since both are registered.
BoxSpec emptyBox(const Names &n)
{
    BoxSpec box;
    box.kind = BoxSpec::Empty;
    box.frame = n(Role::Box);
    box.layout = layoutSpec(n(Role::BoxLayout), 1, margins(1, 1, 1, 1));
    box.look = QLatin1String(Looks::emptyBox);
    return box;
}

// Fader and level label; a grid of spacing 0 without right margin.
void setFader(StripSpec &s, const Names &n)
{
    s.levelLabel = n(Role::Level);
    s.faderGrid = layoutSpec(n(Role::Grid), 0, margins(-1, -1, 0, -1));
    s.fader = n(Role::Fader);
}

} // namespace

// Spec of a mono input: phantom, pan, six sends, fader and one meter. masterInputPair adjusts the
// result for the first channels, so what is set here is the common case.
StripSpec inputStrip(const Names &n)
{
    StripSpec s = stripHead(n);
    s.phantom = button(n(Role::Phantom), Looks::phantom);
    setPan(s, n);
    s.panLabelSize = limits(20, 20, 2000, 20);
    s.box = sendRows(n);
    s.levelLabel = n(Role::Level);
    s.faderGrid = layoutSpec(n(Role::Grid));   // the strip layout's spacing
    s.fader = n(Role::Fader);
    s.faderPolicy = policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    s.meters = {leftColumn(n)};
    s.cells = {faderCell(), meterCell(1, 0)};
    return s;
}

// Spec of a stereo source with a meter per side. widePan lets the pan label and slider grow with
// the strip; without it they keep the default limits of StripSpec.
StripSpec stereoStrip(const Names &n, bool widePan)
{
    StripSpec s = stripHead(n);
    s.placeholder = n(Role::Placeholder);
    setPan(s, n);
    if (widePan) {
        s.panLabelSize = limits(20, 20, 2000, 20);
        s.panSliderSize = limits(50, 20, MAX, 20);
    }
    s.box = sendRows(n);
    setFader(s, n);
    s.meters = {leftColumn(n), rightColumn(n)};
    // Index 0 is the left meter and 1 the right, in the order of the list above; the fader stands
    // to the left of both.
    s.cells = {faderCell(), meterCell(1, 0), meterCell(2, 1)};
    return s;
}

// Spec of an effect return: no pan and no sends, with placeholders and an empty box in their
// stead. With maxWidth 80 the strip is fixed at its minimum width, with 100 it may grow by 20 px.
StripSpec effectStrip(const Names &n, int maxWidth)
{
    StripSpec s = stripHead(n);
    s.frameSize = limits(80, 280, maxWidth, MAX);
    setPlaceholders(s, n);
    s.box = emptyBox(n);
    setFader(s, n);
    s.meters = {leftColumn(n), rightColumn(n)};
    s.cells = {faderCell(), meterCell(1, 0), meterCell(2, 1)};
    return s;
}

// Spec of a DCA group, which carries no signal meter of its own. The clear button borrows the look
// of the enter button, and placeholders and an empty box stand where other strips have more
// controls.
StripSpec dcaStrip(const Names &n)
{
    StripSpec s = stripHead(n);
    s.frameSize = limits(80, 280, 100, MAX);
    s.clear = button(n(Role::Clear), Looks::enter);
    setPlaceholders(s, n);
    s.box = emptyBox(n);
    setFader(s, n);
    s.meters = {leftColumn(n)};   // a column with a filler and no meter
    // The extra filler is optional and goes into column 2, to the right of the meter column. It is
    // appended first and so created before the fader, which does not affect its place.
    const QString extra = n(Role::Extra);
    if (!extra.isEmpty()) {
        GridCell cell;
        cell.kind = GridCell::Filler;
        cell.column = 2;
        cell.filler = extra;
        cell.fillerSize = limits(0, 240, MAX, 296);
        s.cells.append(cell);
    }
    s.cells.append(faderCell());
    s.cells.append(meterCell(1, 0));
    return s;
}

// Spec of the main output page. The page draws background and border through its own sheet, and
// the strip frame inside has none.
StackPageSpec mainPage(const Names &n)
{
    StackPageSpec p;
    p.page = n(Role::Page);
    p.look = QString::fromLatin1(Looks::busPage).arg(p.page);
    p.layout = layoutSpec(n(Role::PageLayout), 0, margins(2, 0, 0, 0));
    StripSpec &s = p.strip;
    // Replaces the whole strip, so it has to come before the other settings; anything set earlier
    // would be lost.
    s = stripHead(n, Looks::mainTitle);
    s.frameSize = limits(80, 280, 100, MAX);
    // Drops the look set by stripHead, whose border and lighter grey would otherwise cover the
    // page's own.
    s.frameLook.clear();
    s.layout = layoutSpec(n(Role::Layout), 2, margins(-1, 8, 8, 8));
    s.placeholder = n(Role::Placeholder);
    setPan(s, n);
    s.box = emptyBox(n);
    setFader(s, n);
    s.faderMinHeight = 180;
    s.meters = {leftColumn(n), rightColumn(n)};
    // The meters are created first, yet the fader still shows on the left, because it holds column
    // 0.
    s.cells = {meterCell(1, 0), meterCell(2, 1), faderCell()};
    return p;
}

// Spec of one bus page. Layout spacing and margins follow grid, and the number of meters follows
// from the names: a page whose table gives no right meter gets one column.
StackPageSpec busPage(const Names &n, BusGrid grid)
{
    StackPageSpec p;
    p.page = n(Role::Page);
    p.look = QString::fromLatin1(Looks::busPage).arg(p.page);
    p.layout = layoutSpec(n(Role::PageLayout), 0, margins(2, 0, 0, 0));
    StripSpec &s = p.strip;
    s = stripHead(n);
    s.frameSize = limits(80, 380, 80, MAX);
    s.frameLook.clear();
    // The Defaults variant leaves spacing and margins to the style, also for the strip's main
    // layout; the other two share explicit values.
    if (grid == BusGrid::Defaults)
        s.layout = layoutSpec(n(Role::Layout));
    else
        s.layout = layoutSpec(n(Role::Layout), 2, margins(9, 8, 8, 8));
    setPlaceholders(s, n);
    s.box.kind = BoxSpec::ButtonRow;
    s.box.frame = n(Role::Box);
    s.box.layout = layoutSpec(n(Role::BoxLayout), 1, margins(1, 1, 1, 1));
    // Just fits the two buttons: 28 + 1 + 28 plus margins of 1 on each side is 59 wide, and 24
    // plus 2 is 26 high.
    s.box.size = fixedSize(59, 26);
    s.box.look = QLatin1String(Looks::send);
    s.box.buttons = {assignButton(n(Role::AssignL), Looks::assignLeft),
                     assignButton(n(Role::AssignR), Looks::assignRight)};
    s.spacerAfterBox = true;
    s.levelLabel = n(Role::Level);
    // The variants differ in the top margin and the spacing of the fader grid. With spacing not
    // given, the nested grid takes that of the strip's layout.
    switch (grid) {
    case BusGrid::Defaults:
        s.faderGrid = layoutSpec(n(Role::Grid));
        break;
    case BusGrid::TopMargin:
        s.faderGrid = layoutSpec(n(Role::Grid), -1, margins(-1, 0, -1, -1));
        break;
    case BusGrid::TopMarginNoSpacing:
        s.faderGrid = layoutSpec(n(Role::Grid), 0, margins(-1, 0, -1, -1));
        break;
    }
    s.fader = n(Role::Fader);
    s.faderMinHeight = 180;
    s.meters = {leftColumn(n)};
    // Tested before rightColumn is used, because its empty names would stop the program in the
    // Registry.
    if (n(Role::RightMeter).isEmpty()) {
        s.cells = {faderCell(), meterCell(1, 0)};
    } else {
        MeterColumnSpec right = rightColumn(n);
        // Equal width limits fix the right column at 7 px; its height may vary between 240 and
        // 296.
        right.size = limits(7, 240, 7, 296);
        right.bottomFirst = true;
        right.meterEmptySheet = true;
        s.meters.append(right);
        // Creates the right column first and the left one last. On screen the order is still
        // fader, left, right, by columns 0, 1 and 2.
        s.cells = {meterCell(2, 1), faderCell(), meterCell(1, 0)};
    }
    return p;
}

namespace {

// The slave unit's box: SUB1 to SUB8 in four rows of two.
BoxSpec fourSendRows(const Names &n, Margins rowMargins)
{
    BoxSpec box;
    box.kind = BoxSpec::ButtonRows;
    box.frame = n(Role::Box);
    box.layout = layoutSpec(n(Role::BoxLayout), 1, margins(1, 1, 1, 1));
    // Exactly holds four rows of two buttons: 28 + 1 + 28 + 2 is 59 wide; four times 24, three
    // gaps of 1 and margins of 2 make 101 high. A fifth row would need a new height.
    box.size = fixedSize(59, 101);
    box.look = QLatin1String(Looks::send);
    box.rowLayouts = QStringList{n(Role::Row1), n(Role::Row2), n(Role::Row3), n(Role::Row4)};
    box.rowMargins = rowMargins;
    // Taken in pairs by buildBox, so Row1 holds Sub1 and Sub2, and Row4 holds Sub7 and Sub8.
    for (Role r : {Role::Sub1, Role::Sub2, Role::Sub3, Role::Sub4, Role::Sub5, Role::Sub6, Role::Sub7, Role::Sub8})
        box.buttons.append(assignButton(n(r), Looks::sendSwitch));
    return box;
}

} // namespace

// Spec of a slave unit's input. It sets no pan names, so buildStrip leaves that block out and the
// send box follows the phantom button.
StripSpec slaveInputStrip(const Names &n)
{
    StripSpec s = stripHead(n);
    s.phantom = button(n(Role::Phantom), Looks::phantom);
    s.box = fourSendRows(n, margins(-1, -1, -1, 0));
    s.levelLabel = n(Role::Level);
    s.faderGrid = layoutSpec(n(Role::Grid));
    s.fader = n(Role::Fader);
    s.meters = {leftColumn(n)};
    s.cells = {faderCell(), meterCell(1, 0)};
    return s;
}

// Spec of a slave unit's return strip. Whether it has sends is read from the table: an empty name
// for Sub1 gives an empty box.
StripSpec slaveReturnStrip(const Names &n)
{
    StripSpec s = stripHead(n);
    s.placeholder = n(Role::Placeholder);
    if (n(Role::Sub1).isEmpty()) {
        s.box = emptyBox(n);
    } else {
        s.box = fourSendRows(n, Margins());
    }
    // Set for both cases, so the empty box takes the same 59 by 101 px as a filled one and the
    // level label and fader stay level with those of strips that have sends.
    s.box.size = fixedSize(59, 101);
    s.levelLabel = n(Role::Level);
    s.faderGrid = layoutSpec(n(Role::Grid), 0);
    s.fader = n(Role::Fader);
    // The right column comes first in the list, and the cells below undo that on screen: meter 0,
    // the right one, goes to column 2 and meter 1 to column 1.
    s.meters = {rightColumn(n), leftColumn(n)};
    s.cells = {faderCell(), meterCell(2, 0), meterCell(1, 1)};
    return s;
}

// Spec of a slave unit's output page. Here the strip frame carries the look, not the page, and
// with no margins or edge spacers it fills the page.
StackPageSpec slaveOutputPage(const Names &n)
{
    StackPageSpec p;
    p.page = n(Role::Page);
    p.layout = layoutSpec(n(Role::PageLayout), 0, margins(0, 0, 0, 0));
    p.edgeSpacers = false;
    StripSpec &s = p.strip;
    s = stripHead(n);
    s.frameLook = QLatin1String(Looks::outputStrip);
    s.layout = layoutSpec(n(Role::Layout), 8, margins(8, 8, 8, 8));
    // The growing spacer takes the spare height, so label and fader sit at the bottom of the page.
    s.stretchAfterBox = true;
    s.levelLabel = n(Role::Level);
    s.faderGrid = layoutSpec(n(Role::Grid), -1, margins(-1, 0, -1, -1));
    s.fader = n(Role::Fader);
    s.faderMinHeight = 180;
    s.meters = {leftColumn(n)};
    s.cells = {faderCell(), meterCell(1, 0)};
    // A stereo output replaces the grid settings made above for one meter and puts the right
    // column third. The test also keeps empty names away from rightColumn.
    if (!n(Role::RightMeter).isEmpty()) {
        s.faderGrid = layoutSpec(n(Role::Grid), 0, margins(-1, -1, 0, -1));
        s.meters.append(rightColumn(n));
        s.cells.append(meterCell(2, 1));
    }
    return p;
}

// ---------------------------------------------------------------------------
// Name tables of the master overview.

namespace {

// One line of a name table: a role and its object name for each of N strips, so a strip's names
// are read down a column. An entry left out at the end is a null pointer and reads as an empty
// name.
template <int N>
struct Row {
    Role role;
    const char *names[N];
};

// The names of strip i of a table; roles the table does not hold come from
// the fallback, or are empty.
template <int N, std::size_t R>
Names column(const Row<N> (&rows)[R], int i, Names fallback = Names())
{
    // The table is held by reference, so it must outlive the returned function; the tables below
    // are namespace constants and do. The index i is not checked against N.
    return [&rows, i, fallback](Role role) -> QString {
        for (const Row<N> &row : rows) {
            // The first row with the role decides, even when its name is empty: the fallback is
            // asked for roles without a row, not for blank entries. That is how "" in kBusRows
            // stays empty for pages 1 to 4.
            if (row.role == role)
                return QString::fromLatin1(row.names[i]);
        }
        return fallback ? fallback(role) : QString();
    };
}

// Input channels 1 .. 32: strip frame, send frame, meter column.
const char *const kInputNames[32][3] = {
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

// Stereo 1, stereo 2, digital.
const Row<3> kStereoRows[] = {
    {Role::Frame, {"frame_16", "frame_59", "frame_18"}},
    {Role::Layout, {"verticalLayout_18", "verticalLayout_65", "verticalLayout_21"}},
    {Role::Name, {"lineEdit_Name_ST1", "lineEdit_Name_ST2", "lineEdit_Name_Digital"}},
    {Role::Title, {"label_T_ST1", "label_T_ST2", "label_T_Digital"}},
    {Role::Enter, {"toolButton_enter_ST1", "toolButton_enter_ST2", "toolButton_enter_digital"}},
    {Role::Mute, {"toolButton_mute_ST1", "toolButton_mute_ST2", "toolButton_mute_digital"}},
    {Role::Pfl, {"toolButton_PFL_ST1", "toolButton_PFL_ST2", "toolButton_PFL_Digital"}},
    {Role::Placeholder, {"label_19", "label_20", "label_18"}},
    {Role::PanLayout, {"verticalLayout_41", "verticalLayout_66", "verticalLayout_43"}},
    {Role::PanLabel, {"label_ST1_PAN", "label_ST2_PAN", "label_DIGITAL_PAN"}},
    {Role::Pan, {"horizontalSlider_ST1_Pan", "horizontalSlider_ST2_Pan", "horizontalSlider_DIGITAL_Pan"}},
    {Role::Box, {"frame_sned_33", "frame_sned_39", "frame_sned_34"}},
    {Role::BoxLayout, {"verticalLayout_137", "verticalLayout_145", "verticalLayout_138"}},
    {Role::Row1, {"horizontalLayout_146", "horizontalLayout_152", "horizontalLayout_149"}},
    {Role::AssignL, {"toolButton_ST1_L", "toolButton_ST2_L", "toolButton_DIGITAL_L"}},
    {Role::AssignR, {"toolButton_ST1_R", "toolButton_ST2_R", "toolButton_DIGITAL_R"}},
    {Role::Row2, {"horizontalLayout_147", "horizontalLayout_153", "horizontalLayout_150"}},
    {Role::Sub1, {"toolButton_ST1_SUB1", "toolButton_ST2_SUB1", "toolButton_DIG_SUB1"}},
    {Role::Sub2, {"toolButton_ST1_SUB2", "toolButton_ST2_SUB2", "toolButton_DIG_SUB2"}},
    {Role::Row3, {"horizontalLayout_148", "horizontalLayout_154", "horizontalLayout_151"}},
    {Role::Sub3, {"toolButton_ST1_SUB3", "toolButton_ST2_SUB3", "toolButton_DIG_SUB3"}},
    {Role::Sub4, {"toolButton_ST1_SUB4", "toolButton_ST2_SUB4", "toolButton_DIG_SUB4"}},
    {Role::Level, {"label_ST1", "label_ST2", "label_digital"}},
    {Role::Grid, {"gridLayout_65", "gridLayout_107", "gridLayout_73"}},
    {Role::Fader, {"horizontalSlider_ST1", "horizontalSlider_ST2", "horizontalSlider_Digital"}},
    {Role::LeftColumn, {"gridWidget_34", "gridWidget_58", "gridWidget_52"}},
    {Role::LeftGrid, {"gridLayout_71", "gridLayout_111", "gridLayout_89"}},
    {Role::LeftTop, {"widget_97", "widget_98", "widget_151"}},
    {Role::LeftMeter, {"vumeter_in_L_ST1", "vumeter_in_L_ST2", "vumeter_in_L_DIG"}},
    {Role::LeftBottom, {"widget_99", "widget_101", "widget_153"}},
    {Role::RightColumn, {"gridWidget_35", "gridWidget_59", "gridWidget_53"}},
    {Role::RightGrid, {"gridLayout_72", "gridLayout_123", "gridLayout_90"}},
    {Role::RightTop, {"widget_100", "widget_104", "widget_154"}},
    {Role::RightMeter, {"vumeter_in_R_ST1", "vumeter_in_R_ST2", "vumeter_in_R_DIG"}},
    {Role::RightBottom, {"widget_102", "widget_106", "widget_156"}},
};

// Effect returns 1 .. 4.
const Row<4> kEffectRows[] = {
    {Role::Frame, {"frame_20", "frame_21", "frame_50", "frame_48"}},
    {Role::Layout, {"verticalLayout_25", "verticalLayout_62", "verticalLayout_114", "verticalLayout_67"}},
    {Role::Name, {"lineEdit_Name_EFF1", "lineEdit_Name_EFF2", "lineEdit_Name_EFF3", "lineEdit_Name_EFF4"}},
    {Role::Title, {"label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4"}},
    {Role::Enter, {"toolButton_enter_EFF1", "toolButton_enter_EFF2", "toolButton_enter_EFF3",
                "toolButton_enter_EFF4"}},
    {Role::Mute, {"toolButton_mute_EFF1", "toolButton_mute_EFF2", "toolButton_mute_EFF3", "toolButton_mute_EFF4"}},
    {Role::Pfl, {"toolButton_PFL_EFF1", "toolButton_PFL_EFF2", "toolButton_PFL_EFF3", "toolButton_PFL_EFF4"}},
    {Role::PlaceholderPair, {"verticalLayout_58", "verticalLayout_59", "verticalLayout_115", "verticalLayout_113"}},
    {Role::Upper, {"label_DIGITAL_L_3", "label_DIGITAL_L_6", "label_DIGITAL_L_48", "label_DIGITAL_L_44"}},
    {Role::Lower, {"label_DIGITAL_L_5", "label_DIGITAL_L_7", "label_DIGITAL_L_49", "label_DIGITAL_L_45"}},
    {Role::Placeholder, {"label_32", "label_33", "label_46", "label_45"}},
    {Role::Box, {"frame_sned_35", "frame_sned_36", "frame_sned_37", "frame_sned_38"}},
    {Role::BoxLayout, {"verticalLayout_139", "verticalLayout_143", "verticalLayout_141", "verticalLayout_142"}},
    {Role::Level, {"label_EFF1", "label_EFF2", "label_EFF3", "label_EFF4"}},
    {Role::Grid, {"gridLayout_75", "gridLayout_77", "gridLayout_79", "gridLayout_70"}},
    {Role::Fader, {"horizontalSlider_EFF1", "horizontalSlider_EFF2", "horizontalSlider_EFF3",
                "horizontalSlider_EFF4"}},
    {Role::LeftColumn, {"gridWidget_50", "gridWidget_48", "gridWidget_46", "gridWidget_44"}},
    {Role::LeftGrid, {"gridLayout_87", "gridLayout_85", "gridLayout_83", "gridLayout_81"}},
    {Role::LeftTop, {"widget_145", "widget_139", "widget_133", "widget_127"}},
    {Role::LeftMeter, {"vumeter_in_L_Fx1", "vumeter_in_L_Fx2", "vumeter_in_L_Fx3", "vumeter_in_L_Fx4"}},
    {Role::LeftBottom, {"widget_147", "widget_141", "widget_135", "widget_129"}},
    {Role::RightColumn, {"gridWidget_51", "gridWidget_49", "gridWidget_47", "gridWidget_45"}},
    {Role::RightGrid, {"gridLayout_88", "gridLayout_86", "gridLayout_84", "gridLayout_82"}},
    {Role::RightTop, {"widget_148", "widget_142", "widget_136", "widget_130"}},
    {Role::RightMeter, {"vumeter_in_R_Fx1", "vumeter_in_R_Fx2", "vumeter_in_R_Fx3", "vumeter_in_R_Fx4"}},
    {Role::RightBottom, {"widget_150", "widget_144", "widget_138", "widget_132"}},
};

// DCA groups 1 .. 8.
const Row<8> kDcaRows[] = {
    {Role::Frame, {"frame_68", "frame_67", "frame_61", "frame_66", "frame_65", "frame_64", "frame_63", "frame_62"}},
    {Role::Layout, {"verticalLayout_149", "verticalLayout_187", "verticalLayout_166", "verticalLayout_184",
                "verticalLayout_178", "verticalLayout_175", "verticalLayout_172", "verticalLayout_169"}},
    {Role::Title, {"label_T_Fx4_2", "label_T_DCA2", "label_T_DCA3", "label_T_DCA4", "label_T_DCA5", "label_T_DCA6",
                "label_T_DCA7", "label_T_DCA8"}},
    {Role::Enter, {"toolButton_enter_DCA1", "toolButton_enter_DCA2", "toolButton_enter_DCA3",
                "toolButton_enter_DCA4", "toolButton_enter_DCA5", "toolButton_enter_DCA6", "toolButton_enter_DCA7",
                "toolButton_enter_DCA8"}},
    {Role::Mute, {"toolButton_mute_DCA1", "toolButton_mute_DCA2", "toolButton_mute_DCA3", "toolButton_mute_DCA4",
                "toolButton_mute_DCA5", "toolButton_mute_DCA6", "toolButton_mute_DCA7", "toolButton_mute_DCA8"}},
    {Role::Clear, {"toolButton_Clear_DCA1", "toolButton_Clear_DCA2", "toolButton_Clear_DCA3",
                "toolButton_Clear_DCA4", "toolButton_Clear_DCA5", "toolButton_Clear_DCA6", "toolButton_Clear_DCA7",
                "toolButton_Clear_DCA8"}},
    {Role::PlaceholderPair, {"verticalLayout_150", "verticalLayout_188", "verticalLayout_167", "verticalLayout_185",
                "verticalLayout_179", "verticalLayout_176", "verticalLayout_173", "verticalLayout_170"}},
    {Role::Upper, {"label_DIGITAL_L_46", "label_DIGITAL_L_74", "label_DIGITAL_L_60", "label_DIGITAL_L_72",
                "label_DIGITAL_L_68", "label_DIGITAL_L_66", "label_DIGITAL_L_64", "label_DIGITAL_L_62"}},
    {Role::Lower, {"label_DIGITAL_L_47", "label_DIGITAL_L_75", "label_DIGITAL_L_61", "label_DIGITAL_L_73",
                "label_DIGITAL_L_69", "label_DIGITAL_L_67", "label_DIGITAL_L_65", "label_DIGITAL_L_63"}},
    {Role::Placeholder, {"label_47", "label_60", "label_53", "label_59", "label_57", "label_56", "label_55",
                "label_54"}},
    {Role::Box, {"frame_sned_40", "frame_sned_53", "frame_sned_46", "frame_sned_52", "frame_sned_50",
                "frame_sned_49", "frame_sned_48", "frame_sned_47"}},
    {Role::BoxLayout, {"verticalLayout_151", "verticalLayout_189", "verticalLayout_168", "verticalLayout_186",
                "verticalLayout_180", "verticalLayout_177", "verticalLayout_174", "verticalLayout_171"}},
    {Role::Level, {"label_DCA1", "label_DCA2", "label_DCA3", "label_DCA4", "label_DCA5", "label_DCA6", "label_DCA7",
                "label_DCA8"}},
    {Role::Grid, {"gridLayout_129", "gridLayout_149", "gridLayout_127", "gridLayout_148", "gridLayout_146",
                "gridLayout_145", "gridLayout_144", "gridLayout_128"}},
    {Role::Fader, {"horizontalSlider_DCA1", "horizontalSlider_DCA2", "horizontalSlider_DCA3",
                "horizontalSlider_DCA4", "horizontalSlider_DCA5", "horizontalSlider_DCA6", "horizontalSlider_DCA7",
                "horizontalSlider_DCA8"}},
    {Role::LeftColumn, {"gridWidget_63", "gridWidget_64", "gridWidget_65", "gridWidget_66", "gridWidget_67",
                "gridWidget_69", "gridWidget_70", "gridWidget_71"}},
    {Role::LeftGrid, {"gridLayout_132", "gridLayout_133", "gridLayout_134", "gridLayout_135", "gridLayout_136",
                "gridLayout_139", "gridLayout_140", "gridLayout_141"}},
    {Role::LeftTop, {"widget_140", "widget_143", "widget_146", "widget_149", "widget_152", "widget_158",
                "widget_161", "widget_164"}},
};

// Bus pages 1 .. 12; pages 1 to 4 have no right meter.
const Row<12> kBusRows[] = {
    {Role::PageLayout, {"verticalLayout_45", "verticalLayout_46", "verticalLayout_47", "verticalLayout_48",
                "verticalLayout_4", "verticalLayout_42", "verticalLayout_31", "verticalLayout_30",
                "verticalLayout_51", "verticalLayout_19", "verticalLayout_158", "verticalLayout_160"}},
    {Role::Frame, {"frame_23", "frame_24", "frame_25", "frame_26", "frame_75", "frame_76", "frame_77", "frame_78",
                "frame_53", "frame_79", "frame_71", "frame_73"}},
    {Role::Layout, {"verticalLayout_26", "verticalLayout_27", "verticalLayout_28", "verticalLayout_29",
                "verticalLayout_161", "verticalLayout_162", "verticalLayout_163", "verticalLayout_164",
                "verticalLayout_146", "verticalLayout_165", "verticalLayout_157", "verticalLayout_159"}},
    {Role::PlaceholderPair, {"verticalLayout_68", "verticalLayout_69", "verticalLayout_70", "verticalLayout_78",
                "verticalLayout_140", "verticalLayout_148", "verticalLayout_152", "verticalLayout_153",
                "verticalLayout_206", "verticalLayout_154", "verticalLayout_208", "verticalLayout_209"}},
    {Role::Upper, {"label_DIGITAL_L_4", "label_DIGITAL_L_9", "label_DIGITAL_L_11", "label_DIGITAL_L_13",
                "label_DIGITAL_L_15", "label_DIGITAL_L_17", "label_DIGITAL_L_19", "label_DIGITAL_L_21",
                "label_DIGITAL_L_23", "label_DIGITAL_L_25", "label_DIGITAL_L_27", "label_DIGITAL_L_29"}},
    {Role::Lower, {"label_DIGITAL_L_8", "label_DIGITAL_L_10", "label_DIGITAL_L_12", "label_DIGITAL_L_14",
                "label_DIGITAL_L_16", "label_DIGITAL_L_18", "label_DIGITAL_L_20", "label_DIGITAL_L_22",
                "label_DIGITAL_L_24", "label_DIGITAL_L_26", "label_DIGITAL_L_28", "label_DIGITAL_L_30"}},
    {Role::Placeholder, {"label_34", "label_35", "label_36", "label_37", "label_38", "label_39", "label_40",
                "label_41", "label_42", "label_43", "label_44", "label_48"}},
    {Role::Box, {"frame_54", "frame_19", "frame_17", "frame_7", "frame_22", "frame_27", "frame_28", "frame_51",
                "frame_58", "frame_52", "frame_72", "frame_74"}},
    {Role::BoxLayout, {"horizontalLayout_19", "horizontalLayout_17", "horizontalLayout_16", "horizontalLayout_15",
                "horizontalLayout_28", "horizontalLayout_29", "horizontalLayout_31", "horizontalLayout_32",
                "horizontalLayout_24", "horizontalLayout_33", "horizontalLayout_26", "horizontalLayout_27"}},
    {Role::Grid, {"gridLayout_66", "gridLayout_68", "gridLayout_78", "gridLayout_95", "gridLayout_93",
                "gridLayout_94", "gridLayout_97", "gridLayout_98", "gridLayout_103", "gridLayout_99",
                "gridLayout_126", "gridLayout_131"}},
    {Role::LeftColumn, {"gridWidget_36", "gridWidget_37", "gridWidget_38", "gridWidget_40", "gridWidget_68",
                "gridWidget_72", "gridWidget_73", "gridWidget_74", "gridWidget_56", "gridWidget_75",
                "gridWidget_61", "gridWidget_62"}},
    {Role::LeftGrid, {"gridLayout_67", "gridLayout_76", "gridLayout_80", "gridLayout_96", "gridLayout_142",
                "gridLayout_143", "gridLayout_147", "gridLayout_150", "gridLayout_104", "gridLayout_151",
                "gridLayout_130", "gridLayout_137"}},
    {Role::LeftTop, {"widget_103", "widget_109", "widget_112", "widget_118", "widget_181", "widget_183",
                "widget_186", "widget_198", "widget_166", "widget_202", "widget_175", "widget_178"}},
    {Role::LeftBottom, {"widget_105", "widget_111", "widget_114", "widget_120", "widget_182", "widget_184",
                "widget_195", "widget_199", "widget_173", "widget_203", "widget_176", "widget_179"}},
    {Role::RightGrid, {"", "", "", "", "gridLayout_168", "gridLayout_169", "gridLayout_170", "gridLayout_171",
                "gridLayout_164", "gridLayout_172", "gridLayout_166", "gridLayout_167"}},
    {Role::RightTop, {"", "", "", "", "widget_190", "widget_192", "widget_194", "widget_197", "widget_171",
                "widget_201", "widget_174", "widget_177"}},
    {Role::RightBottom, {"", "", "", "", "widget_189", "widget_191", "widget_193", "widget_196", "widget_185",
                "widget_200", "widget_187", "widget_188"}},
};

} // namespace

// Spec of one linked pair of master inputs. pair counts from 1 and, with 32 channels in the table,
// may go up to 16.
PairSpec masterInputPair(int pair)
{
    // Builds the spec of channel n, counted from 1. Most names follow from the number; the strip
    // frame, send frame and meter column follow no pattern and come from kInputNames. The meter's
    // own name counts from 0, so channel 1 has vumeter_in_L_0.
    auto strip = [](int n) {
        const QString c = QStringLiteral("CH%1").arg(n);
        const char *const *table = kInputNames[n - 1];
        const QHash<Role, QString> names{
            {Role::Frame, QLatin1String(table[0])},
            {Role::Layout, QStringLiteral("verticalLayout_") + c},
            {Role::Name, QStringLiteral("lineEdit_Name_") + c},
            {Role::Title, QStringLiteral("label_T_") + c},
            {Role::Enter, QStringLiteral("toolButton_enter_") + c},
            {Role::Mute, QStringLiteral("toolButton_mute_") + c},
            {Role::Pfl, QStringLiteral("toolButton_PFL_") + c},
            {Role::Phantom, QStringLiteral("toolButton_48V_") + c},
            {Role::PanLayout, QStringLiteral("verticalLayout_%1_Pan").arg(c)},
            {Role::PanLabel, QStringLiteral("label_%1_PAN").arg(c)},
            {Role::Pan, QStringLiteral("horizontalSlider_%1_Pan").arg(c)},
            {Role::Box, QLatin1String(table[1])},
            {Role::BoxLayout, QStringLiteral("verticalLayout_%1_Send").arg(c)},
            {Role::Row1, QStringLiteral("horizontalLayout_%1_LR").arg(c)},
            {Role::Row2, QStringLiteral("horizontalLayout_%1_S12").arg(c)},
            {Role::Row3, QStringLiteral("horizontalLayout_%1_S34").arg(c)},
            {Role::AssignL, QStringLiteral("toolButton_%1_L").arg(c)},
            {Role::AssignR, QStringLiteral("toolButton_%1_R").arg(c)},
            {Role::Sub1, QStringLiteral("toolButton_%1_SUB1").arg(c)},
            {Role::Sub2, QStringLiteral("toolButton_%1_SUB2").arg(c)},
            {Role::Sub3, QStringLiteral("toolButton_%1_SUB3").arg(c)},
            {Role::Sub4, QStringLiteral("toolButton_%1_SUB4").arg(c)},
            {Role::Level, QStringLiteral("label_") + c},
            {Role::Grid, QStringLiteral("gridLayout_%1_Fader").arg(c)},
            {Role::Fader, QStringLiteral("horizontalSlider_") + c},
            {Role::LeftColumn, QLatin1String(table[2])},
            {Role::LeftGrid, QStringLiteral("gridLayout_%1_Meter").arg(c)},
            {Role::LeftTop, QStringLiteral("widget_%1_Top").arg(c)},
            {Role::LeftMeter, QStringLiteral("vumeter_in_L_%1").arg(n - 1)},
            {Role::LeftBottom, QStringLiteral("widget_%1_Bottom").arg(c)},
        };
        // Capturing the table by reference is enough, because inputStrip reads the names at once
        // and keeps strings, not the function. A role missing from the table gives an empty name.
        StripSpec s = inputStrip([&names](Role role) { return names.value(role); });
        // Channels 1 and 2 start with looks and values of their own.
        if (n <= 9)
            s.panLabelSize = fixedSize(60, 20);
        // Replaces the "not given" spacing of inputStrip, under which the fader grid would take
        // the 2 px of the strip layout.
        if (n <= 2)
            s.faderGrid.spacing = 6;
        // Channel 1 starts with dark buttons, pan at 60 of 200 and the fader at the bottom. Its
        // columns share spare width 10 to 1 in favour of the fader, while other channels set no
        // stretch.
        if (n == 1) {
            s.mute.look = QLatin1String(Looks::darkMute);
            s.pfl.look = QLatin1String(Looks::darkPfl);
            s.phantom.look = QLatin1String(Looks::darkPhantom);
            s.panValue = 60;
            s.faderValue = 0;
            s.columnStretch = {10, 1};
        } else if (n == 2) {
            s.mute.look = QLatin1String(Looks::clearMute);
        }
        return s;
    };
    PairSpec p;
    p.frame = QStringLiteral("frame_Link_%1").arg(pair);
    p.grid = QStringLiteral("gridLayout_Link_%1").arg(pair);
    p.label = QStringLiteral("label_Link_%1").arg(pair);
    // Pairs 2, 3 and 5, that is channels 3 to 6 and 9 to 10, start with a transparent frame; the
    // rest start with the orange one.
    p.opaque = pair != 2 && pair != 3 && pair != 5;
    p.fixedWidth = pair == 1;
    // Pair 1 holds channels 1 and 2, pair 5 holds channels 9 and 10.
    p.left = strip(2 * pair - 1);
    p.right = strip(2 * pair);
    return p;
}

// i counts from 0 to 2: stereo 1, stereo 2 and digital. The first two get the pan control that can
// widen; digital keeps the default limits.
StripSpec masterStereoStrip(int i)
{
    return stereoStrip(column(kStereoRows, i), i < 2);
}

// i counts from 0 to 3. The first return is fixed at 80 px, the others may widen to 100.
StripSpec masterEffectStrip(int i)
{
    return effectStrip(column(kEffectRows, i), i == 0 ? 80 : 100);
}

// i counts from 0 to 7, while the names count groups from 1. Names come from the table first, and
// extra answers for roles it does not hold.
StripSpec masterDcaStrip(int i)
{
    const int group = i + 1;
    Names extra = [group](Role role) {
        switch (role) {
        case Role::Enter: return QStringLiteral("toolButton_enter_DCA%1").arg(group);
        case Role::Mute: return QStringLiteral("toolButton_mute_DCA%1").arg(group);
        case Role::Clear: return QStringLiteral("toolButton_Clear_DCA%1").arg(group);
        case Role::Level: return QStringLiteral("label_DCA%1").arg(group);
        case Role::Fader: return QStringLiteral("horizontalSlider_DCA%1").arg(group);
        // The table has no row for this role, so the answer comes from here: group 1 gets an extra
        // filler, and for the other groups the empty name makes dcaStrip leave it out.
        case Role::Extra: return group == 1 ? QStringLiteral("widget_2") : QString();
        default: return QString();
        }
    };
    return dcaStrip(column(kDcaRows, i, extra));
}

StackPageSpec masterMainPage()
{
    // Built on the first call and kept from then on. Being static, it can be used by the lambda
    // below without a capture and stays valid however long that function lives.
    static const QHash<Role, QString> names{
        {Role::Page, QStringLiteral("page_MAIN")},
        {Role::PageLayout, QStringLiteral("verticalLayout_3")},
        {Role::Frame, QStringLiteral("frame_69")},
        {Role::Layout, QStringLiteral("verticalLayout_52")},
        {Role::Name, QStringLiteral("lineEdit_Name_Main")},
        {Role::Title, QStringLiteral("label_T_MAIN")},
        {Role::Enter, QStringLiteral("toolButton_enter_Main")},
        {Role::Mute, QStringLiteral("toolButton_mute_Main")},
        {Role::Pfl, QStringLiteral("toolButton_PFL_Main")},
        {Role::Placeholder, QStringLiteral("label_21")},
        {Role::PanLayout, QStringLiteral("verticalLayout_61")},
        {Role::PanLabel, QStringLiteral("label_MAIN_PAN")},
        {Role::Pan, QStringLiteral("horizontalSlider_MAIN_Pan")},
        {Role::Box, QStringLiteral("frame_sned_41")},
        {Role::BoxLayout, QStringLiteral("verticalLayout_147")},
        {Role::Level, QStringLiteral("label_Main")},
        {Role::Grid, QStringLiteral("gridLayout_74")},
        {Role::Fader, QStringLiteral("horizontalSlider_Main")},
        {Role::LeftColumn, QStringLiteral("QWidget_Main_LVumeter")},
        {Role::LeftGrid, QStringLiteral("gridLayout_91")},
        {Role::LeftTop, QStringLiteral("widget_157")},
        {Role::LeftMeter, QStringLiteral("vumeter_out_L_Main")},
        {Role::LeftBottom, QStringLiteral("widget_159")},
        {Role::RightColumn, QStringLiteral("QWidget_Main_RVumeter")},
        {Role::RightGrid, QStringLiteral("gridLayout_92")},
        {Role::RightTop, QStringLiteral("widget_160")},
        {Role::RightMeter, QStringLiteral("vumeter_out_R_Main")},
        {Role::RightBottom, QStringLiteral("widget_162")},
    };
    return mainPage([](Role role) { return names.value(role); });
}

// Spec of bus page 1 to 12. Names that follow the page number are made here, the irregular ones
// come from kBusRows, and roles found in neither are empty.
StackPageSpec masterBusPage(int page)
{
    // Captures the number by value, so the function stays valid when it is copied into the one
    // returned by column.
    Names byNumber = [page](Role role) {
        const QString a = QStringLiteral("AUX%1").arg(page);
        switch (role) {
        case Role::Page: return QStringLiteral("page_") + a;
        case Role::Name: return QStringLiteral("lineEdit_Name_") + a;
        case Role::Title: return QStringLiteral("label_T_") + a;
        case Role::Enter: return QStringLiteral("toolButton_enter_") + a;
        case Role::Mute: return QStringLiteral("toolButton_mute_") + a;
        case Role::Pfl: return QStringLiteral("toolButton_PFL_") + a;
        case Role::AssignL: return QStringLiteral("toolButton_SUB%1_L").arg(page);
        case Role::AssignR: return QStringLiteral("toolButton_SUB%1_R").arg(page);
        case Role::Level: return QStringLiteral("label_") + a;
        case Role::Fader: return QStringLiteral("horizontalSlider_") + a;
        case Role::LeftMeter: return QStringLiteral("vumeter_out_L_%1").arg(page);
        // Must agree with the blank entries in kBusRows: pages 1 to 4 give empty names for the
        // whole right side, and busPage then builds a single meter. From page 5 on, both sources
        // must supply names.
        case Role::RightColumn: return page >= 5 ? QStringLiteral("QWidget_Vumeter_R_Aux_%1").arg(page) : QString();
        case Role::RightMeter: return page >= 5 ? QStringLiteral("vumeter_out_R_Aux_%1").arg(page) : QString();
        default: return QString();
        }
    };
    // Page 1 takes the style's defaults, pages 2 to 4 the variant with no top margin, and pages 5
    // and up the one that also has no spacing.
    const BusGrid grid = page == 1 ? BusGrid::Defaults : page <= 4 ? BusGrid::TopMargin : BusGrid::TopMarginNoSpacing;
    // Table columns count from 0, so page 12 reads entry 11.
    return busPage(column(kBusRows, page - 1, byNumber), grid);
}

} // namespace OverviewStrips
