#include "pagesnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "chartview.h"
#include "dslider.h"
#include "levelmeter.h"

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

QString pathOf(const QWidget *w, const QWidget *page)
{
    QStringList parts;
    for (const QObject *o = w; o && o != page; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty() && o->parent())
            name = QString::fromLatin1(o->metaObject()->className()) + "#"
                   + QString::number(o->parent()->children().indexOf(const_cast<QObject *>(o)));
        parts.prepend(name);
    }
    return parts.join('/');
}

bool insideMeter(const QWidget *w, const QWidget *page)
{
    for (const QWidget *p = w; p && p != page; p = p->parentWidget())
        if (qobject_cast<const LevelMeter *>(p))
            return true;
    return false;
}

QString shown(const QWidget *w)
{
    QStringList f;
    f << QString::fromLatin1(w->metaObject()->className());
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        f << "text=" + b->text() << "checked=" + QString::number(b->isChecked());
    if (auto *l = qobject_cast<const QLabel *>(w))
        f << "text=" + l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        f << "text=" + e->text();
    if (auto *s = qobject_cast<const QAbstractSlider *>(w))
        f << "value=" + QString::number(s->value());
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(w))
        f << "value=" + QString::number(d->value(), 'f', 6);
    else if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        f << "text=" + s->text();
    if (auto *c = qobject_cast<const QComboBox *>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        f << "items=" + items.join('|') << "current=" + QString::number(c->currentIndex());
    }
    if (auto *t = qobject_cast<const QTabWidget *>(w))
        f << "tab=" + QString::number(t->currentIndex());
    f << "enabled=" + QString::number(w->isEnabled()) << "hidden=" + QString::number(w->isHidden())
      << "sheet=" + w->styleSheet();
    return f.join(' ');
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

QStringList fullPageSnapshot(const QWidget *page)
{
    QStringList out;
    out << "page " + shown(page);
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (w->window() != page->window() || insideMeter(w, page))
            continue;
        out << pathOf(w, page) + " " + shown(w);
    }
    return out;
}

QStringList chartSnapshot(const Chartview *chart)
{
    const GEQ_Data d = chart->getGEQData();
    QStringList out;
    out << "bands " + QString::number(d.bandCount) << "bypass " + QString::number(chart->isBypassed());
    for (int b = 0; b < d.bandCount && b < chartmath::MaxBands; ++b)
        out << QStringLiteral("band %1 gain %2 q %3 freq %4 type %5")
                   .arg(b)
                   .arg(double(d.gain[b]), 0, 'f', 3)
                   .arg(double(d.q[b]), 0, 'f', 3)
                   .arg(double(d.freq[b]), 0, 'f', 1)
                   .arg(d.type[b]);
    for (int side = 0; side < 2; ++side)
        out << QStringLiteral("cut %1 freq %2 type %3").arg(side).arg(double(d.cutFreq[side]), 0, 'f', 1).arg(d.cutType[side]);
    return out;
}

} // namespace zptest
