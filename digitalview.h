#pragma once
// Detail page of the digital (player) input: pan, polarity, routing, EQ with
// cuts and shelves, aux sends and compressor. It serves that one channel; it
// lives in the home page with the shared EQ chart and runs on the
// detail-page core.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"
#include "stripcontrols.h"

class Bridge;
class Chartview;
class QButtonGroup;
class QPushButton;
class QSignalMapper;
class Ui_DigitalView;

class DigitalView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    DigitalView(Chartview *chart, QWidget *parent = nullptr);
    ~DigitalView() override;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    ZP_DETAIL_PAGE_FORWARD_DECLARATIONS
    ZP_EQ_BAND_OPERATION_DECLARATIONS

    void updateControl(int id);
    void retranslate();
    void mapAuxSlider(QObject *slider, QSignalMapper *mapper, int id);

    // The channel shown: the digital channel once loaded, -1 before.
    int currentChannelIndex() const { return channel; }
    Ui_DigitalView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int id);
    ZP_EQ5_SLOT_DECLARATIONS
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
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
    ChannelSections::SendRow auxRow(int n) const;

    Chartview *chart;
    Ui_DigitalView *ui;
    QButtonGroup *switchGroup;
    QButtonGroup *compTypeGroup;
    QSignalMapper *auxLevelMapper;
    QSignalMapper *sectionMapper;
    Bridge *bridge;
    int channel;
    bool editEnabled;

    DetailCore::PageHooks<Input_Param> hooks;
    DetailCore::EqEditor<Input_Param> eq;
    DetailCore::Dynamics<Input_Param> dynamics;
    DetailCore::SectionBar sections;
    DetailCore::StripControls<Input_Param> strip;
};
