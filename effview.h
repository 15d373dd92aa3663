#pragma once
// Detail page of the master effect returns on the shared EQ chart. For now
// the page holds its channel; its controls come with its own form.
#include <QByteArray>
#include <QWidget>

#include "detailpage.h"

class Chartview;

class EFF_View : public QWidget, public DetailPage
{
    Q_OBJECT
public:
    EFF_View(Chartview *chart, QWidget *parent = nullptr);

    QWidget *pageWidget() override { return this; }
    void loadChannel(int ch) override;
    void reloadEQ() override {}
    void focusBand(int) override {}
    void setEQParam(const GEQ_Param &) override {}
    void updateCutControls() override {}
    void hideExpand() override {}
    void showExpand() override {}

    // The channel shown, -1 before the first load.
    int shownChannel() const { return channel; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);

public slots:
    void setSynchronized(int code, int channel, int a, int b = 0, int c = 0, int d = 0, int e = 0);

private:
    Chartview *chart;
    int channel = -1;
};
