#pragma once
// Building blocks of the hand-written detail-page forms: widget helpers, the
// five-band EQ panel, the send row, the dynamics (gate and compressor) row and
// the section bar. A form builds its tree from these and copies the returned
// pointers into its members, which keep the objectNames as names.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

namespace FormKit {

const int Unbounded = 16777215;

template <typename W>
W *make(QWidget *parent, const char *name);

void fixSize(QWidget *w, int width, int height);
void fixHeight(QWidget *w, int height);
// A StyledPanel / Raised frame.
QFrame *panel(QWidget *parent, const char *name);
QToolButton *button(QWidget *parent, const char *name, int width, int height, const QString &style);
// A DSlider with wheel focus.
DSlider *slider(QWidget *parent, const char *name, Qt::Orientation o, int min, int max, int value = 0);
// clear: the transparent label background of the input page form.
QLabel *label(QWidget *parent, const char *name, bool clear = false);
// Captions keep their form width at least but may take the width of their
// text where the row has room: the forms' widths fit the narrower system
// fonts they were drawn with, and a caption cut mid-word helps nobody.
void letCaptionsFit(std::initializer_list<QLabel *> captions);
// A bar of fixed-size buttons that must all stay reachable: where the bar is
// narrower than its items and the form's gaps need, the gaps between the
// items shrink (down to 2 px) before any two overlap.
void shrinkGapsWhenShort(QWidget *bar, QBoxLayout *layout);
// points 0 keeps the default size.
QFont boldFont(int points, const char *family = nullptr);
// The panel title font of the send, gate and compressor panels.
QFont panelTitleFont();
void addVSpacer(QBoxLayout *l, int w, int h);
void addHSpacer(QBoxLayout *l, int w, int h);
// Names a layout (the forms give their layouts the objectNames of the page).
template <typename L>
L *named(L *layout, const char *name);

// One parameter row: a line of caption, value and optional switch above the
// slider. rowName and lineName name the two layouts when given.
QVBoxLayout *paramRow(QBoxLayout *into, int spacing, QLabel *caption, QLabel *value, QWidget *sw,
                      QWidget *slider, const char *rowName = nullptr, const char *lineName = nullptr);

// ---- five-band EQ panel ----
struct EqPanelOptions {
    const char *numberNames[5];   // band number labels
    int minHeight = 0;            // of the panel
    bool fadersOnPanel = false;   // cut sliders drawn by the panel's fader rules
    int captionSpacing = 15;
    int captionBottom = 12;
    // Names of each band frame's layout and column layout, and of the line
    // layouts of the upper and lower shelf buttons of bands 1 and 5 (optional).
    const char *bandLayouts[5][2] = {};
    const char *shelfLines[2][2] = {};
    // Names of the panel's layout and of its title line; the panel's
    // largest height and its layout spacing (-1: the style's).
    const char *panelLayout = "horizontalLayout_3";
    const char *headLayout = "horizontalLayout_2";
    int maxHeight = 16777215;
    int panelSpacing = -1;
    // The width of the gap before the bands.
    int bandGap = 100;
};

struct EqPanel {
    QFrame *frame = nullptr;
    QLabel *title = nullptr;
    QToolButton *onOff = nullptr;
    QLabel *cutCaption[2] = {};   // [0] low cut (HPF), [1] high cut (LPF)
    QLabel *cutValue[2] = {};
    DComboBox *cutType[2] = {};
    DSlider *cutSlider[2] = {};
    QLabel *gainCaption = nullptr, *freqCaption = nullptr, *qCaption = nullptr;
    QFrame *bandFrame[5] = {};
    QLabel *number[5] = {};
    QToolButton *pass[2] = {};    // bands 1 and 5
    QToolButton *shelf[2] = {};
    QLineEdit *gain[5] = {};
    QLineEdit *freq[5] = {};
    DDoubleSpinBox *q[5] = {};
    DSlider *slider[5] = {};
};

// The EQ title and on/off switch (label_T_EQ, toolButton_eq_sw) in one line.
void eqTitleRow(QWidget *panel, QBoxLayout *into, const char *layoutName, QLabel **title, QToolButton **onOff);
// A cut filter block (side 0: HPF row with label_LCut, comboBox_L and
// horizontalSlider_LCut; 1: LPF row): caption and value above the slider.
struct CutRow {
    QVBoxLayout *block = nullptr;
    QLabel *caption = nullptr;
    QLabel *value = nullptr;
    DComboBox *type = nullptr;
    DSlider *slider = nullptr;
};
CutRow cutRow(QWidget *panel, QBoxLayout *into, int side, bool clearLabels, bool sliderSheet);

// frame_EQ (fixed width 858) with its filter column and five band frames.
EqPanel buildEqPanel(QWidget *area, const EqPanelOptions &o);
// Filter type texts of the cut boxes (language-neutral, set in retranslateUi).
extern const char *const filterTypeNames[7];

// ---- send row ----
struct SendRow {
    QLabel *title = nullptr;
    QLabel *value = nullptr;
    QToolButton *prePost = nullptr; // aux rows only
    DSlider *slider = nullptr;
};

// A send row (title 80 wide, value label, optional pre/post button, slider
// 0..250 of 210 x 20). n is the row number in the object names.
SendRow auxSendRow(QWidget *frame, int n, bool clearValue);
QVBoxLayout *addSendRow(QBoxLayout *into, const SendRow &row, const char *rowName = nullptr,
                        const char *lineName = nullptr);

// ---- dynamics row ----
struct DynRow {
    QLabel *caption = nullptr;
    QLabel *value = nullptr;
    DSlider *slider = nullptr;
};

// Caption (80 wide), value label (20 high) and slider (250..300 x 20). attack:
// single step 0 and page step 1.
DynRow dynRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
              const char *sliderName, int min, int max, int initial, bool attack, const char *rowName = nullptr,
              const char *lineName = nullptr);

// ---- section bar ----
// The five section buttons in their column (spacing 15, margins 2 2 0 2).
void buildSectionButtons(QFrame *bar, QPushButton *out[5], const char *layoutName = nullptr);
// The same column with count buttons of the given names.
void buildSectionButtons(QFrame *bar, const char *const names[], int count, QPushButton *out[],
                         const char *layoutName = nullptr);

// ---- template bodies ----
template <typename W>
W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

template <typename L>
L *named(L *layout, const char *name)
{
    if (name)
        layout->setObjectName(QString::fromLatin1(name));
    return layout;
}

} // namespace FormKit

namespace FormKit {

// The send panel of the stereo and digital forms: frame_send (at least 275
// high, at most 448 wide, the panel look with faders) with its layout
// (spacing 6, margins 5), the title (at most 430 x 30, panel title), a
// spacer and a row (spacing 5) of two columns that start with a spacer. The
// form adds its rows to the columns, then the columns to the row and the
// row to the layout.
struct SendPanel {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *title = nullptr;
    QHBoxLayout *row = nullptr;
    QVBoxLayout *column[2] = {};
};
SendPanel buildSendPanel(QWidget *area, const char *titleName, const char *layoutName, const char *rowName,
                         const char *leftName, const char *rightName);

// Copies aux send row n (0..7) into a form's members label_AUX<n>_VOL,
// toolButton_auxiliary_Fader<n> and horizontalSlider_AUX<n>_VOL_SEND.
template <class Ui>
void takeAuxRowControls(Ui *ui, int n, const SendRow &row)
{
    QLabel **values[8] = {&ui->label_AUX1_VOL, &ui->label_AUX2_VOL, &ui->label_AUX3_VOL, &ui->label_AUX4_VOL,
                          &ui->label_AUX5_VOL, &ui->label_AUX6_VOL, &ui->label_AUX7_VOL, &ui->label_AUX8_VOL};
    QToolButton **prePost[8] = {&ui->toolButton_auxiliary_Fader1, &ui->toolButton_auxiliary_Fader2,
                                &ui->toolButton_auxiliary_Fader3, &ui->toolButton_auxiliary_Fader4,
                                &ui->toolButton_auxiliary_Fader5, &ui->toolButton_auxiliary_Fader6,
                                &ui->toolButton_auxiliary_Fader7, &ui->toolButton_auxiliary_Fader8};
    DSlider **levels[8] = {&ui->horizontalSlider_AUX1_VOL_SEND, &ui->horizontalSlider_AUX2_VOL_SEND,
                           &ui->horizontalSlider_AUX3_VOL_SEND, &ui->horizontalSlider_AUX4_VOL_SEND,
                           &ui->horizontalSlider_AUX5_VOL_SEND, &ui->horizontalSlider_AUX6_VOL_SEND,
                           &ui->horizontalSlider_AUX7_VOL_SEND, &ui->horizontalSlider_AUX8_VOL_SEND};
    *values[n] = row.value;
    *prePost[n] = row.prePost;
    *levels[n] = row.slider;
}

// The same with the title into label_T_AUX<n>.
template <class Ui>
void takeAuxRow(Ui *ui, int n, const SendRow &row)
{
    QLabel **titles[8] = {&ui->label_T_AUX1, &ui->label_T_AUX2, &ui->label_T_AUX3, &ui->label_T_AUX4,
                          &ui->label_T_AUX5, &ui->label_T_AUX6, &ui->label_T_AUX7, &ui->label_T_AUX8};
    *titles[n] = row.title;
    takeAuxRowControls(ui, n, row);
}

// The six routing buttons L, R, SUB1..SUB4 (50 x 30) in their bar.
void buildRouteButtons(QFrame *bar, QToolButton *out[6], const char *layoutName = nullptr);
// The routing bar frameName of a channel strip's tool bar (300..350 x
// 30..35, the assign bar look) with those buttons.
QFrame *routeBar(QWidget *parent, const char *frameName, QToolButton *out[6], const char *layoutName = nullptr);
// The same into a form's members toolButton_to_L .. toolButton_to_SUB4.
template <class Ui>
QFrame *buildRouteBar(Ui *ui, QWidget *parent, const char *frameName, const char *layoutName = nullptr)
{
    QToolButton *routes[6];
    QFrame *bar = routeBar(parent, frameName, routes, layoutName);
    ui->toolButton_to_L = routes[0];
    ui->toolButton_to_R = routes[1];
    ui->toolButton_to_SUB1 = routes[2];
    ui->toolButton_to_SUB2 = routes[3];
    ui->toolButton_to_SUB3 = routes[4];
    ui->toolButton_to_SUB4 = routes[5];
    return bar;
}
// The bar frameName of the slave pages' eight output buttons
// toolButton_to_SUB1..8 (400..500 x 30..35, the assign bar look) in
// horizontalLayout_11 (spacing 1, margins 1), into the form's members.
QFrame *slaveOutBar(QWidget *parent, const char *frameName, QToolButton *out[8], QHBoxLayout **layout);
template <class Ui>
QFrame *buildSlaveOutBar(Ui *ui, QWidget *parent, const char *frameName, QHBoxLayout **layout)
{
    QToolButton *outs[8];
    QFrame *bar = slaveOutBar(parent, frameName, outs, layout);
    QToolButton **members[8] = {&ui->toolButton_to_SUB1, &ui->toolButton_to_SUB2, &ui->toolButton_to_SUB3,
                                &ui->toolButton_to_SUB4, &ui->toolButton_to_SUB5, &ui->toolButton_to_SUB6,
                                &ui->toolButton_to_SUB7, &ui->toolButton_to_SUB8};
    for (int i = 0; i < 8; ++i)
        *members[i] = outs[i];
    return bar;
}
// The section column frameName of a detail form (92 wide, the section bar
// look) with count buttons of the given names in its layout layoutName.
QFrame *sectionColumn(QWidget *page, const char *frameName, const char *const names[], int count,
                      QPushButton *out[], const char *layoutName = nullptr);
// The same with the five section buttons of the channel strips.
QFrame *sectionColumn(QWidget *page, const char *frameName, QPushButton *out[5], const char *layoutName = nullptr);
// A panel title: panel title font, title sheet, centred.
void panelTitle(QLabel *label);

} // namespace FormKit

namespace FormKit {

// Copies an EQ panel into a form's members of the same object names; the
// band number labels, whose names differ by form, are left to the form.
template <class Ui>
void takeEqPanel(Ui *ui, const EqPanel &p)
{
    ui->frame_EQ = p.frame;
    ui->label_T_EQ = p.title;
    ui->toolButton_eq_sw = p.onOff;
    ui->label_T_HPF = p.cutCaption[0];
    ui->label_LCut = p.cutValue[0];
    ui->comboBox_L = p.cutType[0];
    ui->horizontalSlider_LCut = p.cutSlider[0];
    ui->label_T_LPF = p.cutCaption[1];
    ui->label_HCut = p.cutValue[1];
    ui->comboBox_H = p.cutType[1];
    ui->horizontalSlider_HCut = p.cutSlider[1];
    ui->label_T_GAIN = p.gainCaption;
    ui->label_T_FREQ = p.freqCaption;
    ui->label_T_Q = p.qCaption;
    QFrame **frames[5] = {&ui->frame_EQ1, &ui->frame_EQ2, &ui->frame_EQ3, &ui->frame_EQ4, &ui->frame_EQ5};
    QLineEdit **gains[5] = {&ui->lineEdit_EQ_DB1, &ui->lineEdit_EQ_DB2, &ui->lineEdit_EQ_DB3, &ui->lineEdit_EQ_DB4,
                            &ui->lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&ui->lineEdit_EQ_Freq1, &ui->lineEdit_EQ_Freq2, &ui->lineEdit_EQ_Freq3,
                            &ui->lineEdit_EQ_Freq4, &ui->lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&ui->doubleSpinBox_Q1, &ui->doubleSpinBox_Q2, &ui->doubleSpinBox_Q3,
                              &ui->doubleSpinBox_Q4, &ui->doubleSpinBox_Q5};
    DSlider **sliders[5] = {&ui->horizontalSlider_DB1, &ui->horizontalSlider_DB2, &ui->horizontalSlider_DB3,
                            &ui->horizontalSlider_DB4, &ui->horizontalSlider_DB5};
    for (int b = 0; b < 5; ++b) {
        *frames[b] = p.bandFrame[b];
        *gains[b] = p.gain[b];
        *freqs[b] = p.freq[b];
        *qs[b] = p.q[b];
        *sliders[b] = p.slider[b];
    }
    ui->toolButton_pass1 = p.pass[0];
    ui->toolButton_ls1 = p.shelf[0];
    ui->toolButton_pass5 = p.pass[1];
    ui->toolButton_ls5 = p.shelf[1];
}

} // namespace FormKit

namespace FormKit {

// ---- gate and compressor panels ----
// One parameter row of a panel: object names of caption, value and slider,
// then of the row and line layouts (may be null), range and first value.
struct DynRowSpec {
    const char *caption, *value, *slider, *rowLayout, *lineLayout;
    int min, max, initial;
    bool attack;
    QLabel **captionOut;
    QLabel **valueOut;
    DSlider **sliderOut;
};

struct DynPanelNames {
    const char *frameLayout = nullptr; // the panel's vertical layout
    const char *headLayout = nullptr;  // its title line
    const char *columns = nullptr;     // compressor: the two columns and
    const char *left = nullptr;        // their layouts
    const char *right = nullptr;
    const char *frame = nullptr;       // gate panel under other names (a
    const char *title = nullptr;       // compressor of four rows): frame,
    const char *onOff = nullptr;       // title and switch; null: the gate's
};

// A panel of title and on/off switch above its rows (272 wide); frameName,
// titleName and switchName name the panel, its title and its switch.
QFrame *buildSwitchPanel(QWidget *area, const char *frameName, const char *titleName, const char *switchName,
                         int minHeight, const DynRowSpec *rows, int rowCount, const DynPanelNames &names,
                         QLabel **title, QToolButton **onOff);
// frame_Gate (272 wide): title and switch, then the four rows.
QFrame *buildGatePanel(QWidget *area, int minHeight, const DynRowSpec (&rows)[4], const DynPanelNames &names,
                       QLabel **title, QToolButton **onOff);
// frame_limiter (544 wide): title, three type buttons and switch, then the
// rows attack, release, threshold, ratio on the left and the output gain on
// the right.
QFrame *buildCompPanel(QWidget *area, const DynRowSpec (&rows)[5], const DynPanelNames &names, QLabel **title,
                       QToolButton *types[3], QToolButton **onOff);

} // namespace FormKit

namespace FormKit {

// The title row of the slave pages: three black lines, the title label
// (150 x 30, centred) and three more lines. names: the row's layout and the
// two line stacks' layouts.
struct TitleRowNames {
    const char *row, *leftLines, *rightLines;
};
void buildTitleRow(QWidget *page, QBoxLayout *into, const TitleRowNames &names, QFrame *lines[6],
                   QLabel **title);
// The same into a form's members line_3..line_8 and label_title.
template <class Ui>
void buildTitleRowOf(Ui *ui, QWidget *page, QBoxLayout *into, const TitleRowNames &names)
{
    QFrame *lines[6];
    buildTitleRow(page, into, names, lines, &ui->label_title);
    QFrame **members[6] = {&ui->line_3, &ui->line_4, &ui->line_5, &ui->line_6, &ui->line_7, &ui->line_8};
    for (int i = 0; i < 6; ++i)
        *members[i] = lines[i];
}

// The tool bar of a page: frame (StyledPanel, 36 high) holding
// horizontalLayout_2 (margins 10 0 10 0) with the given spacing.
QHBoxLayout *toolBar(QWidget *page, int spacing, QFrame **frame);
// The slave PFL button toolButton_ToPFLS_SW (75 x 30, fixed policy).
QToolButton *slavePflButton(QFrame *bar);

// ---- grey caption rows (delays, frequency shift) ----
// Caption (centred, up to 70 x 15) and value (left, 50..2000 x 15) in the
// grey label look above a plain horizontal slider 0..max (200..300 x 20, the
// horizontal fader look, wheel focus); spacing 0.
struct GreyRow {
    QLabel *caption = nullptr;
    QLabel *value = nullptr;
    QSlider *slider = nullptr;
};
GreyRow greyRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
                const char *sliderName, int max, int initial, const char *rowName, const char *lineName);
// The same into a form's members.
void greyRow(QWidget *parent, QBoxLayout *into, const char *captionName, const char *valueName,
             const char *sliderName, int max, int initial, const char *rowName, const char *lineName,
             QLabel **caption, QLabel **value, QSlider **slider);

// A form's layout members found by their object names (the member's name):
// takeLayouts(form, {FORMKIT_LAYOUT(verticalLayout_3), ...}).
struct LayoutMember {
    QLayout **member;
    const char *name;
};
#define FORMKIT_LAYOUT(name) FormKit::LayoutMember{&name, #name}
void takeLayouts(QWidget *form, std::initializer_list<LayoutMember> members);

// ---- output band columns ----
// Object names of a band's frame, layout and number label.
struct BandColumnNames {
    const char *frame;
    const char *layout;
    const char *number;
};
// Bands 1..31 of the output forms (SUB and aux use the first 15).
extern const BandColumnNames outputBandNames[31];

struct BandColumn {
    QFrame *frame = nullptr;
    QVBoxLayout *layout = nullptr;
    QLabel *number = nullptr;
    QSlider *slider = nullptr;    // horizontalSlider_DB<n>, vertical 0..240
    QLineEdit *gain = nullptr;    // lineEdit_EQ_DB<n>
    QLineEdit *freq = nullptr;    // lineEdit_EQ_Freq<n>
    DDoubleSpinBox *q = nullptr;  // doubleSpinBox_Q<n>
};

struct BandColumnOptions {
    int count = 15;
    const BandColumnNames *names = outputBandNames;
    // Base size and size increment of the Q boxes; none when empty.
    QSize qBase;
    // Plain QSlider gain faders (the slave outputs) instead of DSlider.
    bool plainSliders = false;
};

// Band columns 1..count, band 1 first: a 60 x 260 frame of the band frame
// look holding the number, the gain slider, the gain and frequency fields
// and the Q box. Widgets are children of their frame.
QVector<BandColumn> buildBandColumns(QWidget *panel, QBoxLayout *into, const BandColumnOptions &o);

// ---- output EQ panel ----
struct OutputEqOptions {
    int width = 1400;
    int minHeight = 275;
    BandColumnOptions bands;
    // Rows of the filter column between its spacer and the cut rows.
    std::function<void(QFrame *panel, QVBoxLayout *column)> filterRows;
};

struct OutputEqPanel {
    QFrame *frame = nullptr;
    QLabel *title = nullptr;
    QToolButton *onOff = nullptr;
    CutRow cut[2];
    QLabel *gainCaption = nullptr, *freqCaption = nullptr, *qCaption = nullptr;
    QVBoxLayout *filterColumn = nullptr; // verticalLayout_18
    QVBoxLayout *captions = nullptr;     // verticalLayout_12
    QHBoxLayout *row = nullptr;          // horizontalLayout_5
    QVector<BandColumn> bands;
};

// frame_EQ (fixed width, panel look) with the filter column (title line
// horizontalLayout_4, spacer, filterRows, cut rows), a spacer, the row
// captions (55 x 20) and the band columns.
OutputEqPanel buildOutputEqPanel(QWidget *area, const OutputEqOptions &o);

// The filter column's and captions' members of a form.
template <class Ui>
void takeOutputEqPanel(Ui *ui, const OutputEqPanel &p)
{
    ui->frame_EQ = p.frame;
    ui->label_T_EQ = p.title;
    ui->toolButton_eq_sw = p.onOff;
    ui->label_T_HPF = p.cut[0].caption;
    ui->label_LCut = p.cut[0].value;
    ui->comboBox_L = p.cut[0].type;
    ui->horizontalSlider_LCut = p.cut[0].slider;
    ui->label_T_LPF = p.cut[1].caption;
    ui->label_HCut = p.cut[1].value;
    ui->comboBox_H = p.cut[1].type;
    ui->horizontalSlider_HCut = p.cut[1].slider;
    ui->label_T_GAIN = p.gainCaption;
    ui->label_T_FREQ = p.freqCaption;
    ui->label_T_Q = p.qCaption;
}

} // namespace FormKit

// The members of an EQ panel's title line, cut rows and row captions, which
// takeEqPanel and takeOutputEqPanel fill.
#define FORMKIT_EQ_PANEL_MEMBERS                                                                  \
    QFrame *frame_EQ;                                                                             \
    QLabel *label_T_EQ;                                                                           \
    QToolButton *toolButton_eq_sw;                                                                \
    QLabel *label_T_HPF, *label_LCut;                                                             \
    DComboBox *comboBox_L;                                                                        \
    DSlider *horizontalSlider_LCut;                                                               \
    QLabel *label_T_LPF, *label_HCut;                                                             \
    DComboBox *comboBox_H;                                                                        \
    DSlider *horizontalSlider_HCut;                                                               \
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;

// Members of band n of a form, and their filling from the built columns
// (frame, layout and number label names of the band in f, l and lab). The
// gain slider member is a DSlider, or of the class given.
#define FORMKIT_BAND_MEMBERS(n) FORMKIT_BAND_MEMBERS_OF(n, DSlider)
#define FORMKIT_BAND_MEMBERS_OF(n, SliderClass)                                                   \
    SliderClass *horizontalSlider_DB##n;                                                          \
    QLineEdit *lineEdit_EQ_DB##n;                                                                 \
    QLineEdit *lineEdit_EQ_Freq##n;                                                               \
    DDoubleSpinBox *doubleSpinBox_Q##n;
#define FORMKIT_TAKE_BAND(cols, n, f, l, lab)                                                     \
    do {                                                                                          \
        const FormKit::BandColumn &band_ = (cols)[(n)-1];                                         \
        frame_##f = band_.frame;                                                                  \
        verticalLayout_##l = band_.layout;                                                        \
        label_##lab = band_.number;                                                               \
        horizontalSlider_DB##n = static_cast<decltype(horizontalSlider_DB##n)>(band_.slider);     \
        lineEdit_EQ_DB##n = band_.gain;                                                           \
        lineEdit_EQ_Freq##n = band_.freq;                                                         \
        doubleSpinBox_Q##n = band_.q;                                                             \
    } while (false)

// Bands 1..11 of the output forms (the names of outputBandNames).
#define FORMKIT_TAKE_BANDS_1_TO_11(cols)                                                          \
    do {                                                                                          \
        FORMKIT_TAKE_BAND(cols, 1, 2, 5, 18);                                                     \
        FORMKIT_TAKE_BAND(cols, 2, 3, 6, 19);                                                     \
        FORMKIT_TAKE_BAND(cols, 3, 4, 7, 20);                                                     \
        FORMKIT_TAKE_BAND(cols, 4, 5, 8, 21);                                                     \
        FORMKIT_TAKE_BAND(cols, 5, 6, 9, 27);                                                     \
        FORMKIT_TAKE_BAND(cols, 6, 7, 10, 28);                                                    \
        FORMKIT_TAKE_BAND(cols, 7, 8, 11, 29);                                                    \
        FORMKIT_TAKE_BAND(cols, 8, 9, 13, 30);                                                    \
        FORMKIT_TAKE_BAND(cols, 9, 10, 14, 31);                                                   \
        FORMKIT_TAKE_BAND(cols, 10, 11, 15, 32);                                                  \
        FORMKIT_TAKE_BAND(cols, 11, 12, 24, 33);                                                  \
    } while (false)

// Bands 1..15 of the output forms: their frames, number labels, layouts and
// band members, and their filling from the built columns.
#define FORMKIT_OUTPUT_BAND_MEMBERS_1_TO_15                                                       \
    QFrame *frame_2, *frame_3, *frame_4, *frame_5, *frame_6, *frame_7, *frame_8, *frame_9,        \
        *frame_10, *frame_11, *frame_12, *frame_13, *frame_14, *frame_15, *frame_16;              \
    QLabel *label_18, *label_19, *label_20, *label_21, *label_27, *label_28, *label_29,           \
        *label_30, *label_31, *label_32, *label_33, *label_34, *label_35, *label_36, *label_37;   \
    QLayout *verticalLayout_5, *verticalLayout_6, *verticalLayout_7, *verticalLayout_8,           \
        *verticalLayout_9, *verticalLayout_10, *verticalLayout_11, *verticalLayout_13,            \
        *verticalLayout_14, *verticalLayout_15, *verticalLayout_24, *verticalLayout_25,           \
        *verticalLayout_26, *verticalLayout_27, *verticalLayout_28;                               \
    FORMKIT_BAND_MEMBERS(1)                                                                       \
    FORMKIT_BAND_MEMBERS(2)                                                                       \
    FORMKIT_BAND_MEMBERS(3)                                                                       \
    FORMKIT_BAND_MEMBERS(4)                                                                       \
    FORMKIT_BAND_MEMBERS(5)                                                                       \
    FORMKIT_BAND_MEMBERS(6)                                                                       \
    FORMKIT_BAND_MEMBERS(7)                                                                       \
    FORMKIT_BAND_MEMBERS(8)                                                                       \
    FORMKIT_BAND_MEMBERS(9)                                                                       \
    FORMKIT_BAND_MEMBERS(10)                                                                      \
    FORMKIT_BAND_MEMBERS(11)                                                                      \
    FORMKIT_BAND_MEMBERS(12)                                                                      \
    FORMKIT_BAND_MEMBERS(13)                                                                      \
    FORMKIT_BAND_MEMBERS(14)                                                                      \
    FORMKIT_BAND_MEMBERS(15)
#define FORMKIT_TAKE_BANDS_1_TO_15(cols)                                                          \
    do {                                                                                          \
        FORMKIT_TAKE_BANDS_1_TO_11(cols);                                                         \
        FORMKIT_TAKE_BAND(cols, 12, 13, 25, 34);                                                  \
        FORMKIT_TAKE_BAND(cols, 13, 14, 26, 35);                                                  \
        FORMKIT_TAKE_BAND(cols, 14, 15, 27, 36);                                                  \
        FORMKIT_TAKE_BAND(cols, 15, 16, 28, 37);                                                  \
    } while (false)

// The top bar of the SUB and aux forms (buildOutputTopBar fills it).
#define FORMKIT_OUTPUT_TOP_BAR_MEMBERS                                                            \
    QFrame *frame;                                                                                \
    QToolButton *toolButton_Copy;                                                                 \
    QToolButton *toolButton_Phase;                                                                \
    QToolButton *toolButton_to_L;                                                                 \
    QToolButton *toolButton_to_R;                                                                 \
    QToolButton *toolButton_Expand;

// The compressor panel of the master output forms (buildOutputCompPanel
// fills it).
#define FORMKIT_OUTPUT_COMP_MEMBERS                                                               \
    QFrame *frame_limiter;                                                                        \
    QLabel *label_T_COMP;                                                                         \
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;              \
    QToolButton *toolButton_comp_sw;                                                              \
    QLabel *label_Attack_T, *label_Start_time_Comp;                                               \
    DSlider *horizontalSlider_Start_time;                                                         \
    QLabel *label_Release_T, *label_release_Comp;                                                 \
    DSlider *horizontalSlider_release;                                                            \
    QLabel *label_Limit_T, *label_Limiter_Comp;                                                   \
    DSlider *horizontalSlider_Limiter;                                                            \
    QLabel *label_Ratio_T, *label_ratio_Comp;                                                     \
    DSlider *horizontalSlider_ratio;                                                              \
    QLabel *label_Gain_T, *label_Gain_Comp;                                                       \
    DSlider *horizontalSlider_CompGain;

namespace FormKit {

// ---- output pages: top bar and compressor panel ----
// frame (36 high) with horizontalLayout_2 (spacing 20, margins 10 0 10 0):
// copy (80 x 30), phase (60 x 30), a spacer, L and R (50 x 30) and expand.
template <class Ui>
void buildOutputTopBar(Ui *ui, QWidget *page, QBoxLayout *into, int expandWidth);
void outputTopBar(QWidget *page, QBoxLayout *into, int expandWidth, QFrame **bar, QToolButton *out[5]);

// frame_limiter of the output forms: the rows attack, release, threshold,
// ratio and output gain with their layout names (row, line) in rows.
template <class Ui>
void buildOutputCompPanel(Ui *ui, QWidget *area, const DynPanelNames &names, const char *const (&rows)[5][2])
{
    const DynRowSpec specs[5] = {
        {"label_Attack_T", "label_Start_time_Comp", "horizontalSlider_Start_time", rows[0][0], rows[0][1], 0, 127,
         0, true, &ui->label_Attack_T, &ui->label_Start_time_Comp, &ui->horizontalSlider_Start_time},
        {"label_Release_T", "label_release_Comp", "horizontalSlider_release", rows[1][0], rows[1][1], 0, 127, 0,
         false, &ui->label_Release_T, &ui->label_release_Comp, &ui->horizontalSlider_release},
        {"label_Limit_T", "label_Limiter_Comp", "horizontalSlider_Limiter", rows[2][0], rows[2][1], 0, 56, 0, false,
         &ui->label_Limit_T, &ui->label_Limiter_Comp, &ui->horizontalSlider_Limiter},
        {"label_Ratio_T", "label_ratio_Comp", "horizontalSlider_ratio", rows[3][0], rows[3][1], 0, 100, 0, false,
         &ui->label_Ratio_T, &ui->label_ratio_Comp, &ui->horizontalSlider_ratio},
        {"label_Gain_T", "label_Gain_Comp", "horizontalSlider_CompGain", rows[4][0], rows[4][1], 190, 250, 190,
         false, &ui->label_Gain_T, &ui->label_Gain_Comp, &ui->horizontalSlider_CompGain},
    };
    QToolButton *types[3];
    ui->frame_limiter = buildCompPanel(area, specs, names, &ui->label_T_COMP, types, &ui->toolButton_comp_sw);
    ui->toolButton_compType1 = types[0];
    ui->toolButton_compType2 = types[1];
    ui->toolButton_compType3 = types[2];
}

// The same with the layout names the master output forms share: the panel's
// layout, the right column's and the output gain row's differ by form.
template <class Ui>
void buildOutputCompPanel(Ui *ui, QWidget *area, const char *frameLayout, const char *rightColumn,
                          const char *gainRow)
{
    DynPanelNames names;
    names.frameLayout = frameLayout;
    names.headLayout = "horizontalLayout_12";
    names.columns = "horizontalLayout_11";
    names.left = "verticalLayout_19";
    names.right = rightColumn;
    const char *const rows[5][2] = {{"verticalLayout_20", "horizontalLayout_13"},
                                    {"verticalLayout_21", "horizontalLayout_14"},
                                    {"verticalLayout_22", "horizontalLayout_15"},
                                    {"verticalLayout_23", "horizontalLayout_16"},
                                    {gainRow, "horizontalLayout_18"}};
    buildOutputCompPanel(ui, area, names, rows);
}

// The output forms' scroll area scrollArea with its contents
// scrollAreaWidgetContents (of minimum height contentsHeight unless 0) and
// their row layout panelsName (spacing 2, margins 2); areaHeight: the
// area's minimum height unless 0; contentsGeometry: the contents' first
// geometry unless null.
QScrollArea *outputScrollArea(QWidget *page, int contentsHeight, const char *panelsName, QWidget **contents,
                              QHBoxLayout **panels, int areaHeight = 0, const QRect &contentsGeometry = QRect());

template <class Ui>
void buildOutputTopBar(Ui *ui, QWidget *page, QBoxLayout *into, int expandWidth)
{
    QToolButton *b[5];
    outputTopBar(page, into, expandWidth, &ui->frame, b);
    ui->toolButton_Copy = b[0];
    ui->toolButton_Phase = b[1];
    ui->toolButton_to_L = b[2];
    ui->toolButton_to_R = b[3];
    ui->toolButton_Expand = b[4];
}

} // namespace FormKit
