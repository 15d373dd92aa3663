#pragma once
// The frames the window sent that change the console's state and that the
// console has not acknowledged yet, in the order sent. The window keeps the
// console's state apart (its shadow) and shows the shadow with these frames
// applied on top, in this order, through the receive path: so what they do
// to the store is what the receive path does with them, and nothing else.
//
// Held is every frame but those that change nothing on the console: the
// poll, the identify reply, the link and data requests, the status
// acknowledgement and the MP3 player's buttons. An acknowledgement takes
// its frame out of the list, and with it the older frames of the same
// parameter, which the send queue replaced by it and so never sent.
// GUI thread only.
#include <QByteArray>
#include <QList>

namespace communication {

class PendingEdits
{
public:
    struct Frame {
        QByteArray frame;
        QByteArray payload;
        QByteArray key; // the send queue's key; empty for an action
    };

    // Whether a payload the window sends changes the console's state.
    static bool changesConsole(const QByteArray &payload);

    // A frame the window sends; false when it is not one held here.
    bool sent(const QByteArray &frame);
    // Where the frame an acknowledgement answers stands in the list, or -1.
    int indexOf(const QByteArray &frame) const;
    // Takes out the frame at i and the older frames of its parameter; its
    // payload, which the console has taken.
    QByteArray take(int i);
    void clear() { m_frames.clear(); }

    bool isEmpty() const { return m_frames.isEmpty(); }
    int size() const { return m_frames.size(); }
    const QList<Frame> &frames() const { return m_frames; }
    // Every held payload, oldest first.
    QList<QByteArray> payloads() const;

private:
    QList<Frame> m_frames;
};

} // namespace communication
