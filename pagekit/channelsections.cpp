/*
 * Gives the channel pages one set of helpers for showing stored values in widgets and turning
 * typed text back into stored values. The functions keep no state: the caller hands over the
 * widgets, and only linkPartner reads the channel records directly. Several show functions call
 * setValue or setCurrentIndex, which can fire the page's own slots, so a page filling itself must
 * keep those from counting as edits.
 */
#include "channelsections.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <cmath>

#include "chartview.h"
#include "controlkit.h"
#include "dlistview.h"
#include "itemdelegate.h"
#include "overviewlooks.h"

namespace ChannelSections {

FramePair command(int kind, int channel, int type)
{
    return AllData::buildCommandPair(kind, channel, type, -1);
}

Input_Param *linkPartner(int channel)
{
    if (channel < 0 || channel > AllData::lastInputChannel)
        return nullptr;
    const int p = AllData::inputParams[channel].linkPartner;
    // The value 100 and a link to the channel itself both mean no partner and are sorted out
    // before the range check. Callers get null in each case and must test for it.
    if (p == 100 || p == channel || !AllData::checkIndex(p, 0, AllData::lastInputChannel, "link partner"))
        return nullptr;
    return &AllData::inputParams[p];
}

void styleOnOff(QToolButton *button, bool on)
{
    ControlKit::applySheet(button, on ? ControlKit::switchOnStyle : ControlKit::switchOffStyle);
}

void styleAssign(QToolButton *button, int value)
{
    ControlKit::applySheet(button, value != 0 ? assignOnStyle : assignOffStyle);
}

void setupFilterPopup(QComboBox *box, QWidget *owner)
{
    // The pop-up window's flags first, while it holds only the default list:
    // new flags re-parent the window with all it holds.
    if (QWidget *container = box->view()->parentWidget()) {
        container->setAttribute(Qt::WA_TranslucentBackground);
        container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    }
    auto *list = new DListView(owner);
    box->setView(list);
    list->setStyleSheet(QString::fromLatin1(filterPopupStyle));
    list->setItemDelegate(new ItemDelegate(owner));
}

void selectHandle(Chartview *chart, int handle)
{
    // Skipped when the handle is already selected, so repeated focus or slider events do not set
    // it again.
    if (chart->selectedPoint() != handle)
        chart->setSelectedPoint(handle);
}

void showBandGain(const EqSection &eq, int band, float dB, int stored)
{
    if (band < 0 || band >= EqBands)
        return;
    // The text takes the gain in dB with one decimal, the slider the stored step; the caller must
    // pass two values that belong together.
    eq.band[band].gain->setText(QString::number(double(dB), 'f', 1));
    eq.band[band].slider->setValue(stored);
}

void showBandFreq(const EqSection &eq, int band, float hz)
{
    if (band < 0 || band >= EqBands)
        return;
    eq.band[band].freq->setText(QString::number(double(hz), 'g', 6));
}

void showBandQ(const EqSection &eq, int band, float q)
{
    if (band < 0 || band >= EqBands)
        return;
    showQ(eq.band[band].q, double(q));
}

void showQ(QDoubleSpinBox *box, double q)
{
    // What setValue would keep: rounded to the box's decimals, then bounded.
    const double kept = qBound(box->minimum(), QString::number(q, 'f', box->decimals()).toDouble(), box->maximum());
    // Comparing with the raw q would see a difference at every refresh: in a box with one decimal,
    // 1.26 is kept as 1.3 and never equals 1.26.
    if (box->value() != kept)
        box->setValue(q);
}

void styleShelf(QToolButton *shelf, QToolButton *pass, int value)
{
    // Exactly one of the pair is lit: the shelf button for a nonzero value, the pass button for 0.
    ControlKit::applySheet(shelf, value != 0 ? shelfOnStyle : shelfOffStyle);
    ControlKit::applySheet(pass, value != 0 ? shelfOffStyle : shelfOnStyle);
}

void showCuts(const EqSection &eq, int lowHz, int highHz, int lowType, int highType)
{
    eq.cut[0].label->setText(QString::number(double(lowHz), 'g', 6) + "Hz");
    eq.cut[1].label->setText(QString::number(double(highHz), 'g', 6) + "Hz");
    // The slider positions come from the chart, not from lowHz and highHz, so the chart must
    // already hold the new cut frequencies.
    eq.cut[0].slider->setValue(eq.chart->cutSliderPos(0));
    eq.cut[1].slider->setValue(eq.chart->cutSliderPos(1));
    eq.cut[0].type->setCurrentIndex(lowType);
    eq.chart->setLowCutType(lowType);
    eq.cut[1].type->setCurrentIndex(highType);
    eq.chart->setHighCutType(highType);
}

int gainTextValue(const QString &text)
{
    // Text that is no number reads as 0 and so gives 0 dB; 15 is limited to 12 before the
    // conversion.
    float x = float(text.toDouble());
    if (x > 12)
        x = 12;
    if (x < -12)
        x = -12;
    return AllData::gainToValue(x);
}

int freqTextHz(const QString &text)
{
    // Unreadable text reads as 0 and ends at the lower limit, 20 Hz. Fractions are dropped: 1000.7
    // gives 1000.
    const float x = float(text.toDouble());
    if (x > 20000)
        return 20000;
    if (x < 20)
        return 20;
    return int(x);
}

int qValue(double q)
{
    // Stored in tenths, with halves rounded up: 0.75 becomes 7.5, then 8.
    return int(std::floor(float(q) * 10 + 0.5f));
}

int chartQValue(float q)
{
    // Adds no half before the conversion, unlike qValue, so the two are not interchangeable.
    return chartmath::truncInt(double(q * 10));
}

QString gateMsText(int v)
{
    return QString::number(v) + "ms";
}

QString gateThresholdText(int v)
{
    // Steps of 3 dB from -135 dB at 0; 45 shows 0dB.
    return QString::number(v * 3 - 135) + "dB";
}

QString compAttackText(int v)
{
    // Multiplied before dividing, as v / 127 in integers would be 0 for values below 127. The
    // fraction is dropped: 64 gives 251ms and 127 gives 500ms.
    return QString::number(v * 500 / 127) + "ms";
}

QString compReleaseText(int v)
{
    return QString::number(v * 2000 / 127) + "ms";
}

void styleCompType(const CompSection &c, int type)
{
    // A type outside 0 to 2 leaves all three buttons in the normal style.
    for (int i = 0; i < 3; ++i)
        ControlKit::applySheet(c.type[i], i == type ? typeSelectedStyle : typeNormalStyle);
}

void showDynamic(QSlider *slider, QLabel *label, int v, const QString &text)
{
    // A section without the control (the slave compressor has no output gain).
    if (slider)
        slider->setValue(v);
    if (label)
        label->setText(text);
}

void showSendLevel(const SendRow &row, int level, bool sliderFirst)
{
    // Moving the slider can run a slot that writes the label too. The order decides which write
    // stands: with sliderFirst the label set here comes last.
    if (sliderFirst)
        row.slider->setValue(level);
    ControlKit::setFaderLabel(row.value, level);
    if (!sliderFirst)
        row.slider->setValue(level);
}

void hideRow(const SendRow &row, bool keepRoom)
{
    // Kept room: the rows a smaller model shows stay where the full model
    // has them, lined up from the top of their columns.
    for (QWidget *w : {static_cast<QWidget *>(row.title), static_cast<QWidget *>(row.value),
                       static_cast<QWidget *>(row.slider), static_cast<QWidget *>(row.prePost)}) {
        // A row may lack some of its widgets, such as the pre/post control.
        if (!w)
            continue;
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(keepRoom);
        w->setSizePolicy(p);
        w->hide();
    }
}

int effectRowsShown(int model)
{
    // Model numbers other than 2, unknown ones included, get four rows.
    return model == 2 ? 2 : 4;
}

QVector<const char *> auxRowTitles(int model)
{
    // The row counts 8, 5 and 4 match the suffix table in PageRules::auxBusSuffix, so change both
    // together. The texts are only marked for translation; the caller translates them. An unknown
    // model gives an empty list.
    switch (model) {
    case 0:
        return {QT_TRANSLATE_NOOP("QLabel", "辅助1："), QT_TRANSLATE_NOOP("QLabel", "辅助2："),
                QT_TRANSLATE_NOOP("QLabel", "辅助3："), QT_TRANSLATE_NOOP("QLabel", "辅助4："),
                QT_TRANSLATE_NOOP("QLabel", "辅助5："), QT_TRANSLATE_NOOP("QLabel", "辅助6："),
                QT_TRANSLATE_NOOP("QLabel", "辅助7/8："), QT_TRANSLATE_NOOP("QLabel", "辅助9/10：")};
    case 1:
        return {QT_TRANSLATE_NOOP("QLabel", "辅助1/2："), QT_TRANSLATE_NOOP("QLabel", "辅助3/4："),
                QT_TRANSLATE_NOOP("QLabel", "辅助5/6："), QT_TRANSLATE_NOOP("QLabel", "辅助7/8："),
                QT_TRANSLATE_NOOP("QLabel", "辅助9/10：")};
    case 2:
        return {QT_TRANSLATE_NOOP("QLabel", "辅助1/2："), QT_TRANSLATE_NOOP("QLabel", "辅助3/4："),
                QT_TRANSLATE_NOOP("QLabel", "辅助5/6："), QT_TRANSLATE_NOOP("QLabel", "辅助7/8：")};
    default:
        return {};
    }
}

} // namespace ChannelSections
