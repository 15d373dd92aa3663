#pragma once
// Copies the current channel's settings to other channels. For now only the
// dialog and its signal; the copy itself comes later.
#include <QByteArray>
#include <QDialog>

class Copyview : public QDialog
{
    Q_OBJECT
public:
    explicit Copyview(QWidget *parent = nullptr);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
};
