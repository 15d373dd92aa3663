#include "consolelink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "alldata.h"
#include "boxwatch.h"
#include "communicationexecute.h"
#include "linkup.h"
#include "consolebatch.h"
#include "consoleencode.h"
#include "consolestandin.h"
#include "linkstatus.h"
#include "mainwindow.h"
#include "testutil.h"

namespace zptest {

namespace {
// Turns null by itself when the owner given to watchBoxes() is destroyed, so its users test it
// first.
QPointer<BoxWatch> watch;
} // namespace

// Compares payloads only and looks at no sequence number; requestCount() is the one that folds
// resends together. An empty prefix matches every good payload.
int countPayload(const ConsoleStandIn &console, const QByteArray &prefix)
{
    int n = 0;
    for (const QByteArray &p : console.goodPayloads())
        n += p.startsWith(prefix) ? 1 : 0;
    return n;
}

bool sawPayload(const ConsoleStandIn &console, const QByteArray &prefix)
{
    return countPayload(console, prefix) > 0;
}

// Collects the sequence numbers of the good arrivals with exactly this payload. Arrivals numbered
// 7, 7 and 9 give 2, as the second 7 is taken for a resend.
int requestCount(const ConsoleStandIn &console, const QByteArray &payload)
{
    QSet<int> sequences;
    for (const ConsoleStandIn::Arrival &a : console.arrivals())
        if (a.good && a.payload == payload)
            sequences << a.sequence;
    return sequences.size();
}

// Plays three reports in the order a link-up brings them: device open, the model's reply, link
// accepted. The model byte comes from the store, so the store must be set to the model first;
// model 1 sends F7 14 24. The window must also name the right transport, not just stand linked.
bool linkThroughSlots(MainWindow *window, bool serial)
{
    static const char modelIds[3] = {0x32, 0x24, 0x20};
    window->CommInitStatus(serial ? INIT_SERIAL_OPEN : INIT_NETWORK_OPEN);
    window->CommunicationData(hexBytes("F7 14") + QByteArray(1, modelIds[qBound(0, AllData::mixerModel, 2)]));
    window->CommunicationData(hexBytes("F1 F0 7F"));
    return window->connectedState() == 1 && window->transportInUse() == (serial ? TRANSPORT_SERIAL : TRANSPORT_NETWORK);
}

// Looks once and does not wait: with no visible message box active it returns. Since a box's
// exec() blocks its caller, this has to run from inside that loop, for example from a timer.
void answerActiveBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QAbstractButton *b = box->button(QMessageBox::Ok);
    if (!b)
        b = box->button(QMessageBox::Yes);
    if (b)
        b->click();
    else
        box->done(0);
}

MainWindow *openLinkWindow(int model, quint16 port)
{
    resetStore(model);
    // The path is relative, so the directory removed is the one below the current working
    // directory. link() waits for a box by its exact untranslated text.
    QDir(QStringLiteral("translations")).removeRecursively();
    // Address and port are written before the window is constructed, so they are in place for
    // whatever it reads from then on.
    writeIniConfig(QLatin1String(userIniPath), QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
    writeIniConfig(QLatin1String(userIniPath), QStringLiteral("PORT"), QString::number(port));
    auto *window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    window->show();
    // Laid out and painted before the link starts: with 10 ms ticks a busy
    // GUI thread makes the transport resend the handshake.
    if (!QTest::qWaitForWindowExposed(window) || !runQueuedEvents())
        qWarning("main window not exposed");
    return window;
}

// Takes the pointer by reference and sets it to null, so a second call finds no window and just
// waits for the transport.
void closeLinkWindow(MainWindow *&window)
{
    if (window) {
        window->closeWithoutQuestion();
        // Deleted before any event runs. Left to its deleteLater (posted
        // outside any event loop), a late signal that opens a box on the
        // closing window would have the window deleted inside the box's own
        // loop, and with it the box, which lives on the stack.
        delete window;
        window = nullptr;
        runQueuedEvents(); // what the window left queued runs without it
    }
    // The outcome of the wait is not returned; ConsoleLink::close() asks the transport again for
    // its own result.
    pumpUntil([] { return !communication::CommunicationExecute::getInstance()->isOpen(); }, 5000);
}

// ---- ConsoleLink ----

ConsoleLink::ConsoleLink() = default;

ConsoleLink::~ConsoleLink()
{
    delete m_console;
    delete m_pty;
}

void ConsoleLink::prepare(QObject *owner)
{
    // The program's own ticks. The stand-in answers from the GUI thread, so
    // a page that keeps that thread busy, or a machine that gives it little
    // time, delays its acknowledgements: the program's ticks give it some
    // 2.8 s before the link gives a frame up, shorter ones far less.
    communication::CommunicationExecute::getInstance()->setTickInterval(communication::CommunicationExecute::TickMs);
    watchBoxes(owner);
}

BoxWatch *ConsoleLink::watchBoxes(QObject *owner)
{
    // As long as a watch lives, later calls return it and ignore their owner; once it has died
    // with its owner, the next call makes a new one.
    if (!watch)
        watch = new BoxWatch(owner);
    return watch;
}

BoxWatch *ConsoleLink::boxes()
{
    return watch;
}

// Expects an earlier run to have been closed, as m_console is simply overwritten. Boxes held or
// recorded by a previous test are let go here, so link() does not begin with them.
bool ConsoleLink::start(Wire wire)
{
    m_wire = wire;
    if (watch) {
        watch->hold(false);
        watch->clear();
    }
    m_console = new ConsoleStandIn;
    // The result is dropped on purpose: finish() should report the warnings of this run alone.
    takeFaultWarnings();
    m_bytesAtPlug = 0;
    m_framesAtPlug = 0;
    if (wire == Wire::Tcp)
        return m_console->listen();
    return plugTerminal();
}

bool ConsoleLink::plugTerminal()
{
    m_wire = Wire::Serial;
    // On the serial line only, as a console is: a link the window falls
    // back to over the network finds nothing.
    m_console->stopListening();
    // The counters run on over a change of wire, so their present values are kept as a base for
    // fail() to subtract.
    m_bytesAtPlug = m_console->bytesReceived();
    m_framesAtPlug = m_console->frameCount();
    delete m_pty;
    m_pty = new PtyPair;
    return m_pty->start() && m_console->openSerial(m_pty->consoleEnd());
}

ConsoleRole ConsoleLink::roleOf(int model, Dump dump)
{
    ConsoleRole role;
    role.model = model;
    // Dump::Store encodes the store as it is at this moment, whatever model says. Hence open()
    // makes the role before showWindow(), which resets the store.
    role.dumpItems = dump == Dump::Factory ? factoryDumpItems(model) : encode::dumpItems();
    return role;
}

// Over TCP the role goes to playConsole() unchanged. On the serial wire the dump answer is taken
// out of it and replaced by a handler that sends the same bytes in pieces.
void ConsoleLink::play(const ConsoleRole &role)
{
    if (m_wire == Wire::Tcp) {
        playConsole(*m_console, role);
        return;
    }
    // Works on a copy, because role.answerDump is still needed below to tell whether the dump is
    // to be answered at all.
    ConsoleRole serial = role;
    serial.answerDump = false;
    playConsole(*m_console, serial);
    if (!role.answerDump)
        return;
    ConsoleStandIn *c = m_console;
    const QByteArray dump = hexBytes("F2 00") + role.dumpItems;
    // The handler runs long after role may be gone, so it captures the dump and the number of
    // copies by value.
    const int copies = role.dumpCopies;
    m_console->onPayload(hexBytes("FF F2 00"), [c, dump, copies](const QByteArray &) {
        for (int i = 0; i < copies; ++i)
            sendInPieces(*c, dump);
    });
}

MainWindow *ConsoleLink::showWindow(int model)
{
    m_window = openLinkWindow(model, m_console->port());
    return m_window;
}

// Needs a window and the box watch, and returns false at once without them. Success takes two
// things: the completion box, then a window that is both linked and enabled within 5 s.
bool ConsoleLink::link()
{
    MainWindow *w = m_window;
    if (!w || !watch)
        return false;
    if (m_wire == Wire::Serial) {
        // The pseudo-terminal is the one console adapter plugged in.
        const QString port = m_pty->programEnd();
        w->linkCandidates().setPortSource([port] { return QStringList{port}; });
    }
    // What the transport reports on the way, for the log of a failure.
    QStringList reported;
    auto *transport = communication::CommunicationExecute::getInstance();
    const QMetaObject::Connection opened = QObject::connect(
        transport, &communication::CommunicationExecute::InitStatus, [&reported](int status) {
            reported << QStringLiteral("device status %1").arg(status);
        });
    const QMetaObject::Connection lost = QObject::connect(
        transport, &communication::CommunicationExecute::exception_signals, [&reported](int code) {
            reported << QStringLiteral("link code %1").arg(code);
        });
    w->Actoin_Connect();
    // Boxes left over from before are passed by.
    const QString done = QString::fromUtf8("数据更新完成!");
    // An empty text means that no further box came and ends the loop, which then counts as a
    // failure. The text has to match to the character; a box with other wording is passed by.
    QString box;
    do
        box = watch->next();
    while (!box.isEmpty() && box != done);
    bool ok = box == done;
    if (!ok)
        fail("not linked", qPrintable("no completion box; the transport reported: " + reported.join(", ")));
    else if (!pumpUntil([w] { return w->connectedState() == 1 && w->isEnabled(); }, 5000))
        ok = fail("not linked", "the window stayed unlinked or disabled");
    // Both handlers write to the local list reported, so they must be disconnected before it goes
    // out of scope.
    QObject::disconnect(opened);
    QObject::disconnect(lost);
    return ok;
}

bool ConsoleLink::fail(const char *what, const char *step) const
{
    const MainWindow *w = m_window;
    QStringList last;
    const auto &arrivals = m_console->arrivals();
    // Takes the last six arrivals at most: of 10, those at index 4 to 9; of 3, all of them. Six
    // payload bytes of each are enough to recognise the message.
    for (int i = qMax(0, int(arrivals.size()) - 6); i < arrivals.size(); ++i)
        last << QString::fromLatin1(arrivals.at(i).payload.left(6).toHex(' '));
    auto *transport = communication::CommunicationExecute::getInstance();
    int batchPieces = 0, batchBytes = 0; // read where the link lives
    auto readBatch = [&] {
        batchPieces = transport->batchState().piecesTaken();
        batchBytes = transport->batchState().bufferedBytes();
    };
    // A blocking call to the own thread would deadlock, and one to a stopped thread would never be
    // answered. In both cases the values are read directly.
    if (transport->thread() == QThread::currentThread() || !transport->thread()->isRunning())
        readBatch();
    else
        QMetaObject::invokeMethod(transport, readBatch, Qt::BlockingQueuedConnection);
    qWarning("%s: %s (linked %d, link-up step %d, wire %d, batch pieces %d with %d bytes, %d payloads waiting, "
             "slave data pending %d, enabled %d, boxes up %d; since the wire went in the console read %lld bytes, "
             "%d frames, %d bytes wait unparsed; last frames in: %s; boxes seen: %s)",
             what, step, w->connectedState(), int(w->linkUpSteps().step()), int(w->transportInUse()),
             batchPieces, batchBytes, transport->waitingResponses(),
             int(w->isSlaveDataPending()), int(w->isEnabled()), watch ? watch->showing() : -1,
             m_console->bytesReceived() - m_bytesAtPlug, m_console->frameCount() - m_framesAtPlug,
             int(m_console->pendingInput().size()), qPrintable(last.join(" | ")), watch ? qPrintable(watch->seen().join(", ")) : "");
    return false;
}

// Each step waits for a visible effect of the one before, so the log names the exact step that
// stalled.
bool ConsoleLink::enterSlaveMode()
{
    MainWindow *w = m_window;
    if (!w)
        return false;
    auto failed = [this](const char *step) { return fail("slave mode not entered", step); };
    // Whatever the stand-in sent before goes out ahead of the report and the
    // slave data (megabytes of a flood take seconds over the pseudo-terminal):
    // each step waits while bytes still move either way.
    ConsoleStandIn *c = m_console;
    // Rises when the console reads bytes and also when its own send queue drains: 100 read with
    // 500 unsent is -400, and -200 once 200 of them have left.
    auto moving = [c] { return c->bytesReceived() - c->bytesToSend(); };
    c->sendFrame(statusReport(0, true));
    if (!pumpWhileMoving([] { return AllData::slavePresent == 1; }, moving, 5000))
        return failed("no slave unit reported");
    auto *button = w->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
    if (!button)
        return failed("no slave button");
    button->click();
    // click() runs the button's slot before it returns, so the position can be checked without a
    // wait.
    if (AllData::slavePosition != 1)
        return failed("the slave button did not switch");
    const QByteArray request = hexBytes("FF F2 C0");
    if (!pumpWhileMoving([c, request] { return c->goodPayloads().contains(request); }, moving, 5000))
        return failed("no slave data request");
    if (!pumpWhileMoving([w] { return !w->isSlaveDataPending() && w->isEnabled(); }, moving, 5000))
        return failed("the slave data was not taken");
    return true;
}

// Finds the marker by the whole frame, sequence number included, so an equal payload from another
// press does not pass for it.
bool ConsoleLink::writtenThrough(int timeoutMs)
{
    MainWindow *w = m_window;
    ConsoleStandIn *c = m_console;
    if (!w || !c)
        return false;
    QSignalSpy written(w, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    w->MP3_ButtonSlot(0);
    // Without exactly one frame from the press it would be unclear which one to wait for.
    if (written.count() != 1)
        return false;
    const QByteArray frame = written.at(0).at(1).toByteArray();
    // Arrivals before this index are older than the marker and are not searched.
    const int from = c->arrivals().size();
    QByteArray payload;
    const bool through = pumpUntil([&] {
        const auto &all = c->arrivals();
        for (int i = from; i < all.size(); ++i)
            if (all.at(i).good && makeFrame(all.at(i).sequence, all.at(i).payload) == frame) {
                payload = all.at(i).payload;
                return true;
            }
        return false;
    }, timeoutMs);
    // Kept so that isWriteMarker() can tell these payloads from the ones a test is about; a
    // payload already known is not added twice.
    if (through && !m_writeMarkers.contains(payload))
        m_writeMarkers << payload;
    return through;
}

bool ConsoleLink::consoleThrough(int timeoutMs)
{
    MainWindow *w = m_window;
    if (!w || !m_console)
        return false;
    QSignalSpy taken(w, SIGNAL(vumeterChange()));
    // The slave flag repeats what the store holds, so the marker does not itself report a slave
    // unit coming or going.
    m_console->sendFrame(statusReport(0, AllData::slavePresent != 0));
    return pumpUntil([&] { return !taken.isEmpty(); }, timeoutMs) && runQueuedEvents(timeoutMs);
}

// Stops at the first step that fails and leaves what was built so far in place, so close() or
// finish() is due after a false result too.
bool ConsoleLink::open(int model, Wire wire, bool slave)
{
    if (!start(wire))
        return false;
    ConsoleRole role = roleOf(model, m_dump);
    if (slave)
        role.slaveData = m_dump == Dump::Factory ? factorySlaveData(model) : slaveDataOfStore();
    play(role);
    return showWindow(model) && link() && (!slave || enterSlaveMode());
}

bool ConsoleLink::close()
{
    if (watch) {
        watch->hold(false);
        pumpUntil([] { return watch->showing() == 0; }, 5000);
    }
    closeLinkWindow(m_window);
    delete m_console;
    m_console = nullptr;
    delete m_pty;
    m_pty = nullptr;
    flushDeferredDeletes();
    return !communication::CommunicationExecute::getInstance()->isOpen();
}

bool ConsoleLink::finish()
{
    // Closing comes before the collecting, so warnings raised during the shutdown count as well.
    const bool closed = close();
    const QStringList faults = takeFaultWarnings();
    for (const QString &f : faults)
        qWarning("faulty warning: %s", qPrintable(f));
    return faults.isEmpty() && closed;
}

int ConsoleLink::statusLevelCount()
{
    return encode::statusLevelCount();
}

// Fills all level bytes with one value each for the console and the slave unit; a level is cut to
// its low eight bits.
QByteArray ConsoleLink::statusReport(int level, bool slave, int slaveLevel, const QByteArray &tail)
{
    return encode::statusReport(QByteArray(encode::statusLevelCount(), char(level)), slave,
                                QByteArray(encode::SlaveLevelCount, char(slaveLevel)), tail);
}

} // namespace zptest
