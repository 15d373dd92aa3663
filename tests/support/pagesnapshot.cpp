#include "pagesnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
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

namespace {

QString widgetPath(const QWidget *w, const QWidget *root)
{
    QStringList parts;
    for (const QObject *o = w; o && o != root; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty() && o->parent()) {
            int place = 0;
            for (const QObject *sibling : o->parent()->children()) {
                if (sibling == o)
                    break;
                if (sibling->metaObject() == o->metaObject())
                    ++place;
            }
            name = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(place);
        }
        parts.prepend(name);
    }
    return parts.isEmpty() ? QStringLiteral(".") : parts.join(QLatin1Char('/'));
}

void addStates(QStringList &out, const QWidget *w, const QWidget *root)
{
    const QString at = widgetPath(w, root) + QLatin1Char(' ');
    out << at + "enabled=" + QString::number(w->isEnabled());
    out << at + "visible=" + QString::number(w == root ? w->isVisible() : w->isVisibleTo(root));
    out << at + "sheet=" + w->styleSheet();
    if (w == root)
        out << at + "title=" + w->windowTitle();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
        out << at + "text=" + b->text();
        if (b->isCheckable())
            out << at + "checked=" + QString::number(b->isChecked());
    }
    if (const auto *l = qobject_cast<const QLabel *>(w))
        out << at + "text=" + l->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        out << at + "text=" + e->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        out << at + "title=" + g->title();
    if (const auto *s = qobject_cast<const QAbstractSlider *>(w))
        out << at + QStringLiteral("value=%1 of %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        out << at + "text=" + s->text();
    if (const auto *s = qobject_cast<const QStackedWidget *>(w))
        out << at + "page=" + QString::number(s->currentIndex());
    if (const auto *list = qobject_cast<const QListWidget *>(w))
        for (int r = 0; r < list->count(); ++r)
            out << at + QStringLiteral("row%1=%2 hidden=%3").arg(r).arg(list->item(r)->text()).arg(list->item(r)->isHidden());
}

} // namespace

QStringList widgetStates(const QWidget *root)
{
    QStringList out;
    addStates(out, root, root);
    for (const QWidget *w : root->findChildren<QWidget *>())
        addStates(out, w, root);
    return out;
}

} // namespace zptest
