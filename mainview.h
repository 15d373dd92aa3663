#pragma once
#include <QWidget>

#include "mainmeter.h"

// Home page holding the master detail pages.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    void showChannel(int channel);
    void reloadEQ(int channel);
    void hideAllExpand();
    void showAllExpand();
    void updateLinkState();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

signals:
    void FxModechange();
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void enterSelectWindow();

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void UpdateVumeter();
    void on_toolButton_Reset_clicked();

private:
    MainMeterLevels m_meters;
};
