/*
 * Steps from the arrows or keys commit at once, with editingFinished sent after the value changes.
 */
#include "ddoublespinbox.h"

#include <QKeyEvent>

DDoubleSpinBox::DDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
    , enterPressed(false)
{
}

bool DDoubleSpinBox::isEnterPressed() const
{
    return enterPressed;
}

// Left unaccepted: the page around the box scrolls instead.
void DDoubleSpinBox::wheelEvent(QWheelEvent *)
{
}

void DDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    // Set before the base call, whose editingFinished on Return or Enter may make slots read it.
    enterPressed = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QAbstractSpinBox::keyPressEvent(event);
}

void DDoubleSpinBox::stepBy(int steps)
{
    QAbstractSpinBox::stepBy(steps);
    emit editingFinished();
}
