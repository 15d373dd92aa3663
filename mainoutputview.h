#pragma once
// Detail page of the main output bus: pan, both delays, polarity, the
// 31-band EQ with its cuts and the compressor, and the routing dialog. It
// lives in the home page with the shared EQ chart and runs on the
// detail-page core.
#include <QByteArray>
#include <QWidget>

#include "outputbus.h"

class QEvent;
class QSignalMapper;
class Ui_MainOutputView;

class MainOutputView : public QWidget, public DetailCore::MasterOutputPage
{
    Q_OBJECT
public:
    MainOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~MainOutputView() override;

    static const int Bands = 31;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void retranslate();

    // Index of the main record in outputParams, -1 before the first load.
    int shownRecord() const { return busIndex; }
    Ui_MainOutputView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int id);
    ZP_MASTER_OUTPUT_SLOT_DECLARATIONS
    void on_horizontalSlider_Pan_valueChanged(int v);
    void on_horizontalSlider_Delay_L_valueChanged(int v);
    void on_horizontalSlider_Delay_R_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int value, int d2 = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void on_toolButton_Expand_clicked();

protected:
    bool showsRightDelay() const override { return true; }
    void redrawOwn(const Output_Param &r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPan();

    Ui_MainOutputView *ui;
    QSignalMapper *sectionMapper;
    DetailCore::SectionBar sections;
};
