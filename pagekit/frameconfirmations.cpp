#include "frameconfirmations.h"

#include "log.h"

namespace {
// Live registries, the newest last.
QList<FrameConfirmations *> &registries()
{
    static QList<FrameConfirmations *> list;
    return list;
}
} // namespace

FrameConfirmations::FrameConfirmations(Present present) : m_present(std::move(present))
{
    registries().append(this);
}

FrameConfirmations::~FrameConfirmations()
{
    registries().removeOne(this);
}

FrameConfirmations *FrameConfirmations::current()
{
    return registries().isEmpty() ? nullptr : registries().last();
}

void FrameConfirmations::await(const QByteArray &frame, const QString &text, Open open)
{
    if (frame.isEmpty() || !open)
        return;
    m_waiting.append({frame, text, std::move(open)});
}

void FrameConfirmations::acknowledged(const QByteArray &frame)
{
    for (int i = 0; i < m_waiting.size(); ++i) {
        if (!settles(frame, m_waiting.at(i).frame))
            continue;
        // Taken out first: the box's own event loop may take the next
        // acknowledgement, or the link's reset.
        const Waiting due = m_waiting.takeAt(i);
        if (m_present)
            m_present(due.text, due.open);
        else
            due.open();
        return;
    }
}

void FrameConfirmations::clear()
{
    if (!m_waiting.isEmpty())
        ZP_LOG() << m_waiting.size() << " confirmation(s) dropped with the link";
    m_waiting.clear();
}

bool FrameConfirmations::settles(const QByteArray &acked, const QByteArray &frame)
{
    // The link acknowledges a frame it sent in pieces itself, after its last piece.
    return acked == frame;
}

namespace PageRules {

void confirmWhenAcknowledged(const QByteArray &frame, const QString &text, FrameConfirmations::Open open)
{
    if (frame.isEmpty())
        return;
    FrameConfirmations *registry = FrameConfirmations::current();
    if (!registry) {
        ZP_LOG() << "no confirmation registry, box not shown: " << text;
        return;
    }
    registry->await(frame, text, std::move(open));
}

} // namespace PageRules
