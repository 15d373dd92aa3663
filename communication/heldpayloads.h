#pragma once
// Received payloads the window has no room for yet, in the order they
// arrived. What is held is bounded by the console's parameters, not by how
// long a flood lasts: a newer value of a parameter replaces the held one and
// goes behind everything held before it, and a newer dump or slave block
// replaces the held one of its unit. A value stays where it is while a copy
// or a channel link held after it reads its channel; the newer one is then
// held as well, behind them. Nothing else is dropped. Not thread-safe.
#include <QByteArray>
#include <QHash>
#include <QVector>

#include <map>

namespace communication {

class HeldPayloads
{
public:
    void add(const QByteArray &payload);
    bool isEmpty() const { return entries.empty(); }
    const QByteArray &first() const { return entries.begin()->second.payload; }
    QByteArray takeFirst();
    // Drops every held value of this parameter (a payload key, as
    // valueKey gives it); returns how many were dropped.
    int dropValues(const QByteArray &key);
    void clear();

    int size() const { return int(entries.size()); }
    qint64 bytes() const { return byteCount; }
    // Of those held, the payloads after which the window redraws pages.
    int pages() const { return pageCount; }
    // Of those held, the dumps and slave blocks.
    int wholeStates() const { return wholeCount; }

    // The parameter a console payload sets, told apart as the send queue
    // tells edits apart; empty for anything but a plain value (requests,
    // link states, batch pieces, copies, links, scenes, dumps).
    static QByteArray valueKey(const QByteArray &payload);
    // A value of one channel (code, channel, value bytes), spoken alike by
    // the program and the console.
    static bool isChannelValue(const QByteArray &payload);

private:
    // What a payload writes or reads: one channel of one unit, all master
    // inputs of a unit (a linked input's value is mirrored to its partner),
    // or all of a unit.
    struct Scope {
        int unit = 0; // 0 the master, else the slave route
        int group = All;
    };
    enum { All = -1, Inputs = 0x100 };
    struct Entry {
        QByteArray payload;
        QByteArray key; // replaces older ones with this key; empty: never replaced
        Scope writes;
        bool page = false;
        bool whole = false;
    };

    static Scope scopeOf(int unit, int channel);
    // True when a copy or link held after seq reads what that entry writes.
    bool readAfter(quint64 seq, const Scope &writes) const;
    void remove(std::map<quint64, Entry>::iterator it);

    std::map<quint64, Entry> entries; // by arrival
    QHash<QByteArray, QVector<quint64>> byKey;
    QHash<qint64, quint64> lastReaderOf; // unit << 16 | group → newest reader's arrival
    QHash<int, quint64> lastReaderOfUnit;
    quint64 nextSeq = 1;
    qint64 byteCount = 0;
    int pageCount = 0;
    int wholeCount = 0;
};

} // namespace communication
