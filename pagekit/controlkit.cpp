/*
 * Restyles labels, buttons and fields while avoiding work that changes nothing, and wires buttons
 * and raises windows. Two tables remember the last sheet and fader font size set here per widget;
 * a hit skips reading the widget, a miss falls back to setting the font or comparing the real
 * sheet. The button looks go through applySheet, so their sheets share one table.
 */
#include "controlkit.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalMapper>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include "alldata.h"

namespace ControlKit {

// The table of sheets compares addresses, not characters, so pass these constants themselves to
// get the quick path; an equal text at another address is compared with the widget's sheet again.
const char *const switchOnStyle =
    "QToolButton{    border-radius: 3px;    color:rgb(150,150,150);    border: 1px solid rgb(50,50,50);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}";
const char *const switchOffStyle =
    "QToolButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgba(83, 26, 26,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char *const flatPreStyle =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgba(222, 222, 222,0);}QToolButton:hover{    border: 1px solid rgb(150,150,150);}QToolButton:pressed{    border: 1px solid rgb(150,150,150);}";
const char *const flatPostStyle =
    "QToolButton{    border-radius: 2px;    border: 1px solid rgb(50,50,50);    color:rgb(150,150,150);    background-color: rgb(41, 83, 41);}QToolButton:hover{    background-color: rgb(49, 100, 49);}QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

namespace {
// Looks the text up at run time. Callers wrap the literal in QT_TRANSLATE_NOOP so that the
// translation tools still find it under "QLabel".
QString trLabel(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

// What was last set here on each widget. A redraw passes hundreds of
// widgets it rarely changes; reading back what a widget holds walks memory
// the redraw touches nowhere else, a small table of its own does not.
template<typename V>
class SetHere
{
public:
    // Whether value is what this table last set on w.
    bool holds(const QWidget *w, V value) const
    {
        const auto it = m_set.constFind(w);
        return it != m_set.constEnd() && it.value() == value;
    }
    void note(QWidget *w, V value)
    {
        // A known widget is updated in place, which avoids a further destroyed connection on each
        // change.
        auto it = m_set.find(w);
        if (it != m_set.end()) {
            it.value() = value;
            return;
        }
        m_set.insert(w, value);
        // Drops the entry with the widget: a later widget at the same address would otherwise seem
        // to have the sheet or font already. The lambda holds this, so the table must outlive its
        // widgets.
        QObject::connect(w, &QObject::destroyed, [this, w] { m_set.remove(w); });
    }
    void forget(const QWidget *w) { m_set.remove(w); }

private:
    QHash<const QWidget *, V> m_set;
};

// Kept for the program's life: widgets may outlast the statics.
SetHere<const char *> &sheetsSet()
{
    static auto *set = new SetHere<const char *>;
    return *set;
}

SetHere<int> &faderFontSizes()
{
    static auto *set = new SetHere<int>;
    return *set;
}
} // namespace

void setFaderLabel(QLabel *label, int v)
{
    const QString text = v == 0 ? QString::fromUtf8("- \u221E") : AllData::faderLabelText(v);
    // Going from 0 to 5 changes 12 points to 9 and sets the font; going from 5 to 6 stays at 9 and
    // can change only the text.
    const int size = v == 0 ? 12 : 9;
    // A label that shows this already is left alone: a font set, even an
    // equal one, costs a style and layout pass.
    if (!faderFontSizes().holds(label, size)) {
        QFont font;
        font.setPointSize(size);
        label->setFont(font);
        faderFontSizes().note(label, size);
    }
    if (label->text() != text)
        label->setText(text);
}

void applySheet(QWidget *widget, const QString &sheet)
{
    if (!widget)
        return;
    // Forgotten first, because the widget may now get a sheet the table does not describe; the
    // next constant sheet is then compared in full.
    sheetsSet().forget(widget);
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void applySheet(QWidget *widget, const char *sheet)
{
    // A hit trusts the table without reading the widget, so a widget styled here must have later
    // sheet changes go through applySheet too.
    if (!widget || sheetsSet().holds(widget, sheet))
        return;
    if (widget->styleSheet() != QLatin1String(sheet))
        widget->setStyleSheet(QString::fromLatin1(sheet));
    sheetsSet().note(widget, sheet);
}

void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

// The button must not be null: applySheet accepts that, but the text is set directly. A value of
// 127 gives the on look and returns false.
bool setSwitchStyle(int on, QToolButton *button)
{
    if (on != 0) {
        applySheet(button, switchOnStyle);
        button->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "开")));
        return false;
    }
    applySheet(button, switchOffStyle);
    button->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "关")));
    return true;
}

bool setSwitchStyleByte(quint8 on, QToolButton *button)
{
    return setSwitchStyle(on, button);
}

// The colours run opposite to setSwitchStyle: a non-zero value gets the clear background, 0 the
// green one.
void setSwitchStyleFlat(int pre, QToolButton *button)
{
    if (pre != 0) {
        applySheet(button, flatPreStyle);
        button->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "推子前")));
    } else {
        applySheet(button, flatPostStyle);
        button->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "推子后")));
    }
}

// Call once per button: a second call replaces the id but adds another connection, so one click
// would map twice.
void mapButton(QObject *button, QSignalMapper *mapper, int id)
{
    mapper->setMapping(button, id);
    QObject::connect(button, SIGNAL(clicked()), mapper, SLOT(map()));
}

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    // Raising alone does not restore a minimised window. Other windows skip showNormal, which
    // would also end a maximised state.
    if (window->windowState() & Qt::WindowMinimized)
        window->showNormal();
    window->raise();
    window->activateWindow();
}

} // namespace ControlKit
