#pragma once
// Detail page of the slave unit's outputs 1..8 on the shared EQ chart.
// For now the page holds its channel and relays its routing dialog; its
// controls come with its own form.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"

class Chartview;
class Slave_Send;

class SlaveOutputView : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    SlaveOutputView(Chartview *chart, QWidget *parent = nullptr);

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void reloadEQ() override {}
    void focusBand(int) override {}
    void setEQParam(const GEQ_Param &) override {}
    void updateCutControls() override {}
    void hideExpand() override {}
    void showExpand() override {}

    // The unified index of the channel shown, -1 before the first load.
    int shownChannel() const { return channel; }
    Slave_Send *sendDialog() const { return dialog; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void synchronized(int code, int channel, int index, int value);

public slots:
    void setSynchronized(int code, int channel, int a, int b = 0, int c = 0, int d = 0, int e = 0);
    void on_toolButton_Expand_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Chartview *chart;
    Slave_Send *dialog;
    int channel = -1;
};
