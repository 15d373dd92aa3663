/*
 * Sets a polarity button's translated text and its look together, taking any non-zero value, such
 * as 127, as inverted.
 */
#include "stripcontrols.h"

#include <QCoreApplication>

namespace DetailCore {

void showPhase(QToolButton *button, int inverted)
{
    if (inverted != 0) {
        button->setText(QCoreApplication::translate("QLabel", "反相"));
        ChannelSections::styleOnOff(button, false);
    } else {
        button->setText(QCoreApplication::translate("QLabel", "正相"));
        ChannelSections::styleOnOff(button, true);
    }
}

} // namespace DetailCore
