#pragma once
// Detail page of the slave unit's digital channel (the last slave input
// record): eight OUT assigns, the five-band EQ on the shared chart and the
// compressor. It follows console changes only when it is loaded again.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"
#include "stripcontrols.h"

class Chartview;
class QButtonGroup;
class Ui_SlaveDigitalView;

class SlaveDigitalView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    SlaveDigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~SlaveDigitalView() override;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    void reloadEQ() override;
    void focusBand(int band) override;
    void setEQParam(const GEQ_Param &param) override;
    void updateCutControls() override;
    void hideExpand() override {}
    void showExpand() override {}

    // Index of the record in slaveInputParams: -1 until the digital channel
    // is loaded.
    int currentChannelIndex() const { return channelIndex; }
    Ui_SlaveDigitalView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void request_signals(int, int, int, QByteArray);

public slots:
    ZP_EQ5_SLOT_DECLARATIONS
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void on_MP3_USB_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateControl(int id);
    void retranslate();
    bool loaded() const;
    Input_Param *record() const;
    void send(int command, int type);

    Chartview *chart;
    Ui_SlaveDigitalView *ui;
    QButtonGroup *switchGroup;
    int channelIndex;
    bool slotsEnabled;

    DetailCore::PageHooks<Input_Param> hooks;
    DetailCore::EqEditor<Input_Param> eq;
    DetailCore::Dynamics<Input_Param> dynamics;
    DetailCore::StripControls<Input_Param> strip;
};
