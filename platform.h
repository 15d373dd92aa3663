#pragma once
#include <QString>

// Desktop integration of this platform: style and font families the forms
// name, and message boxes wide enough for their titles.
void installPlatformLayer();
// Before the application object exists: fonts at the 96 dpi the forms'
// fixed sizes were laid out for (unless QT_FONT_DPI says otherwise).
void preparePlatform();

// The width a window needs for a title bar that shows title whole: the
// title in a bold title-bar face beside the window manager's icon and
// buttons.
int titleBarWidth(const QString &title);
