#pragma once
// The dispatcher's view of a linked main window that shows nothing: every
// message goes into the store, no page is told.
#include <QSet>

#include "alldata.h"
#include "bytecursor.h"
#include "fxmodeblock.h"
#include "receivedispatch.h"

namespace zptest {

using StoreOnlySink = ::StoreOnlySink;

// Records what the dispatcher says a message stored; stores an effect mode
// block as the main window does, so that path stores too.
struct TouchSink : StoreOnlySink {
    QSet<QByteArray> keys;
    QSet<int> channels;
    bool all = false;

    void touchedKey(const QByteArray &key) override { keys.insert(key); }
    void touchedChannel(int channel) override { channels.insert(channel); }
    void touchedAll() override { all = true; }
    void parseFxModeBlock(int engine, const QByteArray &block, bool slave) override
    {
        const int count = slave ? 2 : AllData::EFF_COUNT;
        if (engine < 0 || engine >= count)
            return;
        ByteReader rd(block);
        readFxModeBlock(rd, slave ? AllData::slaveEffParams[engine] : AllData::effParams[engine]);
    }
    void clear()
    {
        keys.clear();
        channels.clear();
        all = false;
    }
};

} // namespace zptest
