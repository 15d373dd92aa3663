#pragma once
// Copies the settings of the channel on show (currentChannel) to other
// channels of its kind: mono input to mono inputs, SUB bus to SUB buses.
#include <QByteArray>
#include <QDialog>
#include <QList>

class QPushButton;
class QShowEvent;
class QSignalMapper;
class Ui_Copyview;

class Copyview : public QDialog
{
    Q_OBJECT
public:
    explicit Copyview(QWidget *parent = nullptr);
    ~Copyview() override;

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void CopyChINSlot(int index);
    void CopyChOutSlot(int index);
    void on_PushButton_OK_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *chButton(int index) const;
    void copyInputRecord(int target);
    void showInputSource();
    void showSubSource();

    Ui_Copyview *ui;
    QList<bool> copyChInList;
    QList<bool> copyChOutList;
    QSignalMapper *chInMapper;
    QSignalMapper *chOutMapper;
};
