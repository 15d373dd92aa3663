#pragma once
#include <QDialog>

// Feedback-suppression dialog.
class FeedBackDialog : public QDialog
{
    Q_OBJECT
public:
    FeedBackDialog(int channel, QWidget *parent = nullptr);
    void retranslate();
    int channel() const { return m_channel; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);

private:
    int m_channel;
};
