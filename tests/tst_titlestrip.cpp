// Level title strips of the three models.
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
#include "testutil.h"
#include "titelalllevel.h"

using A = AllData;

namespace {
using zptest::captionOf;
using zptest::leftOf;
using zptest::rightOf;

// Resets the store to the model before building the strip, so the constructor and the test both
// start from that model's state. A null parent leaves the returned pointer as sole owner. Any
// model other than 0 or 1 yields the ZP20 strip.
std::unique_ptr<TitelAllLevel> makeStrip(int model)
{
    zptest::resetStore(model);
    switch (model) {
    case 0:
        return std::make_unique<ZP32_TitelAllLevel>(nullptr);
    case 1:
        return std::make_unique<ZP24_TitelAllLevel>(nullptr);
    default:
        return std::make_unique<ZP20_TitelAllLevel>(nullptr);
    }
}

// Calls the slot by name through the meta-object, so it must stay a slot or invokable method
// called setLevelValue. In the test's own thread the call is direct, and the meters can be read as
// soon as it returns. A failing QVERIFY here leaves this helper but not the calling test, which
// still ends up marked as failed.
void refresh(TitelAllLevel *strip)
{
    QVERIFY(QMetaObject::invokeMethod(strip, "setLevelValue"));
}

// One expected meter: object name, class (1, 2, 3), caption.
struct Expected {
    QString name;
    // Selects the widget class NewVumeter1, 2 or 3. Kind 1 also stands for a single bar: the tests
    // expect a right level of 0 from it and a layout stretch of 2, against 3 for the other kinds.
    int kind;
    QString caption;
};

// The meters of a model in unified index order, as the strip must show them.
QVector<Expected> expectedMeters(int model)
{
    // Both tables are indexed by model, so model must be 0, 1 or 2. The position of an entry in
    // the returned vector is its unified index, so the order of the appends below is itself part
    // of what is tested.
    const int mono[] = {32, 24, 16};
    const int fx[] = {4, 4, 2};
    QVector<Expected> e;
    for (int i = 0; i < mono[model]; ++i)
        e.append({QString("widget_LEV_%1").arg(i), 1, QString::number(i + 1)});
    // The digital meter follows the mono inputs directly, so its index equals the mono count: 32,
    // 24 or 16. ST1 and ST2 take the next two places, which puts FX1 at the mono count plus 3, 35
    // on ZP32.
    e.append({"widget_LEV_DIG", 2, "D"});
    e.append({"widget_LEV_ST1", 3, "ST1"});
    e.append({"widget_LEV_ST2", 3, "ST2"});
    for (int k = 1; k <= fx[model]; ++k)
        e.append({QString("widget_LEV_FX%1").arg(k), 2, QString::number(k)});
    for (int s = 1; s <= 4; ++s)
        e.append({QString("widget_LEV_SUB%1").arg(s), 1, QString("S%1").arg(s)});
    QStringList pairs;
    // ZP32 has six single AUX meters before its two pairs, so AUX1 to AUX6 take 43 to 48, the
    // pairs 49 and 50, and main 51. The other two models have pairs alone, and each pair takes one
    // index.
    if (model == 0) {
        for (int a = 1; a <= 6; ++a)
            e.append({QString("widget_LEV_AUX%1").arg(a), 1, QString("A%1").arg(a)});
        pairs = QStringList{"78", "9A"};
    } else if (model == 1) {
        pairs = QStringList{"12", "34", "56", "78", "9A"};
    } else {
        pairs = QStringList{"12", "34", "56", "78"};
    }
    for (const QString &p : pairs)
        e.append({"widget_LEV_AUX" + p, 2, p});
    e.append({"widget_LEV_MAIN", 2, "M"});
    return e;
}

// Shared by the data functions whose tests run once per model. The number in each row is the index
// into the per-model tables used throughout.
void addModelRows()
{
    QTest::addColumn<int>("model");
    QTest::newRow("ZP32") << 0;
    QTest::newRow("ZP24") << 1;
    QTest::newRow("ZP20") << 2;
}

// Fraction of the bar column at x that shows lit colours (green or red channel high).
double litShare(const QImage &img, int x)
{
    // Samples rows 20 to 454, leaving out both ends of the meter. The image must therefore be
    // taller than 454 pixels, which the caller ensures with a fixed height of 540.
    int lit = 0, total = 0;
    for (int y = 20; y < 455; ++y) {
        const QColor c = img.pixelColor(x, y);
        // Near-black pixels count neither as lit nor as unlit. With 15 such rows among the 435
        // sampled, the share is taken over 420, so a full bar can still reach 1.0.
        if (c.red() < 30 && c.green() < 30 && c.blue() < 30)
            continue; // tick line
        ++total;
        if (c.green() > 120 || c.red() > 120)
            ++lit;
    }
    // A column with nothing but near-black pixels gives 0 instead of dividing by zero.
    return total ? double(lit) / total : 0;
}
} // namespace

// Each test builds its own strip through makeStrip, so no widget or store change carries over from
// one row to the next. Names, kinds, captions and index order come from expectedMeters;
// fixedIndicesOfTheModel checks chosen indices against literal numbers instead.
class TestTitleStrip : public QObject
{
    Q_OBJECT
private slots:
    void metersMatchTheModel_data() { addModelRows(); }
    void metersMatchTheModel()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        const QVector<Expected> expected = expectedMeters(model);
        // Totals per model, written out as a check on the expected table itself: ZP32 is 32 mono,
        // 3 digital and stereo, 4 FX, 4 SUB, 6 single AUX, 2 AUX pairs and 1 main, which makes 52.
        const int counts[] = {52, 41, 30};
        QCOMPARE(expected.size(), counts[model]);
        // Counting by class finds surplus meters that the lookup by name below would miss. The sum
        // is right as long as none of the three classes derives from another, because findChildren
        // also returns subclass instances.
        const int meters = strip->findChildren<NewVumeter1 *>().size()
                           + strip->findChildren<NewVumeter2 *>().size()
                           + strip->findChildren<NewVumeter3 *>().size();
        QCOMPARE(meters, counts[model]);
        for (const Expected &e : expected) {
            QWidget *w = strip->findChild<QWidget *>(e.name);
            QVERIFY2(w, qPrintable(e.name));
            // Turns the runtime class into the kind number; 0 means the named widget is no meter
            // and matches no expected kind.
            const int kind = qobject_cast<NewVumeter1 *>(w) ? 1 : qobject_cast<NewVumeter2 *>(w) ? 2
                             : qobject_cast<NewVumeter3 *>(w)   ? 3
                                                                : 0;
            QCOMPARE(kind, e.kind);
            QCOMPARE(captionOf(w), e.caption);
        }
    }

    // A press with any button on a meter emits its unified index, once; the
    // meter still gets the press.
    void pressOnMeterEmitsItsIndex_data() { addModelRows(); }
    void pressOnMeterEmitsItsIndex()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QSignalSpy home(strip.get(), SIGNAL(enterMain()));
        const QVector<Expected> expected = expectedMeters(model);
        for (int index = 0; index < expected.size(); ++index) {
            QWidget *meter = strip->findChild<QWidget *>(expected[index].name);
            // Even indices get the left button and odd ones the right, so one pass over the meters
            // covers both.
            const Qt::MouseButton button = index % 2 ? Qt::RightButton : Qt::LeftButton;
            QTest::mousePress(meter, button);
            QCOMPARE(spy.size(), 1);
            // takeFirst also empties the spy, so the size check of the next round counts that
            // round's press alone.
            QCOMPARE(spy.takeFirst().at(0).toInt(), index);
            QTest::mouseRelease(meter, button);
            QTest::mouseMove(meter, QPoint(2, 2));
            QCOMPARE(spy.size(), 0);
        }
        QCOMPARE(home.size(), 0);
    }

    // These numbers are literals and not derived from expectedMeters, so an error in that table
    // cannot hide here. ZP24 AUX12, for example, is 24 mono + 3 digital and stereo + 4 FX + 4 SUB
    // = 35.
    void fixedIndicesOfTheModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("meter");
        QTest::addColumn<int>("index");
        QTest::newRow("ZP32 first input") << 0 << "widget_LEV_0" << 0;
        QTest::newRow("ZP32 digital") << 0 << "widget_LEV_DIG" << 32;
        QTest::newRow("ZP32 FX1") << 0 << "widget_LEV_FX1" << 35;
        QTest::newRow("ZP32 AUX6") << 0 << "widget_LEV_AUX6" << 48;
        QTest::newRow("ZP32 main") << 0 << "widget_LEV_MAIN" << 51;
        QTest::newRow("ZP24 digital") << 1 << "widget_LEV_DIG" << 24;
        QTest::newRow("ZP24 AUX12") << 1 << "widget_LEV_AUX12" << 35;
        QTest::newRow("ZP24 main") << 1 << "widget_LEV_MAIN" << 40;
        QTest::newRow("ZP20 digital") << 2 << "widget_LEV_DIG" << 16;
        QTest::newRow("ZP20 FX2") << 2 << "widget_LEV_FX2" << 20;
        QTest::newRow("ZP20 SUB1") << 2 << "widget_LEV_SUB1" << 21;
        QTest::newRow("ZP20 main") << 2 << "widget_LEV_MAIN" << 29;
    }
    // The index is the model's constant, whatever the layout globals hold.
    void fixedIndicesOfTheModel()
    {
        QFETCH(int, model);
        QFETCH(QString, meter);
        QFETCH(int, index);
        auto strip = makeStrip(model);
        // Loads the layout of another model (0 to 1, 1 to 2, 2 to 0) once the strip exists. The
        // order matters: makeStrip resets the store to the strip's own model and would undo it. A
        // strip computing its index from the globals at press time would then emit a wrong number.
        A::assignModelLayout((model + 1) % 3);
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QTest::mousePress(strip->findChild<QWidget *>(meter), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), index);
    }

    void pressElsewhereEmitsNothing_data() { addModelRows(); }
    void pressElsewhereEmitsNothing()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QSignalSpy home(strip.get(), SIGNAL(enterMain()));
        const char *const others[] = {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3", "widget_2",
                                      "widget_3", "widget_11", "widget_10", "line", "widget_4",
                                      "widget_5", "widget_7", "widget_6", "widget_8", "widget_9",
                                      "widget_32", "widget"};
        for (const char *name : others) {
            QWidget *w = strip->findChild<QWidget *>(name);
            QVERIFY2(w, name);
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(1, 1));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(1, 1));
        }
        QTest::mousePress(strip.get(), Qt::LeftButton, {}, QPoint(1, 1));
        // On a meter, the second click of a double click, releases and moves are no press.
        QWidget *meter = strip->findChild<QWidget *>("widget_LEV_0");
        // Built and sent by hand because QTest::mouseDClick delivers an ordinary press first, and
        // that press would rightly emit an index.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(meter, &dbl);
        QTest::mouseRelease(meter, Qt::LeftButton);
        QTest::mouseMove(meter, QPoint(3, 3));
        // The spies have been recording since before the first press, so these two checks cover
        // every event sent above.
        QCOMPARE(spy.size(), 0);
        QCOMPARE(home.size(), 0);
    }

    void homeButtonEmitsEnterMain_data() { addModelRows(); }
    void homeButtonEmitsEnterMain()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        QSignalSpy spy(strip.get(), SIGNAL(enterInterface(int)));
        QSignalSpy home(strip.get(), SIGNAL(enterMain()));
        auto *button = strip->findChild<QPushButton *>("pushButton");
        QVERIFY(button);
        QVERIFY(button->text().isEmpty());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(home.size(), 1);
        QCOMPARE(spy.size(), 0);
        // Indexed by model. The ZP32 and ZP24 texts differ by one character, so they cannot share
        // an entry.
        const char *const tips[] = {"点击返回主界面", "点击可返回主界面", ""};
        QCOMPARE(button->toolTip(), QString::fromUtf8(tips[model]));
    }

    // Every meter shows its own master record; the slave records are never read.
    void levelsComeFromTheMasterRecords_data() { addModelRows(); }
    void levelsComeFromTheMasterRecords()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        // Levels rise by one from record to record, and left and right start from different bases,
        // so a meter reading its neighbour's record or the wrong side shows a wrong number.
        for (int i = 0; i < A::INPUT_COUNT; ++i) {
            A::inputParams[i].meterLeft = 1 + i;
            A::inputParams[i].meterRight = 60 + i;
        }
        for (int k = 0; k < A::EFF_COUNT; ++k) {
            A::effParams[k].meterLeft = 100 + k;
            A::effParams[k].meterRight = 110 + k;
            // The slave values lie well below the 100 and 110 upwards expected from the effect
            // returns, so a meter fed from a slave record fails the comparison.
            A::slaveEffParams[k].meterLeft = 5;
            A::slaveEffParams[k].meterRight = 6;
        }
        for (int k = 0; k < A::OUTPUT_COUNT; ++k) {
            A::outputParams[k].meterLeft = 40 + k;
            A::outputParams[k].meterRight = 80 + k;
            // The index is clamped to the last slave record, so the loop stays inside the slave
            // array when that is shorter than the master one; further rounds just write 7 to the
            // last record again.
            A::slaveOutputParams[qMin(k, A::SLAVE_OUTPUT_COUNT - 1)].meterRight = 7;
        }
        refresh(strip.get());
        const QVector<Expected> expected = expectedMeters(model);
        const int mono[] = {32, 24, 16};
        // Index of the first effect return, after the mono inputs, the digital input and the two
        // stereo inputs. With subFirst it splits the indices into three ranges: effects start at
        // 35, 27 or 19 and outputs at 39, 31 or 21.
        const int effFirst = mono[model] + 3;
        const int fxCount[] = {4, 4, 2};
        const int subFirst = effFirst + fxCount[model];
        for (int index = 0; index < expected.size(); ++index) {
            const QWidget *w = strip->findChild<QWidget *>(expected[index].name);
            double left, right;
            // Inputs use the unified index directly as record number: the ZP20 digital meter,
            // index 16, shows inputParams[16], so 17 on the left and 76 on the right.
            if (index < effFirst) {
                left = 1 + index;
                right = 60 + index;
            } else if (index < subFirst) {
                left = 100 + index - effFirst;
                right = 110 + index - effFirst;
            } else {
                // Outputs count from SUB1, and an AUX pair uses one record like any other output.
                // ZP24 AUX12 has index 35, so its record is 35 - 31 = 4, with levels 44 and 84.
                left = 40 + index - subFirst;
                right = 80 + index - subFirst;
            }
            QCOMPARE(leftOf(w), left);
            if (expected[index].kind != 1)
                QCOMPARE(rightOf(w), right);
            else
                QCOMPARE(rightOf(w), 0.0); // single bars get no right level
        }
    }

    // The right bar of effect return 1 draws its own level: with the left level
    // at zero and the right one full, only the right bar is lit.
    void rightBarShowsTheRightLevel()
    {
        auto strip = makeStrip(0);
        A::effParams[0].meterLeft = 0;
        A::effParams[0].meterRight = 127;
        // With the slave's right level at zero, a right bar drawn from the slave record would stay
        // dark and fail the check at x = 66.
        A::slaveEffParams[0].meterRight = 0;
        A::inputParams[0].meterLeft = 300; // above the range: a full bar
        refresh(strip.get());
        QWidget *fx1 = strip->findChild<QWidget *>("widget_LEV_FX1");
        QWidget *in1 = strip->findChild<QWidget *>("widget_LEV_0");
        QCOMPARE(leftOf(in1), 127.0);
        for (QWidget *w : {fx1, in1}) {
            // Taking the meter out of the strip frees it from the strip's layout, so the fixed
            // size holds. It also ends the strip's ownership, which is why both meters are deleted
            // at the end.
            w->setParent(nullptr);
            w->setFixedSize(100, 540); // logical and device units coincide
        }
        const QImage fx = fx1->grab().toImage();
        // On the 100 pixel wide image, x = 33 falls in the left bar and x = 66 in the right one;
        // the single bar is sampled at its centre, x = 50. The 5 percent margin tolerates a few
        // stray rows.
        QVERIFY(litShare(fx, 33) < 0.05);
        QVERIFY(litShare(fx, 66) > 0.95);
        const QImage in = in1->grab().toImage();
        QVERIFY(litShare(in, 50) > 0.95);
        delete fx1;
        delete in1;
    }

    void formLayout_data() { addModelRows(); }
    void formLayout()
    {
        QFETCH(int, model);
        auto strip = makeStrip(model);
        const char *const names[] = {"ZP32_TitelAllLevel", "ZP24_TitelAllLevel", "ZP20_TitelAllLevel"};
        QCOMPARE(strip->objectName(), QString(names[model]));
        // Read before show(), so this is the size the form gives itself.
        QCOMPARE(strip->size(), QSize(1306, 135));
        QCOMPARE(strip->windowTitle(), QString("Form"));
        QVERIFY(strip->styleSheet().isEmpty());
        QWidget *panel = strip->findChild<QWidget *>("widget");
        QVERIFY(panel->styleSheet().contains("QWidget#widget"));
        QVERIFY(panel->styleSheet().contains("border-bottom:2px solid rgb(100, 100, 100);"));
        auto *line = strip->findChild<QFrame *>("line");
        QCOMPARE(line->frameShape(), QFrame::VLine);
        QCOMPARE(line->lineWidth(), 2);
        const QStringList captions = {"IN", "FX", "OUT"};
        const char *const labels[] = {"label_T_CH3", "label_T_CH3_2", "label_T_CH3_3"};
        for (int i = 0; i < 3; ++i) {
            auto *label = strip->findChild<QLabel *>(labels[i]);
            QCOMPARE(label->text(), captions[i]);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().pointSize(), 10);
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        }

        // The meter row, left to right, with its stretch factors.
        auto *row = strip->findChild<QGridLayout *>("gridLayout_8");
        QVERIFY(row);
        // Names and stretch factors come back as two lists, compared below with want and
        // wantStretch entry by entry.
        const zptest::GridRow cells = zptest::gridRow(row);
        const QStringList &order = cells.names;
        const QList<int> &stretch = cells.stretch;
        QStringList want;
        QList<int> wantStretch;
        const int outStretch[] = {2, 2, 4};
        // Stretch of the closing filler widget by model. It grows as the meters get fewer: 9 with
        // 52 meters, 18 with 41 and 30 with 30.
        const int tailStretch[] = {9, 18, 30};
        // Appends to both lists in one step, so a name and its stretch factor keep the same
        // position.
        auto push = [&](const QString &n, int s) { want << n; wantStretch << s; };
        push("label_T_CH3", 4);
        const QVector<Expected> meters = expectedMeters(model);
        // Adds the meters whose name starts with either prefix, in index order. The isEmpty test
        // is needed because every string starts with an empty prefix, so without it a call with
        // one prefix would add all the meters.
        auto pushMeters = [&](const QString &prefixA, const QString &prefixB) {
            for (const Expected &e : meters)
                if (e.name.startsWith(prefixA) || (!prefixB.isEmpty() && e.name.startsWith(prefixB)))
                    push(e.name, e.kind == 1 ? 2 : 3);
        };
        // Stops at the first FX meter, which leaves the mono, digital and stereo inputs for the IN
        // section.
        for (const Expected &e : meters) {
            if (e.name.contains("FX"))
                break;
            push(e.name, e.kind == 1 ? 2 : 3);
        }
        push("widget_2", 2);
        push("label_T_CH3_2", 4);
        pushMeters("widget_LEV_FX", QString());
        push("widget_3", 2);
        push("label_T_CH3_3", outStretch[model]);
        push("widget_11", 2);
        pushMeters("widget_LEV_SUB", "widget_LEV_AUX");
        pushMeters("widget_LEV_MAIN", QString());
        push("widget_10", tailStretch[model]);
        QCOMPARE(order, want);
        QCOMPARE(stretch, wantStretch);

        // Shown, the meters sit left to right in index order; no style sheet fails.
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
        // Starting at -1 lets the first meter sit at x = 0. The strict comparison then also
        // rejects two meters at the same position.
        int lastX = -1;
        for (const Expected &e : meters) {
            QWidget *w = strip->findChild<QWidget *>(e.name);
            // Positions are mapped to the strip's coordinates, so they stay comparable whatever
            // widget is a meter's direct parent.
            const int x = w->mapTo(strip.get(), QPoint(0, 0)).x();
            QVERIFY2(x > lastX, qPrintable(e.name));
            QVERIFY(w->width() > 0 && w->height() > 0);
            lastX = x;
        }
        QVERIFY(zptest::takeFaultWarnings().isEmpty());
    }
};

ZP_TEST_MAIN(TestTitleStrip)
#include "tst_titlestrip.moc"
