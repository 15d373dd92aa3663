#pragma once
// Helpers for single controls and windows: the fader value label, sheets set
// only when they change, the on/off and pre/post button looks, mapper wiring
// and bringing a window to the front.
#include <QString>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QObject;
class QSignalMapper;
class QToolButton;
class QWidget;

namespace ControlKit {

// "- ∞" in a larger font for 0, otherwise the fader law's text.
void setFaderLabel(QLabel *label, int v);
// Sets the sheet only when the widget holds another: setting a sheet,
// even an equal one, re-polishes the widget and all it holds.
void applySheet(QWidget *widget, const QString &sheet);
void applySheet(QWidget *widget, const char *sheet);
// Sets a field's text only when it shows another: a field set, even to its
// own text, lays the text out again and moves the caret to the end.
void showText(QLineEdit *field, const QString &text);
// "开" on the on look for a value other than 0, otherwise "关" on the off
// look; returns whether the button shows off.
bool setSwitchStyle(int on, QToolButton *button);
bool setSwitchStyleByte(quint8 on, QToolButton *button);
// "推子前" on the pre look for a value other than 0, otherwise "推子后".
void setSwitchStyleFlat(int pre, QToolButton *button);
// The button's clicked() maps to id.
void mapButton(QObject *button, QSignalMapper *mapper, int id);
// showNormal when minimised, then raise and activate; null does nothing.
void bringToFront(QWidget *window);

extern const char *const switchOnStyle;
extern const char *const switchOffStyle;
extern const char *const flatPreStyle;
extern const char *const flatPostStyle;

} // namespace ControlKit
