#pragma once
#include <QWidget>

#include "mainmeter.h"

// Console overview: one strip per channel.
class SelectView : public QWidget
{
    Q_OBJECT
public:
    explicit SelectView(QWidget *parent = nullptr);
    void updateAll();
    void updateLinkStyle();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

signals:
    void enterInterface(int channel);
    void Synchronized_sign(int, int, int = 0, int = 0, int = 0, int = 0, int = 0);
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void UpdateVumeter();
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void onCHNameLineEdit(int slot);

private:
    MainMeterLevels m_meters;
};
