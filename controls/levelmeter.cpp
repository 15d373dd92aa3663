#include "levelmeter.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <QVector>
#include <cmath>

// One per window. A level change of a meter whose kept face fits is painted
// with the meter opaque, and only while the window paints its back buffer:
// anything else that draws the widgets (grab, render) finds the meter as it
// always is and paints the ground under it. The widgets under such meters are
// watched while the window paints: one painted next to an opaque meter may
// have changed what lies under it, and the meter is painted again in full.
// A change of their style, palette, size or place drops the faces kept over
// them at once.
class MeterSync : public QObject
{
public:
    static MeterSync *of(LevelMeter *meter);
    void add(LevelMeter *meter);
    void remove(LevelMeter *meter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MeterSync(QWidget *window);
    void watchUnder(LevelMeter *meter);

    QWidget *const window;
    QVector<LevelMeter *> pending; // level changes waiting for the window's paint
    QVector<LevelMeter *> opaque;  // painted opaque in the paint under way
    QVector<LevelMeter *> suspect; // to be painted again in full
    QVector<LevelMeter *> meters;  // all whose ground is watched
    QSet<QObject *> watched;
    bool painting = false;
};

MeterSync::MeterSync(QWidget *window)
    : QObject(window)
    , window(window)
{
    window->installEventFilter(this);
    watched.insert(window);
}

MeterSync *MeterSync::of(LevelMeter *meter)
{
    QWidget *window = meter->window();
    if (meter->sync && meter->sync->window == window)
        return meter->sync;
    if (meter->sync) // the meter moved to another window
        meter->sync->remove(meter);
    meter->chainWatched = false;
    for (QObject *child : window->children())
        if (auto *s = dynamic_cast<MeterSync *>(child))
            return meter->sync = s;
    return meter->sync = new MeterSync(window);
}

void MeterSync::add(LevelMeter *meter)
{
    if (!meter->chainWatched)
        watchUnder(meter);
    if (!pending.contains(meter))
        pending.append(meter);
}

void MeterSync::remove(LevelMeter *meter)
{
    pending.removeAll(meter);
    meters.removeAll(meter);
    opaque.removeAll(meter);
    suspect.removeAll(meter);
}

void MeterSync::watchUnder(LevelMeter *meter)
{
    for (QWidget *w = meter->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (watched.contains(w))
            continue;
        watched.insert(w);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this](QObject *gone) { watched.remove(gone); });
    }
    meter->chainWatched = true;
    if (!meters.contains(meter))
        meters.append(meter);
}

bool MeterSync::eventFilter(QObject *object, QEvent *event)
{
    if (painting) {
        if (event->type() == QEvent::Paint && !opaque.isEmpty()) {
            auto *under = static_cast<QWidget *>(object);
            const QRegion &region = static_cast<QPaintEvent *>(event)->region();
            for (LevelMeter *m : qAsConst(opaque))
                if (!suspect.contains(m) && under->isAncestorOf(m)
                    && region.intersects(QRect(m->mapTo(under, QPoint()), m->size()).adjusted(-1, -1, 1, 1)))
                    suspect.append(m);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        for (LevelMeter *m : qAsConst(meters))
            if (static_cast<QWidget *>(object)->isAncestorOf(m))
                m->faceChanged();
        return false;
    default:
        break;
    }
    if (object != window || event->type() != QEvent::UpdateRequest || pending.isEmpty())
        return false;
    for (LevelMeter *m : qAsConst(pending))
        if (m->keptFaceFits()) {
            m->setAttribute(Qt::WA_OpaquePaintEvent, true);
            opaque.append(m);
        }
    pending.clear();
    if (opaque.isEmpty())
        return false;
    painting = true;
    static_cast<QObject *>(window)->event(event); // the window paints its back buffer
    painting = false;
    for (LevelMeter *m : qAsConst(opaque))
        m->setAttribute(Qt::WA_OpaquePaintEvent, false);
    opaque.clear();
    const QVector<LevelMeter *> again = suspect;
    suspect.clear();
    for (LevelMeter *m : again) {
        m->faceChanged();
        m->update();
    }
    return true;
}

LevelMeter::LevelMeter(QWidget *parent, const QColor &background, const QString &caption)
    : QWidget(parent)
    , leftValue(0)
    , rightValue(0)
    , minValue(0)
    , maxValue(127)
    , valueDim(15)
    , colorBg(background)
    , colorValue(Qt::white)
    , colorHigh(Qt::red)
    , colorMiddle(255, 180, 0)
    , colorLow(80, 255, 0)
    , colorText(210, 210, 210)
    , text(caption)
{
}

LevelMeter::~LevelMeter()
{
    if (sync)
        sync->remove(this);
}

QSize LevelMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize LevelMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void LevelMeter::setColorBg(const QColor &color)
{
    colorBg = color;
    faceChanged();
    update();
}

void LevelMeter::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void LevelMeter::setColorHigh(const QColor &color)
{
    colorHigh = color;
    faceChanged();
    update();
}

void LevelMeter::setColorLow(const QColor &color)
{
    colorLow = color;
    faceChanged();
    update();
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

double LevelMeter::clamp(double value) const
{
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

// A level that did not change draws nothing.
void LevelMeter::setLeftValue(double value)
{
    const double v = clamp(value);
    if (v == leftValue)
        return;
    const double old = leftValue;
    leftValue = v;
    levelsMoved(old, rightValue);
}

void LevelMeter::setRightValue(double value)
{
    const double v = clamp(value);
    if (v == rightValue)
        return;
    const double old = rightValue;
    rightValue = v;
    levelsMoved(leftValue, old);
}

void LevelMeter::levelsMoved(double oldLeft, double oldRight)
{
    if (!keptFaceFits()) {
        update();
        return;
    }
    const QRegion changed = levelRegion(oldLeft, oldRight);
    if (changed.isEmpty())
        return;
    update(changed);
    MeterSync::of(this)->add(this);
}

QRegion LevelMeter::levelRegion(double, double) const
{
    return rect();
}

bool LevelMeter::keptFaceFits() const
{
    return faceValid && faceWindow && faceWindow == window() && !isWindow() && isVisible()
           && size() == faceSize && face.devicePixelRatio() == devicePixelRatioF()
           && mapTo(faceWindow, QPoint()) == facePos;
}

QRect LevelMeter::toWidget(const QRectF &logical) const
{
    const qreal sx = width() / 100.0, sy = height() / 540.0;
    const QRectF r(logical.x() * sx, logical.y() * sy, logical.width() * sx, logical.height() * sy);
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool LevelMeter::inPaint(const QPaintEvent *event, const QRectF &logical) const
{
    return event->region().intersects(toWidget(logical));
}

void LevelMeter::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
    case QEvent::LayoutDirectionChange:
        faceChanged();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void LevelMeter::showEvent(QShowEvent *event)
{
    faceChanged();
    QWidget::showEvent(event);
}

void LevelMeter::resizeEvent(QResizeEvent *event)
{
    faceChanged();
    QWidget::resizeEvent(event);
}

void LevelMeter::setMinValue(double value)
{
    if (value == minValue)
        return;
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    update();
}

void LevelMeter::setMaxValue(double value)
{
    if (value == maxValue)
        return;
    if (value < minValue) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
    update();
}

void LevelMeter::setText(const QString &caption)
{
    if (caption == text)
        return;
    text = caption;
    faceChanged(); // shown at the next repaint
}

double LevelMeter::coverHeight(double v, double fullHeight) const
{
    if (maxValue == minValue)
        return v <= minValue ? fullHeight : 0.0;
    return fullHeight - std::fabs((minValue - v) * fullHeight / (maxValue - minValue));
}

void LevelMeter::paintFace(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // Only while the window paints its back buffer and the kept face
        // fits: it stands for everything under the levels.
        QPainter copy(this);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(QPointF(0, 0), face);
        return;
    }
    // Where the widget lands on the device; only a raster image whose pixels
    // under the whole widget are being painted can be read back.
    QImage *device = nullptr;
    QRect target;
    qreal ratio = 1;
    if ((QRegion(rect()) - event->region()).isEmpty()) {
        QPainter probe(this);
        QPaintDevice *pixels = probe.paintEngine() ? probe.paintEngine()->paintDevice() : nullptr;
        const QTransform t = probe.deviceTransform();
        if (pixels && pixels->devType() == QInternal::Image && t.type() <= QTransform::TxScale
            && t.m11() == t.m22() && t.m11() > 0) {
            device = static_cast<QImage *>(pixels);
            ratio = t.m11();
            target = t.mapRect(QRectF(rect())).toRect();
            if (!device->rect().contains(target) || QRectF(target) != t.mapRect(QRectF(rect())))
                device = nullptr;
        }
    }
    if (!device) {
        drawFace(this);
        return;
    }
    // Whether the face is the one on the window's back buffer: the face
    // kept for it stays when the meter is drawn elsewhere with the same one.
    auto noteWhere = [&](bool newFace) {
        QBackingStore *store = isWindow() ? nullptr : backingStore();
        if (store && store->paintDevice() == device) {
            faceWindow = window();
            facePos = mapTo(faceWindow, QPoint());
            faceSize = size();
        } else if (newFace) {
            faceWindow = nullptr;
        }
    };
    const QImage under = device->copy(target);
    if (faceValid && under == ground && target == faceTarget && device->format() == face.format()) {
        QPainter copy(this);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(QPointF(0, 0), face);
        noteWhere(false);
        return;
    }
    // Drawn where it lands, so the pixels are those of drawing it every time.
    drawFace(this);
    ground = under;
    face = device->copy(target);
    face.setDevicePixelRatio(ratio);
    faceTarget = target;
    faceValid = true;
    chainWatched = false;
    noteWhere(true);
}

void LevelMeter::beginPass(QPainter &painter, QPaintDevice *device)
{
    painter.begin(device ? device : this);
    painter.setWindow(0, 0, 100, 540);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void LevelMeter::drawPanel(QPainter &painter, qreal roundness) const
{
    painter.setPen(QPen(QBrush(colorBg), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient shade(QPointF(85, 250), QPointF(95, 250));
    shade.setSpread(QGradient::PadSpread);
    shade.setColorAt(0, colorBg.darker(60));
    shade.setColorAt(1, colorBg);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

QLinearGradient LevelMeter::barGradient(qreal bottom) const
{
    QLinearGradient bar(QPointF(50, 0), QPointF(50, bottom));
    bar.setSpread(QGradient::PadSpread);
    bar.setColorAt(0, colorHigh);
    bar.setColorAt(0.3, colorMiddle);
    bar.setColorAt(0.5, colorLow);
    bar.setColorAt(1.0, colorLow);
    return bar;
}
