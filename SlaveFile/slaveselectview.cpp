#include "slaveselectview.h"

Slaveselectview::Slaveselectview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Slaveselectview"));
}

void Slaveselectview::updateAll() {}

void Slaveselectview::setMeterL(int level)
{
    m_meters.setLeft(level);
}

void Slaveselectview::setMeterR(int level)
{
    m_meters.setRight(level);
}

void Slaveselectview::setSynchronized(int, int, int, int, int, int, int) {}
void Slaveselectview::UpdateVumeter() {}
