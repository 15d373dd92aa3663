// Input page: a console change never sends a focused slider's value back,
// and cut types outside 0..6 show "Bypass" in the filter boxes and on the
// chart, as a page built anew shows them, and send nothing.
#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QtTest>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "inputview.h"
#include "testutil.h"

using A = AllData;

namespace {

const int Own = 4;

void fixture()
{
    zptest::resetStore(0);
    for (Input_Param &r : A::inputParams) {
        r.linkPartner = 100;
        r.feedBackSelect = 1;
        r.lowCutType = 1;
        r.highCutType = 2;
        r.lowCutFreq = 100;
        r.highCutFreq = 18000;
    }
    A::currentChannel = Own;
}

} // namespace

class TestInputViewMends : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture(); }

    void consoleMovesTheFocusedFeedbackSlider()
    {
        Chartview chart;
        InputView view(&chart);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.loadChannel(Own);
        QSlider *mfx = view.findChild<QSlider *>("horizontalSlider_MFX");
        mfx->setFocus();
        QTRY_VERIFY(mfx->hasFocus());
        QSignalSpy sent(&view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays(view, {MSG_FEEDBACK_SELECT, Own, 4});
        QCOMPARE(mfx->value(), 4);
        QCOMPARE(sent.count(), 0);
        // The user's own move still sends.
        mfx->setValue(2);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(A::inputParams[Own].feedBackSelect, 2);
    }

    void cutTypeOutOfRange_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("too high") << 7 << 9;
        QTest::newRow("negative") << -1 << -3;
        QTest::newRow("far out") << 127 << 1000;
    }
    void cutTypeOutOfRange()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        Chartview chart;
        InputView view(&chart);
        view.loadChannel(Own);
        auto *lowBox = view.findChild<QComboBox *>("comboBox_L");
        auto *highBox = view.findChild<QComboBox *>("comboBox_H");
        QSignalSpy sent(&view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        // From the console.
        zptest::consoleSays(view, {MSG_LOW_CUT_TYPE, Own, low & 0xff});
        zptest::consoleSays(view, {MSG_HIGH_CUT_TYPE, Own, high & 0xff});
        QCOMPARE(lowBox->currentIndex(), 0);
        QCOMPARE(highBox->currentIndex(), 0);
        QCOMPARE(chart.getGEQData().cutType[0], 0);
        QCOMPARE(chart.getGEQData().cutType[1], 0);

        // From the store, when another channel with such types is loaded
        // after one with types of the list.
        view.loadChannel(Own + 2);
        QCOMPARE(lowBox->currentIndex(), 1);
        A::inputParams[Own + 1].lowCutType = low;
        A::inputParams[Own + 1].highCutType = high;
        view.loadChannel(Own + 1);
        QCOMPARE(lowBox->currentIndex(), 0);
        QCOMPARE(highBox->currentIndex(), 0);
        QCOMPARE(chart.getGEQData().cutType[0], 0);
        QCOMPARE(chart.getGEQData().cutType[1], 0);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[Own + 1].lowCutType, low);
    }
};

ZP_TEST_MAIN(TestInputViewMends)
#include "tst_inputview_mends.moc"
