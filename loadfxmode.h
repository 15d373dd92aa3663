#pragma once
// Modal dialog recalling a preset or user effect mode on one effect engine,
// or loading an effect-mode file into it and sending it to the console.
#include <QByteArray>
#include <QDialog>

#include "storeredraw.h"

class QCloseEvent;
class QHideEvent;
class QPushButton;
class QShowEvent;
class Ui_LoadFxMode;
struct EFF_Param;

class LoadFxMode : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit LoadFxMode(QWidget *parent = nullptr);
    ~LoadFxMode() override;

    // The effect return whose engine the dialog works on (effChannel1 ..
    // lastEffChannel); any other channel leaves the dialog without an engine,
    // its buttons off.
    void setEngineChannel(int channel);
    int engineChannel() const { return channel; }
    // Moves the highlight to the engine's current mode while the dialog shows.
    void highlightCurrentMode();
    // The highlight of the engine's mode; the engine stays.
    void redrawFromStore() override;
    void retranslate();
    // The button recalling mode id index + 1: 0..19 the presets by id, 20..39
    // the user buttons Mode1..Mode20 by user number; null for other indices.
    QPushButton *modeButton(int index) const;
    // The mode id whose button is highlighted, -1 for none.
    int highlightedMode() const { return highlightedModeId; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void updateEffData();
    void SetFxIDText();

public slots:
    void Mode(int index);
    void DownloadFromPC();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The engine's record, null while the dialog has no engine.
    EFF_Param *engine() const;
    // False, after the "connect first" warning, when no console is linked.
    bool linkOpen();
    void importFile(const QString &path);
    // The frame emitted, empty when none was built.
    QByteArray send(int kind, int channelArgument);
    void showEngineState();

    Ui_LoadFxMode *ui;
    int channel = -1;
    int highlightedModeId = -1;
    bool shown = false;
};
