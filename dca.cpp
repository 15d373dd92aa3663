#include "dca.h"

#include "alldata.h"

DCA::DCA(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("DCA"));
}

void DCA::retranslate() {}

void DCA::loadCurrentDCA()
{
    const int ch = AllData::currentChannel;
    m_group = (ch >= AllData::dcaChannel1 && ch <= AllData::dcaChannel8) ? ch - AllData::dcaChannel1 : 0;
}

void DCA::setSynchronized(int, int, int, int, int, int, int) {}

void DCA::showEvent(QShowEvent *event)
{
    m_shown = true;
    QDialog::showEvent(event);
}

void DCA::closeEvent(QCloseEvent *event)
{
    m_shown = false;
    QDialog::closeEvent(event);
}
