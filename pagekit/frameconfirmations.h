#pragma once
// Success boxes that wait for the console: a page hands in the frame it has
// emitted and the box that confirms it, and the box opens once the console
// has acknowledged that frame (the link acknowledges a frame it sends in
// pieces once its last piece is). The owner (the main window) passes on
// the link's acknowledgements and drops what waits when the link resets, so
// a frame the link never delivered shows no box. GUI thread only.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class FrameConfirmations
{
public:
    using Open = std::function<void()>;
    // Opens a box that is due: its text and what opens it. Without one,
    // open runs as it is.
    using Present = std::function<void(const QString &text, const Open &open)>;

    // The new registry is the one pages hand their confirmations to.
    explicit FrameConfirmations(Present present = nullptr);
    ~FrameConfirmations();
    FrameConfirmations(const FrameConfirmations &) = delete;
    FrameConfirmations &operator=(const FrameConfirmations &) = delete;

    // The registry made last that still exists; null when there is none.
    static FrameConfirmations *current();

    // open runs (through present) once the console has acknowledged frame.
    void await(const QByteArray &frame, const QString &text, Open open);
    // A frame of the program's acknowledged.
    void acknowledged(const QByteArray &frame);
    // The link reset: nothing that waits opens.
    void clear();
    int waiting() const { return int(m_waiting.size()); }

    // Whether the acknowledgement of acked settles frame.
    static bool settles(const QByteArray &acked, const QByteArray &frame);

private:
    struct Waiting {
        QByteArray frame;
        QString text;
        Open open;
    };
    Present m_present;
    QList<Waiting> m_waiting;
};

namespace PageRules {
// The page's success box, once the console has acknowledged frame (the one
// the page has just emitted); nothing when frame is empty or no registry
// exists.
void confirmWhenAcknowledged(const QByteArray &frame, const QString &text, FrameConfirmations::Open open);
} // namespace PageRules
