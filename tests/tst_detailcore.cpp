// The detail-page core on its own: the EQ edit path with another band count
// and a record without shelves (as the output pages will use it), the edit
// guard, the partner mirror and the section bar rule.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>
#include <cstring>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detaileq.h"
#include "detailpage.h"
#include "dslider.h"
#include "testutil.h"

using A = AllData;
namespace DC = DetailCore;

namespace {

const int Bands = 15;

// A page-less harness: the widgets of a 15-band EQ over an output record.
struct Harness {
    QWidget page;
    Chartview chart;
    bool editsEnabled = true;
    Output_Param record{};
    Output_Param partner{};
    bool loaded = true;
    bool mirrored = false;
    QList<QPair<int, int>> sent;
    DC::PageHooks<Output_Param> hooks;
    DC::EqEditor<Output_Param> eq;
    DC::EqWidgets widgets;

    Harness()
    {
        chart.resize(800, 250);
        for (int b = 0; b < Bands; ++b)
            widgets.bands.append({new QLineEdit(&page), new QLineEdit(&page), new DDoubleSpinBox(&page),
                                  new DSlider(&page)});
        for (auto &band : widgets.bands) {
            band.slider->setRange(0, 240);
            band.q->setRange(0.3, 15);
            band.q->setDecimals(1);
        }
        for (int side = 0; side < 2; ++side) {
            auto *box = new DComboBox(&page);
            for (int i = 0; i < 7; ++i)
                box->addItem(QString::number(i));
            auto *slider = new DSlider(&page);
            slider->setRange(0, 1000);
            widgets.cut[side] = {new QLabel(&page), slider, box};
        }
        hooks.editsEnabled = &editsEnabled;
        hooks.record = [this]() { return loaded ? &record : nullptr; };
        hooks.partner = [this]() { return mirrored ? &partner : nullptr; };
        hooks.send = [this](int command, int type) { sent.append({command, type}); };
        eq.init(&chart, widgets, hooks);
        for (int b = 0; b < Bands; ++b) {
            record.eqGain[b] = 120;
            record.eqQ[b] = 10;
            record.eqFreq[b] = 100 * (b + 1);
        }
        record.lowCutFreq = 50;
        record.highCutFreq = 15000;
        record.lowCutType = 2;
        record.highCutType = 3;
    }
    void load()
    {
        DC::Muted muted(&editsEnabled);
        eq.beginLoad();
        eq.endLoad();
    }
};

} // namespace

class TestDetailCore : public QObject
{
    Q_OBJECT
private slots:
    void init() { zptest::resetStore(0); }

    void fifteenBandsLoadAndEdit()
    {
        Harness h;
        h.load();
        QVERIFY(h.sent.isEmpty());
        QVERIFY(h.editsEnabled);
        const GEQ_Data d = h.chart.getGEQData();
        QCOMPARE(d.bandCount, Bands);
        QCOMPARE(d.freq[14], 1500.0f);
        QCOMPARE(d.cutType[1], 3);
        QCOMPARE(h.widgets.bands[14].freq->text(), QString("1500"));
        QCOMPARE(h.widgets.cut[0].type->currentIndex(), 2);

        // A drag of band 13 writes and sends the band three times.
        GEQ_Param p;
        p.index = 12;
        p.gain = -6;
        p.q = 4.0f;
        p.freq = 2500;
        h.eq.setEQParam(p);
        QCOMPARE(h.sent.size(), 3);
        QCOMPARE(h.sent[0], qMakePair(int(CMD_EQ_BAND), 12));
        QCOMPARE(h.record.eqGain[12], 60);
        QCOMPARE(h.record.eqFreq[12], 2500);
        QCOMPARE(h.widgets.bands[12].slider->value(), 60);
        QVERIFY(h.editsEnabled);
        // Indices past the page's own bands do nothing.
        h.sent.clear();
        p.index = Bands;
        h.eq.setEQParam(p);
        QVERIFY(h.sent.isEmpty());

        // A typed gain sends the band and moves its slider (whose own slot,
        // on a page, sends it once more).
        h.widgets.bands[14].gain->setText("3");
        h.eq.bandGainText(14);
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(h.record.eqGain[14], 150);
        QCOMPARE(h.widgets.bands[14].slider->value(), 150);
        QCOMPARE(h.chart.selectedPoint(), 14);
    }

    // A redraw shows the page's bands of the record and no more: a record
    // band past the page's count changes no widget.
    void redrawShowsThePagesBands_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 14 << true;
        QTest::newRow("one past") << 15 << false;
        QTest::newRow("main bus band") << 30 << false;
    }
    void redrawShowsThePagesBands()
    {
        QFETCH(int, band);
        QFETCH(bool, shown);
        Harness h;
        h.load();
        h.record.eqGain[band] = 200;
        int drawn = 0;
        h.eq.redraw([&](const Output_Param &) { ++drawn; });
        QCOMPARE(drawn, 1);
        bool any = false;
        for (const auto &b : h.widgets.bands)
            any = any || b.slider->value() == 200;
        QCOMPARE(any, shown);
        QVERIFY(h.sent.isEmpty());
    }

    void guardMirrorAndNoChannel()
    {
        Harness h;
        h.load();
        h.mirrored = true;
        h.widgets.bands[3].slider->setValue(0); // not connected: drive the editor
        h.eq.bandSlider(3, 99);
        QCOMPARE(h.partner.eqGain[3], 99);
        h.eq.cutType(1, 5);
        QCOMPARE(h.partner.highCutType, 5);
        QCOMPARE(h.sent.size(), 2);

        // Muted: nothing is stored or sent.
        {
            DC::Muted muted(&h.editsEnabled);
            h.eq.bandSlider(3, 10);
            h.eq.cutType(0, 1);
        }
        QCOMPARE(h.record.eqGain[3], 99);
        QCOMPARE(h.sent.size(), 2);

        // No channel: edits, drags and refreshes leave everything alone.
        h.loaded = false;
        const Output_Param before = h.record;
        h.eq.bandSlider(1, 5);
        GEQ_Param p;
        p.index = 1;
        h.eq.setEQParam(p);
        h.eq.reload();
        h.eq.updateCutControls();
        h.eq.setShelf(0, true);
        QCOMPARE(h.sent.size(), 2);
        QVERIFY(std::memcmp(&before, &h.record, sizeof before) == 0);
    }

    void nestedRefreshKeepsTheGuardClosed()
    {
        bool guard = true;
        {
            DC::Muted outer(&guard);
            {
                DC::Muted inner(&guard);
            }
            QVERIFY(!guard);
        }
        QVERIFY(guard);
    }
};

ZP_TEST_MAIN(TestDetailCore)
#include "tst_detailcore.moc"
