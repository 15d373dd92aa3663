#pragma once
// What a widget tree shows, keyed by a stable path of object names, for
// comparing a page on show with the same page built anew: every widget
// shown in the tree (isVisibleTo the root) with its visibility, enabled
// state, style sheet and the state of its class (texts, checks, slider
// values and ranges, combo items, stack and tab indexes, a chart's bands).
// Meters are left out, and so is every widget a caller names, with its
// children.
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zptest {

// "<path> <property>" -> value. A path is the object names from the root
// down, "/"-separated; a widget without a name goes by its class; where
// siblings share a name, "#<n>" counts among them.
using PageState = QMap<QString, QString>;

struct PageStateOptions {
    // Paths left out with their children.
    QSet<QString> leftOutPaths;
    // Widgets left out with their children (besides the meters).
    std::function<bool(const QWidget *)> leftOut;
};

// The path of w under root ("" for root itself).
QString widgetPath(const QWidget *root, const QWidget *w);
// Every widget of root by its path, hidden ones included.
QMap<QString, QWidget *> widgetsByPath(QWidget *root);
// A level meter, or a widget whose name says meter.
bool isMeter(const QWidget *w);

PageState pageState(const QWidget *root, const PageStateOptions &options = {});

// One line a difference, "<prefix><path> <property>: shown <a>, fresh <b>";
// a widget shown on one side and hidden on the other gives one line for its
// visibility and none for what it holds.
QStringList diffPageStates(const PageState &shown, const PageState &fresh, const QString &prefix = QString());

} // namespace zptest
