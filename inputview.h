/*
 * Ties one mono input channel's record to the widgets in ui. Channel loads and console messages
 * flow from the store to the widgets, while slider, button and chart edits flow through the slots
 * and out as the CommunicationWrite signal. The DetailCore members each take a share of the page,
 * and they work on the same Input_Param type that record() returns.
 */
#pragma once
// Detail page of one mono input channel: gain, delay, pan, feedback
// suppression, five-band EQ with cuts, sends, gate, compressor, bus assigns,
// 48 V, polarity and link. Lives in the home page with the shared EQ chart.
#include <QByteArray>
#include <QWidget>

#include "channelsections.h"
#include "chartmath.h"
#include "detailpage.h"
#include "stripcontrols.h"

// Only pointers to these types appear below, so forward declarations are enough. The DetailCore
// members are held by value and need the full definitions from the includes above.
class Bridge;
class Chartview;
class Copyview;
class QButtonGroup;
class QPushButton;
class QSignalMapper;
class Ui_InputView;

// QWidget has to stay the first base: moc expects the QObject side of a multiple inheritance to
// come first.
class InputView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    InputView(Chartview *chart, QWidget *parent = nullptr);
    ~InputView() override;

    // Code that holds only a DetailPage pointer gets the widget here without a cast.
    QWidget *pageWidget() override { return this; }
    void retranslate();
    ZP_DETAIL_PAGE_FORWARD_DECLARATIONS
    QPushButton *sectionButton(int index) const;
    void mapSlider(QObject *slider, QSignalMapper *mapper, int id);

    void loadChannel(int ch) override;
    void redrawFromStore() override;
    void reloadEQ() override;
    void updateControl(int id);
    // Takes no gain value, unlike the frequency and Q methods beside it, so the gain has to come
    // from state the page already holds.
    void applyBandGain(int band, bool updateChart);
    void applyBandFreq(int band, int hz, bool updateChart);
    void applyBandQ(int band, float q, bool updateChart);
    void showBandGain(int band, float dB);
    void showBandFreq(int band, float hz);
    void showBandQ(int band, float q);


    int currentChannelIndex() const { return channel; }
    Ui_InputView *form() const { return ui; }

signals:
    void synchronized(int, int, int);
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int index);
    void Copy_Slot();
    ZP_EQ5_SLOT_DECLARATIONS
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Gain_valueChanged(int v);
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v);
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int v);
    void on_horizontalSlider_release_Gate_valueChanged(int v);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int v);
    void on_horizontalSlider_Hold_valueChanged(int v);
    void on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int v);
    void on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int v);
    void on_horizontalSlider_Delay_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int d1, int d2, int d3, int d4, int d5);
    // The shorter forms fit messages that carry fewer data values. handleSynchronized takes only
    // the code, the channel and d1, so d2 to d5 have no way into it.
    void setSynchronized(int code, int ch, int d1, int d2, int d3, int d4);
    void setSynchronized(int code, int ch, int d1, int d2, int d3);
    void setSynchronized(int code, int ch, int d1, int d2);
    void setSynchronized(int code, int ch, int d1);
    void setSynchronized(int code, int ch);
    void on_toolButton_Expand_clicked();
    void on_horizontalSlider_MFX_valueChanged(int v);
    void on_horizontalSlider_CompGain_valueChanged(int v);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool loaded() const;
    // A reference cannot say that there is no record; loaded() is the separate test for that. The
    // const covers the page only, since callers can write to the record.
    Input_Param &record() const;
    void send(int kind, int type = -1);
    void toggleLink();
    void handleSynchronized(int code, int ch, int d1);
    void fxSend(int engine, int v);
    ChannelSections::SendRow fxRow(int n) const;
    ChannelSections::SendRow auxRow(int n) const;

    Chartview *chart;
    Copyview *copyDialog;
    Ui_InputView *ui;
    QButtonGroup *switchGroup;
    QButtonGroup *compTypeGroup;
    QSignalMapper *auxSendMapper;
    QSignalMapper *sectionMapper;
    Bridge *bridgeDialog;
    int channel;
    bool editsEnabled;

    // Edits are mirrored into the link partner's record.
    DetailCore::PageHooks<Input_Param> hooks;
    // Members are built in the order declared, whatever order the constructor's list has, and
    // destroyed in reverse. hooks therefore exists before eq, dynamics, sections and strip, and
    // outlives them.
    DetailCore::EqEditor<Input_Param> eq;
    DetailCore::Dynamics<Input_Param> dynamics;
    DetailCore::SectionBar sections;
    DetailCore::StripControls<Input_Param> strip;
};
