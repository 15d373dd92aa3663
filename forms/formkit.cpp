/*
 * Supplies the building blocks that form classes assemble into mixer pages: single widgets,
 * caption-and-slider rows, whole EQ, send, gate and compressor panels, and the bars around them.
 * Small builders feed larger ones; paramRow, for example, is the common end of the send, dynamics
 * and grey rows. Builders hand back the created widgets in a struct or through out pointers, and
 * leave most texts for the caller to set. Object names are passed in or derived from a number, and
 * takeLayouts finds layouts by them later. Two event filters keep captions and bars readable when
 * texts change or room runs short.
 */
#include "formkit.h"

#include <QEvent>
#include <QHash>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"

namespace FormKit {

namespace S = DetailStyles;

// Seven entries, as many as the blank items cutRow puts in its type box.
const char *const filterTypeNames[7] = {"Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                        "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};

// Sets both limits, so a caller that wants only one side flexible must change that limit
// afterwards.
void fixSize(QWidget *w, int width, int height)
{
    w->setMinimumSize(width, height);
    w->setMaximumSize(width, height);
}

void fixHeight(QWidget *w, int height)
{
    w->setMinimumHeight(height);
    w->setMaximumHeight(height);
}

QFrame *panel(QWidget *parent, const char *name)
{
    QFrame *f = make<QFrame>(parent, name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QToolButton *button(QWidget *parent, const char *name, int width, int height, const QString &style)
{
    QToolButton *b = make<QToolButton>(parent, name);
    fixSize(b, width, height);
    b->setStyleSheet(style);
    return b;
}

// The limits are set before the value because a slider clamps its value to the current range.
// QSlider starts with 0 to 99, so a value of 200 set first would be cut to 99 even if max were
// 240.
DSlider *slider(QWidget *parent, const char *name, Qt::Orientation o, int min, int max, int value)
{
    DSlider *s = make<DSlider>(parent, name);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setOrientation(o);
    s->setMinimum(min);
    s->setMaximum(max);
    s->setValue(value);
    return s;
}

// With clear set the label gets its own sheet; otherwise it takes its look from the sheets of the
// widgets around it.
QLabel *label(QWidget *parent, const char *name, bool clear)
{
    QLabel *l = make<QLabel>(parent, name);
    if (clear)
        l->setStyleSheet(S::sheet(S::styleClearLabel));
    return l;
}

namespace {

// Widens a caption to its text when it is about to be drawn cut: texts
// change with the language, and a row whose form width is full of spacers
// would otherwise share its lack of room with them.
class CaptionWidth : public QObject
{
public:
    using QObject::QObject;
    // A paint event is the moment when the text and the width in use are both known. A caption 55
    // wide whose text needs 72 gets a minimum of 72, and the layout then makes room. The minimum
    // is only ever raised here, so a shorter text later does not narrow the label. Returning false
    // lets the painting go on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The cast is unchecked: the filter may be installed on labels only, as letCaptionsFit
            // does.
            auto *l = static_cast<QLabel *>(watched);
            const int need = l->sizeHint().width();
            // The second test stops the minimum from being set again while the layout has not
            // caught up. The cap at the maximum width respects a limit set on the label
            // afterwards.
            if (need > l->width() && need > l->minimumWidth())
                l->setMinimumWidth(qMin(need, l->maximumWidth()));
        }
        return false;
    }
};

} // namespace

// Call this after any fixed size has been set, since it lifts the maximum width and would
// otherwise be overruled. The minimum width is left alone and still holds for short texts.
void letCaptionsFit(std::initializer_list<QLabel *> captions)
{
    for (QLabel *c : captions) {
        c->setMaximumWidth(Unbounded);
        QSizePolicy p = c->sizePolicy();
        p.setHorizontalPolicy(QSizePolicy::Maximum); // never wider than the text
        c->setSizePolicy(p);
        // The label is the filter's parent, so both are deleted together. A second call for the
        // same label would install a second filter.
        c->installEventFilter(new CaptionWidth(c));
    }
}

namespace {

// Keeps the items of a bar at the width they ask for by taking room from spacers and gaps, and
// gives it back when the bar grows. It remembers the spacers' first sizes and the first spacing,
// so each pass starts from those and not from the values an earlier pass has set.
class GapKeeper : public QObject
{
public:
    // The spacing is read here once and becomes the upper limit for later passes, so the layout
    // must have its final spacing before the keeper is made.
    GapKeeper(QWidget *bar, QBoxLayout *layout) : QObject(bar), bar(bar), layout(layout), gap(layout->spacing()) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Resize covers a change of the bar's own width; LayoutRequest covers a child that was
        // shown, hidden or given another text. The event is passed on in either case.
        if (watched == bar && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
            fit();
        return false;
    }

private:
    void fit()
    {
        // Neither need nor room depends on what this method changes. The layout request that
        // follows a change therefore computes the same result and alters nothing, which ends the
        // cycle.
        const QMargins m = layout->contentsMargins();
        int need = m.left() + m.right();
        int items = 0;
        int room = 0; // what the spacers ask for
        QList<QSpacerItem *> spacers;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            // Spacers are tested before isEmpty, because QSpacerItem reports itself empty and
            // would be skipped. QBoxLayout puts no spacing around them either, so they do not
            // count as items.
            if (QSpacerItem *s = item->spacerItem()) {
                // Stored at first sight, before this method can set the spacer to zero width;
                // afterwards sizeHint no longer tells the original size.
                if (!hints.contains(s))
                    hints.insert(s, s->sizeHint());
                room += hints.value(s).width();
                spacers << s;
                continue;
            }
            if (item->isEmpty())
                continue; // a hidden widget: no gap of its own
            QWidget *w = item->widget();
            // A widget's hint is held within its limits, as the layout would do: a button with a
            // hint of 34 but fixed to 80 counts as 80. Nested layouts are taken at their hint.
            need += w ? qBound(w->minimumWidth(), w->sizeHint().width(), w->maximumWidth())
                      : item->sizeHint().width();
            ++items;
        }
        // One item has no gap, and the division by items - 1 below would be by zero.
        if (items < 2)
            return;
        // Short of room, the spacers give theirs up first, then the gaps
        // narrow, so every item keeps the width it asks for.
        const bool shortOfRoom = bar->width() < need + room + gap * (items - 1);
        bool changed = false;
        for (QSpacerItem *s : spacers) {
            // The height stays as it was, so that a collapsed spacer does not change the height of
            // the bar.
            const QSize want = shortOfRoom ? QSize(0, hints.value(s).height()) : hints.value(s);
            // Unchanged spacers are left alone so that no needless layout pass is started.
            if (s->sizeHint() != want) {
                // The policies are passed back in because changeSize would otherwise reset both to
                // Minimum, and an expanding spacer would stop expanding.
                s->changeSize(want.width(), want.height(), s->sizePolicy().horizontalPolicy(),
                              s->sizePolicy().verticalPolicy());
                changed = true;
            }
        }
        // With a bar 300 wide, need 280, five items and a gap of 20, the spacing is 20 / 4 = 5. If
        // need were 310 the result would be negative and is held at 2.
        const int spacing = shortOfRoom ? qBound(2, (bar->width() - need) / (items - 1), gap) : gap;
        // setSpacing invalidates the layout itself. changeSize does not, so when only spacers
        // changed the layout has to be told.
        if (layout->spacing() != spacing)
            layout->setSpacing(spacing);
        else if (changed)
            layout->invalidate();
    }

    QHash<QSpacerItem *, QSize> hints;
    QWidget *bar;
    QBoxLayout *layout;
    const int gap;
};

} // namespace

// Call this after the layout's spacing is set, since the keeper records it. The bar owns the
// keeper, and layout must be the one that arranges the bar's content, as the bar's width is
// compared with its items.
void shrinkGapsWhenShort(QWidget *bar, QBoxLayout *layout)
{
    bar->installEventFilter(new GapKeeper(bar, layout));
}

// A null family or a size of 0 or less keeps the application's default for that property. The
// family name is read as UTF-8.
QFont boldFont(int points, const char *family)
{
    QFont f;
    if (family)
        f.setFamily(QString::fromUtf8(family));
    if (points > 0)
        f.setPointSize(points);
    f.setBold(true);
    f.setWeight(75);
    return f;
}

// If the family is not installed, Qt substitutes another font and keeps the size and weight.
QFont panelTitleFont()
{
    return boldFont(11, "方正兰亭黑简体");
}

// Expands vertically only; w and h are its preferred size, not a fixed one. The layout takes
// ownership of the item, as it does in addHSpacer.
void addVSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void addHSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// Puts caption, value and the optional switch on one line and the slider beneath it. sw may be
// null, which leaves it out; the other widgets are required. The layouts only arrange the widgets,
// so these should already be children of the panel that the layout belongs to.
QVBoxLayout *paramRow(QBoxLayout *into, int spacing, QLabel *caption, QLabel *value, QWidget *sw,
                      QWidget *sliderWidget, const char *rowName, const char *lineName)
{
    auto *row = named(new QVBoxLayout(), rowName);
    row->setSpacing(spacing);
    auto *head = named(new QHBoxLayout(), lineName);
    head->setSpacing(0);
    head->addWidget(caption);
    head->addWidget(value);
    if (sw)
        head->addWidget(sw);
    row->addLayout(head);
    row->addWidget(sliderWidget);
    into->addLayout(row);
    return row;
}

// Adds a line with the EQ title and its on/off button to the column. Both out pointers are written
// and then used, so neither may be null.
void eqTitleRow(QWidget *f, QBoxLayout *into, const char *layoutName, QLabel **title, QToolButton **onOff)
{
    auto *eqHead = named(new QHBoxLayout(), layoutName);
    *title = label(f, "label_T_EQ");
    (*title)->setMinimumSize(80, 30);
    (*title)->setMaximumSize(40, 30);
    (*title)->setFont(boldFont(11));
    (*title)->setAlignment(Qt::AlignCenter);
    eqHead->addWidget(*title);
    *onOff = button(f, "toolButton_eq_sw", 50, 30, S::sheet(S::styleGreenButton6));
    eqHead->addWidget(*onOff);
    into->addLayout(eqHead);
}

// Builds one cut filter block; side indexes the name tables and must be 0 or 1. Side 0 gives
// label_T_HPF, label_LCut and comboBox_L, side 1 the LPF counterparts. Caption, value and type box
// share a line above the slider. The block is already in the given layout on return, and the
// struct gives access to its parts.
CutRow cutRow(QWidget *f, QBoxLayout *into, int side, bool clearLabels, bool sliderSheet)
{
    const char *captionNames[2] = {"label_T_HPF", "label_T_LPF"};
    const char *valueNames[2] = {"label_LCut", "label_HCut"};
    const char *boxNames[2] = {"comboBox_L", "comboBox_H"};
    const char *sliderNames[2] = {"horizontalSlider_LCut", "horizontalSlider_HCut"};
    const char *blockNames[2] = {"verticalLayout_16", "verticalLayout_17"};
    const char *lineNames[2] = {"horizontalLayout_21", "horizontalLayout_22"};
    CutRow r;
    r.block = named(new QVBoxLayout(), blockNames[side]);
    r.block->setSpacing(1);
    auto *head = named(new QHBoxLayout(), lineNames[side]);
    head->setSpacing(0);
    r.caption = label(f, captionNames[side], clearLabels);
    r.caption->setMinimumSize(40, 0);
    r.caption->setMaximumSize(40, 20);
    head->addWidget(r.caption);
    r.value = label(f, valueNames[side], clearLabels);
    head->addWidget(r.value);
    DComboBox *box = make<DComboBox>(f, boxNames[side]);
    // Blank items fix the number of choices, so an index can be selected or a text set without
    // adding items.
    for (int i = 0; i < 7; ++i)
        box->addItem(QString());
    fixSize(box, 110, 20);
    QFont small;
    small.setPointSize(10);
    box->setFont(small);
    box->setFocusPolicy(Qt::StrongFocus);
    r.type = box;
    head->addWidget(box);
    r.block->addLayout(head);
    r.slider = slider(f, sliderNames[side], Qt::Horizontal, 0, 1000, 0);
    fixSize(r.slider, 225, 20);
    // Needed when the surrounding panel's sheet does not already style the faders.
    if (sliderSheet)
        r.slider->setStyleSheet(S::sheet(S::styleFaderH));
    r.block->addWidget(r.slider);
    into->addLayout(r.block);
    return r;
}

// Builds the five-band EQ panel from left to right: title, switch and cut filters, a spacer, the
// captions, then the band frames. The options carry the sizes and the layout names that differ
// between pages. The frame is a child of area but is not added to a layout here; the caller places
// it.
EqPanel buildEqPanel(QWidget *area, const EqPanelOptions &o)
{
    EqPanel p;
    p.frame = make<QFrame>(area, "frame_EQ");
    p.frame->setMinimumSize(858, o.minHeight);
    p.frame->setMaximumSize(858, o.maxHeight);
    // With fadersOnPanel the panel's sheet covers the sliders as well. The cut rows below are then
    // built without sheets of their own, which is why the flag is passed to them negated.
    p.frame->setStyleSheet(o.fadersOnPanel ? S::stylePanelWithFaders("frame_EQ") : S::stylePanel("frame_EQ"));
    QFrame *f = p.frame;
    auto *eq = named(new QHBoxLayout(f), o.panelLayout);
    // A negative spacing means keep the default of the style.
    if (o.panelSpacing >= 0)
        eq->setSpacing(o.panelSpacing);
    eq->setContentsMargins(5, 5, 5, 5);
    auto *filters = named(new QVBoxLayout(), "verticalLayout_18");
    eqTitleRow(f, filters, o.headLayout, &p.title, &p.onOff);
    addVSpacer(filters, 20, 40);
    for (int c = 0; c < 2; ++c) {
        const CutRow row = cutRow(f, filters, c, !o.fadersOnPanel, !o.fadersOnPanel);
        p.cutCaption[c] = row.caption;
        p.cutValue[c] = row.value;
        p.cutType[c] = row.type;
        p.cutSlider[c] = row.slider;
    }
    eq->addLayout(filters);
    addHSpacer(eq, o.bandGap, 20);

    auto *bands = named(new QHBoxLayout(), "horizontalLayout_23");
    bands->setSpacing(6);
    auto *captions = named(new QVBoxLayout(), "verticalLayout_14");
    captions->setSpacing(o.captionSpacing);
    // The bottom margin and the spacing are options because they line the three captions up with
    // the gain, frequency and Q fields, which sit at the bottom of the band frames.
    captions->setContentsMargins(0, 0, 0, o.captionBottom);
    addVSpacer(captions, 20, 40);
    p.gainCaption = label(f, "label_T_GAIN");
    captions->addWidget(p.gainCaption);
    p.freqCaption = label(f, "label_T_FREQ");
    captions->addWidget(p.freqCaption);
    p.qCaption = label(f, "label_T_Q");
    captions->addWidget(p.qCaption);
    bands->addLayout(captions);

    for (int b = 0; b < 5; ++b) {
        // Object names count from 1: b = 0 gives frame_EQ1, while the outer panel is plain
        // frame_EQ.
        const QByteArray n = QByteArray::number(b + 1);
        const QByteArray frameName = "frame_EQ" + n;
        QFrame *bf = panel(f, frameName.constData());
        fixSize(bf, 98, 250);
        bf->setStyleSheet(S::styleBandFrame(QString::fromLatin1(frameName)));
        p.bandFrame[b] = bf;
        auto *fl = named(new QHBoxLayout(bf), o.bandLayouts[b][0]);
        fl->setContentsMargins(4, 4, 4, 4);
        auto *editors = named(new QVBoxLayout(), o.bandLayouts[b][1]);
        p.number[b] = label(bf, o.numberNames[b]);
        fixSize(p.number[b], 30, 30);
        p.number[b]->setAlignment(Qt::AlignCenter);
        editors->addWidget(p.number[b]);
        addVSpacer(editors, 50, 13);
        // Only the outermost bands have the pass and shelf buttons. Band index 0 maps to side 0
        // with toolButton_pass1 and toolButton_ls1, index 4 to side 1 with toolButton_pass5 and
        // toolButton_ls5.
        if (b == 0 || b == 4) {
            const int side = b == 0 ? 0 : 1;
            p.pass[side] = button(bf, side == 0 ? "toolButton_pass1" : "toolButton_pass5", 30, 30,
                                  S::sheet(S::styleGreenButton3));
            p.shelf[side] = button(bf, side == 0 ? "toolButton_ls1" : "toolButton_ls5", 30, 30,
                                   S::sheet(S::styleLightButton));
            // Each button gets a line of its own between two equal spacers, which centres it:
            // first pass, then shelf.
            for (int k = 0; k < 2; ++k) {
                QToolButton *one = k == 0 ? p.pass[side] : p.shelf[side];
                auto *line = named(new QHBoxLayout(), o.shelfLines[side][k]);
                addHSpacer(line, 18, 20);
                line->addWidget(one);
                addHSpacer(line, 18, 20);
                editors->addLayout(line);
            }
        }
        // The concatenated name is a temporary that lives to the end of the statement, so its
        // pointer must not be kept beyond this call.
        QLineEdit *g = make<QLineEdit>(bf, ("lineEdit_EQ_DB" + n).constData());
        fixSize(g, 60, 20);
        g->setMaxLength(5);
        g->setAlignment(Qt::AlignCenter);
        editors->addWidget(g);
        p.gain[b] = g;
        QLineEdit *fr = make<QLineEdit>(bf, ("lineEdit_EQ_Freq" + n).constData());
        fixSize(fr, 60, 20);
        fr->setAlignment(Qt::AlignCenter);
        editors->addWidget(fr);
        p.freq[b] = fr;
        DDoubleSpinBox *q = make<DDoubleSpinBox>(bf, ("doubleSpinBox_Q" + n).constData());
        q->setFocusPolicy(Qt::StrongFocus);
        // One decimal matches the step of 0.1; values outside 0.3 to 15.0 are clamped by the spin
        // box.
        q->setDecimals(1);
        q->setMinimum(0.3);
        q->setMaximum(15.0);
        q->setSingleStep(0.1);
        editors->addWidget(q);
        p.q[b] = q;
        fl->addLayout(editors);
        DSlider *s = slider(bf, ("horizontalSlider_DB" + n).constData(), Qt::Vertical, 0, 240, 50);
        // Fixed in height only. The width may shrink to nothing or grow to 20, so the 60-wide
        // fields keep their room first.
        s->setMinimumSize(0, 200);
        s->setMaximumSize(20, 200);
        s->setStyleSheet(S::sheet(S::styleFaderVRed));
        fl->addWidget(s);
        p.slider[b] = s;
        bands->addWidget(bf);
    }
    eq->addLayout(bands);
    return p;
}

// Creates the parts of one AUX send without placing them; addSendRow does that. n counts from 1
// and is built into the names: n = 3 gives label_T_AUX3, label_AUX3_VOL,
// toolButton_auxiliary_Fader3 and horizontalSlider_AUX3_VOL_SEND.
SendRow auxSendRow(QWidget *frame, int n, bool clearValue)
{
    const QByteArray k = QByteArray::number(n);
    SendRow r;
    r.title = label(frame, ("label_T_AUX" + k).constData(), clearValue);
    r.title->setMinimumSize(80, 0);
    r.title->setMaximumSize(80, 20);
    r.value = label(frame, ("label_AUX" + k + "_VOL").constData(), clearValue);
    r.prePost = button(frame, ("toolButton_auxiliary_Fader" + k).constData(), 50, 20,
                       S::sheet(S::styleGreenButton3));
    r.slider = slider(frame, ("horizontalSlider_AUX" + k + "_VOL_SEND").constData(), Qt::Horizontal, 0, 250);
    fixSize(r.slider, 210, 20);
    return r;
}

// The prePost pointer goes to paramRow as the optional switch, so a row without that button needs
// it to be null.
QVBoxLayout *addSendRow(QBoxLayout *into, const SendRow &row, const char *rowName, const char *lineName)
{
    return paramRow(into, 1, row.title, row.value, row.prePost, row.slider, rowName, lineName);
}

// Builds and places a dynamics row without a switch. The slider may be 250 to 300 wide, which
// together with 10 of margins fits the 272-wide panel of buildSwitchPanel.
DynRow dynRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
              const char *sliderName, int min, int max, int initial, bool attack, const char *rowName,
              const char *lineName)
{
    DynRow r;
    r.caption = label(parent, captionName);
    r.caption->setMinimumSize(80, 0);
    r.caption->setMaximumSize(80, 20);
    r.value = label(parent, valueName);
    fixHeight(r.value, 20);
    r.slider = slider(parent, sliderName, Qt::Horizontal, min, max, initial);
    r.slider->setMinimumSize(250, 20);
    r.slider->setMaximumSize(300, 20);
    // For an attack slider a single step moves nothing and a page step moves one unit, giving the
    // finest change per page step.
    if (attack) {
        r.slider->setSingleStep(0);
        r.slider->setPageStep(1);
    }
    paramRow(into, 1, r.caption, r.value, nullptr, r.slider, rowName, lineName);
    return r;
}

// The order of the names fixes the meaning of out: index 0 is setting, 1 EQ, 2 send, 3 gate and 4
// comp.
void buildSectionButtons(QFrame *bar, QPushButton *out[5], const char *layoutName)
{
    const char *const names[5] = {"pushButton_setting", "pushButton_EQ", "pushButton_send", "pushButton_gate",
                                  "pushButton_comp"};
    buildSectionButtons(bar, names, 5, out, layoutName);
}

// Installs the layout on bar, which must not have one yet. names and out both need at least count
// entries, and out[i] belongs to names[i].
void buildSectionButtons(QFrame *bar, const char *const names[], int count, QPushButton *out[],
                         const char *layoutName)
{
    auto *nav = named(new QVBoxLayout(bar), layoutName);
    nav->setSpacing(15);
    nav->setContentsMargins(2, 2, 0, 2);
    for (int i = 0; i < count; ++i) {
        QPushButton *b = make<QPushButton>(bar, names[i]);
        // A push button normally keeps a fixed height. Preferred in both directions lets the
        // buttons share the height of the column, while the height-for-width flag is carried over
        // from the button's own policy.
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
        b->setSizePolicy(policy);
        nav->addWidget(b);
        out[i] = b;
    }
}

} // namespace FormKit

namespace FormKit {

// out is filled in the order L, R, SUB1 to SUB4, so SUB n is at index n + 1: SUB3 is out[4]. The
// bar must not have a layout yet.
void buildRouteButtons(QFrame *bar, QToolButton *out[6], const char *layoutName)
{
    auto *assign = named(new QHBoxLayout(bar), layoutName);
    assign->setSpacing(1);
    assign->setContentsMargins(1, 1, 1, 1);
    const char *names[6] = {"toolButton_to_L",    "toolButton_to_R",    "toolButton_to_SUB1",
                            "toolButton_to_SUB2", "toolButton_to_SUB3", "toolButton_to_SUB4"};
    for (int i = 0; i < 6; ++i) {
        out[i] = button(bar, names[i], 50, 30, S::sheet(S::styleGreenButton6));
        assign->addWidget(out[i]);
    }
}

// Gives an existing label the look of a panel heading; size and text stay with the caller.
void panelTitle(QLabel *l)
{
    l->setStyleSheet(S::sheet(S::styleTitleLabel));
    l->setFont(panelTitleFont());
    l->setAlignment(Qt::AlignCenter);
}

} // namespace FormKit

namespace FormKit {

namespace {

// Builds the row described by the spec and stores its widgets where the spec points. The three out
// pointers are written unchecked, so a spec must set them all.
void addDynRow(QFrame *parent, QBoxLayout *into, const DynRowSpec &r)
{
    const DynRow row = dynRow(parent, into, r.caption, r.value, r.slider, r.min, r.max, r.initial, r.attack,
                              r.rowLayout, r.lineLayout);
    *r.captionOut = row.caption;
    *r.valueOut = row.value;
    *r.sliderOut = row.slider;
}

QLabel *panelHeadTitle(QFrame *f, const char *name)
{
    QLabel *l = label(f, name);
    l->setMinimumSize(150, 30);
    l->setMaximumSize(300, 30);
    panelTitle(l);
    return l;
}

} // namespace

// Common body of a narrow panel with one switch: a title line, an expanding spacer, then the rows
// in array order, which the spacer pushes to the bottom. rows must hold rowCount entries. The
// width is fixed at 272 and the height can grow from minHeight. The caller adds the returned frame
// to a layout.
QFrame *buildSwitchPanel(QWidget *area, const char *frameName, const char *titleName, const char *switchName,
                         int minHeight, const DynRowSpec *rows, int rowCount, const DynPanelNames &names,
                         QLabel **title, QToolButton **onOff)
{
    QFrame *f = make<QFrame>(area, frameName);
    f->setMinimumSize(272, minHeight);
    f->setMaximumSize(272, Unbounded);
    f->setStyleSheet(S::stylePanelWithFaders(QString::fromLatin1(frameName)));
    auto *panelLayout = named(new QVBoxLayout(f), names.frameLayout);
    panelLayout->setContentsMargins(5, 5, 5, 5);
    auto *head = named(new QHBoxLayout(), names.headLayout);
    *title = panelHeadTitle(f, titleName);
    head->addWidget(*title);
    *onOff = button(f, switchName, 50, 30, S::sheet(S::styleGreenButton3));
    head->addWidget(*onOff);
    panelLayout->addLayout(head);
    addVSpacer(panelLayout, 20, 54);
    for (int i = 0; i < rowCount; ++i)
        addDynRow(f, panelLayout, rows[i]);
    return f;
}

// The array reference makes the compiler insist on exactly four rows, matching the count passed
// on. A null frame, title or onOff name falls back to the gate's usual one, which lets another
// panel of the same shape reuse this under its own names.
QFrame *buildGatePanel(QWidget *area, int minHeight, const DynRowSpec (&rows)[4], const DynPanelNames &names,
                       QLabel **title, QToolButton **onOff)
{
    return buildSwitchPanel(area, names.frame ? names.frame : "frame_Gate", names.title ? names.title : "label_T_GATE",
                            names.onOff ? names.onOff : "toolButton_gate_sw", minHeight, rows, 4, names, title, onOff);
}

// Differs from buildSwitchPanel in having three type buttons in the heading and two columns of
// rows. The compiler checks that there are five rows; types receives the three buttons in the
// order of their numbers.
QFrame *buildCompPanel(QWidget *area, const DynRowSpec (&rows)[5], const DynPanelNames &names, QLabel **title,
                       QToolButton *types[3], QToolButton **onOff)
{
    QFrame *f = make<QFrame>(area, "frame_limiter");
    f->setMinimumSize(544, 0);
    f->setMaximumSize(272, Unbounded);
    f->setStyleSheet(S::stylePanelWithFaders(QStringLiteral("frame_limiter")));
    auto *comp = named(new QVBoxLayout(f), names.frameLayout);
    comp->setContentsMargins(5, 5, 5, 5);
    auto *head = named(new QHBoxLayout(), names.headLayout);
    *title = panelHeadTitle(f, "label_T_COMP");
    head->addWidget(*title);
    const char *typeNames[3] = {"toolButton_compType1", "toolButton_compType2", "toolButton_compType3"};
    for (int i = 0; i < 3; ++i) {
        types[i] = button(f, typeNames[i], 50, 30, S::sheet(S::styleGreenButton3));
        head->addWidget(types[i]);
    }
    addHSpacer(head, 40, 20);
    *onOff = button(f, "toolButton_comp_sw", 50, 30, S::sheet(S::styleGreenButton3));
    head->addWidget(*onOff);
    comp->addLayout(head);
    addVSpacer(comp, 20, 54);
    auto *columns = named(new QHBoxLayout(), names.columns);
    auto *left = named(new QVBoxLayout(), names.left);
    auto *right = named(new QVBoxLayout(), names.right);
    // Rows 0 to 3 fill the left column. Row 4 goes alone to the right one, beneath a spacer that
    // holds it at the bottom beside the last row on the left.
    for (int i = 0; i < 4; ++i)
        addDynRow(f, left, rows[i]);
    addVSpacer(right, 20, 54);
    addDynRow(f, right, rows[4]);
    columns->addLayout(left);
    columns->addLayout(right);
    comp->addLayout(columns);
    return f;
}

} // namespace FormKit

namespace FormKit {

// Centres the page title between two stacks of three separator lines. The lines may stretch
// without limit while the title is fixed at 150, so extra page width goes to the lines.
void buildTitleRow(QWidget *page, QBoxLayout *into, const TitleRowNames &names, QFrame *lines[6], QLabel **title)
{
    auto *row = named(new QHBoxLayout(), names.row);
    QVBoxLayout *stacks[2] = {named(new QVBoxLayout(), names.leftLines), named(new QVBoxLayout(), names.rightLines)};
    for (int i = 0; i < 6; ++i) {
        // The names start at line_3: i = 0 gives line_3 and i = 5 gives line_8, though lines is
        // indexed from 0.
        const QByteArray name = "line_" + QByteArray::number(i + 3);
        QFrame *line = make<QFrame>(page, name.constData());
        line->setMinimumSize(0, 3);
        line->setMaximumSize(Unbounded, 3);
        line->setStyleSheet(S::sheet(S::styleSeparatorLine));
        line->setLineWidth(3);
        line->setMidLineWidth(3);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        stacks[i / 3]->setSpacing(10);
        // i / 3 picks the stack: 0 to 2 go to the left, 3 to 5 to the right.
        stacks[i / 3]->addWidget(line);
        lines[i] = line;
    }
    *title = label(page, "label_title");
    fixSize(*title, 150, 30);
    (*title)->setFont(boldFont(12, "方正兰亭黑简体"));
    (*title)->setStyleSheet(S::sheet(S::styleWhiteTitle));
    (*title)->setAlignment(Qt::AlignCenter);
    row->addLayout(stacks[0]);
    row->addWidget(*title);
    row->addLayout(stacks[1]);
    into->addLayout(row);
}

// Like dynRow, but with a plain QSlider, grey labels and a sheet set on each widget, so it does
// not depend on the panel's sheet. The slider's minimum stays at 0, and max is set before initial
// so that the value is not clamped to the old range.
GreyRow greyRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
                const char *sliderName, int max, int initial, const char *rowName, const char *lineName)
{
    GreyRow r;
    r.caption = make<QLabel>(parent, captionName);
    r.caption->setMinimumSize(0, 15);
    r.caption->setMaximumSize(70, 15);
    r.caption->setAlignment(Qt::AlignCenter);
    r.caption->setStyleSheet(S::sheet(S::styleGreyLabel));
    r.value = make<QLabel>(parent, valueName);
    r.value->setMinimumSize(50, 15);
    r.value->setMaximumSize(2000, 15);
    r.value->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    r.value->setStyleSheet(S::sheet(S::styleGreyLabel));
    r.slider = make<QSlider>(parent, sliderName);
    r.slider->setMinimumSize(200, 20);
    r.slider->setMaximumSize(300, 20);
    r.slider->setFocusPolicy(Qt::WheelFocus);
    r.slider->setStyleSheet(S::sheet(S::styleFaderH));
    r.slider->setMaximum(max);
    r.slider->setValue(initial);
    r.slider->setOrientation(Qt::Horizontal);
    paramRow(into, 0, r.caption, r.value, nullptr, r.slider, rowName, lineName);
    return r;
}

// Same row for callers that keep separate member pointers instead of the struct; the three out
// pointers must not be null.
void greyRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
             const char *sliderName, int max, int initial, const char *rowName, const char *lineName,
             QLabel **caption, QLabel **value, QSlider **slider)
{
    const GreyRow r = greyRow(parent, into, captionName, valueName, sliderName, max, initial, rowName, lineName);
    *caption = r.caption;
    *value = r.value;
    *slider = r.slider;
}

// Looks up layouts by object name after a form is built, so members can be filled without passing
// each pointer through the builders. It must run once the layouts are attached to the form, since
// findChild follows parent links. A name that is not found leaves null in the member, and of two
// equal names only one is returned.
void takeLayouts(QWidget *form, std::initializer_list<LayoutMember> members)
{
    for (const LayoutMember &m : members)
        *m.member = form->findChild<QLayout *>(QString::fromLatin1(m.name));
}

// Creates the 36-high bar and returns its layout for the caller to fill. The frame comes back
// through the pointer and still has to be added to the page, as outputTopBar does.
QHBoxLayout *toolBar(QWidget *page, int spacing, QFrame **frame)
{
    QFrame *f = panel(page, "frame");
    fixHeight(f, 36);
    f->setMaximumWidth(Unbounded);
    auto *bar = named(new QHBoxLayout(f), "horizontalLayout_2");
    bar->setSpacing(spacing);
    bar->setContentsMargins(10, 0, 10, 0);
    *frame = f;
    return bar;
}

// The button is only a child of the bar so far; the caller decides its place in the bar's layout.
QToolButton *slavePflButton(QFrame *bar)
{
    QToolButton *b = button(bar, "toolButton_ToPFLS_SW", 75, 30, S::sheet(S::stylePflButton));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
    b->setSizePolicy(policy);
    b->setArrowType(Qt::NoArrow);
    return b;
}

// Names for up to 31 band columns, by band index. The numbers have gaps, so they cannot be
// computed: index 3 is label_21 but index 4 is label_27. The layout numbers leave out 12, 16, 17
// and 18, which buildOutputEqPanel and cutRow use, so a lookup by name stays unambiguous there.
const BandColumnNames outputBandNames[31] = {
    {"frame_2", "verticalLayout_5", "label_18"},    {"frame_3", "verticalLayout_6", "label_19"},
    {"frame_4", "verticalLayout_7", "label_20"},    {"frame_5", "verticalLayout_8", "label_21"},
    {"frame_6", "verticalLayout_9", "label_27"},    {"frame_7", "verticalLayout_10", "label_28"},
    {"frame_8", "verticalLayout_11", "label_29"},   {"frame_9", "verticalLayout_13", "label_30"},
    {"frame_10", "verticalLayout_14", "label_31"},  {"frame_11", "verticalLayout_15", "label_32"},
    {"frame_12", "verticalLayout_24", "label_33"},  {"frame_13", "verticalLayout_25", "label_34"},
    {"frame_14", "verticalLayout_26", "label_35"},  {"frame_15", "verticalLayout_27", "label_36"},
    {"frame_16", "verticalLayout_28", "label_37"},  {"frame_18", "verticalLayout_33", "label_38"},
    {"frame_19", "verticalLayout_34", "label_39"},  {"frame_20", "verticalLayout_35", "label_40"},
    {"frame_21", "verticalLayout_36", "label_41"},  {"frame_22", "verticalLayout_37", "label_42"},
    {"frame_23", "verticalLayout_38", "label_43"},  {"frame_24", "verticalLayout_39", "label_44"},
    {"frame_25", "verticalLayout_40", "label_45"},  {"frame_26", "verticalLayout_41", "label_46"},
    {"frame_27", "verticalLayout_42", "label_47"},  {"frame_28", "verticalLayout_43", "label_48"},
    {"frame_29", "verticalLayout_44", "label_49"},  {"frame_30", "verticalLayout_45", "label_50"},
    {"frame_31", "verticalLayout_46", "label_51"},  {"frame_32", "verticalLayout_47", "label_52"},
    {"frame_33", "verticalLayout_48", "label_53"},
};

// Adds count columns straight to the given layout, each with number, fader, gain, frequency and Q
// from top to bottom. o.names must have at least count entries. The returned vector is in band
// order, so cols[0] holds horizontalSlider_DB1.
QVector<BandColumn> buildBandColumns(QWidget *panel, QBoxLayout *into, const BandColumnOptions &o)
{
    QVector<BandColumn> cols;
    for (int b = 0; b < o.count; ++b) {
        const QByteArray n = QByteArray::number(b + 1);
        BandColumn c;
        // The qualified name is needed because the parameter panel hides the function of that
        // name.
        c.frame = FormKit::panel(panel, o.names[b].frame);
        fixSize(c.frame, 60, 260);
        c.frame->setStyleSheet(S::sheet(S::styleOutputBandFrame));
        c.layout = named(new QVBoxLayout(c.frame), o.names[b].layout);
        // Margins of 4 leave 52 of the 60-wide frame, just enough for the 50-wide fields.
        c.layout->setContentsMargins(4, 4, 4, 4);
        c.number = make<QLabel>(c.frame, o.names[b].number);
        c.number->setMinimumSize(30, 20);
        c.number->setMaximumSize(100, 20);
        c.number->setAlignment(Qt::AlignCenter);
        // The band number is set here as plain digits and needs no translation.
        c.number->setText(QString::number(b + 1));
        c.layout->addWidget(c.number);
        const QByteArray sliderName = "horizontalSlider_DB" + n;
        // Both kinds get the same range, start value and focus policy; the option only chooses
        // between QSlider and DSlider.
        if (o.plainSliders) {
            c.slider = make<QSlider>(c.frame, sliderName.constData());
            c.slider->setFocusPolicy(Qt::WheelFocus);
            c.slider->setOrientation(Qt::Vertical);
            c.slider->setRange(0, 240);
            c.slider->setValue(50);
        } else {
            c.slider = slider(c.frame, sliderName.constData(), Qt::Vertical, 0, 240, 50);
        }
        c.slider->setMinimumSize(0, 150);
        c.slider->setMaximumSize(100, 150);
        c.slider->setStyleSheet(S::sheet(S::styleFaderVRed));
        c.layout->addWidget(c.slider);
        c.gain = make<QLineEdit>(c.frame, ("lineEdit_EQ_DB" + n).constData());
        fixSize(c.gain, 50, 20);
        c.gain->setMaxLength(5);
        c.gain->setAlignment(Qt::AlignCenter);
        c.layout->addWidget(c.gain);
        c.freq = make<QLineEdit>(c.frame, ("lineEdit_EQ_Freq" + n).constData());
        fixSize(c.freq, 50, 20);
        c.freq->setAlignment(Qt::AlignCenter);
        c.layout->addWidget(c.freq);
        c.q = make<DDoubleSpinBox>(c.frame, ("doubleSpinBox_Q" + n).constData());
        c.q->setMinimumSize(50, 0);
        c.q->setMaximumSize(50, Unbounded);
        // An empty size, with either side 0 or less, leaves the spin box's increment and base size
        // at their defaults.
        if (!o.qBase.isEmpty()) {
            c.q->setSizeIncrement(o.qBase);
            c.q->setBaseSize(o.qBase);
        }
        c.q->setFocusPolicy(Qt::StrongFocus);
        c.q->setStyleSheet(QString());
        c.q->setDecimals(1);
        c.q->setMinimum(0.3);
        c.q->setMaximum(15.0);
        c.q->setSingleStep(0.1);
        c.layout->addWidget(c.q);
        into->addWidget(c.frame);
        cols.append(c);
    }
    return cols;
}

// Builds the output EQ as one row: filter column, spacer, captions, band columns. Unlike
// buildEqPanel it puts the band columns directly into the panel's row, and their number comes from
// o.bands. Width is fixed by the options and height is open upwards.
OutputEqPanel buildOutputEqPanel(QWidget *area, const OutputEqOptions &o)
{
    OutputEqPanel p;
    p.frame = make<QFrame>(area, "frame_EQ");
    p.frame->setMinimumSize(o.width, o.minHeight);
    p.frame->setMaximumSize(o.width, Unbounded);
    p.frame->setStyleSheet(S::stylePanel(QStringLiteral("frame_EQ")));
    QFrame *f = p.frame;
    p.row = named(new QHBoxLayout(f), "horizontalLayout_5");
    p.row->setSpacing(10);
    p.row->setContentsMargins(5, 5, 5, 5);
    p.filterColumn = named(new QVBoxLayout(), "verticalLayout_18");
    eqTitleRow(f, p.filterColumn, "horizontalLayout_4", &p.title, &p.onOff);
    addVSpacer(p.filterColumn, 20, 40);
    // An optional callback may add rows of its own; they land between the title line and the cut
    // filters, because it runs before cutRow.
    if (o.filterRows)
        o.filterRows(f, p.filterColumn);
    for (int side = 0; side < 2; ++side)
        p.cut[side] = cutRow(f, p.filterColumn, side, false, true);
    // Must follow the loop that creates the blocks. A margin of -1 leaves that side at its
    // default, so only the bottom is set.
    p.cut[1].block->setContentsMargins(-1, -1, -1, 0);
    p.cut[0].type->setInsertPolicy(QComboBox::InsertAtCurrent);
    p.cut[0].type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    p.cut[0].type->setLayoutDirection(Qt::LeftToRight);
    p.row->addLayout(p.filterColumn);
    addHSpacer(p.row, 40, 20);

    p.captions = named(new QVBoxLayout(), "verticalLayout_12");
    p.captions->setSpacing(6);
    p.captions->setContentsMargins(-1, -1, -1, 5);
    addVSpacer(p.captions, 20, 40);
    QLabel **captions[3] = {&p.gainCaption, &p.freqCaption, &p.qCaption};
    const char *captionNames[3] = {"label_T_GAIN", "label_T_FREQ", "label_T_Q"};
    for (int i = 0; i < 3; ++i) {
        *captions[i] = make<QLabel>(f, captionNames[i]);
        fixSize(*captions[i], 55, 20);
        // Has to follow fixSize: the minimum of 55 stays while the maximum is lifted, so a longer
        // translation can widen the caption.
        letCaptionsFit({*captions[i]});
        p.captions->addWidget(*captions[i]);
    }
    p.row->addLayout(p.captions);
    p.bands = buildBandColumns(f, p.row, o.bands);
    return p;
}

} // namespace FormKit

namespace FormKit {

// out receives Copy, Phase, L, R and Expand in that order. The spacer between Phase and L pushes
// the last three to the right edge. Unlike toolBar, this also adds the bar to the page layout.
void outputTopBar(QWidget *page, QBoxLayout *into, int expandWidth, QFrame **bar, QToolButton *out[5])
{
    QFrame *f = nullptr;
    QHBoxLayout *top = toolBar(page, 20, &f);
    out[0] = button(f, "toolButton_Copy", 80, 30, S::sheet(S::styleExpandButton));
    out[1] = button(f, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    out[2] = button(f, "toolButton_to_L", 50, 30, S::sheet(S::styleGreenButton6));
    out[3] = button(f, "toolButton_to_R", 50, 30, S::sheet(S::styleGreenButton6));
    out[4] = button(f, "toolButton_Expand", expandWidth, 30, S::sheet(S::styleExpandButton));
    top->addWidget(out[0]);
    top->addWidget(out[1]);
    addHSpacer(top, 100, 20);
    top->addWidget(out[2]);
    top->addWidget(out[3]);
    top->addWidget(out[4]);
    into->addWidget(f);
    *bar = f;
}

// Returns the send panel half finished: the row and its two columns are created but not yet
// linked. The caller fills the columns with send rows, adds them to p.row and adds that to
// p.layout; until then these layouts have no owner.
SendPanel buildSendPanel(QWidget *area, const char *titleName, const char *layoutName, const char *rowName,
                         const char *leftName, const char *rightName)
{
    SendPanel p;
    p.frame = make<QFrame>(area, "frame_send");
    p.frame->setMinimumSize(0, 275);
    p.frame->setMaximumSize(448, Unbounded);
    p.frame->setStyleSheet(S::stylePanelWithFaders(QStringLiteral("frame_send")));
    p.layout = named(new QVBoxLayout(p.frame), layoutName);
    p.layout->setSpacing(6);
    p.layout->setContentsMargins(5, 5, 5, 5);
    p.title = label(p.frame, titleName);
    p.title->setMinimumSize(0, 30);
    p.title->setMaximumSize(430, 30);
    panelTitle(p.title);
    p.layout->addWidget(p.title);
    addVSpacer(p.layout, 20, 40);
    p.row = named(new QHBoxLayout(), rowName);
    p.row->setSpacing(5);
    p.column[0] = named(new QVBoxLayout(), leftName);
    p.column[1] = named(new QVBoxLayout(), rightName);
    // Placed first, the spacers take the spare height above the rows added later, so both columns
    // end at the bottom.
    addVSpacer(p.column[0], 20, 40);
    addVSpacer(p.column[1], 20, 40);
    return p;
}

namespace {

// Shared by both sectionColumn versions so that the column keeps the same width of 92 whichever
// buttons it holds.
QFrame *sectionFrame(QWidget *page, const char *frameName)
{
    QFrame *column = panel(page, frameName);
    column->setMinimumSize(92, 0);
    column->setMaximumSize(92, Unbounded);
    column->setStyleSheet(S::styleSectionBar(QString::fromLatin1(frameName)));
    return column;
}

} // namespace

// For pages with their own set of sections; the version below uses the standard five. The column
// is returned unplaced.
QFrame *sectionColumn(QWidget *page, const char *frameName, const char *const names[], int count,
                      QPushButton *out[], const char *layoutName)
{
    QFrame *column = sectionFrame(page, frameName);
    buildSectionButtons(column, names, count, out, layoutName);
    return column;
}

QFrame *sectionColumn(QWidget *page, const char *frameName, QPushButton *out[5], const char *layoutName)
{
    QFrame *column = sectionFrame(page, frameName);
    buildSectionButtons(column, out, layoutName);
    return column;
}

// The bar may vary in size within its limits while the buttons stay 50 by 30, so spare width turns
// up around them.
QFrame *routeBar(QWidget *parent, const char *frameName, QToolButton *out[6], const char *layoutName)
{
    QFrame *bar = panel(parent, frameName);
    bar->setMinimumSize(300, 30);
    bar->setMaximumSize(350, 35);
    bar->setStyleSheet(S::sheet(S::styleAssignBar));
    buildRouteButtons(bar, out, layoutName);
    return bar;
}

// Eight outputs where routeBar has six: out[i] is toolButton_to_SUB with the number i + 1, so
// out[7] is toolButton_to_SUB8. The layout is handed back as well, so the caller can add to it or
// adjust it.
QFrame *slaveOutBar(QWidget *parent, const char *frameName, QToolButton *out[8], QHBoxLayout **layout)
{
    QFrame *bar = panel(parent, frameName);
    bar->setMinimumSize(400, 30);
    bar->setMaximumSize(500, 35);
    bar->setStyleSheet(S::sheet(S::styleAssignBar));
    auto *outs = named(new QHBoxLayout(bar), "horizontalLayout_11");
    outs->setSpacing(1);
    outs->setContentsMargins(1, 1, 1, 1);
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "toolButton_to_SUB" + QByteArray::number(i + 1);
        out[i] = button(bar, name.constData(), 50, 30, S::sheet(S::styleGreenButton6));
        outs->addWidget(out[i]);
    }
    *layout = outs;
    return bar;
}

// Builds the scroll area for a row of panels and returns the empty row. A height of 0 or less, or
// a null rectangle, leaves that setting at its default. Panels should be created as children of
// contents and added to panels.
QScrollArea *outputScrollArea(QWidget *page, int contentsHeight, const char *panelsName, QWidget **contents,
                              QHBoxLayout **panels, int areaHeight, const QRect &contentsGeometry)
{
    auto *area = make<QScrollArea>(page, "scrollArea");
    if (areaHeight > 0)
        area->setMinimumSize(0, areaHeight);
    area->setStyleSheet(S::sheet(S::styleScrollLabels));
    // The contents follow the size of the area but do not go below their minimum; when the area is
    // smaller than that, scroll bars appear.
    area->setWidgetResizable(true);
    // Created without a parent because setWidget below makes the scroll area its owner.
    auto *w = new QWidget();
    w->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    if (!contentsGeometry.isNull())
        w->setGeometry(contentsGeometry);
    if (contentsHeight > 0)
        w->setMinimumSize(0, contentsHeight);
    w->setStyleSheet(S::sheet(S::styleBlackContents));
    // In the area before its panels are built (moving a built tree into the
    // styled page re-styles every widget of it).
    area->setWidget(w);
    auto *row = named(new QHBoxLayout(w), panelsName);
    row->setSpacing(2);
    row->setContentsMargins(2, 2, 2, 2);
    *contents = w;
    *panels = row;
    return area;
}

} // namespace FormKit
