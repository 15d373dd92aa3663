#include "qsingleapplication.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

QSingleApplication::QSingleApplication(int &argc, char **argv, const QString &serverName)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("velsa"));
    setApplicationName(QStringLiteral("ZP"));
    const QString name = serverName.isEmpty() ? organizationName() + applicationName() : serverName;

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(1000)) {
        const QStringList args = arguments();
        QTextStream stream(&socket);
        stream << (args.size() >= 2 ? args.last() : QString());
        stream.flush();
        socket.waitForBytesWritten(30000);
        m_notified = true;
        return;
    }

    localServer = new QLocalServer(this);
    localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(localServer, SIGNAL(newConnection()), this, SLOT(newLocalConnection()));
    if (!localServer->listen(name)) {
        // A socket left behind by an instance that did not end cleanly.
        if (localServer->serverError() == QAbstractSocket::AddressInUseError) {
            QLocalServer::removeServer(name);
            localServer->listen(name);
        }
    }
}

bool QSingleApplication::isListening() const
{
    return localServer && localServer->isListening();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *connection = localServer->nextPendingConnection();
    if (!connection)
        return;
    // The other instance's message is read when it arrives, never waited for
    // here: a client that connects and sends nothing must not hold up the
    // window. It counts once, when its word came, when it hung up, or after
    // the silence time-out.
    connection->setParent(this);
    auto *silence = new QTimer(connection);
    silence->setSingleShot(true);
    auto finish = [this, connection, silence]() {
        connection->disconnect(this);
        silence->stop();
        QTextStream stream(connection);
        QString word;
        stream >> word; // the word itself is not used
        emit activateWindow();
        connection->abort();
        connection->deleteLater();
    };
    connect(connection, &QLocalSocket::readyRead, this, finish);
    connect(connection, &QLocalSocket::disconnected, this, finish);
    connect(silence, &QTimer::timeout, this, finish);
    silence->start(m_silenceMs);
    if (connection->bytesAvailable() > 0 || connection->state() != QLocalSocket::ConnectedState)
        finish();
}
