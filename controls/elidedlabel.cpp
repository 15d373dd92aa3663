/*
 * Shows a text cut to the label's width and keeps the whole of it beside the cut one. Resizing,
 * showing, hiding and font or style changes all cut afresh from the whole text, so a wider label
 * regains what it lost.
 */
#include "elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
}

void ElidedLabel::setWholeText(const QString &text)
{
    if (text == wholeText())
        return;
    m_whole = text;
    elide();
    updateGeometry();
}

QString ElidedLabel::wholeText() const
{
    // A text that differs from the last cut was set through QLabel::setText, and so counts as
    // whole.
    return text() == m_shown ? m_whole : text();
}

QSize ElidedLabel::sizeHint() const
{
    // QLabel's hint for what it shows, widened by what was cut off.
    QSize s = QLabel::sizeHint();
    const QFontMetrics fm(font());
    // If 60 px of a 100 px text show, the hint grows by 40.
    s.rwidth() += qMax(0, lineWidth(fm, wholeText()) - lineWidth(fm, text()));
    return s;
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for the ellipsis, whatever the text.
    QSize s = QLabel::minimumSizeHint();
    s.setWidth(width() - contentsRect().width() + 2 * margin() + fontMetrics().horizontalAdvance(QChar(0x2026)));
    return s;
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    elide();
}

void ElidedLabel::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

int ElidedLabel::lineWidth(const QFontMetrics &fm, const QString &text)
{
    // As QLabel measures its text (trailing blanks take no room).
    return fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, text).width();
}

void ElidedLabel::elide()
{
    // Must precede the change of m_shown, which wholeText() compares with.
    m_whole = wholeText();
    const QFontMetrics fm = fontMetrics();
    const int room = qMax(0, contentsRect().width() - 2 * margin());
    // A hidden label holds the whole text; showEvent cuts it again.
    m_shown = !isVisible() || lineWidth(fm, m_whole) <= room ? m_whole : fm.elidedText(m_whole, Qt::ElideRight, room);
    if (m_shown != text())
        QLabel::setText(m_shown);
}
