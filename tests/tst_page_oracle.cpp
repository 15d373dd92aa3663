// The page oracle against a real window linked to the console stand-in, for
// each model in master and slave mode: every page and dialog equals its fresh
// build right after link-up; a store value changed behind a page's back is
// named; a held slider is left out; the oracle changes neither the store nor
// the window's focus, page or navigation.
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "consolelink.h"
#include "dslider.h"
#include "freshpages.h"
#include "log.h"
#include "mainview.h"
#include "mainwindow.h"
#include "pagestate.h"
#include "slave_mainview.h"
#include "sliderpeek.h"
#include "storeimage.h"
#include "testcore.h"
#include "testutil.h"

using A = AllData;

namespace {

QString joined(const QStringList &lines)
{
    return lines.mid(0, 40).join(QLatin1Char('\n')) +
           (lines.size() > 40 ? QStringLiteral("\n... %1 lines").arg(lines.size()) : QString());
}

bool anyNames(const QStringList &lines, const QString &what)
{
    for (const QString &l : lines)
        if (l.contains(what))
            return true;
    return false;
}

// What the oracle must leave as it found it besides the store.
struct WindowState {
    QWidget *page, *focus, *active;
    int currentChannel, selectedPoint, homeIn, homeOut, slaveIn, slaveOut;
    bool homeInput, slaveInput;

    static WindowState of(MainWindow *w)
    {
        return {w->currentPage(),
                QApplication::focusWidget(),
                QApplication::activeWindow(),
                A::currentChannel,
                Chartview::chartSelectedPoint,
                w->homePage()->inputChannelShown(),
                w->homePage()->outputChannelShown(),
                w->slaveContainerPage()->inputChannel(),
                w->slaveContainerPage()->outputChannel(),
                w->homePage()->inputSideActive(),
                w->slaveContainerPage()->inputSideShown()};
    }
    QString text() const
    {
        return QStringLiteral("page %1 focus %2 active %3 ch %4 sel %5 home %6/%7/%8 slave %9/%10/%11")
            .arg(page ? page->metaObject()->className() : "-")
            .arg(focus ? focus->objectName() : QStringLiteral("-"))
            .arg(active ? active->metaObject()->className() : "-")
            .arg(currentChannel).arg(selectedPoint).arg(homeIn).arg(homeOut).arg(homeInput)
            .arg(slaveIn).arg(slaveOut).arg(slaveInput);
    }
    // A host page that had no channel yet gets one on the tour.
    QString textOnceShown(const WindowState &before) const
    {
        WindowState s = *this;
        if (before.homeIn < 0 && before.homeOut < 0)
            s.homeIn = s.homeOut = -1, s.homeInput = before.homeInput;
        if (before.slaveIn < 0 && before.slaveOut < 0)
            s.slaveIn = s.slaveOut = -1, s.slaveInput = before.slaveInput;
        return s.text();
    }
    bool operator==(const WindowState &o) const
    {
        return page == o.page && focus == o.focus && active == o.active && currentChannel == o.currentChannel &&
               selectedPoint == o.selectedPoint && homeIn == o.homeIn && homeOut == o.homeOut &&
               slaveIn == o.slaveIn && slaveOut == o.slaveOut && homeInput == o.homeInput &&
               slaveInput == o.slaveInput;
    }
};

} // namespace

// The window's state stays the same across a turn of the event loop.
bool settled(MainWindow *window)
{
    const QString before = WindowState::of(window).text();
    QTest::qWait(20);
    return WindowState::of(window).text() == before;
}

class TestPageOracle : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void oracle_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("slave");
        for (int model = 0; model < 3; ++model) {
            const char *name = model == 0 ? "ZP32" : model == 1 ? "ZP24" : "ZP20";
            QTest::addRow("%s master", name) << model << false;
            QTest::addRow("%s slave", name) << model << true;
        }
    }
    void oracle()
    {
        QFETCH(int, model);
        QFETCH(bool, slave);
        zptest::resetStore(model);
        QVERIFY(link.open(model, zptest::Wire::Tcp, slave));
        window = link.window();
        window->refreshPages();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::activeWindow(), window);

        // Right after link-up every page and dialog shows what a fresh one does.
        const StoreImage before = StoreImage::capture();
        const WindowState state = WindowState::of(window);
        const QStringList all = zptest::allPagesDiff(window);
        QVERIFY2(all.isEmpty(), qPrintable(joined(all)));
        QVERIFY(StoreImage::capture() == before);
        QTRY_COMPARE(WindowState::of(window).textOnceShown(state), state.text());
        QTest::qWait(50);
        QCOMPARE(WindowState::of(window).textOnceShown(state), state.text());

        // The page with the input strip: a fader changed behind its back is named.
        window->enterInterface(slave ? A::slaveInputChannel1 : 0);
        window->refreshPages();
        // The page just shown settles its focus from the event loop.
        QTRY_VERIFY(settled(window));
        QVERIFY2(zptest::shownPagesDiff(window).isEmpty(), qPrintable(joined(zptest::shownPagesDiff(window))));
        QElapsedTimer timer;
        timer.start();
        zptest::shownPagesDiff(window);
        ZP_LOG() << "page oracle: one call on the page with the input strip took " << timer.elapsed() << " ms";

        Input_Param &record = slave ? A::slaveInputParams[0] : A::inputParams[0];
        record.fader = record.fader > 100 ? 10 : 200;
        const StoreImage changed = StoreImage::capture();
        const WindowState shown = WindowState::of(window);
        const QStringList diff = zptest::shownPagesDiff(window);
        QCoreApplication::processEvents();
        QVERIFY2(anyNames(diff, QStringLiteral("horizontalSlider_Input value")), qPrintable(joined(diff)));
        QVERIFY(StoreImage::capture() == changed);
        QCOMPARE(WindowState::of(window).text(), shown.text());

        // Held, the same slider is left out; let go, it is named again.
        QWidget *page = window->currentPage();
        auto *slider = page->findChild<QAbstractSlider *>(QStringLiteral("horizontalSlider_Input"));
        QVERIFY(slider);
        auto *handle = qobject_cast<QSlider *>(slider);
        QVERIFY(handle);
        QTest::mousePress(handle, Qt::LeftButton, {}, zptest::sliderHandle(handle));
        QVERIFY(handle->isSliderDown());
        const QStringList held = zptest::shownPagesDiff(window);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, zptest::sliderHandle(handle));
        QVERIFY2(!anyNames(held, QStringLiteral("horizontalSlider_Input ")), qPrintable(joined(held)));
        QVERIFY(anyNames(zptest::shownPagesDiff(window), QStringLiteral("horizontalSlider_Input value")));
    }

    // Where a value changed behind the pages' backs shows: the detail page,
    // the shared chart, the overview, a dialog.
    void namesWhatChanged_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("gate threshold") << "home" << "InputView/";
        QTest::newRow("EQ gain") << "home" << "widget_EQ_View eq";
        QTest::newRow("overview mute") << "overview" << "SelectView/";
        QTest::newRow("DCA fader") << "dca" << "DCA/";
    }
    void namesWhatChanged()
    {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        zptest::resetStore(0);
        QVERIFY(link.open(0, zptest::Wire::Tcp, false));
        window = link.window();
        if (where == "home")
            window->enterInterface(0);
        else if (where == "dca")
            window->enterInterface(A::dcaChannel1);
        window->refreshPages();
        QVERIFY2(zptest::shownPagesDiff(window).isEmpty(), qPrintable(joined(zptest::shownPagesDiff(window))));
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row == "gate threshold")
            A::inputParams[0].gateThreshold = A::inputParams[0].gateThreshold > 10 ? 3 : 30;
        else if (row == "EQ gain")
            A::inputParams[0].eqGain[0] = A::inputParams[0].eqGain[0] > 10 ? 3 : 20;
        else if (row == "overview mute")
            A::inputParams[1].mute = A::inputParams[1].mute ? 0 : 127;
        else
            A::dcaParams[0].fader = A::dcaParams[0].fader > 100 ? 10 : 200;
        const QStringList diff = zptest::shownPagesDiff(window);
        QVERIFY2(anyNames(diff, expected), qPrintable(joined(diff)));
    }

    // Snapshots and their differences on a plain tree: paths by name, an
    // index among siblings of the same name, hidden widgets reported once.
    void snapshotPaths()
    {
        QWidget a, b;
        for (QWidget *root : {&a, &b}) {
            auto *box = new QWidget(root);
            box->setObjectName(QStringLiteral("box"));
            for (int i = 0; i < 2; ++i)
                new DSlider(box);
            root->show();
        }
        b.findChildren<DSlider *>().at(1)->setValue(7);
        QCOMPARE(zptest::widgetPath(&a, a.findChildren<DSlider *>().at(1)), QStringLiteral("box/DSlider#1"));
        QCOMPARE(zptest::diffPageStates(zptest::pageState(&a), zptest::pageState(&b), QStringLiteral("p/")),
                 QStringList{QStringLiteral("p/box/DSlider#1 value: shown 0, fresh 7")});
        b.findChild<QWidget *>(QStringLiteral("box"))->hide();
        QCOMPARE(zptest::diffPageStates(zptest::pageState(&a), zptest::pageState(&b)),
                 QStringList{QStringLiteral("box visible: shown 1, fresh 0")});
    }
};

ZP_TEST_MAIN(TestPageOracle)
#include "tst_page_oracle.moc"
