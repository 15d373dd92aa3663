#pragma once
// Page refreshes noted while console messages are applied to the store, run
// once for many. Each refresh has a key: a newer one of a key drops the older
// and runs after everything noted before it, so running what is left ends
// where running every one in turn would have ended.
#include <QByteArray>
#include <QHash>

#include <functional>
#include <list>

class RefreshQueue
{
public:
    using Refresh = std::function<void()>;

    void note(const QByteArray &key, Refresh run);
    // Runs what is noted, oldest first; what is noted meanwhile waits for the
    // next call.
    void run();
    void clear();

    bool isEmpty() const { return entries.empty(); }
    int size() const { return int(entries.size()); }
    // Refreshes run since the start.
    qint64 runCount() const { return ran; }

private:
    struct Entry {
        QByteArray key;
        Refresh run;
    };
    std::list<Entry> entries;
    QHash<QByteArray, std::list<Entry>::iterator> byKey;
    qint64 ran = 0;
};
