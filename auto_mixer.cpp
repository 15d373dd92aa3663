#include "auto_mixer.h"

Auto_Mixer::Auto_Mixer(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("Auto_Mixer"));
}

void Auto_Mixer::retranslate() {}
void Auto_Mixer::setSynchronized(int, int, int, int, int, int, int) {}
