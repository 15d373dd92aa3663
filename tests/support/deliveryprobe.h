#pragma once
// What the transport hands the window, counted as the window's event queue
// sees it: each payload the link emits is noted at once in the transport's
// thread and again when the GUI thread reaches it, right behind the window's
// own slot. The difference is what waits in the window's queue; the link
// keeps it within its bound whatever the console floods.
#include <QByteArray>
#include <QObject>

#include <atomic>

namespace communication {
class CommunicationExecute;
}

namespace zptest {

class DeliveryProbe : public QObject
{
    Q_OBJECT
public:
    // Connect it after the window, so that it runs behind the window's slot.
    explicit DeliveryProbe(communication::CommunicationExecute *transport, QObject *parent = nullptr);
    ~DeliveryProbe() override;

    void restart();
    // Counts the payloads equal to marker that the window has taken.
    void watch(const QByteArray &marker) { m_marker = marker; m_markerTaken = 0; }
    int markerTaken() const { return m_markerTaken; }

    int taken() const { return m_taken; }
    // The most payloads that waited in the GUI thread's queue behind one the
    // window took, since the start or restart(): at most
    // CommunicationExecute::MaxWaiting.
    int mostWaiting() const { return m_mostWaiting; }
    QString text() const;

private:
    void noteEmitted();
    void noteTaken(const QByteArray &payload);

    QMetaObject::Connection m_direct;
    QMetaObject::Connection m_queued;
    std::atomic<int> m_emitted{0};
    int m_taken = 0;
    int m_mostWaiting = 0;
    QByteArray m_marker;
    int m_markerTaken = 0;
};

} // namespace zptest
