#include "selectview.h"

#include "alldata.h"

SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectView"));
}

void SelectView::updateAll() {}
void SelectView::updateLinkStyle() {}

void SelectView::setMeterL(int level)
{
    m_meters.setLeft(level);
}

void SelectView::setMeterR(int level)
{
    m_meters.setRight(level);
}

void SelectView::UpdateVumeter() {}
void SelectView::setSynchronized(int, int, int, int, int, int, int) {}

void SelectView::onCHNameLineEdit(int slot)
{
    if (!AllData::checkIndex(slot, 0, AllData::CH_NAME_SLOTS - 1, "name slot"))
        return;
    AllData::saveChannelNames();
}
