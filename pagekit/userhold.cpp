#include "userhold.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "chartview.h"

namespace {

bool within(const QWidget *w, const QWidget *root)
{
    return w && root && (w == root || root->isAncestorOf(w));
}

// The widget the mouse went down on and is held on, and for a slider the
// labels beside it that its moves set (its value labels).
class PressWatch : public QObject
{
public:
    static PressWatch &instance()
    {
        static PressWatch *watch = [] {
            auto *w = new PressWatch;
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }

    QWidget *pressed() const { return m_pressed; }
    // The held slider: pressed, its handle down, on show.
    QAbstractSlider *slider() const
    {
        auto *s = qobject_cast<QAbstractSlider *>(m_pressed.data());
        return s && s->isSliderDown() && s->isVisible() ? s : nullptr;
    }
    // The held chart: pressed on a handle, on show.
    Chartview *chart() const
    {
        auto *c = qobject_cast<Chartview *>(m_pressed.data());
        return c && c->isDragging() && c->isVisible() ? c : nullptr;
    }
    // The labels the user's moves of the held slider changed.
    QList<QLabel *> valueLabels()
    {
        QList<QLabel *> out;
        if (!slider())
            return out;
        for (int i = 0; i < near.size(); ++i) {
            QLabel *l = near[i];
            if (l && (following[i] || l->text() != texts[i])) {
                following[i] = true;
                out << l;
            }
        }
        return out;
    }
    // What the labels beside the slider show now is the store's or the
    // user's as decided: a later change is the user's again.
    void looked()
    {
        for (int i = 0; i < near.size(); ++i)
            texts[i] = near[i] ? near[i]->text() : QString();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Passed on to the parents while ignored: the last one took it.
            if (o->isWidgetType())
                press(static_cast<QWidget *>(o));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(e)->buttons() == Qt::NoButton)
                press(nullptr);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void press(QWidget *w)
    {
        if (w == m_pressed)
            return;
        m_pressed = w;
        near.clear();
        texts.clear();
        following.clear();
        auto *s = qobject_cast<QAbstractSlider *>(w);
        if (!s || !s->parentWidget())
            return;
        for (QLabel *l : s->parentWidget()->findChildren<QLabel *>()) {
            near << l;
            texts << l->text();
            following << false;
        }
    }

    QPointer<QWidget> m_pressed;
    QVector<QPointer<QLabel>> near;
    QVector<QString> texts;
    QVector<bool> following;
};

// The line edit the user is typing into, nullptr for none.
QLineEdit *typedInto()
{
    QWidget *focus = QApplication::focusWidget();
    auto *edit = qobject_cast<QLineEdit *>(focus);
    if (!edit && qobject_cast<QAbstractSpinBox *>(focus))
        edit = focus->findChild<QLineEdit *>();
    return edit && edit->isModified() && !edit->isReadOnly() && edit->isVisible() ? edit : nullptr;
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

} // namespace

void UserHold::watchPresses()
{
    PressWatch::instance();
}

UserHold::UserHold(QWidget *r) : root(r)
{
    if (!r)
        return;
    PressWatch &watch = PressWatch::instance();
    if (QAbstractSlider *s = watch.slider(); within(s, r)) {
        Held h;
        h.widget = s;
        h.value = s->value();
        held.append(h);
        for (QLabel *l : watch.valueLabels()) {
            Held t;
            t.widget = l;
            t.text = l->text();
            held.append(t);
        }
    }
    if (QLineEdit *edit = typedInto(); within(edit, r)) {
        Held h;
        h.widget = edit;
        h.text = edit->text();
        h.cursor = edit->cursorPosition();
        held.append(h);
    }
    if (QComboBox *box = openCombo(); within(box, r)) {
        Held h;
        h.widget = box;
        h.value = box->currentIndex();
        held.append(h);
    }
    selectedPoint = Chartview::chartSelectedPoint;
    if (Chartview *c = watch.chart(); within(c, r)) {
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
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text() != h.text)
                label->setText(h.text);
        }
    }
    if (root)
        PressWatch::instance().looked();
    for (const Drag &d : drags) {
        Chartview *c = d.chart;
        if (!c)
            continue;
        GEQ_Data g = c->getGEQData();
        if (d.point >= 0 && d.point < chartmath::MaxBands) {
            if (g.gain[d.point] == d.gain && g.q[d.point] == d.q && g.freq[d.point] == float(d.freq))
                continue; // the redraw left the chart alone
            g.gain[d.point] = d.gain;
            g.q[d.point] = d.q;
            g.freq[d.point] = float(d.freq);
        } else if (d.point == chartmath::LowCutPoint || d.point == chartmath::HighCutPoint) {
            float &cut = g.cutFreq[d.point == chartmath::LowCutPoint ? 0 : 1];
            if (cut == float(d.freq))
                continue;
            cut = float(d.freq);
        } else {
            continue;
        }
        const QSignalBlocker block(c);
        c->setGEQData(g);
    }
    // A chart loaded anew drops its selection: it is put back. A handle the
    // redraw selected (a console's EQ change) stays, unless a band is dragged.
    const int now = Chartview::chartSelectedPoint;
    if (root && now != selectedPoint && (now == -1 || !drags.isEmpty())) {
        // Rare: only then are the charts looked for.
        Chartview::chartSelectedPoint = selectedPoint;
        for (Chartview *c : root->findChildren<Chartview *>()) {
            if (!c->isVisible())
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
    PressWatch &watch = PressWatch::instance();
    if (QAbstractSlider *s = watch.slider(); within(s, root)) {
        out << s;
        for (QLabel *l : watch.valueLabels())
            out << l;
    }
    if (QLineEdit *edit = typedInto(); within(edit, root)) {
        out << edit;
        if (auto *box = qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            out << box;
    }
    if (QComboBox *box = openCombo(); within(box, root))
        out << box;
    if (Chartview *c = watch.chart(); within(c, root))
        out << c;
    return out;
}

bool UserHold::anyHeld()
{
    PressWatch &watch = PressWatch::instance();
    return watch.slider() || watch.chart() || typedInto() || openCombo();
}
