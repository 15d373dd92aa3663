// Slave container page: form sizes, channel routing, Reset, meters; and the
// slave digital page's OUT assigns.
#include <QComboBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "slave_InputView.h"
#include "slave_digitalview.h"
#include "slave_effview.h"
#include "slave_mainview.h"
#include "slave_outputview.h"
#include "slavedigitalviewform.h"
#include "slavemainviewform.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;

class TestSlaveMainView : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        A::slavePosition = 0;
        for (Input_Param &r : A::slaveInputParams)
            r = Input_Param();
        for (Output_Param &r : A::slaveOutputParams)
            r = Output_Param();
    }

    void formSizes()
    {
        Slavemainview page;
        Ui_Slavemainview *ui = page.form();
        QCOMPARE(ui->frame->minimumSize(), QSize(90, 380));
        QCOMPARE(ui->frame_3->maximumSize(), QSize(90, 380));
        QCOMPARE(ui->frame_LR->minimumSize(), QSize(50, 380));
        QCOMPARE(ui->widget_control->minimumSize(), QSize(690, 380));
        QCOMPARE(ui->toolButton_Reset->minimumSize(), QSize(50, 25));
        QCOMPARE(ui->toolButton_Reset->parentWidget(), static_cast<QWidget *>(ui->widget_EQ_View));
        QCOMPARE(ui->progressBar_L1->minimumSize(), QSize(15, 220));
        QCOMPARE(ui->horizontalSlider_Input->value(), 50);
        QCOMPARE(ui->comboBox_INCH->count(), 18);
        QCOMPARE(ui->comboBox_OUTCH->count(), 8);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QRect chart = ui->widget_EQ_View->rect();
        const QRect reset = ui->toolButton_Reset->geometry();
        QCOMPARE(chart.right() - reset.right(), 20);
        QCOMPARE(chart.bottom() - reset.bottom(), 25);
        page.grab().save(QStringLiteral("slavemainview.png"));
    }

    void firstOutputFillsInputStrip()
    {
        Slavemainview page;
        A::slaveInputParams[0].fader = 77;
        page.showChannel(A::slaveOutputChannel1 + 3);
        QCOMPARE(page.inputChannel(), A::slaveInputChannel1);
        QCOMPARE(page.outputChannel(), A::slaveOutputChannel1 + 3);
        QCOMPARE(page.form()->horizontalSlider_Input->value(), 77);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.outputView()));
        QVERIFY(page.form()->vumeter_out_R->isHidden());
        QVERIFY(page.form()->vumeter_in_R->isHidden());
    }

    void inputSelectorEntries()
    {
        Slavemainview page;
        page.show();
        page.showChannel(A::slaveInputChannel1);
        page.form()->comboBox_INCH->setFocus();
        QTRY_VERIFY(page.form()->comboBox_INCH->hasFocus());
        page.form()->comboBox_INCH->setCurrentIndex(16);
        QCOMPARE(A::currentChannel, A::slaveEffChannel1);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.effectView()));
        page.form()->comboBox_INCH->setFocus(); // the loaded page took it
        QTRY_VERIFY(page.form()->comboBox_INCH->hasFocus());
        page.form()->comboBox_INCH->setCurrentIndex(15);
        QCOMPARE(A::currentChannel, A::slaveInputChannel16);
        page.form()->comboBox_INCH->setCurrentIndex(-1);
        QCOMPARE(A::currentChannel, A::slaveInputChannel16);
    }

    void digitalChannelHasNoEntry()
    {
        Slavemainview page;
        page.showChannel(A::slaveDigitalChannel);
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), -1);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.digitalView()));
        QVERIFY(!page.form()->vumeter_in_R->isHidden());
    }

    void reset_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bands");
        QTest::newRow("input") << A::slaveInputChannel1 + 2 << 5;
        QTest::newRow("digital") << A::slaveDigitalChannel << 5;
        QTest::newRow("output") << A::slaveOutputChannel1 + 1 << 11;
    }
    void reset()
    {
        QFETCH(int, channel);
        QFETCH(int, bands);
        Slavemainview page;
        page.showChannel(channel);
        int *gain = channel >= A::slaveOutputChannel1 ? A::outputRecord(channel)->eqGain
                                                       : A::inputRecord(channel)->eqGain;
        for (int b = 0; b < 12; ++b)
            gain[b] = 3;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.on_toolButton_Reset_clicked();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(gain[bands - 1], 120);
        if (bands < 12)
            QCOMPARE(gain[bands - 1 + (bands == 11 ? 1 : 0)], bands == 11 ? 3 : 120);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        const QByteArray expected = A::buildCommandPair(CMD_EQ_RESET, MSG_EQ_RESET, -1, -1).frame;
        // Same body as the builder's (the sequence byte advances per frame).
        QCOMPARE(frame.size(), expected.size());
        QVERIFY(frame.contains(QByteArray::fromHex("fd") + char(channel)));
    }

    void meters()
    {
        Slavemainview page;
        page.setMeterL(90);
        QCOMPARE(page.form()->progressBar_L1->value(), 90);
        QCOMPARE(page.form()->progressBar_L2->value(), 90);
        page.setMeterL(121);
        QCOMPARE(page.form()->progressBar_L2->value(), 120);
        QCOMPARE(page.form()->progressBar_L3->value(), 121);
        page.setMeterL(200);
        QCOMPARE(page.form()->progressBar_L3->value(), 121);
    }

    void chartRelaysNeedAChannel()
    {
        Slavemainview page;
        QVERIFY(!page.activePage());
        page.EQ_ValueChange(GEQ_Param());
        page.selectChang(2);
        page.EQ_ViewSizeChange();
        page.showChannel(A::slaveDigitalChannel);
        QCOMPARE(page.activePage(), page.pageFor(A::slaveDigitalChannel));
    }

    void digitalOut3()
    {
        Chartview chart;
        SlaveDigitalView view(&chart, nullptr);
        QSignalSpy sent(&view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        view.form()->toolButton_to_SUB3->click();
        QCOMPARE(sent.count(), 0); // no channel yet
        view.loadChannel(105);
        view.form()->toolButton_to_SUB3->click();
        QCOMPARE(sent.count(), 0);
        view.loadChannel(A::slaveDigitalChannel);
        A::slavePosition = 1;
        view.form()->toolButton_to_SUB3->click();
        A::slavePosition = 0;
        QCOMPARE(sent.count(), 1);
        QCOMPARE(A::slaveInputParams[16].subAssign[2], 127);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        QVERIFY(frame.contains(QByteArray::fromHex("e201")));
        QVERIFY(frame.contains(char(0x74)));
        QCOMPARE(view.form()->label_title->text(), QStringLiteral("（从机）数字通道"));
        QVERIFY(view.form()->MP3_USB->isHidden());
        view.resize(918, 380);
        view.grab().save(QStringLiteral("slavedigitalview.png"));
    }
};

QTEST_MAIN(TestSlaveMainView)
#include "tst_slavemainview.moc"
