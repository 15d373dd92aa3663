#include "qsingleapplication.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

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
    connection->waitForReadyRead(1000);
    QTextStream stream(connection);
    QString word;
    stream >> word;
    emit activateWindow();
    delete connection;
}
