#pragma once
// Desktop integration of this platform: style and font families the forms name.
void installPlatformLayer();
// Before the application object exists: fonts at the 96 dpi the forms'
// fixed sizes were laid out for (unless QT_FONT_DPI says otherwise).
void preparePlatform();
