#pragma once
// Detail page of one mono input of the slave unit (slave inputs 1 to 16):
// gain, delay, pan, five-band EQ with cuts and shelves, two effect sends,
// gate, compressor, the outputs OUT1 to OUT8 and 48 V. It lives in the slave
// container with the shared EQ chart and runs on the detail-page core.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"
#include "stripcontrols.h"

class Chartview;
class QAction;
class QButtonGroup;
class QMenu;
class Slave_Send;
class Ui_SlaveInputView;

class SlaveInputView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    SlaveInputView(Chartview *chart, QWidget *parent = nullptr);
    ~SlaveInputView() override;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void redrawFromStore() override;
    void reloadEQ() override;
    ZP_DETAIL_PAGE_FORWARD_DECLARATIONS

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int, int);

public slots:
    void CopyMenu_slot(QAction *action);
    ZP_EQ5_SLOT_DECLARATIONS
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Gain_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void on_horizontalSlider_Start_time_Gate_valueChanged(int v);
    void on_horizontalSlider_release_Gate_valueChanged(int v);
    void on_horizontalSlider_Limiter_Gate_valueChanged(int v);
    void on_horizontalSlider_Hold_valueChanged(int v);
    void on_horizontalSlider_Delay_valueChanged(int v);
    void on_horizontalSlider_Pan_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    void on_toolButton_Expand_clicked();
    void on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v);
    void on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v);
    void on_toolButton_ToPFLS_SW_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateControl(int id);
    void retranslate();
    void buildCopyMenu();
    void installBandFocusFilters();
    void setupSwitchGroup();

    bool loaded() const;
    Input_Param &record() const;
    void send(int command, int type = -1);
    void fxSend(int engine, int v);
    void showDelay();
    void showSends();
    void showPfl();

    Chartview *chart;
    Ui_SlaveInputView *ui;
    QButtonGroup *switchGroup;
    QMenu *copyMenu;
    QAction *copyActions[32];
    int channelIndex;
    bool slotsEnabled;
    Slave_Send *sendDialog;

    DetailCore::PageHooks<Input_Param> hooks;
    DetailCore::EqEditor<Input_Param> eq;
    DetailCore::Dynamics<Input_Param> dynamics;
};
