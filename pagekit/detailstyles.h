#pragma once
// Style sheets of the detail pages (stereo, digital, output, aux, main and the
// input page): every named sheet once. Form sheets are set by the forms when
// they build the widgets; run-time sheets by the pages when a control shows a
// state. Panel, band and section-bar sheets name their frame in the selector,
// so they are built for a frame's objectName.
#include <QString>

#include "alldata.h"
#include "controlkit.h"
#include "overviewlooks.h"

namespace DetailStyles {

// ---- form sheets ----
extern const char styleGreenButton6[];
extern const char styleGreenButton3[];
extern const char styleLightButton[];
extern const char styleExpandButton[];
extern const char styleAssignBar[];
extern const char styleScrollLabels[];
extern const char styleBlackContents[];
extern const char styleFaderH[];
extern const char styleFaderVRed[];
extern const char styleOutputBandFrame[];
extern const char styleTitleLabel[];
extern const char styleGreyLabel[];
extern const char styleClearLabel[];
// Slave page forms: the black title lines, the white title and the PFL button.
extern const char styleSeparatorLine[];
extern const char styleWhiteTitle[];
extern const char styleWhiteTitleLabel[];
extern const char stylePflButton[];

QString styleSectionBar(const QString &frameName);
QString stylePanel(const QString &frameName);
// A panel whose horizontal sliders have no sheet of their own.
QString stylePanelWithFaders(const QString &frameName);
QString styleBandFrame(const QString &frameName);

// ---- run-time sheets ----
// The on/off and pre/post looks are those the store's switch helpers set.
inline const char *const &styleSwitchOn = ControlKit::switchOnStyle;
inline const char *const &styleSwitchOff = ControlKit::switchOffStyle;
inline const char *const &stylePreFader = ControlKit::flatPreStyle;
inline const char *const &stylePostFader = ControlKit::flatPostStyle;
extern const char styleRouteOn[];
extern const char styleRouteOff[];
extern const char styleShelfOn[];
extern const char styleShelfOff[];
extern const char styleCompType[];
extern const char styleCompTypeSelected[];
extern const char styleComboPopup[];
extern const char styleScrollBarH[];
// The PFL button while the channel is on PFL (the overview's look).
inline const char *const &stylePflOn = OverviewLooks::pflOnStyle;

inline QString sheet(const char *s) { return QString::fromLatin1(s); }

} // namespace DetailStyles
