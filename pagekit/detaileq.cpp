/*
 * Prepares a page's EQ widgets for editing and maps stored cut types to list indexes.
 */
#include "detaileq.h"

#include <QDoubleValidator>
#include <QIntValidator>

namespace DetailCore {

int shownCutType(int type)
{
    // Only the returned index falls back: for a stored 7 it is 0, and the record keeps 7.
    return AllData::checkIndex(type, 0, 6, "cut type") ? type : 0;
}

void setupEqEditors(QWidget *page, const EqWidgets &w)
{
    for (const ChannelSections::EqBand &b : w.bands)
        b.slider->installEventFilter(page);
    w.cut[0].slider->installEventFilter(page);
    w.cut[1].slider->installEventFilter(page);
    // The bands share both validators, which the page owns as parent.
    auto *gainValidator = new QDoubleValidator(-99999, 99999, 1, page);
    // The default notation would also accept exponents such as 1e3.
    gainValidator->setNotation(QDoubleValidator::StandardNotation);
    auto *freqValidator = new QIntValidator(0, 99999, page);
    for (const ChannelSections::EqBand &b : w.bands) {
        b.gain->setValidator(gainValidator);
        b.freq->setValidator(freqValidator);
    }
    ChannelSections::setupFilterPopup(w.cut[0].type, page);
    ChannelSections::setupFilterPopup(w.cut[1].type, page);
}

} // namespace DetailCore
