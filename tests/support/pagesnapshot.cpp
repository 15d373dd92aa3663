#include "pagesnapshot.h"

#include <QLabel>
#include <QToolButton>

#include "dslider.h"

namespace zptest {

QStringList pageSnapshot(const QWidget *page)
{
    QStringList out;
    for (const QToolButton *b : page->findChildren<QToolButton *>())
        out << b->objectName() + "=" + b->styleSheet();
    for (const DSlider *s : page->findChildren<DSlider *>())
        out << s->objectName() + "=" + QString::number(s->value());
    for (const QLabel *l : page->findChildren<QLabel *>())
        out << l->objectName() + "=" + l->text();
    return out;
}

} // namespace zptest
