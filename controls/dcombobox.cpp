#include "dcombobox.h"

DComboBox::DComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

// Left unaccepted: the widgets around the box get the wheel.
void DComboBox::wheelEvent(QWheelEvent *)
{
}
