#pragma once
// The engine area of the master and slave effect forms (frame_limiter): the
// mode row, the block grid with switches and algorithm selectors, and the tab
// widget with one page of parameter rows per block. The parameter rows come
// from the effect engine row table (effectengines_rows.h), so a parameter is
// described once for the form and for the page logic.
//
// A form's setupUi calls setupEffectPanel(ui, scrollAreaWidgetContents, options)
// where the panel belongs, adds the returned frame to its layout, and calls
// retranslateEffectPanel from its retranslateUi; setupEffectPanel leaves the
// options' first tab current. The page then hands the widgets to
// EffectEngines::Controls (EngineWidgets::find on the page finds them by name).
#include <QtGlobal>

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QBoxLayout;
class QFrame;
class QLayout;
class QLineEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct EffectPanelOptions {
    enum ModeRow { LoadModeButton, UserModeSelector };

    const char *context;    // translation context of the form
    const char *switchText; // the switches' text, a source text of that context
    ModeRow modeRow;        // what follows "FxMode :" in the mode row
    int firstTab;           // tab current after set-up
    bool fixedHeight;       // frame fixed 980 x 275, else width 980 and at least 275 high
    bool modeRowFirst;      // mode row created before the block grid
    // Object names of the five layout widgets, which differ between the forms.
    const char *distortionWidget;
    const char *wahWahWidget;
    const char *pitchWidget;
    const char *modeRowWidget;
    const char *blockGridWidget;
};

// The master effect page's panel (context "EFF_View") and the slave's
// (context "SlaveEFF_View").
EffectPanelOptions masterEffectPanel();
EffectPanelOptions slaveEffectPanel();

struct Ui_EffectPanel {
    QFrame *frame_limiter;
    QTabWidget *tabWidget;
    QWidget *tab_2, *tab, *tab_3, *tab_4, *tab_5;

    // Tab pages: group boxes, layout widgets and layouts.
    QGroupBox *groupBox_8, *groupBox_5, *groupBox_9, *groupBox, *groupBox_2, *groupBox_10, *groupBox_11;
    QGroupBox *groupBox_7, *groupBox_6;
    QWidget *distortionWidget, *wahWahWidget, *pitchWidget; // names from the options
    QHBoxLayout *horizontalLayout_9, *horizontalLayout_8, *horizontalLayout_11;
    QVBoxLayout *verticalLayout_19, *verticalLayout_20, *verticalLayout_6, *verticalLayout_11, *verticalLayout_12;
    QVBoxLayout *verticalLayout_4, *verticalLayout_5;
    QGridLayout *gridLayout_3, *gridLayout, *gridLayout_4;
    QSpacerItem *pitchSpacer;
    QRadioButton *radioButton_Tubel1, *radioButton_Hyperbolic, *radioButton_Tubel2, *radioButton_Parabolic1,
        *radioButton_Tubel3, *radioButton_Parabolic2, *radioButton_Raw;
    QRadioButton *radioButton_LPF, *radioButton_BPF;

    // Parameter rows, named as their objects.
#define ZP_FX_ROW(b, e, s, v, c, text, col, box, ...) \
    DSlider *s;                                       \
    QLabel *v;                                        \
    QLabel *c;                                        \
    QVBoxLayout *col;                                 \
    QHBoxLayout *box;
#include "effectengines_rows.h"
#undef ZP_FX_ROW

    // Mode row and block grid.
    QFrame *line_9;
    QWidget *modeRowWidget, *blockGridWidget; // names from the options
    QHBoxLayout *horizontalLayout_10;
    QLabel *label_FxMode_T, *label_37;
    QToolButton *toolButton_LoadMode = nullptr; // master form
    DComboBox *comboBox_UserMode = nullptr;     // slave form
    QGridLayout *gridLayout_2;
    QHBoxLayout *horizontalLayout_19, *horizontalLayout_3, *horizontalLayout_26, *horizontalLayout_28,
        *horizontalLayout_29;
    QLabel *label_2, *label, *label_6, *label_7, *label_8;
    QLabel *label_33, *label_32, *label_34, *label_35, *label_36;
    QToolButton *toolButton_Distortion_SW, *toolButton_WahWah_SW, *toolButton_Pitch_SW, *toolButton_Reverb_SW,
        *toolButton_Mode_SW;
    QLabel *label_5, *label_3, *label_4;
    DComboBox *comboBox_Reverb, *comboBox_Mode;
};

// The return channel's EQ panel of both effect forms (frame_EQ), with the
// object names the two forms share.
struct Ui_EffectEq {
    QFrame *frame_EQ;
    QLabel *label_T_EQ;
    QToolButton *toolButton_eq_sw;
    QLabel *label_T_HPF, *label_LCut, *label_T_LPF, *label_HCut;
    DComboBox *comboBox_L, *comboBox_H;
    DSlider *horizontalSlider_LCut, *horizontalSlider_HCut;
    QLabel *label_T_GAIN, *label_T_FREQ, *label_T_Q;
    QFrame *frame_EQ1, *frame_EQ2, *frame_EQ3, *frame_EQ4, *frame_EQ5;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_26;
    QToolButton *toolButton_pass1, *toolButton_ls1, *toolButton_pass5, *toolButton_ls5;
    QLineEdit *lineEdit_EQ_DB1, *lineEdit_EQ_DB2, *lineEdit_EQ_DB3, *lineEdit_EQ_DB4, *lineEdit_EQ_DB5;
    QLineEdit *lineEdit_EQ_Freq1, *lineEdit_EQ_Freq2, *lineEdit_EQ_Freq3, *lineEdit_EQ_Freq4,
        *lineEdit_EQ_Freq5;
    DDoubleSpinBox *doubleSpinBox_Q1, *doubleSpinBox_Q2, *doubleSpinBox_Q3, *doubleSpinBox_Q4,
        *doubleSpinBox_Q5;
    DSlider *horizontalSlider_DB1, *horizontalSlider_DB2, *horizontalSlider_DB3, *horizontalSlider_DB4,
        *horizontalSlider_DB5;
    QLayout *horizontalLayout_2, *verticalLayout_18, *horizontalLayout_27, *verticalLayout_16,
        *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *horizontalLayout_23, *verticalLayout_14,
        *horizontalLayout_17, *verticalLayout_7, *horizontalLayout_7, *horizontalLayout_4, *horizontalLayout_5,
        *verticalLayout_8, *horizontalLayout_6, *verticalLayout_9, *horizontalLayout_20, *verticalLayout_10,
        *horizontalLayout_34, *verticalLayout_13, *horizontalLayout_35, *horizontalLayout_36;
};

// Builds frame_EQ (858 wide, 275 up to maxHeight high) in area and adds it to into.
void setupEffectEq(Ui_EffectEq &ui, QWidget *area, QBoxLayout *into, int maxHeight);
// The EQ panel's texts that read the same in both languages, in the form's
// context; the form sets the title, switch and cut captions itself.
void retranslateEffectEq(Ui_EffectEq &ui, const char *context);

// Builds the panel as a child of parent (not yet in a layout) and returns frame_limiter.
QFrame *setupEffectPanel(Ui_EffectPanel &ui, QWidget *parent, const EffectPanelOptions &options);
// Sets every text of the panel in the options' context.
void retranslateEffectPanel(Ui_EffectPanel &ui, const EffectPanelOptions &options);
