// Level title strip of the slave unit: meters, captions, presses, levels
// and the form's row.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "alldata.h"
#include "meterpeek.h"
#include "newvumeter.h"
#include "slavetitelalllevel.h"
#include "testutil.h"

using A = AllData;
using zptest::captionOf;
using zptest::leftOf;
using zptest::rightOf;

namespace {
// The meters left to right: object name, channel, caption, two bars.
struct Meter {
    // Passed to findChild. The number in the name is not always the channel offset: widget_LEV_21
    // has channel 119.
    QString name;
    int channel;
    QString caption;
    // True where the form holds a NewVumeter2, false for a NewVumeter1; form() checks this with a
    // cast.
    bool stereo;
};

QVector<Meter> expectedMeters()
{
    QVector<Meter> m;
    for (int i = 0; i < 16; ++i)
        m.append({QString("widget_LEV_%1").arg(i), 100 + i, QString::number(i + 1), false});
    m.append({"widget_LEV_17", 117, "1", true});
    m.append({"widget_LEV_18", 118, "2", true});
    // The names skip 19 and 20, so the number in the name runs two ahead of the channel offset: k
    // = 0 gives widget_LEV_21, channel 119, "S1"; k = 7 gives widget_LEV_28, channel 126, "S8".
    for (int k = 0; k < 8; ++k)
        m.append({QString("widget_LEV_%1").arg(21 + k), 119 + k, QString("S%1").arg(k + 1), false});
    return m;
}

// AllData is static, so values written by one test would last into the next; the store is
// therefore reset before the strip is built. The strip has no parent, which leaves the returned
// pointer as its sole owner.
std::unique_ptr<SlaveTitelalllevel> makeStrip()
{
    zptest::resetStore(0);
    return std::make_unique<SlaveTitelalllevel>(nullptr);
}

// Delivers the event synchronously, passing any event filter installed on the widget first, so a
// spy can be read as soon as the call returns.
void send(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    // The fourth argument is the set of buttons still held after the event, hence none for a
    // release.
    QMouseEvent e(type, QPointF(2, 2), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestSlaveTitleStrip : public QObject
{
    Q_OBJECT
private slots:
    void pressEmitsTheSlaveIndex_data()
    {
        QTest::addColumn<QString>("meter");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("channel");
        // The rows take both ends of the input and output groups and both effects, with three
        // mouse buttons spread among them. The expected channel is 100 plus the index used in
        // lookups(): the last output is 100 + 26 = 126.
        QTest::newRow("first input") << "widget_LEV_0" << int(Qt::LeftButton) << 100;
        QTest::newRow("input 16, right button") << "widget_LEV_15" << int(Qt::RightButton) << 115;
        QTest::newRow("effect 1") << "widget_LEV_17" << int(Qt::LeftButton) << 117;
        QTest::newRow("effect 2, middle button") << "widget_LEV_18" << int(Qt::MiddleButton) << 118;
        QTest::newRow("first output") << "widget_LEV_21" << int(Qt::LeftButton) << 119;
        QTest::newRow("last output") << "widget_LEV_28" << int(Qt::LeftButton) << 126;
    }
    // Any button counts; the filter hands the press on to the meter.
    void pressEmitsTheSlaveIndex()
    {
        QFETCH(QString, meter);
        QFETCH(int, button);
        QFETCH(int, channel);
        auto strip = makeStrip();
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QWidget *w = strip->findChild<QWidget *>(meter);
        QVERIFY(w);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::MouseButton(button),
                          Qt::MouseButton(button), Qt::NoModifier);
        // The call goes through QObject, where eventFilter is public. A result of false lets the
        // event travel on to the meter.
        QVERIFY(!static_cast<QObject *>(strip.get())->eventFilter(w, &press));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toInt(), channel);
        // The direct call above proves what the filter does; this delivery proves that it is
        // installed on the meter. takeFirst() has emptied the spy, so a size of 1 counts this
        // press alone.
        send(w, QEvent::MouseButtonPress, Qt::MouseButton(button));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), channel);
    }

    // A double click emits once, for its first press.
    void doubleClickEmitsOnce()
    {
        auto strip = makeStrip();
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QWidget *w = strip->findChild<QWidget *>("widget_LEV_21");
        send(w, QEvent::MouseButtonPress);
        send(w, QEvent::MouseButtonRelease);
        // Qt reports the second press of a double click as MouseButtonDblClick, and QWidget's
        // default handler for that calls mousePressEvent. Code treating both alike would raise the
        // count to 2.
        send(w, QEvent::MouseButtonDblClick);
        send(w, QEvent::MouseButtonRelease);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 119);
    }

    void pressElsewhereEmitsNothing()
    {
        auto strip = makeStrip();
        // Showing the strip activates its layout, so the widgets have their real geometry before
        // points inside them are pressed.
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QSignalSpy home(strip.get(), SIGNAL(enterMain()));
        for (const char *name : {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3", "widget_1", "widget_2",
                                 "widget_3", "widget_4", "widget_5", "line", "widget_32", "widget"}) {
            QWidget *w = strip->findChild<QWidget *>(name);
            QVERIFY2(w, name);
            // A mouse event that a widget ignores goes up to its parents, so a reaction in a
            // container would be counted here as well.
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(1, 1));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(1, 1));
        }
        QCOMPARE(spy.size(), 0);
        QCOMPARE(home.size(), 0);
        auto *button = strip->findChild<QPushButton *>("pushButton");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(home.size(), 1);
        QCOMPARE(spy.size(), 0);
    }

    void lookups()
    {
        auto strip = makeStrip();
        // The lookup index is the channel less 100. Inputs 0..15 keep their number in the object
        // name, while outputs 19..26 add two: index 19 finds widget_LEV_21 and 26 finds
        // widget_LEV_28.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(strip->getNewVumeter1(i), strip->findChild<NewVumeter1 *>(QString("widget_LEV_%1").arg(i)));
        for (int i = 19; i <= 26; ++i)
            QCOMPARE(strip->getNewVumeter1(i),
                     strip->findChild<NewVumeter1 *>(QString("widget_LEV_%1").arg(i + 2)));
        QCOMPARE(strip->getNewVumeter2(17), strip->findChild<NewVumeter2 *>("widget_LEV_17"));
        QCOMPARE(strip->getNewVumeter2(18), strip->findChild<NewVumeter2 *>("widget_LEV_18"));
        // Each getter returns null outside its own indexes, even for one that belongs to the other
        // meter type: 17 and 18 are null here but valid for getNewVumeter2().
        for (int i : {-1, 16, 17, 18, 27, 100})
            QVERIFY(!strip->getNewVumeter1(i));
        for (int i : {-1, 0, 16, 19, 26})
            QVERIFY(!strip->getNewVumeter2(i));
        for (const char *missing : {"widget_LEV_16", "widget_LEV_19", "widget_LEV_20", "widget_11", "widget_10"})
            QVERIFY2(!strip->findChild<QWidget *>(missing), missing);
    }

    // Levels come from the slave records: a stored 200 is full scale, FX
    // meters show both sides of one record, single bars the left side only.
    void levelsFromTheSlaveRecords()
    {
        auto strip = makeStrip();
        // Left levels differ from record to record, so a meter reading the wrong one shows a wrong
        // number. The right level of 90 must not appear anywhere, since input meters have a single
        // bar.
        for (int i = 0; i < A::SLAVE_INPUT_COUNT; ++i) {
            A::slaveInputParams[i].meterLeft = 1 + i;
            A::slaveInputParams[i].meterRight = 90;
        }
        // These two replace the running values 4 and 5 to cover the limits: 200 must be cut to
        // 127, and 0 must stay an empty bar.
        A::slaveInputParams[3].meterLeft = 200;
        A::slaveInputParams[4].meterLeft = 0;
        A::slaveEffParams[0].meterLeft = 30;
        A::slaveEffParams[0].meterRight = 31;
        A::slaveEffParams[1].meterLeft = 40;
        A::slaveEffParams[1].meterRight = 41;
        for (int k = 0; k < A::SLAVE_OUTPUT_COUNT; ++k) {
            A::slaveOutputParams[k].meterLeft = 50 + k;
            A::slaveOutputParams[k].meterRight = 99;
        }
        for (Input_Param &r : A::inputParams)
            r.meterLeft = 7; // master levels are never shown here
        // Invoking by name returns false if the slot is missing. Within one thread the call is
        // direct, so the meters are already updated on the next line.
        QVERIFY(QMetaObject::invokeMethod(strip.get(), "setLevelValue"));
        const QVector<Meter> meters = expectedMeters();
        for (int i = 0; i < 16; ++i) {
            // For example, i = 2 expects 3, i = 3 expects 127, i = 4 expects 0 and i = 15 expects
            // 16.
            const double want = i == 3 ? 127 : i == 4 ? 0 : 1 + i;
            QCOMPARE(leftOf(strip->findChild<QWidget *>(meters[i].name)), want);
            QCOMPARE(rightOf(strip->findChild<QWidget *>(meters[i].name)), 0.0);
        }
        QCOMPARE(leftOf(strip->findChild<QWidget *>("widget_LEV_17")), 30.0);
        QCOMPARE(rightOf(strip->findChild<QWidget *>("widget_LEV_17")), 31.0);
        QCOMPARE(leftOf(strip->findChild<QWidget *>("widget_LEV_18")), 40.0);
        QCOMPARE(rightOf(strip->findChild<QWidget *>("widget_LEV_18")), 41.0);
        for (int k = 0; k < 8; ++k) {
            QWidget *w = strip->findChild<QWidget *>(QString("widget_LEV_%1").arg(21 + k));
            QCOMPARE(leftOf(w), 50.0 + k);
            QCOMPARE(rightOf(w), 0.0);
        }
    }

    // The form: size, texts, the button's sheet and the row of captions and
    // meter runs with their stretch factors; shown, the captions read
    // 1..16, 1, 2, S1..S8 from left to right.
    void form()
    {
        auto strip = makeStrip();
        QCOMPARE(strip->objectName(), QString("SlaveTitelalllevel"));
        QCOMPARE(strip->size(), QSize(1306, 135));
        QCOMPARE(strip->windowTitle(), QString("Form"));
        QVERIFY(strip->styleSheet().isEmpty());
        auto *button = strip->findChild<QPushButton *>("pushButton");
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->toolTip().isEmpty());
        QCOMPARE(button->parentWidget(), strip->findChild<QWidget *>("widget_32"));
        // The sheet is compared character by character, so its tabs, line breaks and commented-out
        // border-image belong to the expected text.
        QCOMPARE(button->styleSheet(),
                 QString("QPushButton\n{\n\tbackground-color: rgb(40, 40,40);\n"
                         "\t/*border-image: url(:/new/prefix1/image/panel-16-8.png);*/\n}\n"));
        const char *const labels[] = {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3"};
        const QStringList captions = {"IN", "FX", "OUT"};
        for (int i = 0; i < 3; ++i) {
            auto *label = strip->findChild<QLabel *>(labels[i]);
            QCOMPARE(label->text(), captions[i]);
            QCOMPARE(label->font().pointSize(), 10);
            QVERIFY(label->font().bold());
            QCOMPARE(label->styleSheet(), QString("color: rgb(247, 247, 247);"));
        }

        auto *row = strip->findChild<QGridLayout *>("gridLayout_8");
        QVERIFY(row);
        const zptest::GridRow cells = zptest::gridRow(row);
        const QStringList &order = cells.names;
        const QList<int> &stretch = cells.stretch;
        // The names and stretch factors grow in step, one pair per grid cell. The finished row has
        // 32 cells: a caption, 16 inputs, six cells around the effects, 8 outputs and the closing
        // widget_1.
        QStringList want{"label_T_CH3"};
        QList<int> wantStretch{4};
        const QVector<Meter> meters = expectedMeters();
        for (int i = 0; i < 16; ++i) {
            want << meters[i].name;
            wantStretch << 2;
        }
        want << "widget_2" << "label_T_CH3_2" << "widget_LEV_17" << "widget_LEV_18" << "widget_3"
             << "label_T_CH3_3";
        wantStretch << 2 << 4 << 3 << 3 << 2 << 4;
        for (int k = 0; k < 8; ++k) {
            // Outputs start at entry 18 of the table, after 16 inputs and 2 effects.
            want << meters[18 + k].name;
            wantStretch << 2;
        }
        want << "widget_1";
        wantStretch << 20;
        QCOMPARE(order, want);
        QCOMPARE(stretch, wantStretch);

        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        // Starting at -1 lets a first meter at x = 0 pass. Each later one must lie strictly
        // further right, which also catches meters stacked on one spot.
        int lastX = -1;
        for (const Meter &m : meters) {
            QWidget *w = strip->findChild<QWidget *>(m.name);
            QCOMPARE(captionOf(w), m.caption);
            QCOMPARE(bool(qobject_cast<NewVumeter2 *>(w)), m.stereo);
            // Mapping to the strip makes positions comparable even if meters sit in different
            // parents.
            const int x = w->mapTo(strip.get(), QPoint(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(m.name));
            lastX = x;
        }
    }
};

ZP_TEST_MAIN(TestSlaveTitleStrip)
#include "tst_slavetitlestrip.moc"
