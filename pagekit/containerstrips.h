#pragma once
// The channel strips of the container pages (the home page and the slave
// container): which widgets form a strip, the strip fields of a channel's
// record, and the steps both pages take on them: show a record, toggle mute
// or PFL, move the fader (each with the copies into a link partner's record),
// show the levels, spread a main bus level over the meter bars, and the
// button texts set after a language change.
#include <functional>
#include <QString>
#include <QStringList>

class DSlider;
class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;
class QWidget;
class Vumeter2;
struct Input_Param;

namespace ContainerStrips {

struct Widgets {
    QToolButton *mute = nullptr;
    QToolButton *pfl = nullptr;
    DSlider *fader = nullptr;
    QLabel *level = nullptr;
    Vumeter2 *meterLeft = nullptr;
    Vumeter2 *meterRight = nullptr;
};

template <class Ui>
Widgets inputOf(Ui *ui)
{
    return {ui->toolButton_Mute_Input, ui->toolButton_PFL_Input, ui->horizontalSlider_Input,
            ui->label_Input_Vol, ui->vumeter_in_L, ui->vumeter_in_R};
}

template <class Ui>
Widgets outputOf(Ui *ui)
{
    return {ui->toolButton_Mute_Output, ui->toolButton_PFL_Output, ui->horizontalSlider_Output,
            ui->label_Output_Vol, ui->vumeter_out_L, ui->vumeter_out_R};
}

// The strip fields of one record; all null while the strip has no channel.
// The partner's fields (a linked master input) take every value the strip
// stores.
struct Record {
    int *mute = nullptr;
    int *pfl = nullptr;
    int *fader = nullptr;
    const int *meterLeft = nullptr;
    const int *meterRight = nullptr;
    int *partnerMute = nullptr;
    int *partnerPfl = nullptr;
    int *partnerFader = nullptr;
    bool valid() const { return mute != nullptr; }
};

template <class R>
Record fieldsOf(R *r)
{
    Record f;
    if (r) {
        f.mute = &r->mute;
        f.pfl = &r->pfl;
        f.fader = &r->fader;
        f.meterLeft = &r->meterLeft;
        f.meterRight = &r->meterRight;
    }
    return f;
}

// Adds the partner's fields; a null partner adds nothing.
void addPartner(Record &record, Input_Param *partner);

void showMute(const Widgets &w, const Record &r);
void showPfl(const Widgets &w, const Record &r);
void showFader(const Widgets &w, const Record &r);
// PFL, mute and fader, in this order.
void show(const Widgets &w, const Record &r);

// A click on mute (pfl false) or PFL: flips the field (0 becomes 127, any
// other value 0), restyles the button, sends, then copies the field to the
// partner. Nothing while the strip has no record.
void toggle(const Widgets &w, const Record &r, bool pfl, const std::function<void()> &send);
// The fader moved to value: stores it, shows its label, sends, then copies
// it to the partner. Nothing while the strip has no record.
void moveFader(const Widgets &w, const Record &r, int value, const std::function<void()> &send);
// The left meter, and the right one when asked.
void showLevels(const Widgets &w, const Record &r, bool right);

// One side's three main meter bars (0..90, 90..120, 120..127) show a level;
// 128 and above change nothing.
void setMainMeter(QProgressBar *lower, QProgressBar *middle, QProgressBar *upper, int level);

// Selector index set by the page itself: its handler sees the guard set.
void selectItem(QComboBox *selector, int index, bool &guard);
// The selector's entries replaced by the page itself, under the same guard;
// the caller selects the shown channel's entry again.
void fillItems(QComboBox *selector, const QStringList &items, bool &guard);

// Reset, enter, mute and PFL texts set again after a language change.
void retranslateButtons(QToolButton *reset, QToolButton *const enter[2], QToolButton *const mute[2],
                        QToolButton *const pfl[2]);

template <class Ui>
void retranslateButtons(Ui *ui)
{
    QToolButton *const enter[2] = {ui->toolButton_Input_enter, ui->toolButton_Output_enter};
    QToolButton *const mute[2] = {ui->toolButton_Mute_Input, ui->toolButton_Mute_Output};
    QToolButton *const pfl[2] = {ui->toolButton_PFL_Input, ui->toolButton_PFL_Output};
    retranslateButtons(ui->toolButton_Reset, enter, mute, pfl);
}

template <class Ui>
void setMainMeter(Ui *ui, bool left, int level)
{
    if (left)
        setMainMeter(ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3, level);
    else
        setMainMeter(ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3, level);
}

} // namespace ContainerStrips
