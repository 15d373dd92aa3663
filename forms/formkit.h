#pragma once
// Building blocks of the hand-written detail-page forms: widget helpers, the
// five-band EQ panel, the send row, the dynamics (gate and compressor) row and
// the section bar. A form builds its tree from these and copies the returned
// pointers into its members, which keep the objectNames as names.
#include <QFont>
#include <QString>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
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

// The six routing buttons L, R, SUB1..SUB4 (50 x 30) in their bar.
void buildRouteButtons(QFrame *bar, QToolButton *out[6], const char *layoutName = nullptr);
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
};

// frame_Gate (272 wide): title and switch, then the four rows.
QFrame *buildGatePanel(QWidget *area, int minHeight, const DynRowSpec (&rows)[4], const DynPanelNames &names,
                       QLabel **title, QToolButton **onOff);
// frame_limiter (544 wide): title, three type buttons and switch, then the
// rows attack, release, threshold, ratio on the left and the output gain on
// the right.
QFrame *buildCompPanel(QWidget *area, const DynRowSpec (&rows)[5], const DynPanelNames &names, QLabel **title,
                       QToolButton *types[3], QToolButton **onOff);

} // namespace FormKit
