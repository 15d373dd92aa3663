#pragma once
// What a page shows, for comparing before and after: the style sheet of
// every tool button, the position of every fader, the text of every label;
// and every shown property of every widget; in full, every widget of the
// page's own window (not its dialogs or menus, no meters) with the chart's data.
#include <QStringList>

class Chartview;
class QWidget;

namespace zptest {
QStringList pageSnapshot(const QWidget *page);
// One line a widget under root (root included), "<path> <property>=<value>":
// text, value and range, checked, enabled, visible (to root), style sheet,
// and a list's rows with whether each is hidden. The path is the chain of
// object names, a nameless widget named by class and place among its
// siblings, so two instances of one class give the same paths.
QStringList widgetStates(const QWidget *root);
// One line a widget, named by its path of object names (or class and child
// index): class, text, value, checked, enabled, hidden and style sheet, a
// combo box's items and current index, a scroll area's bar positions.
QStringList fullPageSnapshot(const QWidget *page);
// The chart's bands, types, cuts and bypass.
QStringList chartSnapshot(const Chartview *chart);
} // namespace zptest
