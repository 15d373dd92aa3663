#include "slave_outputview.h"

#include <QCoreApplication>
#include <QEvent>

#include "alldata.h"
#include "slave_send.h"

SlaveOutputView::SlaveOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , dialog(nullptr)
{
    dialog = attachSlaveSend(this);
    setObjectName(QStringLiteral("SlaveOutputView"));
}

void SlaveOutputView::loadChannel(int ch)
{
    setFocus(Qt::OtherFocusReason);
    if (ch >= AllData::slaveOutputChannel1 && ch <= AllData::slaveOutputChannel8)
        channel = ch;
}

void SlaveOutputView::setSynchronized(int code, int ch, int a, int b, int, int, int)
{
    emit synchronized(code, ch, a, b);
}

void SlaveOutputView::on_toolButton_Expand_clicked()
{
    dialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    dialog->exec();
}

void SlaveOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        dialog->retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
