#include "consoleplayer.h"

#include <QTimer>

#include "consolestandin.h"

namespace zptest {

int modelByte(int model)
{
    static const int bytes[3] = {0x32, 0x24, 0x20};
    return model >= 0 && model <= 2 ? bytes[model] : 0;
}

void playConsole(ConsoleStandIn &console, const ConsoleRole &role)
{
    console.clearScript();
    console.greetWith(role.greeting);
    ConsoleStandIn *c = &console;
    if (role.answerIdentify) {
        const QByteArray reply = QByteArray("\xF7\x14", 2) + char(modelByte(role.model));
        const int copies = role.handshakeCopies;
        console.onPayload(hexBytes("FF F7"), [c, reply, copies](const QByteArray &) {
            for (int i = 0; i < copies; ++i)
                c->sendFrame(reply);
        });
    }
    const QByteArray link = role.acceptLink ? hexBytes("F1 F0 7F") : hexBytes("F1 F0 7E");
    QTimer *status = nullptr;
    if (role.statusEveryMs > 0 && role.acceptLink) {
        status = new QTimer(&console);
        const QByteArray report = hexBytes("F2 F5") + role.statusReport;
        QObject::connect(status, &QTimer::timeout, c, [c, report]() {
            if (c->isConnected())
                c->sendFrame(report);
        });
        status->setInterval(role.statusEveryMs);
    }
    const int linkCopies = role.answerLink ? role.handshakeCopies : 0;
    console.onPayload(hexBytes("F0 7F"), [c, link, status, linkCopies](const QByteArray &) {
        for (int i = 0; i < linkCopies; ++i)
            c->sendFrame(link);
        if (status)
            status->start();
    });
    if (role.answerDump) {
        const QByteArray dump = hexBytes("F2 00") + role.dumpItems;
        const int copies = role.dumpCopies;
        console.onPayload(hexBytes("FF F2 00"), [c, dump, copies](const QByteArray &) {
            for (int i = 0; i < copies; ++i)
                c->sendFrame(dump);
        });
    }
    if (!role.slaveData.isEmpty()) {
        const QByteArray slave = hexBytes("F2 C0") + role.slaveData;
        console.onPayload(hexBytes("FF F2 C0"), [c, slave](const QByteArray &) { c->sendFrame(slave); });
    }
}

} // namespace zptest
