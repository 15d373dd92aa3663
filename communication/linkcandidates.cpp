/*
 * Lists the serial ports of recognised adapters and hands them out one per call, then falls back
 * to the network. start() has to run before next(), since it fills the list and zeroes the count.
 */
#include "linkcandidates.h"

#include <QSerialPortInfo>

#include "log.h"

LinkCandidates::LinkCandidates() : m_source(&LinkCandidates::consoleAdapterPorts) {}

bool LinkCandidates::isConsoleAdapter(const QSerialPortInfo &info)
{
    const QString d = info.description();
    if (d.contains(QLatin1String("CH340")) || d.contains(QLatin1String("Prolific")))
        return true;
    return info.hasVendorIdentifier() && (info.vendorIdentifier() == 0x1A86 || info.vendorIdentifier() == 0x067B);
}

QStringList LinkCandidates::consoleAdapterPorts()
{
    QStringList ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        ZP_LOG() << "info.description()" << info.description();
        if (isConsoleAdapter(info))
            ports << info.portName();
    }
    return ports;
}

void LinkCandidates::start()
{
    m_networkAttempts = 0;
    m_ports = m_source ? m_source() : QStringList();
}

LinkCandidates::Candidate LinkCandidates::next()
{
    Candidate c;
    if (!m_ports.isEmpty()) {
        c.serial = true;
        c.port = m_ports.takeFirst();
        return c;
    }
    // searching() accepts a time-out up to a count of 1, so the first network time-out allows
    // another try and the second ends the search.
    ++m_networkAttempts;
    return c;
}
