/*
 * Turns one table of type and name pairs into the typed members of a form class, so the
 * declarations and other code that expands the table stay in step. The listed pointers start out
 * null; setupUi builds the objects and has to run before a member is dereferenced. Afterwards an
 * object can be reached in two ways: through its compiled member, or by its run-time name through
 * the registry, while members() pairs the two views. The pointers own nothing, so destroying the
 * form object does not by itself delete the widgets behind them.
 */
#pragma once
// Form of the slave unit's overview page: the scrolling strip row of inputs,
// digital and effect returns, the stack of output strips, the output
// selectors and the main meter. The strip builder lays the strips out from
// the name tables in slaveselectviewform.cpp; every object is then reachable
// through the member of its object name.
#include "overviewstrips.h"

#include <QPair>
#include <QVector>

// Forward declarations are enough because the form stores plain pointers; a source file that calls
// into one of these classes needs its full header. A class newly used in the list must be declared
// here too, or the member expansion does not compile. Frame numbers do not follow the channels:
// CH3 is frame_6, CH4 is frame_5 and CH14 is frame_25. The send frames of the inputs do follow
// them, except that CH1 has no number: frame_sned, then frame_sned_2 up to frame_sned_16.
class QFrame;
// An input strip has two grids with speaking names, such as gridLayout_CH1_Fader ahead of the
// slider and gridLayout_CH1_Meter ahead of the meter. The digital, effect and output strips use
// bare numbers, so the name cannot be computed from the strip: digital has 27, 31 and 53, and SUB7
// has 106, 107 and 108. A third grid appears exactly where a strip has a second meter.
class QGridLayout;
// Send buttons are listed in pairs behind a row layout whose suffix names both sends:
// horizontalLayout_CH1_S56 is followed by the buttons for SUB5 and SUB6. The digital strip has the
// same four rows under the numbers 150 to 153. With integer division, send n belongs to row 150 +
// (n - 1) / 2, so send 6 gives 150 + 2 and is listed after horizontalLayout_152.
class QHBoxLayout;
// Strips have two labels that differ by one infix: label_T_CH1 comes first in the strip, label_CH1
// just before the fader grid. Mixing them up still compiles, since both are QLabel. The digital
// and effect strips have an extra label (label_18, label_32, label_33) at the place where input
// strips list their 48V button. Spelling also varies within a strip: label_T_Fx1 goes with
// label_EFF1, and label_T_Digital with label_digital.
class QLabel;
// The main meter has three bars per side, and the digit at the end of the name is what marks a
// bar: progressBar_L1 is a QProgressBar, while progressBar_L is the QFrame listed ahead of the
// group. A qobject_cast of that frame to QProgressBar gives null, so code that handles the bars
// has to use the numbered names. Both sides are listed from 3 down to 1, which is also their
// creation order.
class QProgressBar;
// Each of the two scroll areas is followed in the list by its content widget and that widget's
// layout: scrollArea by scrollAreaWidgetContents and horizontalLayout, scrollArea_send by
// scrollAreaWidgetContents_2 and verticalLayout_144. A QScrollArea scrolls a single widget, so a
// new strip or selector belongs in the layout of the content widget; a child placed directly on
// the scroll area would not move with the rest.
class QScrollArea;
class QSpacerItem;
// The stack has eight pages, page_SUB1 to page_SUB8, and a QStackedWidget shows one of them at a
// time. The pages that are not showing exist all the same, so their faders, labels and meters can
// be updated through the members at any time after setupUi. Stack indexes count from 0 while the
// page names count from 1; passing the page itself to setCurrentWidget avoids that shift.
class QStackedWidget;
// An input strip has twelve buttons: enter, mute, PFL, 48V and eight sends named like
// toolButton_CH1_SUB1. The digital strip drops 48V and keeps the sends under the prefix DIG; the
// effect returns have neither. The output selectors end in _S, which separates toolButton_SUB1_S
// from the SUB1 strip's own buttons. Case matters when a name is put together at run time: the
// digital strip has toolButton_enter_digital and toolButton_mute_digital, but
// toolButton_PFL_Digital.
class QToolButton;
// Input strips use verticalLayout_CH1 for the strip and verticalLayout_CH1_Send for the send
// block. An output uses two numbered layouts, one listed after its page and one after its frame:
// 46 and 26 for SUB1. These numbers do not rise with the output, as SUB3 has 51 and SUB4 has 50,
// so take them from the list. The effect returns also have a send frame and layout, such as
// frame_sned_35 with verticalLayout_139, but no buttons follow them.
class QVBoxLayout;
// A meter is listed between two plain widgets, after a gridWidget and its grid: gridWidget_5, then
// widget_8, vumeter_in_L_0 and widget_9 for CH1. The numbers are not in channel order, since CH2
// has gridWidget_3 and CH3 has gridWidget_4. From CH1 to CH15 the first widget is twice the grid
// number minus 2, as in 2 * 5 - 2 = 8, but CH16 pairs gridWidget_34 with widget_52. Do not derive
// one number from the other.
class QWidget;
// There is one fader per strip: 16 inputs, 1 digital, 2 effect returns and 8 outputs make 27. For
// inputs, effects and outputs the suffix of the slider is also that of the mute, PFL and enter
// buttons and of the lower label, so one string such as CH1, EFF2 or SUB3 leads to all of them.
// The digital strip breaks this: horizontalSlider_Digital is capitalised, label_digital is not.
class DSlider;
// Input meters count from 0 while channels count from 1: CH1 has vumeter_in_L_0 and CH16 has
// vumeter_in_L_15. The digital and effect strips have two meters whose numbers differ by 15, with
// R listed before L: vumeter_in_R_1 with vumeter_in_L_16 for digital, up to R_3 with L_18 for the
// second effect. There is no vumeter_in_R_0. Outputs have a left meter each, 0 to 7 for SUB1 to
// SUB8, and SUB7 alone adds vumeter_out_R_6.
class Vumeter2;

// Every widget and named layout of the form: class and object name, in the
// order setupUi creates them.
// clang-format off
#define UI_SLAVESELECTVIEW_OBJECTS(X) \
    /* page frame and strip row */ \
    X(QHBoxLayout, horizontalLayout_7) \
    X(QScrollArea, scrollArea) \
    X(QWidget, scrollAreaWidgetContents) \
    X(QHBoxLayout, horizontalLayout) \
    /* input strip CH1 */ \
    X(QFrame, frame_3) \
    X(QVBoxLayout, verticalLayout_CH1) \
    X(QLabel, label_T_CH1) \
    X(QToolButton, toolButton_enter_CH1) \
    X(QToolButton, toolButton_mute_CH1) \
    X(QToolButton, toolButton_PFL_CH1) \
    X(QToolButton, toolButton_48V_CH1) \
    X(QFrame, frame_sned) \
    X(QVBoxLayout, verticalLayout_CH1_Send) \
    X(QHBoxLayout, horizontalLayout_CH1_S12) \
    X(QToolButton, toolButton_CH1_SUB1) \
    X(QToolButton, toolButton_CH1_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH1_S34) \
    X(QToolButton, toolButton_CH1_SUB3) \
    X(QToolButton, toolButton_CH1_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH1_S56) \
    X(QToolButton, toolButton_CH1_SUB5) \
    X(QToolButton, toolButton_CH1_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH1_S78) \
    X(QToolButton, toolButton_CH1_SUB7) \
    X(QToolButton, toolButton_CH1_SUB8) \
    X(QLabel, label_CH1) \
    X(QGridLayout, gridLayout_CH1_Fader) \
    X(DSlider, horizontalSlider_CH1) \
    X(QWidget, gridWidget_5) \
    X(QGridLayout, gridLayout_CH1_Meter) \
    X(QWidget, widget_8) \
    X(Vumeter2, vumeter_in_L_0) \
    X(QWidget, widget_9) \
    /* input strip CH2 */ \
    X(QFrame, frame_4) \
    X(QVBoxLayout, verticalLayout_CH2) \
    X(QLabel, label_T_CH2) \
    X(QToolButton, toolButton_enter_CH2) \
    X(QToolButton, toolButton_mute_CH2) \
    X(QToolButton, toolButton_PFL_CH2) \
    X(QToolButton, toolButton_48V_CH2) \
    X(QFrame, frame_sned_2) \
    X(QVBoxLayout, verticalLayout_CH2_Send) \
    X(QHBoxLayout, horizontalLayout_CH2_S12) \
    X(QToolButton, toolButton_CH2_SUB1) \
    X(QToolButton, toolButton_CH2_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH2_S34) \
    X(QToolButton, toolButton_CH2_SUB3) \
    X(QToolButton, toolButton_CH2_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH2_S56) \
    X(QToolButton, toolButton_CH2_SUB5) \
    X(QToolButton, toolButton_CH2_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH2_S78) \
    X(QToolButton, toolButton_CH2_SUB7) \
    X(QToolButton, toolButton_CH2_SUB8) \
    X(QLabel, label_CH2) \
    X(QGridLayout, gridLayout_CH2_Fader) \
    X(DSlider, horizontalSlider_CH2) \
    X(QWidget, gridWidget_3) \
    X(QGridLayout, gridLayout_CH2_Meter) \
    X(QWidget, widget_4) \
    X(Vumeter2, vumeter_in_L_1) \
    X(QWidget, widget_5) \
    /* input strip CH3 */ \
    X(QFrame, frame_6) \
    X(QVBoxLayout, verticalLayout_CH3) \
    X(QLabel, label_T_CH3) \
    X(QToolButton, toolButton_enter_CH3) \
    X(QToolButton, toolButton_mute_CH3) \
    X(QToolButton, toolButton_PFL_CH3) \
    X(QToolButton, toolButton_48V_CH3) \
    X(QFrame, frame_sned_3) \
    X(QVBoxLayout, verticalLayout_CH3_Send) \
    X(QHBoxLayout, horizontalLayout_CH3_S12) \
    X(QToolButton, toolButton_CH3_SUB1) \
    X(QToolButton, toolButton_CH3_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH3_S34) \
    X(QToolButton, toolButton_CH3_SUB3) \
    X(QToolButton, toolButton_CH3_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH3_S56) \
    X(QToolButton, toolButton_CH3_SUB5) \
    X(QToolButton, toolButton_CH3_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH3_S78) \
    X(QToolButton, toolButton_CH3_SUB7) \
    X(QToolButton, toolButton_CH3_SUB8) \
    X(QLabel, label_CH3) \
    X(QGridLayout, gridLayout_CH3_Fader) \
    X(DSlider, horizontalSlider_CH3) \
    X(QWidget, gridWidget_4) \
    X(QGridLayout, gridLayout_CH3_Meter) \
    X(QWidget, widget_6) \
    X(Vumeter2, vumeter_in_L_2) \
    X(QWidget, widget_7) \
    /* input strip CH4 */ \
    X(QFrame, frame_5) \
    X(QVBoxLayout, verticalLayout_CH4) \
    X(QLabel, label_T_CH4) \
    X(QToolButton, toolButton_enter_CH4) \
    X(QToolButton, toolButton_mute_CH4) \
    X(QToolButton, toolButton_PFL_CH4) \
    X(QToolButton, toolButton_48V_CH4) \
    X(QFrame, frame_sned_4) \
    X(QVBoxLayout, verticalLayout_CH4_Send) \
    X(QHBoxLayout, horizontalLayout_CH4_S12) \
    X(QToolButton, toolButton_CH4_SUB1) \
    X(QToolButton, toolButton_CH4_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH4_S34) \
    X(QToolButton, toolButton_CH4_SUB3) \
    X(QToolButton, toolButton_CH4_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH4_S56) \
    X(QToolButton, toolButton_CH4_SUB5) \
    X(QToolButton, toolButton_CH4_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH4_S78) \
    X(QToolButton, toolButton_CH4_SUB7) \
    X(QToolButton, toolButton_CH4_SUB8) \
    X(QLabel, label_CH4) \
    X(QGridLayout, gridLayout_CH4_Fader) \
    X(DSlider, horizontalSlider_CH4) \
    X(QWidget, gridWidget_6) \
    X(QGridLayout, gridLayout_CH4_Meter) \
    X(QWidget, widget_10) \
    X(Vumeter2, vumeter_in_L_3) \
    X(QWidget, widget_11) \
    /* input strip CH5 */ \
    X(QFrame, frame_8) \
    X(QVBoxLayout, verticalLayout_CH5) \
    X(QLabel, label_T_CH5) \
    X(QToolButton, toolButton_enter_CH5) \
    X(QToolButton, toolButton_mute_CH5) \
    X(QToolButton, toolButton_PFL_CH5) \
    X(QToolButton, toolButton_48V_CH5) \
    X(QFrame, frame_sned_5) \
    X(QVBoxLayout, verticalLayout_CH5_Send) \
    X(QHBoxLayout, horizontalLayout_CH5_S12) \
    X(QToolButton, toolButton_CH5_SUB1) \
    X(QToolButton, toolButton_CH5_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH5_S34) \
    X(QToolButton, toolButton_CH5_SUB3) \
    X(QToolButton, toolButton_CH5_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH5_S56) \
    X(QToolButton, toolButton_CH5_SUB5) \
    X(QToolButton, toolButton_CH5_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH5_S78) \
    X(QToolButton, toolButton_CH5_SUB7) \
    X(QToolButton, toolButton_CH5_SUB8) \
    X(QLabel, label_CH5) \
    X(QGridLayout, gridLayout_CH5_Fader) \
    X(DSlider, horizontalSlider_CH5) \
    X(QWidget, gridWidget_7) \
    X(QGridLayout, gridLayout_CH5_Meter) \
    X(QWidget, widget_12) \
    X(Vumeter2, vumeter_in_L_4) \
    X(QWidget, widget_13) \
    /* input strip CH6 */ \
    X(QFrame, frame_9) \
    X(QVBoxLayout, verticalLayout_CH6) \
    X(QLabel, label_T_CH6) \
    X(QToolButton, toolButton_enter_CH6) \
    X(QToolButton, toolButton_mute_CH6) \
    X(QToolButton, toolButton_PFL_CH6) \
    X(QToolButton, toolButton_48V_CH6) \
    X(QFrame, frame_sned_6) \
    X(QVBoxLayout, verticalLayout_CH6_Send) \
    X(QHBoxLayout, horizontalLayout_CH6_S12) \
    X(QToolButton, toolButton_CH6_SUB1) \
    X(QToolButton, toolButton_CH6_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH6_S34) \
    X(QToolButton, toolButton_CH6_SUB3) \
    X(QToolButton, toolButton_CH6_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH6_S56) \
    X(QToolButton, toolButton_CH6_SUB5) \
    X(QToolButton, toolButton_CH6_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH6_S78) \
    X(QToolButton, toolButton_CH6_SUB7) \
    X(QToolButton, toolButton_CH6_SUB8) \
    X(QLabel, label_CH6) \
    X(QGridLayout, gridLayout_CH6_Fader) \
    X(DSlider, horizontalSlider_CH6) \
    X(QWidget, gridWidget_8) \
    X(QGridLayout, gridLayout_CH6_Meter) \
    X(QWidget, widget_14) \
    X(Vumeter2, vumeter_in_L_5) \
    X(QWidget, widget_15) \
    /* input strip CH7 */ \
    X(QFrame, frame_10) \
    X(QVBoxLayout, verticalLayout_CH7) \
    X(QLabel, label_T_CH7) \
    X(QToolButton, toolButton_enter_CH7) \
    X(QToolButton, toolButton_mute_CH7) \
    X(QToolButton, toolButton_PFL_CH7) \
    X(QToolButton, toolButton_48V_CH7) \
    X(QFrame, frame_sned_7) \
    X(QVBoxLayout, verticalLayout_CH7_Send) \
    X(QHBoxLayout, horizontalLayout_CH7_S12) \
    X(QToolButton, toolButton_CH7_SUB1) \
    X(QToolButton, toolButton_CH7_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH7_S34) \
    X(QToolButton, toolButton_CH7_SUB3) \
    X(QToolButton, toolButton_CH7_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH7_S56) \
    X(QToolButton, toolButton_CH7_SUB5) \
    X(QToolButton, toolButton_CH7_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH7_S78) \
    X(QToolButton, toolButton_CH7_SUB7) \
    X(QToolButton, toolButton_CH7_SUB8) \
    X(QLabel, label_CH7) \
    X(QGridLayout, gridLayout_CH7_Fader) \
    X(DSlider, horizontalSlider_CH7) \
    X(QWidget, gridWidget_9) \
    X(QGridLayout, gridLayout_CH7_Meter) \
    X(QWidget, widget_16) \
    X(Vumeter2, vumeter_in_L_6) \
    X(QWidget, widget_17) \
    /* input strip CH8 */ \
    X(QFrame, frame_11) \
    X(QVBoxLayout, verticalLayout_CH8) \
    X(QLabel, label_T_CH8) \
    X(QToolButton, toolButton_enter_CH8) \
    X(QToolButton, toolButton_mute_CH8) \
    X(QToolButton, toolButton_PFL_CH8) \
    X(QToolButton, toolButton_48V_CH8) \
    X(QFrame, frame_sned_8) \
    X(QVBoxLayout, verticalLayout_CH8_Send) \
    X(QHBoxLayout, horizontalLayout_CH8_S12) \
    X(QToolButton, toolButton_CH8_SUB1) \
    X(QToolButton, toolButton_CH8_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH8_S34) \
    X(QToolButton, toolButton_CH8_SUB3) \
    X(QToolButton, toolButton_CH8_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH8_S56) \
    X(QToolButton, toolButton_CH8_SUB5) \
    X(QToolButton, toolButton_CH8_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH8_S78) \
    X(QToolButton, toolButton_CH8_SUB7) \
    X(QToolButton, toolButton_CH8_SUB8) \
    X(QLabel, label_CH8) \
    X(QGridLayout, gridLayout_CH8_Fader) \
    X(DSlider, horizontalSlider_CH8) \
    X(QWidget, gridWidget_10) \
    X(QGridLayout, gridLayout_CH8_Meter) \
    X(QWidget, widget_18) \
    X(Vumeter2, vumeter_in_L_7) \
    X(QWidget, widget_19) \
    /* input strip CH9 */ \
    X(QFrame, frame_12) \
    X(QVBoxLayout, verticalLayout_CH9) \
    X(QLabel, label_T_CH9) \
    X(QToolButton, toolButton_enter_CH9) \
    X(QToolButton, toolButton_mute_CH9) \
    X(QToolButton, toolButton_PFL_CH9) \
    X(QToolButton, toolButton_48V_CH9) \
    X(QFrame, frame_sned_9) \
    X(QVBoxLayout, verticalLayout_CH9_Send) \
    X(QHBoxLayout, horizontalLayout_CH9_S12) \
    X(QToolButton, toolButton_CH9_SUB1) \
    X(QToolButton, toolButton_CH9_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH9_S34) \
    X(QToolButton, toolButton_CH9_SUB3) \
    X(QToolButton, toolButton_CH9_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH9_S56) \
    X(QToolButton, toolButton_CH9_SUB5) \
    X(QToolButton, toolButton_CH9_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH9_S78) \
    X(QToolButton, toolButton_CH9_SUB7) \
    X(QToolButton, toolButton_CH9_SUB8) \
    X(QLabel, label_CH9) \
    X(QGridLayout, gridLayout_CH9_Fader) \
    X(DSlider, horizontalSlider_CH9) \
    X(QWidget, gridWidget_11) \
    X(QGridLayout, gridLayout_CH9_Meter) \
    X(QWidget, widget_20) \
    X(Vumeter2, vumeter_in_L_8) \
    X(QWidget, widget_21) \
    /* input strip CH10 */ \
    X(QFrame, frame_13) \
    X(QVBoxLayout, verticalLayout_CH10) \
    X(QLabel, label_T_CH10) \
    X(QToolButton, toolButton_enter_CH10) \
    X(QToolButton, toolButton_mute_CH10) \
    X(QToolButton, toolButton_PFL_CH10) \
    X(QToolButton, toolButton_48V_CH10) \
    X(QFrame, frame_sned_10) \
    X(QVBoxLayout, verticalLayout_CH10_Send) \
    X(QHBoxLayout, horizontalLayout_CH10_S12) \
    X(QToolButton, toolButton_CH10_SUB1) \
    X(QToolButton, toolButton_CH10_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH10_S34) \
    X(QToolButton, toolButton_CH10_SUB3) \
    X(QToolButton, toolButton_CH10_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH10_S56) \
    X(QToolButton, toolButton_CH10_SUB5) \
    X(QToolButton, toolButton_CH10_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH10_S78) \
    X(QToolButton, toolButton_CH10_SUB7) \
    X(QToolButton, toolButton_CH10_SUB8) \
    X(QLabel, label_CH10) \
    X(QGridLayout, gridLayout_CH10_Fader) \
    X(DSlider, horizontalSlider_CH10) \
    X(QWidget, gridWidget_12) \
    X(QGridLayout, gridLayout_CH10_Meter) \
    X(QWidget, widget_22) \
    X(Vumeter2, vumeter_in_L_9) \
    X(QWidget, widget_23) \
    /* input strip CH11 */ \
    X(QFrame, frame_14) \
    X(QVBoxLayout, verticalLayout_CH11) \
    X(QLabel, label_T_CH11) \
    X(QToolButton, toolButton_enter_CH11) \
    X(QToolButton, toolButton_mute_CH11) \
    X(QToolButton, toolButton_PFL_CH11) \
    X(QToolButton, toolButton_48V_CH11) \
    X(QFrame, frame_sned_11) \
    X(QVBoxLayout, verticalLayout_CH11_Send) \
    X(QHBoxLayout, horizontalLayout_CH11_S12) \
    X(QToolButton, toolButton_CH11_SUB1) \
    X(QToolButton, toolButton_CH11_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH11_S34) \
    X(QToolButton, toolButton_CH11_SUB3) \
    X(QToolButton, toolButton_CH11_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH11_S56) \
    X(QToolButton, toolButton_CH11_SUB5) \
    X(QToolButton, toolButton_CH11_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH11_S78) \
    X(QToolButton, toolButton_CH11_SUB7) \
    X(QToolButton, toolButton_CH11_SUB8) \
    X(QLabel, label_CH11) \
    X(QGridLayout, gridLayout_CH11_Fader) \
    X(DSlider, horizontalSlider_CH11) \
    X(QWidget, gridWidget_13) \
    X(QGridLayout, gridLayout_CH11_Meter) \
    X(QWidget, widget_24) \
    X(Vumeter2, vumeter_in_L_10) \
    X(QWidget, widget_25) \
    /* input strip CH12 */ \
    X(QFrame, frame_15) \
    X(QVBoxLayout, verticalLayout_CH12) \
    X(QLabel, label_T_CH12) \
    X(QToolButton, toolButton_enter_CH12) \
    X(QToolButton, toolButton_mute_CH12) \
    X(QToolButton, toolButton_PFL_CH12) \
    X(QToolButton, toolButton_48V_CH12) \
    X(QFrame, frame_sned_12) \
    X(QVBoxLayout, verticalLayout_CH12_Send) \
    X(QHBoxLayout, horizontalLayout_CH12_S12) \
    X(QToolButton, toolButton_CH12_SUB1) \
    X(QToolButton, toolButton_CH12_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH12_S34) \
    X(QToolButton, toolButton_CH12_SUB3) \
    X(QToolButton, toolButton_CH12_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH12_S56) \
    X(QToolButton, toolButton_CH12_SUB5) \
    X(QToolButton, toolButton_CH12_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH12_S78) \
    X(QToolButton, toolButton_CH12_SUB7) \
    X(QToolButton, toolButton_CH12_SUB8) \
    X(QLabel, label_CH12) \
    X(QGridLayout, gridLayout_CH12_Fader) \
    X(DSlider, horizontalSlider_CH12) \
    X(QWidget, gridWidget_14) \
    X(QGridLayout, gridLayout_CH12_Meter) \
    X(QWidget, widget_26) \
    X(Vumeter2, vumeter_in_L_11) \
    X(QWidget, widget_27) \
    /* input strip CH13 */ \
    X(QFrame, frame_17) \
    X(QVBoxLayout, verticalLayout_CH13) \
    X(QLabel, label_T_CH13) \
    X(QToolButton, toolButton_enter_CH13) \
    X(QToolButton, toolButton_mute_CH13) \
    X(QToolButton, toolButton_PFL_CH13) \
    X(QToolButton, toolButton_48V_CH13) \
    X(QFrame, frame_sned_13) \
    X(QVBoxLayout, verticalLayout_CH13_Send) \
    X(QHBoxLayout, horizontalLayout_CH13_S12) \
    X(QToolButton, toolButton_CH13_SUB1) \
    X(QToolButton, toolButton_CH13_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH13_S34) \
    X(QToolButton, toolButton_CH13_SUB3) \
    X(QToolButton, toolButton_CH13_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH13_S56) \
    X(QToolButton, toolButton_CH13_SUB5) \
    X(QToolButton, toolButton_CH13_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH13_S78) \
    X(QToolButton, toolButton_CH13_SUB7) \
    X(QToolButton, toolButton_CH13_SUB8) \
    X(QLabel, label_CH13) \
    X(QGridLayout, gridLayout_CH13_Fader) \
    X(DSlider, horizontalSlider_CH13) \
    X(QWidget, gridWidget_21) \
    X(QGridLayout, gridLayout_CH13_Meter) \
    X(QWidget, widget_40) \
    X(Vumeter2, vumeter_in_L_12) \
    X(QWidget, widget_41) \
    /* input strip CH14 */ \
    X(QFrame, frame_25) \
    X(QVBoxLayout, verticalLayout_CH14) \
    X(QLabel, label_T_CH14) \
    X(QToolButton, toolButton_enter_CH14) \
    X(QToolButton, toolButton_mute_CH14) \
    X(QToolButton, toolButton_PFL_CH14) \
    X(QToolButton, toolButton_48V_CH14) \
    X(QFrame, frame_sned_14) \
    X(QVBoxLayout, verticalLayout_CH14_Send) \
    X(QHBoxLayout, horizontalLayout_CH14_S12) \
    X(QToolButton, toolButton_CH14_SUB1) \
    X(QToolButton, toolButton_CH14_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH14_S34) \
    X(QToolButton, toolButton_CH14_SUB3) \
    X(QToolButton, toolButton_CH14_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH14_S56) \
    X(QToolButton, toolButton_CH14_SUB5) \
    X(QToolButton, toolButton_CH14_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH14_S78) \
    X(QToolButton, toolButton_CH14_SUB7) \
    X(QToolButton, toolButton_CH14_SUB8) \
    X(QLabel, label_CH14) \
    X(QGridLayout, gridLayout_CH14_Fader) \
    X(DSlider, horizontalSlider_CH14) \
    X(QWidget, gridWidget_22) \
    X(QGridLayout, gridLayout_CH14_Meter) \
    X(QWidget, widget_42) \
    X(Vumeter2, vumeter_in_L_13) \
    X(QWidget, widget_43) \
    /* input strip CH15 */ \
    X(QFrame, frame_26) \
    X(QVBoxLayout, verticalLayout_CH15) \
    X(QLabel, label_T_CH15) \
    X(QToolButton, toolButton_enter_CH15) \
    X(QToolButton, toolButton_mute_CH15) \
    X(QToolButton, toolButton_PFL_CH15) \
    X(QToolButton, toolButton_48V_CH15) \
    X(QFrame, frame_sned_15) \
    X(QVBoxLayout, verticalLayout_CH15_Send) \
    X(QHBoxLayout, horizontalLayout_CH15_S12) \
    X(QToolButton, toolButton_CH15_SUB1) \
    X(QToolButton, toolButton_CH15_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH15_S34) \
    X(QToolButton, toolButton_CH15_SUB3) \
    X(QToolButton, toolButton_CH15_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH15_S56) \
    X(QToolButton, toolButton_CH15_SUB5) \
    X(QToolButton, toolButton_CH15_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH15_S78) \
    X(QToolButton, toolButton_CH15_SUB7) \
    X(QToolButton, toolButton_CH15_SUB8) \
    X(QLabel, label_CH15) \
    X(QGridLayout, gridLayout_CH15_Fader) \
    X(DSlider, horizontalSlider_CH15) \
    X(QWidget, gridWidget_23) \
    X(QGridLayout, gridLayout_CH15_Meter) \
    X(QWidget, widget_44) \
    X(Vumeter2, vumeter_in_L_14) \
    X(QWidget, widget_45) \
    /* input strip CH16 */ \
    X(QFrame, frame_29) \
    X(QVBoxLayout, verticalLayout_CH16) \
    X(QLabel, label_T_CH16) \
    X(QToolButton, toolButton_enter_CH16) \
    X(QToolButton, toolButton_mute_CH16) \
    X(QToolButton, toolButton_PFL_CH16) \
    X(QToolButton, toolButton_48V_CH16) \
    X(QFrame, frame_sned_16) \
    X(QVBoxLayout, verticalLayout_CH16_Send) \
    X(QHBoxLayout, horizontalLayout_CH16_S12) \
    X(QToolButton, toolButton_CH16_SUB1) \
    X(QToolButton, toolButton_CH16_SUB2) \
    X(QHBoxLayout, horizontalLayout_CH16_S34) \
    X(QToolButton, toolButton_CH16_SUB3) \
    X(QToolButton, toolButton_CH16_SUB4) \
    X(QHBoxLayout, horizontalLayout_CH16_S56) \
    X(QToolButton, toolButton_CH16_SUB5) \
    X(QToolButton, toolButton_CH16_SUB6) \
    X(QHBoxLayout, horizontalLayout_CH16_S78) \
    X(QToolButton, toolButton_CH16_SUB7) \
    X(QToolButton, toolButton_CH16_SUB8) \
    X(QLabel, label_CH16) \
    X(QGridLayout, gridLayout_CH16_Fader) \
    X(DSlider, horizontalSlider_CH16) \
    X(QWidget, gridWidget_34) \
    X(QGridLayout, gridLayout_CH16_Meter) \
    X(QWidget, widget_52) \
    X(Vumeter2, vumeter_in_L_15) \
    X(QWidget, widget_53) \
    /* strip divider */ \
    X(QLabel, label_13) \
    /* digital strip */ \
    X(QFrame, frame_18) \
    X(QVBoxLayout, verticalLayout_21) \
    X(QLabel, label_T_Digital) \
    X(QToolButton, toolButton_enter_digital) \
    X(QToolButton, toolButton_mute_digital) \
    X(QToolButton, toolButton_PFL_Digital) \
    X(QLabel, label_18) \
    X(QFrame, frame_sned_34) \
    X(QVBoxLayout, verticalLayout_138) \
    X(QHBoxLayout, horizontalLayout_150) \
    X(QToolButton, toolButton_DIG_SUB1) \
    X(QToolButton, toolButton_DIG_SUB2) \
    X(QHBoxLayout, horizontalLayout_151) \
    X(QToolButton, toolButton_DIG_SUB3) \
    X(QToolButton, toolButton_DIG_SUB4) \
    X(QHBoxLayout, horizontalLayout_152) \
    X(QToolButton, toolButton_DIG_SUB5) \
    X(QToolButton, toolButton_DIG_SUB6) \
    X(QHBoxLayout, horizontalLayout_153) \
    X(QToolButton, toolButton_DIG_SUB7) \
    X(QToolButton, toolButton_DIG_SUB8) \
    X(QLabel, label_digital) \
    X(QGridLayout, gridLayout_27) \
    X(DSlider, horizontalSlider_Digital) \
    X(QWidget, gridWidget_16) \
    X(QGridLayout, gridLayout_31) \
    X(QWidget, widget_30) \
    X(Vumeter2, vumeter_in_R_1) \
    X(QWidget, widget_31) \
    X(QWidget, gridWidget_31) \
    X(QGridLayout, gridLayout_53) \
    X(QWidget, widget_62) \
    X(Vumeter2, vumeter_in_L_16) \
    X(QWidget, widget_63) \
    /* effect return 1 */ \
    X(QFrame, frame_20) \
    X(QVBoxLayout, verticalLayout_25) \
    X(QLabel, label_T_Fx1) \
    X(QToolButton, toolButton_enter_EFF1) \
    X(QToolButton, toolButton_mute_EFF1) \
    X(QToolButton, toolButton_PFL_EFF1) \
    X(QLabel, label_32) \
    X(QFrame, frame_sned_35) \
    X(QVBoxLayout, verticalLayout_139) \
    X(QLabel, label_EFF1) \
    X(QGridLayout, gridLayout_28) \
    X(DSlider, horizontalSlider_EFF1) \
    X(QWidget, gridWidget_17) \
    X(QGridLayout, gridLayout_32) \
    X(QWidget, widget_32) \
    X(Vumeter2, vumeter_in_R_2) \
    X(QWidget, widget_33) \
    X(QWidget, gridWidget_32) \
    X(QGridLayout, gridLayout_54) \
    X(QWidget, widget_64) \
    X(Vumeter2, vumeter_in_L_17) \
    X(QWidget, widget_65) \
    /* effect return 2 */ \
    X(QFrame, frame_21) \
    X(QVBoxLayout, verticalLayout_62) \
    X(QLabel, label_T_Fx2) \
    X(QToolButton, toolButton_enter_EFF2) \
    X(QToolButton, toolButton_mute_EFF2) \
    X(QToolButton, toolButton_PFL_EFF2) \
    X(QLabel, label_33) \
    X(QFrame, frame_sned_36) \
    X(QVBoxLayout, verticalLayout_141) \
    X(QLabel, label_EFF2) \
    X(QGridLayout, gridLayout_29) \
    X(DSlider, horizontalSlider_EFF2) \
    X(QWidget, gridWidget_18) \
    X(QGridLayout, gridLayout_33) \
    X(QWidget, widget_34) \
    X(Vumeter2, vumeter_in_R_3) \
    X(QWidget, widget_35) \
    X(QWidget, gridWidget_33) \
    X(QGridLayout, gridLayout_55) \
    X(QWidget, widget_66) \
    X(Vumeter2, vumeter_in_L_18) \
    X(QWidget, widget_67) \
    /* output stack */ \
    X(QHBoxLayout, horizontalLayout_2) \
    X(QStackedWidget, stackedWidget) \
    /* output SUB1 */ \
    X(QWidget, page_SUB1) \
    X(QVBoxLayout, verticalLayout_46) \
    X(QFrame, frame_23) \
    X(QVBoxLayout, verticalLayout_26) \
    X(QLabel, label_T_SUB1) \
    X(QToolButton, toolButton_enter_SUB1) \
    X(QToolButton, toolButton_mute_SUB1) \
    X(QToolButton, toolButton_PFL_SUB1) \
    X(QLabel, label_SUB1) \
    X(QGridLayout, gridLayout_35) \
    X(DSlider, horizontalSlider_SUB1) \
    X(QWidget, gridWidget_20) \
    X(QGridLayout, gridLayout_36) \
    X(QWidget, widget_38) \
    X(Vumeter2, vumeter_out_L_0) \
    X(QWidget, widget_39) \
    /* output SUB2 */ \
    X(QWidget, page_SUB2) \
    X(QVBoxLayout, verticalLayout_47) \
    X(QFrame, frame_24) \
    X(QVBoxLayout, verticalLayout_27) \
    X(QLabel, label_T_SUB2) \
    X(QToolButton, toolButton_enter_SUB2) \
    X(QToolButton, toolButton_mute_SUB2) \
    X(QToolButton, toolButton_PFL_SUB2) \
    X(QLabel, label_SUB2) \
    X(QGridLayout, gridLayout_42) \
    X(DSlider, horizontalSlider_SUB2) \
    X(QWidget, gridWidget_26) \
    X(QGridLayout, gridLayout_43) \
    X(QWidget, widget_50) \
    X(Vumeter2, vumeter_out_L_1) \
    X(QWidget, widget_51) \
    /* output SUB3 */ \
    X(QWidget, page_SUB3) \
    X(QVBoxLayout, verticalLayout_51) \
    X(QFrame, frame_27) \
    X(QVBoxLayout, verticalLayout_30) \
    X(QLabel, label_T_SUB3) \
    X(QToolButton, toolButton_enter_SUB3) \
    X(QToolButton, toolButton_mute_SUB3) \
    X(QToolButton, toolButton_PFL_SUB3) \
    X(QLabel, label_SUB3) \
    X(QGridLayout, gridLayout_45) \
    X(DSlider, horizontalSlider_SUB3) \
    X(QWidget, gridWidget_27) \
    X(QGridLayout, gridLayout_46) \
    X(QWidget, widget_54) \
    X(Vumeter2, vumeter_out_L_2) \
    X(QWidget, widget_55) \
    /* output SUB4 */ \
    X(QWidget, page_SUB4) \
    X(QVBoxLayout, verticalLayout_50) \
    X(QFrame, frame_28) \
    X(QVBoxLayout, verticalLayout_31) \
    X(QLabel, label_T_SUB4) \
    X(QToolButton, toolButton_enter_SUB4) \
    X(QToolButton, toolButton_mute_SUB4) \
    X(QToolButton, toolButton_PFL_SUB4) \
    X(QLabel, label_SUB4) \
    X(QGridLayout, gridLayout_47) \
    X(DSlider, horizontalSlider_SUB4) \
    X(QWidget, gridWidget_28) \
    X(QGridLayout, gridLayout_48) \
    X(QWidget, widget_56) \
    X(Vumeter2, vumeter_out_L_3) \
    X(QWidget, widget_57) \
    /* output SUB5 */ \
    X(QWidget, page_SUB5) \
    X(QVBoxLayout, verticalLayout_19) \
    X(QFrame, frame_51) \
    X(QVBoxLayout, verticalLayout_42) \
    X(QLabel, label_T_SUB5) \
    X(QToolButton, toolButton_enter_SUB5) \
    X(QToolButton, toolButton_mute_SUB5) \
    X(QToolButton, toolButton_PFL_SUB5) \
    X(QLabel, label_SUB5) \
    X(QGridLayout, gridLayout_49) \
    X(DSlider, horizontalSlider_SUB5) \
    X(QWidget, gridWidget_29) \
    X(QGridLayout, gridLayout_50) \
    X(QWidget, widget_58) \
    X(Vumeter2, vumeter_out_L_4) \
    X(QWidget, widget_59) \
    /* output SUB6 */ \
    X(QWidget, page_SUB6) \
    X(QVBoxLayout, verticalLayout_4) \
    X(QFrame, frame_52) \
    X(QVBoxLayout, verticalLayout_140) \
    X(QLabel, label_T_SUB6) \
    X(QToolButton, toolButton_enter_SUB6) \
    X(QToolButton, toolButton_mute_SUB6) \
    X(QToolButton, toolButton_PFL_SUB6) \
    X(QLabel, label_SUB6) \
    X(QGridLayout, gridLayout_51) \
    X(DSlider, horizontalSlider_SUB6) \
    X(QWidget, gridWidget_30) \
    X(QGridLayout, gridLayout_52) \
    X(QWidget, widget_60) \
    X(Vumeter2, vumeter_out_L_5) \
    X(QWidget, widget_61) \
    /* output SUB7 */ \
    X(QWidget, page_SUB7) \
    X(QVBoxLayout, verticalLayout_76) \
    X(QFrame, frame_63) \
    X(QVBoxLayout, verticalLayout_5) \
    X(QLabel, label_T_SUB7) \
    X(QToolButton, toolButton_enter_SUB7) \
    X(QToolButton, toolButton_mute_SUB7) \
    X(QToolButton, toolButton_PFL_SUB7) \
    X(QLabel, label_SUB7) \
    X(QGridLayout, gridLayout_106) \
    X(DSlider, horizontalSlider_SUB7) \
    X(QWidget, gridWidget_58) \
    X(QGridLayout, gridLayout_107) \
    X(QWidget, widget_167) \
    X(Vumeter2, vumeter_out_L_6) \
    X(QWidget, widget_170) \
    X(QWidget, gridWidget_59) \
    X(QGridLayout, gridLayout_108) \
    X(QWidget, widget_172) \
    X(Vumeter2, vumeter_out_R_6) \
    X(QWidget, widget_173) \
    /* output SUB8 */ \
    X(QWidget, page_SUB8) \
    X(QVBoxLayout, verticalLayout_3) \
    X(QFrame, frame_65) \
    X(QVBoxLayout, verticalLayout_145) \
    X(QLabel, label_T_SUB8) \
    X(QToolButton, toolButton_enter_SUB8) \
    X(QToolButton, toolButton_mute_SUB8) \
    X(QToolButton, toolButton_PFL_SUB8) \
    X(QLabel, label_SUB8) \
    X(QGridLayout, gridLayout_81) \
    X(DSlider, horizontalSlider_SUB8) \
    X(QWidget, gridWidget_47) \
    X(QGridLayout, gridLayout_82) \
    X(QWidget, widget_92) \
    X(Vumeter2, vumeter_out_L_7) \
    X(QWidget, widget_93) \
    /* send panel */ \
    X(QVBoxLayout, verticalLayout_2) \
    X(QScrollArea, scrollArea_send) \
    X(QWidget, scrollAreaWidgetContents_2) \
    X(QVBoxLayout, verticalLayout_144) \
    X(QToolButton, toolButton_SUB1_S) \
    X(QToolButton, toolButton_SUB2_S) \
    X(QToolButton, toolButton_SUB3_S) \
    X(QToolButton, toolButton_SUB4_S) \
    X(QToolButton, toolButton_SUB5_S) \
    X(QToolButton, toolButton_SUB6_S) \
    X(QToolButton, toolButton_SUB7_S) \
    X(QToolButton, toolButton_SUB8_S) \
    /* main meter */ \
    X(QFrame, frame_LR) \
    X(QHBoxLayout, horizontalLayout_21) \
    X(QFrame, progressBar_L) \
    X(QVBoxLayout, verticalLayout_32) \
    X(QProgressBar, progressBar_L3) \
    X(QProgressBar, progressBar_L2) \
    X(QProgressBar, progressBar_L1) \
    X(QFrame, progressBar_R) \
    X(QVBoxLayout, verticalLayout_33) \
    X(QProgressBar, progressBar_R3) \
    X(QProgressBar, progressBar_R2) \
    X(QProgressBar, progressBar_R1) \
    /* end of list */

// clang-format on

class Ui_Slaveselectview
{
public:
// Turns one list entry into a member declaration: X(DSlider, horizontalSlider_CH1) becomes DSlider
// *horizontalSlider_CH1 = nullptr. Each name therefore has to be a valid identifier, unique in the
// list and different from the members written by hand below, or the class does not compile. The
// null start value makes an object that has not been built yet detectable. This helper macro is
// undefined right after use, while the list macro stays defined so that including files can expand
// it with a macro of their own.
#define UI_SLAVESELECTVIEW_MEMBER(Type, name) Type *name = nullptr;
    UI_SLAVESELECTVIEW_OBJECTS(UI_SLAVESELECTVIEW_MEMBER)
#undef UI_SLAVESELECTVIEW_MEMBER
    QSpacerItem *horizontalSpacer = nullptr;   // closes the strip row
    // The two spacers are written out by hand because a QSpacerItem is a layout item and not a
    // QObject. It has no object name and cannot be converted to the QObject pointer that members()
    // returns, so it does not fit the list. Looking for a spacer by name with findChild finds
    // nothing either; these members are the way to reach one. Once added to a layout, a spacer
    // belongs to that layout.
    QSpacerItem *verticalSpacer = nullptr;     // closes the output selectors

    // Every object of the form by object name, as built.
    OverviewStrips::Registry objects;

    // Takes the page widget that the form is built on. Until this has run the listed members are
    // null, so a page calls it first in its constructor, before it connects signals, sets values
    // or looks up objects by name. The form keeps no pointer to the page among its own members,
    // which is why the page is passed in again for retranslateUi.
    void setupUi(QWidget *Slaveselectview);
    // Kept apart from setupUi, following the usual split of Qt forms, so that texts can be set
    // again after a language change without rebuilding the widgets. It needs the objects that
    // setupUi creates and therefore cannot come before it. Text that a page sets itself at run
    // time, such as a channel name, should be set after this call.
    void retranslateUi(QWidget *Slaveselectview);

    // Each member's object name with the object it holds, in list order.
    QVector<QPair<QString, QObject *>> members() const;
};

namespace Ui {
// Adds nothing to the base; it provides the name Ui::Slaveselectview that Qt pages conventionally
// use for their form. Being a real class and not an alias, it can be forward-declared in a page's
// header, which then holds a pointer to it and includes this long header only in its source file.
class Slaveselectview : public Ui_Slaveselectview
{
};
} // namespace Ui
