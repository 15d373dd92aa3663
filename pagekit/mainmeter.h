#pragma once
// Level of a page's main meter pair: 0..127; 128 and above are ignored.
struct MainMeterLevels {
    int left = 0;
    int right = 0;
    void setLeft(int level)
    {
        if (level >= 0 && level < 128)
            left = level;
    }
    void setRight(int level)
    {
        if (level >= 0 && level < 128)
            right = level;
    }
};
