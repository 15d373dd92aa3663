#pragma once
// Routing of the slave channel on show (a slave input, effect return or
// output) to the master: main L/R, SUB buses, aux sends with their send
// point, effect sends, and the channel's PFL.
#include <QByteArray>
#include <QDialog>

#include "routingcells.h"
#include "storeredraw.h"

class QSignalMapper;
class QToolButton;
class Ui_Slave_Send;

class Slave_Send : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Slave_Send(QWidget *parent = nullptr);
    ~Slave_Send() override;

    // Texts, and the rows the master model lacks hidden.
    void retranslate();
    // Slave index 0..26 of the channel on show; -1 before the first show and
    // while currentChannel is no slave channel.
    int shownSlaveIndex() const { return slaveIndex; }
    // The cells of the channel on show; nothing while there is none.
    void redrawFromStore() override;

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void on_toolButton_ToPFLS_SW_clicked();
    void LR_ButtonClick_slot(int id);
    void Out_ButtonClick_slot(int id);
    void AUX_ButtonClick_slot(int id);
    void AUX_SliderChange_slot(int id);
    void Fx_SliderChange_slot(int id);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int index, int value = 0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int slaveChannel() const;
    QToolButton *mainButton(int index) const;
    QToolButton *subButton(int index) const;
    void draw();
    void showAuxRow(int row);
    void showEffectRow(int row);
    void toggle(RoutingCells::Table table, QToolButton *button, int row, RoutingCells::Look look);
    void level(RoutingCells::Table table, int row, bool aux);

    Ui_Slave_Send *ui;
    int slaveIndex = -1;
    bool ready = false;
    QSignalMapper *subMapper = nullptr;
    QSignalMapper *mainMapper = nullptr;
    QSignalMapper *effectMapper = nullptr;
    QSignalMapper *auxLevelMapper = nullptr;
    QSignalMapper *auxPointMapper = nullptr;
};

// The routing dialog of a slave detail page, a child of the page: its frames
// go out as the page's CommunicationWrite(QByteArray,QByteArray), and the
// page's synchronized(int,int,int,int) reaches its setSynchronized.
Slave_Send *attachSlaveSend(QWidget *page);
