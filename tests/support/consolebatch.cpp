/*
 * Builds a payload's whole frame and cuts it into pieces, each headed by E1, the piece total and
 * its 1-based index.
 */
#include "consolebatch.h"

#include "consolestandin.h"

namespace zptest {

int pieceCount(const QByteArray &payload, int pieceSize)
{
    // Rounds up: with 100-byte pieces a 201-byte frame takes (201 + 99) / 100 = 3.
    return (makeFrame(0, payload).size() + pieceSize - 1) / pieceSize;
}

void sendInPieces(ConsoleStandIn &console, const QByteArray &payload, const QList<int> &indices, int pieceSize,
                  int seq)
{
    const QByteArray frame = makeFrame(seq, payload);
    const int total = (frame.size() + pieceSize - 1) / pieceSize;
    QList<int> order = indices;
    if (order.isEmpty())
        for (int i = 1; i <= total; ++i)
            order << i;
    for (int i : order) {
        QByteArray piece("\xE1", 1);
        piece.append(char(total)).append(char(i)).append(frame.mid((i - 1) * pieceSize, pieceSize));
        console.sendFrame(piece);
    }
}

} // namespace zptest
