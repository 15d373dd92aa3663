#pragma once
// Console stand-in scripts for long frames: a frame sent as E1 batch pieces,
// all of them or a chosen few, as a console on a serial link does.
#include <QByteArray>
#include <QList>

#include "batchassembly.h"

namespace zptest {
class ConsoleStandIn;

// Number of pieces a console payload's frame takes at pieceSize bytes a piece.
int pieceCount(const QByteArray &payload, int pieceSize = BatchAssembly::PieceSize);
// Sends the frame of payload (sequence seq) cut into E1 pieces; indices
// (1-based) picks which pieces go out in that order, empty sends all in order.
void sendInPieces(ConsoleStandIn &console, const QByteArray &payload, const QList<int> &indices = {},
                  int pieceSize = BatchAssembly::PieceSize, int seq = 77);
} // namespace zptest
