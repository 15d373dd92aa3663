#pragma once
#include <QWidget>

#include "mainmeter.h"

// Overview of the slave unit.
class Slaveselectview : public QWidget
{
    Q_OBJECT
public:
    explicit Slaveselectview(QWidget *parent = nullptr);
    void updateAll();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void enterInterface(int channel);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void UpdateVumeter();

private:
    MainMeterLevels m_meters;
};
