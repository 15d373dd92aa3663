#pragma once
// Long frames on a serial link travel as E1 pieces: E1, the piece count, the
// piece number (from 1) and at most PieceSize bytes of the frame. The pieces
// of a batch are taken in order; the last one hands the batch on whole.
#include <QByteArray>

class BatchAssembly
{
public:
    // Bytes of the frame one piece carries, either way.
    static constexpr int PieceSize = 200;

    enum Result {
        Held,     // taken, more pieces to come
        Complete, // the last piece taken: the batch is handed on
        Repeated, // the piece just taken, again at once: dropped, once
        Ignored,  // too short, or a later repeat of the piece taken last
        Dropped   // piece 0, out of order, past the count or too long: the batch is given up
    };

    // Takes one E1 payload; on Complete, whole holds the batch and the next
    // piece 1 starts a new one.
    Result take(const QByteArray &piece, QByteArray &whole);
    // Forgets the batch being reassembled.
    void reset();

    int piecesTaken() const { return m_piecesTaken; }
    int bufferedBytes() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    int m_lastIndex = 0;   // number of the last piece seen, 0 none
    int m_piecesTaken = 0; // pieces of the current batch taken in order
};
