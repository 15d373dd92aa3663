#pragma once
#include <QApplication>

class QLocalServer;

// Application object that tells an instance already running that the program
// was started again, through a local socket.
class QSingleApplication : public QApplication
{
    Q_OBJECT
public:
    // serverName empty: organisation name + application name ("velsaZP").
    QSingleApplication(int &argc, char **argv, const QString &serverName = QString());
    // True when another instance answered and was told about this start.
    bool notifiedRunningInstance() const { return m_notified; }
    bool isListening() const;
    // How long a client that sends nothing is waited for before it counts.
    enum { SilenceMs = 1000 };
    void setSilenceTimeout(int ms) { m_silenceMs = ms; }

signals:
    void activateWindow();

public slots:
    void newLocalConnection();

private:
    QLocalServer *localServer = nullptr;
    bool m_notified = false;
    int m_silenceMs = SilenceMs;
};
