/*
 * Finds the page for a channel; the table keeps pointers to the bounds, so those integers must
 * outlive it, and the first matching range wins.
 */
#include "detailpagetable.h"

void DetailPageTable::add(DetailPage *page, const int *first, const int *last)
{
    ranges.append({first, last, page});
}

DetailPage *DetailPageTable::pageFor(int channel) const
{
    for (const Range &r : ranges)
        if (channel >= *r.first && channel <= *r.last)
            return r.page;
    return nullptr;
}

QVector<DetailPage *> DetailPageTable::pages() const
{
    QVector<DetailPage *> out;
    for (const Range &r : ranges)
        out.append(r.page);
    return out;
}
