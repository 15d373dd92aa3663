#pragma once
#include <QDialog>

// Automatic-mixer dialog.
class Auto_Mixer : public QDialog
{
    Q_OBJECT
public:
    explicit Auto_Mixer(QWidget *parent = nullptr);
    void retranslate();

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
};
