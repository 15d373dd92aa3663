#pragma once
// Console messages for hostile-console tests: a generator of every kind the
// dispatcher handles (in range, at the edges of their ranges, anything, then
// now and then cut short, lengthened or damaged) and a count of every Qt
// warning a run gives; the processor time of the GUI thread (threadCpuMs)
// comes with testcore.h.
#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

#include <random>

#include "alldata.h"
#include "consolestandin.h"
#include "testcore.h"

namespace zptest {

// Every Qt warning from install() on, not only those the warning guard
// knows; debug lines are dropped (a run makes millions of them). The
// offscreen platform's notice and the colour notation (checked by the
// looks' own tests) do not count.
struct WarningCount {
    static void install();
    static void remove();
    static QStringList take();
};

// Messages after which the overview restyles or reloads every strip: a dump,
// a scene, a copy, a link pair or the link mode.
bool refreshesEveryStrip(const QByteArray &m);

// The data items of the store with every switch, fader, pan and EQ gain the
// pages show changed (the store itself is left as it was): refreshes that
// alternate between it and the store's own change what every strip shows,
// as a scene loaded does.
QByteArray changedDump();

// A console message generator: each kind at its layout length, with channel
// and index bytes drawn in range, at the edges of their ranges or anywhere,
// then now and then cut short, lengthened or damaged.
class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed, QByteArray dump) : m_rng(seed), m_dump(std::move(dump)) {}
    // One status report in n of the draws that would make one (they redraw every meter).
    void thinStatusReports(int n) { m_statusShare = n; }

    // linkSafe: no message whose meaning is "the link ended".
    QByteArray next(bool linkSafe)
    {
        QByteArray m = make();
        const int r = below(100);
        if (r < 12 && m.size() > 1)
            m.truncate(1 + below(m.size() - 1));
        else if (r < 18)
            m.append(bytes(1 + below(8)));
        else if (r < 24 && m.size() > 1)
            m[1 + below(m.size() - 1)] = char(m[1 + below(m.size() - 1)] ^ (1 << below(8)));
        if (linkSafe)
            makeSafe(m);
        return m;
    }

private:
    int below(int n) { return n <= 0 ? 0 : int(m_rng() % unsigned(n)); }
    char anyByte() { return char(m_rng() & 0xFF); }
    QByteArray bytes(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(anyByte());
        return b;
    }
    // A channel: mostly a real one, often an edge of a range, sometimes anything.
    char channel()
    {
        static const int edges[] = {0, 15, 16, 23, 24, 31, 32, 34, 35, 38, 39, 42, 43, 50, 51, 52, 53, 54,
                                    55, 62, 63, 64, 99, 100, 115, 116, 117, 118, 119, 126, 127, 128, 200, 255};
        const int r = below(10);
        if (r < 5)
            return char(r < 3 ? below(AllData::mainChannel + 1) : 100 + below(27));
        if (r < 9)
            return char(edges[below(int(sizeof edges / sizeof edges[0]))]);
        return anyByte();
    }
    // An index byte (band, side, group, row, type ...): small, at an edge, or anything.
    char index()
    {
        static const int edges[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 30, 31, 32, 64, 100, 127, 255};
        const int r = below(10);
        if (r < 4)
            return char(below(4));
        if (r < 9)
            return char(edges[below(int(sizeof edges / sizeof edges[0]))]);
        return anyByte();
    }

    // Code and layout length of every parameter message.
    struct Code {
        quint8 code, length;
    };
    static const Code *codes(int *count)
    {
        static const Code master[] = {
            {0x01, 3}, {0x02, 3}, {0x03, 3}, {0x04, 4}, {0x05, 4}, {0x06, 3}, {0x07, 3}, {0x08, 3}, {0x09, 7},
            {0x0A, 3}, {0x0B, 8}, {0x0C, 3}, {0x0D, 6}, {0x0E, 5}, {0x0F, 4}, {0x10, 3}, {0x11, 4}, {0x12, 4},
            {0x13, 4}, {0x14, 4}, {0x15, 4}, {0x16, 3}, {0x17, 3}, {0x18, 3}, {0x19, 3}, {0x1D, 4}, {0x20, 5},
            {0x22, 3}, {0x27, 4}, {0x28, 4}, {0x2A, 4}, {0x31, 4}, {0x32, 3}, {0x33, 4}, {0x34, 4}, {0x35, 4},
            {0x36, 4}, {0x37, 4}, {0x38, 4}, {0x39, 3}, {0x3E, 3}};
        *count = int(sizeof master / sizeof master[0]);
        return master;
    }

    QByteArray parameter(bool slave)
    {
        int n = 0;
        const Code &row = codes(&n)[below(n)];
        QByteArray m;
        m.append(char(row.code)).append(slave ? char(100 + below(27)) : channel());
        if (below(4) == 0)
            m[1] = channel();
        for (int i = 2; i < row.length; ++i)
            m.append(i == 2 || (row.code == 0x20 && i == 3) ? index() : anyByte());
        return m;
    }

public:
    // The i-th message of a sweep over every parameter code: channel and
    // index bytes walk every value from 0 to 255, the rest drawn at random;
    // every other one is relayed from the slave unit.
    QByteArray sweep(int i)
    {
        int n = 0;
        const Code &row = codes(&n)[i % n];
        const int step = i / n;
        QByteArray m;
        m.append(char(row.code)).append(char(step % 256));
        for (int k = 2; k < row.length; ++k)
            m.append(k == 2 ? char((step * 7 + k) % 256) : anyByte());
        return (step / 256) % 2 ? zptest::hexBytes("E2 01") + m : m;
    }

private:
    QByteArray bulk(bool relayed)
    {
        const int r = below(relayed ? 3 : 100);
        if (relayed)
            return zptest::hexBytes(r == 0 ? "F2 00" : r == 1 ? "F2 01" : "F2 09") + bytes(below(r == 0 ? 300 : 40));
        if (r < 2) // a dump: the real one, damaged here and there, or junk
            return zptest::hexBytes("F2 00") + (below(2) ? damaged(m_dump) : bytes(below(600)));
        if (r < 20) { // fader rows
            QByteArray m = zptest::hexBytes("F2 01");
            m.append(below(2) ? char(0) : below(2) ? char(0xC0) : index());
            return m + bytes(below(3) ? (AllData::mainChannel + 1 + 8) : below(80));
        }
        if (r < 35) {
            QByteArray m = zptest::hexBytes("F2 09");
            m.append(channel()).append(index());
            return m + bytes(below(110));
        }
        if (r < 45)
            return zptest::hexBytes("F2 11") + index() + bytes(below(3) ? AllData::lastInputChannel + 1 : below(50));
        if (r < 55)
            return zptest::hexBytes("F2 14") + index() + bytes(below(3) ? AllData::lastEffChannel + 1 : below(50));
        if (r < 65) {
            QByteArray m = zptest::hexBytes("F2 A0");
            m.append(channel()).append(char(below(7)));
            return m + bytes(below(60));
        }
        if (r < 68)
            return zptest::hexBytes("F2 C0") + bytes(below(700));
        if (r < 95 && below(m_statusShare) == 0) { // status reports
            QByteArray m = zptest::hexBytes("F2 F5") + bytes(below(8) ? 64 : below(70));
            m.append(char(below(3) ? 0 : below(2) ? 1 : anyByte()));
            if (below(2))
                m.append(bytes(30));
            m.append(char(below(3))).append(char(below(6)));
            return m + bytes(below(20));
        }
        return zptest::hexBytes("F2 F8") + index();
    }

    QByteArray damaged(QByteArray d)
    {
        const int n = below(8);
        for (int i = 0; i < n && !d.isEmpty(); ++i)
            d[below(d.size())] = anyByte();
        if (below(4) == 0)
            d.truncate(below(d.size() + 1));
        return d;
    }

    QByteArray make()
    {
        const int r = below(1000);
        if (r < 560)
            return parameter(false);
        if (r < 760)
            return bulk(false);
        if (r < 860) { // slave relays
            QByteArray m = zptest::hexBytes("E2");
            m.append(char(below(8) ? 1 : below(3)));
            const int k = below(10);
            if (k < 7)
                return m + parameter(true);
            if (k < 9)
                return m + bulk(true);
            return m + zptest::hexBytes("F1") + index() + char(below(2) ? 0x7F : anyByte());
        }
        if (r < 880) // copies
            return zptest::hexBytes("F6") + channel() + bytes(below(6));
        if (r < 895)
            return zptest::hexBytes("FD") + channel();
        if (r < 910)
            return zptest::hexBytes("FB") + channel() + (below(2) ? char(100) : channel());
        if (r < 915)
            return zptest::hexBytes("FC") + index();
        if (r < 935)
            return zptest::hexBytes("F8") + char(below(4)) + index() + index() + channel();
        if (r < 945)
            return zptest::hexBytes("FE") + char(below(6)) + index();
        if (r < 952)
            return zptest::hexBytes("F3") + bytes(2) + (below(2) ? damaged(m_dump).left(800) : bytes(below(200)));
        if (r < 960)
            return zptest::hexBytes("F7 14") + char(below(2) ? 0x32 : anyByte());
        if (r < 975) {
            static const char states[] = {0x7F, 0x7E, 0x00};
            return zptest::hexBytes("F1") + (below(2) ? char(0xF0) : index()) + char(states[below(3)]);
        }
        if (r < 980)
            return zptest::hexBytes("FF") + (below(2) ? char(0xF7) : anyByte());
        if (r < 995) // batch pieces
            return zptest::hexBytes("E1") + char(below(5)) + char(below(6)) + bytes(below(20));
        return bytes(1 + below(10)); // anything at all
    }

    // Messages that end the link, and requests whose replies would queue up,
    // are left to the direct part: of the link states, a loss ends the link,
    // "data ready" asks for a dump, and "DSP initialising" starts a wait that
    // ends the link when nothing follows it.
    void makeSafe(QByteArray &m)
    {
        const int code = quint8(m[0]);
        if (code == 0xF1 && m.size() >= 3)
            keepLinkState(m, 1);
        if (code == 0xE2 && m.size() >= 5 && quint8(m[2]) == 0xF1)
            keepLinkState(m, 3);
        if (code == 0xFF)
            m = zptest::hexBytes("FE 05");
        // Whole-page refreshes are timed in the direct part only.
        if (refreshesEveryStrip(m))
            m = zptest::hexBytes("FE 05");
    }

    // The link state at `at` (its topic, then its state) made one that changes nothing.
    static void keepLinkState(QByteArray &m, int at)
    {
        if (quint8(m[at]) == 0x00)
            m[at] = char(0x01);
        m[at + 1] = char(0x00);
    }

    std::mt19937 m_rng;
    QByteArray m_dump;
    int m_statusShare = 1;
};


} // namespace zptest
