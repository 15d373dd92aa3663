#pragma once
// The detail pages of a host page (the home page, the slave container) by
// channel range: which page serves a channel. The ranges are read when asked,
// since the master channel layout is set per model.
#include <QVector>

class DetailPage;

class DetailPageTable
{
public:
    // The page serves the channels *first .. *last.
    void add(DetailPage *page, const int *first, const int *last);
    // The page that serves a channel, nullptr for none.
    DetailPage *pageFor(int channel) const;
    QVector<DetailPage *> pages() const;

private:
    struct Range {
        const int *first;
        const int *last;
        DetailPage *page;
    };
    QVector<Range> ranges;
};
