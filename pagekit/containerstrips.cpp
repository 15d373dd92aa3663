/*
 * Shows and edits channel strips through pointers into the channel's record: a page builds a
 * Record, may add a link partner, and passes it with the strip's widgets. The strip functions do
 * nothing while that record is invalid. Edits write the channel's own record, send, and only then
 * touch the partner. The selector helpers share a guard flag with the page, so its handler can
 * tell a change made in code.
 */
#include "containerstrips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QToolButton>

#include "alldata.h"
#include "dslider.h"
#include "overviewlooks.h"

namespace ContainerStrips {

// Keeps addresses inside the partner's record, not values, so that record must outlive this one. A
// null partner leaves earlier partner pointers in place; start from a fresh fieldsOf result for
// another channel.
void addPartner(Record &record, Input_Param *partner)
{
    if (!partner)
        return;
    record.partnerMute = &partner->mute;
    record.partnerPfl = &partner->pfl;
    record.partnerFader = &partner->fader;
}

void showMute(const Widgets &w, const Record &r)
{
    if (r.valid())
        OverviewLooks::setMuteStyle(w.mute, *r.mute);
}

void showPfl(const Widgets &w, const Record &r)
{
    if (r.valid())
        OverviewLooks::setPflStyle(w.pfl, *r.pfl);
}

void showFader(const Widgets &w, const Record &r)
{
    if (!r.valid())
        return;
    OverviewLooks::setSlider(w.fader, *r.fader);
    OverviewLooks::setFaderLabel(w.level, *r.fader);
}

void show(const Widgets &w, const Record &r)
{
    showPfl(w, r);
    showMute(w, r);
    showFader(w, r);
}

void toggle(const Widgets &w, const Record &r, bool pfl, const std::function<void()> &send)
{
    if (!r.valid())
        return;
    int *field = pfl ? r.pfl : r.mute;
    const int value = OverviewLooks::toggleSwitch(*field);
    if (pfl)
        OverviewLooks::setPflStyle(w.pfl, value);
    else
        OverviewLooks::setMuteStyle(w.mute, value);
    send();
    // Copied after send(), so the partner's record does not yet have the new value from here while
    // the callback runs.
    if (int *copy = pfl ? r.partnerPfl : r.partnerMute)
        *copy = value;
}

void moveFader(const Widgets &w, const Record &r, int value, const std::function<void()> &send)
{
    if (!r.valid())
        return;
    *r.fader = value;
    OverviewLooks::setFaderLabel(w.level, value);
    send();
    if (r.partnerFader)
        *r.partnerFader = value;
}

void showLevels(const Widgets &w, const Record &r, bool right)
{
    if (!r.valid())
        return;
    OverviewLooks::showLevel(w.meterLeft, *r.meterLeft);
    if (right)
        OverviewLooks::showLevel(w.meterRight, *r.meterRight);
}

void setMainMeter(QProgressBar *lower, QProgressBar *middle, QProgressBar *upper, int level)
{
    OverviewLooks::setMainMeter({lower, middle, upper}, level);
}

void selectItem(QComboBox *selector, int index, bool &guard)
{
    // The earlier state is restored rather than false, so a call made while the guard is already
    // set does not release it early.
    const bool before = guard;
    guard = true;
    selector->setCurrentIndex(index);
    guard = before;
}

void fillItems(QComboBox *selector, const QStringList &items, bool &guard)
{
    const bool before = guard;
    guard = true;
    // Emptying and refilling both move the current index, so the guard has to span the two calls.
    selector->clear();
    selector->addItems(items);
    guard = before;
}

void retranslateButtons(QToolButton *reset, QToolButton *const enter[2], QToolButton *const mute[2],
                        QToolButton *const pfl[2])
{
    reset->setText(QCoreApplication::translate("QToolButton", "重置"));
    for (int side = 0; side < 2; ++side) {
        enter[side]->setText(QCoreApplication::translate("QToolButton", "进入"));
        mute[side]->setText(QCoreApplication::translate("QToolButton", "静音"));
        pfl[side]->setText(QCoreApplication::translate("QToolButton", "监听"));
    }
}

} // namespace ContainerStrips
