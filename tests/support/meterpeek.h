#pragma once
// Reads what a title-strip meter holds; the members belong to the meters'
// interface for their subclasses.
#include <QString>
#include <QWidget>

#include "newvumeter.h"

namespace zptest {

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

} // namespace zptest
