#pragma once
// Core of the detail pages (input, stereo, digital, effect, output, slave).
//
// DetailPage       the operations the home page calls on every detail page,
//                  so that it holds them in one table (channel range -> page).
// PageHooks<R>     what the core needs of a page: its edit guard, its record
//                  (nullptr while no channel is loaded), the record edits are
//                  mirrored into (the link partner, optional) and its send path.
// EqEditor<R>      the one EQ edit path for any band count (the widget bundle
//                  sets the count; shelf buttons optional): band fields and
//                  sliders, cut sliders and types, chart drags, loading, the
//                  EQ reload, the console refresh with its range checks, the
//                  focus selection of handles and the focus-release guard.
// Dynamics<R>      gate and compressor edits and refreshes; an optional record
//                  that gets only the output gain.
// SwitchEntry<R>   a page's id table of on/off buttons (stripSwitches gives
//                  the channel strips' one); StripControls<R> toggles, sends,
//                  mirrors and restyles by id, with the aux level sliders.
// SectionBar       the column of section buttons that scrolls the panel row.
// ...Of(ui)        widget bundles read from a form by the shared object names.
//
// R is the record type (Input_Param, Output_Param, EFF_Param, ...): the core
// reads and writes the fields by their names. Every edit tests the page's
// guard and that a channel is loaded, writes the record, sends, then mirrors;
// every refresh clears the guard for its run. The forms are built from the
// form kit (forms/formkit.h) and the sheets of detailstyles.h.
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalMapper>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVector>
#include <functional>
#include <type_traits>

#include "alldata.h"
#include "channelsections.h"
#include "chartmath.h"
#include "chartview.h"
#include "controlkit.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "log.h"
#include "pagehelpers.h"


// What the home page (and the slave container) calls on a detail page.
class DetailPage
{
public:
    virtual ~DetailPage() = default;
    virtual QWidget *pageWidget() = 0;
    // Makes ch (a channel of the page's range) the page's channel and fills
    // every widget and the chart from its record; sends nothing.
    virtual void loadChannel(int ch) = 0;
    // Rebuilds the bands from the record after a console EQ reset.
    virtual void reloadEQ() = 0;
    // Keyboard focus to the control of band 0..count-1; others do nothing.
    virtual void focusBand(int band) = 0;
    // A chart drag: band, low cut (100) or high cut (200).
    virtual void setEQParam(const GEQ_Param &param) = 0;
    // Cut labels and sliders again after the chart changed its size.
    virtual void updateCutControls() = 0;
    virtual void hideExpand() = 0;
    virtual void showExpand() = 0;
};


// The by-name slots of a five-band EQ form (gain sliders and fields, frequency
// fields, Q boxes, cut types and cut sliders), each one call of the page's
// EqEditor member editor. Used in the page's .cpp as ZP_EQ5_SLOTS(Page, eq),
// declared in its slots section by ZP_EQ5_SLOT_DECLARATIONS. A page with its
// own slot for band 1's slider uses ZP_EQ5_SLOTS_AFTER_SLIDER1 for the rest.
#define ZP_EQ5_SLOT_FIELDS(Class, editor, n, b)                                                 \
    void Class::on_lineEdit_EQ_DB##n##_editingFinished() { editor.bandGainText(b); }            \
    void Class::on_lineEdit_EQ_Freq##n##_editingFinished() { editor.bandFreqText(b); }          \
    void Class::on_doubleSpinBox_Q##n##_editingFinished() { editor.bandQBox(b); }
#define ZP_EQ5_SLOT_SLIDER(Class, editor, n, b)                                                 \
    void Class::on_horizontalSlider_DB##n##_valueChanged(int v) { editor.bandSlider(b, v); }
#define ZP_EQ5_SLOT_BAND(Class, editor, n, b)                                                   \
    ZP_EQ5_SLOT_SLIDER(Class, editor, n, b)                                                     \
    ZP_EQ5_SLOT_FIELDS(Class, editor, n, b)
// The DetailPage operations a page hands to its EqEditor member editor as
// they are, the expand button's hide and show, and the event filter that
// selects the chart handle of a focused slider.
#define ZP_DETAIL_PAGE_FORWARDS(Class, editor, expandButton)                                    \
    void Class::focusBand(int band) { editor.focusBand(band); }                                 \
    void Class::setEQParam(const GEQ_Param &param) { editor.setEQParam(param); }                \
    void Class::updateCutControls() { editor.updateCutControls(); }                             \
    void Class::hideExpand() { expandButton->hide(); }                                          \
    void Class::showExpand() { expandButton->show(); }                                          \
    bool Class::eventFilter(QObject *watched, QEvent *event)                                    \
    {                                                                                           \
        if (event->type() == QEvent::FocusIn)                                                   \
            editor.focusIn(watched);                                                            \
        return false;                                                                           \
    }
// The declarations of ZP_DETAIL_PAGE_FORWARDS but the event filter, in the
// page's public section.
#define ZP_DETAIL_PAGE_FORWARD_DECLARATIONS                                                     \
    void focusBand(int band) override;                                                          \
    void setEQParam(const GEQ_Param &param) override;                                           \
    void updateCutControls() override;                                                          \
    void hideExpand() override;                                                                 \
    void showExpand() override;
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
// In the order of the forms' slot lists (the pages' meta-objects keep it).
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
// page's public section by ZP_EQ_BAND_OPERATION_DECLARATIONS.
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

template <class R>
struct PageHooks {
    bool *editsEnabled = nullptr;
    std::function<R *()> record;
    std::function<R *()> partner;
    std::function<void(int command, int type)> send;

    R *own() const { return record ? record() : nullptr; }
    bool editable() const { return *editsEnabled && own(); }
    void emitCommand(int command, int type = -1) const { send(command, type); }
    template <typename F>
    void mirror(F copy) const
    {
        if (!partner)
            return;
        R *p = partner();
        R *o = own();
        if (p && o && p != o)
            copy(*p, *o);
    }
};

// Clears a guard for the run of a refresh and gives it back its value at
// the end (so a refresh inside another one does not open the guard early).
class Muted
{
public:
    explicit Muted(bool *flag) : flag(flag), before(*flag) { *flag = false; }
    ~Muted() { *flag = before; }
    Muted(const Muted &) = delete;
    Muted &operator=(const Muted &) = delete;

private:
    bool *flag;
    bool before;
};

// Whether a record type has the shelf fields of bands 1 and 5.
template <class R, class = void>
struct HasShelves : std::false_type {
};
template <class R>
struct HasShelves<R, std::void_t<decltype(R::lowShelf), decltype(R::highShelf)>> : std::true_type {
};

// Cut type index 0..6 from the console or the store; others are ignored.
inline bool validCutType(int type)
{
    return AllData::checkIndex(type, 0, 6, "cut type");
}

// ---- EQ ----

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
    void bandSlider(int b, int v)
    {
        if (!hooks.editable() || !validBand(b))
            return;
        hooks.own()->eqGain[b] = v;
        sendBandGain(b, true);
        hooks.mirror([b](R &p, const R &o) { p.eqGain[b] = o.eqGain[b]; });
    }
    void bandGainText(int b)
    {
        if (!hooks.editable() || releasingFocus || !validBand(b))
            return;
        hooks.own()->eqGain[b] = ChannelSections::gainTextValue(widgets.bands[b].gain->text());
        sendBandGain(b, true);
        releaseFocus(widgets.bands[b].gain);
        hooks.mirror([b](R &p, const R &o) { p.eqGain[b] = o.eqGain[b]; });
    }
    void bandFreqText(int b)
    {
        if (!hooks.editable() || releasingFocus || !validBand(b))
            return;
        const int hz = ChannelSections::freqTextHz(widgets.bands[b].freq->text());
        hooks.own()->eqFreq[b] = AllData::freqToValue(hz);
        sendBandFreq(b, hz, true);
        releaseFocus(widgets.bands[b].freq);
        hooks.mirror([b](R &p, const R &o) { p.eqFreq[b] = o.eqFreq[b]; });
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
        hooks.mirror([b](R &p, const R &o) { p.eqQ[b] = o.eqQ[b]; });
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
            sendBandFreq(b, p.freq, false);
            sendBandQ(b, p.q, false);
            hooks.mirror([b](R &q, const R &o) {
                q.eqGain[b] = o.eqGain[b];
                q.eqQ[b] = o.eqQ[b];
                q.eqFreq[b] = o.eqFreq[b];
            });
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
        const GEQ_Data shown = chart->getGEQData();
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
        // A stored type outside 0..6 leaves the chart's type as it was.
        d.cutType[0] = validCutType(r.lowCutType) ? r.lowCutType : shown.cutType[0];
        d.cutType[1] = validCutType(r.highCutType) ? r.highCutType : shown.cutType[1];
        d.bandCount = bandCount();
        chart->setDrawEnabled(false);
        chart->setGEQData(d);
        showBands(r);
        if constexpr (HasShelves<R>::value) {
            if (hasShelves()) {
                ChannelSections::styleShelf(widgets.shelf[0], widgets.pass[0], r.lowShelf);
                chart->setBandType(0, r.lowShelf);
                ChannelSections::styleShelf(widgets.shelf[1], widgets.pass[1], r.highShelf);
                chart->setBandType(bandCount() - 1, r.highShelf);
            }
        }
        for (int side = 0; side < 2; ++side) {
            const int hz = int(d.cutFreq[side]);
            widgets.cut[side].label->setText(QString::number(double(hz), 'g', 6) + "Hz");
            widgets.cut[side].slider->setValue(chart->cutSliderPos(side));
        }
        refreshCutType(0);
        refreshCutType(1);
    }
    void endLoad() { chart->setDrawEnabled(true); }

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
            if (validCutType(r->lowCutType))
                d.cutType[0] = r->lowCutType;
            if (validCutType(r->highCutType))
                d.cutType[1] = r->highCutType;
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

    // A console EQ message for the shown channel; false for other codes.
    bool refresh(int code, int value)
    {
        const R &r = *hooks.own();
        switch (code) {
        case MSG_LOW_CUT_FREQ:
        case MSG_HIGH_CUT_FREQ: {
            const int side = code == MSG_LOW_CUT_FREQ ? 0 : 1;
            const int hz = side == 0 ? r.lowCutFreq : r.highCutFreq;
            ChannelSections::selectHandle(chart, side == 0 ? chartmath::LowCutPoint : chartmath::HighCutPoint);
            widgets.cut[side].label->setText(QString::number(hz) + "Hz");
            chart->setCutFreq(side, hz);
            widgets.cut[side].slider->setValue(chart->cutSliderPos(side));
            return true;
        }
        case MSG_LOW_CUT_TYPE:
            refreshCutType(0);
            return true;
        case MSG_HIGH_CUT_TYPE:
            refreshCutType(1);
            return true;
        case MSG_EQ_BAND:
            if (AllData::checkIndex(value, 0, bandCount() - 1, "EQ band"))
                refreshBand(value);
            return true;
        case MSG_EQ_SHELF:
            if (hasShelves() && AllData::checkIndex(value, 0, 1, "shelf side"))
                styleShelf(value, true);
            return true;
        default:
            return false;
        }
    }
    void refreshCutType(int side)
    {
        const R &r = *hooks.own();
        const int type = side == 0 ? r.lowCutType : r.highCutType;
        if (!validCutType(type))
            return;
        widgets.cut[side].type->setCurrentIndex(type);
        if (side == 0)
            chart->setLowCutType(type);
        else
            chart->setHighCutType(type);
    }
    void refreshBand(int b)
    {
        const R &r = *hooks.own();
        ChannelSections::selectHandle(chart, b);
        const float gain = AllData::valueToGain(r.eqGain[b]);
        showBandGain(b, gain);
        chart->setSelectedGain(gain);
        const float freq = float(AllData::valueToFreq(r.eqFreq[b]));
        showBandFreq(b, freq);
        chart->setSelectedFreq(freq);
        const float q = float(r.eqQ[b]) / 10;
        showBandQ(b, q);
        chart->setSelectedQ(q);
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
        if (select)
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
        widgets.bands[b].gain->setText(QString::number(double(dB), 'f', 1));
        widgets.bands[b].slider->setValue(hooks.own()->eqGain[b]);
    }
    void showBandFreq(int b, float hz)
    {
        if (validBand(b))
            widgets.bands[b].freq->setText(QString::number(double(hz), 'g', 6));
    }
    void showBandQ(int b, float q)
    {
        if (validBand(b))
            widgets.bands[b].q->setValue(double(q));
    }

private:
    void traced(TracePoint point, int index) const
    {
        if (trace)
            trace(point, index);
    }
    bool hasShelves() const { return widgets.shelf[0] && widgets.shelf[1] && widgets.pass[0] && widgets.pass[1]; }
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
};

// ---- gate and compressor ----

enum GateParam { GateAttack, GateRelease, GateThreshold, GateHold };
enum CompParam { CompAttack, CompRelease, CompThreshold, CompRatio, CompGain };

template <class R>
class Dynamics
{
public:
    // gainPartner: a record that gets only the output gain (optional; the
    // hooks' partner gets every field).
    void init(const ChannelSections::GateSection &g, const ChannelSections::CompSection &c,
              const PageHooks<R> &h, std::function<R *()> gainPartner = nullptr)
    {
        gate = g;
        comp = c;
        hooks = h;
        gainOnly = std::move(gainPartner);
    }

    void gateEdit(GateParam which, int v)
    {
        if (!hooks.editable())
            return;
        int R::*field = gateField(which);
        hooks.own()->*field = v;
        gateLabel(which)->setText(gateText(which, v));
        hooks.emitCommand(CMD_GATE);
        hooks.mirror([field](R &p, const R &o) { p.*field = o.*field; });
    }
    void compEdit(CompParam which, int v)
    {
        if (!hooks.editable())
            return;
        int R::*field = compField(which);
        hooks.own()->*field = v;
        compLabel(which)->setText(compText(which, v));
        hooks.emitCommand(CMD_COMPRESSOR);
        hooks.mirror([field](R &p, const R &o) { p.*field = o.*field; });
        if (which == CompGain && gainOnly) {
            R *p = gainOnly();
            if (p && p != hooks.own())
                p->compGain = v;
        }
    }
    // Compressor type 0..2: styles the buttons (another type highlights
    // none), stores the type and sends it while edits are live.
    void compType(int type)
    {
        ChannelSections::styleCompType(comp, type);
        R *r = hooks.own();
        if (!r)
            return;
        r->compType = type;
        if (*hooks.editsEnabled)
            hooks.emitCommand(CMD_COMPRESSOR);
    }

    void showGate() { ChannelSections::showGate(gate, *hooks.own()); }
    void showComp() { ChannelSections::showComp(comp, *hooks.own()); }

    static QString gateText(GateParam which, int v)
    {
        return which == GateThreshold ? ChannelSections::gateThresholdText(v) : ChannelSections::gateMsText(v);
    }
    static QString compText(CompParam which, int v)
    {
        switch (which) {
        case CompAttack:
            return ChannelSections::compAttackText(v);
        case CompRelease:
            return ChannelSections::compReleaseText(v);
        case CompThreshold:
            return AllData::thresholdText(v);
        case CompRatio:
            return AllData::ratioText(v);
        default:
            return AllData::faderText(v);
        }
    }

private:
    static int R::*gateField(GateParam which)
    {
        switch (which) {
        case GateAttack:
            return &R::gateAttack;
        case GateRelease:
            return &R::gateRelease;
        case GateThreshold:
            return &R::gateThreshold;
        default:
            return &R::gateHold;
        }
    }
    static int R::*compField(CompParam which)
    {
        switch (which) {
        case CompAttack:
            return &R::compAttack;
        case CompRelease:
            return &R::compRelease;
        case CompThreshold:
            return &R::compThreshold;
        case CompRatio:
            return &R::compRatio;
        default:
            return &R::compGain;
        }
    }
    QLabel *gateLabel(GateParam which) const
    {
        QLabel *l[4] = {gate.attackLabel, gate.releaseLabel, gate.thresholdLabel, gate.holdLabel};
        return l[which];
    }
    QLabel *compLabel(CompParam which) const
    {
        QLabel *l[5] = {comp.attackLabel, comp.releaseLabel, comp.thresholdLabel, comp.ratioLabel, comp.gainLabel};
        return l[which];
    }

    ChannelSections::GateSection gate;
    ChannelSections::CompSection comp;
    PageHooks<R> hooks;
    std::function<R *()> gainOnly;
};

// ---- on/off buttons by id ----

// How a button shows its field.
enum class Look {
    Route,      // route on / off
    Switch,     // ControlKit::setSwitchStyle ("开" / "关")
    SwitchByte, // ControlKit::setSwitchStyleByte
    PrePost,    // ControlKit::setSwitchStyleFlat ("推子前" / "推子后")
    OnOff,      // switch on / off look, text left alone
    Own         // the page styles it itself
};

template <class R>
struct SwitchEntry {
    int id;
    int command;
    int type;              // -1: the command takes none
    int *(*field)(R &);
    bool mirrored;         // copied into the partner's record
    Look look;
};

// Flips the field (0 becomes 127, any other value 0), sends and mirrors.
template <class R>
void toggleAndSend(const SwitchEntry<R> &e, const PageHooks<R> &hooks)
{
    R *r = hooks.own();
    if (!r)
        return;
    int *f = e.field(*r);
    *f = PageRules::toggled(*f);
    hooks.emitCommand(e.command, e.type);
    if (e.mirrored) {
        auto field = e.field;
        hooks.mirror([field](R &p, R &o) { *field(p) = *field(o); });
    }
}

// Restyles the entry's button from the record; false for Look::Own.
template <class R>
bool styleSwitch(const SwitchEntry<R> &e, R &r, QToolButton *button)
{
    if (!button)
        return false;
    const int v = *e.field(r);
    switch (e.look) {
    case Look::Route:
        ChannelSections::styleAssign(button, v);
        return true;
    case Look::Switch:
        ControlKit::setSwitchStyle(v, button);
        return true;
    case Look::SwitchByte:
        ControlKit::setSwitchStyleByte(quint8(v), button);
        return true;
    case Look::PrePost:
        ControlKit::setSwitchStyleFlat(v, button);
        return true;
    case Look::OnOff:
        ChannelSections::styleOnOff(button, v != 0);
        return true;
    default:
        return false;
    }
}

// A send level slider moved: the level is the slider's value.
template <class R>
void levelEdit(const PageHooks<R> &hooks, int *(*field)(R &), QSlider *slider, int command, int type)
{
    R *r = hooks.own();
    if (!r)
        return;
    *field(*r) = slider->value();
    hooks.emitCommand(command, type);
    hooks.mirror([field](R &p, R &o) { *field(p) = *field(o); });
}

// ---- section bar ----

class SectionBar
{
public:
    // panels[0] is the start of the row (may be null); guard: the page's flag.
    // lastPastPanels: past the start of the last panel the last button is
    // marked (otherwise only at the scroll maximum).
    void init(QScrollArea *area, const QVector<QPushButton *> &buttons, const QVector<QWidget *> &panels,
              bool *guard, bool lastPastPanels = false);
    QPushButton *button(int i) const;
    // A section button: scrolls to its panel and marks it (allPushButtonSLot).
    void select(int i);
    // The row scrolled (ScrollBarValueChanged): marks the section in view.
    void scrolled(int value);
    // Past the last but one panel's start, the last but one section stays
    // marked up to the last panel's start, then the last (the output pages).
    void markEverySection(bool on) { everySection = on; }

private:
    bool everySection = false;
    QScrollArea *area = nullptr;
    QVector<QPushButton *> buttons;
    QVector<QWidget *> panels;
    bool *editsEnabled = nullptr;
    bool markLastPastPanels = false;
};

// The common contents margin of a layout, -1 when its four margins differ
// (the margin the section bars measure panel positions by).
int commonMargin(const QLayout *layout);

} // namespace DetailCore

namespace DetailCore {

// Element accessors for the id tables.
template <class R, int N>
int *subAssignAt(R &r)
{
    return &r.subAssign[N];
}
template <class R, int N>
int *auxPreFaderAt(R &r)
{
    return &r.auxPreFader[N];
}
template <class R, int N>
int *auxSendLevelAt(R &r)
{
    return &r.auxSendLevel[N];
}

// The buttons every channel strip (mono, stereo, digital) has: routing 0..5,
// EQ 100, compressor 101, pre/post 102..109, 48 V 124, gate 125 and the
// polarity under the page's own id.
template <class R>
QVector<SwitchEntry<R>> stripSwitches(int phaseId)
{
    return {
        {0, CMD_ASSIGN_L, 0, [](R &r) { return &r.assignLeft; }, false, Look::Route},
        {1, CMD_ASSIGN_R, 1, [](R &r) { return &r.assignRight; }, false, Look::Route},
        {2, CMD_SUB_ASSIGN, 0, &subAssignAt<R, 0>, true, Look::Route},
        {3, CMD_SUB_ASSIGN, 1, &subAssignAt<R, 1>, true, Look::Route},
        {4, CMD_SUB_ASSIGN, 2, &subAssignAt<R, 2>, true, Look::Route},
        {5, CMD_SUB_ASSIGN, 3, &subAssignAt<R, 3>, true, Look::Route},
        {100, CMD_EQ_SWITCH, -1, [](R &r) { return &r.eqOn; }, true, Look::Own},
        {101, CMD_COMP_SWITCH, -1, [](R &r) { return &r.compOn; }, true, Look::SwitchByte},
        {102, CMD_AUX_PRE_FADER, 0, &auxPreFaderAt<R, 0>, true, Look::PrePost},
        {103, CMD_AUX_PRE_FADER, 1, &auxPreFaderAt<R, 1>, true, Look::PrePost},
        {104, CMD_AUX_PRE_FADER, 2, &auxPreFaderAt<R, 2>, true, Look::PrePost},
        {105, CMD_AUX_PRE_FADER, 3, &auxPreFaderAt<R, 3>, true, Look::PrePost},
        {106, CMD_AUX_PRE_FADER, 4, &auxPreFaderAt<R, 4>, true, Look::PrePost},
        {107, CMD_AUX_PRE_FADER, 5, &auxPreFaderAt<R, 5>, true, Look::PrePost},
        {108, CMD_AUX_PRE_FADER, 6, &auxPreFaderAt<R, 6>, true, Look::PrePost},
        {109, CMD_AUX_PRE_FADER, 7, &auxPreFaderAt<R, 7>, true, Look::PrePost},
        {124, CMD_PHANTOM_48V, -1, [](R &r) { return &r.phantom48V; }, true, Look::OnOff},
        {125, CMD_GATE_SWITCH, -1, [](R &r) { return &r.gateOn; }, true, Look::SwitchByte},
        {phaseId, CMD_PHASE, -1, [](R &r) { return &r.phaseInvert; }, false, Look::Own},
    };
}

template <class R>
const SwitchEntry<R> *findSwitch(const QVector<SwitchEntry<R>> &table, int id)
{
    for (const SwitchEntry<R> &e : table)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The aux send level sliders' ids 6..13.
template <class R>
int *(*auxLevelField(int n))(R &)
{
    static int *(*const fields[8])(R &) = {&auxSendLevelAt<R, 0>, &auxSendLevelAt<R, 1>, &auxSendLevelAt<R, 2>,
                                           &auxSendLevelAt<R, 3>, &auxSendLevelAt<R, 4>, &auxSendLevelAt<R, 5>,
                                           &auxSendLevelAt<R, 6>, &auxSendLevelAt<R, 7>};
    return fields[n];
}

} // namespace DetailCore

namespace DetailCore {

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

template <class Ui>
ChannelSections::GateSection gateSectionOf(Ui *ui)
{
    ChannelSections::GateSection g;
    g.attack = ui->horizontalSlider_Start_time_Gate;
    g.release = ui->horizontalSlider_release_Gate;
    g.threshold = ui->horizontalSlider_Limiter_Gate;
    g.hold = ui->horizontalSlider_Hold;
    g.attackLabel = ui->label_Start_time_Gate;
    g.releaseLabel = ui->label_release_Gate;
    g.thresholdLabel = ui->label_Limiter_Gate;
    g.holdLabel = ui->label_Hold;
    return g;
}

template <class Ui>
ChannelSections::CompSection compSectionOf(Ui *ui)
{
    ChannelSections::CompSection c;
    c.attack = ui->horizontalSlider_Start_time;
    c.release = ui->horizontalSlider_release;
    c.threshold = ui->horizontalSlider_Limiter;
    c.ratio = ui->horizontalSlider_ratio;
    c.gain = ui->horizontalSlider_CompGain;
    c.attackLabel = ui->label_Start_time_Comp;
    c.releaseLabel = ui->label_release_Comp;
    c.thresholdLabel = ui->label_Limiter_Comp;
    c.ratioLabel = ui->label_ratio_Comp;
    c.gainLabel = ui->label_Gain_Comp;
    c.type[0] = ui->toolButton_compType1;
    c.type[1] = ui->toolButton_compType2;
    c.type[2] = ui->toolButton_compType3;
    return c;
}

// The five section buttons and their panels (the first is the row's start).
template <class Ui>
void initSectionBar(SectionBar &bar, Ui *ui, bool *guard)
{
    bar.init(ui->scrollArea,
             {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_send, ui->pushButton_gate, ui->pushButton_comp},
             {nullptr, ui->frame_EQ, ui->frame_send, ui->frame_Gate, ui->frame_limiter}, guard);
}

// Band field validators, cut-box popups and the focus filter on the band and
// cut sliders of a page.
void setupEqEditors(QWidget *page, const EqWidgets &w);

} // namespace DetailCore

namespace DetailCore {

// The groups and mappers of a channel strip page, created as children of the
// page and connected to its slots allButtonSlot_SW(int) (switch ids of
// stripSwitches except the polarity, shelf and peak buttons 120..123, aux
// level sliders 6..13), allButtonType(int), allPushButtonSLot(int) and
// ScrollBarValueChanged(int). The page adds its own further buttons.
struct StripGroups {
    QButtonGroup *switches = nullptr;
    QSignalMapper *auxLevels = nullptr;
    QButtonGroup *compTypes = nullptr;
    QSignalMapper *sections = nullptr;
};

// Section buttons mapped to 0.. and connected to allPushButtonSLot(int); the
// row's scroll bar to ScrollBarValueChanged(int), with its sheet.
QSignalMapper *buildSectionMapper(QWidget *page, QScrollArea *area, const QVector<QPushButton *> &buttons);

// The groups every channel strip form has (routing, aux levels, EQ and
// compressor switches, pre/post, shelf and peak buttons, compressor types).
template <class Ui>
StripGroups buildChannelGroups(QWidget *page, Ui *ui)
{
    StripGroups g;
    g.switches = new QButtonGroup(page);
    QToolButton *routes[6] = {ui->toolButton_to_L,    ui->toolButton_to_R,    ui->toolButton_to_SUB1,
                              ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
    for (int i = 0; i < 6; ++i)
        g.switches->addButton(routes[i], i);
    g.auxLevels = new QSignalMapper(page);
    QSlider *levels[8] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                          ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                          ui->horizontalSlider_AUX5_VOL_SEND, ui->horizontalSlider_AUX6_VOL_SEND,
                          ui->horizontalSlider_AUX7_VOL_SEND, ui->horizontalSlider_AUX8_VOL_SEND};
    for (int i = 0; i < 8; ++i) {
        g.auxLevels->setMapping(levels[i], 6 + i);
        QObject::connect(levels[i], SIGNAL(valueChanged(int)), g.auxLevels, SLOT(map()));
    }
    QObject::connect(g.auxLevels, SIGNAL(mapped(int)), page, SLOT(allButtonSlot_SW(int)));
    g.switches->addButton(ui->toolButton_eq_sw, 100);
    g.switches->addButton(ui->toolButton_comp_sw, 101);
    QToolButton *prePost[8] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                               ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                               ui->toolButton_auxiliary_Fader5, ui->toolButton_auxiliary_Fader6,
                               ui->toolButton_auxiliary_Fader7, ui->toolButton_auxiliary_Fader8};
    for (int i = 0; i < 8; ++i)
        g.switches->addButton(prePost[i], 102 + i);
    g.switches->addButton(ui->toolButton_ls1, 120);
    g.switches->addButton(ui->toolButton_ls5, 121);
    g.switches->addButton(ui->toolButton_pass1, 122);
    g.switches->addButton(ui->toolButton_pass5, 123);
    QObject::connect(g.switches, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));

    g.compTypes = new QButtonGroup(page);
    g.compTypes->addButton(ui->toolButton_compType1, 0);
    g.compTypes->addButton(ui->toolButton_compType2, 1);
    g.compTypes->addButton(ui->toolButton_compType3, 2);
    QObject::connect(g.compTypes, SIGNAL(buttonClicked(int)), page, SLOT(allButtonType(int)));
    return g;
}

// The switches of the slave channel strips (outputs 1..8 as ids 2..9, EQ 100,
// compressor 101, shelf and peak buttons 109..112), a child of the page
// connected to its allButtonSlot_SW(int). The page adds its own further buttons.
template <class Ui>
QButtonGroup *buildSlaveStripSwitches(QWidget *page, Ui *ui)
{
    auto *group = new QButtonGroup(page);
    QToolButton *outs[8] = {ui->toolButton_to_SUB1, ui->toolButton_to_SUB2, ui->toolButton_to_SUB3,
                            ui->toolButton_to_SUB4, ui->toolButton_to_SUB5, ui->toolButton_to_SUB6,
                            ui->toolButton_to_SUB7, ui->toolButton_to_SUB8};
    for (int i = 0; i < 8; ++i)
        group->addButton(outs[i], 2 + i);
    group->addButton(ui->toolButton_eq_sw, 100);
    group->addButton(ui->toolButton_comp_sw, 101);
    group->addButton(ui->toolButton_ls1, 109);
    group->addButton(ui->toolButton_ls5, 110);
    group->addButton(ui->toolButton_pass1, 111);
    group->addButton(ui->toolButton_pass5, 112);
    QObject::connect(group, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));
    return group;
}

template <class Ui>
StripGroups buildStripGroups(QWidget *page, Ui *ui)
{
    StripGroups g = buildChannelGroups(page, ui);
    g.switches->addButton(ui->toolButton_48V, 124);
    g.switches->addButton(ui->toolButton_gate_sw, 125);
    ui->pushButton_setting->setEnabled(false);
    g.sections = buildSectionMapper(page, ui->scrollArea,
                                    {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_send,
                                     ui->pushButton_gate, ui->pushButton_comp});
    return g;
}

} // namespace DetailCore

namespace DetailCore {

// The record whose compressor output gain follows the channel's: its link
// partner, when that is another channel of the input records.
inline Input_Param *compGainPartner(int channel)
{
    if (channel < 0 || channel > AllData::stereo2Channel)
        return nullptr;
    const int p = AllData::inputParams[channel].linkPartner;
    if (p == 100 || p == channel || !AllData::checkIndex(p, 0, AllData::stereo2Channel, "link partner"))
        return nullptr;
    return &AllData::inputParams[p];
}

// The polarity button: "正相" on the on look while normal, "反相" on the off
// look while inverted.
inline void showPhase(QToolButton *button, int inverted)
{
    if (inverted != 0) {
        button->setText(QCoreApplication::translate("QLabel", "反相"));
        ChannelSections::styleOnOff(button, false);
    } else {
        button->setText(QCoreApplication::translate("QLabel", "正相"));
        ChannelSections::styleOnOff(button, true);
    }
}

} // namespace DetailCore

namespace DetailCore {

// Aux send row n (0..7) of a channel-strip form.
template <class Ui>
ChannelSections::SendRow auxRowOf(Ui *ui, int n)
{
    QLabel *titles[8] = {ui->label_T_AUX1, ui->label_T_AUX2, ui->label_T_AUX3, ui->label_T_AUX4,
                         ui->label_T_AUX5, ui->label_T_AUX6, ui->label_T_AUX7, ui->label_T_AUX8};
    QLabel *values[8] = {ui->label_AUX1_VOL, ui->label_AUX2_VOL, ui->label_AUX3_VOL, ui->label_AUX4_VOL,
                         ui->label_AUX5_VOL, ui->label_AUX6_VOL, ui->label_AUX7_VOL, ui->label_AUX8_VOL};
    QSlider *sliders[8] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                           ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                           ui->horizontalSlider_AUX5_VOL_SEND, ui->horizontalSlider_AUX6_VOL_SEND,
                           ui->horizontalSlider_AUX7_VOL_SEND, ui->horizontalSlider_AUX8_VOL_SEND};
    QToolButton *buttons[8] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                               ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                               ui->toolButton_auxiliary_Fader5, ui->toolButton_auxiliary_Fader6,
                               ui->toolButton_auxiliary_Fader7, ui->toolButton_auxiliary_Fader8};
    return {titles[n], values[n], sliders[n], buttons[n]};
}

// The id-driven buttons and aux level sliders of a channel strip: the shared
// part of allButtonSlot_SW (edit) and updateControl (refresh).
template <class R>
class StripControls
{
public:
    enum Edit {
        NotHandled, // the page handles the id itself
        Handled,    // done (or declined): nothing more to do
        Restyle     // stored and sent: the page restyles the id
    };

    // auxRows: the eight aux send rows; eqSwitch: its look carries the
    // chart's bypass mark.
    void init(QWidget *owner, const QVector<SwitchEntry<R>> &t, QButtonGroup *g, EqEditor<R> *e, Chartview *c,
              QToolButton *eqSwitch, const QVector<ChannelSections::SendRow> &rows, const PageHooks<R> &h)
    {
        page = owner;
        table = t;
        group = g;
        eq = e;
        chart = c;
        eqOnOff = eqSwitch;
        auxRows = rows;
        hooks = h;
    }

    Edit edit(int id)
    {
        if (!hooks.editable())
            return Handled;
        if (id >= 6 && id <= 13) {
            levelEdit(hooks, auxLevelField<R>(id - 6), auxRows[id - 6].slider, CMD_AUX_SEND_LEVEL, id - 6);
            return Restyle;
        }
        if (id >= 120 && id <= 123) {
            eq->setShelf(id % 2 == 0 ? 0 : 1, id < 122);
            return Handled;
        }
        const SwitchEntry<R> *e = findSwitch(table, id);
        if (!e)
            return NotHandled;
        if (e->command == CMD_PHANTOM_48V && !PageRules::confirmPhantom(page))
            return Handled;
        toggleAndSend(*e, hooks);
        return Restyle;
    }

    // Restyles the control of id from the record; false when the id is the page's.
    bool refresh(int id)
    {
        R *r = hooks.own();
        if (!r)
            return true;
        if (id >= 6 && id <= 13) {
            ControlKit::setFaderLabel(auxRows[id - 6].value, r->auxSendLevel[id - 6]);
            return true;
        }
        if (id >= 120 && id <= 123) {
            eq->styleShelf(id % 2 == 0 ? 0 : 1, true);
            return true;
        }
        const SwitchEntry<R> *e = findSwitch(table, id);
        if (!e)
            return false;
        auto *button = static_cast<QToolButton *>(group->button(id));
        if (e->command == CMD_EQ_SWITCH)
            chart->setBypass(ControlKit::setSwitchStyle(r->eqOn, eqOnOff));
        else if (e->command == CMD_PHASE)
            showPhase(button, r->phaseInvert);
        else
            styleSwitch(*e, *r, button);
        return true;
    }

    // Fills the strip from the record on a load: the aux send rows, the ids
    // 0..5, 100..109 and 120..lastId, the compressor type buttons comp and the
    // compressor.
    void load(int lastId, Dynamics<R> &dynamics, const ChannelSections::CompSection &comp)
    {
        const R *r = hooks.own();
        if (!r)
            return;
        for (int n = 0; n < 8; ++n)
            ChannelSections::showSendLevel(auxRows[n], r->auxSendLevel[n], true);
        for (int id = 0; id <= 5; ++id)
            refresh(id);
        for (int id = 100; id <= 109; ++id)
            refresh(id);
        for (int id = 120; id <= lastId; ++id)
            refresh(id);
        ChannelSections::styleCompType(comp, r->compType);
        dynamics.showComp();
    }

    // Console changes the channel strips share, for the channel on show
    // (own) or another channel of the page (the EQ switch, the EQ block and
    // the aux send row then refresh the channel on show): the EQ, the EQ and
    // compressor switches, the compressor with its type buttons comp, the
    // routing, the aux levels and pre/post and the polarity (id phaseId).
    // false for codes the page handles itself.
    bool consoleRefresh(int code, int value, bool own, Dynamics<R> &dynamics,
                        const ChannelSections::CompSection &comp, int phaseId)
    {
        const R *r = hooks.own();
        if (!r)
            return true;
        switch (code) {
        case MSG_LOW_CUT_FREQ:
        case MSG_HIGH_CUT_FREQ:
        case MSG_LOW_CUT_TYPE:
        case MSG_HIGH_CUT_TYPE:
        case MSG_EQ_BAND:
        case MSG_EQ_SHELF:
            if (own)
                eq->refresh(code, value);
            return true;
        case MSG_EQ_SWITCH:
            refresh(100);
            return true;
        case MSG_COMP_SWITCH:
            if (own)
                refresh(101);
            return true;
        case MSG_COMPRESSOR:
            if (own) {
                dynamics.showComp();
                ChannelSections::styleCompType(comp, r->compType);
            }
            return true;
        case MSG_MAIN_ASSIGN:
            if (own && AllData::checkIndex(value, 0, 1, "assign side"))
                refresh(value);
            return true;
        case MSG_SUB_ASSIGN:
            if (own && AllData::checkIndex(value, 0, 3, "sub group"))
                refresh(value + 2);
            return true;
        case MSG_AUX_SEND_LEVEL:
            if (own && AllData::checkIndex(value, 0, 7, "aux bus"))
                ChannelSections::showSendLevel(auxRows[value], r->auxSendLevel[value], true);
            return true;
        case MSG_AUX_PRE_FADER:
            if (own && AllData::checkIndex(value, 0, 7, "aux bus"))
                refresh(102 + value);
            return true;
        case MSG_PHASE:
            if (own)
                refresh(phaseId);
            return true;
        case MSG_DATA:
            if (value == DATA_EQ_BLOCK) {
                eq->reload();
            } else if (value == DATA_AUX_SEND_ROW) {
                for (int n = 0; n < 8; ++n)
                    ChannelSections::showSendLevel(auxRows[n], r->auxSendLevel[n], true);
            }
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *page = nullptr;
    QVector<SwitchEntry<R>> table;
    QButtonGroup *group = nullptr;
    EqEditor<R> *eq = nullptr;
    Chartview *chart = nullptr;
    QToolButton *eqOnOff = nullptr;
    QVector<ChannelSections::SendRow> auxRows;
    PageHooks<R> hooks;
};

template <class Ui>
QVector<ChannelSections::SendRow> auxRowsOf(Ui *ui)
{
    QVector<ChannelSections::SendRow> rows;
    for (int n = 0; n < 8; ++n)
        rows.append(auxRowOf(ui, n));
    return rows;
}

} // namespace DetailCore
