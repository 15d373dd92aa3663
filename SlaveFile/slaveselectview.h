#pragma once
#include <QWidget>

#include "mainmeter.h"
#include "storeredraw.h"
#include "overviewlooks.h"

class DSlider;
class QButtonGroup;
class QEvent;
class QLabel;
class QSignalMapper;
class QToolButton;
class Ui_Slaveselectview;
class Vumeter2;

// Overview of the slave unit: one strip per slave channel (inputs, digital,
// effect returns side by side, one output at a time), the output selectors
// and the slave's main meter.
class Slaveselectview : public QWidget, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Slaveselectview(QWidget *parent = nullptr);
    ~Slaveselectview() override;

    void updateAll();
    void redrawFromStore() override { updateAll(); }
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }
    // The output page chosen: 0..7, -1 before any choice, 9 when a full
    // refresh found none chosen.
    int outputPage() const { return currentOutputPage; }

signals:
    void enterInterface(int channel);
    void CommunicationWrite(QByteArray ack, QByteArray frame);

private slots:
    void all_Button_allOut_slot(int page);
    void all_Button_enter_slot(int channel);
    void all_Button_mute_slot(int channel);
    void all_Button_PFL_slot(int channel);
    void all_Button_48V_slot(int channel);
    void all_Slider_Fader_slot(int channel);
    void all_Button_send_SUB1_slot(int strip);
    void all_Button_send_SUB2_slot(int strip);
    void all_Button_send_SUB3_slot(int strip);
    void all_Button_send_SUB4_slot(int strip);
    void all_Button_send_SUB5_slot(int strip);
    void all_Button_send_SUB6_slot(int strip);
    void all_Button_send_SUB7_slot(int strip);
    void all_Button_send_SUB8_slot(int strip);

public slots:
    void UpdateVumeter();
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int value = 0, int = 0, int = 0, int = 0, int = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum { STRIPS = 27, INPUTS = 16, SUB_STRIPS = 17, GROUPS = 8, OUTPUTS = 8, DIGITAL = 16, EFF1 = 17 };
    enum { NO_PAGE_CHOSEN = 9 };

    // The widgets of one strip; null where the strip has none.
    struct Strip {
        QLabel *title = nullptr;
        QToolButton *enter = nullptr;
        QToolButton *mute = nullptr;
        QToolButton *pfl = nullptr;
        QToolButton *phantom = nullptr;
        QToolButton *sub[GROUPS] = {};
        QLabel *faderLabel = nullptr;
        DSlider *fader = nullptr;
    };

    void retranslate();
    void findWidgets();

    QToolButton *muteButton(int strip) const;
    QToolButton *pflButton(int strip) const;
    QToolButton *phantomButton(int strip) const;
    QToolButton *subButton(int type, int strip) const;
    Vumeter2 *inputMeter(int strip) const;
    Vumeter2 *outputMeter(int k) const;

    void setMuteStyle(QToolButton *button, int value) { OverviewLooks::setMuteStyle(button, value); }
    void setPflStyle(QToolButton *button, int value) { OverviewLooks::setPflStyle(button, value); }
    void set48VStyle(QToolButton *button, int value) { OverviewLooks::set48VStyle(button, value); }
    void updateSubButton(int group, int strip);
    void applyFader(int strip);
    void toggleSubAssign(int type, int strip);
    void setSelectorStyle(int page, bool chosen);
    void sendCommand(int kind, int channel, int type = -1);

    Ui_Slaveselectview *ui = nullptr;
    QButtonGroup *enterGroup = nullptr;
    QButtonGroup *muteGroup = nullptr;
    QButtonGroup *pflGroup = nullptr;
    QButtonGroup *phantomGroup = nullptr;
    QButtonGroup *outputSelectGroup = nullptr;
    QSignalMapper *faderMapper = nullptr;
    int currentOutputPage = -1;
    bool sendEnabled = false;

    Strip m_strip[STRIPS];
    Vumeter2 *m_inMeterL[INPUTS + 3] = {};  // vumeter_in_L_0 .. 18
    Vumeter2 *m_inMeterR[3] = {};           // vumeter_in_R_1 .. 3: digital, effect 1, 2
    Vumeter2 *m_outMeter[OUTPUTS] = {};     // vumeter_out_L_0 .. 7
    Vumeter2 *m_outMeterR = nullptr;        // vumeter_out_R_6, on the page of output 7
    QToolButton *m_selector[OUTPUTS] = {};
    QWidget *m_outPage[OUTPUTS] = {};
    OverviewLooks::MainMeterColumn m_mainL, m_mainR;
    MainMeterLevels m_meters;
};
