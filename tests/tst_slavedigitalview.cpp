// Slave digital page: its form (sizes, the section strip's minimum width),
// the OUT assign frames with and without the slave route, the title and
// captions of both languages, and a page that holds its slots back before
// the digital channel is loaded and after another channel was passed.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "languageguard.h"
#include "pagesnapshot.h"
#include "slave_digitalview.h"
#include "slavedigitalviewform.h"
#include "testutil.h"

using A = AllData;

namespace {

// Returns a reference into the store, not a copy, so a check made after a click sees what the page
// wrote. Record 16 belongs to channel 116, since slave channel numbers start at 100.
Input_Param &digital()
{
    return A::slaveInputParams[16];
}

// Zeroes the whole record and then sets just the fields the page should find in use. Switches not
// named here therefore read as off, which the compressor text in texts() relies on.
void fillDigital()
{
    Input_Param &r = digital();
    std::memset(&r, 0, sizeof r);
    const int gain[5] = {120, 130, 140, 110, 100}, q[5] = {10, 20, 30, 40, 50},
              freq[5] = {100, 500, 1000, 4000, 10000};
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = gain[b];
        r.eqQ[b] = q[b];
        r.eqFreq[b] = freq[b];
    }
    r.lowCutFreq = 80;
    r.highCutFreq = 16000;
    r.eqOn = 127;
    r.compThreshold = 40;
    r.compRatio = 50;
    r.compAttack = 60;
    r.compRelease = 70;
    // OUT5 starts switched on as a witness: outAssignFrames() toggles another output and checks
    // that this entry still holds 127.
    r.subAssign[4] = 127;
}

// Hands the event straight to the widget with sendEvent(), so its handler has finished when this
// returns. It installs no translator; the caller decides which language is active.
void languageChange(QWidget *w)
{
    QEvent e(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &e);
}

// Member order matters: the chart is built before the view that takes its address, and is
// destroyed after it. The form pointer comes last because it is read from the finished view.
struct Page {
    Chartview chart;
    SlaveDigitalView view{&chart, nullptr};
    Ui_SlaveDigitalView *ui = view.form();
    Page() { chart.resize(800, 250); }
};

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the slot of the same name ending
// in _data. The class is declared in a .cpp file, so the .moc include at the end is needed for its
// meta-object.
class TestSlaveDigitalView : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each of its data rows, so changes that one row makes to
    // the digital record do not reach the next.
    void init()
    {
        zptest::resetStore(0);
        fillDigital();
        A::currentChannel = A::slaveDigitalChannel;
    }

    // Checks the page as built, with no channel loaded, so the values seen here come from the form
    // and not from the record filled by init().
    void form()
    {
        Page p;
        Ui_SlaveDigitalView *ui = p.ui;
        QCOMPARE(p.view.size(), QSize(918, 380));
        QCOMPARE(p.view.minimumSize(), QSize(690, 380));
        // 16777215 is Qt's QWIDGETSIZE_MAX, meaning no upper limit on the width. Minimum and
        // maximum height are both 380, so the page can stretch sideways only.
        QCOMPARE(p.view.maximumSize(), QSize(16777215, 380));
        QCOMPARE(ui->label_title->minimumSize(), QSize(150, 30));
        QCOMPARE(ui->label_title->maximumSize(), QSize(150, 30));
        QCOMPARE(ui->frame_send_2->minimumSize(), QSize(400, 30));
        QCOMPARE(ui->frame_send_2->maximumSize(), QSize(500, 35));
        QCOMPARE(ui->scrollArea->minimumHeight(), 295);
        QCOMPARE(ui->scrollArea->maximumHeight(), 295);
        QCOMPARE(ui->frame_EQ->minimumSize(), QSize(858, 275));
        QCOMPARE(ui->frame_EQ->maximumWidth(), 858);
        QCOMPARE(ui->frame_limiter->minimumSize(), QSize(272, 275));
        QCOMPARE(ui->frame_limiter->maximumWidth(), 272);
        // The section strip: both sections with the strip's spacing and
        // margins, 858 + 272 + 2 + 2 + 2.
        QCOMPARE(ui->scrollAreaWidgetContents->layout()->minimumSize().width(), 1136);
        QFrame *bands[5] = {ui->frame_EQ1, ui->frame_EQ2, ui->frame_EQ3, ui->frame_EQ4, ui->frame_EQ5};
        for (QFrame *f : bands) {
            QCOMPARE(f->minimumSize(), QSize(98, 250));
            QCOMPARE(f->maximumSize(), QSize(98, 250));
            QCOMPARE(f->parentWidget(), static_cast<QWidget *>(ui->frame_EQ));
        }
        DSlider *gains[5] = {ui->horizontalSlider_DB1, ui->horizontalSlider_DB2, ui->horizontalSlider_DB3,
                             ui->horizontalSlider_DB4, ui->horizontalSlider_DB5};
        for (DSlider *s : gains) {
            QCOMPARE(s->orientation(), Qt::Vertical);
            QCOMPARE(s->maximum(), 240);
            // The form's own start value. The record holds gains from 100 to 140, so a 50 here
            // also shows that building the page reads nothing from the store.
            QCOMPARE(s->value(), 50);
            QCOMPARE(s->minimumSize(), QSize(0, 200));
            QCOMPARE(s->maximumSize(), QSize(20, 200));
            QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        }
        // With a single step of 0 the arrow keys do not move this slider; the page step of 1 moves
        // it by one unit. The release slider below has Qt's usual 1 and 10.
        QCOMPARE(ui->horizontalSlider_Start_time->singleStep(), 0);
        QCOMPARE(ui->horizontalSlider_Start_time->pageStep(), 1);
        QCOMPARE(ui->horizontalSlider_release->singleStep(), 1);
        QCOMPARE(ui->horizontalSlider_release->pageStep(), 10);
        QCOMPARE(ui->horizontalSlider_Limiter->maximum(), 56);
        QCOMPARE(ui->horizontalSlider_ratio->maximum(), 100);
        QCOMPARE(ui->horizontalSlider_LCut->maximum(), 1000);
        QCOMPARE(ui->horizontalSlider_LCut->minimumSize(), QSize(225, 20));
        // Five characters are just enough for the longest gain text, such as "-12.0".
        QCOMPARE(ui->lineEdit_EQ_DB1->maxLength(), 5);
        QCOMPARE(ui->lineEdit_EQ_DB1->minimumSize(), QSize(60, 20));
        QCOMPARE(ui->doubleSpinBox_Q3->minimum(), 0.3);
        QCOMPARE(ui->doubleSpinBox_Q3->maximum(), 15.0);
        QCOMPARE(ui->doubleSpinBox_Q3->decimals(), 1);
        QCOMPARE(ui->comboBox_H->count(), 7);
        QCOMPARE(ui->comboBox_H->itemText(4), QString("Bwoth-24dB"));
        QToolButton *outs[8] = {ui->toolButton_to_SUB1, ui->toolButton_to_SUB2, ui->toolButton_to_SUB3,
                                ui->toolButton_to_SUB4, ui->toolButton_to_SUB5, ui->toolButton_to_SUB6,
                                ui->toolButton_to_SUB7, ui->toolButton_to_SUB8};
        // The index counts from 0 and the caption from 1, so outs[2] reads OUT3. The frames carry
        // the zero-based number.
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(outs[i]->text(), QStringLiteral("OUT%1").arg(i + 1));
            QCOMPARE(outs[i]->parentWidget(), static_cast<QWidget *>(ui->frame_send_2));
            QCOMPARE(outs[i]->minimumSize(), QSize(50, 30));
        }
        QCOMPARE(ui->toolButton_ls1->text(), QString("LS"));
        QCOMPARE(ui->toolButton_ls5->text(), QString("HS"));
        // findChildren() searches at every depth, so this rules out shelf and pass buttons
        // anywhere inside the second band.
        QCOMPARE(ui->frame_EQ2->findChildren<QToolButton *>().size(), 0);
        // isHidden() reports an explicit hide. isVisible() would be false for every child here,
        // because the page has not been shown yet.
        QVERIFY(ui->MP3_USB->isHidden());
        // At the page's first width the strip scrolls.
        p.view.show();
        // The scroll range depends on the laid out size, so it is read after the window is up. The
        // strip needs 1136 pixels and the page is 918 wide, which leaves at least 218 to scroll.
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        QVERIFY(ui->scrollArea->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(ui->scrollAreaWidgetContents->width(), 1136);
    }

    // OUT3 on the slave digital channel (116 = 74h): toggles subAssign[2]
    // and sends MSG_SUB_ASSIGN with type 2, behind the slave route while the
    // slave pages are shown.
    void outAssignFrames_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("out");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        // After the six header bytes come the sequence 2a, the length 00 07, the route e2 01, the
        // message 13 74 02 7f and a checksum. The length counts route, message and checksum: 2 + 4
        // + 1 = 7. The checksum is the low byte of the sum of route and message: e2 + 01 + 13 + 74
        // + 02 + 7f = 1eb, so eb.
        QTest::newRow("OUT3 routed") << 1 << 3 << "c5 6b 37 33 34 32 2a 00 07 e2 01 13 74 02 7f eb"
                                     << "c5 6b 37 33 34 32 2b 00 07 e2 01 13 74 02 00 6c";
        // Without the two route bytes the length drops to 5 and the checksum becomes 13 + 74 + 02
        // + 7f = 108, so 08.
        QTest::newRow("OUT3 unrouted") << 0 << 3 << "c5 6b 37 33 34 32 2a 00 05 13 74 02 7f 08"
                                       << "c5 6b 37 33 34 32 2b 00 05 13 74 02 00 89";
        // OUT8 is sent as index 7, the last output. A second output shows that the index in the
        // frame follows the button.
        QTest::newRow("OUT8 routed") << 1 << 8 << "c5 6b 37 33 34 32 2a 00 07 e2 01 13 74 07 7f f0"
                                     << "c5 6b 37 33 34 32 2b 00 07 e2 01 13 74 07 00 71";
    }
    void outAssignFrames()
    {
        QFETCH(int, position);
        QFETCH(int, out);
        QFETCH(QString, on);
        QFETCH(QString, off);
        Page p;
        p.view.loadChannel(A::slaveDigitalChannel);
        QToolButton *button = p.view.findChild<QToolButton *>(QStringLiteral("toolButton_to_SUB%1").arg(out));
        QVERIFY(button);
        // The look is matched as literal text, including the missing space before the last 60, so
        // reformatting the style sheet breaks this check.
        QVERIFY(button->styleSheet().contains("rgb(60, 60,60)"));
        // The spy is attached after the load, so the count of 2 further down covers the two clicks
        // alone.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::slavePosition = position;
        // The counter is raised before it is used: from 41 the first click sends 42 (2a) and the
        // second 43 (2b), as the expected frames have it.
        A::frameSequence = 41;
        button->click();
        QCOMPARE(digital().subAssign[out - 1], 127);
        QVERIFY(button->styleSheet().contains("rgb(41, 83, 41)"));
        button->click();
        A::slavePosition = 0;
        QCOMPARE(digital().subAssign[out - 1], 0);
        QVERIFY(button->styleSheet().contains("rgb(60, 60,60)"));
        QCOMPARE(sent.count(), 2);
        // The signal's first argument ends in the same 2a as the sequence byte of the frame. The
        // frame itself is the second argument.
        QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '), QByteArray("65 82 48 2a"));
        QCOMPARE(QString(sent.at(0).at(1).toByteArray().toHex(' ')), on);
        QCOMPARE(QString(sent.at(1).at(1).toByteArray().toHex(' ')), off);
        // Only that entry moved.
        QCOMPARE(digital().subAssign[4], 127);
        // Index 4 is missing from the list because the fill sets it to 127, and the output under
        // test is skipped by the condition.
        for (int i : {0, 1, 3, 5, 6, 7})
            if (i != out - 1)
                QCOMPARE(digital().subAssign[i], 0);
    }

    // The form's title and captions, then the page's own after a language
    // change, with the switch texts of a loaded channel.
    void texts_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("form");    // title, gain caption, threshold, ratio, EQ switch
        QTest::addColumn<QStringList>("runTime"); // the same, then the compressor switch
        // The form's gain caption is the same in both rows. It takes the language's own wording
        // once the page sets its captions on a language change.
        QTest::newRow("English") << ":/translations/en.qm"
                                 << QStringList{"DIGITAL", "增益（dB）：", "LimitLevel：", "LimitRatio：", "ON"}
                                 << QStringList{"(SLAVE)DIG", "Gain(dB)：", "LimitLevel：", "LimitRatio：", "ON",
                                                "OFF"};
        QTest::newRow("Chinese") << ":/translations/ch.qm"
                                 << QStringList{"数字通道", "增益（dB）：", "阀值：", "比率：", "开"}
                                 // "QLabel" holds one Chinese rendering per text for every page: the
                                 // master digital page's "压缩阀值：" and "压缩比率：".
                                 << QStringList{"（从机）数字通道", "增益(dB):", "压缩阀值：", "压缩比率：", "开",
                                                "关"};
    }
    void texts()
    {
        QFETCH(QString, qm);
        QFETCH(QStringList, form);
        QFETCH(QStringList, runTime);
        // The translation has to be in place before the page is built, because the form sets its
        // texts during construction. Declared first, the guard also outlives the page.
        zptest::LanguageGuard language(qm.toLatin1().constData());
        QVERIFY(language.loaded);
        Page p;
        Ui_SlaveDigitalView *ui = p.ui;
        const QList<QAbstractButton *> switches = {ui->toolButton_eq_sw, ui->toolButton_comp_sw};
        // Reads the labels anew on each call, in the order of the expected lists, so the same
        // lambda serves before and after the language change.
        auto texts = [&] {
            return QStringList{ui->label_title->text(), ui->label_GAIN_T->text(), ui->label_Limit_T->text(),
                               ui->label_Ratio_T->text(), ui->toolButton_eq_sw->text()};
        };
        QCOMPARE(texts(), form);
        // A language change before any load sets the captions and the title
        // but leaves the switches as the form has them.
        languageChange(&p.view);
        QCOMPARE(texts().mid(0, 4), runTime.mid(0, 4));
        // The compressor switch still carries the form's "on" caption here, although its field in
        // the record is zero. Its state counts only after a load.
        QCOMPARE(ui->toolButton_comp_sw->text(), form[4]);
        p.view.loadChannel(A::slaveDigitalChannel);
        languageChange(&p.view);
        // Now the switches follow the record: eqOn is 127 and gives the "on" text, while the
        // zeroed compressor switch gives "off".
        QCOMPARE(texts() << ui->toolButton_comp_sw->text(), runTime);
        p.view.resize(918, 380);
        p.view.grab().save(QStringLiteral("slavedigitalview_%1.png").arg(qm.contains("en") ? "en" : "ch"));
    }

    // Before the digital channel is loaded, and after the container passed
    // another channel, no slot writes or sends; the widgets stay as they were.
    void silentWithoutTheDigitalChannel_data()
    {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("before a load") << false;
        QTest::newRow("after another channel") << true;
    }
    void silentWithoutTheDigitalChannel()
    {
        QFETCH(bool, loadedBefore);
        Page p;
        if (loadedBefore)
            p.view.loadChannel(A::slaveDigitalChannel);
        const QStringList shown = zptest::pageSnapshot(&p.view);
        // Channel 105 is a slave input that this page does not serve. The snapshot is taken just
        // before, so it holds the form's state in one row and the loaded state in the other.
        p.view.loadChannel(105);
        QCOMPARE(zptest::pageSnapshot(&p.view), shown);
        // A copy by value, kept to compare with the live record after the edits.
        const Input_Param before = digital();
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        Ui_SlaveDigitalView *ui = p.ui;
        for (QToolButton *b : {ui->toolButton_to_SUB3, ui->toolButton_eq_sw, ui->toolButton_comp_sw,
                               ui->toolButton_ls1, ui->toolButton_pass5})
            b->click();
        // setValue() signals only when the value really moves, so 200 differs from both the form's
        // 50 and the record's 130. Otherwise the slot would not run and the test would prove
        // nothing.
        ui->horizontalSlider_DB2->setValue(200);
        ui->horizontalSlider_Limiter->setValue(3);
        ui->horizontalSlider_Start_time->setValue(9);
        ui->horizontalSlider_LCut->setValue(700);
        ui->comboBox_H->setCurrentIndex(5);
        ui->lineEdit_EQ_DB1->setText("5");
        // setText() does not emit editingFinished, so the signal is raised by hand to run the slot
        // as leaving the field would.
        QMetaObject::invokeMethod(ui->lineEdit_EQ_DB1, "editingFinished");
        ui->lineEdit_EQ_Freq4->setText("9000");
        QMetaObject::invokeMethod(ui->lineEdit_EQ_Freq4, "editingFinished");
        ui->doubleSpinBox_Q5->setValue(7.0);
        QMetaObject::invokeMethod(ui->doubleSpinBox_Q5, "editingFinished");
        if (!loadedBefore) {
            // No channel: chart relays and the EQ reload reach nothing either.
            GEQ_Param drag;
            drag.index = 2;
            drag.gain = 6;
            drag.q = 2;
            drag.freq = 800;
            p.view.setEQParam(drag);
            p.view.updateCutControls();
            p.view.reloadEQ();
            p.view.focusBand(1);
        }
        QCOMPARE(sent.count(), 0);
        // Comparing the raw bytes also catches a write to a field that this test does not name.
        QVERIFY(std::memcmp(&before, &digital(), sizeof before) == 0);
        // Loading the digital channel opens the slots again.
        p.view.loadChannel(A::slaveDigitalChannel);
        ui->toolButton_to_SUB3->click();
        QCOMPARE(sent.count(), 1);
        // The entry goes from 0 to 127. Had the earlier click on the same button reached the
        // record, this one would have switched it back to 0.
        QCOMPARE(digital().subAssign[2], 127);
    }
};

ZP_TEST_MAIN(TestSlaveDigitalView)
#include "tst_slavedigitalview.moc"
