/*
 * Holds the Qt style sheets of the detail pages as constant text, plus four functions that build a
 * sheet for one named frame. The constants can be set as they stand, through sheet(). The
 * functions put the frame's objectName into the selector, so the name given must match the
 * widget's or the frame rule has no effect. Many button sheets give a normal rule followed by
 * hover and pressed rules, which replace just the properties they name.
 */
#include "detailstyles.h"

namespace DetailStyles {

// The radius has to be a string literal, as it is joined to its neighbours at compile time: "6"
// gives border-radius:6px. Pressed sets alpha 0, so the parent shows through while the border
// stays.
#define GREEN_BUTTON(radius)                                                                         \
    "QToolButton{border-radius:" radius "px;border:1px solid gray;background-color:rgb(120, 239, 118);}" \
    "QToolButton:hover{background-color:rgb(125, 248, 123);}"                                       \
    "QToolButton:pressed{background-color:rgba(230, 230, 230,0);}"

// A const at namespace scope is local to its source file by default; the extern declaration in the
// header, seen first, is what lets the pages link to these arrays.
const char styleGreenButton6[] = GREEN_BUTTON("6");
const char styleGreenButton3[] = GREEN_BUTTON("3");
#undef GREEN_BUTTON

const char styleLightButton[] =
    "QToolButton{border-radius:3px;border:1px solid gray;color:rgb(180,180,180);"
    "background-color:rgb(222, 222, 222);}QToolButton:hover{background-color:rgb(230, 230, 230);}"
    "QToolButton:pressed{background-color:rgba(230, 230, 230,0);}";
// An empty menu-indicator image hides the arrow Qt draws on a tool button that has a menu.
const char styleExpandButton[] =
    "QToolButton{border:1px solid rgb(50,50,50);border-radius:4px;color:rgb(150,150, 150);"
    "background-color:rgb(0, 47, 83);}QToolButton::menu-indicator{image:None;}"
    "QToolButton:hover{background-color:rgb(0, 56, 100);}"
    "QToolButton:pressed{background-color:rgb(0, 56, 100);}";
const char styleAssignBar[] = "QFrame{\n\tbackground-color: rgb(50,50,50);\n\tborder:0px;\n\tborder-radius:3px;\n}";
const char styleScrollLabels[] = "QLabel\n{\n\tcolor:rgb(150,150,150);\n}\n";
// The id selector limits the black to the widget named scrollAreaWidgetContents and leaves its
// children alone.
const char styleBlackContents[] =
    "QWidget#scrollAreaWidgetContents\n{\n\tbackground-color: rgb(0, 0, 0);\n\tborder:1px rgb(0, 0, 0);\n}";
// The side margins of -15px take back the handle's 30px width (30 - 15 - 15 = 0), so its centre
// can run the whole groove. The groove's own 15px margin leaves room for the overhang at both
// ends.
const char styleFaderH[] =
    "QSlider::groove:horizontal{height:4px;background:rgb(0,0,0);border-radius:2px;margin:0 15px;}"
    "QSlider::handle:horizontal{height:10px;width:30px;margin:-7 -15px;"
    "border-image:url(:/new/prefix1/image/STGEQ_Fader_H.png);}";
// The horizontal fader turned upright: width and height change places, and so do the two margin
// values.
const char styleFaderVRed[] =
    "QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:15 0px;}"
    "QSlider::handle:vertical{height:30px;width:10px;margin:-15 -7px;"
    "border-image:url(:/new/prefix1/image/STGEQ_Fader_Red.png);}";
// QLabel derives from QFrame, so the first rule would box the labels inside the frame too; the
// second takes their border away again.
const char styleOutputBandFrame[] =
    "QFrame\n{\n\tborder:1px solid rgb(194, 194, 194);\n\tborder-radius:6px;\n}\n\n\nQLabel\n{\n\tborder:0px ;\n}";
const char styleTitleLabel[] = "QLabel{\n\tborder:0px;\n}";
const char styleGreyLabel[] = "QLabel{\n\tborder:0px;\n\tcolor:rgb(150,150,150);\n\tborder-radius:0px;\n}\n";
// Given with an alpha value, so written rgba: the look is the same.
const char styleClearLabel[] = "background-color: rgba(211, 211, 211,0);";
// Declarations without a selector apply to the widget the sheet is set on and to its children.
const char styleSeparatorLine[] = "color: rgb(0, 0, 0);";
const char styleWhiteTitle[] = "QLabel{border:0px;color: rgb(255, 255, 255);}";
const char stylePflButton[] =
    "QToolButton{border: 1px solid gray;border-radius: 3px;color: rgb(0,0,0);background-color: rgb(223, 223, 89);}"
    "QToolButton:hover{background-color: rgb(241, 241, 96);}"
    "QToolButton:pressed{background-color: rgba(221, 242, 255,0);}";
const char styleWhiteTitleLabel[] = "QLabel{\n\tborder:0px;\n\tcolor: rgb(255, 255, 255);\n}";

// The frame is picked by name ("bar" gives QFrame#bar), while the button rules reach the push
// buttons inside it. A disabled button takes the orange of hover instead of a greyed look.
QString styleSectionBar(const QString &frameName)
{
    return QStringLiteral("QFrame#%1{background-color:rgb(60, 60,60);border:1px solid rgb(130,135,144);"
                          "border-right-width:0px;}"
                          "QPushButton{border-radius:4px;color:rgb(200,200, 200);}"
                          "QPushButton:hover{color:rgb(255, 127, 39);}"
                          "QPushButton:pressed{color:rgb(255, 127, 39);font:bold;}"
                          "QPushButton:!enabled{color:rgb(255, 127, 39);}")
        .arg(frameName);
}

// The id keeps the box off labels and inner frames, which are QFrames as well and would otherwise
// match.
QString stylePanel(const QString &frameName)
{
    return QStringLiteral("QFrame#%1{border-radius:6px;background-color:rgb(60, 60,60);"
                          "border:1px solid rgb(100,100,100);}")
        .arg(frameName);
}

// Both parts are whole rules, so they can be joined as plain text. A slider's own sheet would win
// over the second part.
QString stylePanelWithFaders(const QString &frameName)
{
    return stylePanel(frameName) + QLatin1String(styleFaderH);
}

QString styleBandFrame(const QString &frameName)
{
    return QStringLiteral("QFrame#%1{border:1px solid rgb(180,180,180);border-radius:4px;}").arg(frameName);
}

// Each run-time sheet: a rule, then hover and pressed rules with one content.
#define RUNTIME(normal, active) \
    "QToolButton{" normal "}QToolButton:hover{" active "}QToolButton:pressed{" active "}"

// Hover and pressed name just the background here, so radius and text colour carry over from the
// normal rule.
const char styleRouteOn[] = RUNTIME("border-radius: 3px;color:rgb(150,150,150);background-color: rgb(41, 83, 41);",
                                    "background-color: rgb(49, 100, 49);");
const char styleRouteOff[] = RUNTIME("border-radius: 3px;color: rgb(150,150,150);background-color: rgb(60, 60,60);",
                                     "background-color: rgb(80, 80,80);border-right:0px;");
const char styleShelfOn[] = RUNTIME("border-radius: 4px;border: 1px solid rgb(50,50,50);color:rgb(150,150,150);"
                                    "background-color: rgb(41, 83, 41);",
                                    "background-color: rgb(49, 100, 49);");
// Alpha 0 leaves the button clear when off. Hover changes only the border, from grey 50 to grey
// 150.
const char styleShelfOff[] = RUNTIME("border-radius: 4px;border: 1px solid rgb(50,50,50);color:rgb(150,150,150);"
                                     "background-color: rgba(222, 222, 222,0);",
                                     "border: 1px solid rgb(150,150,150);");
#undef RUNTIME

// There are no hover or pressed rules, so the look stays the same under the pointer. The gradient
// runs from y 0 to y 1, that is from black at the top to dark grey at the bottom.
const char styleCompType[] =
    "QToolButton{border:1px solid rgb(0,0,0);border-radius:6px;color: rgb(100, 100, 100);"
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 255), "
    "stop:0.995261 rgba(74, 75, 67, 255));}";
// Differs from styleCompType in border and text colour alone; keep radius and gradient equal in
// both, or the button changes shape when selected.
const char styleCompTypeSelected[] =
    "QToolButton{border:1px solid rgb(197, 115, 33);color: rgb(197, 115, 33);border-radius:6px;"
    "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0, 0, 0, 255), "
    "stop:0.995261 rgba(74, 75, 67, 255));}";
// A combo box lists its items in a QListView by default, hence the selector. Alpha 230 of 255 lets
// about a tenth of the background through.
const char styleComboPopup[] =
    "QListView{border:1px solid rgb(0, 160, 230); background-color: rgba(0, 160, 230,230);color:rgb(255,255,255)}";
// The min-width stops the handle from shrinking below 20px when the content is long. Line buttons
// and page areas are drawn clear, so the bar's own grey shows around the handle.
const char styleScrollBarH[] =
    "QScrollBar:horizontal {border: 0px;background-color: rgb(60, 60,60);height: 12px;}"
    "QScrollBar::handle:horizontal {background: rgb(125,75,53);margin: 1px 0px 0px 0px;"
    "border:1px solid rgb(20,20,20);border-radius:2px;min-width: 20px;}"
    "QScrollBar::handle:horizontal:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:horizontal {border: 0px;background: rgba(255, 255, 255,0);width: 10px;"
    "subcontrol-position: right;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:horizontal {border:0px;background: rgba(255, 255, 255,0);width: 20px;"
    "subcontrol-position: left;subcontrol-origin: margin;}"
    "QScrollBar:left-arrow:horizontal, QScrollBar::right-arrow:horizontal {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}";

} // namespace DetailStyles
