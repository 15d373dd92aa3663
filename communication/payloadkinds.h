#pragma once
// Kinds of received payload that the paced delivery treats apart.
#include <QByteArray>

namespace communication {

// A status report (F2 F5): meters and the slave unit's presence.
bool isStatusReport(const QByteArray &payload);

// A payload after which the window redraws whole pages: a dump, the slave
// unit's block (also relayed), a scene, a copy, a link pair or the link mode.
bool redrawsPages(const QByteArray &payload);

// What a payload that sets the whole state of one unit is told apart by: a
// dump (F2 00), the slave unit's block (F2 C0), a relayed slave dump (E2
// route F2 00). Empty for every other payload.
QByteArray wholeStateKind(const QByteArray &payload);

} // namespace communication
