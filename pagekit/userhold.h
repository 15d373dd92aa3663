#pragma once
// What the user holds at this moment: the slider whose handle the mouse
// holds down, with the labels its moves have set since it was pressed; the
// field being typed into (a focused line edit or spin box with text the user
// changed); the combo box whose list is open; and the charts' selected
// handle, with its values while the chart is being dragged. A page redrawn
// from the store inside a UserHold gets those back as they were when the
// hold began; the rest of the page shows the store. Put back with the
// widgets' signals blocked: nothing the hold does reaches a page's slots.
//
// Only the few widgets that can be held are looked at: the one the mouse
// went down on, the focus widget and the open popup, never a walk over a
// page.
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

#include "chartmath.h"

class Chartview;
class QLabel;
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
    // Whether the user holds anything anywhere.
    static bool anyHeld();
    // Starts following the mouse presses (once; a StoreRedraw does it).
    static void watchPresses();

private:
    struct Held {
        QPointer<QWidget> widget;
        int value = 0;
        QString text;
        int cursor = 0;
    };
    QVector<Held> held;
    QPointer<QWidget> root;
    int selectedPoint = -1;
    struct Drag {
        QPointer<Chartview> chart;
        int point = -1;
        float gain = 0, q = 0;
        int freq = 0;
        int cutPos = 0;
    };
    QVector<Drag> drags;
};
