// Main output page: form, the record per model, edits to frames, the
// focus-only sliders, console changes that send nothing and a page before
// its first load.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "mainoutputview.h"
#include "mainoutputviewform.h"
#include "consolestandin.h"
#include "testutil.h"

using A = AllData;

namespace {

Output_Param &mainRecord()
{
    return A::outputParams[A::mainChannel - A::subChannel1];
}

void fixture(int model = 0)
{
    zptest::resetStore(model);
    Output_Param &r = mainRecord();
    std::memset(&r, 0, sizeof r);
    for (int b = 0; b < 31; ++b) {
        r.eqGain[b] = 120 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 100 * (b + 1);
    }
    r.lowCutFreq = 50;
    r.highCutFreq = 16000;
    r.eqOn = 127;
    r.pan = 100;
    r.delayLeft = 12;
    r.delayRight = 30;
    r.compThreshold = 40;
    r.compRatio = 50;
    r.compAttack = 60;
    r.compRelease = 70;
    r.compGain = 200;
    r.compType = 1;
    A::currentChannel = A::mainChannel;
}

struct Page {
    Chartview chart;
    MainOutputView view{&chart};
    Page() { chart.resize(800, 250); }
    template <typename T>
    T *w(const QString &name) const { return view.findChild<T *>(name); }
    void activate()
    {
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
};

} // namespace

class TestMainOutputView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() { fixture(); }

    void formBeforeALoad()
    {
        Page p;
        QCOMPARE(p.view.size(), QSize(933, 380));
        QCOMPARE(p.view.maximumHeight(), 380);
        QCOMPARE(p.w<QFrame>("frame_EQ")->minimumWidth(), 2480);
        QCOMPARE(p.w<QFrame>("frame_EQ")->maximumWidth(), 2480);
        for (int b = 1; b <= 31; ++b) {
            const QString n = QString::number(b);
            QSlider *s = p.w<QSlider>("horizontalSlider_DB" + n);
            QVERIFY(s);
            QCOMPARE(s->maximum(), 240);
            QCOMPARE(s->value(), 50);
            QVERIFY(p.w<QLineEdit>("lineEdit_EQ_Freq" + n));
            QVERIFY(p.w<QDoubleSpinBox>("doubleSpinBox_Q" + n));
        }
        QFrame *last = p.w<QFrame>("frame_33");
        QVERIFY(last);
        QCOMPARE(last->findChild<QLabel *>("label_53")->text(), QString("31"));
        QVERIFY(last->findChild<QSlider *>("horizontalSlider_DB31"));
        for (const char *name : {"horizontalSlider_Pan", "horizontalSlider_Delay_L", "horizontalSlider_Delay_R"})
            QCOMPARE(p.w<QSlider>(name)->value(), 50);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->maximum(), 200);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_L")->maximum(), 300);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_R")->maximum(), 300);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), QString("L-R"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("R"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        QVERIFY(!p.w<QToolButton>("toolButton_to_L"));
    }

    void recordPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("index");
        QTest::newRow("ZP32") << 0 << 12;
        QTest::newRow("ZP24") << 1 << 9;
        QTest::newRow("ZP20") << 2 << 8;
    }
    void recordPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, index);
        fixture(model);
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(A::mainChannel - 1);
        QCOMPARE(p.view.shownRecord(), -1);
        p.view.loadChannel(A::mainChannel);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(p.view.shownRecord(), index);
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("12.0ms"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("30.0ms"));
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(100));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB31")->value(), 150);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq31")->text(), QString("3100"));
        QCOMPARE(p.chart.getGEQData().bandCount, 31);
    }

    void edits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QStringList>("payloads");
        // The main bus of the ZP32 is channel 51 (0x33).
        QTest::newRow("band 31 slider") << "slider:horizontalSlider_DB31:160" << false
                                        << QStringList{"09 33 1e a0 28 0c 1c"};
        QTest::newRow("band 1 Q") << "spin:doubleSpinBox_Q1:2.6" << false << QStringList{"09 33 00 78 1a 00 64"};
        QTest::newRow("right delay") << "slider:horizontalSlider_Delay_R:120" << true << QStringList{"0e 33 01 00 78"};
        QTest::newRow("left delay") << "slider:horizontalSlider_Delay_L:300" << true << QStringList{"0e 33 00 01 2c"};
        QTest::newRow("pan") << "slider:horizontalSlider_Pan:150" << true << QStringList{"10 33 96"};
        QTest::newRow("pan without focus") << "slider:horizontalSlider_Pan:150" << false << QStringList{};
        QTest::newRow("delay without focus") << "slider:horizontalSlider_Delay_R:9" << false << QStringList{};
        QTest::newRow("comp gain") << "slider:horizontalSlider_CompGain:210" << false
                                   << QStringList{"0b 33 28 32 3c 46 d2 01"};
        QTest::newRow("EQ switch") << "click:toolButton_eq_sw" << false << QStringList{"08 33 00"};
        QTest::newRow("phase") << "click:toolButton_Phase" << false << QStringList{"18 33 7f"};
        QTest::newRow("high cut type") << "combo:comboBox_H:4" << false << QStringList{"07 33 04"};
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(bool, focus);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(A::mainChannel);
        const QStringList part = action.split(':');
        if (focus) {
            p.activate();
            p.w<QWidget>(part[1])->setFocus();
            QTRY_VERIFY(p.w<QWidget>(part[1])->hasFocus());
        }
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        if (part[0] == "slider")
            p.w<QSlider>(part[1])->setValue(part[2].toInt());
        else if (part[0] == "click")
            p.w<QAbstractButton>(part[1])->click();
        else if (part[0] == "spin") {
            p.w<QDoubleSpinBox>(part[1])->setValue(part[2].toDouble());
            QMetaObject::invokeMethod(p.w<QDoubleSpinBox>(part[1]), "editingFinished");
        } else
            p.w<QComboBox>(part[1])->setCurrentIndex(part[2].toInt());
        QCOMPARE(sent.count(), payloads.size());
        for (int i = 0; i < payloads.size(); ++i)
            QCOMPARE(sent.at(i).at(1).toByteArray().toHex(' '),
                     zptest::makeFrame(42 + i, QByteArray::fromHex(payloads[i].toLatin1())).toHex(' '));
        if (action.startsWith("slider:horizontalSlider_Delay_R:120"))
            QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("120.0ms"));
    }

    void consoleChangesSendNothing()
    {
        Page p;
        p.view.loadChannel(A::mainChannel);
        p.activate();
        QSlider *pan = p.w<QSlider>("horizontalSlider_Pan");
        pan->setFocus();
        QTRY_VERIFY(pan->hasFocus());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Output_Param before = mainRecord();
        mainRecord().pan = 20;
        mainRecord().delayRight = 77;
        mainRecord().compThreshold = 10;
        p.view.setSynchronized(MSG_PAN, A::mainChannel, 20);
        p.view.setSynchronized(MSG_DELAY, A::mainChannel, 1);
        p.view.setSynchronized(MSG_COMPRESSOR, A::mainChannel, 10);
        QCOMPARE(pan->value(), 20);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_R")->value(), 77);
        QCOMPARE(p.w<QLabel>("label_Limiter_Comp")->text(), A::thresholdText(10));
        // Out of range band and cut type from the console: ignored.
        mainRecord().lowCutType = 9;
        p.view.setSynchronized(MSG_EQ_BAND, A::mainChannel, 31);
        p.view.setSynchronized(MSG_LOW_CUT_TYPE, A::mainChannel, 0);
        QCOMPARE(sent.count(), 0);
        Q_UNUSED(before);
    }

    void nothingBeforeALoad()
    {
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Output_Param before = mainRecord();
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_Phase")->click();
        p.w<QToolButton>("toolButton_compType2")->click();
        p.w<QSlider>("horizontalSlider_DB31")->setValue(200);
        p.view.setSynchronized(MSG_EQ_SWITCH, A::mainChannel, 0);
        p.view.reloadEQ();
        p.view.updateCutControls();
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(&before, &mainRecord(), sizeof before) == 0);
    }
};

ZP_TEST_MAIN(TestMainOutputView)
#include "tst_mainoutputview.moc"
