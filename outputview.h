#pragma once
// Detail page of the four SUB buses: delay, routing to the main bus, the
// 15-band EQ with its cuts, the compressor and polarity, and the copy and
// routing dialogs. One instance serves SUB1..SUB4; it lives in the home page
// with the shared EQ chart and runs on the detail-page core.
#include <QByteArray>
#include <QWidget>

#include "outputbus.h"

class Copyview;
class QEvent;
class QSignalMapper;
class Ui_OutputView;

class OutputView : public QWidget, public DetailCore::MasterOutputPage
{
    Q_OBJECT
public:
    OutputView(Chartview *chart, QWidget *parent = nullptr);
    ~OutputView() override;

    static const int Bands = 15;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void retranslate();

    // Index of the shown bus in outputParams, -1 before the first load.
    int shownBus() const { return busIndex; }
    Ui_OutputView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    void ScrollBarValueChanged(int value);
    void allPushButtonSLot(int id);
    ZP_MASTER_OUTPUT_SLOT_DECLARATIONS
    void on_horizontalSlider_MF_valueChanged(int v);
    void on_horizontalSlider_Delay_L_valueChanged(int v);
    void on_horizontalSlider_Delay_R_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int value, int d2 = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void on_toolButton_Expand_clicked();
    void Copy_Slot();

protected:
    bool showsRightDelay() const override { return false; }
    void redrawOwn(const Output_Param &r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showFeedBack();

    Copyview *copyview;
    Ui_OutputView *ui;
    QSignalMapper *sectionMapper;
    DetailCore::SectionBar sections;
};
