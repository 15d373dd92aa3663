#pragma once
// Detail page of the digital (player) input: pan, polarity, routing, EQ with
// cuts and shelves, aux sends and compressor. It serves that one channel; it
// lives in the home page with the shared EQ chart and runs on the
// detail-page core.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"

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
    void reloadEQ() override;
    void focusBand(int band) override;
    void setEQParam(const GEQ_Param &param) override;
    void updateCutControls() override;
    void hideExpand() override;
    void showExpand() override;

    void updateControl(int id);
    void retranslate();
    void mapAuxSlider(QObject *slider, QSignalMapper *mapper, int id);
    void sendBandGain(int band, bool updateChart);
    void sendBandFreq(int band, int hz, bool updateChart);
    void sendBandQ(int band, float q, bool updateChart);
    void setBandGainText(int band, float dB);
    void setBandFreqText(int band, float hz);
    void setBandQ(int band, float q);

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
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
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
