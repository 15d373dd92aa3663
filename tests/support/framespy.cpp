/*
 * Reduces the frames a signal spy recorded to their payloads, and builds a main window wired to a
 * dispatcher.
 */
#include "framespy.h"

#include <QDir>
#include <QSignalSpy>

#include "consolestandin.h"
#include "protocol.h"

namespace zptest {

QList<QByteArray> sentPayloads(const QSignalSpy &spy)
{
    QList<QByteArray> out;
    for (const QList<QVariant> &args : spy) {
        const QByteArray frame = args.at(1).toByteArray();
        // The size test comes first so that a short frame is not indexed; it also gives "bad ack".
        if (frame.size() < CommandFrame::MIN_SIZE
            || args.at(0).toByteArray() != makeAck(quint8(frame.at(CommandFrame::SEQUENCE_POS))))
            out << QByteArray("bad ack");
        else
            out << frame.mid(CommandFrame::PAYLOAD_POS, frame.size() - CommandFrame::OVERHEAD);
    }
    return out;
}

static bool noSettings()
{
    QDir(QStringLiteral("translations")).removeRecursively();
    return true;
}

// The comma expression removes the working directory's translations folder before window, the
// first member, is constructed.
DispatchWindow::DispatchWindow()
    : window((noSettings(), nullptr)), sink(&window), dispatch(window, sink)
{
}

} // namespace zptest
