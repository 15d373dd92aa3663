// The page on show follows what the console changes, whatever the kind of
// message and whatever the page: once the window has refreshed, it shows
// what the same page built anew from the store shows. And a refresh leaves
// what the user holds as it is, whole-state messages included (a dump, a
// scene, the DSP's ready and its dump, the slave data): a click made before
// it ran, a slider and its value label, a field being typed into, the band
// being dragged on the chart, an open list; it opens no dialog the user
// closed and leaves the caret of a field whose text it does not change.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <functional>

#include "alldata.h"
#include "chartpeek.h"
#include "chartview.h"
#include "consolelink.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "dca.h"
#include "freshpages.h"
#include "mainview.h"
#include "mainwindow.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "receiveapplication.h"
#include "receivewindowsink.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "sliderpeek.h"
#include "storeredraw.h"
#include "userhold.h"
#include "storeimage.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// What build makes of the store once change has been made to it; the store
// is left as it was.
QByteArray withChange(const std::function<void()> &change, const std::function<QByteArray()> &build)
{
    const StoreImage saved = StoreImage::capture();
    change();
    const QByteArray made = build();
    saved.restore();
    return made;
}

// The EQ block of a channel (F2 09 ch 00 ...) with the switch, the cuts
// and, where the record has them, the shelves changed.
template <class R>
QByteArray eqBlockOf(int ch, R &record, bool relayed)
{
    const QByteArray block = withChange(
        [&] {
            record.eqOn = record.eqOn ? 0 : 127;
            record.lowCutFreq = record.lowCutFreq == 80 ? 120 : 80;
            record.highCutFreq = record.highCutFreq == 9000 ? 12000 : 9000;
            record.lowCutType = (record.lowCutType + 1) % 4;
            record.highCutType = (record.highCutType + 1) % 4;
            for (int b = 0; b < EqBlock::bandCount(ch); ++b)
                record.eqGain[b] = 120 + 5 * (b % 7);
        },
        [&] { return bytesOf({MSG_DATA, DATA_EQ_BLOCK, ch, 0}) + EqBlock::build(ch); });
    return relayed ? hexBytes("E2 01") + block : block;
}

// A whole-state message: what the console sends, the store as change
// leaves it inside (the store itself is left as it is).
enum class Whole { Dump, Scene, DspReady, SlaveData };

QList<QByteArray> wholeState(Whole kind, const std::function<void()> &change)
{
    switch (kind) {
    case Whole::Dump:
        return {withChange(change, [] { return hexBytes("F2 00") + A::buildAllDataItems(); })};
    case Whole::Scene:
        return {withChange(change, [] { return hexBytes("F3 01 00") + A::buildAllDataItems(); })};
    case Whole::DspReady:
        // Busy, ready, and a dump ahead of the one the window asks for.
        return {hexBytes("F1 00 00"), hexBytes("F1 00 7F"),
                withChange(change, [] { return hexBytes("F2 00") + A::buildAllDataItems(); })};
    case Whole::SlaveData:
        return {withChange(change, [] { return hexBytes("F2 C0") + zptest::slaveDataOfStore(); })};
    }
    return {};
}

// The user's hold on one control.
enum class Hold { Slider, Typing, ChartBand, OpenList };

// Where the user is when the console's messages come.
struct Place {
    enum Kind { Overview, Home, SlaveOverview, SlaveHome, DcaGroup } kind;
    int channel = -1; // the channel of a home page, the group of the DCA dialog
};

} // namespace

class TestPageFollows : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;

    MainWindow *window() const { return link.window(); }

    bool go(const Place &where)
    {
        MainWindow *w = window();
        switch (where.kind) {
        case Place::Overview:
            w->enterSelectWindow();
            break;
        case Place::Home:
        case Place::SlaveHome:
            w->enterInterface(where.channel);
            break;
        case Place::SlaveOverview:
            w->enterSlaveWindow();
            break;
        case Place::DcaGroup: {
            w->enterSelectWindow();
            DCA *dca = w->findChild<DCA *>();
            if (!dca)
                return false;
            dca->show();
            if (!QTest::qWaitForWindowExposed(dca))
                return false;
            const QString name = QStringLiteral("toolButton_DCA%1").arg(where.channel + 1);
            QToolButton *group = dca->findChild<QToolButton *>(name);
            if (!group)
                return false;
            group->click();
            break;
        }
        }
        QCoreApplication::processEvents();
        w->refreshPages();
        return true;
    }

    // The messages in one write, taken, the pages refreshed: what differs
    // from the pages built anew.
    QStringList afterBurst(const QList<QByteArray> &messages)
    {
        link.console().sendBurst(messages);
        if (!link.consoleThrough())
            return {QStringLiteral("the console's messages were not taken")};
        window()->refreshPages();
        return zptest::shownPagesDiff(window());
    }

    // ---- holding controls ----

    QWidget *pageOf(const Place &where) const
    {
        switch (where.kind) {
        case Place::Overview:
            return window()->overviewPage();
        case Place::Home:
            return window()->homePage();
        case Place::SlaveOverview:
            return window()->slaveOverviewPage();
        case Place::SlaveHome:
            return window()->slaveContainerPage();
        default:
            return nullptr;
        }
    }

    // The child of page named name that is on show.
    template <class T>
    static T *shownChild(QWidget *page, const char *name)
    {
        for (T *w : page->findChildren<T *>(QLatin1String(name)))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    void activate()
    {
        window()->activateWindow();
        QApplication::setActiveWindow(window());
    }

    // Presses the slider's handle and moves it to about value; false when
    // the handle is not held.
    bool holdSlider(QSlider *s, int value)
    {
        activate();
        QTest::mousePress(s, Qt::LeftButton, {}, zptest::sliderHandle(s));
        if (!s->isSliderDown())
            return false;
        const int from = s->sliderPosition();
        for (int k = 1; k <= 3; ++k)
            zptest::sendMove(s, zptest::sliderPointAt(s, from + (value - from) * k / 3), Qt::LeftButton);
        return s->isSliderDown();
    }

    // The messages in one write, taken (and what they ask for answered),
    // the pages refreshed by the window's own timing.
    bool sendWhole(const QList<QByteArray> &messages)
    {
        const qint64 redraws = window()->receiveApplication().pageRedrawCount();
        link.console().sendBurst(messages);
        if (!link.consoleThrough() || !link.writtenThrough() || !link.consoleThrough())
            return false;
        return QTest::qWaitFor([&] { return window()->receiveApplication().pageRedrawCount() > redraws; }, 5000);
    }

private slots:
    void initTestCase()
    {
        zptest::ConsoleLink::prepare(this);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void cleanup()
    {
        if (QWidget *dca = window() ? window()->findChild<DCA *>() : nullptr)
            dca->hide();
        QVERIFY(link.finish());
    }

    // Every kind of message a page once followed only in part, or not at
    // all, or from state that had changed by the time it redrew.
    void everyPageFollows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("messages");

        auto row = [](const char *name, int model, bool slave, Place::Kind kind, int channel, const char *messages) {
            QTest::newRow(name) << model << slave << int(kind) << channel << QString::fromLatin1(messages);
        };
        // A mirrored value, then the pair unlinked, in one refresh.
        row("linked gain, then unlinked", 0, false, Place::Home, 10, "link 9 10;gain 9;unlink 9");
        row("link made on the console", 0, false, Place::Home, 10, "link 9 10");
        for (int model = 0; model < 3; ++model) {
            const char *const names[3] = {"ZP32", "ZP24", "ZP20"};
            const QByteArray m = names[model];
            for (const char *page : {"mono", "stereo", "digital", "effect", "SUB", "aux", "main"})
                QTest::newRow((m + " EQ block on the " + page + " page").constData())
                    << model << false << int(Place::Home) << -1 << QString("eq block ") + page;
        }
        for (const char *page : {"slave input", "slave digital", "slave effect"})
            QTest::newRow((QByteArray("EQ block on the ") + page + " page").constData())
                << 0 << true << int(Place::SlaveHome) << -1 << QString("eq block ") + page;
        row("slave faders on the slave overview", 0, true, Place::SlaveOverview, -1, "slave faders");
        row("slave faders on the slave input page", 0, true, Place::SlaveHome, 100, "slave faders");
        row("slave digital page", 0, true, Place::SlaveHome, -2, "slave digital");
        row("bus assign by 13 on the SUB page", 0, false, Place::Home, -3, "bus assign sub");
        row("bus assign by 13 on the aux page", 0, false, Place::Home, -4, "bus assign aux");
        row("relayed pan on the slave input page", 0, true, Place::SlaveHome, 100, "slave pan");
        row("another group's member in the DCA dialog", 0, false, Place::DcaGroup, 0, "dca member");
        row("every MAIN band and both cuts at once", 2, false, Place::Home, -5, "main bands");
    }

    void everyPageFollows()
    {
        QFETCH(int, model);
        QFETCH(bool, slave);
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(QString, messages);
        QVERIFY(link.open(model, zptest::Wire::Tcp, slave));
        // Channels that depend on the model.
        const QString what = messages;
        int ch = channel;
        if (what.startsWith("eq block ")) {
            const QString page = what.mid(9);
            const QMap<QString, int> first = {{"mono", 2},
                                              {"stereo", A::stereo1Channel},
                                              {"digital", A::digitalChannel},
                                              {"effect", A::effChannel1},
                                              {"SUB", A::subChannel1},
                                              {"aux", A::auxChannel1},
                                              {"main", A::mainChannel},
                                              {"slave input", A::slaveInputChannel1 + 1},
                                              {"slave digital", A::slaveDigitalChannel},
                                              {"slave effect", A::slaveEffChannel1}};
            ch = first.value(page);
        } else if (channel == -2) {
            ch = A::slaveDigitalChannel;
        } else if (channel == -3) {
            ch = A::subChannel1 + 1;
        } else if (channel == -4) {
            ch = A::auxChannel1;
        } else if (channel == -5) {
            ch = A::mainChannel;
        }
        QVERIFY(go(Place{Place::Kind(kind), ch}));
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());

        QList<QByteArray> burst;
        if (what == "link 9 10;gain 9;unlink 9") {
            burst << hexBytes("FB 09 0A") << bytesOf({MSG_INPUT_GAIN, 9, A::inputParams[9].inputGain == 30 ? 40 : 30})
                  << hexBytes("FB 09 64");
        } else if (what == "link 9 10") {
            // Input 10 unlike input 11 in what the link copies.
            const QByteArray pair = hexBytes("FB 09 0A");
            burst << bytesOf({MSG_INPUT_GAIN, 9, 37}) << bytesOf({MSG_EQ_SWITCH, 9, 127})
                  << bytesOf({MSG_GATE_SWITCH, 9, 127}) << bytesOf({MSG_FADER, 9, 77}) << pair;
        } else if (what.startsWith("eq block ")) {
            if (ch >= A::slaveInputChannel1) {
                const int kindOf = A::recordKind(ch);
                Input_Param *in = kindOf == REC_SLAVE_INPUT ? &A::slaveInputParams[ch - A::slaveInputChannel1] : nullptr;
                if (in)
                    burst << eqBlockOf(ch, *in, true);
                else
                    burst << eqBlockOf(ch, A::slaveEffParams[ch - A::slaveEffChannel1], true);
            } else if (ch <= A::stereo2Channel) {
                burst << eqBlockOf(ch, A::inputParams[ch], false);
            } else if (ch <= A::lastEffChannel) {
                burst << eqBlockOf(ch, A::effParams[ch - A::effChannel1], false);
            } else {
                burst << eqBlockOf(ch, A::outputParams[ch - A::subChannel1], false);
            }
        } else if (what == "slave faders") {
            for (int s = 0; s < 4; ++s)
                burst << hexBytes("E2 01") + bytesOf({MSG_FADER, A::slaveInputChannel1 + s, 40 + 20 * s});
        } else if (what == "slave digital") {
            const int d = ch;
            burst << hexBytes("E2 01") + bytesOf({MSG_EQ_SWITCH, d, 127}) << hexBytes("E2 01") + bytesOf({MSG_LOW_CUT_TYPE, d, 2})
                  << hexBytes("E2 01") + bytesOf({MSG_COMP_SWITCH, d, 127}) << hexBytes("E2 01") + bytesOf({MSG_FADER, d, 66})
                  << hexBytes("E2 01") + bytesOf({MSG_MUTE, d, 127});
        } else if (what == "bus assign sub" || what == "bus assign aux") {
            burst << bytesOf({MSG_SUB_ASSIGN, ch, 0, 127});
        } else if (what == "slave pan") {
            burst << hexBytes("E2 01") + bytesOf({MSG_PAN, ch, 20});
        } else if (what == "dca member") {
            // CH3 into DCA2 while DCA1 is on show.
            burst << bytesOf({MSG_DCA_ASSIGN, A::dcaChannel1 + 1, 2, 127});
        } else if (what == "main bands") {
            QByteArray bands;
            for (int b = 0; b < 31; ++b)
                burst << withChange([&] { A::outputParams[ch - A::subChannel1].eqGain[b] = 60 + 4 * b; },
                                    [&] { return A::commandPayload(CMD_EQ_BAND, ch, b, -1); });
            burst << withChange([&] { A::outputParams[ch - A::subChannel1].lowCutFreq = 180; },
                                [&] { return A::commandPayload(CMD_LOW_CUT_FREQ, ch, -1, -1); })
                  << withChange([&] { A::outputParams[ch - A::subChannel1].highCutFreq = 7000; },
                                [&] { return A::commandPayload(CMD_HIGH_CUT_FREQ, ch, -1, -1); });
        }
        for (const QByteArray &m : burst)
            QVERIFY2(!m.isEmpty(), qPrintable(what));
        const StoreImage before = StoreImage::capture();
        const QStringList diff = afterBurst(burst);
        QVERIFY2(StoreImage::capture() != before, "the messages changed nothing");
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 12).join('\n')));
    }

    // A console's change of an EQ band, cut or shelf makes its handle the
    // chart's selected one on the page that shows the channel (or its link
    // partner), whatever was selected; another channel's change, or a band
    // the page has not, selects nothing.
    void aConsoleEqChangeSelectsItsHandle_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<int>("handle");
        auto row = [](const char *name, int model, bool slave, int channel, const QString &messages, int handle) {
            QTest::newRow(name) << model << slave << channel << messages << handle;
        };
        A::assignModelLayout(0);
        const auto hex = [](int v) { return QString::asprintf("%02X", v); };
        const auto band = [&](int ch, int b) { return "09 " + hex(ch) + " " + hex(b) + " A0 14 03 E8"; };
        const auto relayed = [](const QString &m) { return "E2 01 " + m; };
        row("input band 3", 0, false, 2, band(2, 2), 2);
        row("input low cut", 0, false, 2, "04 02 00 64", chartmath::LowCutPoint);
        row("input high cut", 0, false, 2, "05 02 27 10", chartmath::HighCutPoint);
        row("input high shelf", 0, false, 2, "0F 02 01 00", 4);
        row("the link partner's band", 0, false, 2, "FB 02 03;" + band(3, 1), 1);
        row("stereo band 5", 0, false, A::stereo1Channel, band(A::stereo1Channel, 4), 4);
        row("digital band 1", 0, false, A::digitalChannel, band(A::digitalChannel, 0), 0);
        row("effect low shelf", 0, false, A::effChannel1, "0F " + hex(A::effChannel1) + " 00 7F", 0);
        row("SUB band 12", 0, false, A::subChannel1, band(A::subChannel1, 11), 11);
        row("aux low cut", 0, false, A::auxChannel1, "04 " + hex(A::auxChannel1) + " 00 C8",
            chartmath::LowCutPoint);
        row("main band 30", 0, false, A::mainChannel, band(A::mainChannel, 29), 29);
        row("slave input band 2", 0, true, A::slaveInputChannel1 + 1, relayed(band(A::slaveInputChannel1 + 1, 1)), 1);
        row("slave effect high cut", 0, true, A::slaveEffChannel1,
            relayed("05 " + hex(A::slaveEffChannel1) + " 1F 40"), chartmath::HighCutPoint);
        row("slave output band 11", 0, true, A::slaveOutputChannel1, relayed(band(A::slaveOutputChannel1, 10)), 10);
        row("another channel's band", 0, false, 2, band(5, 2), -1);
        row("a band the input has not", 0, false, 2, band(2, 7), -1);
        row("a cut type", 0, false, 2, "06 02 03", -1);
        A::assignModelLayout(2);
        row("ZP20 main high cut", 2, false, A::mainChannel, "05 " + hex(A::mainChannel) + " 1F 40",
            chartmath::HighCutPoint);
        A::assignModelLayout(0);
    }
    void aConsoleEqChangeSelectsItsHandle()
    {
        QFETCH(int, model);
        QFETCH(bool, slave);
        QFETCH(int, channel);
        QFETCH(QString, messages);
        QFETCH(int, handle);
        QVERIFY(link.open(model, zptest::Wire::Tcp, slave));
        QVERIFY(go(Place{slave ? Place::SlaveHome : Place::Home, channel}));
        QWidget *host = slave ? static_cast<QWidget *>(window()->slaveContainerPage())
                              : static_cast<QWidget *>(window()->homePage());
        auto *chart = host->findChild<Chartview *>();
        QVERIFY(chart && chart->isVisible());
        chart->setSelectedPoint(-1);
        QList<QByteArray> burst;
        for (const QString &m : messages.split(';'))
            burst << hexBytes(qPrintable(m));
        const QStringList diff = afterBurst(burst);
        QCOMPARE(chart->selectedPoint(), handle);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 12).join('\n')));
        const QString shots = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
        if (!shots.isEmpty())
            host->grab().save(shots + "/console-selected " + QString::fromLatin1(QTest::currentDataTag()) + ".png");
        // A redraw with nothing new leaves a handle the user chose since.
        chart->setSelectedPoint(-1);
        window()->notePagesChanged();
        window()->refreshPages();
        QCOMPARE(chart->selectedPoint(), -1);
    }

    // The play-mode button shows the mode the store holds, whatever stored it.
    void playModeFollowsTheStore_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("icon");
        QTest::newRow("a dump") << "dump" << 2 << "repeat";
        QTest::newRow("a scene recall") << "scene" << 3 << "shuffling";
        QTest::newRow("FE 04") << "FE 04" << 2 << "repeat";
        // A mode outside 1..3 shows the button as a window built anew does.
        QTest::newRow("a dump with no mode") << "dump" << 0 << "cycle";
        QTest::newRow("a scene with no mode") << "scene" << 0 << "cycle";
    }
    void playModeFollowsTheStore()
    {
        QFETCH(QString, how);
        QFETCH(int, mode);
        QFETCH(QString, icon);
        QVERIFY(link.open(0));
        QVERIFY(go(Place{Place::Overview, -1}));
        QToolButton *button = window()->mp3Button(3);
        QVERIFY(button);
        const QString built = button->styleSheet();
        if (mode == 0) {
            // The button shows another mode first.
            link.console().sendFrame(bytesOf({MSG_MP3, 0x04, 2}));
            QVERIFY(link.consoleThrough());
            window()->refreshPages();
            QVERIFY(button->styleSheet().contains("repeat.png"));
        }
        const QString before = button->styleSheet();
        QByteArray payload;
        if (how == "FE 04") {
            payload = bytesOf({MSG_MP3, 0x04, mode});
        } else {
            QByteArray status;
            for (int v : {A::currentScene, A::effFootSwitch12, A::effFootSwitch34, mode, 1, A::autoMixOn})
                status.append(char(v));
            const QByteArray items = A::buildAllDataItems() + A::packDataItem(ITEM_STATUS, status);
            payload = how == "dump" ? hexBytes("F2 00") + items : hexBytes("F3 01") + char(A::currentScene) + items;
        }
        link.console().sendFrame(payload);
        QVERIFY(link.consoleThrough());
        window()->refreshPages();
        QCOMPARE(A::mp3PlayMode, mode);
        QVERIFY2(button->styleSheet().contains("image/" + icon + ".png"), qPrintable(button->styleSheet()));
        QVERIFY(button->styleSheet() != before);
        if (mode == 0) {
            QCOMPARE(button->styleSheet(), built);
            QVERIFY(button->toolTip().isEmpty());
        }
    }

    // What the user chooses on a page shows as the page built anew shows it:
    // the DCA group clicked, the slave output chosen in the selector.
    void aChoiceShowsAsBuiltAnew()
    {
        QVERIFY(link.open(0, zptest::Wire::Tcp, true));
        QVERIFY(go(Place{Place::DcaGroup, 4}));
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
        window()->findChild<DCA *>()->hide();
        // A slave output on PFL in its record, not in the routing table.
        A::slaveOutputParams[1].pfl = 127;
        A::slaveSendTable.slaveSendPfl[A::slaveOutputChannel1 + 1 - A::slaveInputChannel1] = 0;
        QVERIFY(go(Place{Place::SlaveHome, A::slaveOutputChannel1}));
        QComboBox *outputs = window()->slaveContainerPage()->findChild<QComboBox *>("comboBox_OUTCH");
        QVERIFY(outputs);
        window()->activateWindow();
        outputs->setFocus();
        QTRY_VERIFY(outputs->hasFocus());
        QTest::keyClick(outputs, Qt::Key_Down);
        QCOMPARE(window()->slaveContainerPage()->outputChannel(), A::slaveOutputChannel1 + 1);
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
    }

    // A fader the user holds keeps its place while the console moves it,
    // and shows the store once let go, with nothing else to redraw it.
    void aHeldFaderShowsTheStoreOnceLetGo()
    {
        QVERIFY(link.open(0));
        QVERIFY(go(Place{Place::Overview, -1}));
        QSlider *fader = window()->overviewPage()->findChild<QSlider *>("horizontalSlider_CH1");
        QVERIFY(fader);
        activate();
        const int before = fader->value();
        const int wanted = before == 90 ? 60 : 90;
        QTest::mousePress(fader, Qt::LeftButton, {}, zptest::sliderHandle(fader));
        link.console().sendFrame(bytesOf({MSG_FADER, 0, wanted}));
        QVERIFY(link.consoleThrough());
        window()->refreshPages();
        QCOMPARE(A::inputParams[0].fader, wanted);
        QCOMPARE(fader->value(), before);
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
        QTest::mouseRelease(fader, Qt::LeftButton, {}, zptest::sliderHandle(fader));
        QTRY_COMPARE(fader->value(), wanted);
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());

        // Let go just before the window refreshes: that refresh shows the store.
        QTest::mousePress(fader, Qt::LeftButton, {}, zptest::sliderHandle(fader));
        link.console().sendFrame(bytesOf({MSG_FADER, 0, before}));
        QVERIFY(link.consoleThrough());
        window()->refreshPages();
        QCOMPARE(fader->value(), wanted);
        QTest::mouseRelease(fader, Qt::LeftButton, {}, zptest::sliderHandle(fader));
        window()->refreshPages();
        QCOMPARE(fader->value(), before);
    }

    // The console mutes input 1 as the user clicks its mute: the click
    // toggles what the store holds then, and the refresh that runs after it
    // shows the store, not the value the console announced.
    void aClickBeforeTheRefreshStands()
    {
        QVERIFY(link.open(0));
        window()->enterSelectWindow();
        window()->refreshPages();
        QVERIFY(A::inputParams[0].mute == 0);
        // Applied as the window applies it, the refresh not yet run.
        WindowReceiveSink sink(window());
        ReceiveDispatch(sink).dispatch(hexBytes("02 00 7F"));
        QCOMPARE(A::inputParams[0].mute, 127);
        QToolButton *mute = window()->overviewPage()->findChild<QToolButton *>("toolButton_mute_CH1");
        QVERIFY(mute);
        mute->click();
        QCOMPARE(A::inputParams[0].mute, 0);
        window()->refreshPages();
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
    }

    // The user drags band 2 of input 4 on the home chart while the console
    // changes band 4: the drag keeps band 2, and only band 2's frames go out.
    void aDragKeepsItsBand()
    {
        QVERIFY(link.open(0));
        window()->enterInterface(3);
        window()->refreshPages();
        Chartview *chart = window()->homePage()->chart();
        QVERIFY(chart->isVisible());
        const QRectF r = zptest::ChartPeek::band(chart, 1);
        QVERIFY(!r.isEmpty());
        const QPoint handle = r.center().toPoint();
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(chart->selectedPoint(), 1);
        QVERIFY(chart->isDragging());
        const QByteArray band4 = withChange([] { A::inputParams[3].eqGain[3] = 40; },
                                            [] { return A::commandPayload(CMD_EQ_BAND, 3, 3, -1); });
        link.console().sendFrame(band4);
        QVERIFY(link.consoleThrough());
        window()->refreshPages();
        QCOMPARE(chart->selectedPoint(), 1);
        const int mark = link.console().arrivals().size();
        for (int step = 1; step <= 4; ++step) {
            QMouseEvent move(QEvent::MouseMove, handle - QPoint(0, 6 * step), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(chart, &move);
            QTest::qWait(30);
        }
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, handle - QPoint(0, 24));
        QVERIFY(link.writtenThrough());
        int bandFrames = 0;
        for (int i = mark; i < link.console().arrivals().size(); ++i) {
            const QByteArray p = link.console().arrivals().at(i).payload;
            if (p.size() > 3 && quint8(p[0]) == MSG_EQ_BAND && p[1] == char(3)) {
                QCOMPARE(int(p[2]), 1);
                ++bandFrames;
            }
        }
        QVERIFY(bandFrames > 0);
        QCOMPARE(A::inputParams[3].eqGain[3], 40);
        window()->refreshPages();
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
    }
    void aHoldOutlastsWholeStateMessages_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("hold");
        QTest::addColumn<int>("whole");
        const struct {
            const char *name;
            Place::Kind place;
            QList<Hold> holds;
            QList<Whole> messages;
        } pages[] = {
            {"overview", Place::Overview, {Hold::Slider, Hold::Typing}, {Whole::Dump, Whole::Scene, Whole::DspReady}},
            {"home", Place::Home, {Hold::Slider, Hold::Typing, Hold::ChartBand, Hold::OpenList},
             {Whole::Dump, Whole::Scene, Whole::DspReady}},
            {"slave overview", Place::SlaveOverview, {Hold::Slider}, {Whole::SlaveData}},
            {"slave home", Place::SlaveHome, {Hold::Slider, Hold::Typing, Hold::ChartBand, Hold::OpenList},
             {Whole::SlaveData}},
        };
        const char *const holdNames[] = {"held slider", "typed field", "dragged band", "open list"};
        const char *const wholeNames[] = {"dump", "scene", "DSP busy and ready", "slave data"};
        for (const auto &p : pages)
            for (Hold h : p.holds)
                for (Whole m : p.messages)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(p.name), QLatin1String(holdNames[int(h)]),
                                                      QLatin1String(wholeNames[int(m)]))))
                        << int(p.place) << int(h) << int(m);
    }

    // While the user holds a control, a message that sets the whole store
    // changes its parameter: the control keeps the user's value, the rest
    // of the page shows the store.
    void aHoldOutlastsWholeStateMessages()
    {
        QFETCH(int, place);
        QFETCH(int, hold);
        QFETCH(int, whole);
        const Place where{Place::Kind(place), -1};
        const bool slave = where.kind == Place::SlaveOverview || where.kind == Place::SlaveHome;
        QVERIFY(link.open(0, zptest::Wire::Tcp, slave));
        Place at = where;
        if (where.kind == Place::Home)
            at.channel = 0;
        else if (where.kind == Place::SlaveHome)
            at.channel = A::slaveInputChannel1;
        QVERIFY(go(at));
        QWidget *page = pageOf(where);
        QVERIFY(page && page->isVisible());
        Input_Param &record = slave ? A::slaveInputParams[0] : A::inputParams[0];

        std::function<void()> change;
        std::function<QString()> shown; // what the held control shows
        QString kept;
        QLineEdit *field = nullptr;
        Chartview *chart = nullptr;
        switch (Hold(hold)) {
        case Hold::Slider: {
            const bool fader = where.kind == Place::Overview || where.kind == Place::SlaveOverview;
            auto *s = shownChild<QSlider>(page, fader ? "horizontalSlider_CH1" : "horizontalSlider_Gain");
            QVERIFY(s && s->isVisible());
            const int wanted = s->value() > (s->minimum() + s->maximum()) / 2 ? s->minimum() + 5 : s->maximum() - 5;
            QVERIFY(holdSlider(s, wanted));
            QVERIFY(link.writtenThrough()); // the user's frames are acknowledged
            QVERIFY(link.consoleThrough());
            const int user = s->value();
            change = [&record, fader, user] {
                int &v = fader ? record.fader : record.inputGain;
                v = user > 40 ? 10 : 70;
            };
            shown = [s] { return QString::number(s->value()); };
            break;
        }
        case Hold::Typing: {
            field = shownChild<QLineEdit>(page, where.kind == Place::Overview ? "lineEdit_Name_CH1" : "lineEdit_EQ_Freq1");
            QVERIFY(field && field->isVisible());
            activate();
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
            field->selectAll();
            QTest::keyClicks(field, "321");
            QVERIFY(field->isModified());
            change = [&record] { record.eqFreq[0] = record.eqFreq[0] == 50 ? 90 : 50; };
            shown = [field] { return field->text() + (field->hasFocus() ? " focused" : " not focused"); };
            break;
        }
        case Hold::ChartBand: {
            chart = page->findChild<Chartview *>();
            QVERIFY(chart && chart->isVisible());
            const QRectF r = zptest::ChartPeek::band(chart, 1);
            QVERIFY(!r.isEmpty());
            const QPoint handle = r.center().toPoint();
            activate();
            QTest::mousePress(chart, Qt::LeftButton, {}, handle);
            QVERIFY(chart->isDragging());
            for (int k = 1; k <= 3; ++k)
                zptest::sendMove(chart, handle + QPoint(4 * k, -5 * k), Qt::LeftButton);
            QVERIFY(link.writtenThrough()); // the user's frames are acknowledged
            QVERIFY(link.consoleThrough());
            change = [&record] {
                record.eqGain[1] = record.eqGain[1] == 20 ? 200 : 20;
                record.eqFreq[1] = record.eqFreq[1] == 30 ? 150 : 30;
            };
            shown = [chart] {
                const GEQ_Data g = chart->getGEQData();
                return QStringLiteral("selected %1, band 2 at %2 Hz %3 dB")
                    .arg(chart->selectedPoint())
                    .arg(double(g.freq[1]))
                    .arg(double(g.gain[1]));
            };
            break;
        }
        case Hold::OpenList: {
            auto *box = shownChild<QComboBox>(page, "comboBox_L");
            QVERIFY(box && box->isVisible());
            activate();
            QTest::mouseClick(box, Qt::LeftButton);
            QTRY_VERIFY(QApplication::activePopupWidget());
            change = [&record] { record.lowCutType = record.lowCutType == 2 ? 4 : 2; };
            shown = [box] { return QString::number(box->currentIndex()); };
            break;
        }
        }
        kept = shown();
        const StoreImage before = StoreImage::capture();
        QVERIFY(sendWhole(wholeState(Whole(whole), change)));
        // The dump the DSP's ready asks for is the console's own: the store
        // may end where it began.
        if (Whole(whole) != Whole::DspReady)
            QVERIFY2(StoreImage::capture() != before, "the messages changed nothing");
        QCOMPARE(shown(), kept);
        QVERIFY(!UserHold::heldWidgets(page).isEmpty());
        const QStringList diff = zptest::shownPagesDiff(window());
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 12).join('\n')));
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (chart)
            QTest::mouseRelease(chart, Qt::LeftButton, {}, chart->rect().center());
    }

    // The DCA dialog the user chose a group in and closed stays closed when
    // the console sends the whole state; the home page keeps its channel.
    void aClosedDcaDialogStaysClosed_data()
    {
        QTest::addColumn<int>("whole");
        QTest::newRow("scene") << int(Whole::Scene);
        QTest::newRow("dump") << int(Whole::Dump);
        QTest::newRow("DSP busy and ready") << int(Whole::DspReady);
    }
    void aClosedDcaDialogStaysClosed()
    {
        QFETCH(int, whole);
        QVERIFY(link.open(0));
        QVERIFY(go(Place{Place::Home, 3}));
        DCA *dca = window()->findChild<DCA *>();
        QVERIFY(dca);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window(), &change);
        QAction *entry = nullptr;
        for (QAction *a : window()->findChildren<QAction *>())
            if (a->text() == QLabel::tr("DCA编组"))
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(dca));
        QToolButton *group = dca->findChild<QToolButton *>("toolButton_DCA3");
        QVERIFY(group);
        group->click();
        QCOMPARE(dca->shownGroup(), 2);
        dca->close();
        QVERIFY(!dca->isVisible());
        QVERIFY(sendWhole(wholeState(Whole(whole), [] { A::inputParams[3].fader = A::inputParams[3].fader == 30 ? 90 : 30; })));
        QCoreApplication::processEvents();
        QVERIFY(!dca->isVisible());
        QCOMPARE(window()->currentPage(), static_cast<QWidget *>(window()->homePage()));
        QCOMPARE(window()->homePage()->inputChannelShown(), 3);
    }

    // A name field the user typed a name into and left with Enter, the
    // focus kept: a refresh that shows the same name leaves the caret where
    // it is, so the next key goes behind the name.
    void theCaretStaysInAFieldTheRedrawLeaves_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("a fader of another channel") << "fader";
        QTest::newRow("dump") << "dump";
        QTest::newRow("scene") << "scene";
    }
    void theCaretStaysInAFieldTheRedrawLeaves()
    {
        QFETCH(QString, message);
        QVERIFY(link.open(0));
        QVERIFY(go(Place{Place::Overview, -1}));
        QLineEdit *field = window()->overviewPage()->findChild<QLineEdit *>("lineEdit_Name_CH1");
        QVERIFY(field);
        activate();
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, "VoxA");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(A::chNames[0], QStringLiteral("VoxA"));
        QVERIFY(field->hasFocus());
        const auto other = [] { A::inputParams[1].fader = A::inputParams[1].fader == 30 ? 90 : 30; };
        QList<QByteArray> messages;
        if (message == "fader")
            messages << withChange(other, [] { return A::commandPayload(CMD_FADER, 1, -1, -1); });
        else
            messages = wholeState(message == "dump" ? Whole::Dump : Whole::Scene, other);
        QVERIFY(sendWhole(messages));
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, "B");
        QCOMPARE(field->text(), QStringLiteral("VoxAB"));
    }

    // A held slider's value label shows the value under the user's hand
    // while the console moves that parameter; once let go, the store's.
    void aHeldSlidersLabelShowsTheUsersValue_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::newRow("overview fader") << int(Place::Overview) << "horizontalSlider_CH1" << "label_CH1";
        QTest::newRow("input gain") << int(Place::Home) << "horizontalSlider_Gain" << "label_Gain";
        QTest::newRow("slave overview fader") << int(Place::SlaveOverview) << "horizontalSlider_CH1" << "label_CH1";
    }
    void aHeldSlidersLabelShowsTheUsersValue()
    {
        QFETCH(int, place);
        QFETCH(QString, slider);
        QFETCH(QString, label);
        const Place where{Place::Kind(place), place == Place::Home ? 0 : -1};
        const bool slave = where.kind == Place::SlaveOverview;
        QVERIFY(link.open(0, zptest::Wire::Tcp, slave));
        QVERIFY(go(where));
        QWidget *page = pageOf(where);
        auto *s = shownChild<QSlider>(page, qPrintable(slider));
        auto *l = shownChild<QLabel>(page, qPrintable(label));
        QVERIFY(s && l);
        const int wanted = s->value() > (s->minimum() + s->maximum()) / 2 ? s->minimum() + 5 : s->maximum() - 5;
        QVERIFY(holdSlider(s, wanted));
        QVERIFY(link.writtenThrough());
        QVERIFY(link.consoleThrough());
        const int user = s->value();
        const QString userText = l->text();
        const int console = user > 40 ? 10 : 70;
        const bool fader = where.kind != Place::Home;
        const int ch = slave ? A::slaveInputChannel1 : 0;
        QByteArray message = bytesOf({fader ? MSG_FADER : MSG_INPUT_GAIN, ch, console});
        if (slave)
            message = hexBytes("E2 01") + message;
        QVERIFY(sendWhole({message}));
        QCOMPARE((fader ? (slave ? A::slaveInputParams[0] : A::inputParams[0]).fader : A::inputParams[0].inputGain), console);
        QCOMPARE(s->value(), user);
        QCOMPARE(l->text(), userText);
        QCOMPARE(zptest::shownPagesDiff(window()), QStringList());
        QTest::mouseRelease(s, Qt::LeftButton, {}, zptest::sliderHandle(s));
        QTRY_COMPARE(s->value(), console);
        QTRY_COMPARE(zptest::shownPagesDiff(window()), QStringList());
    }

    // A frame that changes nothing the pages show (the keep-alive poll, a
    // request) redraws nothing.
    void aPollRedrawsNothing()
    {
        QVERIFY(link.open(0));
        QVERIFY(go(Place{Place::Overview, -1}));
        QVERIFY(link.writtenThrough());
        QVERIFY(link.consoleThrough());
        QTest::qWait(3 * ReceiveApplication::redrawSpacingMs);
        const qint64 redraws = StoreRedraw::redrawCount();
        window()->linkSession().setKeepAliveInterval(20);
        const int polls = zptest::countPayload(link.console(), QByteArray(1, char(MSG_POLL)));
        QTRY_VERIFY(zptest::countPayload(link.console(), QByteArray(1, char(MSG_POLL))) >= polls + 3);
        QVERIFY(link.consoleThrough());
        QTest::qWait(3 * ReceiveApplication::redrawSpacingMs);
        QCOMPARE(StoreRedraw::redrawCount(), redraws);
    }
};

ZP_TEST_MAIN(TestPageFollows)
#include "tst_page_follows.moc"
