#pragma once
// Detail page of the main output bus: pan, both delays, polarity, the
// 31-band EQ with its cuts and the compressor, and the routing dialog. It
// lives in the home page with the shared EQ chart and runs on the
// detail-page core.
#include <QByteArray>
#include <QWidget>

#include "outputbus.h"

class Bridge;
class Chartview;
class QButtonGroup;
class QLineEdit;
class QDoubleSpinBox;
class QSignalMapper;
class QSlider;
class Ui_MainOutputView;

class MainOutputView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;

    static const int Bands = 31;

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
    void sendBandGain(int band, bool updateChart);
    void sendBandFreq(int band, int hz, bool updateChart);
    void sendBandQ(int band, float q, bool updateChart);
    void setBandGainText(int band, float dB);
    void setBandFreqText(int band, float hz);
    void setBandQ(int band, float q);

    // Index of the main record in outputParams, -1 before the first load.
    int shownRecord() const { return recordIndex; }
    Ui_MainOutputView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int id);
    void on_comboBox_L_currentIndexChanged(int index);
    void on_comboBox_H_currentIndexChanged(int index);
    void on_horizontalSlider_LCut_valueChanged(int v);
    void on_horizontalSlider_HCut_valueChanged(int v);
    void allButtonSlot_SW(int id);
    void on_horizontalSlider_CompGain_valueChanged(int v);
    void on_horizontalSlider_Start_time_valueChanged(int v);
    void on_horizontalSlider_release_valueChanged(int v);
    void on_horizontalSlider_Limiter_valueChanged(int v);
    void on_horizontalSlider_ratio_valueChanged(int v);
    void all_Slider_DB_slot(int band);
    void all_LineEdit_DB_slot(int band);
    void all_LineEdit_Freq_slot(int band);
    void all_DoubleSpinBox_Q_slot(int band);
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Delay_L_valueChanged(int v);
    void on_horizontalSlider_Delay_R_valueChanged(int v);
    void setSynchronized(int code, int ch, int value, int d2 = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void on_toolButton_Expand_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool loaded() const { return recordIndex >= 0; }
    Output_Param *record() const;
    void send(int command, int type);
    void showPan();

    Chartview *chart;
    Ui_MainOutputView *ui;
    QButtonGroup *switchGroup;
    QButtonGroup *compTypeGroup;
    QSignalMapper *sectionMapper;
    QSignalMapper *gainSliderMapper;
    QSignalMapper *gainEditMapper;
    QSignalMapper *freqEditMapper;
    QSignalMapper *qBoxMapper;
    Bridge *bridge;
    int recordIndex;
    bool editEnabled;

    DetailCore::PageHooks<Output_Param> hooks;
    DetailCore::OutputBus bus;
    DetailCore::SectionBar sections;
};
