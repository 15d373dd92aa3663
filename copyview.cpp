#include "copyview.h"

Copyview::Copyview(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Copyview"));
}
