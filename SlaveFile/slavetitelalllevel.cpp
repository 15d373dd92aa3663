#include "slavetitelalllevel.h"

SlaveTitelalllevel::SlaveTitelalllevel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SlaveTitelalllevel"));
}

void SlaveTitelalllevel::setLevelValue() {}
