#pragma once
// Routing of a master channel to the slave unit. For now the dialog shows
// the routing of the channel it was opened for; its edits come later.
#include <QByteArray>
#include <QDialog>

class QLabel;
class QToolButton;

class Bridge : public QDialog
{
    Q_OBJECT
public:
    explicit Bridge(QWidget *parent = nullptr);

    void retranslate();
    int shownChannel() const { return channel; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void setSynchronized(int code, int channel, int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QLabel *label_Title;
    QToolButton *toolButton_PFL;
    QToolButton *toolButton_Out[8];
    QToolButton *toolButton_Fx[2];
    int channel = -1;
};
