#include "loadfxmode.h"

#include "alldata.h"

LoadFxMode::LoadFxMode(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LoadFxMode"));
}

void LoadFxMode::setEngineChannel(int ch)
{
    channel = ch >= AllData::effChannel1 && ch <= AllData::lastEffChannel ? ch : -1;
}

void LoadFxMode::highlightCurrentMode() {}
void LoadFxMode::retranslate() {}
void LoadFxMode::Mode(int) {}
void LoadFxMode::DownloadFromPC() {}
