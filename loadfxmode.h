#pragma once
// Modal dialog recalling a preset or user effect mode on one effect engine,
// or loading an effect-mode file into it. For now it holds its engine; its
// mode buttons come with its own form.
#include <QByteArray>
#include <QDialog>

class LoadFxMode : public QDialog
{
    Q_OBJECT
public:
    explicit LoadFxMode(QWidget *parent = nullptr);

    // The effect return whose engine the dialog works on (effChannel1 ..
    // lastEffChannel); any other channel leaves the dialog without an engine.
    void setEngineChannel(int channel);
    int engineChannel() const { return channel; }
    // Moves the highlight to the engine's current mode while the dialog shows.
    void highlightCurrentMode();
    void retranslate();

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void updateEffData();
    void SetFxIDText();

public slots:
    void Mode(int index);
    void DownloadFromPC();

private:
    int channel = -1;
};
