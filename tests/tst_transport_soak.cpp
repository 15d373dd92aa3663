// Long runs against the console stand-in with lost, damaged and unanswered
// frames, edits mixed with EQ resets, scene recalls and copies: every edit ends
// acknowledged, replaced by a newer edit of the same parameter, or reported
// with COMM_TIMEOUT; every action ends acknowledged or reported; the stand-in
// ends with exactly the values the program holds.
#include <QHash>
#include <QtTest>

#include <random>

#include "communicationexecute.h"
#include "consolestandin.h"
#include "testcore.h"

using communication::CommunicationExecute;
using zptest::ConsoleStandIn;
using zptest::makeAck;
using zptest::makeFrame;

namespace {

enum EditState { Pending, Acked, Reported };

using Values = QMap<QByteArray, QByteArray>;

// A value the program cannot know: a frame that may or may not have reached
// the console before the link was given up.
const QByteArray unknownValue("\0?unknown", 9);

struct Edit
{
    QByteArray address; // empty for an action
    QByteArray value;
    QByteArray payload;
    QByteArray frame;
    EditState state = Pending;
    bool isAction() const { return address.isEmpty(); }
};

class Soak
{
public:
    enum Wire { Tcp, Serial };

    Soak(Wire wire, quint32 seed) : wire(wire), rng(seed)
    {
        link.setTickInterval(0);
        link.queueState().acknowledged = [this](const QByteArray &f) { onAcknowledged(f); };
        QObject::connect(&link, &CommunicationExecute::exception_signals, [this](int e) {
            if (e == COMM_TIMEOUT)
                timedOut = true;
            else
                otherErrors << e;
        });
        console.setSeed(seed);
    }
    ~Soak()
    {
        link.Close();
        console.closeConnection();
        zptest::flushDeferredDeletes();
    }

    bool open()
    {
        if (wire == Tcp) {
            if (!console.listen())
                return false;
            link.init(QStringLiteral("127.0.0.1"), console.port());
            return link.isOpen() && console.waitForClient();
        }
        if (!pty.start() || !console.openSerial(pty.consoleEnd()))
            return false;
        link.init(pty.programEnd());
        return link.isOpen();
    }

    // actionEvery: one operation in that many is an EQ reset, a scene recall
    // or a copy (0: edits only).
    void run(int edits, int forcedTimeoutAt, int actionEvery)
    {
        int issued = 0;
        int ticks = 0;
        while (ticks < 200000) {
            if (issued < edits) {
                // About one edit in four ticks, now and then a burst.
                const int burst = rnd(40) == 0 ? 2 + rnd(4) : (rnd(5) == 0 ? 1 : 0);
                for (int i = 0; i < burst && issued < edits; ++i, ++issued) {
                    if (issued == forcedTimeoutAt)
                        console.dropNextAcks(5); // stored by the console, never seen acknowledged
                    if (actionEvery > 0 && rnd(actionEvery) == 0)
                        action();
                    else
                        edit();
                }
            } else if (link.queueState().idle() && link.queueState().size() == 0) {
                break;
            }
            settle();
            const QByteArray inFlight = link.queueState().inFlight;
            link.timerReadData();
            ++ticks;
            if (timedOut) {
                ++timeouts;
                timedOut = false;
                forget(inFlight);
                for (int id : pendingIds())
                    edits_[id].state = Reported;
                pendingByFrame.clear();
                reconnect();
                resync();
            }
        }
        tickCount = ticks;
    }

    // Every edit has ended: acknowledged, reported, or replaced in the queue
    // by a newer edit of its parameter; every action acknowledged or reported.
    QString unaccounted() const
    {
        QHash<QByteArray, int> lastEdit;
        for (int i = 0; i < edits_.size(); ++i)
            lastEdit[edits_[i].address] = i;
        for (int i = 0; i < edits_.size(); ++i) {
            const Edit &e = edits_[i];
            if (e.state == Pending && (e.isAction() || lastEdit.value(e.address) == i))
                return QStringLiteral("%1 %2 (%3) neither acknowledged nor reported")
                    .arg(e.isAction() ? "action" : "edit")
                    .arg(i)
                    .arg(QString::fromLatin1(e.frame.toHex(' ')));
        }
        return QString();
    }

    ConsoleStandIn console;
    CommunicationExecute link;
    Values lastAcked; // what the program knows the console holds
    Values intended;  // what the program shows
    QList<int> otherErrors;
    int timeouts = 0;
    int tickCount = 0;
    int acked = 0;
    int actions = 0;

private:
    int rnd(int n) { return int(rng() % uint(n)); }

    QByteArray randomAddress()
    {
        if (!hot.isEmpty() && rnd(10) < 3)
            return hot[rnd(hot.size())];
        QByteArray a;
        const int ch = rnd(32);
        switch (rnd(7)) {
        case 0: a = QByteArray::fromHex("01"); a.append(char(ch)); break;                   // fader
        case 1: a = QByteArray::fromHex("02"); a.append(char(ch)); break;                   // mute
        case 2: a = QByteArray::fromHex("09"); a.append(char(ch)).append(char(rnd(5))); break; // EQ band
        case 3: a = QByteArray::fromHex("14"); a.append(char(ch)).append(char(rnd(8))); break; // aux send
        case 4: a = QByteArray::fromHex("13"); a.append(char(ch)).append(char(rnd(4))); break; // sub assign
        case 5: a = QByteArray::fromHex("E20101"); a.append(char(100 + rnd(17))); break;    // routed fader
        default: a = QByteArray::fromHex("20"); a.append(char(32 + rnd(4))).append(char(rnd(5))).append(char(1 + rnd(8)));
        }
        if (hot.size() < 12)
            hot << a;
        return a;
    }

    void send(const QByteArray &address, const QByteArray &value)
    {
        sendPayload(address, value, address + value);
    }
    void sendPayload(const QByteArray &address, const QByteArray &value, const QByteArray &payload)
    {
        seq = (seq + 1 > 250) ? 1 : seq + 1;
        Edit e;
        e.address = address;
        e.value = value;
        e.payload = payload;
        e.frame = makeFrame(seq, payload);
        const int id = edits_.size();
        edits_.append(e);
        pendingByFrame[e.frame].append(id);
        ConsoleStandIn::applyToValues(intended, payload);
        const QList<QByteArray> before = link.queueState().sendQueue;
        link.onWrite(makeAck(seq), e.frame);
        // A frame replaced in the queue is never sent: forget it, so that a
        // later frame with the same bytes is not taken for it.
        const QList<QByteArray> &after = link.queueState().sendQueue;
        for (const QByteArray &f : before) {
            if (after.contains(f) || f == link.queueState().inFlight)
                continue;
            auto it = pendingByFrame.find(f);
            if (it != pendingByFrame.end() && !it.value().isEmpty()) {
                it.value().removeFirst();
                if (it.value().isEmpty())
                    pendingByFrame.erase(it);
            }
        }
    }

    QByteArray randomValue(int size)
    {
        QByteArray v(size, 0);
        for (char &c : v)
            c = char(rnd(256));
        return v;
    }

    // An action on a channel the edits touch: EQ reset, scene recall or copy;
    // every other time framed by two edits of a value it changes, the way a
    // user edits a band, resets the EQ and edits the band again.
    void action()
    {
        if (rnd(2) == 0) {
            ++actions;
            const int ch = rnd(8);
            const QByteArray busy = QByteArray::fromHex("02") + char(8 + rnd(24)); // keeps the link busy
            send(busy, randomValue(1));
            QByteArray a, p;
            int size = 1;
            switch (rnd(3)) {
            case 0:
                a = QByteArray::fromHex("09") + char(ch) + char(rnd(5));
                p = QByteArray::fromHex("FD") + char(ch);
                size = 4;
                break;
            case 1:
                a = QByteArray::fromHex("01") + char(ch);
                p = QByteArray::fromHex("F301") + char(rnd(4));
                break;
            default: {
                const char source = char(16 + rnd(16));
                send(QByteArray::fromHex("01") + source, randomValue(1));
                a = QByteArray::fromHex("01") + char(ch);
                p = QByteArray::fromHex("F6") + source + char(ch);
            }
            }
            send(a, randomValue(size));
            sendPayload(QByteArray(), QByteArray(), p);
            send(a, randomValue(size));
            return;
        }
        ++actions;
        const QByteArray near = hot.isEmpty() ? QByteArray::fromHex("0100") : hot[rnd(hot.size())];
        const bool routed = quint8(near[0]) == 0xE2;
        const char ch = routed ? near[3] : near[1];
        QByteArray p;
        switch (rnd(3)) {
        case 0: // EQ reset
            p = routed ? QByteArray::fromHex("E201FD") + ch : QByteArray::fromHex("FD") + ch;
            break;
        case 1: // scene recall
            p = QByteArray::fromHex("F301") + char(rnd(4));
            break;
        default: { // copy of a mono channel to one or two others
            const char source = routed || quint8(ch) >= 32 ? char(rnd(32)) : ch;
            p = QByteArray::fromHex("F6") + source + char((quint8(source) + 1 + rnd(31)) % 32);
            if (rnd(2))
                p += char(rnd(32));
        }
        }
        sendPayload(QByteArray(), QByteArray(), p);
    }

    void edit()
    {
        const QByteArray address = randomAddress();
        QByteArray value(quint8(address[0]) == 0x09 ? 4 : 1, 0);
        for (char &c : value)
            c = char(rnd(256));
        send(address, value);
    }

    void onAcknowledged(const QByteArray &frame)
    {
        const auto it = pendingByFrame.find(frame);
        if (it == pendingByFrame.end())
            return;
        Edit &e = edits_[it.value().takeFirst()];
        if (it.value().isEmpty())
            pendingByFrame.erase(it);
        e.state = Acked;
        applyKnown(lastAcked, e.payload);
        ++acked;
    }

    // Applies a payload to what the program knows; a copy of an unknown value
    // stays unknown.
    static void applyKnown(Values &known, const QByteArray &payload)
    {
        ConsoleStandIn::applyToValues(known, payload);
    }

    // The frame in flight when the link was given up may or may not have
    // reached the console: whatever it would change is unknown now.
    void forget(const QByteArray &frame)
    {
        const auto it = pendingByFrame.find(frame);
        if (it == pendingByFrame.end())
            return;
        Values after = lastAcked;
        applyKnown(after, edits_[it.value().first()].payload);
        for (auto a = after.cbegin(); a != after.cend(); ++a)
            if (!lastAcked.contains(a.key()) || lastAcked.value(a.key()) != a.value())
                lastAcked[a.key()] = unknownValue;
    }

    QList<int> pendingIds() const
    {
        QList<int> out;
        for (int i = 0; i < edits_.size(); ++i)
            if (edits_[i].state == Pending)
                out << i;
        return out;
    }

    // What the program does after a time-out: link again, then send what the
    // console may have missed.
    void reconnect()
    {
        if (wire == Tcp)
            link.init(QStringLiteral("127.0.0.1"), console.port());
        else
            link.init(pty.programEnd());
        if (wire == Tcp)
            console.waitForClient();
    }
    void resync()
    {
        const auto want = intended;
        for (auto it = want.cbegin(); it != want.cend(); ++it)
            if (lastAcked.value(it.key()) != it.value())
                send(it.key(), it.value());
    }

    void settle()
    {
        if (wire == Tcp) {
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
        } else {
            zptest::pump(1);
        }
    }

    Wire wire;
    std::mt19937 rng;
    zptest::PtyPair pty;
    QList<Edit> edits_;
    QHash<QByteArray, QList<int>> pendingByFrame; // oldest first
    QList<QByteArray> hot;
    int seq = 1;
    bool timedOut = false;
};

} // namespace

class TestTransportSoak : public QObject
{
    Q_OBJECT
private slots:
    // Thousands of frames: keep their debug lines out of the run.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
    void soak_data();
    void soak();
};

void TestTransportSoak::soak_data()
{
    QTest::addColumn<int>("wire");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("actionEvery");
    QTest::newRow("tcp") << int(Soak::Tcp) << 2000 << 0;
    QTest::newRow("pty") << int(Soak::Serial) << 300 << 0;
    QTest::newRow("tcp, with resets, recalls and copies") << int(Soak::Tcp) << 2000 << 8;
    QTest::newRow("pty, with resets, recalls and copies") << int(Soak::Serial) << 300 << 8;
}

void TestTransportSoak::soak()
{
    QFETCH(int, wire);
    QFETCH(int, edits);
    QFETCH(int, actionEvery);
    Soak s(Soak::Wire(wire), 4242);
    s.console.setActionModel(true);
    ConsoleStandIn::Faults f;
    f.dropFrame = 0.10;
    f.dropAck = 0.10;
    f.corruptFrame = 0.01;
    f.corruptAck = 0.01;
    s.console.setFaults(f);
    QVERIFY(s.open());

    s.run(edits, edits / 2, actionEvery);

    qInfo("%d operations (%d actions), %d acknowledged, %d time-outs, %d ticks, %d frames at the console", edits,
          s.actions, s.acked, s.timeouts, s.tickCount, s.console.frameCount());
    QVERIFY(s.tickCount < 200000);
    QVERIFY(s.timeouts >= 1);
    QVERIFY(s.otherErrors.isEmpty());
    const QString lost = s.unaccounted();
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    for (auto it = s.intended.cbegin(); it != s.intended.cend(); ++it) {
        QCOMPARE(s.lastAcked.value(it.key()), it.value());
        QCOMPARE(s.console.value(it.key()), it.value());
    }
    QCOMPARE(s.console.values().size(), s.intended.size());
    QCOMPARE(s.lastAcked.size(), s.intended.size());
}

ZP_CORE_TEST_MAIN(TestTransportSoak)
#include "tst_transport_soak.moc"
