#include "dabout.h"

#include <QLabel>

#include "alldata.h"
#include "ui_dabout.h"

DAbout::DAbout(QWidget *parent)
    : QDialog(parent), ui(new Ui_DAbout)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->textBrowser->setPlainText(QLabel::tr("版本：") + AllData::versionText + QStringLiteral("\n\n")
                                  + QLabel::tr("日期：") + AllData::dateText);
}

DAbout::~DAbout()
{
    delete ui;
}
