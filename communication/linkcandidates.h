#pragma once
// The order in which a connect tries the console: each serial port of a
// console adapter in turn, then the network address. A failed candidate
// moves the attempt on to the next; the network is the last.
#include <QString>
#include <QStringList>

#include <functional>

class QSerialPortInfo;

class LinkCandidates
{
public:
    // The serial ports a connect starts from; by default the console
    // adapters plugged in.
    using PortSource = std::function<QStringList()>;

    struct Candidate {
        bool serial = false;
        QString port; // the serial port; empty for the network
    };

    LinkCandidates();

    // USB serial adapters the console ships with; Linux often lists only the vendor id.
    static bool isConsoleAdapter(const QSerialPortInfo &info);
    static QStringList consoleAdapterPorts();
    void setPortSource(PortSource source) { m_source = std::move(source); }

    // A connect starts: the serial ports are listed afresh.
    void start();
    // The next candidate: a serial port while one is left, else the network
    // (counted as an attempt).
    Candidate next();
    // A time-out or a lost port while no link stands: true when it ends one
    // candidate of a search still going on, so the next is tried.
    bool searching(bool portLost) const { return portLost || m_networkAttempts <= 1; }
    // The console accepted the link: no other candidate is tried.
    void linked() { m_ports.clear(); }
    // The sequence is over (failed or ended): the next connect starts afresh.
    void reset() { m_networkAttempts = 0; }

    int networkAttempts() const { return m_networkAttempts; }
    QStringList portsLeft() const { return m_ports; }

private:
    PortSource m_source;
    QStringList m_ports;
    int m_networkAttempts = 0;
};
