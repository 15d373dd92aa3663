#pragma once
// Kinds of received payload that the window treats apart.
#include <QByteArray>

namespace communication {

// A status report (F2 F5): meters and the slave unit's presence.
bool isStatusReport(const QByteArray &payload);

// A payload after which the window redraws whole pages: a dump, the slave
// unit's block (also relayed), a scene, a copy, a link pair or the link mode.
bool redrawsPages(const QByteArray &payload);

} // namespace communication
