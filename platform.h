#pragma once
// Desktop integration of this platform: style and font families the forms name.
void installPlatformLayer();
