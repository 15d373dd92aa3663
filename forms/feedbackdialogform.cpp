/*
 * Lays out the fixed-size dialog as three columns side by side: source switches, routing switches,
 * and six bands with an AUTO switch above them. setupUi creates the widgets through the small
 * helpers, stores them in the form's pointers and arrays, calls retranslateUi for the texts and
 * connects slots by object name last. Array indexes start at 0 while object names count from 1, so
 * toolButton_CH[0] is toolButton_CH_1. Each widget gets a parent on creation, so Qt deletes it
 * with the dialog. retranslateUi can run again after a language change, but not before setupUi has
 * filled the pointers.
 */
#include "feedbackdialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dslider.h"
#include "formkit.h"

namespace {

// The QDialog selector keeps the background off the child widgets; a sheet without a selector
// would be inherited by them.
const char *const dialogStyle = "QDialog{background-color: rgb(60, 60, 60);}";
// This style and captionStyle have no selector, so they apply to the widget they are set on and
// would pass to its children. Here they are set on labels without children.
const char *const headingStyle = "color: rgb(255, 255, 255);";
const char *const captionStyle = "color: rgb(150, 150, 150);";
const char *const idleButtonStyle = "QToolButton{background-color: rgb(222, 222, 222);color: rgb(180,180,180);}";
const char *const valueButtonStyle =
    "QPushButton{border-radius:3px;background-color: rgb(222, 222, 222);border:1px solid rgb(130, 130, 130);}";
// The handle is 30 high and the groove is shortened by 15, half of that, at each end, so the
// handle's centre can reach the groove's ends without being cut. The negative side margins let the
// handle stand out 7 on each side of the 4-wide groove, 18 in all, which fits the slider's maximum
// width of 20.
const char *const bandSliderStyle =
    "QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:15px 0px;}"
    "QSlider::handle:vertical{height:30px;width:10px;margin:-15px -7px;"
    "border-image:url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";

// Form texts, in the form's own translation context.
const char *const channelTexts[Ui_FeedBackDialog::CHANNELS] = {
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH1"),  QT_TRANSLATE_NOOP("FeedBackDialog", "CH2"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH3"),  QT_TRANSLATE_NOOP("FeedBackDialog", "CH4"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH5"),  QT_TRANSLATE_NOOP("FeedBackDialog", "CH6"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH7"),  QT_TRANSLATE_NOOP("FeedBackDialog", "CH8"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH9"),  QT_TRANSLATE_NOOP("FeedBackDialog", "CH10"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH11"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH12"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH13"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH14"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH15"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH16"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH17"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH18"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH19"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH20"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH21"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH22"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH23"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH24"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH25"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH26"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH27"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH28"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH29"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH30"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "CH31"), QT_TRANSLATE_NOOP("FeedBackDialog", "CH32"),
};
// Entry g is the text of toolButton_SUB[g]; the SUBS size ties the table to the button array.
const char *const subTexts[Ui_FeedBackDialog::SUBS] = {
    QT_TRANSLATE_NOOP("FeedBackDialog", "SUB1"), QT_TRANSLATE_NOOP("FeedBackDialog", "SUB2"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "SUB3"), QT_TRANSLATE_NOOP("FeedBackDialog", "SUB4"),
};
// The last two texts do not follow the object numbers: index 6, object toolButton_AUX7, reads
// AUX7/8, and index 7, object toolButton_AUX8, reads AUX9/10.
const char *const auxTexts[Ui_FeedBackDialog::AUXES] = {
    QT_TRANSLATE_NOOP("FeedBackDialog", "AUX1"), QT_TRANSLATE_NOOP("FeedBackDialog", "AUX2"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "AUX3"), QT_TRANSLATE_NOOP("FeedBackDialog", "AUX4"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "AUX5"), QT_TRANSLATE_NOOP("FeedBackDialog", "AUX6"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "AUX7/8"), QT_TRANSLATE_NOOP("FeedBackDialog", "AUX9/10"),
};
const char *const bandNumberTexts[Ui_FeedBackDialog::BANDS] = {
    QT_TRANSLATE_NOOP("FeedBackDialog", "1"), QT_TRANSLATE_NOOP("FeedBackDialog", "2"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "3"), QT_TRANSLATE_NOOP("FeedBackDialog", "4"),
    QT_TRANSLATE_NOOP("FeedBackDialog", "5"), QT_TRANSLATE_NOOP("FeedBackDialog", "6"),
};

// Creates a child of parent with an object name. The parent owns it, and the name is what
// connectSlotsByName and the id selectors in the style sheets match, so changing a name can
// silently detach a slot or a style.
template <typename W>
W *named(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

// Minimum and maximum become equal, so a layout cannot resize the widget until a caller loosens
// one of them, as setupUi does for the channel buttons and the captions' frame.
template <typename W>
W *sized(QWidget *parent, const QString &name, int width, int height)
{
    W *w = named<W>(parent, name);
    w->setFixedSize(width, height);
    return w;
}

QLabel *heading(QWidget *parent, const char *name)
{
    auto *l = named<QLabel>(parent, QString::fromLatin1(name));
    l->setFixedHeight(30);
    QFont f;
    f.setPointSize(11);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QString::fromLatin1(headingStyle));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The id selector restricts the background and border to the panel itself; the buttons and frames
// inside it would otherwise inherit them. The object name must therefore be a valid style sheet
// id. Width is left to the layout, only the height is fixed.
QWidget *panel(QWidget *parent, const char *name)
{
    auto *w = named<QWidget>(parent, QString::fromLatin1(name));
    w->setFixedHeight(265);
    w->setStyleSheet(QStringLiteral("QWidget#%1{background-color: rgb(50,50,50);border-radius:10px;"
                                    "border:1px solid rgb(100,100,100);}")
                         .arg(QLatin1String(name)));
    return w;
}

// QLabel derives from QFrame, so a plain QFrame selector would also put this border around the
// labels inside. Selecting by name avoids that.
QFrame *bandFrame(QWidget *parent, const QString &name, int width)
{
    auto *f = sized<QFrame>(parent, name, width, 230);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    f->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}").arg(name));
    return f;
}

QToolButton *idleButton(QWidget *parent, const QString &name, int width, int height)
{
    auto *b = sized<QToolButton>(parent, name, width, height);
    b->setStyleSheet(QString::fromLatin1(idleButtonStyle));
    return b;
}

QLabel *caption(QWidget *parent, const char *name, int height)
{
    auto *l = named<QLabel>(parent, QString::fromLatin1(name));
    l->setFixedHeight(height);
    l->setStyleSheet(QString::fromLatin1(captionStyle));
    return l;
}

// Adds the column to the parent layout at once, so the call order in setupUi is the left-to-right
// order of the columns.
QVBoxLayout *column(QHBoxLayout *into)
{
    auto *c = new QVBoxLayout();
    c->setSpacing(3);
    into->addLayout(c);
    return c;
}

// Looks up a table text at run time. The context must equal the one in the QT_TRANSLATE_NOOP
// entries, since those macros only mark the strings for extraction and translate nothing
// themselves.
QString formText(const char *text)
{
    return QCoreApplication::translate("FeedBackDialog", text);
}

} // namespace

// Must run once on a dialog that has no layout yet, because the outer row is installed on it
// directly.
void Ui_FeedBackDialog::setupUi(QDialog *FeedBackDialog)
{
    // A name set by the caller is kept; the default is given only to an unnamed dialog.
    if (FeedBackDialog->objectName().isEmpty())
        FeedBackDialog->setObjectName(QStringLiteral("FeedBackDialog"));
    FeedBackDialog->setFixedSize(1110, 328);
    FeedBackDialog->setStyleSheet(QString::fromLatin1(dialogStyle));
    horizontalLayout_2 = new QHBoxLayout(FeedBackDialog);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(4);
    horizontalLayout_2->setContentsMargins(4, 6, 4, 6);

    // ---- source panel: CH1..CH8 down the first column, CH9..CH16 the second ... ----
    QVBoxLayout *source = column(horizontalLayout_2);
    label_CH = heading(FeedBackDialog, "label_CH");
    source->addWidget(label_CH);
    widget_in = panel(FeedBackDialog, "widget_in");
    gridLayout = new QGridLayout(widget_in);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(3, 3, 3, 3);
    for (int i = 0; i < CHANNELS; ++i) {
        // Eight rows of 30 and their spacing are more than the panel holds:
        // the buttons give up a little height, never width.
        QToolButton *b = idleButton(widget_in, QStringLiteral("toolButton_CH_%1").arg(i + 1), 60, 30);
        // At full height the grid would need 8 * 30 + 7 * 6 + 6 = 288 against the panel's 265.
        // With the minimum at 20 it needs only 208, so the layout can settle in between; the
        // maximum stays 30.
        b->setMinimumHeight(20);
        toolButton_CH[i] = b;
        // Fills column by column: i = 9, which is CH10, goes to row 1, column 1. With 32 channels
        // this gives four full columns of eight.
        gridLayout->addWidget(b, i % 8, i / 8);
    }
    source->addWidget(widget_in);
    source->addStretch();

    // ---- routing panel ----
    QVBoxLayout *routing = column(horizontalLayout_2);
    label_OUT = heading(FeedBackDialog, "label_OUT");
    routing->addWidget(label_OUT);
    widget_out = panel(FeedBackDialog, "widget_out");
    gridLayout_3 = new QGridLayout(widget_out);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(3);
    gridLayout_3->setContentsMargins(3, 3, 3, 3);
    toolButton_MAIN = idleButton(widget_out, QStringLiteral("toolButton_MAIN"), 60, 25);
    gridLayout_3->addWidget(toolButton_MAIN, 0, 0);
    for (int g = 0; g < SUBS; ++g) {
        toolButton_SUB[g] = idleButton(widget_out, QStringLiteral("toolButton_SUB_%1").arg(g + 1), 60, 25);
        gridLayout_3->addWidget(toolButton_SUB[g], 1 + g, 0);
    }
    for (int a = 0; a < AUXES; ++a) {
        toolButton_AUX[a] = idleButton(widget_out, QStringLiteral("toolButton_AUX%1").arg(a + 1), 60, 25);
        // Column 0 holds MAIN in row 0, the SUB buttons in rows 1 to 4 and the first three AUX
        // buttons in rows 5 to 7. The other five start again at the top of column 1: a = 3 goes to
        // row 0 and a = 7 to row 4. A different SUBS count would need the 5 changed too.
        if (a < 3)
            gridLayout_3->addWidget(toolButton_AUX[a], 5 + a, 0);
        else
            gridLayout_3->addWidget(toolButton_AUX[a], a - 3, 1);
    }
    routing->addWidget(widget_out);
    routing->addStretch();

    // ---- band panel ----
    QVBoxLayout *bands = column(horizontalLayout_2);
    widget = named<QWidget>(FeedBackDialog, QStringLiteral("widget"));
    widget->setFixedHeight(30);
    // The same limit as on the band panel below, so that the heading row and the panel line up.
    widget->setMaximumWidth(725);
    auto *head = new QHBoxLayout(widget);
    head->setContentsMargins(0, 0, 0, 0);
    head->addStretch();
    label_FB = heading(widget, "label_FB");
    head->addWidget(label_FB);
    // The AUTO switch shares the array with the band switches but sits in the heading row. The
    // band loop fills only indexes 0 to 5, so slot 6 has to be set here.
    toolButton_SW[6] = idleButton(widget, QStringLiteral("toolButton_SW_7"), 60, 25);
    head->addWidget(toolButton_SW[6]);
    head->addStretch();
    bands->addWidget(widget);

    widget_fb = panel(FeedBackDialog, "widget_fb");
    // At their base widths the seven frames need 75 + 6 * 98 = 663, plus 12 of spacing and 6 of
    // margins, 681 in all. The rest, up to 44, is room for the captions' frame to widen.
    widget_fb->setMaximumWidth(725);
    auto *row = new QHBoxLayout(widget_fb);
    row->setSpacing(2);
    row->setContentsMargins(3, 3, 3, 3);

    frame_EQ1_2 = bandFrame(widget_fb, QStringLiteral("frame_EQ1_2"), 75);
    auto *captions = new QVBoxLayout(frame_EQ1_2);
    captions->setSpacing(6);
    captions->setContentsMargins(1, 4, 1, 4);
    // The stretch pushes the three captions to the bottom. Their height of 20 and spacing of 6
    // repeat those of the value buttons in the bands, which keeps each caption level with its
    // values.
    captions->addStretch();
    label_T_GAIN = caption(frame_EQ1_2, "label_T_GAIN", 20);
    label_T_FREQ = caption(frame_EQ1_2, "label_T_FREQ", 20);
    label_T_Q = caption(frame_EQ1_2, "label_T_Q", 20);
    for (QLabel *c : {label_T_GAIN, label_T_FREQ, label_T_Q}) {
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        captions->addWidget(c);
    }
    // The captions' frame is as wide as their texts where the form's width
    // is too narrow for them.
    frame_EQ1_2->setMaximumWidth(FormKit::Unbounded);
    // Raises the maximum width of the captions, which the frame can follow because only its
    // minimum of 75 is left in force.
    FormKit::letCaptionsFit({label_T_GAIN, label_T_FREQ, label_T_Q});
    row->addWidget(frame_EQ1_2);

    const QString sliderStyle = QString::fromLatin1(bandSliderStyle);
    const QString valueStyle = QString::fromLatin1(valueButtonStyle);
    for (int b = 0; b < BANDS; ++b) {
        const int n = b + 1;
        frame_EQ[b] = bandFrame(widget_fb, QStringLiteral("frame_EQ%1").arg(n), 98);
        // Inside the 98-wide frame the content takes 60 for the value buttons, 4 of spacing and up
        // to 20 for the slider, 84 in all, beside 8 of margins.
        auto *band = new QHBoxLayout(frame_EQ[b]);
        band->setSpacing(4);
        band->setContentsMargins(4, 4, 4, 4);
        auto *editors = new QVBoxLayout();
        editors->setSpacing(6);
        label_EQ[b] = sized<QLabel>(frame_EQ[b], QStringLiteral("label_EQ_%1").arg(n), 30, 30);
        label_EQ[b]->setStyleSheet(QString::fromLatin1(captionStyle));
        label_EQ[b]->setAlignment(Qt::AlignCenter);
        editors->addWidget(label_EQ[b], 0, Qt::AlignHCenter);
        toolButton_SW[b] = idleButton(frame_EQ[b], QStringLiteral("toolButton_SW_%1").arg(n), 35, 30);
        editors->addWidget(toolButton_SW[b], 0, Qt::AlignHCenter);
        editors->addStretch();
        // Both arrays are indexed by k and must keep the same order. For the third band, b = 2 and
        // k = 1 create lineEdit_EQ_Freq_3 and store it in lineEdit_EQ_Freq[2]. The values are push
        // buttons, whatever the names say.
        QPushButton **values[3] = {&lineEdit_EQ_DB[b], &lineEdit_EQ_Freq[b], &lineEdit_EQ_Q[b]};
        const char *prefixes[3] = {"lineEdit_EQ_DB_", "lineEdit_EQ_Freq_", "lineEdit_EQ_Q_"};
        for (int k = 0; k < 3; ++k) {
            QPushButton *v = sized<QPushButton>(frame_EQ[b], QLatin1String(prefixes[k]) + QString::number(n), 60, 20);
            v->setStyleSheet(valueStyle);
            editors->addWidget(v);
            *values[k] = v;
        }
        band->addLayout(editors);
        DSlider *s = named<DSlider>(frame_EQ[b], QStringLiteral("horizontalSlider_DB%1").arg(n));
        s->setOrientation(Qt::Vertical);
        s->setFocusPolicy(Qt::WheelFocus);
        s->setMinimumSize(0, 200);
        s->setMaximumSize(20, 200);
        // The range has to come before the value, which is clamped to the range in force when it
        // is set.
        s->setRange(0, 240);
        s->setValue(50);
        s->setStyleSheet(sliderStyle);
        band->addWidget(s);
        horizontalSlider_DB[b] = s;
        row->addWidget(frame_EQ[b]);
    }
    bands->addWidget(widget_fb);
    bands->addStretch();

    // Texts come after the widgets exist, since retranslateUi follows the stored pointers without
    // checking them.
    retranslateUi(FeedBackDialog);
    // Finds children by object name, so it must follow their creation. Being last, it also keeps
    // the initial setValue calls from reaching slots connected here.
    QMetaObject::connectSlotsByName(FeedBackDialog);
}

void Ui_FeedBackDialog::retranslateUi(QDialog *FeedBackDialog)
{
    FeedBackDialog->setWindowTitle(QCoreApplication::translate("FeedBackDialog", "Dialog"));
    // QCoreApplication::translate reads the source text as UTF-8, so this file must stay in that
    // encoding for the literal to show and to match its translation.
    label_CH->setText(QCoreApplication::translate("FeedBackDialog", "开关源"));
    label_OUT->setText(QCoreApplication::translate("FeedBackDialog", "派送开关"));
    label_FB->setText(QCoreApplication::translate("FeedBackDialog", "啸叫点"));
    toolButton_SW[6]->setText(QCoreApplication::translate("FeedBackDialog", "AUTO"));
    label_T_GAIN->setText(QCoreApplication::translate("FeedBackDialog", "增益（dB）："));
    label_T_FREQ->setText(QCoreApplication::translate("FeedBackDialog", "频率（Hz）："));
    label_T_Q->setText(QCoreApplication::translate("FeedBackDialog", "Q："));
    toolButton_MAIN->setText(QCoreApplication::translate("FeedBackDialog", "MAIN"));
    for (int i = 0; i < CHANNELS; ++i)
        toolButton_CH[i]->setText(formText(channelTexts[i]));
    for (int g = 0; g < SUBS; ++g)
        toolButton_SUB[g]->setText(formText(subTexts[g]));
    for (int a = 0; a < AUXES; ++a)
        toolButton_AUX[a]->setText(formText(auxTexts[a]));
    for (int b = 0; b < BANDS; ++b) {
        label_EQ[b]->setText(formText(bandNumberTexts[b]));
        toolButton_SW[b]->setText(QCoreApplication::translate("FeedBackDialog", "SW"));
    }
}
