#pragma once
// Detail page of the slave unit's outputs 1..8: the delay, the 11-band EQ
// with its cuts, the compressor, the EQ, compressor and polarity switches,
// the copy menu and the routing dialog. It lives in the slave container with
// the shared EQ chart and runs on the output bus part of the detail-page core.
#include <QByteArray>
#include <QWidget>

#include "outputbus.h"

class Chartview;
class QAction;
class QButtonGroup;
class QMenu;
class QSignalMapper;
class Slave_Send;
class Ui_SlaveOutputView;

class SlaveOutputView : public QWidget, public DetailCore::OutputBusPage
{
    Q_OBJECT
public:
    SlaveOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~SlaveOutputView() override;

    static const int Bands = 11;
    static const int Outputs = 8;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void redrawFromStore() override;

    // The unified index of the channel shown, -1 before the first load.
    int shownChannel() const;
    Slave_Send *routingDialog() const { return sendDialog; }
    Ui_SlaveOutputView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int code, int channel, int a, int b);

public slots:
    void CopyMenu_slot(QAction *action);
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int pos);
    void on_horizontalSlider_HCut_valueChanged(int pos);
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
    void on_horizontalSlider_Delay_valueChanged(int v);
    void on_horizontalSlider_Delay_R_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    void on_toolButton_ToPFLS_SW_clicked();
    void on_toolButton_Expand_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateTitle();
    void buildCopyMenu();
    void setPflStyle(QWidget *button, int pfl);
    void setupSwitchGroup();

    bool loaded() const { return channelIndex >= 0 && channelIndex < Outputs; }
    Output_Param *record() const;
    void send(int command, int type = -1);

    Chartview *chart;
    Ui_SlaveOutputView *ui;
    QButtonGroup *switchGroup;
    QSignalMapper *sliderMapper;
    QSignalMapper *gainEditMapper;
    QSignalMapper *freqEditMapper;
    QSignalMapper *qSpinMapper;
    QMenu *copyMenu;
    QAction *copyActions[Outputs];
    Slave_Send *sendDialog;
    int channelIndex;
    bool slotsEnabled;

    DetailCore::PageHooks<Output_Param> hooks;
};
