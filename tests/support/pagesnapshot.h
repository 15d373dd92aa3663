#pragma once
// What a page shows, for comparing before and after: the style sheet of
// every tool button, the position of every fader, the text of every label;
// and every shown property of every widget.
#include <QStringList>

class QWidget;

namespace zptest {
QStringList pageSnapshot(const QWidget *page);
// One line a widget under root (root included), "<path> <property>=<value>":
// text, value and range, checked, enabled, visible (to root), style sheet,
// and a list's rows with whether each is hidden. The path is the chain of
// object names, a nameless widget named by class and place among its
// siblings, so two instances of one class give the same paths.
QStringList widgetStates(const QWidget *root);
} // namespace zptest
