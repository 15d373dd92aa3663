// Long runs against the console stand-in with lost, damaged and unanswered
// frames: every edit ends acknowledged, replaced by a newer edit of the same
// parameter, or reported with COMM_TIMEOUT; the stand-in ends with the last
// acknowledged value of every parameter.
#include <QHash>
#include <QtTest>

#include <random>

#include "communicationexecute.h"
#include "consolestandin.h"
#include "testutil.h"

using communication::CommunicationExecute;
using zptest::ConsoleStandIn;
using zptest::makeAck;
using zptest::makeFrame;

namespace {

enum EditState { Pending, Acked, Reported };

struct Edit
{
    QByteArray address;
    QByteArray value;
    QByteArray frame;
    EditState state = Pending;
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

    void run(int edits, int forcedTimeoutAt)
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
                    edit();
                }
            } else if (link.queueState().idle() && link.queueState().size() == 0 && !resyncNeeded()) {
                break;
            }
            settle();
            link.timerReadData();
            ++ticks;
            if (timedOut) {
                ++timeouts;
                timedOut = false;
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
    // by a newer edit of its parameter.
    QString unaccounted() const
    {
        QHash<QByteArray, int> lastEdit;
        for (int i = 0; i < edits_.size(); ++i)
            lastEdit[edits_[i].address] = i;
        for (int i = 0; i < edits_.size(); ++i) {
            const Edit &e = edits_[i];
            if (e.state == Pending && lastEdit.value(e.address) == i)
                return QStringLiteral("edit %1 (%2) neither acknowledged nor reported")
                    .arg(i)
                    .arg(QString::fromLatin1(e.frame.toHex(' ')));
        }
        return QString();
    }

    ConsoleStandIn console;
    CommunicationExecute link;
    QHash<QByteArray, QByteArray> lastAcked;
    QHash<QByteArray, QByteArray> intended;
    QList<int> otherErrors;
    int timeouts = 0;
    int tickCount = 0;
    int acked = 0;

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
        seq = (seq + 1 > 250) ? 1 : seq + 1;
        Edit e;
        e.address = address;
        e.value = value;
        e.frame = makeFrame(seq, address + value);
        const int id = edits_.size();
        edits_.append(e);
        pendingByFrame.insert(e.frame, id);
        intended[address] = value;
        link.onWrite(makeAck(seq), e.frame);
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
        Edit &e = edits_[it.value()];
        pendingByFrame.erase(it);
        e.state = Acked;
        lastAcked[e.address] = e.value;
        ++acked;
    }

    QList<int> pendingIds() const
    {
        QList<int> out;
        for (int i = 0; i < edits_.size(); ++i)
            if (edits_[i].state == Pending)
                out << i;
        return out;
    }

    bool resyncNeeded() const
    {
        for (auto it = intended.cbegin(); it != intended.cend(); ++it)
            if (lastAcked.value(it.key()) != it.value())
                return true;
        return false;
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
    QHash<QByteArray, int> pendingByFrame;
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
    QTest::newRow("tcp") << int(Soak::Tcp) << 2000;
    QTest::newRow("pty") << int(Soak::Serial) << 300;
}

void TestTransportSoak::soak()
{
    QFETCH(int, wire);
    QFETCH(int, edits);
    Soak s(Soak::Wire(wire), 4242);
    ConsoleStandIn::Faults f;
    f.dropFrame = 0.10;
    f.dropAck = 0.10;
    f.corruptFrame = 0.01;
    f.corruptAck = 0.01;
    s.console.setFaults(f);
    QVERIFY(s.open());

    s.run(edits, edits / 2);

    qInfo("%d edits, %d acknowledged, %d time-outs, %d ticks, %d frames at the console", edits, s.acked,
          s.timeouts, s.tickCount, s.console.frameCount());
    QVERIFY(s.tickCount < 200000);
    QVERIFY(s.timeouts >= 1);
    QVERIFY(s.otherErrors.isEmpty());
    const QString lost = s.unaccounted();
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
    for (auto it = s.intended.cbegin(); it != s.intended.cend(); ++it) {
        QCOMPARE(s.lastAcked.value(it.key()), it.value());
        QCOMPARE(s.console.value(it.key()), it.value());
    }
    QCOMPARE(s.console.values().size(), s.lastAcked.size());
}

ZP_TEST_MAIN(TestTransportSoak)
#include "tst_transport_soak.moc"
