/*
 * Finds the detail page that serves a channel, loads the channel into it and brings it to the
 * front.
 */
#include "detailpagetable.h"

#include <QObject>
#include <QStackedLayout>
#include <QWidget>

#include "detailpage.h"

void DetailPageTable::add(DetailPage *page, const int *first, const int *last)
{
    // Only the addresses are kept, so both ints must outlive the table.
    ranges.append({first, last, page});
}

DetailPage *DetailPageTable::pageFor(int channel) const
{
    // Both ends count as inside; where ranges overlap, the one added first wins.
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

DetailPage *DetailPageTable::show(int channel, QStackedLayout *stack) const
{
    DetailPage *page = pageFor(channel);
    if (!page)
        return nullptr;
    // Loaded first, so the stack switches to a page that already holds the channel.
    page->loadChannel(channel);
    stack->setCurrentWidget(page->pageWidget());
    return page;
}

void DetailPageTable::relay(QObject *host, QWidget *page)
{
    QObject::connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), host,
                     SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
}
