#pragma once
// Detail page of the two stereo inputs ST1 and ST2: gain, pan, routing, EQ
// with cuts and shelves, aux sends, gate, compressor and polarity. One
// instance serves both channels; it lives in the home page with the shared
// EQ chart and runs on the detail-page core.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"
#include "stripcontrols.h"

class Bridge;
class Chartview;
class QButtonGroup;
class QPushButton;
class QSignalMapper;
class Ui_StereoView;

class StereoView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    StereoView(Chartview *chart, QWidget *parent = nullptr);
    ~StereoView() override;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    ZP_DETAIL_PAGE_FORWARD_DECLARATIONS
    ZP_EQ_BAND_OPERATION_DECLARATIONS

    void updateControl(int id);
    void retranslate();
    QPushButton *sectionButton(int id) const;
    void mapAuxSlider(QObject *slider, QSignalMapper *mapper, int id);

    // The channel shown, -1 before the first load.
    int currentChannelIndex() const { return channel; }
    Ui_StereoView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int id);
    ZP_EQ5_SLOT_DECLARATIONS
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Gain_valueChanged(int v);
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int v);
    void on_horizontalSlider_release_Gate_valueChanged(int v);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int v);
    void on_horizontalSlider_Hold_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int value, int d2 = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void on_toolButton_Expand_clicked();
    void on_horizontalSlider_CompGain_valueChanged(int v);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool loaded() const;
    Input_Param &record() const;
    void send(int command, int type);
    // The record of a valid link partner other than the page's channel.
    Input_Param *gainPartner() const;
    ChannelSections::SendRow auxRow(int n) const;

    Chartview *chart;
    Ui_StereoView *ui;
    QSignalMapper *sectionMapper;
    QButtonGroup *switchGroup;
    QButtonGroup *compTypeGroup;
    QSignalMapper *auxLevelMapper;
    Bridge *bridge;
    int channel;
    bool editEnabled;

    DetailCore::PageHooks<Input_Param> hooks;
    DetailCore::EqEditor<Input_Param> eq;
    DetailCore::Dynamics<Input_Param> dynamics;
    DetailCore::SectionBar sections;
    DetailCore::StripControls<Input_Param> strip;
};
