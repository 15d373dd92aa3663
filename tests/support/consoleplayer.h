#pragma once
// Scripts a console stand-in to play a console of one model: the model reply,
// link acceptance or refusal, the full dump of a fixture store, or silence.
#include <QByteArray>
#include <QList>

namespace zptest {
class ConsoleStandIn;

struct ConsoleRole {
    int model = 0;            // 0 ZP32, 1 ZP24, 2 ZP20: the model byte of the reply
    bool answerIdentify = true;
    bool acceptLink = true;   // F1 F0 7F, otherwise F1 F0 7E
    bool answerLink = true;   // false: the link request is acknowledged, never answered
    QList<QByteArray> greeting; // sent unasked as soon as a client connects
    QByteArray dumpItems;     // data items sent as F2 00 on a dump request
    bool answerDump = true;
    int dumpCopies = 1;       // how many times each dump request is answered
    int handshakeCopies = 1;  // how many times the identify and link requests are answered
    QByteArray slaveData;     // F2 C0 payload on a slave data request (empty: no answer)
    QByteArray statusReport;  // sent as F2 F5 every statusEveryMs once linked (0: never)
    int statusEveryMs = 0;
};

void playConsole(ConsoleStandIn &console, const ConsoleRole &role);
// The model byte a console of the model sends in its identify reply.
int modelByte(int model);
} // namespace zptest
