#pragma once
// The user's edits that the console has not acknowledged yet, as the window
// sees them: noted when a page sends the frame, settled when the console's
// acknowledgement of that very frame is taken, in the one order in which
// the window takes payloads and acknowledgements.
//
// Held is every frame that sets a parameter (every frame the send queue
// keys, but for the poll, the identify reply and requests), the upload of a
// whole state (F2 00) and an EQ reset or copy, each held as the parameters
// it sets whatever the store held. Each
// parameter is held once, under the send queue's key without a route, and
// under the channels its payload stores into. Until the acknowledgement, a
// console message of a held parameter is not applied, and after any other
// message the held edits it could have changed are applied again through
// the receive dispatch: those of the parameters and channels it touched.
// An action the user sends that stores into channels (an EQ reset, a copy)
// is held as the parameters it sets; the held edits of those channels take
// what it left.
//
// An edit of a linked input that the store copied into the partner keeps
// the partner's value as the console holds it, until the console takes the
// edit: should the console end the link first, it sets the edited channel
// alone, and the partner gets its own value back. For that the page sends
// an edit before it copies it into the partner's record.
// GUI thread only.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

namespace communication {

class PendingEdits
{
public:
    // What one console message stored, as the receive dispatch reports it.
    struct Touch {
        QSet<QByteArray> keys;
        QSet<int> channels;
        bool all = false;
        void clear()
        {
            keys.clear();
            channels.clear();
            all = false;
        }
        bool isEmpty() const { return !all && keys.isEmpty() && channels.isEmpty(); }
    };

    // A frame the window sends; false when it is not an edit held here.
    bool sent(const QByteArray &frame);
    // The console acknowledged this frame; an older frame of the same
    // parameter settles nothing.
    void acknowledged(const QByteArray &frame);
    void clear();

    bool isEmpty() const { return byKey.isEmpty(); }
    // Parameters held.
    int size() const { return byKey.size(); }
    // A console message of a parameter the user edited since: not applied.
    bool holds(const QByteArray &payload) const;
    // The payloads of the held edits that a message which touched t could
    // have changed, oldest first, routed as they were sent.
    QList<QByteArray> touchedBy(const Touch &t) const;
    // Every held payload, oldest first.
    QList<QByteArray> payloads() const;

    // A console value of a held parameter, not applied: what the console
    // holds of it, and of a linked partner, before it takes the edit.
    void consoleValueHeld(const QByteArray &payload);
    // After a console message that touched t was applied, before the held
    // edits go back: the partner values the edits no longer reach (the
    // console ended their link before it took them), to be applied first.
    QList<QByteArray> partnersLeft(const Touch &t);

    // The key a payload's parameter is held under: the send queue's key of
    // the message, without a route. Empty when the payload sets no single
    // parameter.
    static QByteArray keyOf(const QByteArray &payload);
    // The parameters a whole-state upload (F2 00 and its data items) sets,
    // each as the payload the program sends for it, built from the store
    // as the upload leaves it. The store keeps what it held.
    static QList<QByteArray> uploadParts(const QByteArray &payload);
    // The same for a channel action (an EQ reset, a copy), the store as the
    // page left it after applying the action itself.
    static QList<QByteArray> actionParts(const QByteArray &payload);

private:
    struct Entry {
        QByteArray payload;
        QByteArray frame;
        qint64 order = 0;
        QVector<int> channels;
        bool everyChannel = false; // it stores into channels no message names
        bool block = false;        // it stores more of a channel than one parameter
        // The link partner the store copied the edit into (-1: none), its
        // parameter's key and its value as the console holds it.
        int partner = -1;
        QByteArray partnerKey;
        QByteArray partnerValue;
        // Older frames of the parameter, sent while linked, not yet taken.
        QVector<QByteArray> olderFrames;
    };
    // An action that stores into channels (an EQ reset, a copy): the held
    // edits of those channels are what the page left in the store now, so
    // that applying them again after a console message keeps the action.
    void restateHeld(const QByteArray &payload);
    // single: the frame sets this one parameter.
    void hold(const QByteArray &key, const QByteArray &payload, const QByteArray &frame, qint64 order, bool single);
    void drop(const QByteArray &key);
    void forgetPartner(const QByteArray &key);
    // Partners whose link the store no longer shows: the user changed it.
    void forgetUnlinkedPartners();
    QList<QByteArray> inOrder(const QSet<QByteArray> &keys) const;

    QHash<QByteArray, Entry> byKey;
    QHash<int, QSet<QByteArray>> byChannel;
    QSet<QByteArray> everyChannelKeys;
    QHash<int, QSet<QByteArray>> blocksByChannel;
    QHash<QByteArray, QVector<QByteArray>> byFrame;
    QSet<QByteArray> partnered;
    QHash<QByteArray, QByteArray> olderFrameKeys; // older frame -> its parameter
    qint64 nextOrder = 0;
};

} // namespace communication
