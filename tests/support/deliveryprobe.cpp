#include "deliveryprobe.h"

#include "communicationexecute.h"
#include "payloadkinds.h"

namespace zptest {

DeliveryProbe::DeliveryProbe(communication::CommunicationExecute *transport, QObject *parent)
    : QObject(parent)
{
    using communication::CommunicationExecute;
    // The direct connection counts in the transport's thread before the
    // queued one posts this payload's event behind the window's.
    m_direct = connect(transport, &CommunicationExecute::response, transport,
                       [this](const QByteArray &p) { noteEmitted(p); }, Qt::DirectConnection);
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
    m_mostWaiting = m_mostStatus = m_mostPage = 0;
}

void DeliveryProbe::noteEmitted(const QByteArray &payload)
{
    if (communication::isStatusReport(payload))
        ++m_statusEmitted;
    else if (communication::redrawsPages(payload))
        ++m_pageEmitted;
    ++m_emitted;
}

void DeliveryProbe::noteTaken(const QByteArray &payload)
{
    // The window has just taken this payload; what was emitted after it
    // waits in its queue (or is being posted this moment).
    ++m_taken;
    if (!m_marker.isEmpty() && payload == m_marker)
        ++m_markerTaken;
    if (communication::isStatusReport(payload))
        ++m_statusTaken;
    else if (communication::redrawsPages(payload))
        ++m_pageTaken;
    m_mostWaiting = qMax(m_mostWaiting, m_emitted.load() - m_taken);
    m_mostStatus = qMax(m_mostStatus, m_statusEmitted.load() - m_statusTaken);
    m_mostPage = qMax(m_mostPage, m_pageEmitted.load() - m_pageTaken);
}

QString DeliveryProbe::text() const
{
    return QStringLiteral("%1 payloads taken; at most %2 waited at once (%3 status reports, %4 whole-page payloads)")
        .arg(m_taken)
        .arg(m_mostWaiting)
        .arg(m_mostStatus)
        .arg(m_pageEmitted.load() > 0 ? m_mostPage : 0);
}

} // namespace zptest
