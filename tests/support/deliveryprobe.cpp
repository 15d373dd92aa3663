#include "deliveryprobe.h"

#include "communicationexecute.h"

namespace zptest {

DeliveryProbe::DeliveryProbe(communication::CommunicationExecute *transport, QObject *parent)
    : QObject(parent)
{
    using communication::CommunicationExecute;
    // The direct connection counts in the transport's thread before the
    // queued one posts this payload's event behind the window's.
    m_direct = connect(transport, &CommunicationExecute::response, transport,
                       [this](const QByteArray &) { noteEmitted(); }, Qt::DirectConnection);
    m_queued = connect(transport, &CommunicationExecute::response, this,
                       [this](const QByteArray &p) { noteTaken(p); }, Qt::QueuedConnection);
}

DeliveryProbe::~DeliveryProbe()
{
    disconnect(m_direct);
    disconnect(m_queued);
}

void DeliveryProbe::restart()
{
    m_mostWaiting = 0;
}

void DeliveryProbe::noteEmitted()
{
    ++m_emitted;
}

void DeliveryProbe::noteTaken(const QByteArray &payload)
{
    // The window has just taken this payload; what was emitted after it
    // waits in its queue (or is being posted this moment).
    ++m_taken;
    if (!m_marker.isEmpty() && payload == m_marker)
        ++m_markerTaken;
    m_mostWaiting = qMax(m_mostWaiting, m_emitted.load() - m_taken);
}

QString DeliveryProbe::text() const
{
    return QStringLiteral("%1 payloads taken; at most %2 waited at once").arg(m_taken).arg(m_mostWaiting);
}

} // namespace zptest
