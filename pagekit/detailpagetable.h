#pragma once
// The detail pages of a host page (the home page, the slave container) by
// channel range: which page serves a channel. The ranges are read when asked,
// since the master channel layout is set per model.
#include <QVector>

class DetailPage;
class QObject;
class QStackedLayout;
class QWidget;

class DetailPageTable
{
public:
    // The page serves the channels *first .. *last.
    void add(DetailPage *page, const int *first, const int *last);
    // The page that serves a channel, nullptr for none.
    DetailPage *pageFor(int channel) const;
    QVector<DetailPage *> pages() const;
    // Loads the channel into the page that serves it and makes that page
    // current in the stack; returns the page, nullptr (and nothing done) for
    // a channel no page serves.
    DetailPage *show(int channel, QStackedLayout *stack) const;

    // The page's frames leave through the host's CommunicationWrite signal.
    static void relay(QObject *host, QWidget *page);

private:
    struct Range {
        const int *first;
        const int *last;
        DetailPage *page;
    };
    QVector<Range> ranges;
};
