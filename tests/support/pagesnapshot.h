#pragma once
// What a page shows, for comparing before and after: the style sheet of
// every tool button, the position of every fader, the text of every label;
// and, as lines, what the page oracle compares (pagestate.h).
#include <QStringList>

class Chartview;
class QWidget;

namespace zptest {
QStringList pageSnapshot(const QWidget *page);
// One line a shown widget under root (root included), "<path> <property>=<value>",
// as pageState has it: two instances of one class give the same paths.
QStringList widgetStates(const QWidget *root);
// The same for a page and, apart, a chart that is not its child.
QStringList fullPageSnapshot(const QWidget *page);
QStringList chartSnapshot(const Chartview *chart);
} // namespace zptest
