#pragma once
// Looks, meters and switch rules shared by the console overview pages
// (master and slave unit): button styles set at run time, the strip meters,
// the three-segment main meter and the link partner lookup.
#include <QString>
#include <QtGlobal>

class DSlider;
class QLabel;
class QProgressBar;
class QScrollArea;
class QToolButton;
class Vumeter2;

namespace OverviewLooks {

// Style sheets of the strip buttons; "on" for a value other than 0.
extern const char *const muteOnStyle;
extern const char *const pflOnStyle;
extern const char *const phantomOnStyle;
extern const char *const switchOffStyle;  // mute, PFL and 48 V off
extern const char *const assignOnStyle;
extern const char *const assignOffStyle;
extern const char *const sendSelectedStyle;      // the overview's chosen send button
extern const char *const slaveSendSelectedStyle; // the slave overview's chosen output selector
// Scroll bars of the strip row (horizontal) and of the output selectors
// (vertical).
extern const char *const stripScrollBarStyle;
extern const char *const sendScrollBarStyle;
// Gives both scroll bars their looks; a null area is skipped.
void styleScrollBars(QScrollArea *strips, QScrollArea *selectors);

// Each does nothing for a null button.
void setMuteStyle(QToolButton *button, int value);
void setPflStyle(QToolButton *button, int value);
void set48VStyle(QToolButton *button, int value);
void setAssignStyle(QToolButton *button, int value);
// Selected: the send-area selection look; otherwise the sheet is cleared.
void setSendButtonStyle(QToolButton *button, bool selected, const char *selectedStyle = sendSelectedStyle);

// Null-safe widget writes of the refreshes.
void setText(QLabel *label, const QString &text);
void setText(QToolButton *button, const QString &text);
void setSlider(DSlider *slider, int value);
int sliderValue(const DSlider *slider, int fallback);
void setFaderLabel(QLabel *label, int value);
// Texts set from code: the "QLabel" and "QToolButton" contexts.
QString trLabel(const char *text);
QString trButton(const char *text);

// Toggles a switch field by the pages' toggle rule; returns the new value.
int toggleSwitch(int &field);
quint8 toggleSwitch(quint8 &field);

// The channel linked with a channel whose record names partner: -1 for 100
// (not linked) and, with a debug line, for anything outside 0..highest.
int linkedPartner(int partner, int highest);

// One strip meter shows one level; a null meter is skipped.
void showLevel(Vumeter2 *meter, int level);

// The three segments of one side of a main meter, bottom to top, with the
// ranges 0..90, 90..120 and 120..127.
struct MainMeterColumn {
    QProgressBar *lower = nullptr;
    QProgressBar *middle = nullptr;
    QProgressBar *upper = nullptr;
};
enum { METER_GREEN_END = 90, METER_YELLOW_END = 120, METER_TOP = 127 };
// Spreads a level 0..127 over the segments; anything else changes nothing.
// Returns whether the level was taken.
bool setMainMeter(const MainMeterColumn &column, int level);

} // namespace OverviewLooks
