/*
 * Turns console values into what the overview pages show: switch looks, texts, slider positions,
 * strip levels and the main meter. The switch setters choose between two constant sheets and pass
 * through setLook, while the send selection applies or clears a single sheet. Nothing here keeps
 * state of its own: toggleSwitch changes the caller's field and touches no widget, so restyling
 * the button is a separate call. The main meter path checks the level and the widgets first, then
 * splits the level into three segment values and writes those that changed.
 */
#include "overviewlooks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "alldata.h"
#include "controlkit.h"
#include "dslider.h"
#include "pagehelpers.h"
#include "vumeter2.h"

namespace OverviewLooks {

// A const pointer at namespace scope would be local to this file; the extern declarations in the
// header make these sheets visible to the pages.
const char *const muteOnStyle =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160, 51, 51);}"
    "QToolButton:hover{    background-color: rgb(180, 58, 58);}"
    "QToolButton:pressed{    background-color: rgb(180, 58, 58);}";

const char *const pflOnStyle =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(255,255,255);"
    "    background-color: rgb(160,160,50);}"
    "QToolButton:hover{    background-color: rgb(180, 180, 56);}"
    "QToolButton:pressed{    background-color: rgb(180, 180, 56);}";

const char *const phantomOnStyle =
    "QToolButton{    border: 1px solid rgb(50,50,50);    border-radius: 3px;    color: rgb(150,150,150);"
    "    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

// The background has alpha 0, so whatever lies behind the button shows through and the red tone is
// never seen; hover and press change the border alone.
const char *const switchOffStyle =
    "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);"
    "    background-color: rgba(83, 26, 26, 0);}"
    "QToolButton:hover{    border: 1px solid rgb(150,150,150);}"
    "QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";

const char *const assignOnStyle =
    "QToolButton{    border: 0px;    border-radius: 3px;    color: rgb(150,150,150);"
    "    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

const char *const assignOffStyle =
    "QToolButton{    border: 0px;    border-radius: 3px;    color: rgb(150,150,150);"
    "    background-color: rgb(60, 60,60);}"
    "QToolButton:hover{    background-color: rgb(80, 80,80);    border-right:0px;}"
    "QToolButton:pressed{    background-color: rgb(80, 80,80);    border-right:0px;}";

// There is no hover or pressed rule, so a selected button looks the same under the mouse.
const char *const sendSelectedStyle =
    "QToolButton{    border: 0px;    border-bottom: 1px solid rgb(80,80,80);    border-radius: 3px;"
    "    color: rgb(220,220, 220);    background-color: rgba(0, 47, 83, 0);}";

// Differs from sendSelectedStyle in having no border-radius, so its corners stay square.
const char *const slaveSendSelectedStyle =
    "QToolButton    {        border: 0px;        border-bottom:1px solid  rgb(80,80,80);"
    "        color: rgb(220,220, 220);        background-color: rgba(0, 47, 83,0);    }";

// The minimum handle width keeps the handle large enough to grab when the strip row is much wider
// than the view.
const char *const stripScrollBarStyle =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;"
    "border:1px solid rgb(20,20,20);border-radius:2px;min-width: 20px;}"
    "QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background-color: rgba(255, 255, 255, 0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {border:0px;background-color: rgba(255, 255, 255, 0);width: 20px;"
    "subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";

const char *const sendScrollBarStyle =
    "QScrollBar:vertical {border: 0px;border-left: 1px solid rgb(80,80,80);background-color: rgb(60,60,60);"
    "width: 5px;}"
    "QScrollBar::handle:vertical {background: rgb(125,75,53);min-height: 20px;}"
    "QScrollBar::handle:vertical:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:vertical {border: 0px;background-color: rgba(255, 255, 255, 0);height: 10px;"
    "subcontrol-position: bottom;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {border: 0px;background-color: rgba(255, 255, 255, 0);height: 20px;"
    "subcontrol-position: top;subcontrol-origin: margin;}"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}";

void styleScrollBars(QScrollArea *strips, QScrollArea *selectors)
{
    if (strips)
        strips->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(stripScrollBarStyle));
    if (selectors)
        selectors->verticalScrollBar()->setStyleSheet(QString::fromLatin1(sendScrollBarStyle));
}

QString trLabel(const char *text)
{
    // The text arrives as a variable, so the literal has to be marked for translation where it is
    // written; without a matching entry Qt returns the source text.
    return QCoreApplication::translate("QLabel", text);
}

QString trButton(const char *text)
{
    return QCoreApplication::translate("QToolButton", text);
}

void setText(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

void setText(QToolButton *button, const QString &text)
{
    if (button)
        button->setText(text);
}

void setSlider(DSlider *slider, int value)
{
    if (slider)
        slider->setValue(value);
}

int sliderValue(const DSlider *slider, int fallback)
{
    // The caller chooses the fallback, so a page without this slider still gets a usable value.
    return slider ? slider->value() : fallback;
}

void setFaderLabel(QLabel *label, int value)
{
    if (label)
        ControlKit::setFaderLabel(label, value);
}

namespace {
// A refresh sets hundreds of buttons: a sheet a button has already is not set again.
void setLook(QToolButton *button, int value, const char *on, const char *off)
{
    // Any value other than 0 counts as on, so 2 looks like 1. The button is not tested here, so
    // the header's promise for a null button rests on applySheet.
    ControlKit::applySheet(button, value != 0 ? on : off);
}
} // namespace

void setMuteStyle(QToolButton *button, int value)
{
    setLook(button, value, muteOnStyle, switchOffStyle);
}

void setPflStyle(QToolButton *button, int value)
{
    setLook(button, value, pflOnStyle, switchOffStyle);
}

void set48VStyle(QToolButton *button, int value)
{
    setLook(button, value, phantomOnStyle, switchOffStyle);
}

void setAssignStyle(QToolButton *button, int value)
{
    setLook(button, value, assignOnStyle, assignOffStyle);
}

void setSendButtonStyle(QToolButton *button, bool selected, const char *selectedStyle)
{
    // An empty sheet removes the button's own rules, and it falls back to those inherited from its
    // parents or the application.
    ControlKit::applySheet(button, selected ? QString::fromLatin1(selectedStyle) : QString());
}

int toggleSwitch(int &field)
{
    field = PageRules::toggled(field);
    return field;
}

quint8 toggleSwitch(quint8 &field)
{
    // The toggled value is an int, so it is narrowed back to the byte the field holds.
    field = quint8(PageRules::toggled(field));
    return field;
}

int linkedPartner(int partner, int highest)
{
    // Tested before the range check, so an ordinary unlinked channel leaves no debug line. With
    // highest 31, partner 5 gives 5, while 100 and 40 both give -1.
    if (partner == 100)
        return -1;
    return AllData::checkIndex(partner, 0, highest, "link partner") ? partner : -1;
}

void showLevel(Vumeter2 *meter, int level)
{
    if (meter)
        meter->setLeftValue(double(level));
}

namespace {
// QProgressBar::setValue repaints at once; a report changes up to six
// segments, so each only asks for a paint and all are drawn in one pass.
void setSegment(QProgressBar *segment, int value)
{
    // An unchanged segment asks for no paint at all; at a level moving from 60 to 70 only the
    // lower one is redrawn.
    if (segment->value() == value)
        return;
    // Updates have to be off before setValue, or it would paint immediately, and on again
    // afterwards, or the segment would keep showing its old value.
    segment->setUpdatesEnabled(false);
    segment->setValue(value);
    segment->setUpdatesEnabled(true); // schedules the paint
}
} // namespace

bool setMainMeter(const MainMeterColumn &column, int level)
{
    // Everything is checked before the first write, so a column is never left half updated, and
    // setSegment can use its pointer without a test.
    if (level < 0 || level > METER_TOP || !column.lower || !column.middle || !column.upper)
        return false;
    // The starting values suit a level up to 90: the lower segment carries it and the other two
    // rest at the bottom of their ranges, which draws them empty. Level 60 gives 60, 90, 120.
    int lower = level, middle = METER_GREEN_END, upper = METER_YELLOW_END;
    // Segments below the level are filled to their own end, because QProgressBar ignores a value
    // outside its range. Level 125 gives 90, 120, 125 and level 100 gives 90, 100, 120; exactly
    // 120 still belongs to the middle segment and exactly 90 to the lower.
    if (level > METER_YELLOW_END) {
        lower = METER_GREEN_END;
        middle = METER_YELLOW_END;
        upper = level;
    } else if (level > METER_GREEN_END) {
        lower = METER_GREEN_END;
        middle = level;
    }
    setSegment(column.lower, lower);
    setSegment(column.middle, middle);
    setSegment(column.upper, upper);
    return true;
}

} // namespace OverviewLooks
