#pragma once
// The user's edits that the console has not acknowledged yet, as the window
// sees them: noted when a page sends the frame, settled when the console's
// acknowledgement of that very frame is taken, in the one order in which
// the window takes payloads and acknowledgements. Until then the edited
// parameter keeps the user's value whatever the console sends before it:
// a console value of that parameter is not applied, and after anything
// else that may carry it (a partner's mirrored value, a row, a block, a
// dump, a scene) the edits are applied again. Tracked are channel values
// (routed or not) and the upload of a whole state (F2 00). GUI thread only.
#include <QByteArray>
#include <QList>

namespace communication {

class PendingEdits
{
public:
    // A frame the window sends; false when it is not an edit tracked here.
    bool sent(const QByteArray &frame);
    // The console acknowledged this frame; an older frame of the same
    // parameter settles nothing.
    void acknowledged(const QByteArray &frame);
    void clear();

    bool isEmpty() const { return edits.isEmpty(); }
    int size() const { return edits.size(); }
    // A console value of a parameter the user edited since: not applied.
    bool supersedes(const QByteArray &payload) const;
    // The payloads of the edits, oldest first, to apply again.
    QList<QByteArray> payloads() const;

private:
    struct Edit {
        QByteArray key;
        QByteArray frame;
        QByteArray payload;
    };
    QList<Edit> edits; // oldest first; one per parameter
};

} // namespace communication
