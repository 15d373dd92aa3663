#pragma once
#include <QHash>
#include <QString>
#include <QWidget>

#include "mainmeter.h"
#include "storeredraw.h"
#include "overviewlooks.h"

class DSlider;
class QButtonGroup;
class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QSignalMapper;
class QStackedWidget;
class QToolButton;
class Ui_SelectView;
class Vumeter2;

// Console overview: one strip per channel and bus of the unified channel
// index, one output strip at a time beside them, the send area and the main
// meters.
class SelectView : public QWidget, public StoreRedraw
{
    Q_OBJECT
public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Both refresh every strip; on a page hidden in a shown window they wait
    // until the page is shown again (each restyled button is re-polished).
    void updateAll();
    void redrawFromStore() override { updateAll(); }
    void updateLinkStyle();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

    // Text of the name field of name slot 0..51; empty for any other slot.
    QString channelNameText(int slot) const;
    // Sets a name field's text; any slot outside 0..51 changes nothing.
    void showChannelName(int slot, const QString &name);
    void showAllNames();

    // Form widgets the constructor looked for and did not find.
    int missingWidgets() const { return m_missing; }

signals:
    void enterInterface(int channel);
    void Synchronized_sign(int, int, int = 0, int = 0, int = 0, int = 0, int = 0);
    void CommunicationWrite(QByteArray ack, QByteArray frame);

private slots:
    void all_Button_allOut_slot(int id);
    void all_Button_enter_slot(int id);
    void all_DCA_Button_Clean_slot(int id);
    void all_IN_Button_mute_slot(int id);
    void all_DIG_ST_Button_mute_slot(int id);
    void all_Fx_Button_mute_slot(int id);
    void all_Out_Button_mute_slot(int id);
    void all_DCA_Button_mute_slot(int id);
    void all_IN_Button_PFL_slot(int id);
    void all_DIG_ST_Button_PFL_slot(int id);
    void all_Fx_Button_PFL_slot(int id);
    void all_Out_Button_PFL_slot(int id);
    void all_Button_48V_slot(int id);
    void all_Slider_Fader_slot(int id);
    void all_Slider_PAN_slot(int id);
    void all_ExSlider_PAN_slot(int id);
    void all_Button_send_L_slot(int id);
    void all_Button_send_R_slot(int id);
    void all_Button_send_SUB1_slot(int id);
    void all_Button_send_SUB2_slot(int id);
    void all_Button_send_SUB3_slot(int id);
    void all_Button_send_SUB4_slot(int id);

public slots:
    void UpdateVumeter();
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int type, int channel, int value, int = 0, int = 0, int = 0, int = 0);
    void onCHNameLineEdit(int slot);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The widgets of one strip the page reads or writes; null where the
    // strip has no such widget.
    struct Strip {
        QLineEdit *name = nullptr;
        QLabel *title = nullptr;
        QToolButton *enter = nullptr;
        QToolButton *mute = nullptr;
        QToolButton *pfl = nullptr;   // DCA strips: none
        QToolButton *phantom = nullptr;
        QToolButton *clear = nullptr; // DCA strips only
        QLabel *panLabel = nullptr;
        DSlider *pan = nullptr;
        QToolButton *assign[6] = {};  // L, R, SUB1..SUB4
        QLabel *faderLabel = nullptr;
        DSlider *fader = nullptr;
        Vumeter2 *meterL = nullptr;
        Vumeter2 *meterR = nullptr;
    };
    enum { INPUT_STRIPS = 32, EFF_STRIPS = 4, BUS_STRIPS = 12, DCA_STRIPS = 8, PAIRS = 16, OUT_MAIN = 12 };

    void retranslate();
    void applyModelLayout();
    void addButtonMapping(QObject *button, QSignalMapper *mapper, int id);
    void addSliderMapping(QObject *slider, QSignalMapper *mapper, int id);

    void setPflStyle(QToolButton *button, int value) { OverviewLooks::setPflStyle(button, value); }
    void setMuteStyle(QToolButton *button, int value) { OverviewLooks::setMuteStyle(button, value); }
    void set48VStyle(QToolButton *button, int value) { OverviewLooks::set48VStyle(button, value); }
    void updateAssignStyle(int kind, int channel);
    void updateBusAssignStyle(int side, int channel);
    void setSendButtonStyle(int index, bool selected);

    void applyFader(int channel);
    void toggleInputAssign(int kind, int channel);
    void toggleBusAssign(int side, int channel);
    void sendCommand(int kind, int channel, int type = -1);
    void subAssignClicked(int k, int channel);

    // Widget lookup, done once by the constructor.
    void findWidgets();
    template <class T>
    T *widget(const QString &name);
    Strip *stripOf(int channel);
    int inputIdentifier(int strip) const;
    int busChannel(int index) const; // output strip 0..11 to its bus, 12 to the main bus
    QLineEdit *nameField(int slot) const;

    Ui_SelectView *ui = nullptr;
    QButtonGroup *enterGroup = nullptr;
    QButtonGroup *group48V = nullptr;
    QButtonGroup *sendLGroup = nullptr;
    QButtonGroup *assignGroup = nullptr;
    QButtonGroup *allOutGroup = nullptr;
    QSignalMapper *faderMapper = nullptr;
    QSignalMapper *panMapper = nullptr;
    QSignalMapper *buttonMapper = nullptr;
    QSignalMapper *nameMapper = nullptr;
    int currentOut = -1;
    bool sendEnabled = false;
    bool refreshOnShow = false;
    bool refreshWhenShown();

    QHash<QString, QObject *> m_byName;
    int m_missing = 0;
    Strip m_in[INPUT_STRIPS];
    Strip m_digital, m_st1, m_st2;
    Strip m_eff[EFF_STRIPS];
    Strip m_bus[BUS_STRIPS];
    Strip m_main;
    Strip m_dca[DCA_STRIPS];
    QFrame *m_pairFrame[PAIRS] = {};
    QLabel *m_pairLabel[PAIRS] = {};
    QToolButton *m_sendButton[BUS_STRIPS + 1] = {}; // AUX1..AUX12, MAIN
    QWidget *m_outPage[BUS_STRIPS + 1] = {};        // page_AUX1..page_AUX12, page_MAIN
    QStackedWidget *m_stack = nullptr;
    OverviewLooks::MainMeterColumn m_mainL, m_mainR;
    MainMeterLevels m_meters;
};
