#include "slave_effview.h"

#include <QCoreApplication>
#include <QEvent>

#include "alldata.h"
#include "slave_send.h"

SlaveEFF_View::SlaveEFF_View(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , dialog(nullptr)
{
    dialog = attachSlaveSend(this);
    setObjectName(QStringLiteral("SlaveEFF_View"));
}

void SlaveEFF_View::loadChannel(int ch)
{
    setFocus(Qt::OtherFocusReason);
    if (ch >= AllData::slaveEffChannel1 && ch <= AllData::slaveEffChannel2)
        channel = ch;
}

void SlaveEFF_View::setSynchronized(int code, int ch, int a, int b, int, int, int)
{
    emit synchronized(code, ch, a, b);
}

void SlaveEFF_View::on_toolButton_Expand_clicked()
{
    dialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    dialog->exec();
}

void SlaveEFF_View::onParamInit() {}

void SlaveEFF_View::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        dialog->retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
