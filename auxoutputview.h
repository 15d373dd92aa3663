#pragma once
// Detail page of the aux output buses: routing to the main bus, polarity,
// one delay (single bus) or two (pair), the 15-band EQ with its cuts, the
// compressor and the routing dialog. One instance serves every aux bus; it
// lives in the home page with the shared EQ chart and runs on the
// detail-page core.
#include <QByteArray>
#include <QWidget>

#include "outputbus.h"

class QEvent;
class Ui_AuxOutputView;

class AuxOutputView : public QWidget, public DetailCore::MasterOutputPage
{
    Q_OBJECT
public:
    AuxOutputView(Chartview *chart, QWidget *parent = nullptr);
    ~AuxOutputView() override;

    static const int Bands = 15;

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void retranslate();

    // Index of the shown bus in outputParams, -1 before the first load.
    int shownBus() const { return busIndex; }
    Ui_AuxOutputView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int, int, int);

public slots:
    void allButtonType(int type);
    ZP_MASTER_OUTPUT_SLOT_DECLARATIONS
    void on_horizontalSlider_Delay_L_valueChanged(int v);
    void on_horizontalSlider_Delay_R_valueChanged(int v);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int value, int d2 = 0, int d3 = 0, int d4 = 0, int d5 = 0);
    void on_toolButton_Expand_clicked();

protected:
    bool showsRightDelay() const override { return pair(); }
    void redrawOwn(const Output_Param &r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool pair() const;
    void showDelayRows();

    Ui_AuxOutputView *ui;
};
