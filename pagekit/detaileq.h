#pragma once
// The detail pages' one EQ edit path for any band count (the widget bundle
// sets the count; shelf buttons optional): band fields and sliders, cut
// sliders and types, chart drags, loading, the EQ reload, the console
// refresh with its range checks, the focus selection of handles and the
// focus-release guard; the EQ slot macros of the pages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QToolButton>
#include <QVector>
#include <type_traits>

#include "alldata.h"
#include "channelsections.h"
#include "chartmath.h"
#include "chartview.h"
#include "controlkit.h"
#include "ddoublespinbox.h"
#include "detailpage.h"
#include "eqpick.h"
#include "log.h"

// The by-name slots of a five-band EQ form, each one call of the page's
// EqEditor member editor; used in the page's .cpp, declared in its slots
// section by ZP_EQ5_SLOT_DECLARATIONS (in the order of the forms' slot lists,
// which the pages' meta-objects keep). ZP_EQ5_SLOTS(Class, editor) defines
//   on_horizontalSlider_DB1_valueChanged, on_horizontalSlider_DB2_valueChanged,
//   on_horizontalSlider_DB3_valueChanged, on_horizontalSlider_DB4_valueChanged,
//   on_horizontalSlider_DB5_valueChanged,
//   on_lineEdit_EQ_DB1_editingFinished, on_lineEdit_EQ_DB2_editingFinished,
//   on_lineEdit_EQ_DB3_editingFinished, on_lineEdit_EQ_DB4_editingFinished,
//   on_lineEdit_EQ_DB5_editingFinished,
//   on_lineEdit_EQ_Freq1_editingFinished, on_lineEdit_EQ_Freq2_editingFinished,
//   on_lineEdit_EQ_Freq3_editingFinished, on_lineEdit_EQ_Freq4_editingFinished,
//   on_lineEdit_EQ_Freq5_editingFinished,
//   on_doubleSpinBox_Q1_editingFinished, on_doubleSpinBox_Q2_editingFinished,
//   on_doubleSpinBox_Q3_editingFinished, on_doubleSpinBox_Q4_editingFinished,
//   on_doubleSpinBox_Q5_editingFinished,
//   on_comboBox_L_currentIndexChanged, on_comboBox_H_currentIndexChanged,
//   on_horizontalSlider_LCut_valueChanged and on_horizontalSlider_HCut_valueChanged;
// ZP_EQ5_SLOTS_AFTER_SLIDER1 all of them but on_horizontalSlider_DB1_valueChanged
// (for a page with its own slot for band 1's slider). Of band n (1..5, band
// index b), ZP_EQ5_SLOT_SLIDER defines on_horizontalSlider_DBn_valueChanged,
// ZP_EQ5_SLOT_FIELDS on_lineEdit_EQ_DBn_editingFinished,
// on_lineEdit_EQ_Freqn_editingFinished and on_doubleSpinBox_Qn_editingFinished,
// ZP_EQ5_SLOT_BAND all four.
#define ZP_EQ5_SLOT_FIELDS(Class, editor, n, b)                                                 \
    void Class::on_lineEdit_EQ_DB##n##_editingFinished() { editor.bandGainText(b); }            \
    void Class::on_lineEdit_EQ_Freq##n##_editingFinished() { editor.bandFreqText(b); }          \
    void Class::on_doubleSpinBox_Q##n##_editingFinished() { editor.bandQBox(b); }
#define ZP_EQ5_SLOT_SLIDER(Class, editor, n, b)                                                 \
    void Class::on_horizontalSlider_DB##n##_valueChanged(int v) { editor.bandSlider(b, v); }
#define ZP_EQ5_SLOT_BAND(Class, editor, n, b)                                                   \
    ZP_EQ5_SLOT_SLIDER(Class, editor, n, b)                                                     \
    ZP_EQ5_SLOT_FIELDS(Class, editor, n, b)
#define ZP_EQ5_SLOTS_AFTER_SLIDER1(Class, editor)                                               \
    ZP_EQ5_SLOT_FIELDS(Class, editor, 1, 0)                                                     \
    ZP_EQ5_SLOT_BAND(Class, editor, 2, 1)                                                       \
    ZP_EQ5_SLOT_BAND(Class, editor, 3, 2)                                                       \
    ZP_EQ5_SLOT_BAND(Class, editor, 4, 3)                                                       \
    ZP_EQ5_SLOT_BAND(Class, editor, 5, 4)                                                       \
    void Class::on_comboBox_L_currentIndexChanged(int index) { editor.cutType(0, index); }      \
    void Class::on_comboBox_H_currentIndexChanged(int index) { editor.cutType(1, index); }      \
    void Class::on_horizontalSlider_LCut_valueChanged(int v) { editor.cutSlider(0, v); }        \
    void Class::on_horizontalSlider_HCut_valueChanged(int v) { editor.cutSlider(1, v); }
#define ZP_EQ5_SLOTS(Class, editor)                                                             \
    ZP_EQ5_SLOT_SLIDER(Class, editor, 1, 0)                                                     \
    ZP_EQ5_SLOTS_AFTER_SLIDER1(Class, editor)
#define ZP_EQ5_SLOT_DECLARATIONS                                                                \
    void on_horizontalSlider_DB1_valueChanged(int v);                                           \
    void on_horizontalSlider_DB2_valueChanged(int v);                                           \
    void on_horizontalSlider_DB3_valueChanged(int v);                                           \
    void on_horizontalSlider_DB4_valueChanged(int v);                                           \
    void on_horizontalSlider_DB5_valueChanged(int v);                                           \
    void on_lineEdit_EQ_DB1_editingFinished();                                                  \
    void on_lineEdit_EQ_DB2_editingFinished();                                                  \
    void on_lineEdit_EQ_DB3_editingFinished();                                                  \
    void on_lineEdit_EQ_DB4_editingFinished();                                                  \
    void on_lineEdit_EQ_DB5_editingFinished();                                                  \
    void on_lineEdit_EQ_Freq1_editingFinished();                                                \
    void on_lineEdit_EQ_Freq2_editingFinished();                                                \
    void on_lineEdit_EQ_Freq3_editingFinished();                                                \
    void on_lineEdit_EQ_Freq4_editingFinished();                                                \
    void on_lineEdit_EQ_Freq5_editingFinished();                                                \
    void on_doubleSpinBox_Q1_editingFinished();                                                 \
    void on_doubleSpinBox_Q2_editingFinished();                                                 \
    void on_doubleSpinBox_Q3_editingFinished();                                                 \
    void on_doubleSpinBox_Q4_editingFinished();                                                 \
    void on_doubleSpinBox_Q5_editingFinished();                                                 \
    void on_comboBox_L_currentIndexChanged(int index);                                          \
    void on_comboBox_H_currentIndexChanged(int index);                                          \
    void on_horizontalSlider_LCut_valueChanged(int v);                                          \
    void on_horizontalSlider_HCut_valueChanged(int v);
// A page's EQ reload and band operations (send a band's value, show it in
// its fields), each one call of its EqEditor member editor; declared in the
// page's public section by ZP_EQ_BAND_OPERATION_DECLARATIONS. Defines
// reloadEQ, sendBandGain, sendBandFreq, sendBandQ, setBandGainText,
// setBandFreqText and setBandQ.
#define ZP_EQ_BAND_OPERATIONS(Class, editor)                                                    \
    void Class::reloadEQ() { editor.reload(); }                                                 \
    void Class::sendBandGain(int band, bool updateChart) { editor.sendBandGain(band, updateChart); } \
    void Class::sendBandFreq(int band, int hz, bool updateChart) { editor.sendBandFreq(band, hz, updateChart); } \
    void Class::sendBandQ(int band, float q, bool updateChart) { editor.sendBandQ(band, q, updateChart); } \
    void Class::setBandGainText(int band, float dB) { editor.showBandGain(band, dB); }          \
    void Class::setBandFreqText(int band, float hz) { editor.showBandFreq(band, hz); }          \
    void Class::setBandQ(int band, float q) { editor.showBandQ(band, q); }
#define ZP_EQ_BAND_OPERATION_DECLARATIONS                                                       \
    void reloadEQ() override;                                                                   \
    void sendBandGain(int band, bool updateChart);                                              \
    void sendBandFreq(int band, int hz, bool updateChart);                                      \
    void sendBandQ(int band, float q, bool updateChart);                                        \
    void setBandGainText(int band, float dB);                                                   \
    void setBandFreqText(int band, float hz);                                                   \
    void setBandQ(int band, float q);

namespace DetailCore {

// Whether a record type has the shelf fields of bands 1 and 5.
template <class R, class = void>
struct HasShelves : std::false_type {
};
template <class R>
struct HasShelves<R, std::void_t<decltype(R::lowShelf), decltype(R::highShelf)>> : std::true_type {
};

// The cut type index 0..6 a page shows for a stored type: a type outside
// the list shows as 0 ("Bypass"), as on a page built anew.
int shownCutType(int type);

struct EqWidgets {
    QVector<ChannelSections::EqBand> bands;
    ChannelSections::EqCut cut[2];
    QToolButton *shelf[2] = {nullptr, nullptr}; // bands 1 and last: shelf ...
    QToolButton *pass[2] = {nullptr, nullptr};  // ... and peak buttons (optional)
};

template <class R>
class EqEditor
{
public:
    // Points of the edit path a page may trace (its own debug lines).
    enum TracePoint {
        TraceBandGain,  // a band's gain goes out (band)
        TraceBandFreq,  // a band's frequency goes out (band)
        TraceBandQ,     // a band's Q goes out (band)
        TraceChartEdit, // a chart drag arrives (its index)
        TraceChartBand  // a chart drag of a band is stored (band)
    };
    std::function<void(TracePoint, int)> trace;

    // highCutFocus: focus on the high-cut slider selects the high-cut handle.
    void init(Chartview *c, const EqWidgets &w, const PageHooks<R> &h, bool highCutFocus = true)
    {
        chart = c;
        widgets = w;
        hooks = h;
        selectHighCutOnFocus = highCutFocus;
        eq.chart = c;
        eq.cut[0] = w.cut[0];
        eq.cut[1] = w.cut[1];
    }
    int bandCount() const { return widgets.bands.size(); }
    bool validBand(int b) const { return b >= 0 && b < bandCount(); }

    // ---- user edits ----
    // A band's frame carries its gain, frequency and Q: the link partner
    // takes all three, as the console stores them.
    void mirrorBand(int b)
    {
        hooks.mirror([b](R &p, const R &o) {
            p.eqGain[b] = o.eqGain[b];
            p.eqQ[b] = o.eqQ[b];
            p.eqFreq[b] = o.eqFreq[b];
        });
    }
    void bandSlider(int b, int v)
    {
        if (!hooks.editable() || !validBand(b))
            return;
        hooks.own()->eqGain[b] = v;
        sendBandGain(b, true);
        mirrorBand(b);
    }
    void bandGainText(int b)
    {
        if (!hooks.editable() || releasingFocus || !validBand(b))
            return;
        hooks.own()->eqGain[b] = ChannelSections::gainTextValue(widgets.bands[b].gain->text());
        sendBandGain(b, true);
        releaseFocus(widgets.bands[b].gain);
        mirrorBand(b);
    }
    void bandFreqText(int b)
    {
        if (!hooks.editable() || releasingFocus || !validBand(b))
            return;
        const int hz = ChannelSections::freqTextHz(widgets.bands[b].freq->text());
        hooks.own()->eqFreq[b] = AllData::freqToValue(hz);
        sendBandFreq(b, hz, true);
        releaseFocus(widgets.bands[b].freq);
        mirrorBand(b);
    }
    void bandQBox(int b)
    {
        if (!hooks.editable() || releasingFocus || !validBand(b))
            return;
        auto *box = static_cast<DDoubleSpinBox *>(widgets.bands[b].q);
        const float q = float(box->value());
        hooks.own()->eqQ[b] = ChannelSections::qValue(q);
        sendBandQ(b, q, true);
        if (box->isEnterPressed())
            releaseFocus(box);
        mirrorBand(b);
    }
    void cutType(int side, int index)
    {
        if (!hooks.editable())
            return;
        R &r = *hooks.own();
        if (side == 0) {
            r.lowCutType = index;
            chart->setLowCutType(index);
            hooks.emitCommand(CMD_LOW_CUT_TYPE);
            hooks.mirror([](R &p, const R &o) { p.lowCutType = o.lowCutType; });
        } else {
            r.highCutType = index;
            chart->setHighCutType(index);
            hooks.emitCommand(CMD_HIGH_CUT_TYPE);
            hooks.mirror([](R &p, const R &o) { p.highCutType = o.highCutType; });
        }
    }
    void cutSlider(int side, int v)
    {
        if (!hooks.editable())
            return;
        ChannelSections::selectHandle(chart, side == 0 ? chartmath::LowCutPoint : chartmath::HighCutPoint);
        const int hz = chart->setCutSliderPos(side, v);
        if (hz <= 0) {
            // The chart has no axis yet: no frequency to store.
            ZP_LOG() << "cut slider ignored, chart not laid out";
            return;
        }
        R &r = *hooks.own();
        (side == 0 ? r.lowCutFreq : r.highCutFreq) = AllData::freqToValue(hz);
        widgets.cut[side].label->setText(QString::number(hz) + "Hz");
        hooks.emitCommand(side == 0 ? CMD_LOW_CUT_FREQ : CMD_HIGH_CUT_FREQ);
        if (side == 0)
            hooks.mirror([](R &p, const R &o) { p.lowCutFreq = o.lowCutFreq; });
        else
            hooks.mirror([](R &p, const R &o) { p.highCutFreq = o.highCutFreq; });
    }
    // A shelf (shelf true) or peak button of band 1 (side 0) or the last band.
    void setShelf(int side, bool shelf)
    {
        if constexpr (HasShelves<R>::value)
            storeShelf(side, shelf);
    }

private:
    void storeShelf(int side, bool shelf)
    {
        if (!hooks.editable())
            return;
        R &r = *hooks.own();
        if (side == 0) {
            r.lowShelf = shelf ? 127 : 0;
            hooks.emitCommand(CMD_EQ_LOW_SHELF);
            hooks.mirror([](R &p, const R &o) { p.lowShelf = o.lowShelf; });
        } else {
            r.highShelf = shelf ? 127 : 0;
            hooks.emitCommand(CMD_EQ_HIGH_SHELF);
            hooks.mirror([](R &p, const R &o) { p.highShelf = o.highShelf; });
        }
        styleShelf(side, true);
    }

public:
    // ---- chart and home page ----
    void setEQParam(const GEQ_Param &p)
    {
        R *r = hooks.own();
        if (!r)
            return;
        Muted muted(hooks.editsEnabled);
        traced(TraceChartEdit, p.index);
        if (validBand(p.index)) {
            const int b = p.index;
            r->eqFreq[b] = AllData::freqToValue(p.freq);
            r->eqGain[b] = AllData::gainToValue(p.gain);
            r->eqQ[b] = ChannelSections::chartQValue(p.q);
            traced(TraceChartBand, b);
            sendBandGain(b, false);
            sendBandFreq(b, AllData::valueToFreq(r->eqFreq[b]), false);
            const float q = float(r->eqQ[b]) / 10;
            sendBandQ(b, q, false);
            // The handle and the fields keep what went out, not the drag's
            // unrounded values.
            chart->setSelectedBand(float(AllData::valueToFreq(r->eqFreq[b])), AllData::valueToGain(r->eqGain[b]), q);
            mirrorBand(b);
        } else if (p.index == chartmath::LowCutPoint || p.index == chartmath::HighCutPoint) {
            const int side = p.index == chartmath::LowCutPoint ? 0 : 1;
            (side == 0 ? r->lowCutFreq : r->highCutFreq) = AllData::freqToValue(p.freq);
            widgets.cut[side].slider->setValue(chart->cutSliderPos(side));
            widgets.cut[side].label->setText(QString::number(p.freq) + "Hz");
            hooks.emitCommand(side == 0 ? CMD_LOW_CUT_FREQ : CMD_HIGH_CUT_FREQ);
            if (side == 0)
                hooks.mirror([](R &q, const R &o) { q.lowCutFreq = o.lowCutFreq; });
            else
                hooks.mirror([](R &q, const R &o) { q.highCutFreq = o.highCutFreq; });
        }
    }
    void updateCutControls()
    {
        const R *r = hooks.own();
        if (!r)
            return;
        Muted muted(hooks.editsEnabled);
        widgets.cut[0].label->setText(QString::number(AllData::valueToFreq(r->lowCutFreq)) + "Hz");
        widgets.cut[1].label->setText(QString::number(AllData::valueToFreq(r->highCutFreq)) + "Hz");
        widgets.cut[0].slider->setValue(chart->cutSliderPos(0));
        widgets.cut[1].slider->setValue(chart->cutSliderPos(1));
    }
    void focusBand(int b)
    {
        if (validBand(b))
            widgets.bands[b].slider->setFocus(Qt::OtherFocusReason);
    }
    // From the page's event filter on FocusIn: selects the handle of the
    // slider that takes the focus.
    void focusIn(QObject *watched)
    {
        int handle = -1;
        for (int b = 0; b < bandCount(); ++b)
            if (watched == widgets.bands[b].slider)
                handle = b;
        if (watched == widgets.cut[0].slider)
            handle = chartmath::LowCutPoint;
        if (selectHighCutOnFocus && watched == widgets.cut[1].slider)
            handle = chartmath::HighCutPoint;
        if (handle >= 0)
            ChannelSections::selectHandle(chart, handle);
    }
    // ---- refreshes (the caller has cleared the guard) ----
    // Chart and EQ widgets from the record, drawing off; endLoad draws again.
    void beginLoad()
    {
        const R &r = *hooks.own();
        chart->setCutSelectable(true);
        chart->setHighCutVisible(true);
        chart->setLowCutVisible(true);
        chart->setDrawEnabled(false);
        chart->setGEQData(chartData(r));
        drawnRecord = &r;
        drawnLoad = chart->loadCount();
        showEqFields(r, true);
    }
    void endLoad() { chart->setDrawEnabled(true); }
    // A page's redraw from the store: nothing while no record is loaded;
    // the guard closed for its run, so nothing is sent; the EQ widgets and
    // the chart from the record around draw(record), which shows the rest.
    template <class F>
    void redraw(F draw)
    {
        R *r = hooks.own();
        if (!r)
            return;
        Muted muted(hooks.editsEnabled);
        // The chart's selection is the user's: a redraw selects no shelf.
        QScopedValueRollback<bool> quiet(redrawing, true);
        const bool sameLoad = r == drawnRecord && chart->loadCount() == drawnLoad;
        if (!sameLoad || !chartShows(*r)) {
            beginLoad();
            draw(*r);
            endLoad();
        } else {
            // The chart shows the record already: it is not drawn again, and
            // its selection stays.
            showEqFields(*r, false);
            draw(*r);
        }
        selectConsolePick(*r, sameLoad);
    }

    // reloadEQ: the bands only; band types and cut data stay as the chart holds them.
    void reload()
    {
        const R *r = hooks.own();
        if (!r)
            return;
        Muted muted(hooks.editsEnabled);
        GEQ_Data d = chart->getGEQData();
        fillBands(d, *r);
        chart->setDrawEnabled(false);
        chart->setGEQData(d);
        showBands(*r);
        chart->setDrawEnabled(true);
    }
    // The whole EQ again from the record (the effect returns' reloadEQ):
    // bands, both shelf pairs, cut types, then the cut controls; the chart
    // draws once and keeps no handle selected.
    void reloadWithCuts()
    {
        const R *r = hooks.own();
        if (!r)
            return;
        {
            Muted muted(hooks.editsEnabled);
            GEQ_Data d = chart->getGEQData();
            fillBands(d, *r);
            if constexpr (HasShelves<R>::value) {
                if (hasShelves()) {
                    d.type[0] = r->lowShelf;
                    d.type[bandCount() - 1] = r->highShelf;
                }
            }
            d.cutFreq[0] = float(AllData::valueToFreq(r->lowCutFreq));
            d.cutFreq[1] = float(AllData::valueToFreq(r->highCutFreq));
            d.cutType[0] = shownCutType(r->lowCutType);
            d.cutType[1] = shownCutType(r->highCutType);
            d.bandCount = bandCount();
            chart->setDrawEnabled(false);
            chart->setGEQData(d);
            showBands(*r);
            refreshCutType(0);
            refreshCutType(1);
            styleShelf(0, false);
            styleShelf(1, false);
            chart->setDrawEnabled(true);
        }
        updateCutControls();
    }

    void refreshCutType(int side, bool withChart = true)
    {
        const R &r = *hooks.own();
        const int type = shownCutType(side == 0 ? r.lowCutType : r.highCutType);
        widgets.cut[side].type->setCurrentIndex(type);
        if (!withChart)
            return;
        if (side == 0)
            chart->setLowCutType(type);
        else
            chart->setHighCutType(type);
    }
    // Shelf and peak buttons of a side from the record; select: the band
    // becomes the chart's selected point first.
    void styleShelf(int side, bool select)
    {
        if constexpr (HasShelves<R>::value)
            styleShelfNow(side, select);
    }

    // ---- band operations ----
    void sendBandGain(int b, bool updateChart)
    {
        if (!hooks.own() || !validBand(b))
            return;
        traced(TraceBandGain, b);
        ChannelSections::selectHandle(chart, b);
        const float x = AllData::valueToGain(hooks.own()->eqGain[b]);
        if (updateChart)
            chart->setSelectedGain(x);
        showBandGain(b, x);
        hooks.emitCommand(CMD_EQ_BAND, b);
    }

private:
    void styleShelfNow(int side, bool select)
    {
        const R *r = hooks.own();
        if (!r || !hasShelves())
            return;
        const int value = side == 0 ? r->lowShelf : r->highShelf;
        const int band = side == 0 ? 0 : bandCount() - 1;
        ChannelSections::styleShelf(widgets.shelf[side], widgets.pass[side], value);
        if (select && !redrawing)
            ChannelSections::selectHandle(chart, band);
        chart->setBandType(band, value);
    }

public:
    void sendBandFreq(int b, int hz, bool updateChart)
    {
        if (!hooks.own() || !validBand(b))
            return;
        traced(TraceBandFreq, b);
        ChannelSections::selectHandle(chart, b);
        if (updateChart)
            chart->setSelectedFreq(float(hz));
        showBandFreq(b, float(hz));
        hooks.emitCommand(CMD_EQ_BAND, b);
    }
    void sendBandQ(int b, float q, bool updateChart)
    {
        if (!hooks.own() || !validBand(b))
            return;
        traced(TraceBandQ, b);
        ChannelSections::selectHandle(chart, b);
        if (updateChart)
            chart->setSelectedQ(q);
        showBandQ(b, q);
        hooks.emitCommand(CMD_EQ_BAND, b);
    }
    void showBandGain(int b, float dB)
    {
        if (!hooks.own() || !validBand(b))
            return;
        ControlKit::showText(widgets.bands[b].gain, QString::number(double(dB), 'f', 1));
        widgets.bands[b].slider->setValue(hooks.own()->eqGain[b]);
    }
    void showBandFreq(int b, float hz)
    {
        if (validBand(b))
            ControlKit::showText(widgets.bands[b].freq, QString::number(double(hz), 'g', 6));
    }
    void showBandQ(int b, float q)
    {
        if (validBand(b))
            ChannelSections::showQ(widgets.bands[b].q, double(q));
    }

private:
    void traced(TracePoint point, int index) const
    {
        if (trace)
            trace(point, index);
    }
    bool hasShelves() const { return widgets.shelf[0] && widgets.shelf[1] && widgets.pass[0] && widgets.pass[1]; }
    // What the chart shows of a record.
    GEQ_Data chartData(const R &r) const
    {
        GEQ_Data d;
        fillBands(d, r);
        if constexpr (HasShelves<R>::value) {
            if (hasShelves()) {
                d.type[0] = r.lowShelf;
                d.type[bandCount() - 1] = r.highShelf;
            }
        }
        d.cutFreq[0] = float(AllData::valueToFreq(r.lowCutFreq));
        d.cutFreq[1] = float(AllData::valueToFreq(r.highCutFreq));
        d.cutType[0] = shownCutType(r.lowCutType);
        d.cutType[1] = shownCutType(r.highCutType);
        d.bandCount = bandCount();
        return d;
    }
    bool chartShows(const R &r) const
    {
        const GEQ_Data want = chartData(r);
        const GEQ_Data shown = chart->getGEQData();
        if (want.bandCount != shown.bandCount)
            return false;
        for (int i = 0; i < want.bandCount && i < chartmath::MaxBands; ++i)
            if (chart->shownFreq(want.freq[i]) != shown.freq[i] || want.gain[i] != shown.gain[i] || want.q[i] != shown.q[i]
                || want.type[i] != shown.type[i])
                return false;
        for (int side = 0; side < 2; ++side)
            if (want.cutFreq[side] != shown.cutFreq[side] || want.cutType[side] != shown.cutType[side])
                return false;
        return true;
    }
    // The band fields, shelf buttons, cut labels, sliders and types from
    // the record; withChart: the chart takes the band and cut types too.
    void showEqFields(const R &r, bool withChart)
    {
        showBands(r);
        if constexpr (HasShelves<R>::value) {
            if (hasShelves()) {
                ChannelSections::styleShelf(widgets.shelf[0], widgets.pass[0], r.lowShelf);
                ChannelSections::styleShelf(widgets.shelf[1], widgets.pass[1], r.highShelf);
                if (withChart) {
                    chart->setBandType(0, r.lowShelf);
                    chart->setBandType(bandCount() - 1, r.highShelf);
                }
            }
        }
        const GEQ_Data d = chart->getGEQData();
        for (int side = 0; side < 2; ++side) {
            const int hz = int(d.cutFreq[side]);
            widgets.cut[side].label->setText(QString::number(double(hz), 'g', 6) + "Hz");
            widgets.cut[side].slider->setValue(chart->cutSliderPos(side));
        }
        refreshCutType(0, withChart);
        refreshCutType(1, withChart);
    }
    void fillBands(GEQ_Data &d, const R &r) const
    {
        for (int i = 0; i < bandCount(); ++i) {
            d.gain[i] = AllData::valueToGain(r.eqGain[i]);
            d.q[i] = float(r.eqQ[i]) / 10;
            d.freq[i] = float(AllData::valueToFreq(r.eqFreq[i]));
        }
    }
    void showBands(const R &r)
    {
        for (int i = 0; i < bandCount(); ++i) {
            showBandGain(i, AllData::valueToGain(r.eqGain[i]));
            showBandFreq(i, float(AllData::valueToFreq(r.eqFreq[i])));
            showBandQ(i, float(r.eqQ[i]) / 10);
        }
    }
    // The handle of the console's newest EQ change of the record shown
    // since the last redraw becomes the chart's selected one, unless the
    // user drags a handle; a page that loads another record selects none.
    void selectConsolePick(const R &r, bool sameLoad)
    {
        const quint64 seen = picksSeen;
        picksSeen = EqPick::count();
        const EqPick::Pick pick = EqPick::of(&r);
        if (!sameLoad || pick.serial <= seen || chart->isDragging())
            return;
        const int handle = EqPick::handleOf(pick, bandCount(), hasShelves());
        if (handle >= 0)
            ChannelSections::selectHandle(chart, handle);
    }
    // The editingFinished that a field's focus loss raises after an edit is
    // the same edit: no second frame.
    void releaseFocus(QWidget *field)
    {
        releasingFocus = true;
        field->clearFocus();
        releasingFocus = false;
    }

    Chartview *chart = nullptr;
    EqWidgets widgets;
    ChannelSections::EqSection eq;
    PageHooks<R> hooks;
    bool selectHighCutOnFocus = true;
    bool releasingFocus = false;
    // The record the chart was last loaded with by this editor, and when.
    const R *drawnRecord = nullptr;
    int drawnLoad = -1;
    bool redrawing = false;
    // The console's EQ picks counted at the last redraw.
    quint64 picksSeen = 0;
};

// Widget bundles read from a form by the object names the channel-strip
// forms share (lineEdit_EQ_DB1.., horizontalSlider_Start_time_Gate, ...).
template <class Ui>
EqWidgets eqWidgetsOf(Ui *ui)
{
    EqWidgets w;
    w.bands = {{ui->lineEdit_EQ_DB1, ui->lineEdit_EQ_Freq1, ui->doubleSpinBox_Q1, ui->horizontalSlider_DB1},
               {ui->lineEdit_EQ_DB2, ui->lineEdit_EQ_Freq2, ui->doubleSpinBox_Q2, ui->horizontalSlider_DB2},
               {ui->lineEdit_EQ_DB3, ui->lineEdit_EQ_Freq3, ui->doubleSpinBox_Q3, ui->horizontalSlider_DB3},
               {ui->lineEdit_EQ_DB4, ui->lineEdit_EQ_Freq4, ui->doubleSpinBox_Q4, ui->horizontalSlider_DB4},
               {ui->lineEdit_EQ_DB5, ui->lineEdit_EQ_Freq5, ui->doubleSpinBox_Q5, ui->horizontalSlider_DB5}};
    w.cut[0] = {ui->label_LCut, ui->horizontalSlider_LCut, ui->comboBox_L};
    w.cut[1] = {ui->label_HCut, ui->horizontalSlider_HCut, ui->comboBox_H};
    w.shelf[0] = ui->toolButton_ls1;
    w.pass[0] = ui->toolButton_pass1;
    w.shelf[1] = ui->toolButton_ls5;
    w.pass[1] = ui->toolButton_pass5;
    return w;
}

// Band field validators, cut-box popups and the focus filter on the band and
// cut sliders of a page.
void setupEqEditors(QWidget *page, const EqWidgets &w);

} // namespace DetailCore
