#include "load_save.h"

Load_Save::Load_Save(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("Load_Save"));
}

void Load_Save::retranslate() {}

void Load_Save::setPageType(int type)
{
    m_pageType = type;
}

void Load_Save::Mode(int) {}
