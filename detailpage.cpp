/*
 * Links the section buttons of a detail page to its horizontal scroll area, and prepares the
 * equaliser's input fields. A button scrolls to its panel, and scrolling marks the button of the
 * section in view; the marked button is the disabled one. Both directions share the page's edit
 * flag, which keeps one from answering the other.
 */
#include "detailpage.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>

namespace DetailCore {

void SectionBar::init(QScrollArea *a, const QVector<QPushButton *> &b, const QVector<QWidget *> &p, bool *guard)
{
    area = a;
    buttons = b;
    panels = p;
    editsEnabled = guard;
}

QPushButton *SectionBar::button(int i) const
{
    return i >= 0 && i < buttons.size() ? buttons[i] : nullptr;
}

void SectionBar::select(int i)
{
    if (!button(i))
        return;
    // scrolled() tests this flag, so the valueChanged fired by setValue below does not move the
    // mark away from the chosen button.
    Muted muted(editsEnabled);
    QScrollBar *bar = area->horizontalScrollBar();
    const int maximum = bar->maximum();
    const int margin = area->widget()->layout()->contentsMargins().left();
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    buttons[i]->setEnabled(false);
    int target = 0;
    if (i > 0 && panels.value(i)) {
        const int x = panels[i]->x();
        // With margin 9 and maximum 600, a panel at x 409 scrolls to 400 and one at 700 to 600.
        target = x < maximum ? x - margin : maximum;
    }
    bar->setValue(target);
}

void SectionBar::scrolled(int value)
{
    if (!*editsEnabled)
        return;
    const int maximum = area->horizontalScrollBar()->maximum();
    const int margin = area->widget()->layout()->contentsMargins().left();
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    if (value == maximum) {
        buttons.last()->setEnabled(false);
        return;
    }
    // The section before the next panel's start; past the one before the
    // last panel no button is marked, up to the maximum.
    for (int k = 0; k + 2 < buttons.size(); ++k) {
        QWidget *next = panels.value(k + 1);
        if (next && value < next->x() - margin) {
            buttons[k]->setEnabled(false);
            return;
        }
    }
    if (everySection && buttons.size() >= 2) {
        QWidget *last = panels.value(buttons.size() - 1);
        // For three buttons the loop has tested only the first. With the last panel at 609 and
        // margin 9, value 450 marks button 1 and value 600 button 2.
        const bool beforeLast = last && value < last->x() - margin;
        buttons[buttons.size() - (beforeLast ? 2 : 1)]->setEnabled(false);
    }
}

} // namespace DetailCore

namespace DetailCore {

void setupEqEditors(QWidget *page, const EqWidgets &w)
{
    for (const ChannelSections::EqBand &b : w.bands)
        b.slider->installEventFilter(page);
    w.cut[0].slider->installEventFilter(page);
    w.cut[1].slider->installEventFilter(page);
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
