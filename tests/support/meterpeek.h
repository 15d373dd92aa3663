#pragma once
// Reads what a title-strip meter holds; the members belong to the meters'
// interface for their subclasses.
#include <QGridLayout>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "levelmeter.h"
#include "newvumeter.h"

namespace zptest {

// The left level a strip or title meter holds.
struct LevelPeek : LevelMeter {
    static double left(const LevelMeter *m) { return m->*(&LevelPeek::leftValue); }
};

template <class M>
struct Peek : M {
    static double left(const QWidget *w) { return static_cast<const M *>(w)->*(&Peek::leftValue); }
    static double right(const QWidget *w) { return static_cast<const M *>(w)->*(&Peek::rightValue); }
    static QString caption(const QWidget *w) { return static_cast<const M *>(w)->*(&Peek::text); }
};

inline double leftOf(const QWidget *w)
{
    if (qobject_cast<const NewVumeter1 *>(w))
        return Peek<NewVumeter1>::left(w);
    if (qobject_cast<const NewVumeter2 *>(w))
        return Peek<NewVumeter2>::left(w);
    return Peek<NewVumeter3>::left(w);
}

inline double rightOf(const QWidget *w)
{
    if (qobject_cast<const NewVumeter1 *>(w))
        return Peek<NewVumeter1>::right(w);
    if (qobject_cast<const NewVumeter2 *>(w))
        return Peek<NewVumeter2>::right(w);
    return Peek<NewVumeter3>::right(w);
}

inline QString captionOf(const QWidget *w)
{
    if (qobject_cast<const NewVumeter1 *>(w))
        return Peek<NewVumeter1>::caption(w);
    if (qobject_cast<const NewVumeter2 *>(w))
        return Peek<NewVumeter2>::caption(w);
    return Peek<NewVumeter3>::caption(w);
}

// Row 0 of a title strip's meter grid, left to right: the object name of
// each cell's widget (a one-widget layout counts as its widget; an empty
// name for anything else) and the column's stretch factor.
struct GridRow {
    QStringList names;
    QList<int> stretch;
};

inline GridRow gridRow(const QGridLayout *row)
{
    GridRow out;
    for (int c = 0; c < row->columnCount(); ++c) {
        QLayoutItem *item = row->itemAtPosition(0, c);
        QWidget *w = item ? item->widget() : nullptr;
        if (item && !w && item->layout() && item->layout()->count() == 1)
            w = item->layout()->itemAt(0)->widget();
        out.names << (w ? w->objectName() : QString());
        out.stretch << row->columnStretch(c);
    }
    return out;
}

} // namespace zptest
