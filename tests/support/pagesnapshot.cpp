/*
 * Turns widget trees into "name=value" lines that tests can compare as whole lists. pageSnapshot
 * searches for three widget types itself, while the other functions print the map that pageState
 * gathers, which leaves out meters and what hidden widgets hold.
 */
#include "pagesnapshot.h"

#include <QLabel>
#include <QToolButton>

#include "chartview.h"
#include "dslider.h"
#include "pagestate.h"

namespace zptest {

QStringList pageSnapshot(const QWidget *page)
{
    // findChildren searches at every depth and returns hidden widgets too. Lines are grouped by
    // type, not sorted by name.
    QStringList out;
    for (const QToolButton *b : page->findChildren<QToolButton *>())
        out << b->objectName() + "=" + b->styleSheet();
    for (const DSlider *s : page->findChildren<DSlider *>())
        out << s->objectName() + "=" + QString::number(s->value());
    for (const QLabel *l : page->findChildren<QLabel *>())
        out << l->objectName() + "=" + l->text();
    return out;
}

QStringList widgetStates(const QWidget *root)
{
    QStringList out;
    const PageState state = pageState(root);
    // A QMap iterates in key order, so two equal states give the same list.
    for (auto it = state.cbegin(); it != state.cend(); ++it)
        out << it.key() + "=" + it.value();
    return out;
}

QStringList fullPageSnapshot(const QWidget *page)
{
    return widgetStates(page);
}

QStringList chartSnapshot(const Chartview *chart)
{
    return widgetStates(chart);
}

} // namespace zptest
