// The copy dialog: its form per model, the input and SUB pages, choosing
// targets, and the copy it makes and sends; the console's copy message
// makes the same records.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "consolestandin.h"
#include "copyview.h"
#include "inputview.h"
#include "receivedispatch.h"
#include "recordfill.h"
#include "storeonlysink.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

// A byte copy of the store's input and output records, used to compare the state before and after
// a copy or to start two copies from the same state. The records must stay trivially copyable for
// this: a member such as a QString would break both memcpy and memcmp.
struct Records {
    Input_Param in[A::INPUT_COUNT];
    Output_Param out[A::OUTPUT_COUNT];
    void take()
    {
        std::memcpy(in, A::inputParams, sizeof in);
        std::memcpy(out, A::outputParams, sizeof out);
    }
    // Restores the records alone. A::copyTargets, A::currentChannel and the frame sequence keep
    // what the last copy left in them.
    void put() const
    {
        std::memcpy(A::inputParams, in, sizeof in);
        std::memcpy(A::outputParams, out, sizeof out);
    }
    // Compares bytes, so a difference in any field of any record counts, including channels the
    // copy had no business touching.
    bool operator==(const Records &o) const
    {
        return std::memcmp(in, o.in, sizeof in) == 0 && std::memcmp(out, o.out, sizeof out) == 0;
    }
};

// The buttons are not checkable, so whether one is chosen can be read from its style sheet alone.
// The match is on literal text: the colour must be written without spaces, here and in
// looksIdle().
bool looksChosen(const QPushButton *b)
{
    return b->styleSheet().contains(QLatin1String("rgb(41,83,41)"));
}

bool looksIdle(const QPushButton *b)
{
    return b->styleSheet().contains(QLatin1String("rgba(83,26,26,0)"));
}

} // namespace

// Drives the dialog as a user would, by clicking buttons found by object name, and reads the
// outcome from three places: the store's records, A::copyTargets and the CommunicationWrite
// signal. Button names count from 1, while channels in the store and in messages count from 0, so
// Ch7_Btn is channel 06.
class TestCopyview : public QObject
{
    Q_OBJECT

    QPushButton *button(Copyview &d, const QString &name)
    {
        return d.findChild<QPushButton *>(name);
    }
    QPushButton *ch(Copyview &d, int n) { return button(d, QStringLiteral("Ch%1_Btn").arg(n)); }
    QPushButton *sub(Copyview &d, int n) { return button(d, QStringLiteral("Sub%1Btn").arg(n)); }

    // Shows the dialog for source, chooses the buttons and confirms.
    void copy(Copyview &d, int source, const QList<QPushButton *> &targets)
    {
        // The source is set before show() because the dialog takes it up when shown: title, page,
        // size and the disabled source button follow from it. One dialog can therefore serve
        // several sources in turn.
        A::currentChannel = source;
        d.show();
        for (QPushButton *b : targets)
            b->click();
        button(d, QStringLiteral("PushButton_OK"))->click();
    }

private slots:
    void init()
    {
        // Runs before each test and each data row, so they start on ZP32 (model 0) with filled
        // records whatever the previous one copied.
        zptest::resetStore(0);
        zptest::fillInputAndBusRecords();
    }

    // The rows are groups of eight buttons. ZP24 shows one group fewer than ZP32 but keeps the
    // same height; ZP20 is lower.
    void form_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rows");
        QTest::newRow("ZP32") << 0 << QSize(664, 251) << 4;
        QTest::newRow("ZP24") << 1 << QSize(664, 251) << 3;
        QTest::newRow("ZP20") << 2 << QSize(664, 200) << 2;
    }

    void form()
    {
        QFETCH(int, model);
        QFETCH(QSize, size);
        QFETCH(int, rows);
        zptest::resetStore(model);
        Copyview d;
        QCOMPARE(d.objectName(), QStringLiteral("Copyview"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *stack = d.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_Input"));
        // The SUB page comes first in the stack, so the input page being current has to be a
        // deliberate choice and not the stack's default.
        QCOMPARE(stack->widget(0)->objectName(), QStringLiteral("page_Output"));
        A::currentChannel = 0;
        d.show();
        QCOMPARE(d.size(), size);
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(d.minimumSize(), size);
        QCOMPARE(d.maximumSize(), size);
        const char *const rowNames[] = {"widget_CH1_CH8", "widget_CH9_CH16", "widget_CH17_CH24", "widget_CH25_CH32"};
        for (int r = 0; r < 4; ++r) {
            QWidget *row = d.findChild<QWidget *>(QLatin1String(rowNames[r]));
            QVERIFY(row);
            QCOMPARE(row->isVisible(), r < rows);
        }
        for (int n = 1; n <= 32; ++n) {
            QPushButton *b = ch(d, n);
            QVERIFY2(b, qPrintable(QString::number(n)));
            QCOMPARE(b->text(), QStringLiteral("CH%1").arg(n));
            QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("Ch%1_BtnWidget").arg(n));
            // Two levels up from a button is its row: CH9 gives (9 - 1) / 8 = 1, the second name
            // in the list.
            QCOMPARE(b->parentWidget()->parentWidget()->objectName(), QLatin1String(rowNames[(n - 1) / 8]));
            QCOMPARE(b->maximumSize(), QSize(68, 30));
            const QSize least = n >= 6 && n <= 8 ? QSize(1, 1) : (n == 14 ? QSize(68, 32) : QSize(68, 30));
            QCOMPARE(b->minimumSize(), least);
            QCOMPARE(b->font().pointSize(), 12);
            QVERIFY(!b->isCheckable());
            // CH1 is left out because it is the source here. lastInputChannel counts from 0, hence
            // n - 1.
            if (n - 1 <= A::lastInputChannel && n > 1)
                QVERIFY(b->isEnabled());
        }
        // Each row reads in ascending order from left to right.
        for (int n = 1; n < 32; ++n)
            if (n % 8 != 0 && (n - 1) / 8 < rows)
                QVERIFY(ch(d, n)->mapTo(&d, QPoint()).x() < ch(d, n + 1)->mapTo(&d, QPoint()).x());
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(sub(d, n)->text(), QStringLiteral("SUB%1").arg(n));
            QCOMPARE(sub(d, n)->minimumSize(), QSize(68, 30));
        }
        QPushButton *ok = button(d, QStringLiteral("PushButton_OK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->size(), QSize(68, 30));
        QCOMPARE(ok->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // OK belongs in the right half and below the pages. Positions are mapped to the dialog
        // since the button may be nested in other widgets.
        QVERIFY(ok->mapTo(&d, QPoint()).x() > d.width() / 2);
        QVERIFY(ok->mapTo(&d, QPoint()).y() > stack->geometry().bottom());
    }

    // Source CH3 with targets CH1 and CH7.
    void inputCopy()
    {
        Copyview d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        Records before;
        before.take();
        A::currentChannel = 2;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("CH3 Copy to"));
        QCOMPARE(d.size(), QSize(664, 251));
        QVERIFY(!ch(d, 3)->isEnabled());
        ch(d, 1)->click();
        ch(d, 7)->click();
        QVERIFY(looksChosen(ch(d, 1)) && looksChosen(ch(d, 7)));
        QVERIFY(looksIdle(ch(d, 2)));
        // Choosing targets must neither send nor touch a record; both wait for OK.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(std::memcmp(A::inputParams, before.in, sizeof before.in), 0);

        // Worked out before the click, because making the copy's frame moves the sequence on. The
        // ack and the frame must both carry this number.
        const int seq = A::nextFrameSequence(A::frameSequence);
        button(d, QStringLiteral("PushButton_OK"))->click();
        QCOMPARE(A::copyTargets, hexBytes("00 06"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(seq));
        // The payload is F6, the source, then the targets: 02 is CH3, 00 and 06 are CH1 and CH7.
        // The matching ack travels as the signal's first argument.
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, hexBytes("F6 02 00 06")));
        QVERIFY(!d.isVisible());
        // A target keeps its own mute and fader, so a copy does not suddenly change what is heard
        // through them; the other fields checked here come from the source.
        for (int t : {0, 6}) {
            QCOMPARE(A::inputParams[t].mute, before.in[t].mute);
            QCOMPARE(A::inputParams[t].fader, before.in[t].fader);
            QCOMPARE(A::inputParams[t].phantom48V, before.in[2].phantom48V);
            QCOMPARE(A::inputParams[t].eqGain[4], before.in[2].eqGain[4]);
            QCOMPARE(A::inputParams[t].autoMixSlot, before.in[2].autoMixSlot);
        }
        // The source page shows no change: the source record stays.
        QCOMPARE(std::memcmp(&A::inputParams[2], &before.in[2], sizeof(Input_Param)), 0);
    }

    // On ZP32 source SUB2 with targets SUB1 and SUB4.
    void subCopy()
    {
        Copyview d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        Records before;
        before.take();
        // On ZP32 the SUBs are channels 39 to 42, so 40 is SUB2. The targets SUB1 and SUB4 become
        // 27 and 2A in hex, and the output records are indexed from SUB1: channel 42 is record 3.
        A::currentChannel = 40;
        d.show();
        QCOMPARE(d.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName(),
                 QStringLiteral("page_Output"));
        QCOMPARE(d.windowTitle(), QStringLiteral("SUB2 Copy to"));
        QCOMPARE(d.size(), QSize(340, 120));
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        // Centred on the whole virtual desktop: 170 and 60 are half of the dialog's 340 by 120.
        QCOMPARE(d.pos(), QPoint(desktop.width() / 2 - 170, desktop.height() / 2 - 60));
        QVERIFY(!sub(d, 2)->isEnabled());
        QVERIFY(sub(d, 1)->isEnabled() && sub(d, 3)->isEnabled() && sub(d, 4)->isEnabled());
        sub(d, 1)->click();
        sub(d, 4)->click();
        const int seq = A::nextFrameSequence(A::frameSequence);
        button(d, QStringLiteral("PushButton_OK"))->click();
        QCOMPARE(A::copyTargets, hexBytes("27 2A"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, hexBytes("F6 28 27 2A")));
        // As with inputs, the targets' own fader stays, and here pfl as well; compressor and EQ
        // values come from SUB2's record 1.
        for (int t : {0, 3}) {
            QCOMPARE(A::outputParams[t].pfl, before.out[t].pfl);
            QCOMPARE(A::outputParams[t].fader, before.out[t].fader);
            QCOMPARE(A::outputParams[t].compRatio, before.out[1].compRatio);
            QCOMPARE(A::outputParams[t].eqFreq[14], before.out[1].eqFreq[14]);
        }
        // SUB3 was offered but not chosen, so its record must be untouched.
        QCOMPARE(std::memcmp(&A::outputParams[2], &before.out[2], sizeof(Output_Param)), 0);
    }

    void nothingChosenSendsNothing()
    {
        Copyview d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Leftovers of an earlier copy. OK with nothing chosen has to empty this list, not send it
        // again, and still close the dialog.
        A::copyTargets = hexBytes("05 07");
        Records before;
        before.take();
        copy(d, 4, {});
        QCOMPARE(sent.count(), 0);
        QVERIFY(A::copyTargets.isEmpty());
        QVERIFY(!d.isVisible());
        Records after;
        after.take();
        QVERIFY(after == before);
    }

    // Every copy sends exactly the targets chosen for it.
    void exactlyTheChosenTargets()
    {
        Copyview d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        copy(d, 2, {ch(d, 1), ch(d, 7)});
        QCOMPARE(A::copyTargets, hexBytes("00 06"));

        // The next show starts again with nothing chosen and every look idle.
        A::currentChannel = 2;
        // The same dialog object is shown again, so choices from the copy above would survive if
        // showing did not clear them.
        d.show();
        for (int n = 1; n <= 32; ++n)
            QVERIFY(looksIdle(ch(d, n)));
        ch(d, 2)->click();
        button(d, QStringLiteral("PushButton_OK"))->click();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(A::copyTargets, hexBytes("01"));
        // The payload starts at byte 9 of the frame: source CH3 (02), and CH2 (01) as the single
        // target.
        QCOMPARE(sent.at(1).at(1).toByteArray().mid(9, 3), hexBytes("F6 02 01"));

        // Chosen, then closed without OK: the next copy does not take them.
        A::currentChannel = 9;
        d.show();
        ch(d, 4)->click();
        // Escape closes the dialog with CH4 still chosen. The copy after it must list 05 for CH6
        // without CH4's 03.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(sent.count(), 2);
        copy(d, 9, {ch(d, 6)});
        QCOMPARE(A::copyTargets, hexBytes("05"));

        // Chosen twice is not chosen; the source and buttons past the
        // model's inputs never become targets.
        A::currentChannel = 9;
        d.show();
        ch(d, 1)->click();
        ch(d, 1)->click();
        QVERIFY(looksIdle(ch(d, 1)));
        // The slots are called directly from here on, because a click on a disabled button does
        // nothing and would not test their own checks. 9 is the source, CH10.
        d.CopyChINSlot(9);
        QVERIFY(!looksChosen(ch(d, 10)));
        // Just outside the 32 input buttons at either end.
        d.CopyChINSlot(32);
        d.CopyChINSlot(-1);
        // A SUB index that exists, but on the page not shown: an input source must not gain a SUB
        // target. Index 4 below is one past SUB4.
        d.CopyChOutSlot(0);
        d.CopyChOutSlot(4);
        button(d, QStringLiteral("PushButton_OK"))->click();
        // Still the three messages from before: the toggled button and the refused slots leave
        // nothing to send.
        QCOMPARE(sent.count(), 3);
        QVERIFY(A::copyTargets.isEmpty());
    }

    void modelOffersItsInputsOnly()
    {
        zptest::resetStore(2);
        // Filled again because the reset to ZP20 follows the fill done in init().
        zptest::fillInputAndBusRecords();
        Copyview d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::currentChannel = 15;
        d.show();
        QVERIFY(!ch(d, 16)->isEnabled());
        d.CopyChINSlot(16); // the digital channel has no button on ZP20
        d.CopyChINSlot(20);
        ch(d, 1)->click();
        button(d, QStringLiteral("PushButton_OK"))->click();
        QCOMPARE(A::copyTargets, hexBytes("00"));
    }

    // The dialog and the console's copy message change the same records.
    void sameRecordsAsTheConsoleMessage()
    {
        // Three kinds of link among the targets: CH4 is paired with a channel outside the copy,
        // CH6 with the source, CH8 with itself. Each is a case where the two ways of copying could
        // treat the partner differently.
        A::inputParams[3].linkPartner = 4;
        A::inputParams[4].linkPartner = 3;
        A::inputParams[5].linkPartner = 2; // linked to the source
        A::inputParams[2].linkPartner = 5;
        A::inputParams[7].linkPartner = 7; // linked to itself
        Records start;
        start.take();

        Copyview d;
        copy(d, 2, {ch(d, 4), ch(d, 6), ch(d, 8)});
        QCOMPARE(A::copyTargets, hexBytes("03 05 07"));
        Records byDialog;
        byDialog.take();
        // Without this the comparison below would also pass if neither way changed anything.
        QVERIFY(!(byDialog == start));

        // Both ways must start from the same records, or differences left by the dialog's copy
        // would be carried into the console's.
        start.put();
        zptest::StoreOnlySink sink; // a linked window, as far as the copy message needs one
        ReceiveDispatch dispatch(sink);
        QCOMPARE(dispatch.dispatch(hexBytes("F6 02 03 05 07")), ReceiveDispatch::Handled);
        Records byConsole;
        byConsole.take();
        QVERIFY(byConsole == byDialog);

        start.put();
        // The same comparison for SUBs: source 28 is SUB2, targets 27 and 29 are SUB1 and SUB3.
        copy(d, 40, {sub(d, 1), sub(d, 3)});
        byDialog.take();
        start.put();
        QCOMPARE(dispatch.dispatch(hexBytes("F6 28 27 29")), ReceiveDispatch::Handled);
        byConsole.take();
        QVERIFY(byConsole == byDialog);
    }

    // The input page runs its dialog modally and passes the copy on.
    void inputPageCopies()
    {
        Chartview chart;
        InputView page(&chart);
        page.loadChannel(4);
        A::currentChannel = 4;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QString title;
        // Scheduled before the click on the copy button, since that click does not return until
        // the modal dialog closes. The timer fires inside the dialog's own event loop, where this
        // lambda finds the dialog, chooses CH2 and confirms; capturing title by reference works
        // because it runs before the test function goes on.
        QTimer::singleShot(0, this, [&title]() {
            QTRY_VERIFY(qobject_cast<Copyview *>(QApplication::activeModalWidget()));
            auto *d = qobject_cast<Copyview *>(QApplication::activeModalWidget());
            title = d->windowTitle();
            d->findChild<QPushButton *>(QStringLiteral("Ch2_Btn"))->click();
            d->findChild<QPushButton *>(QStringLiteral("PushButton_OK"))->click();
        });
        page.findChild<QToolButton *>(QStringLiteral("toolButton_Copy"))->click();
        QCOMPARE(title, QStringLiteral("CH5 Copy to"));
        QCOMPARE(sent.count(), 1);
        // Source CH5 (04), target CH2 (01): the page passes on the dialog's frame as its own
        // signal.
        QCOMPARE(sent.at(0).at(1).toByteArray().mid(9, 3), hexBytes("F6 04 01"));
        QCOMPARE(A::inputParams[1].eqGain[2], A::inputParams[4].eqGain[2]);
    }

    // Saves the three forms of the dialog as images in the working directory: inputs with two
    // targets chosen, SUBs with one, and the lower ZP20 form. The checks cover only that saving
    // works; the pictures are for looking at.
    void screenshots()
    {
        Copyview d;
        A::currentChannel = 2;
        d.show();
        ch(d, 1)->click();
        ch(d, 7)->click();
        QVERIFY(d.grab().save(QStringLiteral("copyview_input.png")));
        d.hide();
        Copyview s;
        A::currentChannel = 40;
        s.show();
        sub(s, 4)->click();
        QVERIFY(s.grab().save(QStringLiteral("copyview_sub.png")));
        s.hide();
        // The model is set before the dialog is built, as in form().
        zptest::resetStore(2);
        Copyview small;
        A::currentChannel = 0;
        small.show();
        QVERIFY(small.grab().save(QStringLiteral("copyview_zp20.png")));
    }
};

ZP_TEST_MAIN(TestCopyview)
#include "tst_copyview.moc"
