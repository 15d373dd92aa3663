#include "userhold.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "chartview.h"

namespace {

bool within(const QWidget *w, const QWidget *root)
{
    return w && root && (w == root || root->isAncestorOf(w));
}

// The line edit the user is typing into, nullptr for none.
QLineEdit *typedInto()
{
    QWidget *focus = QApplication::focusWidget();
    auto *edit = qobject_cast<QLineEdit *>(focus);
    if (!edit && qobject_cast<QAbstractSpinBox *>(focus))
        edit = focus->findChild<QLineEdit *>();
    return edit && edit->isModified() && !edit->isReadOnly() ? edit : nullptr;
}

// The combo box whose list is open, nullptr for none.
QComboBox *openCombo()
{
    QWidget *popup = QApplication::activePopupWidget();
    for (QWidget *w = popup; w; w = w->parentWidget())
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box;
    return nullptr;
}

// The sliders and charts under w, w included, leaving out hidden widgets and
// all under them: what is hidden is under no one's hand. One walk over the
// widgets only, as a redraw runs it on a whole page at every refresh.
void shownControls(QWidget *w, QList<QAbstractSlider *> &sliders, QList<Chartview *> &charts)
{
    if (auto *s = qobject_cast<QAbstractSlider *>(w))
        sliders.append(s);
    else if (auto *c = qobject_cast<Chartview *>(w))
        charts.append(c);
    for (QObject *o : w->children()) {
        if (!o->isWidgetType())
            continue;
        auto *child = static_cast<QWidget *>(o);
        if (!child->isHidden())
            shownControls(child, sliders, charts);
    }
}

} // namespace

UserHold::UserHold(QWidget *root)
{
    if (!root)
        return;
    QList<QAbstractSlider *> sliders;
    QList<Chartview *> shownCharts;
    shownControls(root, sliders, shownCharts);
    for (QAbstractSlider *s : sliders) {
        if (s->isSliderDown()) {
            Held h;
            h.widget = s;
            h.value = s->value();
            held.append(h);
        }
    }
    if (QLineEdit *edit = typedInto(); within(edit, root)) {
        Held h;
        h.widget = edit;
        h.text = edit->text();
        h.cursor = edit->cursorPosition();
        held.append(h);
    }
    if (QComboBox *box = openCombo(); within(box, root)) {
        Held h;
        h.widget = box;
        h.value = box->currentIndex();
        held.append(h);
    }
    selectedPoint = Chartview::chartSelectedPoint;
    for (Chartview *c : shownCharts) {
        charts.append(c);
        if (!c->isDragging())
            continue;
        Drag d;
        d.chart = c;
        d.point = selectedPoint;
        const GEQ_Data g = c->getGEQData();
        if (d.point >= 0 && d.point < chartmath::MaxBands) {
            d.gain = g.gain[d.point];
            d.q = g.q[d.point];
            d.freq = int(g.freq[d.point]);
        } else if (d.point == chartmath::LowCutPoint || d.point == chartmath::HighCutPoint) {
            d.freq = int(g.cutFreq[d.point == chartmath::LowCutPoint ? 0 : 1]);
        }
        drags.append(d);
    }
}

UserHold::~UserHold()
{
    for (const Held &h : held) {
        QWidget *w = h.widget;
        if (!w)
            continue;
        const QSignalBlocker block(w);
        if (auto *s = qobject_cast<QAbstractSlider *>(w)) {
            if (s->value() != h.value)
                s->setValue(h.value);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (edit->text() != h.text) {
                // The owning spin box must not hear of it either.
                const QSignalBlocker blockOwner(edit->parentWidget());
                edit->setText(h.text);
                edit->setModified(true);
                edit->setCursorPosition(h.cursor);
            }
        } else if (auto *box = qobject_cast<QComboBox *>(w)) {
            if (box->currentIndex() != h.value)
                box->setCurrentIndex(h.value);
        }
    }
    for (const Drag &d : drags) {
        Chartview *c = d.chart;
        if (!c)
            continue;
        GEQ_Data g = c->getGEQData();
        if (d.point >= 0 && d.point < chartmath::MaxBands) {
            g.gain[d.point] = d.gain;
            g.q[d.point] = d.q;
            g.freq[d.point] = float(d.freq);
        } else if (d.point == chartmath::LowCutPoint || d.point == chartmath::HighCutPoint) {
            g.cutFreq[d.point == chartmath::LowCutPoint ? 0 : 1] = float(d.freq);
        } else {
            continue;
        }
        const QSignalBlocker block(c);
        c->setGEQData(g);
    }
    // A chart loaded anew drops its selection: it is put back. A handle the
    // redraw selected (a console's EQ change) stays, unless a band is dragged.
    const int now = Chartview::chartSelectedPoint;
    if (now != selectedPoint && (now == -1 || !drags.isEmpty())) {
        Chartview::chartSelectedPoint = selectedPoint;
        for (Chartview *c : charts) {
            if (!c || !c->isVisible())
                continue;
            const QSignalBlocker block(c);
            c->setSelectedPoint(selectedPoint);
        }
    }
}

bool UserHold::isEmpty() const
{
    return held.isEmpty() && drags.isEmpty();
}

QList<QWidget *> UserHold::heldWidgets(const QWidget *root)
{
    QList<QWidget *> out;
    if (!root)
        return out;
    QList<QAbstractSlider *> sliders;
    QList<Chartview *> charts;
    shownControls(const_cast<QWidget *>(root), sliders, charts);
    for (QAbstractSlider *s : sliders)
        if (s->isSliderDown())
            out << s;
    if (QLineEdit *edit = typedInto(); within(edit, root)) {
        out << edit;
        if (auto *box = qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            out << box;
    }
    if (QComboBox *box = openCombo(); within(box, root))
        out << box;
    for (Chartview *c : charts)
        if (c->isDragging())
            out << c;
    return out;
}
