#pragma once
// Core of the detail pages (input, stereo, digital, effect, output, slave),
// one header a part:
//
// detailpage.h      DetailPage, the operations the home page calls on every
//                   detail page, so that it holds them in one table (channel
//                   range -> page); PageHooks<R>, what the core needs of a
//                   page: its edit guard, its record (nullptr while no channel
//                   is loaded), the record edits are mirrored into (the link
//                   partner, optional) and its send path; Muted.
// detaileq.h        EqEditor<R>, the one EQ edit path for any band count, and
//                   the EQ slot macros.
// detaildynamics.h  Dynamics<R>, gate and compressor edits and refreshes.
// stripcontrols.h   SwitchEntry<R> id tables of on/off buttons and
//                   StripControls<R>, the channel strips' buttons and aux
//                   level sliders; the strip's groups and mappers.
// sectionbar.h      SectionBar, the column of section buttons that scrolls
//                   the panel row.
// ...Of(ui)         widget bundles read from a form by the shared object
//                   names, each beside the part it feeds.
//
// R is the record type (Input_Param, Output_Param, EFF_Param, ...): the core
// reads and writes the fields by their names. Every edit tests the page's
// guard and that a channel is loaded, writes the record, sends, then mirrors;
// every refresh clears the guard for its run. The forms are built from the
// form kit (forms/formkit.h) and the sheets of detailstyles.h.
#include <functional>

#include "chartmath.h"

class QWidget;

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
    // Every widget and the chart from the loaded channel's record as the
    // store holds it now; keeps the channel, tab, section and focus, sends
    // nothing. Nothing while no channel is loaded.
    virtual void redrawFromStore() = 0;
    // Keyboard focus to the control of band 0..count-1; others do nothing.
    virtual void focusBand(int band) = 0;
    // A chart drag: band, low cut (100) or high cut (200).
    virtual void setEQParam(const GEQ_Param &param) = 0;
    // Cut labels and sliders again after the chart changed its size.
    virtual void updateCutControls() = 0;
    virtual void hideExpand() = 0;
    virtual void showExpand() = 0;
};

// The DetailPage operations a page hands to its EqEditor member editor as
// they are, the expand button's hide and show, and the event filter that
// selects the chart handle of a focused slider. Defines focusBand,
// setEQParam, updateCutControls, hideExpand, showExpand and eventFilter.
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

} // namespace DetailCore
