#pragma once
#include <QWidget>

#include "mainmeter.h"

class Chartview;
class InputView;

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
    InputView *inputPage() const { return m_input; }
    Chartview *chart() const { return m_chart; }

signals:
    void FxModechange();
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void enterSelectWindow();
    void setSynchronized_sign(int, int, int, int, int, int, int);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void UpdateVumeter();
    void on_toolButton_Reset_clicked();

private:
    bool inputShown() const;

    MainMeterLevels m_meters;
    Chartview *m_chart;
    InputView *m_input;
};
