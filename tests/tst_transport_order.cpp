// The order of what the link hands on when the console sends long frames in
// E1 pieces over a serial link: a reassembled frame's contents come in the
// place of its last piece, what was read between its first and last piece
// right behind them, before anything read after it, and all of it counts
// against the receiver's bound. And the acknowledgement deadline: a frame of
// ours the console does not acknowledge ends the link after the deadline's
// worth of reading; while the receiver holds the link at its bound it waits.
// The tick is driven by the test.
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "protocol.h"
#include "testcore.h"

using communication::CommunicationExecute;
using zptest::ConsoleStandIn;
using zptest::hexBytes;
using zptest::makeAck;
using zptest::makeFrame;
using zptest::pumpUntil;

namespace {

// Our two frames in flight while a script is read; the console does not
// acknowledge them unless the script does.
const QList<QByteArray> &ourFrames()
{
    static const QList<QByteArray> frames{makeFrame(201, hexBytes("01 00 10")), makeFrame(202, hexBytes("01 00 11"))};
    return frames;
}

QByteArray ackNote(const QByteArray &frame) { return "ack " + frame.toHex(); }

// Takes each payload queued, as the window does, and notes our frames'
// acknowledgements in their place among them. Holding, it takes none: it
// stays behind until it lets go.
struct Receiver : QObject
{
    CommunicationExecute &link;
    QList<QByteArray> taken;
    QList<QByteArray> notTaken;
    bool holding = false;
    explicit Receiver(CommunicationExecute &l)
        : link(l)
    {
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            if (holding) {
                notTaken << p;
                return;
            }
            taken << p;
            link.responseTaken();
        }, Qt::QueuedConnection);
        connect(&link, &CommunicationExecute::acknowledged, this,
                [this](const QByteArray &frame) { taken << ackNote(frame); }, Qt::QueuedConnection);
    }
    void letGo()
    {
        holding = false;
        for (const QByteArray &p : std::exchange(notTaken, {})) {
            taken << p;
            link.responseTaken();
        }
    }
    QList<QByteArray> contents() const // what is not a piece
    {
        QList<QByteArray> out;
        for (const QByteArray &p : taken)
            if (p.isEmpty() || quint8(p[0]) != MSG_BATCH)
                out << p;
        return out;
    }
    int pieces() const { return taken.size() - contents().size(); }
};

// The link in the test's thread on a pseudo-terminal or TCP, the console
// stand-in at the other end, the receiver.
struct Rig
{
    zptest::PtyPair pty;
    ConsoleStandIn console;
    CommunicationExecute link;
    Receiver receiver{link};
    QList<int> errors;

    Rig()
    {
        link.setTickInterval(0);
        QObject::connect(&link, &CommunicationExecute::exception_signals, [this](int e) { errors << e; });
    }
    ~Rig()
    {
        link.Close();
        console.closeConnection();
        zptest::flushDeferredDeletes();
    }
    bool openSerial()
    {
        if (!pty.start() || !console.openSerial(pty.consoleEnd()))
            return false;
        link.init(pty.programEnd());
        return link.isOpen() && link.transportKind() == TRANSPORT_SERIAL;
    }
    bool openTcp()
    {
        if (!console.listen())
            return false;
        link.init(QStringLiteral("127.0.0.1"), console.port());
        return link.isOpen() && console.waitForClient();
    }
    bool open(bool serial) { return serial ? openSerial() : openTcp(); }
    // The receiver takes one payload, so the bound applies from here on.
    bool paced()
    {
        link.parseReceived(makeFrame(0, hexBytes("01 00 20")));
        if (!QTest::qWaitFor([this] { return receiver.taken.size() == 1; }))
            return false;
        receiver.taken.clear();
        return true;
    }
    bool linkHolds(int n)
    {
        return pumpUntil([&]() { return link.device() && link.device()->bytesAvailable() >= n; });
    }
    // Bytes sent by the console, all read by one tick.
    bool readInOneTick(const QByteArray &bytes)
    {
        console.sendRaw(bytes);
        if (!linkHolds(bytes.size()))
            return false;
        link.timerReadData();
        return true;
    }
    // A marker written behind everything the link wrote; once the console
    // has it, all of that has arrived.
    bool allArrived()
    {
        const int seen = console.markersSeen();
        link.onWrite(makeFrame(0, ConsoleStandIn::markerPayload()));
        return pumpUntil([&]() { return console.markersSeen() > seen; });
    }
    int statusAcks() const
    {
        int n = 0;
        for (const auto &a : console.arrivals())
            n += a.sequence == 0 && a.payload == hexBytes("F5 7F");
        return n;
    }
    // The receiver takes what waits and the link goes on at its ticks until
    // count payloads are taken; the most that waited at any point.
    int drain(int count)
    {
        int most = link.waitingResponses();
        for (int turns = 0; receiver.taken.size() < count && turns < 100000; ++turns) {
            QCoreApplication::processEvents();
            most = qMax(most, link.waitingResponses());
            link.timerReadData();
            most = qMax(most, link.waitingResponses());
        }
        return most;
    }
};

// What the console sends in one read, and what the receiver is to take from
// it in order. A long frame is as old as its first piece: what is read
// between its first and last piece comes behind its contents.
struct Script
{
    QByteArray read;
    QList<QByteArray> handed;
    QList<QByteArray> behindBatch; // read while a batch arrives
    bool inBatch = false;
    QList<int> sequences; // of the frames the link must acknowledge
    int batches = 0;      // batches completed: one status acknowledgement each
    int seq = 0;

    int next() { return seq = seq % 250 + 1; }
    void note(const QByteArray &item) { (inBatch ? behindBatch : handed) << item; }
    void value(const QByteArray &payload)
    {
        read += makeFrame(next(), payload);
        sequences << seq;
        note(payload);
    }
    void ack(int ours)
    {
        read += makeAck(quint8(ourFrames().at(ours)[6]));
        note(ackNote(ourFrames().at(ours)));
    }
    // A piece is handed on as it comes, in a batch or not.
    void piece(const QByteArray &payload)
    {
        read += makeFrame(next(), payload);
        sequences << seq;
        handed << payload;
    }
    static QByteArray pieceOf(const QByteArray &contents, int pieceSize, int i, int total = 0)
    {
        if (total == 0)
            total = (contents.size() + pieceSize - 1) / pieceSize;
        QByteArray p = hexBytes("E1");
        return p.append(char(total)).append(char(i)).append(contents.mid((i - 1) * pieceSize, pieceSize));
    }
    // What was read while the batch arrived goes on now.
    void givenUp()
    {
        handed << behindBatch;
        behindBatch.clear();
        inBatch = false;
    }
    // Pieces from..to (to 0: the last) of a long frame whose contents are
    // the bytes given; inside is what the receiver takes from them. A first
    // piece gives up a batch still arriving.
    void batch(const QByteArray &contents, const QList<QByteArray> &inside, int pieceSize, int from = 1, int to = 0)
    {
        const int total = (contents.size() + pieceSize - 1) / pieceSize;
        if (to == 0)
            to = total;
        for (int i = from; i <= to; ++i) {
            piece(pieceOf(contents, pieceSize, i));
            if (i == 1 && inBatch)
                givenUp();
            inBatch = true;
        }
        if (to == total) {
            handed << inside;
            givenUp();
            ++batches;
        }
    }
    // A piece that breaks the batch arriving (out of order, past its count).
    void breaking(const QByteArray &payload)
    {
        piece(payload);
        givenUp();
    }
};

// Console frames inside a batch carry a sequence the link does not answer.
QByteArray frames(const QList<QByteArray> &payloads)
{
    QByteArray out;
    for (const QByteArray &p : payloads)
        out += makeFrame(255, p);
    return out;
}

QByteArray dumpPayload()
{
    zptest::resetStore(0);
    AllData::inputParams[5].fader = 0x40;
    return hexBytes("F2 00") + AllData::buildAllDataItems();
}

} // namespace

class TestTransportOrder : public QObject
{
    Q_OBJECT

    enum Answer { AnsweredFirst, AnsweredBehind, NeverAnswered };

    // The script of the row read in one tick: what the receiver takes, in
    // order, and what the link acknowledges to the console.
    void readScript()
    {
        QFETCH(QByteArray, read);
        QFETCH(QList<QByteArray>, handed);
        QFETCH(QList<int>, sequences);
        QFETCH(int, batches);
        Rig r;
        QVERIFY(r.openSerial());
        r.console.setAutoAck(false);
        for (const QByteArray &f : ourFrames())
            r.link.onWrite(makeAck(quint8(f[6])), f);
        QVERIFY(r.readInOneTick(read));
        QVERIFY(pumpUntil([&] { return r.receiver.taken.size() >= handed.size(); }));
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(r.receiver.taken, handed);
        QCOMPARE(r.link.waitingResponses(), 0);
        QVERIFY(!r.link.readingHeldBack());
        QCOMPARE(r.link.batchState().piecesTaken(), 0);
        QCOMPARE(r.link.batchState().bufferedBytes(), 0);

        QVERIFY(pumpUntil([&] { return r.console.acksReceived().size() >= sequences.size(); }));
        QVERIFY(r.allArrived()); // any further acknowledgement would be there
        QCOMPARE(r.console.acksReceived(), sequences);
        QCOMPARE(r.statusAcks(), batches);
    }

private slots:
    void init() { zptest::resetStore(0); }

    // One read of the console on a serial link: every piece is handed on,
    // the frame it completes right behind its last piece, then what came
    // between its pieces, then what came after. Each piece and value is acknowledged by its sequence, each
    // batch once with the status acknowledgement; frames inside a batch are
    // not, and our acknowledgements inside it release our frames in place.
    void batchInPlaceOfItsLastPiece_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QList<QByteArray>>("handed");
        QTest::addColumn<QList<int>>("sequences");
        QTest::addColumn<int>("batches");
        auto row = [](const char *name, const Script &s) {
            QTest::newRow(name) << s.read << s.handed << s.sequences << s.batches;
        };
        {
            Script s;
            const QByteArray dump = dumpPayload();
            s.batch(frames({dump}), {dump}, 200);
            QCOMPARE(s.sequences.size(), 24);
            s.value(hexBytes("01 05 BE")); // the console's fader change after the dump
            row("a dump in 24 pieces, then a fader change", s);
        }
        {
            Script s;
            const QList<QByteArray> inside{hexBytes("02 01 01"), hexBytes("F2 01 10 20 30"), hexBytes("01 03 10")};
            s.batch(frames(inside), inside, 10);
            s.value(hexBytes("01 03 11"));
            s.value(hexBytes("02 01 00"));
            row("three frames in a batch, then two values", s);
        }
        {
            Script s;
            const QList<QByteArray> inside{hexBytes("01 06 30")};
            s.batch(frames(inside), inside, 5, 1, 2);
            s.value(hexBytes("01 06 31"));
            s.batch(frames(inside), inside, 5, 3);
            row("a value between the pieces", s);
        }
        {
            Script s;
            const QList<QByteArray> first{hexBytes("01 07 40")}, second{hexBytes("01 07 41"), hexBytes("01 08 42")};
            s.batch(frames(first), first, 200);
            s.batch(frames(second), second, 7);
            s.value(hexBytes("01 07 43"));
            row("a batch of one piece, a longer one, then a value", s);
        }
        {
            Script s;
            const QByteArray contents =
                frames({hexBytes("01 09 50")}) + makeAck(quint8(ourFrames().at(0)[6])) + frames({hexBytes("01 09 51")});
            s.batch(contents, {hexBytes("01 09 50"), ackNote(ourFrames().at(0)), hexBytes("01 09 51")}, 9);
            s.ack(1);
            s.value(hexBytes("01 09 52"));
            row("acknowledgements inside and after a batch", s);
        }
    }
    void batchInPlaceOfItsLastPiece() { readScript(); }

    // A long frame is as old as its first piece: what the link reads between
    // its first and last piece, acknowledgements of our frames and payloads,
    // reaches the receiver behind the frame's contents, in the order read;
    // what comes after its last piece is not held. A batch given up hands
    // on what it held at that point. The pieces themselves, and the
    // console's acknowledgements of what was read, go as before.
    void readBetweenPiecesComesBehind_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QList<QByteArray>>("handed");
        QTest::addColumn<QList<int>>("sequences");
        QTest::addColumn<int>("batches");
        auto row = [](const char *name, const Script &s) {
            QTest::newRow(name) << s.read << s.handed << s.sequences << s.batches;
        };
        const QList<QByteArray> inside{hexBytes("01 06 30"), hexBytes("02 06 01")};
        const QByteArray contents = frames(inside);
        const int total = (contents.size() + 5 - 1) / 5;
        {
            // The dump was composed before the console took our edit; its
            // acknowledgement comes after piece 12 of 24.
            Script s;
            const QByteArray dump = dumpPayload();
            s.batch(frames({dump}), {dump}, 200, 1, 12);
            s.ack(0);
            s.batch(frames({dump}), {dump}, 200, 13);
            QCOMPARE(s.sequences.size(), 24);
            QCOMPARE(s.handed.last(), ackNote(ourFrames().at(0)));
            row("an acknowledgement after piece 12 of a 24-piece dump", s);
        }
        {
            Script s;
            s.batch(contents, inside, 5, 1, 1);
            s.value(hexBytes("01 06 31"));
            s.batch(contents, inside, 5, 2);
            row("a payload between the pieces", s);
        }
        {
            Script s;
            s.batch(contents, inside, 5, 1, 1);
            s.value(hexBytes("01 06 31"));
            s.ack(0);
            s.batch(contents, inside, 5, 2, 2);
            s.value(hexBytes("01 06 32"));
            s.ack(1);
            s.value(hexBytes("02 06 00"));
            s.batch(contents, inside, 5, 3);
            row("payloads and acknowledgements between the pieces", s);
        }
        {
            Script s;
            s.batch(contents, inside, 5, 1, 2);
            s.value(hexBytes("01 06 31"));
            s.ack(0);
            s.breaking(Script::pieceOf(contents, 5, 4)); // piece 3 is missing
            s.value(hexBytes("01 06 32"));
            s.ack(1);
            row("a batch broken by a gap, with items held", s);
        }
        {
            Script s;
            s.batch(contents, inside, 5, 1, 1);
            s.ack(0);
            s.value(hexBytes("01 06 31"));
            s.breaking(Script::pieceOf(contents, 5, total + 1, total));
            s.value(hexBytes("01 06 32"));
            row("a batch broken by a piece past its count, with items held", s);
        }
        {
            Script s;
            const QList<QByteArray> other{hexBytes("01 07 40")};
            s.batch(contents, inside, 5, 1, 2);
            s.value(hexBytes("01 06 31"));
            s.ack(0);
            s.batch(frames(other), other, 6, 1, 1); // gives the first batch up
            s.value(hexBytes("01 07 41"));
            s.batch(frames(other), other, 6, 2);
            row("a new first piece gives the batch up", s);
        }
        {
            Script s;
            s.batch(contents, inside, 5);
            s.ack(0);
            s.value(hexBytes("01 06 31"));
            s.ack(1);
            row("items after the last piece are not held", s);
        }
        {
            Script s;
            const QList<QByteArray> other{hexBytes("01 07 40")};
            s.batch(contents, inside, 5, 1, 1);
            s.value(hexBytes("01 06 31"));
            s.batch(contents, inside, 5, 2);
            s.value(hexBytes("01 06 32"));
            s.batch(frames(other), other, 6, 1, 1);
            s.ack(0);
            s.batch(frames(other), other, 6, 2);
            s.value(hexBytes("01 07 41"));
            row("two batches, items between the pieces of each and between them", s);
        }
    }
    void readBetweenPiecesComesBehind() { readScript(); }

    // What is held while a batch arrives goes with the link when it closes.
    void heldItemsGoWithTheLink()
    {
        Rig r;
        QVERIFY(r.openSerial());
        r.console.setAutoAck(false);
        r.link.onWrite(makeAck(quint8(ourFrames().at(0)[6])), ourFrames().at(0));
        const QList<QByteArray> inside{hexBytes("01 06 30")};
        Script s;
        s.batch(frames(inside), inside, 5, 1, 1);
        s.value(hexBytes("01 06 31"));
        s.ack(0);
        QVERIFY(r.readInOneTick(s.read));
        QCOMPARE(r.link.waitingResponses(), 3);
        r.link.Close();
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(r.receiver.taken, s.handed); // the piece only
        QCOMPARE(r.link.waitingResponses(), 0);

        r.link.init(r.pty.programEnd());
        QVERIFY(r.link.isOpen());
        const QByteArray after = hexBytes("01 06 32");
        QVERIFY(r.readInOneTick(makeFrame(9, after)));
        QVERIFY(zptest::runQueuedEvents());
        s.handed << after;
        QCOMPARE(r.receiver.taken, s.handed);
    }

    // Items read between two pieces count as waiting; more of them than the
    // bound holds give their batch up, so that nothing waits for ever: every
    // item comes in the order read, never more than MaxWaiting wait, and the
    // later pieces of that batch join nothing.
    void piecesFartherApartThanTheBound()
    {
        Rig r;
        QVERIFY(r.openSerial());
        QVERIFY(r.paced());
        const QList<QByteArray> inside{hexBytes("01 06 30")};
        const QByteArray contents = frames(inside);
        Script s;
        s.batch(contents, inside, 5, 1, 1);
        for (int i = 0; i < 2 * CommunicationExecute::MaxWaiting; ++i)
            s.value(hexBytes("02") + char(i % 32) + char(i % 250));
        s.givenUp();
        for (int i = 2; i <= (contents.size() + 4) / 5; ++i)
            s.piece(Script::pieceOf(contents, 5, i));
        QVERIFY(r.readInOneTick(s.read));
        QCOMPARE(r.link.waitingResponses(), int(CommunicationExecute::MaxWaiting));
        QVERIFY(r.link.readingHeldBack());
        const int most = r.drain(s.handed.size());
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(r.receiver.taken.size(), s.handed.size());
        QVERIFY(r.receiver.taken == s.handed);
        QVERIFY2(most <= CommunicationExecute::MaxWaiting, qPrintable(QString::number(most)));
        QVERIFY(r.link.mostWaitingResponses() <= CommunicationExecute::MaxWaiting);
        QCOMPARE(r.link.waitingResponses(), 0);
        QVERIFY(!r.link.readingHeldBack());
        QVERIFY(r.allArrived());
        QCOMPARE(r.statusAcks(), 0);
    }

    // A batch of three times the bound: no more than MaxWaiting payloads
    // ever wait, and once the receiver takes them every piece, every payload
    // of the batch and the value after it come in order.
    void batchCountsAgainstTheBound_data()
    {
        QTest::addColumn<bool>("inPieces");
        QTest::newRow("read in pieces") << true;
        QTest::newRow("handed in by dataBatches") << false;
    }
    void batchCountsAgainstTheBound()
    {
        QFETCH(bool, inPieces);
        Rig r;
        QVERIFY(r.openSerial());
        QVERIFY(r.paced());
        QList<QByteArray> inside;
        for (int i = 0; i < 3 * CommunicationExecute::MaxWaiting; ++i)
            inside << hexBytes("02") + char(i % 32) + char(i % 250);
        const QByteArray value = hexBytes("01 05 BE");
        Script s;
        if (inPieces) {
            s.batch(frames(inside), inside, 200);
            QVERIFY(s.sequences.size() <= 255);
            s.value(value);
            QVERIFY(r.readInOneTick(s.read));
        } else {
            s.handed << inside << value;
            r.link.dataBatches(frames(inside));
        }
        QCOMPARE(r.link.waitingResponses(), int(CommunicationExecute::MaxWaiting));
        QVERIFY(r.link.readingHeldBack());
        if (!inPieces)
            QVERIFY(r.readInOneTick(makeFrame(9, value)));
        const int most = r.drain(s.handed.size());
        QCOMPARE(r.receiver.taken.size(), s.handed.size());
        QVERIFY(r.receiver.taken == s.handed);
        QVERIFY2(most <= CommunicationExecute::MaxWaiting, qPrintable(QString::number(most)));
        QVERIFY(r.link.mostWaitingResponses() <= CommunicationExecute::MaxWaiting);
        QCOMPARE(r.link.waitingResponses(), 0);
        QVERIFY(!r.link.readingHeldBack());
    }

    // The rules of the pieces, as the link applies them. Steps: "a2/3" is
    // piece 2 of 3 of frame a (a frame whose payload names its letter), "!1/2"
    // piece 1 of 2 longer than its batch may grow; "L" the link closes and
    // opens again, "N" a new link opens over it. Every piece is handed on
    // too; only a serial link joins them.
    void piecesJoin_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("joined"); // the frames handed on, by letter
        QTest::newRow("in order") << true << QStringList{"a1/3", "a2/3", "a3/3"} << QByteArray("a");
        QTest::newRow("repeat dropped once") << true << QStringList{"a1/3", "a2/3", "a2/3", "a3/3"} << QByteArray("a");
        QTest::newRow("repeat never appended")
            << true << QStringList{"a1/3", "a2/3", "a2/3", "a2/3", "a3/3"} << QByteArray("a");
        QTest::newRow("one piece") << true << QStringList{"a1/1"} << QByteArray("a");
        QTest::newRow("gap drops the batch") << true << QStringList{"a1/3", "a3/3"} << QByteArray();
        QTest::newRow("restart at one")
            << true << QStringList{"a1/3", "a2/3", "a1/3", "a2/3", "a3/3"} << QByteArray("a");
        QTest::newRow("index past total") << true << QStringList{"a1/3", "a4/3"} << QByteArray();
        QTest::newRow("one-piece batches in a row") << true << QStringList{"a1/1", "b1/1", "c1/1"} << QByteArray("abc");
        QTest::newRow("one piece after a longer batch")
            << true << QStringList{"a1/2", "a2/2", "c1/1", "d1/2", "d2/2"} << QByteArray("acd");
        QTest::newRow("piece too long, then a new batch") << true << QStringList{"!1/1", "b1/1"} << QByteArray("b");
        QTest::newRow("piece too long drops its batch") << true << QStringList{"!1/2", "a2/2"} << QByteArray();
        QTest::newRow("piece past total drops the batch")
            << true << QStringList{"a1/3", "x4/3", "a2/3", "a3/3", "d1/1"} << QByteArray("d");
        QTest::newRow("link lost after piece 1")
            << true << QStringList{"a1/3", "L", "a2/3", "a3/3", "d1/3", "d2/3", "d3/3"} << QByteArray("d");
        QTest::newRow("link lost after piece 2")
            << true << QStringList{"a1/3", "a2/3", "L", "a3/3", "d1/2", "d2/2"} << QByteArray("d");
        QTest::newRow("new link after piece 1")
            << true << QStringList{"a1/3", "N", "a2/3", "a3/3", "d1/3", "d2/3", "d3/3"} << QByteArray("d");
        QTest::newRow("over the network nothing joins")
            << false << QStringList{"a1/1", "b1/2", "b2/2"} << QByteArray();
    }
    void piecesJoin()
    {
        QFETCH(bool, serial);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, joined);
        Rig r;
        QVERIFY(r.open(serial));
        int pieces = 0;
        for (const QString &step : steps) {
            if (step == "L" || step == "N") {
                if (step == "L")
                    r.link.Close();
                r.link.init(r.pty.programEnd());
                QVERIFY(r.link.isOpen());
                QCOMPARE(r.link.batchState().piecesTaken(), 0);
                continue;
            }
            const char letter = step.at(0).toLatin1();
            const QStringList parts = step.mid(1).split('/');
            const int index = parts[0].toInt();
            const int total = parts[1].toInt();
            const QByteArray frame = makeFrame(0, hexBytes("02 01") + letter);
            const int size = (frame.size() + total - 1) / total;
            QByteArray piece = hexBytes("E1");
            piece.append(char(total)).append(char(index));
            piece.append(letter == '!' ? QByteArray(total * BatchAssembly::PieceSize + 1, 'x')
                                       : frame.mid((index - 1) * size, size));
            r.link.parseReceived(makeFrame(0, piece));
            ++pieces;
            QVERIFY(r.link.batchState().bufferedBytes() <= total * BatchAssembly::PieceSize);
            QVERIFY(r.link.batchState().piecesTaken() <= total);
        }
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(r.receiver.pieces(), pieces);
        QByteArray letters;
        for (const QByteArray &p : r.receiver.contents())
            letters += p.right(1);
        QCOMPARE(letters, joined);
        QVERIFY(r.allArrived());
        QCOMPARE(r.statusAcks(), joined.size());
    }

    // The deadline in ticks: of the tick interval the link runs at, of
    // 100 ms when the owner ticks by hand; at least one.
    void ackDeadlineInTicks_data()
    {
        QTest::addColumn<int>("tickMs");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<int>("ticks");
        QTest::newRow("by hand, the default") << 0 << int(CommunicationExecute::AckDeadlineMs) << 200;
        QTest::newRow("100 ms ticks, the default") << 100 << int(CommunicationExecute::AckDeadlineMs) << 200;
        QTest::newRow("10 ms ticks, the default") << 10 << int(CommunicationExecute::AckDeadlineMs) << 2000;
        QTest::newRow("a part of a tick counts whole") << 0 << 1250 << 13;
        QTest::newRow("none is one tick") << 0 << 0 << 1;
    }
    void ackDeadlineInTicks()
    {
        QFETCH(int, tickMs);
        QFETCH(int, deadlineMs);
        QFETCH(int, ticks);
        CommunicationExecute link;
        QCOMPARE(link.ackDeadline(), int(CommunicationExecute::AckDeadlineMs));
        QCOMPARE(link.queueState().deadlineTicks, 200);
        link.setTickInterval(tickMs);
        link.setAckDeadline(deadlineMs);
        QCOMPARE(link.ackDeadline(), deadlineMs);
        QCOMPARE(link.queueState().deadlineTicks, ticks);
    }

    // The acknowledgement deadline counts only ticks on which the link reads
    // the device. A frame in flight that the console never acknowledges ends
    // the link after the deadline's worth of reading ticks, counted from its
    // first write (a resend does not restart it). While the receiver holds
    // the link at its bound the deadline waits, and so does the resend: the
    // answer may be waiting unread behind the backlog. An acknowledged frame
    // never gives up.
    void ackDeadline_data()
    {
        QTest::addColumn<bool>("behind");
        QTest::addColumn<int>("answer");
        QTest::newRow("held behind, answered behind the backlog") << true << int(AnsweredBehind);
        QTest::newRow("held behind, never answered") << true << int(NeverAnswered);
        QTest::newRow("keeping up, unacknowledged and resent") << false << int(NeverAnswered);
        QTest::newRow("acknowledged, then held behind") << true << int(AnsweredFirst);
        QTest::newRow("acknowledged, keeping up") << false << int(AnsweredFirst);
    }
    void ackDeadline()
    {
        QFETCH(bool, behind);
        QFETCH(int, answer);
        enum { Deadline = 12 }; // past the first resend, on tick 9
        Rig r;
        r.link.setAckDeadline(Deadline * CommunicationExecute::TickMs);
        QVERIFY(r.openTcp());
        r.console.setAutoAck(false);
        const QByteArray frame = makeFrame(7, hexBytes("01 05 BE"));
        r.link.onWrite(makeAck(7), frame);
        QVERIFY(pumpUntil([&] { return r.console.frameCount() == 1; }));
        if (answer == AnsweredFirst) {
            r.console.sendAck(7);
            QVERIFY(r.linkHolds(4));
        }
        if (behind) {
            // The receiver has taken one and takes no more: the link stops at
            // its bound with the rest unread.
            QVERIFY(r.paced());
            r.receiver.holding = true;
            const int flood = CommunicationExecute::MaxWaiting + 100;
            r.console.flood(hexBytes("02 01 00"), flood);
            if (answer == AnsweredBehind)
                r.console.sendAck(7);
            QVERIFY(r.linkHolds(flood * makeFrame(1, hexBytes("02 01 00")).size() + (answer != NeverAnswered ? 4 : 0)));
        }
        const QString hexFrame = QString::fromLatin1(frame.toHex(' '));
        zptest::turnOnDebugLines();
        if (answer == NeverAnswered)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^超时数据：") + hexFrame + "$"));
        // Ticks with the link held back, then ticks of reading; the reading
        // ticks are counted before each tick, as the link counts them.
        int readingTicks = 0;
        int gaveUpAt = 0; // in reading ticks
        auto tick = [&]() {
            readingTicks += !r.link.readingHeldBack();
            r.link.timerReadData();
            if (!r.errors.isEmpty() && gaveUpAt == 0)
                gaveUpAt = readingTicks;
        };
        if (behind) {
            for (int t = 1; t <= 3 * Deadline && r.errors.isEmpty(); ++t) {
                QVERIFY(r.allArrived());
                const int before = r.console.frameCount();
                tick();
                QVERIFY(r.link.isOpen());
                QVERIFY(r.link.readingHeldBack());
                QVERIFY(r.allArrived());
                QCOMPARE(r.console.frameCount(), before); // no resend
            }
            QCOMPARE(r.errors, QList<int>());
            QVERIFY(readingTicks < int(Deadline));
            r.receiver.letGo();
        }
        for (int t = 1; t <= 3 * Deadline && gaveUpAt == 0; ++t) {
            QVERIFY(r.allArrived());
            tick();
        }
        if (answer != NeverAnswered) {
            QCOMPARE(gaveUpAt, 0);
            QVERIFY(r.link.isOpen());
            QVERIFY(r.link.queueState().idle());
            QVERIFY(!r.link.readingHeldBack());
            QCOMPARE(r.console.frameCount(), 1);
            return;
        }
        QCOMPARE(gaveUpAt, int(Deadline));
        QCOMPARE(r.errors, QList<int>{COMM_TIMEOUT});
        QVERIFY(!r.link.isOpen());
        QVERIFY(r.link.queueState().idle());
        if (!behind)
            QCOMPARE(r.console.frameCount(), 2); // the resend of tick 9
    }
};

ZP_CORE_TEST_MAIN(TestTransportOrder)
#include "tst_transport_order.moc"
