/*
 * Lets the user edit the TCP target held in AllData::netAddress, where index 0 is the address and
 * index 1 the port as text. The constructor fills the fields from it; accepting writes both back
 * and then to the user's ini file, while a button of another role changes nothing. isValidPort
 * decides both whether OK can be pressed and whether the values are stored.
 */
#include "networkdialog.h"

#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

#include "alldata.h"
#include "qlineeditip.h"
#include "ui_networkdialog.h"

NetWorkDialog::NetWorkDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_NetWorkDialog)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    ui->label_T_IP->setText(QLabel::tr("目标IP地址："));
    ui->label_T_PORT->setText(QLabel::tr("目标端口号："));

    // Only a usable port can be confirmed.
    ui->lineEdit_num->setValidator(new QIntValidator(1, 65535, ui->lineEdit_num));
    QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok);
    connect(ui->lineEdit_num, &QLineEdit::textChanged, ok,
            [ok](const QString &text) { ok->setEnabled(isValidPort(text)); });

    ui->lineEdit_net->setText(AllData::netAddress[0]);
    ui->lineEdit_num->setText(AllData::netAddress[1]);
    // textChanged fires only on a real change, so an empty stored port would raise no signal and
    // leave OK enabled without this call.
    ok->setEnabled(isValidPort(ui->lineEdit_num->text()));
}

NetWorkDialog::~NetWorkDialog()
{
    delete ui;
}

bool NetWorkDialog::isValidPort(const QString &text)
{
    bool ok = false;
    // toInt clears ok for empty text; 70000 parses but fails the range check.
    const int port = text.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

void NetWorkDialog::changeEvent(QEvent *event)
{
    // The labels are set once from code; a form retranslation would undo them.
    if (event->type() == QEvent::LanguageChange)
        return;
    QDialog::changeEvent(event);
}

void NetWorkDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    const QString port = ui->lineEdit_num->text();
    if (!isValidPort(port))
        return;
    AllData::netAddress[0] = ui->lineEdit_net->text();
    AllData::netAddress[1] = port;
    writeIniConfig(userIniPath, QStringLiteral("IP"), AllData::netAddress[0]);
    writeIniConfig(userIniPath, QStringLiteral("PORT"), AllData::netAddress[1]);
}
