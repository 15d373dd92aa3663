#pragma once
// What the user holds at this moment: the slider whose handle is down, the
// field being typed into (a focused line edit or spin box with text the user
// changed), the combo box whose list is open, and the charts' selected
// handle, with its values while the chart is being dragged. A page redrawn
// from the store inside a UserHold gets those back as they were when the
// hold began; the rest of the page shows the store. Put back with the
// widgets' signals blocked: nothing the hold does reaches a page's slots.
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

#include "chartmath.h"

class Chartview;
class QWidget;

class UserHold
{
public:
    // Captures what the user holds among root's children (root included).
    explicit UserHold(QWidget *root);
    // Puts it back.
    ~UserHold();
    UserHold(const UserHold &) = delete;
    UserHold &operator=(const UserHold &) = delete;

    bool isEmpty() const;
    // The widgets the user holds under root now (the charts only while
    // dragged): what a page redrawn from the store may show otherwise.
    static QList<QWidget *> heldWidgets(const QWidget *root);

private:
    struct Held {
        QPointer<QWidget> widget;
        int value = 0;
        QString text;
        int cursor = 0;
    };
    QVector<Held> held;
    int selectedPoint = -1;
    struct Drag {
        QPointer<Chartview> chart;
        int point = -1;
        float gain = 0, q = 0;
        int freq = 0;
        int cutPos = 0;
    };
    QVector<Drag> drags;
    QVector<QPointer<Chartview>> charts;
};
