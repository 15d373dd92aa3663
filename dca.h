#pragma once
#include <QDialog>

// DCA group dialog.
class DCA : public QDialog
{
    Q_OBJECT
public:
    explicit DCA(QWidget *parent = nullptr);
    void retranslate();
    bool isShown() const { return m_shown; }
    void loadCurrentDCA();
    int currentGroup() const { return m_group; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void Synchronized_sign(int, int, int = 0, int = 0, int = 0, int = 0, int = 0);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_shown = false;
    int m_group = 0;
};
