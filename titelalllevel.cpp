/*
 * Builds the level meter strips for three mixer layouts and keeps them in step with the level
 * records in AllData. Each strip's constructor sets up its form, captions the meters and installs
 * the strip as their event filter. From then on a mouse press on a meter becomes enterInterface
 * with that meter's channel, and the button's click becomes enterMain. Levels are pulled, not
 * pushed: the meters change only when setLevelValue runs and copies the current records into them.
 */
#include "titelalllevel.h"

#include <QEvent>
#include <QPushButton>

#include "alldata.h"
#include "newvumeter.h"
#include "titelalllevelform.h"

TitelAllLevel::TitelAllLevel(QWidget *parent)
    : QWidget(parent)
{
}

namespace {
// When valid is false, the zeros are only filler, so callers must test valid before they use left
// or right.
struct Levels {
    bool valid;
    int left;
    int right;
};

// N is deduced from the array itself, so the bound follows its declared size: with 32 records,
// index 31 is read and 32 comes back invalid.
template <class Record, int N>
Levels levelsOf(const Record (&records)[N], int index)
{
    if (index < 0 || index >= N)
        return {false, 0, 0};
    return {true, records[index].meterLeft, records[index].meterRight};
}

// The record a meter shows.
Levels levelsOf(const StripMeterSpec &spec)
{
    switch (spec.record) {
    case REC_INPUT:
        return levelsOf(AllData::inputParams, spec.recordIndex);
    case REC_EFF:
        return levelsOf(AllData::effParams, spec.recordIndex);
    case REC_OUTPUT:
        return levelsOf(AllData::outputParams, spec.recordIndex);
    case REC_SLAVE_INPUT:
        return levelsOf(AllData::slaveInputParams, spec.recordIndex);
    case REC_SLAVE_EFF:
        return levelsOf(AllData::slaveEffParams, spec.recordIndex);
    case REC_SLAVE_OUTPUT:
        return levelsOf(AllData::slaveOutputParams, spec.recordIndex);
    default:
        return {false, 0, 0};
    }
}

template <class Meter>
void setLevels(Meter *meter, const Levels &levels)
{
    meter->setLeftValue(double(levels.left));
    meter->setRightValue(double(levels.right));
}

template <class Strip, class Form>
void buildModelStrip(Strip *strip, Form *ui)
{
    // setupUi has to come first, since the lines below use the meters and the button of the form.
    ui->setupUi(strip);
    TitleStripMeters(*ui).prepare(strip);
    QObject::connect(ui->pushButton, SIGNAL(clicked()), strip, SIGNAL(enterMain()));
}

template <class Strip>
bool filterMeterPress(Strip *strip, const Ui_TitelAllLevelStrip &ui, QObject *watched, QEvent *event)
{
    // Channel 0 is a real channel, hence the test for >= 0; -1 means no meter was pressed.
    const int channel = TitleStripMeters(ui).pressedChannel(watched, event);
    if (channel >= 0)
        emit strip->enterInterface(channel);
    return false; // the meter gets the press as well
}
} // namespace

void TitleStripMeters::prepare(QObject *filter) const
{
    for (const StripMeter &m : form.meters) {
        if (m.mono)
            m.mono->setText(m.spec.caption);
        else if (m.stereo)
            m.stereo->setText(m.spec.caption);
        else if (m.stereoInput)
            m.stereoInput->setText(m.spec.caption);
        if (QWidget *w = m.widget())
            w->installEventFilter(filter);
    }
}

void TitleStripMeters::setLevels() const
{
    for (const StripMeter &m : form.meters) {
        const Levels levels = levelsOf(m.spec);
        // A meter without a valid record keeps the value it already shows instead of dropping to
        // zero.
        if (!levels.valid)
            continue;
        // A mono meter takes the left level alone. The :: below is needed because this member
        // function hides the template of the same name.
        if (m.mono)
            m.mono->setLeftValue(double(levels.left));
        else if (m.stereo)
            ::setLevels(m.stereo, levels);
        else if (m.stereoInput)
            ::setLevels(m.stereoInput, levels);
    }
}

int TitleStripMeters::pressedChannel(const QObject *watched, const QEvent *event) const
{
    return event && event->type() == QEvent::MouseButtonPress ? channelOf(watched) : -1;
}

int TitleStripMeters::channelOf(const QObject *watched) const
{
    // Without this check, a null watched would match a meter whose widget() is null and return its
    // channel.
    if (!watched)
        return -1;
    for (const StripMeter &m : form.meters)
        if (m.widget() == watched)
            return m.spec.channel;
    return -1;
}

// ---- model strips ----

ZP32_TitelAllLevel::ZP32_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(parent), ui(new Ui_ZP32_TitelAllLevel)
{
    buildModelStrip(this, ui);
}

ZP32_TitelAllLevel::~ZP32_TitelAllLevel()
{
    // The constructor allocated ui with new, and this strip owns it.
    delete ui;
}

void ZP32_TitelAllLevel::setLevelValue()
{
    TitleStripMeters(*ui).setLevels();
}

bool ZP32_TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    return filterMeterPress(this, *ui, watched, event);
}

ZP24_TitelAllLevel::ZP24_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(parent), ui(new Ui_ZP24_TitelAllLevel)
{
    buildModelStrip(this, ui);
}

ZP24_TitelAllLevel::~ZP24_TitelAllLevel()
{
    delete ui;
}

void ZP24_TitelAllLevel::setLevelValue()
{
    // The helper holds only a reference to the form, so a temporary one per call is enough.
    TitleStripMeters(*ui).setLevels();
}

bool ZP24_TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    return filterMeterPress(this, *ui, watched, event);
}

ZP20_TitelAllLevel::ZP20_TitelAllLevel(QWidget *parent)
    : TitelAllLevel(parent), ui(new Ui_ZP20_TitelAllLevel)
{
    buildModelStrip(this, ui);
}

ZP20_TitelAllLevel::~ZP20_TitelAllLevel()
{
    delete ui;
}

void ZP20_TitelAllLevel::setLevelValue()
{
    TitleStripMeters(*ui).setLevels();
}

bool ZP20_TitelAllLevel::eventFilter(QObject *watched, QEvent *event)
{
    return filterMeterPress(this, *ui, watched, event);
}
