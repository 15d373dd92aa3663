// The slave effect page and its form: widget tree, the frames its edits
// send (with the slave route), user modes, console changes, loading and
// the language change.
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "communicationexecute.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "detailstyles.h"
#include "dcombobox.h"
#include "dslider.h"
#include "frameconfirmations.h"
#include "framespy.h"
#include "languageguard.h"
#include "slave_effview.h"
#include "slave_effviewform.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
namespace S = DetailStyles;

namespace {

template <typename T = QWidget>
T *w(QWidget *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("missing widget %s", name);
    return found;
}

// Bytes of both slave effect records, to show that nothing was written.
QByteArray records()
{
    // QByteArray copies the bytes, so the result is a snapshot that later edits do not touch. The
    // size is that of the whole array, so a stray write to the engine that is not shown is noticed
    // as well.
    return QByteArray(reinterpret_cast<const char *>(A::slaveEffParams), int(sizeof A::slaveEffParams));
}

// A record with distinct values everywhere the page shows something.
void fillRecord(EFF_Param &r, int seed)
{
    // The seed shifts many values by one, so a test can tell which engine's record the page shows.
    // With seed 1 the second band's gain is 100 + 10 + 1 = 111, the third band's frequency 200 * 3
    // + 1 = 601 and the third send 20 * 2 + 1 = 41. The tests below quote these numbers, so
    // changing a formula here means changing them too.
    r.pfl = 0;
    r.eqOn = 127;
    r.lowCutFreq = 80 + seed;
    r.highCutFreq = 12000;
    r.lowCutType = 2;
    r.highCutType = 4;
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 100 + 10 * b + seed;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 200 * (b + 1) + seed;
    }
    r.lowShelf = 0;
    r.highShelf = 127;
    for (int n = 0; n < 8; ++n)
        r.subAssign[n] = 20 * n + seed;
    // Mode ids count from 1, so seed 0 gives User-3 and seed 1 User-4, entries 2 and 3 of the box.
    r.modeId = quint8(3 + seed);
    // Element 3 picks the entry of the reverb box. Further down, the 1 in wahWahParam checks BPF,
    // the 4 in distortionParam checks Tubel3, and the 127 in element 0 of reverbDelayParam is that
    // block's switch, turned on.
    r.modeSelect[3] = 1;
    r.modeSelect[4] = 0;
    r.wahWahParam[4] = 1;
    r.distortionParam[6] = 4;
    r.reverbDelayParam[0] = 127;
}

} // namespace

// Tests the form on a bare widget and the page against two filled engine records. The page shows
// one engine at a time; a shownIndex() of -1 means that none is loaded, and then it neither writes
// nor sends. Many tests load an engine first and place the spy on CommunicationWrite after that,
// to collect just the frames of the edit.
class TestSlaveEffView : public QObject
{
    Q_OBJECT

    Chartview *chart = nullptr;
    SlaveEFF_View *page = nullptr;

    QList<QByteArray> sentAfter(QSignalSpy &spy) { return zptest::sentPayloads(spy); }

private slots:
    void init()
    {
        // The order counts: the store is reset first and the records are filled on top of it,
        // before the page is built. While slavePosition is 1, the page's edits are expected as
        // payloads that start with E2 01.
        zptest::resetStore(0);
        fillRecord(A::slaveEffParams[0], 0);
        fillRecord(A::slaveEffParams[1], 1);
        A::slavePosition = 1;
        A::currentChannel = A::slaveEffChannel1;
        chart = new Chartview();
        chart->resize(600, 250);
        page = new SlaveEFF_View(chart);
        page->resize(1200, 380);
    }
    void cleanup()
    {
        // The page was given the chart, so it goes first and does not outlive it. It does not own
        // the chart, which is why both are deleted here.
        delete page;
        delete chart;
        page = nullptr;
        chart = nullptr;
        A::slavePosition = 0;
    }

    // ---- form ----

    void formFrameAndSections()
    {
        // A bare form instead of the page, because loading a channel changes some of what is
        // checked here, such as the title and the current tab.
        QWidget host;
        Ui_SlaveEFF_View ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("SlaveEFF_View"));
        QCOMPARE(host.size(), QSize(893, 380));
        QCOMPARE(host.minimumSize(), QSize(690, 380));
        QCOMPARE(host.maximumSize(), QSize(16777215, 380));
        QCOMPARE(ui.scrollArea->minimumHeight(), 295);
        QCOMPARE(ui.scrollArea->maximumHeight(), 295);
        QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
        // 858 + 442 + 980, two spacings and two margins of 2: reached by scrolling.
        QCOMPARE(ui.scrollAreaWidgetContents->minimumSizeHint().width(), 2288);
        QCOMPARE(ui.scrollAreaWidgetContents->width(), 2288);
        QCOMPARE(ui.horizontalLayout_24->count(), 3);
        QCOMPARE(ui.horizontalLayout_24->itemAt(0)->widget(), ui.frame_EQ);
        QCOMPARE(ui.horizontalLayout_24->itemAt(1)->widget(), ui.frame_send);
        QCOMPARE(ui.horizontalLayout_24->itemAt(2)->widget(), static_cast<QWidget *>(ui.frame_limiter));
        QCOMPARE(ui.frame_EQ->minimumSize(), QSize(858, 275));
        QCOMPARE(ui.frame_EQ->maximumSize(), QSize(858, 275));
        QCOMPARE(ui.frame_send->minimumSize(), QSize(442, 275));
        QCOMPARE(ui.frame_send->maximumSize(), QSize(442, 275));
        QCOMPARE(ui.frame_limiter->minimumSize(), QSize(980, 275));
        QCOMPARE(ui.frame_limiter->maximumSize(), QSize(980, 275));
        // The engine frame: tab widget right of the mode area.
        QCOMPARE(ui.tabWidget->geometry(), QRect(300, 5, 671, 265));
        QCOMPARE(ui.line_9->geometry(), QRect(5, 55, 291, 3));
        QCOMPARE(ui.layoutWidget3->objectName(), QStringLiteral("layoutWidget3"));
        QCOMPARE(ui.layoutWidget3->geometry(), QRect(40, 10, 224, 32));
        QCOMPARE(ui.layoutWidget4->geometry(), QRect(10, 70, 281, 192));
        QCOMPARE(ui.layoutWidget->objectName(), QStringLiteral("layoutWidget"));
        QCOMPARE(ui.tabWidget->count(), 5);
        QCOMPARE(ui.tabWidget->currentIndex(), 4);
        QCOMPARE(ui.tabWidget->tabText(0), QStringLiteral("Distortion"));
        QCOMPARE(ui.tabWidget->tabText(4), QStringLiteral("Mod-Fx"));
        // Title row and button bar.
        QCOMPARE(ui.label_title->minimumSize(), QSize(150, 30));
        QCOMPARE(ui.label_title->text(), QStringLiteral("效果通道"));
        QCOMPARE(ui.toolButton_ToPFLS_SW->minimumSize(), QSize(75, 30));
        QCOMPARE(ui.toolButton_Save->text(), QStringLiteral("FxSave"));
        QCOMPARE(ui.frame->maximumHeight(), 36);
        QCOMPARE(ui.label_T_EQ->minimumSize(), QSize(80, 30));
        QCOMPARE(ui.label_T_EQ->maximumSize(), QSize(40, 30));
        QCOMPARE(ui.label_OUT_1->text(), QStringLiteral("输出1："));
        QCOMPARE(ui.label_T_SEND->text(), QStringLiteral("音量派送"));
        QCOMPARE(ui.comboBox_UserMode->count(), 20);
        QCOMPARE(ui.comboBox_UserMode->itemText(19), QStringLiteral("User-20"));
        QCOMPARE(ui.comboBox_Reverb->currentText(), QStringLiteral("Small Hall"));
        QCOMPARE(ui.comboBox_Mode->currentText(), QStringLiteral("Chorus"));
        QCOMPARE(ui.comboBox_L->count(), 7);
        QCOMPARE(ui.comboBox_H->itemText(6), QStringLiteral("Lnkwtz-24dB"));
        // Send 7 sits in the group of send 6.
        QCOMPARE(ui.verticalLayout_42->parent(), static_cast<QObject *>(ui.verticalLayout_40));
        QVERIFY(ui.horizontalLayout_2 && ui.horizontalLayout_27 && ui.horizontalLayout_35);
        QCOMPARE(ui.frame_EQ->layout(), ui.horizontalLayout_2);
        QVERIFY(ui.toolButton_pass1 && ui.toolButton_ls5 && ui.label_26);
        QCOMPARE(ui.toolButton_ls5->text(), QStringLiteral("HS"));
    }

    // Every object of the page carries its own name once.
    void formObjectNamesAreUnique()
    {
        QWidget host;
        Ui_SlaveEFF_View ui;
        ui.setupUi(&host);
        QSet<QString> seen;
        QStringList twice;
        // A duplicate would let findChild() return whichever comes first. Names that begin with
        // qt_ belong to helper widgets that Qt creates inside its own, such as the viewport of a
        // scroll area, and may repeat. The loop gathers the duplicates before failing, so one run
        // names them all.
        for (QObject *o : host.findChildren<QObject *>()) {
            const QString n = o->objectName();
            if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
                continue;
            if (seen.contains(n))
                twice << n;
            seen.insert(n);
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char(' '))));
    }

    void formSliders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("faderSheet"); // carries the horizontal fader sheet itself
        QTest::newRow("cut low") << "horizontalSlider_LCut" << 0 << 1000 << 0 << true;
        QTest::newRow("cut high") << "horizontalSlider_HCut" << 0 << 1000 << 0 << true;
        // The band sliders are the ones here that do not start at their minimum. Their 0 to 240 is
        // the range of the stored gain, whose top value the page shows as 12.0.
        QTest::newRow("band 1") << "horizontalSlider_DB1" << 0 << 240 << 50 << false;
        QTest::newRow("band 5") << "horizontalSlider_DB5" << 0 << 240 << 50 << false;
        QTest::newRow("send 1") << "horizontalSlider_OUT_VOL_1" << 0 << 250 << 0 << true;
        QTest::newRow("send 8") << "horizontalSlider_OUT_VOL_8" << 0 << 250 << 0 << true;
        QTest::newRow("distortion") << "horizontalSlider_Distortion_PostGain" << 0 << 127 << 0 << true;
        QTest::newRow("pitch tone") << "horizontalSlider_Pitch_Tone" << 52 << 76 << 52 << false;
        QTest::newRow("reverb") << "horizontalSlider_Reverb_LevelRev" << 0 << 127 << 0 << false;
        QTest::newRow("mod-fx") << "horizontalSlider_Mod_TremShape" << 0 << 127 << 0 << false;
    }
    void formSliders()
    {
        QFETCH(QString, name);
        QWidget host;
        Ui_SlaveEFF_View ui;
        ui.setupUi(&host);
        auto *s = host.findChild<DSlider *>(name);
        QVERIFY(s);
        QTEST(s->minimum(), "minimum");
        QTEST(s->maximum(), "maximum");
        QTEST(s->value(), "value");
        QFETCH(bool, faderSheet);
        // Works both ways: a slider whose row says false must not mention the picture. For the
        // band sliders the whole sheet is compared in addition.
        QCOMPARE(s->styleSheet().contains(QLatin1String("STGEQ_Fader_H.png")), faderSheet);
        if (name.startsWith(QLatin1String("horizontalSlider_DB")))
            QCOMPARE(s->styleSheet(), S::sheet(S::styleFaderVRed));
    }

    // ---- page: construction and loading ----

    void constructionSignalsAndSlots()
    {
        // methodOffset() is the index of the first method the class itself declares, after those
        // it inherits, and moc numbers signals before slots. The two signals are therefore 0 and 1
        // and the first slot 2. Inserting, removing or reordering slots shifts the later ones and
        // fails the check at 47.
        const QMetaObject *mo = page->metaObject();
        QCOMPARE(mo->methodOffset() + 0, mo->indexOfSignal("CommunicationWrite(QByteArray,QByteArray)"));
        QCOMPARE(mo->methodOffset() + 1, mo->indexOfSignal("synchronized(int,int,int,int)"));
        QCOMPARE(mo->methodOffset() + 2, mo->indexOfSlot("onParamInit()"));
        QCOMPARE(mo->methodOffset() + 47, mo->indexOfSlot("on_toolButton_ToPFLS_SW_clicked()"));
        for (const char *sig : {"setSynchronized(int,int,int,int,int,int,int)", "setSynchronized(int,int,int)"})
            QVERIFY(mo->indexOfSlot(sig) >= 0);
        QCOMPARE(mo->indexOfSignal("interfaceEnabled(bool)"), -1);
        QCOMPARE(page->shownIndex(), -1);
        // isHidden() reports an explicit hide. isVisible() would be false for both buttons,
        // because the page has not been shown yet.
        QVERIFY(page->form()->toolButton_ToPFLS_SW->isHidden());
        QVERIFY(!page->form()->toolButton_Save->isHidden());
        QCOMPARE(page->form()->toolButton_Save->menu()->actions().size(), 20);
        QCOMPARE(page->form()->toolButton_Save->menu()->actions().at(4)->text(), QStringLiteral("User-5"));
        QCOMPARE(page->form()->toolButton_Save->popupMode(), QToolButton::InstantPopup);
    }

    void loadShowsTheRecordAndSendsNothing()
    {
        // The spy is in place before the load. Loading moves sliders and boxes, which emit their
        // change signals just as they do for a user's move, and none of that may become a frame.
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::currentChannel = A::slaveEffChannel1 + 1;
        page->loadChannel(A::slaveEffChannel1 + 1);
        Ui_SlaveEFF_View *ui = page->form();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(page->shownIndex(), 1);
        QCOMPARE(ui->label_title->text(), QStringLiteral("（从机）效果通道2"));
        QCOMPARE(ui->tabWidget->currentIndex(), 0);
        QCOMPARE(ui->comboBox_UserMode->currentText(), QStringLiteral("User-4"));
        QCOMPARE(ui->horizontalSlider_OUT_VOL_3->value(), 41);
        QCOMPARE(ui->label_OUT_VOL_3->text(), A::faderLabelText(41));
        QCOMPARE(ui->horizontalSlider_DB2->value(), 111);
        QCOMPARE(ui->lineEdit_EQ_Freq3->text(), QStringLiteral("601"));
        QCOMPARE(ui->comboBox_L->currentIndex(), 2);
        QCOMPARE(ui->toolButton_eq_sw->text(), QStringLiteral("开"));
        QCOMPARE(ui->toolButton_ls5->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(ui->toolButton_ls1->styleSheet(), S::sheet(S::styleShelfOff));
        QCOMPARE(ui->comboBox_Reverb->currentIndex(), 1);
        QVERIFY(ui->radioButton_BPF->isChecked());
        QVERIFY(ui->radioButton_Tubel3->isChecked());
        QCOMPARE(ui->toolButton_Reverb_SW->text(), QStringLiteral("开"));
        QCOMPARE(chart->getGEQData().bandCount, 5);
    }

    void loadOfAnotherChannelLoadsNothing()
    {
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        // The digital channel has no effect record here. The page stays at -1, and the slider move
        // below goes nowhere instead of landing in the first record.
        page->loadChannel(A::slaveDigitalChannel);
        QCOMPARE(page->shownIndex(), -1);
        page->form()->horizontalSlider_OUT_VOL_1->setValue(99);
        QCOMPARE(sent.count(), 0);
        page->loadChannel(A::slaveEffChannel1);
        QCOMPARE(page->shownIndex(), 0);
        page->form()->horizontalSlider_OUT_VOL_1->setValue(98);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(A::slaveEffParams[0].subAssign[0], 98);
        // Also shows that the snapshots do differ after an edit, which the tests for untouched
        // records rely on.
        QVERIFY(before != records());
    }

    // Nothing before a load: edits, switches, mode choices, saves and
    // console changes leave both records alone and send nothing.
    void nothingBeforeALoad()
    {
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        Ui_SlaveEFF_View *ui = page->form();
        // A Qt slider or box emits nothing when it is set to the value it already has, so the
        // values have to differ from the fresh form's, for example 200 against the 50 that band 1
        // starts with. Otherwise the test would pass without an edit being made.
        ui->horizontalSlider_OUT_VOL_2->setValue(120);
        ui->horizontalSlider_DB1->setValue(200);
        ui->toolButton_eq_sw->click();
        ui->toolButton_ls1->click();
        ui->toolButton_Reverb_SW->click();
        ui->radioButton_Raw->click();
        ui->comboBox_Reverb->setCurrentIndex(7);
        ui->comboBox_Mode->setCurrentIndex(3);
        ui->comboBox_UserMode->setCurrentIndex(9);
        ui->horizontalSlider_Reverb_LevelRev->setValue(30);
        page->SaveMenu_slot(3);
        page->onParamInit();
        // The console's messages of what the store holds: it stays.
        zptest::consoleSays(*page, hexBytes("E2 01") + zptest::payloadOf({MSG_FX_PARAM, A::slaveEffChannel1, 3, 5,
                                                                         A::slaveEffParams[0].reverbDelayParam[5]}));
        zptest::consoleSays(*page, zptest::codeMessageWith([] {}, MSG_EQ_BAND, A::slaveEffChannel1, 2));
        GEQ_Param p{3.0f, 2.0f, 1000, 1};
        page->setEQParam(p);
        page->reloadEQ();
        page->updateCutControls();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(records(), before);
        QCOMPARE(ui->label_title->text(), QStringLiteral("效果通道"));
    }

    // ---- the examples, byte for byte ----

    void sendLevelIsRoutedWithItsAcknowledgement()
    {
        A::currentChannel = A::slaveEffChannel1 + 1;
        page->loadChannel(A::slaveEffChannel1 + 1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Worked out before the edit, because sending moves the sequence on. The acknowledgement
        // and the frame must carry this same number.
        const int seq = A::nextFrameSequence(A::frameSequence);
        page->form()->horizontalSlider_OUT_VOL_3->setValue(190);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(seq));
        // After the route E2 01 come the message byte, 76 for the second engine, the send counted
        // from 0, so 02 for the third, and the level 190 as BE. The first engine's frames have 75
        // in that place.
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, hexBytes("E2 01 13 76 02 BE")));
        QCOMPARE(A::slaveEffParams[1].subAssign[2], 190);
        QCOMPARE(A::slaveEffParams[0].subAssign[2], 40);
        QCOMPARE(page->form()->label_OUT_VOL_3->text(), A::faderLabelText(190));
        page->form()->horizontalSlider_OUT_VOL_3->setValue(0);
        QCOMPARE(page->form()->label_OUT_VOL_3->text(), QStringLiteral("- ∞"));
        QCOMPARE(page->form()->label_OUT_VOL_3->font().pointSize(), 12);
        // The eighth send reaches the eighth level, past the master's four.
        page->form()->horizontalSlider_OUT_VOL_8->setValue(77);
        QCOMPARE(A::slaveEffParams[1].subAssign[7], 77);
        QCOMPARE(zptest::sentPayloads(sent).last(), hexBytes("E2 01 13 76 07 4D"));
    }

    void userModeRecall()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Entry 4 is User-5, stored and sent as 5. The box stood at entry 2 before, for the
        // record's mode 3, so this is a change and gives a frame.
        page->form()->comboBox_UserMode->setCurrentIndex(4);
        QCOMPARE(A::slaveEffParams[0].modeId, quint8(5));
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 1F 75 05")});
        page->loadChannel(A::slaveEffChannel1);
        QCOMPARE(page->form()->comboBox_UserMode->currentText(), QStringLiteral("User-5"));
        QCOMPARE(sent.count(), 1);
    }

    // The box shows the loaded engine's mode, or no entry for a mode id
    // outside User-1..User-20, so that choosing the other engine's mode sends.
    void userModeBoxFollowsTheEngine_data()
    {
        QTest::addColumn<int>("otherMode");
        QTest::addColumn<int>("entry");
        // The entry is the mode minus 1 for 1 to 20, as 12 gives 11. Modes 0 and 21 lie just
        // outside and leave the box without an entry.
        QTest::newRow("no mode") << 0 << -1;
        QTest::newRow("past the user modes") << 21 << -1;
        QTest::newRow("User-12") << 12 << 11;
    }
    void userModeBoxFollowsTheEngine()
    {
        QFETCH(int, otherMode);
        QFETCH(int, entry);
        A::slaveEffParams[0].modeId = 5;
        A::slaveEffParams[1].modeId = quint8(otherMode);
        page->loadChannel(A::slaveEffChannel1);
        QCOMPARE(page->form()->comboBox_UserMode->currentIndex(), 4);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->loadChannel(A::slaveEffChannel2);
        QCOMPARE(page->form()->comboBox_UserMode->currentIndex(), entry);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::slaveEffParams[1].modeId, quint8(otherMode));
        // Entry 4 was also the first engine's. Had the box kept it through the load, setting it
        // again would emit no signal, and the choice would be neither stored nor sent.
        page->form()->comboBox_UserMode->setCurrentIndex(4);
        QCOMPARE(A::slaveEffParams[1].modeId, quint8(5));
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 1F 76 05")});
    }

    // Without a link the save sends nothing and says so.
    void userModeSaveNeedsALink()
    {
        // The link is one shared object, so the test first makes sure that no earlier test left it
        // open.
        QVERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Has to be arranged before the trigger: the message box waits in its own event loop, and
        // trigger() returns after it has been answered.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        page->form()->toolButton_Save->menu()->actions().at(19)->trigger();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("请先连接到设备!"));
        QCOMPARE(zptest::lastAnsweredBox().title, A::mixerTitle);
        QCOMPARE(sent.count(), 0);
    }

    void userModeSaveOnALinkedConsole()
    {
        zptest::ConsoleStandIn console;
        QVERIFY(console.listen());
        communication::CommunicationExecute *link = communication::CommunicationExecute::getInstance();
        link->setTickInterval(10);
        // Queued, so the link opens when events are next handled; the QTRY wait below runs the
        // event loop until it is open.
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                  Q_ARG(int, console.port()));
        QTRY_VERIFY(link->isOpen());
        QVERIFY(console.waitForClient());

        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Has to exist before the save, whose frame then waits here, with the message held back
        // until the acknowledgement.
        FrameConfirmations confirmations; // the window's
        zptest::answerNextMessageBox(QMessageBox::Ok);
        page->form()->toolButton_Save->menu()->actions().at(19)->trigger();
        // The box once the console has acknowledged the save, not before.
        QVERIFY(!zptest::lastAnsweredBox().seen);
        QCOMPARE(confirmations.waiting(), 1);
        QVERIFY(sent.count() == 1);
        // Handing back the very frame that was sent plays the console's answer. The box opens and
        // is answered inside this call, so its text can be compared on the next line.
        confirmations.acknowledged(sent.at(0).at(1).toByteArray());
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("效果模式保存完成!"));
        QCOMPARE(zptest::lastAnsweredBox().buttons, int(QMessageBox::Ok));
        // Not routed, even while the slave pages are shown.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("21 75 14")});

        QMetaObject::invokeMethod(link, "Close", Qt::QueuedConnection);
        // The closed link matters to later tests: englishSaveMessage() expects the message that
        // asks for a connection.
        QTRY_VERIFY(!link->isOpen());
        zptest::flushDeferredDeletes();
    }

    void levelParameterWithItsLabel()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->form()->horizontalSlider_Reverb_LevelRev->setValue(64);
        // Element 0 of the array is the block's switch, so the parameters start at 1. The frame
        // names block 3 and parameter 1, with 40 for 64.
        QCOMPARE(A::slaveEffParams[0].reverbDelayParam[1], quint8(64));
        QCOMPARE(page->form()->label_Reverb_LevelRev_V->text(), QStringLiteral("50.00 %"));
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 20 75 03 01 40")});
    }

    void blockSwitch()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->form()->toolButton_Reverb_SW->click();
        QCOMPARE(A::slaveEffParams[0].reverbDelayParam[0], quint8(0));
        QCOMPARE(page->form()->toolButton_Reverb_SW->text(), QStringLiteral("关"));
        QCOMPARE(page->form()->toolButton_Reverb_SW->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 1D 75 03 00")});
    }

    void algorithmChoiceWritesPresetsAndSendsOnlyTheSelector()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        Ui_SlaveEFF_View *ui = page->form();
        ui->comboBox_Reverb->setCurrentIndex(7); // Tape Delay
        const quint8 preset[11] = {61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65};
        QCOMPARE(A::slaveEffParams[0].modeSelect[3], quint8(7));
        // The eleven presets go to elements 1 to 11, after the switch in element 0.
        QVERIFY(std::memcmp(A::slaveEffParams[0].reverbDelayParam + 1, preset, 11) == 0);
        // 15 is the tenth preset, element 10 of the record: the sliders follow the presets.
        QCOMPARE(ui->horizontalSlider_Reverb_TimeDel->value(), 15);
        // Which sliders can be used depends on the algorithm: entry 7 locks the reverb level but
        // leaves feedback free, while entry 8 in paramInitRefreshesTheEngine() frees both.
        QVERIFY(!ui->horizontalSlider_Reverb_LevelRev->isEnabled());
        QVERIFY(ui->horizontalSlider_Reverb_Feedback->isEnabled());
        // One frame for the whole choice. The sliders moved by the presets must not send their own
        // values on top of it.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 1E 75 03 07")});
    }

    void typeSelectorFrames()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->form()->radioButton_BPF->click(); // already the stored type
        QCOMPARE(sent.count(), 0);
        // The record holds type 4, so Raw is a change: block 1, parameter 6, value 0.
        page->form()->radioButton_Raw->click();
        QCOMPARE(A::slaveEffParams[0].distortionParam[6], quint8(0));
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{hexBytes("E2 01 20 75 01 06 00")});
    }

    void eqEditsAreRouted()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The three edits are made in a row and their frames compared together at the end. That
        // checks their order too, and that selecting a point on the chart adds no frame.
        page->form()->toolButton_eq_sw->click();
        QCOMPARE(A::slaveEffParams[0].eqOn, 0);
        QCOMPARE(page->form()->toolButton_eq_sw->text(), QStringLiteral("关"));
        page->form()->toolButton_ls1->click();
        QCOMPARE(A::slaveEffParams[0].lowShelf, 127);
        QCOMPARE(page->form()->toolButton_ls1->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(chart->selectedPoint(), 0);
        page->form()->comboBox_H->setCurrentIndex(1);
        QCOMPARE(zptest::sentPayloads(sent),
                 (QList<QByteArray>{hexBytes("E2 01 08 75 00"), hexBytes("E2 01 0F 75 00 7F"),
                                    hexBytes("E2 01 07 75 01")}));
    }

    // ---- console changes ----

    void consoleChanges()
    {
        page->loadChannel(A::slaveEffChannel1);
        Ui_SlaveEFF_View *ui = page->form();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const int fx1 = A::slaveEffChannel1, fx2 = A::slaveEffChannel1 + 1;
        auto says = [this](std::initializer_list<int> inner) {
            zptest::consoleSays(*page, hexBytes("E2 01") + zptest::payloadOf(inner));
        };

        // Addressed to the engine that is not shown, so the switch keeps its text; the same
        // message for the shown engine turns it off.
        says({MSG_FX_BLOCK_SWITCH, fx2, 3, 0});
        QCOMPARE(ui->toolButton_Reverb_SW->text(), QStringLiteral("开"));
        says({MSG_FX_BLOCK_SWITCH, fx1, 3, 0});
        QCOMPARE(ui->toolButton_Reverb_SW->text(), QStringLiteral("关"));
        says({MSG_FX_BLOCK_SWITCH, fx1, 7, 0}); // no such block

        const QString switchSheet = ui->toolButton_WahWah_SW->styleSheet();
        says({MSG_EQ_SHELF, fx1, 0, 127});
        QCOMPARE(ui->toolButton_WahWah_SW->styleSheet(), switchSheet);
        QCOMPARE(ui->toolButton_ls1->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(chart->getGEQData().type[0], 127);

        says({MSG_SUB_ASSIGN, fx1, 5, 222});
        says({MSG_SUB_ASSIGN, fx2, 2, 50});
        QCOMPARE(ui->horizontalSlider_OUT_VOL_6->value(), 222);
        QCOMPARE(ui->horizontalSlider_OUT_VOL_3->value(), 40);

        // A band outside the page's five changes nothing; an own band is shown.
        const QString gain2 = ui->lineEdit_EQ_DB3->text();
        // The band message is built with the gain set to 240 and then altered. Byte 4, after the
        // route, the message byte and the channel, is the band; 5 is one past the last band and
        // 255 the largest a byte can hold.
        const QByteArray band3 = zptest::codeMessageWith([] { A::slaveEffParams[0].eqGain[2] = 240; }, MSG_EQ_BAND, fx1, 2);
        zptest::consoleSays(*page, zptest::withByte(band3, 4, 5));
        zptest::consoleSays(*page, zptest::withByte(band3, 4, 255));
        QCOMPARE(ui->lineEdit_EQ_DB3->text(), gain2);
        zptest::consoleSays(*page, zptest::codeMessageWith([] { A::slaveEffParams[1].eqGain[2] = 240; }, MSG_EQ_BAND, fx2, 2));
        QCOMPARE(ui->lineEdit_EQ_DB3->text(), gain2);
        // The unaltered message goes last. It is taken, which proves that the two altered ones
        // were ignored for their band and not for some other flaw.
        zptest::consoleSays(*page, band3);
        QCOMPARE(ui->lineEdit_EQ_DB3->text(), QStringLiteral("12.0"));

        says({MSG_FX_PARAM, fx1, 3, 3, 99});
        QCOMPARE(ui->horizontalSlider_Reverb_PreDelay->value(), 99);
        // Another engine's parameter changes nothing shown.
        says({MSG_FX_PARAM, fx2, 3, 3, 11});
        QCOMPARE(ui->horizontalSlider_Reverb_PreDelay->value(), 99);

        // The page must not answer the console's own changes with frames, or they would be sent
        // back to where they came from.
        QCOMPARE(sent.count(), 0);
    }

    void paramInitRefreshesTheEngine()
    {
        page->loadChannel(A::slaveEffChannel1);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Written straight into the record, behind the page's back, so the widgets are out of date
        // until onParamInit() reads it again.
        A::slaveEffParams[0].modeSelect[3] = 8;
        A::slaveEffParams[0].modeFxParam[6] = 127;
        page->onParamInit();
        Ui_SlaveEFF_View *ui = page->form();
        QCOMPARE(ui->comboBox_Reverb->currentIndex(), 8);
        QVERIFY(ui->horizontalSlider_Reverb_LevelRev->isEnabled());
        QVERIFY(ui->horizontalSlider_Reverb_Feedback->isEnabled());
        QCOMPARE(ui->label_Mode_Rate_V->text(), QStringLiteral("5.80 Hz"));
        QCOMPARE(sent.count(), 0);
    }

    // ---- language ----

    void titleInBothLanguages()
    {
        A::currentChannel = A::slaveEffChannel1 + 1;
        page->loadChannel(A::slaveEffChannel1 + 1);
        Ui_SlaveEFF_View *ui = page->form();
        QCOMPARE(ui->label_title->text(), QStringLiteral("（从机）效果通道2"));
        {
            // Holds for this block. The page follows the language by itself here, with no call
            // from the test to retranslate it.
            zptest::LanguageGuard english(":/translations/en.qm");
            QVERIFY(english.loaded);
            QCOMPARE(ui->label_title->text(), QStringLiteral("(SLAVE)FX2"));
            QCOMPARE(ui->label_OUT_1->text(), QStringLiteral("OUT1："));
            QCOMPARE(ui->label_T_SEND->text(), QStringLiteral("SEND"));
            QCOMPARE(ui->toolButton_Save->text(), QStringLiteral("FxSave"));
            QCOMPARE(ui->label_FxMode_T->text(), QStringLiteral("FxMode"));
            QCOMPARE(ui->toolButton_eq_sw->text(), QStringLiteral("ON"));
            QCOMPARE(ui->label_T_GAIN->text(), QStringLiteral("Gain(dB)："));
        }
        QCOMPARE(ui->label_title->text(), QStringLiteral("（从机）效果通道2"));
        QCOMPARE(ui->toolButton_Save->text(), QStringLiteral("效果保存"));
        QCOMPARE(ui->label_OUT_8->text(), QStringLiteral("输出8："));
    }

    void englishSaveMessage()
    {
        zptest::LanguageGuard english(":/translations/en.qm");
        page->loadChannel(A::slaveEffChannel1);
        zptest::answerNextMessageBox(QMessageBox::Ok);
        // Called directly with no link open, so the page asks for a connection. The guard has to
        // be alive at this moment for the English text.
        page->SaveMenu_slot(2);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("Please connect to the device first!"));
    }

    void pageShows()
    {
        page->loadChannel(A::slaveEffChannel1);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QImage shot = page->grab().toImage();
        QVERIFY(!shot.isNull());
        // The pictures are for looking at and are not compared; without the variable the test just
        // checks that the page can be shown and drawn.
        if (qEnvironmentVariableIsSet("ZP_GRAB_DIR")) {
            const QString dir = qEnvironmentVariable("ZP_GRAB_DIR");
            shot.save(dir + "/slave_effview.png");
            // The content is 2288 wide and the page 1200, so one picture cannot hold it. 1400 lies
            // past the end of the scroll bar, which clamps it, so that picture shows the right
            // edge.
            for (int x : {900, 1400}) {
                page->form()->scrollArea->horizontalScrollBar()->setValue(x);
                page->grab().save(dir + QStringLiteral("/slave_effview_%1.png").arg(x));
            }
        }
    }
};

ZP_TEST_MAIN(TestSlaveEffView)
#include "tst_slave_effview.moc"
