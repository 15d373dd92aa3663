#pragma once
// Detail page of the slave unit's two effect returns (117 and 118): the
// return's 5-band EQ, its send levels to the slave outputs 1..8, the five
// blocks of its effect engine, user-mode recall and save, and the routing
// dialog. It runs on the detail-page core and the effect engine module; the
// slave container holds it as a DetailPage.
#include <QByteArray>
#include <QWidget>
#include <memory>

#include "detaileq.h"
#include "detailpage.h"
#include "effectengines.h"

class Chartview;
class QButtonGroup;
class QLabel;
class QMenu;
class QSignalMapper;
class QSlider;
class Slave_Send;
class Ui_SlaveEFF_View;

class SlaveEFF_View : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    SlaveEFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~SlaveEFF_View() override;

    QWidget *pageWidget() override { return this; }
    // 117 or 118; any other channel loads nothing and leaves the slots off.
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    void reloadEQ() override;
    void focusBand(int band) override;
    void setEQParam(const GEQ_Param &param) override;
    void updateCutControls() override;
    void hideExpand() override;
    void showExpand() override;

    // 0 for 117, 1 for 118, -1 before the first load.
    int shownIndex() const { return channelIndex; }
    Ui_SlaveEFF_View *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void synchronized(int, int, int, int);

public slots:
    void onParamInit();
    void SaveMenu_slot(int mode);
    ZP_EQ5_SLOT_DECLARATIONS
    void allSliderSlot_Vol(int n);
    void allButtonSlot_SW(int id);
    void allButtonSlot_Mode_SW(int block);
    void CheckBoxSlot_Mode(int type);
    void CheckBoxSlot_Type(int type);
    void allWahWahSlot_vol(int id);
    void allDistortionSlot_vol(int id);
    void allPitchShiftSlot_vol(int id);
    void allReverbDelaySlot_vol(int id);
    void allModeFxSlot_vol(int id);
    void on_comboBox_UserMode_currentIndexChanged(int index);
    void on_comboBox_Reverb_currentIndexChanged(int index);
    void on_comboBox_Mode_currentIndexChanged(int index);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    void on_toolButton_Expand_clicked();
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool loaded() const { return channelIndex >= 0; }
    EFF_Param &record() const;
    int channelNumber() const;
    // The frame emitted, empty when none was built.
    QByteArray send(int command, int type);
    void updateControl(int id);
    void retranslate();
    void buildSaveMenu();
    QSlider *sendLevelSlider(int n) const;
    QLabel *sendLevelLabel(int n) const;
    void showSendLevels();
    void showPfl();

    Chartview *chart;
    Ui_SlaveEFF_View *ui;
    QButtonGroup *switchGroup = nullptr;
    QButtonGroup *blockSwitchGroup = nullptr;
    QButtonGroup *wahTypeGroup = nullptr;
    QButtonGroup *distortionTypeGroup = nullptr;
    QSignalMapper *sendMapper = nullptr;
    QSignalMapper *wahWahMapper = nullptr;
    QSignalMapper *distortionMapper = nullptr;
    QSignalMapper *pitchShiftMapper = nullptr;
    QSignalMapper *reverbDelayMapper = nullptr;
    QSignalMapper *modeFxMapper = nullptr;
    int channelIndex = -1;
    bool slotsEnabled = true;
    Slave_Send *sendDialog = nullptr;

    QMenu *saveMenu = nullptr;
    QSignalMapper *saveMapper = nullptr;
    DetailCore::PageHooks<EFF_Param> hooks;
    DetailCore::EqEditor<EFF_Param> eq;
    std::unique_ptr<EffectEngines::Controls> engine;
};
