#include "bridge.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "alldata.h"

Bridge::Bridge(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Bridge"));
    auto *root = new QVBoxLayout(this);
    label_Title = new QLabel(this);
    label_Title->setObjectName(QStringLiteral("label_Title"));
    root->addWidget(label_Title);
    auto *row = new QHBoxLayout();
    toolButton_PFL = new QToolButton(this);
    toolButton_PFL->setObjectName(QStringLiteral("toolButton_PFL"));
    row->addWidget(toolButton_PFL);
    for (int i = 0; i < 8; ++i) {
        toolButton_Out[i] = new QToolButton(this);
        toolButton_Out[i]->setObjectName(QStringLiteral("toolButton_Out%1").arg(i + 1));
        toolButton_Out[i]->setText(QString::number(i + 1));
        row->addWidget(toolButton_Out[i]);
    }
    for (int i = 0; i < 2; ++i) {
        toolButton_Fx[i] = new QToolButton(this);
        toolButton_Fx[i]->setObjectName(QStringLiteral("toolButton_Fx%1").arg(i + 1));
        toolButton_Fx[i]->setText(QStringLiteral("FX%1").arg(i + 1));
        row->addWidget(toolButton_Fx[i]);
    }
    root->addLayout(row);
    retranslate();
}

void Bridge::retranslate()
{
    label_Title->setText(QCoreApplication::translate("QLabel", "从机发送"));
    toolButton_PFL->setText(QCoreApplication::translate("QLabel", "监听"));
}

void Bridge::showEvent(QShowEvent *event)
{
    channel = AllData::currentChannel;
    for (QToolButton *b : toolButton_Fx)
        b->setVisible(channel >= 0 && channel <= AllData::lastInputChannel);
    refresh();
    QDialog::showEvent(event);
}

void Bridge::setSynchronized(int code, int, int)
{
    if (code == MSG_BRIDGE_OUT || code == MSG_BRIDGE_FX || code == MSG_BRIDGE_PFL)
        refresh();
}

// Styles the buttons from the routing table of the shown channel.
void Bridge::refresh()
{
    if (channel < 0 || channel >= AllData::mainChannel)
        return;
    const SlaveSendTable &t = AllData::slaveSendTable;
    auto style = [](QToolButton *b, int v) {
        b->setStyleSheet(QString::fromLatin1(v != 0 ? AllData::switchOnStyle : AllData::switchOffStyle));
    };
    if (channel < int(sizeof t.bridgePfl))
        style(toolButton_PFL, t.bridgePfl[channel]);
    for (int i = 0; i < 8; ++i)
        style(toolButton_Out[i], t.bridgeOut[i][channel]);
    if (channel <= AllData::lastInputChannel && channel < 32)
        for (int i = 0; i < 2; ++i)
            style(toolButton_Fx[i], t.bridgeFx[i][channel]);
}
