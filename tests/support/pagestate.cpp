/*
 * Flattens a widget tree into a sorted map of "path property" keys and compares two such maps.
 * pageState walks down from the root, building each path from childSegments and recording general
 * and class-specific state per widget. widgetsByPath and widgetPath use the same segments, so
 * their paths match the keys. diffPageStates then reports what differs, folding everything beneath
 * a widget shown on one side only into a single line.
 */
#include "pagestate.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include "chartview.h"
#include "levelmeter.h"

namespace zptest {

namespace {

const QString RootPath = QStringLiteral(".");

QString segmentName(const QWidget *w)
{
    const QString name = w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// The widget children of w that are no windows of their own (dialogs and
// popups are pages of their own), each with its path segment.
QVector<QPair<QWidget *, QString>> childSegments(const QWidget *w)
{
    // Names are counted first, so only shared ones get a number: two unnamed QLabels become
    // "QLabel#0" and "QLabel#1", a single one stays "QLabel". Hidden widgets and meters count too,
    // so hiding a sibling does not renumber the rest.
    QVector<QPair<QWidget *, QString>> kids;
    QHash<QString, int> count;
    for (QObject *o : w->children()) {
        auto *kid = qobject_cast<QWidget *>(o);
        if (!kid || kid->isWindow())
            continue;
        const QString name = segmentName(kid);
        kids.append({kid, name});
        ++count[name];
    }
    QHash<QString, int> seen;
    for (auto &k : kids)
        if (count.value(k.second) > 1)
            k.second += QLatin1Char('#') + QString::number(seen[k.second]++);
    return kids;
}

QString join(const QString &path, const QString &segment)
{
    // The root's "." is dropped from longer paths: its child "box" is "box", and a label in that
    // is "box/label".
    return path == RootPath ? segment : path + QLatin1Char('/') + segment;
}

QString num(float v)
{
    // Six significant digits hide differences smaller than that; 1000.0f reads "1000".
    return QString::number(double(v), 'g', 6);
}

QString chartText(const Chartview *c)
{
    const GEQ_Data d = c->getGEQData();
    QStringList parts;
    parts << QStringLiteral("bands=%1").arg(d.bandCount);
    // The loop is held to 0..31 bands whatever bandCount says, while "bands=" prints the count as
    // stored.
    for (int i = 0; i < qBound(0, int(d.bandCount), 31); ++i)
        parts << QStringLiteral("%1:%2Hz/%3dB/q%4/t%5").arg(i).arg(num(d.freq[i]), num(d.gain[i]), num(d.q[i])).arg(d.type[i]);
    parts << QStringLiteral("cuts=%1/t%2,%3/t%4").arg(num(d.cutFreq[0])).arg(d.cutType[0]).arg(num(d.cutFreq[1])).arg(d.cutType[1]);
    return parts.join(QLatin1Char(' '));
}

// The first matching class decides which properties are written; a widget of no listed class adds
// nothing here.
void addClassState(const QWidget *w, const QString &path, PageState &out)
{
    const auto put = [&](const char *property, const QString &value) {
        out.insert(path + QLatin1Char(' ') + QLatin1String(property), value);
    };
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        put("text", b->text());
        if (b->isCheckable())
            put("checked", QString::number(b->isChecked()));
    } else if (auto *l = qobject_cast<const QLabel *>(w)) {
        put("text", l->text());
    } else if (auto *s = qobject_cast<const QAbstractSlider *>(w)) {
        // A scroll bar is where the user scrolled to: the page's choice.
        if (!qobject_cast<const QScrollBar *>(s)) {
            put("value", QString::number(s->value()));
            put("range", QStringLiteral("%1..%2").arg(s->minimum()).arg(s->maximum()));
        }
    } else if (auto *sb = qobject_cast<const QAbstractSpinBox *>(w)) {
        put("text", sb->text());
    } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
        // A spin box's inner line edit is skipped, as the spin box already reports that text.
        if (!qobject_cast<const QAbstractSpinBox *>(e->parentWidget()))
            put("text", e->text());
    } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
        put("count", QString::number(c->count()));
        put("index", QString::number(c->currentIndex()));
        put("current", c->currentText());
    } else if (auto *t = qobject_cast<const QTabWidget *>(w)) {
        put("index", QString::number(t->currentIndex()));
    } else if (auto *st = qobject_cast<const QStackedWidget *>(w)) {
        put("index", QString::number(st->currentIndex()));
    } else if (auto *lw = qobject_cast<const QListWidget *>(w)) {
        QStringList items;
        for (int i = 0; i < lw->count(); ++i)
            if (!lw->item(i)->isHidden())
                items << lw->item(i)->text();
        put("items", items.join(QLatin1Char(',')));
    } else if (auto *chart = qobject_cast<const Chartview *>(w)) {
        put("eq", chartText(chart));
    }
}

void addWidget(const QWidget *w, const QString &path, PageState &out)
{
    out.insert(path + QStringLiteral(" visible"), QStringLiteral("1"));
    // Qt sets WA_ForceDisabled on a widget disabled by its own setEnabled call, not on children
    // that merely inherit it, so a disabled group gives one entry instead of one per child.
    if (w->testAttribute(Qt::WA_ForceDisabled))
        out.insert(path + QStringLiteral(" enabled"), QStringLiteral("0"));
    if (!w->styleSheet().isEmpty())
        out.insert(path + QStringLiteral(" style"), w->styleSheet());
    addClassState(w, path, out);
}

void walk(const QWidget *root, const QWidget *w, const QString &path, const PageStateOptions &options, PageState &out)
{
    addWidget(w, path, out);
    for (const auto &kid : childSegments(w)) {
        const QString p = join(path, kid.second);
        // Skipped widgets leave no entry at all, whereas a hidden one below still records
        // "visible" as 0.
        if (isMeter(kid.first) || options.leftOutPaths.contains(p) || (options.leftOut && options.leftOut(kid.first)))
            continue;
        // isVisibleTo asks whether the widget would show if root were shown, so a page can be read
        // without being on screen. The walk stops at a hidden widget, leaving its contents out of
        // the state.
        if (!kid.first->isVisibleTo(root)) {
            out.insert(p + QStringLiteral(" visible"), QStringLiteral("0"));
            continue;
        }
        walk(root, kid.first, p, options, out);
    }
}

// Unlike walk, this skips neither hidden widgets nor meters.
void collect(QWidget *w, const QString &path, QMap<QString, QWidget *> &out)
{
    out.insert(path, w);
    for (const auto &kid : childSegments(w))
        collect(kid.first, join(path, kid.second), out);
}

} // namespace

bool isMeter(const QWidget *w)
{
    return w->inherits("LevelMeter") || w->objectName().contains(QLatin1String("meter"), Qt::CaseInsensitive);
}

// Climbs from w to root, looking up each segment among the parent's children so that the "#"
// numbers agree with the walk. Gives "." for root itself, and an empty string when root is not an
// ancestor or a separate window lies on the way.
QString widgetPath(const QWidget *root, const QWidget *w)
{
    QStringList segments;
    for (const QWidget *at = w; at && at != root; at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        if (!parent)
            return QString();
        QString segment;
        for (const auto &kid : childSegments(parent))
            if (kid.first == at)
                segment = kid.second;
        if (segment.isEmpty())
            return QString(); // a window of its own
        segments.prepend(segment);
    }
    return segments.isEmpty() ? RootPath : segments.join(QLatin1Char('/'));
}

QMap<QString, QWidget *> widgetsByPath(QWidget *root)
{
    QMap<QString, QWidget *> out;
    collect(root, RootPath, out);
    return out;
}

PageState pageState(const QWidget *root, const PageStateOptions &options)
{
    // A null root gives an empty state.
    PageState out;
    if (root)
        walk(root, root, RootPath, options, out);
    return out;
}

QStringList diffPageStates(const PageState &shown, const PageState &fresh, const QString &prefix)
{
    const QString visible = QStringLiteral(" visible");
    // Cuts at the last space, because object names may contain spaces but property names do not.
    const auto pathOf = [](const QString &key) { return key.left(key.lastIndexOf(QLatin1Char(' '))); };
    // Widgets shown on one side only: their visibility is the difference.
    QStringList oneSided;
    QStringList keys = shown.keys();
    for (const QString &k : fresh.keys())
        if (!shown.contains(k))
            keys << k;
    // Sorting puts a parent's "visible" key before its children's, since a space sorts before "/".
    // underOneSided depends on this: it meets the ancestor first and drops the child's own
    // visibility line.
    std::sort(keys.begin(), keys.end());
    // A missing key reads as an empty string, so a widget absent from one side counts as one-sided
    // too.
    for (const QString &k : keys)
        if (k.endsWith(visible) && shown.value(k) != fresh.value(k))
            oneSided << pathOf(k);
    // If "box visible" is 1 against 0, that line stays, while "box text" and "box/label text" are
    // dropped.
    const auto underOneSided = [&](const QString &key) {
        const QString path = pathOf(key);
        for (const QString &p : oneSided) {
            if (path == p)
                return !key.endsWith(visible);
            // The added "/" keeps "tab" from also covering "tab2".
            if (p == RootPath || path.startsWith(p + QLatin1Char('/')))
                return true;
        }
        return false;
    };
    const auto shownValue = [](const PageState &s, const QString &k) {
        return s.contains(k) ? s.value(k) : QStringLiteral("(none)");
    };
    QStringList lines;
    for (const QString &k : keys) {
        // The contains test tells an empty value from a missing key, which value() alone would
        // treat as equal.
        if (shown.value(k) == fresh.value(k) && shown.contains(k) == fresh.contains(k))
            continue;
        if (underOneSided(k))
            continue;
        // Passing all four strings in one arg call keeps a "%1" inside a text or style sheet from
        // being replaced.
        lines << QStringLiteral("%1%2: shown %3, fresh %4").arg(prefix, k, shownValue(shown, k), shownValue(fresh, k));
    }
    return lines;
}

} // namespace zptest
