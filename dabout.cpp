#include "dabout.h"

#include <QLabel>

#include "alldata.h"
#include "ui_dabout.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent), ui(new Ui_DAbout)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->textBrowser->setPlainText(QLabel::tr("版本：") + AllData::versionText + QStringLiteral("\n\n")
                                  + QLabel::tr("日期：") + AllData::dateText);
}

DAbout::~DAbout()
{
    delete ui;
}
