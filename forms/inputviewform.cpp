#include "inputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"

namespace {

const int Unbounded = 16777215;

const char *const hSliderStyle =
    "QSlider::groove:horizontal{height:4px;background:rgb(0,0,0);border-radius:2px;margin:0px 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin:-7px -15px;"
    "border-image:url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
const char *const vSliderStyle =
    "QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:15px 0px;}"
    "QSlider::handle:vertical{height:30px;width:10px;margin:-15px -7px;"
    "border-image:url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";
const char *const actionStyle =
    "QToolButton{border:1px solid rgb(50,50,50);border-radius:4px;color:rgb(150,150,150);"
    "background-color:rgb(0,47,83);}QToolButton::menu-indicator{image:none;}"
    "QToolButton:hover{background-color:rgb(0,56,100);}"
    "QToolButton:pressed{background-color:rgb(0,56,100);}";
const char *const shelfButtonStyle =
    "QToolButton{border-radius:3px;border:1px solid gray;color:rgb(180,180,180);"
    "background-color:rgb(222,222,222);}QToolButton:hover{background-color:rgb(230,230,230);}"
    "QToolButton:pressed{background-color:rgba(230,230,230,0);}";
const char *const clearLabelStyle = "background-color: rgb(211, 211, 211,0);";

QString switchStyle(int radius)
{
    return QStringLiteral("QToolButton{border:1px solid gray;border-radius:%1px;"
                          "background-color:rgb(120,239,118);}"
                          "QToolButton:hover{background-color:rgb(125,248,123);}"
                          "QToolButton:pressed{background-color:rgba(230,230,230,0);}")
        .arg(radius);
}

QString groupFrameStyle(const char *name)
{
    return QStringLiteral("QFrame#%1{border-radius:6px;background-color:rgb(60,60,60);"
                          "border:1px solid rgb(100,100,100);}")
        .arg(QLatin1String(name));
}

template <typename W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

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

DSlider *slider(QWidget *parent, const char *name, Qt::Orientation o, int min, int max, int value = 0)
{
    DSlider *s = make<DSlider>(parent, name);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setOrientation(o);
    s->setMinimum(min);
    s->setMaximum(max);
    s->setValue(value);
    return s;
}

QLabel *label(QWidget *parent, const char *name, bool clear = false)
{
    QLabel *l = make<QLabel>(parent, name);
    if (clear)
        l->setStyleSheet(QString::fromLatin1(clearLabelStyle));
    return l;
}

QFont boldFont(int points, const char *family = nullptr)
{
    QFont f;
    if (family)
        f.setFamily(QString::fromUtf8(family));
    f.setPointSize(points);
    f.setBold(true);
    f.setWeight(75);
    return f;
}

void addVSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void addHSpacer(QBoxLayout *l, int w, int h)
{
    l->addItem(new QSpacerItem(w, h, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

// One parameter row: caption, value and optional switch above the slider.
QVBoxLayout *paramRow(QBoxLayout *into, int spacing, QLabel *caption, QLabel *value, QWidget *sw,
                      QWidget *sliderWidget)
{
    auto *row = new QVBoxLayout();
    row->setSpacing(spacing);
    auto *head = new QHBoxLayout();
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

} // namespace

void Ui_InputView::setupUi(QWidget *InputView)
{
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(982, 360);
    InputView->setMinimumSize(690, 0);
    InputView->setMaximumSize(Unbounded, 360);
    auto *root = new QVBoxLayout(InputView);
    root->setSpacing(0);
    root->setContentsMargins(2, 2, 2, 2);

    // ---- top bar ----
    frame = panel(InputView, "frame");
    fixHeight(frame, 36);
    auto *top = new QHBoxLayout(frame);
    top->setSpacing(20);
    top->setContentsMargins(10, 0, 10, 0);
    toolButton_Copy = button(frame, "toolButton_Copy", 80, 30, QString::fromLatin1(actionStyle));
    top->addWidget(toolButton_Copy);
    toolButton_48V = button(frame, "toolButton_48V", 80, 30, switchStyle(6));
    top->addWidget(toolButton_48V);
    toolButton_Link = button(frame, "toolButton_Link", 170, 30, switchStyle(6));
    top->addWidget(toolButton_Link);
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, switchStyle(6));
    top->addWidget(toolButton_Phase);
    addHSpacer(top, 100, 20);
    frame_2 = panel(frame, "frame_2");
    frame_2->setMinimumSize(300, 30);
    frame_2->setMaximumSize(350, 35);
    frame_2->setStyleSheet(
        QStringLiteral("QFrame{background-color:rgb(50,50,50);border:0px;border-radius:3px;}"));
    auto *assign = new QHBoxLayout(frame_2);
    assign->setSpacing(1);
    assign->setContentsMargins(1, 1, 1, 1);
    QToolButton **assignButtons[6] = {&toolButton_to_L, &toolButton_to_R, &toolButton_to_SUB1,
                                      &toolButton_to_SUB2, &toolButton_to_SUB3, &toolButton_to_SUB4};
    const char *assignNames[6] = {"toolButton_to_L", "toolButton_to_R", "toolButton_to_SUB1",
                                  "toolButton_to_SUB2", "toolButton_to_SUB3", "toolButton_to_SUB4"};
    for (int i = 0; i < 6; ++i) {
        *assignButtons[i] = button(frame_2, assignNames[i], 50, 30, switchStyle(6));
        assign->addWidget(*assignButtons[i]);
    }
    top->addWidget(frame_2);
    toolButton_Expand = button(frame, "toolButton_Expand", 60, 30, QString::fromLatin1(actionStyle));
    top->addWidget(toolButton_Expand);
    root->addWidget(frame);

    // ---- body ----
    frame_4 = panel(InputView, "frame_4");
    auto *body = new QHBoxLayout(frame_4);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    frame_3 = panel(frame_4, "frame_3");
    frame_3->setMinimumSize(92, 0);
    frame_3->setMaximumSize(92, Unbounded);
    frame_3->setStyleSheet(QStringLiteral(
        "QFrame#frame_3{background-color:rgb(60,60,60);border:1px solid rgb(130,135,144);"
        "border-right:0px;}QPushButton{border-radius:4px;color:rgb(200,200,200);}"
        "QPushButton:hover{color:rgb(255,127,39);}QPushButton:pressed{color:rgb(255,127,39);"
        "font:bold;}QPushButton:disabled{color:rgb(255,127,39);}"));
    auto *nav = new QVBoxLayout(frame_3);
    nav->setSpacing(15);
    nav->setContentsMargins(2, 2, 0, 2);
    QPushButton **navButtons[5] = {&pushButton_setting, &pushButton_EQ, &pushButton_send, &pushButton_gate,
                                   &pushButton_comp};
    const char *navNames[5] = {"pushButton_setting", "pushButton_EQ", "pushButton_send", "pushButton_gate",
                               "pushButton_comp"};
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = make<QPushButton>(frame_3, navNames[i]);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        policy.setHeightForWidth(b->sizePolicy().hasHeightForWidth());
        b->setSizePolicy(policy);
        nav->addWidget(b);
        *navButtons[i] = b;
    }
    body->addWidget(frame_3);

    scrollArea = make<QScrollArea>(frame_4, "scrollArea");
    scrollArea->setStyleSheet(QStringLiteral("QLabel{color:rgb(150,150,150);}"));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:rgb(0,0,0);border:0px;}"));
    auto *groups = new QHBoxLayout(scrollAreaWidgetContents);
    groups->setSpacing(2);
    groups->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;
    const QString hStyle = QString::fromLatin1(hSliderStyle);

    // ---- channel group ----
    frame_CH = make<QFrame>(area, "frame_CH");
    frame_CH->setMinimumSize(230, 0);
    frame_CH->setMaximumSize(230, Unbounded);
    frame_CH->setStyleSheet(groupFrameStyle("frame_CH"));
    auto *ch = new QVBoxLayout(frame_CH);
    ch->setContentsMargins(5, 5, 5, 5);
    label_CH = label(frame_CH, "label_CH");
    fixHeight(label_CH, 30);
    label_CH->setFont(boldFont(11));
    label_CH->setAlignment(Qt::AlignCenter);
    ch->addWidget(label_CH);
    addVSpacer(ch, 20, 74);
    struct ChannelRow {
        QLabel **caption;
        const char *captionName;
        int captionWidth;
        QLabel **value;
        const char *valueName;
        DSlider **slider;
        const char *sliderName;
        int spacing, max, initial;
        bool fixedRow;
    };
    const ChannelRow channelRows[4] = {
        {&label_T_GAIN_2, "label_T_GAIN_2", 40, &label_Gain, "label_Gain", &horizontalSlider_Gain,
         "horizontalSlider_Gain", 1, 63, 0, true},
        {&label_T_Delay, "label_T_Delay", 40, &label_Delay, "label_Delay", &horizontalSlider_Delay,
         "horizontalSlider_Delay", 1, 100, 0, true},
        {&label_T_PAN, "label_T_PAN", 40, &label_PAN, "label_PAN", &horizontalSlider_Pan,
         "horizontalSlider_Pan", 0, 200, 50, false},
        {&label_T_MFX, "label_T_MFX", 60, &label_MFX, "label_MFX", &horizontalSlider_MFX,
         "horizontalSlider_MFX", 0, 5, 5, true},
    };
    for (const ChannelRow &r : channelRows) {
        *r.caption = label(frame_CH, r.captionName, true);
        (*r.caption)->setMaximumSize(r.captionWidth, 20);
        *r.value = label(frame_CH, r.valueName, true);
        fixHeight(*r.value, 20);
        *r.slider = slider(frame_CH, r.sliderName, Qt::Horizontal, 0, r.max, r.initial);
        if (r.fixedRow) {
            (*r.slider)->setMinimumSize(200, 20);
            (*r.slider)->setMaximumSize(300, 20);
        } else {
            (*r.slider)->setMinimumSize(200, 0);
        }
        (*r.slider)->setStyleSheet(hStyle);
        paramRow(ch, r.spacing, *r.caption, *r.value, nullptr, *r.slider);
    }
    groups->addWidget(frame_CH);

    // ---- EQ group ----
    frame_EQ = make<QFrame>(area, "frame_EQ");
    frame_EQ->setMinimumSize(858, 0);
    frame_EQ->setMaximumSize(858, Unbounded);
    frame_EQ->setStyleSheet(groupFrameStyle("frame_EQ"));
    auto *eq = new QHBoxLayout(frame_EQ);
    eq->setContentsMargins(5, 5, 5, 5);
    auto *filters = new QVBoxLayout();
    auto *eqHead = new QHBoxLayout();
    label_T_EQ = label(frame_EQ, "label_T_EQ");
    label_T_EQ->setMinimumSize(80, 30);
    label_T_EQ->setMaximumSize(40, 30);
    label_T_EQ->setFont(boldFont(11));
    label_T_EQ->setAlignment(Qt::AlignCenter);
    eqHead->addWidget(label_T_EQ);
    toolButton_eq_sw = button(frame_EQ, "toolButton_eq_sw", 50, 30, switchStyle(6));
    eqHead->addWidget(toolButton_eq_sw);
    filters->addLayout(eqHead);
    addVSpacer(filters, 20, 40);
    struct CutBlock {
        QLabel **caption;
        const char *captionName;
        QLabel **freq;
        const char *freqName;
        DComboBox **box;
        const char *boxName;
        DSlider **slider;
        const char *sliderName;
        int initial;
    };
    const CutBlock cuts[2] = {
        {&label_T_HPF, "label_T_HPF", &label_LCut, "label_LCut", &comboBox_L, "comboBox_L",
         &horizontalSlider_LCut, "horizontalSlider_LCut", 20},
        {&label_T_LPF, "label_T_LPF", &label_HCut, "label_HCut", &comboBox_H, "comboBox_H",
         &horizontalSlider_HCut, "horizontalSlider_HCut", 0},
    };
    for (const CutBlock &c : cuts) {
        auto *block = new QVBoxLayout();
        block->setSpacing(1);
        auto *head = new QHBoxLayout();
        head->setSpacing(0);
        *c.caption = label(frame_EQ, c.captionName, true);
        (*c.caption)->setMinimumSize(40, 0);
        (*c.caption)->setMaximumSize(40, 20);
        head->addWidget(*c.caption);
        *c.freq = label(frame_EQ, c.freqName, true);
        head->addWidget(*c.freq);
        *c.box = make<DComboBox>(frame_EQ, c.boxName);
        fixSize(*c.box, 110, 20);
        QFont small;
        small.setPointSize(10);
        (*c.box)->setFont(small);
        (*c.box)->setFocusPolicy(Qt::StrongFocus);
        for (int i = 0; i < 7; ++i)
            (*c.box)->addItem(QString());
        head->addWidget(*c.box);
        block->addLayout(head);
        *c.slider = slider(frame_EQ, c.sliderName, Qt::Horizontal, 0, 1000, c.initial);
        fixSize(*c.slider, 225, 20);
        (*c.slider)->setSingleStep(1);
        (*c.slider)->setStyleSheet(hStyle);
        block->addWidget(*c.slider);
        filters->addLayout(block);
    }
    eq->addLayout(filters);
    addHSpacer(eq, 100, 20);

    auto *bands = new QHBoxLayout();
    bands->setSpacing(6);
    auto *captions = new QVBoxLayout();
    captions->setSpacing(15);
    captions->setContentsMargins(0, 0, 0, 12);
    addVSpacer(captions, 20, 40);
    label_T_GAIN = label(frame_EQ, "label_T_GAIN");
    captions->addWidget(label_T_GAIN);
    label_T_FREQ = label(frame_EQ, "label_T_FREQ");
    captions->addWidget(label_T_FREQ);
    label_T_Q = label(frame_EQ, "label_T_Q");
    captions->addWidget(label_T_Q);
    bands->addLayout(captions);

    QFrame **bandFrames[5] = {&frame_EQ1, &frame_EQ2, &frame_EQ3, &frame_EQ4, &frame_EQ5};
    QLabel **numbers[5] = {&label_18, &label_19, &label_20, &label_21, &label_26};
    const char *numberNames[5] = {"label_18", "label_19", "label_20", "label_21", "label_26"};
    QLineEdit **gains[5] = {&lineEdit_EQ_DB1, &lineEdit_EQ_DB2, &lineEdit_EQ_DB3, &lineEdit_EQ_DB4,
                            &lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&lineEdit_EQ_Freq1, &lineEdit_EQ_Freq2, &lineEdit_EQ_Freq3, &lineEdit_EQ_Freq4,
                            &lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&doubleSpinBox_Q1, &doubleSpinBox_Q2, &doubleSpinBox_Q3, &doubleSpinBox_Q4,
                              &doubleSpinBox_Q5};
    DSlider **gainSliders[5] = {&horizontalSlider_DB1, &horizontalSlider_DB2, &horizontalSlider_DB3,
                                &horizontalSlider_DB4, &horizontalSlider_DB5};
    const QString vStyle = QString::fromLatin1(vSliderStyle);
    for (int b = 0; b < 5; ++b) {
        const QByteArray n = QByteArray::number(b + 1);
        const QByteArray frameName = "frame_EQ" + n;
        QFrame *f = panel(frame_EQ, frameName.constData());
        fixSize(f, 98, 250);
        f->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}")
                             .arg(QString::fromLatin1(frameName)));
        *bandFrames[b] = f;
        auto *fl = new QHBoxLayout(f);
        fl->setContentsMargins(4, 4, 4, 4);
        auto *editors = new QVBoxLayout();
        *numbers[b] = label(f, numberNames[b]);
        fixSize(*numbers[b], 30, 30);
        (*numbers[b])->setAlignment(Qt::AlignCenter);
        editors->addWidget(*numbers[b]);
        addVSpacer(editors, 50, 13);
        if (b == 0 || b == 4) {
            QToolButton *pass = button(f, b == 0 ? "toolButton_pass1" : "toolButton_pass5", 30, 30,
                                       switchStyle(3));
            QToolButton *shelf = button(f, b == 0 ? "toolButton_ls1" : "toolButton_ls5", 30, 30,
                                        QString::fromLatin1(shelfButtonStyle));
            for (QToolButton *one : {pass, shelf}) {
                auto *line = new QHBoxLayout();
                addHSpacer(line, 18, 20);
                line->addWidget(one);
                addHSpacer(line, 18, 20);
                editors->addLayout(line);
            }
            (b == 0 ? toolButton_pass1 : toolButton_pass5) = pass;
            (b == 0 ? toolButton_ls1 : toolButton_ls5) = shelf;
        }
        QLineEdit *g = make<QLineEdit>(f, ("lineEdit_EQ_DB" + n).constData());
        fixSize(g, 60, 20);
        g->setMaxLength(5);
        g->setAlignment(Qt::AlignCenter);
        editors->addWidget(g);
        *gains[b] = g;
        QLineEdit *fr = make<QLineEdit>(f, ("lineEdit_EQ_Freq" + n).constData());
        fixSize(fr, 60, 20);
        fr->setAlignment(Qt::AlignCenter);
        editors->addWidget(fr);
        *freqs[b] = fr;
        DDoubleSpinBox *q = make<DDoubleSpinBox>(f, ("doubleSpinBox_Q" + n).constData());
        q->setFocusPolicy(Qt::StrongFocus);
        q->setDecimals(1);
        q->setMinimum(0.3);
        q->setMaximum(15.0);
        q->setSingleStep(0.1);
        editors->addWidget(q);
        *qs[b] = q;
        fl->addLayout(editors);
        DSlider *s = slider(f, ("horizontalSlider_DB" + n).constData(), Qt::Vertical, 0, 240, 50);
        s->setMinimumSize(0, 200);
        s->setMaximumSize(20, 200);
        s->setStyleSheet(vStyle);
        fl->addWidget(s);
        *gainSliders[b] = s;
        bands->addWidget(f);
    }
    eq->addLayout(bands);
    groups->addWidget(frame_EQ);

    // ---- send group ----
    const QString rowFrameStyle = groupFrameStyle("frame_send") + hStyle;
    frame_send = make<QFrame>(area, "frame_send");
    frame_send->setMaximumSize(672, Unbounded);
    frame_send->setStyleSheet(rowFrameStyle);
    auto *send = new QVBoxLayout(frame_send);
    send->setContentsMargins(5, 5, 5, 5);
    label_T_SEND = label(frame_send, "label_T_SEND");
    label_T_SEND->setMinimumSize(400, 30);
    label_T_SEND->setMaximumSize(800, 30);
    const QFont titleFont = boldFont(11, "方正兰亭黑简体");
    auto title = [&](QLabel *l) {
        l->setStyleSheet(QStringLiteral("border:0px;"));
        l->setFont(titleFont);
        l->setAlignment(Qt::AlignCenter);
    };
    title(label_T_SEND);
    send->addWidget(label_T_SEND);
    addVSpacer(send, 20, 54);
    auto *columns = new QHBoxLayout();
    QVBoxLayout *column[3] = {new QVBoxLayout(), new QVBoxLayout(), new QVBoxLayout()};
    addVSpacer(column[1], 20, 40);
    addVSpacer(column[2], 20, 54);
    QLabel **fxCaptions[4] = {&label_T_Fx1, &label_T_Fx2, &label_T_Fx3, &label_T_Fx4};
    QLabel **fxValues[4] = {&label_EFF_VOL_SEND, &label_EFF2_VOL_SEND, &label_EFF3_VOL_SEND,
                            &label_EFF4_VOL_SEND};
    const char *fxValueNames[4] = {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                                   "label_EFF4_VOL_SEND"};
    DSlider **fxSliders[4] = {&horizontalSlider_EFF1_VOL_SEND, &horizontalSlider_EFF2_VOL_SEND,
                              &horizontalSlider_EFF3_VOL_SEND, &horizontalSlider_EFF4_VOL_SEND};
    auto sendSlider = [&](const QByteArray &name) {
        DSlider *s = slider(frame_send, name.constData(), Qt::Horizontal, 0, 250);
        fixSize(s, 210, 20);
        return s;
    };
    auto sendCaption = [&](const QByteArray &name, bool clear) {
        QLabel *l = label(frame_send, name.constData(), clear);
        l->setMinimumSize(80, 0);
        l->setMaximumSize(80, 20);
        return l;
    };
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        *fxCaptions[i] = sendCaption("label_T_Fx" + n, true);
        *fxValues[i] = label(frame_send, fxValueNames[i], true);
        (*fxValues[i])->setMinimumSize(20, 20);
        (*fxValues[i])->setMaximumSize(160, 20);
        *fxSliders[i] = sendSlider("horizontalSlider_EFF" + n + "_VOL_SEND");
        QVBoxLayout *row = paramRow(column[0], 1, *fxCaptions[i], *fxValues[i], nullptr, *fxSliders[i]);
        if (i == 0)
            row->insertItem(0, new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    QLabel **auxCaptions[8] = {&label_T_AUX1, &label_T_AUX2, &label_T_AUX3, &label_T_AUX4,
                               &label_T_AUX5, &label_T_AUX6, &label_T_AUX7, &label_T_AUX8};
    QLabel **auxValues[8] = {&label_AUX1_VOL, &label_AUX2_VOL, &label_AUX3_VOL, &label_AUX4_VOL,
                             &label_AUX5_VOL, &label_AUX6_VOL, &label_AUX7_VOL, &label_AUX8_VOL};
    QToolButton **auxButtons[8] = {&toolButton_auxiliary_Fader1, &toolButton_auxiliary_Fader2,
                                   &toolButton_auxiliary_Fader3, &toolButton_auxiliary_Fader4,
                                   &toolButton_auxiliary_Fader5, &toolButton_auxiliary_Fader6,
                                   &toolButton_auxiliary_Fader7, &toolButton_auxiliary_Fader8};
    DSlider **auxSliders[8] = {&horizontalSlider_AUX1_VOL_SEND, &horizontalSlider_AUX2_VOL_SEND,
                               &horizontalSlider_AUX3_VOL_SEND, &horizontalSlider_AUX4_VOL_SEND,
                               &horizontalSlider_AUX5_VOL_SEND, &horizontalSlider_AUX6_VOL_SEND,
                               &horizontalSlider_AUX7_VOL_SEND, &horizontalSlider_AUX8_VOL_SEND};
    for (int i = 0; i < 8; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        *auxCaptions[i] = sendCaption("label_T_AUX" + n, true);
        *auxValues[i] = label(frame_send, ("label_AUX" + n + "_VOL").constData(), i < 2);
        (*auxValues[i])->setMinimumSize(20, 20);
        (*auxValues[i])->setMaximumSize(110, 20);
        *auxButtons[i] = button(frame_send, ("toolButton_auxiliary_Fader" + n).constData(), 50, 20,
                                switchStyle(3));
        *auxSliders[i] = sendSlider("horizontalSlider_AUX" + n + "_VOL_SEND");
        paramRow(column[i < 4 ? 1 : 2], 1, *auxCaptions[i], *auxValues[i], *auxButtons[i], *auxSliders[i]);
    }
    for (QVBoxLayout *c : column)
        columns->addLayout(c);
    send->addLayout(columns);
    groups->addWidget(frame_send);

    // ---- gate and compressor rows ----
    auto dynRow = [&](QFrame *parent, QBoxLayout *into, QLabel **caption, const char *captionName,
                      QLabel **value, const char *valueName, DSlider **s, const char *sliderName, int min,
                      int max, int initial, bool attack) {
        *caption = label(parent, captionName);
        (*caption)->setMinimumSize(80, 0);
        (*caption)->setMaximumSize(80, 20);
        *value = label(parent, valueName);
        fixHeight(*value, 20);
        *s = slider(parent, sliderName, Qt::Horizontal, min, max, initial);
        (*s)->setMinimumSize(250, 20);
        (*s)->setMaximumSize(300, 20);
        if (attack) {
            (*s)->setSingleStep(0);
            (*s)->setPageStep(1);
        }
        paramRow(into, 1, *caption, *value, nullptr, *s);
    };

    frame_Gate = make<QFrame>(area, "frame_Gate");
    frame_Gate->setMinimumSize(272, 0);
    frame_Gate->setMaximumSize(272, Unbounded);
    frame_Gate->setStyleSheet(groupFrameStyle("frame_Gate") + hStyle);
    auto *gate = new QVBoxLayout(frame_Gate);
    gate->setContentsMargins(5, 5, 5, 5);
    auto *gateHead = new QHBoxLayout();
    label_T_GATE = label(frame_Gate, "label_T_GATE");
    label_T_GATE->setMinimumSize(150, 30);
    label_T_GATE->setMaximumSize(300, 30);
    title(label_T_GATE);
    gateHead->addWidget(label_T_GATE);
    toolButton_gate_sw = button(frame_Gate, "toolButton_gate_sw", 50, 30, switchStyle(3));
    gateHead->addWidget(toolButton_gate_sw);
    gate->addLayout(gateHead);
    addVSpacer(gate, 20, 54);
    dynRow(frame_Gate, gate, &label_T_ATTACK, "label_T_ATTACK", &label_Start_time_Gate, "label_Start_time_Gate",
           &horizontalSlider_Start_time_Gate, "horizontalSlider_Start_time_Gate", 0, 127, 0, true);
    dynRow(frame_Gate, gate, &label_T_RELEASE, "label_T_RELEASE", &label_release_Gate, "label_release_Gate",
           &horizontalSlider_release_Gate, "horizontalSlider_release_Gate", 0, 127, 0, false);
    dynRow(frame_Gate, gate, &label_T_LIMIT, "label_T_LIMIT", &label_Limiter_Gate, "label_Limiter_Gate",
           &horizontalSlider_Limiter_Gate, "horizontalSlider_Limiter_Gate", 0, 32, 0, false);
    dynRow(frame_Gate, gate, &label_T_HOLD, "label_T_HOLD", &label_Hold, "label_Hold", &horizontalSlider_Hold,
           "horizontalSlider_Hold", 0, 127, 0, false);
    groups->addWidget(frame_Gate);

    frame_limiter = make<QFrame>(area, "frame_limiter");
    frame_limiter->setMinimumSize(544, 0);
    frame_limiter->setMaximumSize(272, Unbounded);
    frame_limiter->setStyleSheet(groupFrameStyle("frame_limiter") + hStyle);
    auto *comp = new QVBoxLayout(frame_limiter);
    comp->setContentsMargins(5, 5, 5, 5);
    auto *compHead = new QHBoxLayout();
    label_T_COMP = label(frame_limiter, "label_T_COMP");
    label_T_COMP->setMinimumSize(150, 30);
    label_T_COMP->setMaximumSize(300, 30);
    title(label_T_COMP);
    compHead->addWidget(label_T_COMP);
    toolButton_compType1 = button(frame_limiter, "toolButton_compType1", 50, 30, switchStyle(3));
    toolButton_compType2 = button(frame_limiter, "toolButton_compType2", 50, 30, switchStyle(3));
    toolButton_compType3 = button(frame_limiter, "toolButton_compType3", 50, 30, switchStyle(3));
    compHead->addWidget(toolButton_compType1);
    compHead->addWidget(toolButton_compType2);
    compHead->addWidget(toolButton_compType3);
    addHSpacer(compHead, 40, 20);
    toolButton_comp_sw = button(frame_limiter, "toolButton_comp_sw", 50, 30, switchStyle(3));
    compHead->addWidget(toolButton_comp_sw);
    comp->addLayout(compHead);
    addVSpacer(comp, 20, 54);
    auto *compColumns = new QHBoxLayout();
    auto *left = new QVBoxLayout();
    auto *right = new QVBoxLayout();
    dynRow(frame_limiter, left, &label_T_ATTACK_2, "label_T_ATTACK_2", &label_Start_time_Comp,
           "label_Start_time_Comp", &horizontalSlider_Start_time, "horizontalSlider_Start_time", 0, 127, 0, true);
    dynRow(frame_limiter, left, &label_T_RELEASE_2, "label_T_RELEASE_2", &label_release_Comp,
           "label_release_Comp", &horizontalSlider_release, "horizontalSlider_release", 0, 127, 0, false);
    dynRow(frame_limiter, left, &label_T_LIMIT_2, "label_T_LIMIT_2", &label_Limiter_Comp, "label_Limiter_Comp",
           &horizontalSlider_Limiter, "horizontalSlider_Limiter", 0, 56, 0, false);
    dynRow(frame_limiter, left, &label_T_RATIO, "label_T_RATIO", &label_ratio_Comp, "label_ratio_Comp",
           &horizontalSlider_ratio, "horizontalSlider_ratio", 0, 100, 0, false);
    addVSpacer(right, 20, 54);
    dynRow(frame_limiter, right, &label_T_OUTGAIN, "label_T_OUTGAIN", &label_Gain_Comp, "label_Gain_Comp",
           &horizontalSlider_CompGain, "horizontalSlider_CompGain", 190, 250, 190, false);
    compColumns->addLayout(left);
    compColumns->addLayout(right);
    comp->addLayout(compColumns);
    groups->addWidget(frame_limiter);

    scrollArea->setWidget(scrollAreaWidgetContents);
    body->addWidget(scrollArea);
    root->addWidget(frame_4);

    retranslateUi(InputView);
    QMetaObject::connectSlotsByName(InputView);
}

void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(tr("Form"));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    toolButton_Link->setText(tr("CH0 < - > CH0 Linked"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_to_SUB1->setText(tr("SUB1"));
    toolButton_to_SUB2->setText(tr("SUB2"));
    toolButton_to_SUB3->setText(tr("SUB3"));
    toolButton_to_SUB4->setText(tr("SUB4"));
    toolButton_Expand->setText(tr("扩展"));
    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("音量发送"));
    pushButton_gate->setText(tr("噪声门"));
    pushButton_comp->setText(tr("压限器"));

    label_CH->setText(tr("通道设定"));
    label_T_GAIN_2->setText(tr("增益："));
    label_Gain->setText(tr("100dB"));
    label_T_Delay->setText(tr("延时："));
    label_Delay->setText(tr("100dB"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L = R"));
    label_T_MFX->setText(tr("移频："));
    label_MFX->setText(tr("R"));

    label_T_EQ->setText(tr("均衡器"));
    toolButton_eq_sw->setText(tr("开"));
    label_T_HPF->setText(tr("高通："));
    label_LCut->setText(tr("100Hz"));
    label_T_LPF->setText(tr("低通："));
    label_HCut->setText(tr("100Hz"));
    const char *filterTypes[7] = {QT_TRANSLATE_NOOP("InputView", "Bypass"), QT_TRANSLATE_NOOP("InputView", "Bworth-12dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Bessel-12dB"), QT_TRANSLATE_NOOP("InputView", "Lnkwtz-12dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Bwoth-24dB"), QT_TRANSLATE_NOOP("InputView", "Bessel-24dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Lnkwtz-24dB")};
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, tr(filterTypes[i]));
        comboBox_H->setItemText(i, tr(filterTypes[i]));
    }
    label_T_GAIN->setText(tr("增益（dB）："));
    label_T_FREQ->setText(tr("频率（Hz）："));
    label_T_Q->setText(tr("Q值："));
    label_18->setText(tr("1"));
    label_19->setText(tr("2"));
    label_20->setText(tr("3"));
    label_21->setText(tr("4"));
    label_26->setText(tr("5"));
    toolButton_pass1->setText(tr("P"));
    toolButton_ls1->setText(tr("LS"));
    toolButton_pass5->setText(tr("P"));
    toolButton_ls5->setText(tr("HS"));
    for (QLineEdit *e : {lineEdit_EQ_DB1, lineEdit_EQ_DB2, lineEdit_EQ_DB3, lineEdit_EQ_DB4, lineEdit_EQ_DB5,
                         lineEdit_EQ_Freq1, lineEdit_EQ_Freq2, lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5})
        e->setText(QString());

    label_T_SEND->setText(tr("音量派送"));
    label_T_Fx1->setText(tr("效果1："));
    label_T_Fx2->setText(tr("效果2："));
    label_T_Fx3->setText(tr("效果3："));
    label_T_Fx4->setText(tr("效果4："));
    for (QLabel *l : {label_EFF_VOL_SEND, label_EFF2_VOL_SEND, label_EFF3_VOL_SEND, label_EFF4_VOL_SEND,
                      label_AUX1_VOL, label_AUX2_VOL, label_AUX3_VOL, label_AUX4_VOL, label_AUX5_VOL,
                      label_AUX6_VOL, label_AUX7_VOL, label_AUX8_VOL})
        l->setText(tr("100Hz"));
    label_T_AUX1->setText(tr("辅助1："));
    label_T_AUX2->setText(tr("辅助2："));
    label_T_AUX3->setText(tr("辅助3："));
    label_T_AUX4->setText(tr("辅助4："));
    label_T_AUX5->setText(tr("辅助5："));
    label_T_AUX6->setText(tr("辅助6："));
    label_T_AUX7->setText(tr("辅助7："));
    label_T_AUX8->setText(tr("辅助8："));
    toolButton_auxiliary_Fader1->setText(tr("推子前"));
    toolButton_auxiliary_Fader2->setText(tr("推子后"));
    for (QToolButton *b : {toolButton_auxiliary_Fader3, toolButton_auxiliary_Fader4, toolButton_auxiliary_Fader5,
                           toolButton_auxiliary_Fader6, toolButton_auxiliary_Fader7, toolButton_auxiliary_Fader8})
        b->setText(tr("推子前"));

    label_T_GATE->setText(tr("噪声门"));
    toolButton_gate_sw->setText(tr("开"));
    label_T_ATTACK->setText(tr("启动时间："));
    label_T_RELEASE->setText(tr("释放时间："));
    label_T_LIMIT->setText(tr("阀值："));
    label_T_HOLD->setText(tr("保持时间："));
    for (QLabel *l : {label_Start_time_Gate, label_release_Gate, label_Limiter_Gate, label_Hold,
                      label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp,
                      label_Gain_Comp})
        l->setText(tr("100Hz"));

    label_T_COMP->setText(tr("压限器"));
    toolButton_compType1->setText(tr("硬压"));
    toolButton_compType2->setText(tr("中等"));
    toolButton_compType3->setText(tr("软压"));
    toolButton_comp_sw->setText(tr("开"));
    label_T_ATTACK_2->setText(tr("启动时间："));
    label_T_RELEASE_2->setText(tr("释放时间："));
    label_T_LIMIT_2->setText(tr("压缩阀值："));
    label_T_RATIO->setText(tr("压缩比率："));
    label_T_OUTGAIN->setText(tr("输出增益："));
}
