#pragma once
// Routing of the master channel on show to the slave unit: its eight
// outputs, its two effect engines (mono inputs only) and its PFL.
#include <QByteArray>
#include <QDialog>

#include "storeredraw.h"

class QSignalMapper;
class QToolButton;
class Ui_Bridge;

class Bridge : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Bridge(QWidget *parent = nullptr);
    ~Bridge() override;

    void retranslate();
    // Master index the dialog was last shown for; -1 before the first show.
    int shownChannel() const { return channel; }
    // The cells of the channel last shown; nothing before the first show or
    // for a channel the tables do not serve.
    void redrawFromStore() override;

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void on_toolButton_ToPFLS_SW_clicked();
    void Out_ButtonClick_slot(int id);
    void FX_ButtonClick_slot(int id);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code = 0, int channel = 0, int index = 0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *outButton(int index) const;
    QToolButton *fxButton(int index) const;
    bool monoInput() const;
    void draw();

    Ui_Bridge *ui;
    int channel = -1;
    bool ready = false;
    QSignalMapper *outMapper = nullptr;
    QSignalMapper *fxMapper = nullptr;
};
