#pragma once
// Detail page of the master effect returns (effChannel1 .. lastEffChannel,
// engines 1..4, two on ZP20): the return's 5-band EQ with cuts and shelves,
// its sends to MAIN, AUX 1..8 and SUB 1..4, the five blocks of its effect
// engine, the effect mode with its dialog, the user-mode save and file
// export, and the foot switch. One page serves every return; the home page
// stacks it with the shared EQ chart. It runs on the detail-page core and the
// effect engine module, like the slave effect page.
#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "detailpage.h"
#include "effectengines.h"
#include "stripcontrols.h"

class Bridge;
class Chartview;
class LoadFxMode;
class QButtonGroup;
class QLabel;
class QMenu;
class QSignalMapper;
class QSlider;
class Ui_EFF_View;

class EFF_View : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    EFF_View(Chartview *chart, QWidget *parent = nullptr);
    ~EFF_View() override;

    QWidget *pageWidget() override { return this; }
    // An effect return; any other channel changes nothing.
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    void reloadEQ() override;
    void focusBand(int band) override;
    void setEQParam(const GEQ_Param &param) override;
    void updateCutControls() override;
    void hideExpand() override;
    void showExpand() override;

    // Effect engine (thin over EffectEngines::Controls).
    void refreshEffects();
    void showWahWahType(int type);
    void showDistortionType(int type);
    void showModeParams(int selector, int kind);
    void applyModeDefaults(int selector, int kind);
    // Mode name and save menu.
    void buildSaveMenu();
    QString presetModeName(int id) const;
    // Return channel.
    void updateControl(int id);
    void showBandGain(int band, float dB);
    void showBandFreq(int band, float hz);
    void showBandQ(int band, float q);
    void sendBandGain(int band, bool moveHandle);
    void sendBandFreq(int band, int hz, bool moveHandle);
    void sendBandQ(int band, float q, bool moveHandle);
    void retranslate();

    // The channel shown, -1 before the first load.
    int shownChannel() const { return loaded() ? AllData::effChannel1 + engineIndex : -1; }
    int engine() const { return engineIndex; }
    Ui_EFF_View *form() const { return ui; }
    LoadFxMode *modeDialog() const { return loadFxModeDialog; }
    Bridge *routingDialog() const { return bridgeDialog; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void synchronized(int, int, int);

public slots:
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int type, int value = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void onParamInit();
    void allPushButtonSLot(int section);
    void ScrollBarValueChanged(int value);
    void on_toolButton_Expand_clicked();

    void allWahWahSlot_vol(int id);
    void allDistortionSlot_vol(int id);
    void allPitchShiftSlot_vol(int id);
    void allReverbDelaySlot_vol(int id);
    void allModeFxSlot_vol(int id);
    void allButtonSlot_Mode_SW(int block);
    void CheckBoxSlot_Mode(int type);
    void CheckBoxSlot_Type(int type);
    void on_comboBox_Reverb_currentIndexChanged(int index);
    void on_comboBox_Mode_currentIndexChanged(int index);

    void SetFxIDText();
    void SaveMenu_slot(int id);
    void on_toolButton_LoadMode_clicked();
    void on_comboBox_FootSW_currentIndexChanged(int index);

    void on_horizontalSlider_DB1_valueChanged(int v);
    void on_horizontalSlider_DB2_valueChanged(int v);
    void on_horizontalSlider_DB3_valueChanged(int v);
    void on_horizontalSlider_DB4_valueChanged(int v);
    void on_horizontalSlider_DB5_valueChanged(int v);
    void on_lineEdit_EQ_DB1_editingFinished();
    void on_lineEdit_EQ_DB2_editingFinished();
    void on_lineEdit_EQ_DB3_editingFinished();
    void on_lineEdit_EQ_DB4_editingFinished();
    void on_lineEdit_EQ_DB5_editingFinished();
    void on_lineEdit_EQ_Freq1_editingFinished();
    void on_lineEdit_EQ_Freq2_editingFinished();
    void on_lineEdit_EQ_Freq3_editingFinished();
    void on_lineEdit_EQ_Freq4_editingFinished();
    void on_lineEdit_EQ_Freq5_editingFinished();
    void on_doubleSpinBox_Q1_editingFinished();
    void on_doubleSpinBox_Q2_editingFinished();
    void on_doubleSpinBox_Q3_editingFinished();
    void on_doubleSpinBox_Q4_editingFinished();
    void on_doubleSpinBox_Q5_editingFinished();
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int v);
    void on_horizontalSlider_HCut_valueChanged(int v);
    void allButtonSlot_SW(int id);
    void allSliderSlot_Vol(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool loaded() const { return engineIndex >= 0; }
    EFF_Param &record() const;
    int channel() const { return AllData::effChannel1 + engineIndex; }
    // The frame emitted, empty when none was built.
    QByteArray send(int command, int type);
    QSlider *sendSlider(int id) const;
    QLabel *sendLabel(int id) const;
    int *sendField(int id) const;
    void showSend(int id);
    void showFootSwitch();
    void exportModeFile();

    Chartview *chart;
    Ui_EFF_View *ui;
    LoadFxMode *loadFxModeDialog = nullptr;
    Bridge *bridgeDialog = nullptr;
    QStringList footSwitchItems12;
    QStringList footSwitchItems34;
    QButtonGroup *switchGroup = nullptr;
    // The engine's mappers and groups (wahWahMapper .. modeFxMapper,
    // blockSwitchGroup, wahWahTypeGroup, distortionTypeGroup).
    EffectEngines::SlotGroups engineSlots;
    QSignalMapper *sendMapper = nullptr;
    QSignalMapper *sectionMapper = nullptr;
    int engineIndex = -1;
    bool sendEnabled = true;

    QMenu *saveMenu = nullptr;
    QSignalMapper *saveMapper = nullptr;
    DetailCore::PageHooks<EFF_Param> hooks;
    DetailCore::EqEditor<EFF_Param> eq;
    DetailCore::SectionBar sections;
    std::unique_ptr<EffectEngines::Controls> engines;
};
