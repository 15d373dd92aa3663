/*
 * Keeps one pending refresh per key in a list, with a hash of iterators to find it.
 */
#include "refreshqueue.h"

void RefreshQueue::note(const QByteArray &key, Refresh run)
{
    const auto old = byKey.find(key);
    if (old != byKey.end()) {
        entries.erase(*old);
        byKey.erase(old);
    }
    entries.push_back(Entry{key, std::move(run)});
    byKey.insert(key, std::prev(entries.end()));
}

void RefreshQueue::run()
{
    std::list<Entry> now;
    // Swapped out first, so a refresh may call note() during the loop.
    now.swap(entries);
    byKey.clear();
    for (Entry &e : now) {
        ++ran;
        e.run();
    }
}

void RefreshQueue::clear()
{
    entries.clear();
    byKey.clear();
}
