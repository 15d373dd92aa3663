#pragma once
#include <QWidget>

#include "mainmeter.h"

// Container of the slave unit's detail pages.
class Slavemainview : public QWidget
{
    Q_OBJECT
public:
    explicit Slavemainview(QWidget *parent = nullptr);
    void showChannel(int channel);
    void reloadEQ(int channel);
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void FxModechange();
    void interfaceEnabled(bool);
    void enterSelectWindow();

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void UpdateVumeter();
    void on_toolButton_Reset_clicked();

private:
    MainMeterLevels m_meters;
};
