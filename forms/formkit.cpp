#include "formkit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"

namespace FormKit {

namespace S = DetailStyles;

const char *const filterTypeNames[7] = {"Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                        "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};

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

QLabel *label(QWidget *parent, const char *name, bool clear)
{
    QLabel *l = make<QLabel>(parent, name);
    if (clear)
        l->setStyleSheet(S::sheet(S::styleClearLabel));
    return l;
}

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

QFont panelTitleFont()
{
    return boldFont(11, "方正兰亭黑简体");
}

void addVSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void addHSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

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

EqPanel buildEqPanel(QWidget *area, const EqPanelOptions &o)
{
    EqPanel p;
    p.frame = make<QFrame>(area, "frame_EQ");
    p.frame->setMinimumSize(858, o.minHeight);
    p.frame->setMaximumSize(858, Unbounded);
    p.frame->setStyleSheet(o.fadersOnPanel ? S::stylePanelWithFaders("frame_EQ") : S::stylePanel("frame_EQ"));
    QFrame *f = p.frame;
    auto *eq = named(new QHBoxLayout(f), "horizontalLayout_3");
    eq->setContentsMargins(5, 5, 5, 5);
    auto *filters = named(new QVBoxLayout(), "verticalLayout_18");
    auto *eqHead = named(new QHBoxLayout(), "horizontalLayout_2");
    p.title = label(f, "label_T_EQ");
    p.title->setMinimumSize(80, 30);
    p.title->setMaximumSize(40, 30);
    p.title->setFont(boldFont(11));
    p.title->setAlignment(Qt::AlignCenter);
    eqHead->addWidget(p.title);
    p.onOff = button(f, "toolButton_eq_sw", 50, 30, S::sheet(S::styleGreenButton6));
    eqHead->addWidget(p.onOff);
    filters->addLayout(eqHead);
    addVSpacer(filters, 20, 40);
    const char *captionNames[2] = {"label_T_HPF", "label_T_LPF"};
    const char *valueNames[2] = {"label_LCut", "label_HCut"};
    const char *boxNames[2] = {"comboBox_L", "comboBox_H"};
    const char *sliderNames[2] = {"horizontalSlider_LCut", "horizontalSlider_HCut"};
    const char *blockNames[2] = {"verticalLayout_16", "verticalLayout_17"};
    const char *lineNames[2] = {"horizontalLayout_21", "horizontalLayout_22"};
    for (int c = 0; c < 2; ++c) {
        auto *block = named(new QVBoxLayout(), blockNames[c]);
        block->setSpacing(1);
        auto *head = named(new QHBoxLayout(), lineNames[c]);
        head->setSpacing(0);
        p.cutCaption[c] = label(f, captionNames[c], !o.fadersOnPanel);
        p.cutCaption[c]->setMinimumSize(40, 0);
        p.cutCaption[c]->setMaximumSize(40, 20);
        head->addWidget(p.cutCaption[c]);
        p.cutValue[c] = label(f, valueNames[c], !o.fadersOnPanel);
        head->addWidget(p.cutValue[c]);
        DComboBox *box = make<DComboBox>(f, boxNames[c]);
        for (int i = 0; i < 7; ++i)
            box->addItem(QString());
        fixSize(box, 110, 20);
        QFont small;
        small.setPointSize(10);
        box->setFont(small);
        box->setFocusPolicy(Qt::StrongFocus);
        p.cutType[c] = box;
        head->addWidget(box);
        block->addLayout(head);
        p.cutSlider[c] = slider(f, sliderNames[c], Qt::Horizontal, 0, 1000, 0);
        fixSize(p.cutSlider[c], 225, 20);
        if (!o.fadersOnPanel)
            p.cutSlider[c]->setStyleSheet(S::sheet(S::styleFaderH));
        block->addWidget(p.cutSlider[c]);
        filters->addLayout(block);
    }
    eq->addLayout(filters);
    addHSpacer(eq, 100, 20);

    auto *bands = named(new QHBoxLayout(), "horizontalLayout_23");
    bands->setSpacing(6);
    auto *captions = named(new QVBoxLayout(), "verticalLayout_14");
    captions->setSpacing(o.captionSpacing);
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
        if (b == 0 || b == 4) {
            const int side = b == 0 ? 0 : 1;
            p.pass[side] = button(bf, side == 0 ? "toolButton_pass1" : "toolButton_pass5", 30, 30,
                                  S::sheet(S::styleGreenButton3));
            p.shelf[side] = button(bf, side == 0 ? "toolButton_ls1" : "toolButton_ls5", 30, 30,
                                   S::sheet(S::styleLightButton));
            for (int k = 0; k < 2; ++k) {
                QToolButton *one = k == 0 ? p.pass[side] : p.shelf[side];
                auto *line = named(new QHBoxLayout(), o.shelfLines[side][k]);
                addHSpacer(line, 18, 20);
                line->addWidget(one);
                addHSpacer(line, 18, 20);
                editors->addLayout(line);
            }
        }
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
        q->setDecimals(1);
        q->setMinimum(0.3);
        q->setMaximum(15.0);
        q->setSingleStep(0.1);
        editors->addWidget(q);
        p.q[b] = q;
        fl->addLayout(editors);
        DSlider *s = slider(bf, ("horizontalSlider_DB" + n).constData(), Qt::Vertical, 0, 240, 50);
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

QVBoxLayout *addSendRow(QBoxLayout *into, const SendRow &row, const char *rowName, const char *lineName)
{
    return paramRow(into, 1, row.title, row.value, row.prePost, row.slider, rowName, lineName);
}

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
    if (attack) {
        r.slider->setSingleStep(0);
        r.slider->setPageStep(1);
    }
    paramRow(into, 1, r.caption, r.value, nullptr, r.slider, rowName, lineName);
    return r;
}

void buildSectionButtons(QFrame *bar, QPushButton *out[5], const char *layoutName)
{
    auto *nav = named(new QVBoxLayout(bar), layoutName);
    nav->setSpacing(15);
    nav->setContentsMargins(2, 2, 0, 2);
    const char *names[5] = {"pushButton_setting", "pushButton_EQ", "pushButton_send", "pushButton_gate",
                            "pushButton_comp"};
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = make<QPushButton>(bar, names[i]);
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

void panelTitle(QLabel *l)
{
    l->setStyleSheet(S::sheet(S::styleTitleLabel));
    l->setFont(panelTitleFont());
    l->setAlignment(Qt::AlignCenter);
}

} // namespace FormKit

namespace FormKit {

namespace {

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

QFrame *buildGatePanel(QWidget *area, int minHeight, const DynRowSpec (&rows)[4], const DynPanelNames &names,
                       QLabel **title, QToolButton **onOff)
{
    QFrame *f = make<QFrame>(area, "frame_Gate");
    f->setMinimumSize(272, minHeight);
    f->setMaximumSize(272, Unbounded);
    f->setStyleSheet(S::stylePanelWithFaders(QStringLiteral("frame_Gate")));
    auto *gate = named(new QVBoxLayout(f), names.frameLayout);
    gate->setContentsMargins(5, 5, 5, 5);
    auto *head = named(new QHBoxLayout(), names.headLayout);
    *title = panelHeadTitle(f, "label_T_GATE");
    head->addWidget(*title);
    *onOff = button(f, "toolButton_gate_sw", 50, 30, S::sheet(S::styleGreenButton3));
    head->addWidget(*onOff);
    gate->addLayout(head);
    addVSpacer(gate, 20, 54);
    for (const DynRowSpec &r : rows)
        addDynRow(f, gate, r);
    return f;
}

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
