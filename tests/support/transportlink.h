#pragma once
// The program's transport linked to a console stand-in on 127.0.0.1 while
// it lives, for page and dialog tests that need an open link.
#include <QMetaObject>

#include "communicationexecute.h"
#include "consolestandin.h"

namespace zptest {

struct TransportLink {
    ConsoleStandIn console;
    communication::CommunicationExecute *link = communication::CommunicationExecute::getInstance();
    bool up()
    {
        if (!console.listen())
            return false;
        link->setTickInterval(10);
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                  Q_ARG(int, console.port()));
        return pumpUntil([this] { return link->isOpen(); }) && console.waitForClient();
    }
    ~TransportLink()
    {
        QMetaObject::invokeMethod(link, "Close", Qt::QueuedConnection);
        pumpUntil([this] { return !link->isOpen(); });
        flushDeferredDeletes();
    }
};

} // namespace zptest
