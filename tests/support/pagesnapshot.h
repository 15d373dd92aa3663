#pragma once
// What a page shows, for comparing before and after: the style sheet of
// every tool button, the position of every fader, the text of every label.
#include <QStringList>

class QWidget;

namespace zptest {
QStringList pageSnapshot(const QWidget *page);
} // namespace zptest
