#pragma once
// A one-line label for a text of any length: shown, it holds what fits in its
// width, cut at the right with "…"; hidden, the whole text. Its minimum width
// does not follow the text, so no text makes the window it sits in wider; its
// preferred width is the whole text's (bounded by maximumWidth), so the text
// gets its room back when there is some.
#include <QLabel>

class QFontMetrics;

class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // The whole text. A text set with QLabel::setText counts as one too.
    void setWholeText(const QString &text);
    QString wholeText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static int lineWidth(const QFontMetrics &fm, const QString &text);
    void elide();
    QString m_whole;
    QString m_shown; // what elide() last set
};
