#pragma once
// Detail page of one mono input of the slave unit (slave inputs 1 to 16):
// gain, delay, pan, five-band EQ with cuts and shelves, two effect sends,
// gate, compressor, the outputs OUT1 to OUT8 and 48 V. It lives in the slave
// container with the shared EQ chart and runs on the detail-page core.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"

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
    void reloadEQ() override;
    void focusBand(int band) override;
    void setEQParam(const GEQ_Param &p) override;
    void updateCutControls() override;
    void hideExpand() override;
    void showExpand() override;

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int, int);

public slots:
    void CopyMenu_slot(QAction *action);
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
    void on_horizontalSlider_LCut_valueChanged(int pos);
    void on_horizontalSlider_HCut_valueChanged(int pos);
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
    void showSends(bool paired);
    void showPfl();
    void incomingCopy(int source, int target);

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
