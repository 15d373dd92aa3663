#include "slave_InputView.h"

#include <QCoreApplication>
#include <QEvent>

#include "alldata.h"
#include "slave_send.h"

SlaveInputView::SlaveInputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , dialog(nullptr)
{
    dialog = attachSlaveSend(this);
    setObjectName(QStringLiteral("SlaveInputView"));
}

void SlaveInputView::loadChannel(int ch)
{
    setFocus(Qt::OtherFocusReason);
    if (ch >= AllData::slaveInputChannel1 && ch <= AllData::slaveInputChannel16)
        channel = ch;
}

void SlaveInputView::setSynchronized(int code, int ch, int a, int b, int, int, int)
{
    emit synchronized(code, ch, a, b);
}

void SlaveInputView::on_toolButton_Expand_clicked()
{
    dialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    dialog->exec();
}

void SlaveInputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        dialog->retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
