#include "pagesnapshot.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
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
