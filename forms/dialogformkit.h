/*
 * Creates named child objects, pins widget sizes and builds fonts for dialog forms.
 */
#pragma once
// Small widget helpers of the hand-written dialog forms.
#include <QFont>
#include <QString>
#include <QWidget>

namespace DialogFormKit {

template <typename W, typename P>
W *named(P *parent, const QString &name)
{
    // A layout built with a widget as parent also becomes that widget's layout.
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

inline void fixSize(QWidget *w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

inline QFont fontOf(const char *family, int points)
{
    QFont f;
    f.setFamily(QString::fromUtf8(family));
    f.setPointSize(points);
    return f;
}

} // namespace DialogFormKit
