#include "batchassembly.h"

#include "log.h"

BatchAssembly::Result BatchAssembly::take(const QByteArray &p, QByteArray &whole)
{
    if (p.size() < 3)
        return Ignored;
    const int total = quint8(p[1]);
    const int index = quint8(p[2]);
    // Before the repeat rule: piece 0 would match m_lastIndex's "none seen".
    if (index == 0 || index > total) {
        ZP_LOG() << "batch piece " << index << " of " << total << ", batch dropped";
        reset();
        return Dropped;
    }
    if (index == m_lastIndex) {
        m_lastIndex = 0; // a piece repeated at once is dropped once
        return Repeated;
    }
    m_lastIndex = index;
    if (index == m_piecesTaken && index != 1) {
        ZP_LOG() << "batch piece " << index << " repeated, ignored";
        return Ignored;
    }
    if (index != 1 && index != m_piecesTaken + 1) {
        ZP_LOG() << "batch piece " << index << " out of order after " << m_piecesTaken << ", batch dropped";
        reset();
        return Dropped;
    }
    if (index == 1)
        m_buffer.clear();
    if (m_buffer.size() + p.size() - 3 > total * PieceSize) {
        ZP_LOG() << "batch larger than " << total << " pieces, dropped";
        reset();
        return Dropped;
    }
    m_piecesTaken = index;
    m_buffer.append(p.mid(3));
    if (index != total)
        return Held;
    whole = m_buffer;
    reset(); // the next piece 1 starts a new batch, even after a batch of one
    return Complete;
}

void BatchAssembly::reset()
{
    m_buffer.clear();
    m_lastIndex = 0;
    m_piecesTaken = 0;
}
