/*
 * Holds the pointers through which the page reaches each object of the main output form, plus the
 * calls that fill and relabel them. Repeated groups come from form kit macros, and the numbered
 * members that differ per page are spelled out. setupUi has to run before a member is read.
 */
#pragma once
// Form of the main output page: top bar with phase, pan and both delays,
// section column and the scrolling EQ (31 bands) and compressor panels,
// built from the detail-page form kit.
#include <QtGlobal>

#include "formkit.h"

// Forward declarations are enough because the members are only pointers. Code that calls into a
// widget has to include its full header, as the source file of this form does.
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolButton;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

// The pointers spelled out here have no initialisers and hold nothing usable before setupUi. They
// do not own their targets: the widgets belong to their Qt parents and go away with the page,
// after which these pointers dangle.
class Ui_MainOutputView
{
public:
    // Top bar.
    QFrame *frame;
    QToolButton *toolButton_Phase;
    QLabel *label_T_PAN, *label_PAN;
    // A DSlider, unlike the two delay sliders, which are plain QSlider objects.
    DSlider *horizontalSlider_Pan;
    QLabel *label_T_DELAY_L, *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QLabel *label_T_DELAY_R, *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QToolButton *toolButton_Expand;

    // Section column and scroll area.
    QFrame *frame_17;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // EQ panel.
    FORMKIT_EQ_PANEL_MEMBERS
    // Band columns 1..31.
    FORMKIT_OUTPUT_BAND_MEMBERS_1_TO_15
    QFrame *frame_18, *frame_19, *frame_20, *frame_21, *frame_22, *frame_23, *frame_24, *frame_25, *frame_26,
        *frame_27, *frame_28, *frame_29, *frame_30, *frame_31, *frame_32, *frame_33;
    // Label numbers run 22 ahead of the band: label_38 belongs to band 16 and label_53 to band 31.
    // The frames above run 2 ahead.
    QLabel *label_38, *label_39, *label_40, *label_41, *label_42, *label_43, *label_44, *label_45, *label_46,
        *label_47, *label_48, *label_49, *label_50, *label_51, *label_52, *label_53;
    // Column layouts run 17 ahead of the band, so verticalLayout_33 is band 16. They are missing
    // from the layout list below because they arrive with the band columns.
    QLayout *verticalLayout_33, *verticalLayout_34, *verticalLayout_35, *verticalLayout_36, *verticalLayout_37,
        *verticalLayout_38, *verticalLayout_39, *verticalLayout_40, *verticalLayout_41, *verticalLayout_42,
        *verticalLayout_43, *verticalLayout_44, *verticalLayout_45, *verticalLayout_46, *verticalLayout_47,
        *verticalLayout_48;
    FORMKIT_BAND_MEMBERS(16)
    FORMKIT_BAND_MEMBERS(17)
    FORMKIT_BAND_MEMBERS(18)
    FORMKIT_BAND_MEMBERS(19)
    FORMKIT_BAND_MEMBERS(20)
    FORMKIT_BAND_MEMBERS(21)
    FORMKIT_BAND_MEMBERS(22)
    FORMKIT_BAND_MEMBERS(23)
    FORMKIT_BAND_MEMBERS(24)
    FORMKIT_BAND_MEMBERS(25)
    FORMKIT_BAND_MEMBERS(26)
    FORMKIT_BAND_MEMBERS(27)
    FORMKIT_BAND_MEMBERS(28)
    FORMKIT_BAND_MEMBERS(29)
    FORMKIT_BAND_MEMBERS(30)
    FORMKIT_BAND_MEMBERS(31)

    // Compressor panel.
    FORMKIT_OUTPUT_COMP_MEMBERS

    // Layouts, by their object names.
    QLayout *verticalLayout, *horizontalLayout_2, *verticalLayout_29, *horizontalLayout_27, *verticalLayout_30,
        *horizontalLayout_28, *verticalLayout_31, *horizontalLayout_29, *horizontalLayout, *verticalLayout_32,
        *horizontalLayout_3, *horizontalLayout_5, *verticalLayout_18, *horizontalLayout_4, *verticalLayout_16,
        *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *verticalLayout_12, *verticalLayout_49,
        *horizontalLayout_12, *horizontalLayout_11, *verticalLayout_19, *verticalLayout_20, *horizontalLayout_13,
        *verticalLayout_21, *horizontalLayout_14, *verticalLayout_22, *horizontalLayout_15, *verticalLayout_23,
        *horizontalLayout_16, *verticalLayout_50, *verticalLayout_51, *horizontalLayout_18;

    void setupUi(QWidget *MainOutputView);
    // Also puts value labels and band edits back to their start texts, so current values must be
    // shown again after it.
    void retranslateUi(QWidget *MainOutputView);

private:
    // Called by setupUi once all layouts exist, since it looks them up by name.
    void takeLayouts(QWidget *MainOutputView);
};

namespace Ui {
// Adds nothing; it only offers the form under the usual Ui namespace.
class MainOutputView : public Ui_MainOutputView
{
};
} // namespace Ui
