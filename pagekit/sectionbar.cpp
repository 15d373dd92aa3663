/*
 * Ties a list of buttons to a horizontal scroll area in both directions: select moves the row to a
 * panel, and scrolled finds the button that belongs to a scroll position. The marked button is the
 * disabled one, so both enable all buttons before they disable one. init must run first, because
 * the area and the flag are used without a null check.
 */
#include "sectionbar.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalMapper>

#include "controlkit.h"
#include "detailpage.h"
#include "detailstyles.h"

namespace DetailCore {

void SectionBar::init(QScrollArea *a, const QVector<QPushButton *> &b, const QVector<QWidget *> &p, bool *guard,
                      bool lastPastPanels)
{
    area = a;
    buttons = b;
    panels = p;
    // The pointer is kept, not the value: later changes of the page's flag count, and the flag
    // must outlive its use here.
    editsEnabled = guard;
    markLastPastPanels = lastPastPanels;
}

int commonMargin(const QLayout *layout)
{
    if (!layout)
        return -1;
    const QMargins m = layout->contentsMargins();
    return m.left() == m.top() && m.left() == m.right() && m.left() == m.bottom() ? m.left() : -1;
}

QPushButton *SectionBar::button(int i) const
{
    return i >= 0 && i < buttons.size() ? buttons[i] : nullptr;
}

void SectionBar::select(int i)
{
    if (!button(i))
        return;
    Muted muted(editsEnabled);
    QScrollBar *bar = area->horizontalScrollBar();
    const int maximum = bar->maximum();
    const int margin = commonMargin(area->widget()->layout());
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    buttons[i]->setEnabled(false);
    int target = 0;
    // The first section, and one whose panel is null or missing from the list, scrolls to 0.
    if (i > 0 && panels.value(i)) {
        const int x = panels[i]->x();
        // With margin 9 and maximum 500, a panel at x 300 gives 291, while one at 620 gives 500,
        // since the row can go no further.
        target = x < maximum ? x - margin : maximum;
    }
    bar->setValue(target);
}

void SectionBar::scrolled(int value)
{
    if (!*editsEnabled)
        return;
    const int maximum = area->horizontalScrollBar()->maximum();
    const int margin = commonMargin(area->widget()->layout());
    for (QPushButton *b : buttons)
        b->setEnabled(true);
    // Tested before the panels, because the last panel may start too far right for the scroll
    // value ever to reach it.
    if (value == maximum) {
        buttons.last()->setEnabled(false);
        return;
    }
    // The section before the next panel's start; past the one before the
    // last panel no button is marked, up to the maximum (or the last one).
    const int checked = markLastPastPanels ? buttons.size() - 1 : buttons.size() - 2;
    for (int k = 0; k < checked; ++k) {
        QWidget *next = panels.value(k + 1);
        // With margin 9 and the next panel at 300, value 290 still marks button k and 291 moves
        // on. 291 is also where select scrolls for that panel, so the two agree.
        if (next && value < next->x() - margin) {
            buttons[k]->setEnabled(false);
            return;
        }
    }
    if (markLastPastPanels)
        buttons.last()->setEnabled(false);
    if (everySection && buttons.size() >= 2) {
        QWidget *last = panels.value(buttons.size() - 1);
        // With five buttons this marks index 3 before the last panel's start and index 4 from
        // there on, or when that panel is null.
        const bool beforeLast = last && value < last->x() - margin;
        buttons[buttons.size() - (beforeLast ? 2 : 1)]->setEnabled(false);
    }
}

QSignalMapper *buildSectionMapper(QWidget *page, QScrollArea *area, const QVector<QPushButton *> &buttons)
{
    QObject::connect(area->horizontalScrollBar(), SIGNAL(valueChanged(int)), page, SLOT(ScrollBarValueChanged(int)));
    auto *mapper = new QSignalMapper(page);
    for (int i = 0; i < buttons.size(); ++i)
        ControlKit::mapButton(buttons[i], mapper, i);
    QObject::connect(mapper, SIGNAL(mapped(int)), page, SLOT(allPushButtonSLot(int)));
    area->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    return mapper;
}

} // namespace DetailCore
