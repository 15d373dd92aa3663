/*
 * Checks the level meters on two sides: the numbers they store and compute, and the pixels they
 * paint. The tests take a meter by its class name from a factory, read its protected state through
 * access structs, and draw it alone, on a plain ground, or in a window with styled strips and a
 * stack of pages. Painting that reuses a kept face is judged against a reference meter that paints
 * its layers anew, or against the same window drawn afresh. Event filters count paints, so the
 * tests also show what must not be painted again. The order of setters matters in several tests,
 * because a level is clamped when it is stored and not when the range changes later.
 */
#include <QtTest>

#include <cmath>
#include <functional>
#include <type_traits>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>

#include "backbuffer.h"
#include "newvumeter.h"
#include "testcore.h"
#include "vumeter2.h"

namespace {

// Reads the meters' protected state; a pointer to a member of the base
// class works on any meter.
struct MeterAccess : LevelMeter {
    // Naming the member through MeterAccess is what the protected-access rule asks for; the same
    // expression written with LevelMeter would not compile here. The pointer still has the base
    // class's type, so it applies to a meter that is no MeterAccess.
    static double left(const LevelMeter *m) { return m->*(&MeterAccess::leftValue); }
    static double right(const LevelMeter *m) { return m->*(&MeterAccess::rightValue); }
    static double minimum(const LevelMeter *m) { return m->*(&MeterAccess::minValue); }
    static double maximum(const LevelMeter *m) { return m->*(&MeterAccess::maxValue); }
    static int dim(const LevelMeter *m) { return m->*(&MeterAccess::valueDim); }
    static QColor bg(const LevelMeter *m) { return m->*(&MeterAccess::colorBg); }
    static QColor value(const LevelMeter *m) { return m->*(&MeterAccess::colorValue); }
    static QColor high(const LevelMeter *m) { return m->*(&MeterAccess::colorHigh); }
    static QColor middle(const LevelMeter *m) { return m->*(&MeterAccess::colorMiddle); }
    static QColor low(const LevelMeter *m) { return m->*(&MeterAccess::colorLow); }
    static QColor textColor(const LevelMeter *m) { return m->*(&MeterAccess::colorText); }
    static QString caption(const LevelMeter *m) { return m->*(&MeterAccess::text); }
    static double cover(const LevelMeter *m, double v, double full)
    {
        // The inner parentheses are needed, since a call binds tighter than ->* and would
        // otherwise be tried on the member pointer itself.
        return (m->*(&MeterAccess::coverHeight))(v, full);
    }
};

struct TickAccess : TitleMeter {
    static int y(int i) { return tickY(i); }
};

// The caller owns the meter, by a scoped pointer or by giving it a parent. A name that matches
// none of the first three yields a NewVumeter3, so a misspelt kind does not fail here.
LevelMeter *makeMeter(const QString &kind)
{
    if (kind == "Vumeter2")
        return new Vumeter2(nullptr);
    if (kind == "NewVumeter1")
        return new NewVumeter1(nullptr);
    if (kind == "NewVumeter2")
        return new NewVumeter2(nullptr);
    return new NewVumeter3(nullptr);
}

// Full bar height in logical units.
double barHeight(const QString &kind)
{
    // These must agree with the bar rectangles that the reference meter draws, 520 high for
    // Vumeter2 and 445 for the others, or the expected covers would be scaled wrongly.
    return kind == "Vumeter2" ? 520 : 445;
}

// Drawn at its size hint, one logical unit is one pixel.
QImage draw(QWidget *w)
{
    // The fixed size lets the tests name pixels by logical coordinates. Converting to RGB32 leaves
    // alpha out, so comparing two results compares colours only.
    w->resize(100, 540);
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A covered bar is dark; a lit one shows the gradient.
bool covered(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    // The limit leaves room for the translucent cover: grey 40 at alpha 225 over a full red of 255
    // gives about 35 + 30 = 65, still under 80. A tick line of grey 20 also counts as covered, so
    // samples must keep off the ticks.
    return qMax(c.red(), qMax(c.green(), c.blue())) < 80;
}

const QStringList allKinds = {"Vumeter2", "NewVumeter1", "NewVumeter2", "NewVumeter3"};

// Counts the paint events of whatever it is installed on. Returning false lets the event go on to
// the widget, so counting does not alter what is drawn.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};


// The meters as they were drawn before their faces were kept: every layer
// painted on every paint. The kept faces must give the same pixels.
template <class Meter>
class ReferenceMeter : public Meter
{
public:
    using Meter::Meter;
    // The defaults of this and the next field suit NewVumeter1. The caption rectangle has no
    // usable default, so makeReference() sets it for the meters with a title; the Vumeter2 path
    // reads none of the three.
    int bars = 1;
    int captionPointSize = 38;
    QRectF captionRect;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // This is an ordinary if, so both branches are compiled for each Meter, and the two
        // functions may use only members that every instantiated meter has.
        if (std::is_same<Meter, Vumeter2>::value)
            paintVumeter2();
        else
            paintTitleMeter();
    }

private:
    void paintVumeter2()
    {
        {
            // The block destroys the panel's painter before the next pass begins, because a paint
            // device takes only one active painter at a time.
            QPainter panel;
            this->beginPass(panel);
            this->drawPanel(panel, 5);
        }
        QPainter bar;
        this->beginPass(bar);
        bar.setBrush(this->barGradient(520));
        bar.drawRoundedRect(QRectF(20, 10, 60, 520), 5, 5, Qt::RelativeSize);
        bar.setBrush(QColor(30, 30, 30));
        // The full gradient lies underneath and the cover hangs from the top, so a higher level
        // means a shorter cover. At 63.5 of 127 it is 260 high and ends at y 270, where
        // drawnCover() looks for the edge.
        bar.drawRoundedRect(QRectF(20, 10, 60, this->coverHeight(this->leftValue, 520)), 5, 5, Qt::RelativeSize);
    }

    void paintTitleMeter()
    {
        {
            QPainter panel;
            this->beginPass(panel);
            this->drawPanel(panel, 3);
            // The caption belongs to the panel pass, below the bars and ticks. The pen and font
            // set here end with this painter and cannot leak into the bar pass.
            panel.setPen(QPen(QBrush(this->colorText), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            panel.setFont(QFont(QStringLiteral("Microsoft Yahei"), captionPointSize, 57, false));
            panel.drawText(captionRect, Qt::AlignCenter, this->text);
        }
        QPainter p;
        this->beginPass(p);
        p.setBrush(this->barGradient(500));
        if (bars == 1) {
            p.drawRect(QRectF(17, 15, 65, 445));
            // The cover is translucent, so the gradient shows faintly through it. Its order after
            // the bar matters: blending depends on what is already there.
            p.setBrush(QColor(40, 40, 40, 225));
            p.drawRect(QRectF(17, 15, 65, this->coverHeight(this->leftValue, 445)));
        } else {
            p.drawRect(QRectF(17, 15, 31, 445));
            p.drawRect(QRectF(50, 15, 31, 445));
            p.setBrush(QColor(40, 40, 40, 225));
            // With two bars each cover takes its own level, left on the first and right on the
            // second. The covers are 30 wide over bars of 31, a detail the pixel comparison
            // depends on.
            p.drawRect(QRectF(17, 15, 30, this->coverHeight(this->leftValue, 445)));
            p.drawRect(QRectF(50, 15, 30, this->coverHeight(this->rightValue, 445)));
        }
        p.setPen(QPen(QBrush(QColor(20, 20, 20)), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // The ticks come last, so they lie over lit and covered parts alike. The loop starts at 2
        // because i = 1 would give y 471, below the bar's lower edge at 460.
        for (int i = 2; i <= 15; ++i) {
            // The division is in whole numbers: for i = 4, 1780 / 15 is 118 and y is 382, not
            // 381.33. Dividing in floating point would move lines away from the positions listed
            // in tickLines().
            const qreal y = 500 - 445 * i / 15;
            if (bars == 1) {
                p.drawLine(QLineF(21, y, 79, y));
            } else {
                p.drawLine(QLineF(21, y, 44, y));
                p.drawLine(QLineF(52, y, 79, y));
            }
        }
    }
};

// Mirrors makeMeter() name for name, with the same fallback, so one kind string gives a matching
// pair. The geometry is set through the concrete type, as LevelMeter has no such fields, and the
// caller takes ownership.
LevelMeter *makeReference(const QString &kind)
{
    if (kind == "Vumeter2")
        return new ReferenceMeter<Vumeter2>(nullptr);
    if (kind == "NewVumeter1") {
        auto *m = new ReferenceMeter<NewVumeter1>(nullptr);
        m->captionRect = QRectF(0, 475, 100, 50);
        return m;
    }
    if (kind == "NewVumeter2") {
        auto *m = new ReferenceMeter<NewVumeter2>(nullptr);
        m->bars = 2;
        m->captionRect = QRectF(20, 465, 60, 70);
        return m;
    }
    auto *m = new ReferenceMeter<NewVumeter3>(nullptr);
    m->bars = 2;
    m->captionPointSize = 28;
    m->captionRect = QRectF(20, 465, 60, 70);
    return m;
}

// Empty when both images are the same, else where and how they differ.
QString difference(const QImage &a, const QImage &b)
{
    // Sizes are compared first because the loops run over the first image's size and would read
    // outside a smaller second one.
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int count = 0, worst = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            // The post-increment is true only at the first differing pixel, so the position is
            // stored once while the count goes on.
            if (!count++)
                first = QPoint(x, y);
            // The largest gap in a single colour channel, which tells a rounding difference of 1
            // from a wrong colour. Alpha is left out here but not in the comparison above, so a
            // report of "up to 0" means that only alpha differs.
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    if (!count)
        return QString();
    return QStringLiteral("%1 pixels differ, by up to %2, the first at %3,%4").arg(count).arg(worst).arg(first.x()).arg(first.y());
}
// A macro and not a function, because QVERIFY2 returns from the function it stands in; inside a
// helper it would end only the helper and the test would run on.
#define COMPARE_PIXELS(a, b)                                                                       \
    do {                                                                                           \
        const QString diff = difference(a, b);                                                     \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)

// Counts how often the face is drawn.
class CountingMeter : public NewVumeter2
{
public:
    using NewVumeter2::NewVumeter2;
    int faces = 0;

protected:
    // Overrides the step that builds the face, counts the call and passes it on, so the meter
    // still draws normally. A paint served from the kept face does not come through here.
    void drawFace(QPaintDevice *device) override
    {
        ++faces;
        NewVumeter2::drawFace(device);
    }
};

// A meter on the title strip's dark ground, as the strip shows it.
struct OnGround {
    // The constructor makes the meter a child of this widget, so destroying the ground deletes the
    // meter. Callers must not delete it themselves.
    QWidget ground;
    LevelMeter *meter;
    OnGround(LevelMeter *m, QSize size) : meter(m)
    {
        ground.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, QColor(40, 40, 40));
        ground.setPalette(pal);
        // Six more pixels each way with the meter at 3,3 leave a rim of 3 on each side: a meter of
        // 28x108 sits on a ground of 34x114. The rim lets the comparison notice painting outside
        // the meter.
        ground.resize(size + QSize(6, 6));
        meter->setParent(&ground);
        meter->setGeometry(3, 3, size.width(), size.height());
    }
    // Drawn into an image as the raster back buffer is; grab() draws into a
    // pixmap, which the meters draw on without their kept faces.
    QImage draw(QImage::Format format = QImage::Format_RGB32)
    {
        QImage image(ground.size(), format);
        // A new QImage holds undefined pixels. Filling it gives both meters of a pair the same
        // start, which matters most for a format with alpha.
        image.fill(Qt::white);
        ground.render(&image);
        return image;
    }
};


// Counts the paints of a widget, and those painted opaque.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    // A widget with this attribute promises to cover its whole area, so Qt need not paint what
    // lies under it. The filter runs before the meter handles the event, so it sees the attribute
    // as it stands when painting starts.
    int opaque = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (static_cast<QWidget *>(o)->testAttribute(Qt::WA_OpaquePaintEvent))
                ++opaque;
        }
        return false;
    }
};

// A ground that paints what a member says, as a custom-drawn panel does.
class Panel : public QWidget
{
public:
    // A plain member: assigning it repaints nothing, so whoever changes it must call update() as
    // well.
    QColor colour = QColor(70, 40, 90);
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), colour);
        p.setPen(Qt::yellow);
        // The diagonal makes the ground differ from place to place, so a face that holds the wrong
        // piece of ground shows up in the pixels.
        p.drawLine(0, 0, width(), height());
    }
};

// A window as the pages hold meters: a styled page, strips with style
// sheets, a custom panel, a label that changes with every report, and a
// stack of two pages.
struct MeterWindow {
    // Roots the widget tree: the stack, pages, strip, panel, label and meters are its descendants
    // and are deleted with it. The raw pointers below only give access to them.
    QWidget window;
    QStackedWidget *stack;
    QWidget *page;
    QWidget *other;
    QFrame *strip;
    Panel *panel;
    QLabel *label;
    QList<LevelMeter *> meters;
    QList<PaintWatch *> watches;
    PaintWatch stripWatch;

    MeterWindow()
    {
        window.setObjectName("meterWindow");
        window.setStyleSheet("QWidget#meterWindow { background-color: rgb(30, 30, 34); }");
        auto *outer = new QGridLayout(&window);
        stack = new QStackedWidget(&window);
        outer->addWidget(stack);
        page = new QWidget;
        page->setObjectName("page");
        // The selector names this one object, so the colour does not spread to child widgets,
        // which a bare rule would do.
        page->setStyleSheet("QWidget#page { background-color: rgb(20, 60, 80); }");
        other = new QWidget;
        stack->addWidget(page);
        stack->addWidget(other);
        auto *grid = new QGridLayout(page);
        strip = new QFrame(page);
        strip->setObjectName("strip");
        // The background is translucent, so what lies under a meter here depends on the page's
        // colour as well as the strip's. A change to either has to reach the meters.
        strip->setStyleSheet("QFrame#strip { background-color: rgba(200, 200, 220, 90); "
                             "border: 2px solid rgb(120, 160, 60); border-radius: 6px; }");
        auto *stripGrid = new QGridLayout(strip);
        stripGrid->setSpacing(1);
        int column = 0;
        for (const QString &kind : allKinds) {
            LevelMeter *m = makeMeter(kind);
            m->setParent(strip);
            m->setMinimumSize(19, 108);
            stripGrid->addWidget(m, 0, column++);
            meters << m;
        }
        label = new QLabel("0", strip);
        label->setStyleSheet("background-color: rgb(0, 0, 0); color: white;");
        // After the loop the column counter equals the number of meters placed, so the label spans
        // the whole row beneath them.
        stripGrid->addWidget(label, 1, 0, 1, column);
        grid->addWidget(strip, 0, 0);
        panel = new Panel(page);
        auto *panelGrid = new QGridLayout(panel);
        panelGrid->setContentsMargins(3, 3, 3, 3);
        for (const QString &kind : {QString("Vumeter2"), QString("NewVumeter2")}) {
            LevelMeter *m = makeMeter(kind);
            m->setParent(panel);
            m->setMinimumSize(7, 160);
            // The column count grows with each widget added, so the second meter lands beside the
            // first instead of on top of it.
            panelGrid->addWidget(m, 0, panelGrid->columnCount());
            meters << m;
        }
        grid->addWidget(panel, 0, 1);
        for (LevelMeter *m : meters) {
            // The watches have no parent and stand in the same order as the meters. They belong to
            // this struct, and its destructor frees them.
            watches << new PaintWatch;
            m->installEventFilter(watches.last());
        }
        strip->installEventFilter(&stripWatch);
        window.resize(260, 220);
    }
    // Runs before the members are destroyed, so the meters still exist; Qt drops a destroyed event
    // filter by itself. The window and its children go afterwards.
    ~MeterWindow() { qDeleteAll(watches); }

    void settle()
    {
        // Handling one event can post another, as a layout change leads to a move and then to a
        // paint. One round could stop halfway, so several are run.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    // Levels of one report; the label changes with it.
    void report(int tick)
    {
        for (int i = 0; i < meters.size(); ++i) {
            // The sine keeps levels between 3 and 123, inside the default range, so nothing is
            // clamped. The index shifts the phase to give the meters different levels: at tick 1
            // the first gets about 101.7 on the left and 117.0 on the right.
            meters[i]->setLeftValue(63 + 60 * std::sin(tick * 0.7 + i));
            meters[i]->setRightValue(63 + 60 * std::cos(tick * 0.45 + 2 * i));
        }
        label->setText(QString::number(tick));
        settle();
    }
    int opaquePaints() const
    {
        int n = 0;
        for (PaintWatch *w : watches)
            n += w->opaque;
        return n;
    }
};

} // namespace

// The tests share no members and have no common setup, so each builds its own meters and can run
// alone or in any order.
class TestMeters : public QObject
{
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void clamping_data();
    void clamping();
    void rangeSetters_data();
    void rangeSetters();
    void coverHeight_data();
    void coverHeight();
    void drawnCover_data();
    void drawnCover();
    void emptyRangeDrawn_data();
    void emptyRangeDrawn();
    void hiddenMembersChangeNothingVisible_data();
    void hiddenMembersChangeNothingVisible();
    void tickLines_data();
    void tickLines();
    void captionWaitsForNextRepaint();
    void keptFaceLooksTheSame_data();
    void keptFaceLooksTheSame();
    void unchangedLevelRepaintsNothing();
    void faceIsDrawnOnce();
    void windowShowsWhatItDraws();
};

void TestMeters::defaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QColor>("bg");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Vumeter2") << "Vumeter2" << QColor(60, 60, 60) << "Text";
    QTest::newRow("NewVumeter1") << "NewVumeter1" << QColor(55, 55, 55) << "25";
    QTest::newRow("NewVumeter2") << "NewVumeter2" << QColor(55, 55, 55) << "25";
    QTest::newRow("NewVumeter3") << "NewVumeter3" << QColor(55, 55, 55) << "25";
}

void TestMeters::defaults()
{
    QFETCH(QString, kind);
    QFETCH(QColor, bg);
    QFETCH(QString, caption);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    // Catches a wrong choice in makeMeter(), and also a meter class without its own meta-object,
    // which would report the name of its base.
    QCOMPARE(m->metaObject()->className(), kind.toLatin1().constData());
    QCOMPARE(MeterAccess::left(m.data()), 0.0);
    QCOMPARE(MeterAccess::right(m.data()), 0.0);
    QCOMPARE(MeterAccess::minimum(m.data()), 0.0);
    QCOMPARE(MeterAccess::maximum(m.data()), 127.0);
    QCOMPARE(MeterAccess::dim(m.data()), 15);
    QCOMPARE(MeterAccess::bg(m.data()), bg);
    QCOMPARE(MeterAccess::value(m.data()), QColor(Qt::white));
    QCOMPARE(MeterAccess::high(m.data()), QColor(Qt::red));
    QCOMPARE(MeterAccess::middle(m.data()), QColor(255, 180, 0));
    QCOMPARE(MeterAccess::low(m.data()), QColor(80, 255, 0));
    QCOMPARE(MeterAccess::textColor(m.data()), QColor(210, 210, 210));
    QCOMPARE(MeterAccess::caption(m.data()), caption);
    QCOMPARE(m->sizeHint(), QSize(100, 540));
    QCOMPARE(m->minimumSizeHint(), QSize(10, 54));

    // The slot interface is reachable through the meta-object as well.
    const QMetaObject *mo = m->metaObject();
    // The lookups compare text, so the signatures must be in Qt's normalized form, without spaces
    // or argument names. A missing entry gives -1.
    for (const char *sig : {"valueLChanged(double)", "valueRChanged(double)"})
        QVERIFY2(mo->indexOfSignal(sig) >= 0, sig);
    for (const char *slot : {"setColorBg(QColor)", "setColorValue(QColor)", "setColorHigh(QColor)",
                             "setColorLow(QColor)", "setValueDim(int)", "setLeftValue(double)",
                             "setRightValue(double)", "setMinValue(double)", "setMaxValue(double)",
                             "setText(QString)"})
        QVERIFY2(mo->indexOfSlot(slot) >= 0, slot);
}

void TestMeters::clamping_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("stored");
    for (const QString &k : allKinds) {
        const QByteArray n = k.toLatin1();
        QTest::newRow(n + " above") << k << 0.0 << 127.0 << 200.0 << 127.0;
        QTest::newRow(n + " below") << k << 0.0 << 127.0 << -5.0 << 0.0;
        QTest::newRow(n + " inside") << k << 0.0 << 127.0 << 63.5 << 63.5;
        QTest::newRow(n + " at max") << k << 0.0 << 127.0 << 127.0 << 127.0;
    }
    QTest::newRow("moved range above") << "NewVumeter1" << 20.0 << 40.0 << 50.0 << 40.0;
    QTest::newRow("moved range below") << "NewVumeter2" << 20.0 << 40.0 << 10.0 << 20.0;
    QTest::newRow("empty range above") << "NewVumeter1" << 30.0 << 30.0 << 31.0 << 30.0;
    QTest::newRow("empty range below") << "Vumeter2" << 30.0 << 30.0 << 29.0 << 30.0;
}

void TestMeters::clamping()
{
    QFETCH(QString, kind);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, level);
    QFETCH(double, stored);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    // The upper bound goes first, and each step keeps the bounds in order: for 20..40, 40 is set
    // against 0, then 20 against 40. No swap happens, and the levels below are clamped to the
    // final range.
    m->setMaxValue(maximum);
    m->setMinValue(minimum);
    QCOMPARE(MeterAccess::minimum(m.data()), minimum);
    QCOMPARE(MeterAccess::maximum(m.data()), maximum);
    m->setLeftValue(level);
    m->setRightValue(level);
    QCOMPARE(MeterAccess::left(m.data()), stored);
    QCOMPARE(MeterAccess::right(m.data()), stored);
}

// ops: "min:v" or "max:v", applied in order from the default range 0..127
// with both levels at 100.
void TestMeters::rangeSetters_data()
{
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("max below min swaps") << QStringList{"max:-10"} << -10.0 << 0.0;
    QTest::newRow("min above max swaps") << QStringList{"min:200"} << 127.0 << 200.0;
    QTest::newRow("max equal min kept") << QStringList{"max:0"} << 0.0 << 0.0;
    QTest::newRow("min equal max kept") << QStringList{"min:127"} << 127.0 << 127.0;
    QTest::newRow("plain narrowing") << QStringList{"min:10", "max:50"} << 10.0 << 50.0;
    // From 0..127, a maximum of -10 lies below the minimum, so the range becomes -10..0. A minimum
    // of 5 then lies above 0, and the bounds swap again to 0..5.
    QTest::newRow("swap twice") << QStringList{"max:-10", "min:5"} << 0.0 << 5.0;
}

void TestMeters::rangeSetters()
{
    QFETCH(QStringList, ops);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    for (const QString &kind : allKinds) {
        QScopedPointer<LevelMeter> m(makeMeter(kind));
        // 100 lies inside the default range and is stored as given. Several of the resulting
        // ranges exclude it, which shows whether a range setter touches the level.
        m->setLeftValue(100);
        m->setRightValue(100);
        for (const QString &op : ops) {
            // Takes what follows the first colon, so "max:-10" gives -10 with its sign.
            const double v = op.section(':', 1).toDouble();
            if (op.startsWith("min"))
                m->setMinValue(v);
            else
                m->setMaxValue(v);
        }
        QCOMPARE(MeterAccess::minimum(m.data()), minimum);
        QCOMPARE(MeterAccess::maximum(m.data()), maximum);
        // Stored levels are never re-clamped by the range setters.
        QCOMPARE(MeterAccess::left(m.data()), 100.0);
        QCOMPARE(MeterAccess::right(m.data()), 100.0);
    }
}

// The level is stored first, then the range set, so a level outside the
// range can be given.
void TestMeters::coverHeight_data()
{
    // With differing bounds the expected height is full - |level - min| * full / (max - min). A
    // level of 0 in 50..127 therefore leaves 445 - 288.96 = 156.04 covered. Equal bounds would
    // divide by zero, so they have rows of their own.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("height");
    QTest::newRow("V2 half") << "Vumeter2" << 63.5 << 0.0 << 127.0 << 260.0;
    QTest::newRow("V2 full") << "Vumeter2" << 127.0 << 0.0 << 127.0 << 0.0;
    QTest::newRow("V2 none") << "Vumeter2" << 0.0 << 0.0 << 127.0 << 520.0;
    for (const QString &k : allKinds.mid(1)) {
        const QByteArray n = k.toLatin1();
        QTest::newRow(n + " half") << k << 63.5 << 0.0 << 127.0 << 222.5;
        QTest::newRow(n + " full") << k << 127.0 << 0.0 << 127.0 << 0.0;
        QTest::newRow(n + " none") << k << 0.0 << 0.0 << 127.0 << 445.0;
    }
    QTest::newRow("negative range") << "NewVumeter1" << -5.0 << -10.0 << 0.0 << 222.5;
    // Narrowing keeps the level; the same formula, absolute value included.
    QTest::newRow("level below raised min") << "NewVumeter1" << 0.0 << 50.0 << 127.0
                                            << 445.0 - 50.0 * 445.0 / 77.0;
    // An empty range: covered at or below its bound, lit above it.
    QTest::newRow("empty range at bound") << "NewVumeter1" << 40.0 << 40.0 << 40.0 << 445.0;
    QTest::newRow("empty range below") << "NewVumeter2" << 10.0 << 40.0 << 40.0 << 445.0;
    QTest::newRow("empty range above") << "NewVumeter3" << 100.0 << 40.0 << 40.0 << 0.0;
    QTest::newRow("V2 empty range at bound") << "Vumeter2" << 0.0 << 0.0 << 0.0 << 520.0;
    QTest::newRow("V2 empty range above") << "Vumeter2" << 100.0 << 0.0 << 0.0 << 0.0;
}

void TestMeters::coverHeight()
{
    QFETCH(QString, kind);
    QFETCH(double, level);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, height);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    // The wide range lets the level be stored unclamped. The final bounds follow only after that;
    // setting them first would pull a level such as 0 up to a minimum of 50 and lose the case.
    m->setMinValue(-1000);
    m->setMaxValue(1000);
    m->setLeftValue(level);
    m->setRightValue(level);
    m->setMaxValue(maximum);
    m->setMinValue(minimum);
    QCOMPARE(MeterAccess::minimum(m.data()), minimum);
    QCOMPARE(MeterAccess::maximum(m.data()), maximum);
    const double h = MeterAccess::cover(m.data(), MeterAccess::left(m.data()), barHeight(kind));
    // An absolute tolerance, since some expected heights are 0, where a relative comparison would
    // accept no rounding error at all.
    QVERIFY2(qAbs(h - height) < 1e-9, qPrintable(QString::number(h)));
}

// Samples the drawn bars just above and below where the cover should end.
// Columns: left bar x, right bar x (-1: none drawn), cover end y.
void TestMeters::drawnCover_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<int>("leftEnd");
    QTest::addColumn<int>("rightEnd");
    // Vumeter2: bar from y 10, 520 high.
    QTest::newRow("V2 half") << "Vumeter2" << 63.5 << 0.0 << 270 << -1;
    // A level of 31.75 is a quarter of the range, so three quarters are covered: 10 + 390 = 400.
    // The right level is at full to show that it does not affect the single bar.
    QTest::newRow("V2 quarter") << "Vumeter2" << 31.75 << 127.0 << 400 << -1;
    // Title meters: bar from y 15, 445 high.
    QTest::newRow("NV1 half") << "NewVumeter1" << 63.5 << 0.0 << 237 << -1;
    QTest::newRow("NV2 half and quarter") << "NewVumeter2" << 63.5 << 95.25 << 237 << 126;
    // Swaps the levels of the row above, so mixed-up bars would be noticed. 95.25 leaves a quarter
    // covered, 15 + 111.25, which is rounded down to 126.
    QTest::newRow("NV3 quarter and half") << "NewVumeter3" << 95.25 << 63.5 << 126 << 237;
}

void TestMeters::drawnCover()
{
    QFETCH(QString, kind);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(int, leftEnd);
    QFETCH(int, rightEnd);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    m->setLeftValue(left);
    m->setRightValue(right);
    const QImage img = draw(m.data());
    const bool twoBars = kind == "NewVumeter2" || kind == "NewVumeter3";
    // With two bars, x 30 lies in the left one (17 to 48) and x 65 in the right one (50 to 81).
    // With one bar, x 50 is near its middle.
    const int leftX = twoBars ? 30 : 50;
    // Step off the tick lines (3 units wide) when sampling.
    auto sampleAbove = [](int end) { return end - 7; };
    // For an end at 237 the samples are 230 and 244, clear of the ticks at 233 and 263. For 126
    // they are 119 and 133, between the ticks at 115 and 144.
    auto sampleBelow = [](int end) { return end + 7; };
    QVERIFY(covered(img, leftX, sampleAbove(leftEnd)));
    QVERIFY(!covered(img, leftX, sampleBelow(leftEnd)));
    // Samples near the two ends of the bar fix the direction: a cover growing from the bottom
    // would fail here even if its edge were in the right place.
    QVERIFY(covered(img, leftX, 25));
    QVERIFY(!covered(img, leftX, 450));
    if (twoBars) {
        QVERIFY(covered(img, 65, sampleAbove(rightEnd)));
        QVERIFY(!covered(img, 65, sampleBelow(rightEnd)));
    }
}

void TestMeters::emptyRangeDrawn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("lit");
    for (const QString &k : allKinds) {
        const QByteArray n = k.toLatin1();
        QTest::newRow(n + " at bound") << k << 50.0 << false;
        QTest::newRow(n + " below") << k << 0.0 << false;
        QTest::newRow(n + " above") << k << 127.0 << true;
    }
}

// A range whose bounds meet draws a whole bar, lit or covered, never a
// bar of undefined height.
void TestMeters::emptyRangeDrawn()
{
    QFETCH(QString, kind);
    QFETCH(double, level);
    QFETCH(bool, lit);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    // The level must come before the bounds. Set afterwards it would be clamped to 50, and the lit
    // case with 127 could not occur.
    m->setLeftValue(level);
    m->setMaxValue(50);
    m->setMinValue(50);
    const QImage img = draw(m.data());
    const int x = kind == "NewVumeter2" || kind == "NewVumeter3" ? 30 : 50;
    // The heights keep clear of the tick lines, whose dark colour would pass for a cover and break
    // the lit case.
    for (int y : {25, 120, 250, 400, 450})
        QCOMPARE(covered(img, x, y), !lit);
}

void TestMeters::hiddenMembersChangeNothingVisible_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rightHidden");
    QTest::newRow("Vumeter2") << "Vumeter2" << true;
    QTest::newRow("NewVumeter1") << "NewVumeter1" << true;
    QTest::newRow("NewVumeter2") << "NewVumeter2" << false;
    QTest::newRow("NewVumeter3") << "NewVumeter3" << false;
}

void TestMeters::hiddenMembersChangeNothingVisible()
{
    QFETCH(QString, kind);
    QFETCH(bool, rightHidden);
    QScopedPointer<LevelMeter> m(makeMeter(kind));
    m->setLeftValue(40);
    const QImage before = draw(m.data());
    m->setColorValue(Qt::blue);
    m->setValueDim(3);
    QCOMPARE(draw(m.data()), before);
    m->setRightValue(127);
    QCOMPARE(MeterAccess::right(m.data()), 127.0);
    // Works both ways: where the right level is not drawn the images must be equal, and where it
    // is drawn, going from 0 to 127 must change them.
    QCOMPARE(draw(m.data()) == before, rightHidden);
    // The colour setters that are drawn do show.
    m->setColorLow(Qt::blue);
    QVERIFY(draw(m.data()) != before);
}

void TestMeters::tickLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("columns");
    // The lines run from 21 to 44 and from 52 to 79, so these columns lie one unit inside each
    // end. The square caps of the 3-wide pen add 1.5 more, which still leaves x 18 and x 48 free.
    QTest::newRow("NewVumeter1") << "NewVumeter1" << QList<int>{22, 50, 78};
    QTest::newRow("NewVumeter2") << "NewVumeter2" << QList<int>{22, 43, 53, 78};
    QTest::newRow("NewVumeter3") << "NewVumeter3" << QList<int>{22, 43, 53, 78};
}

void TestMeters::tickLines()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, columns);
    // Written out instead of computed, so a change in how tickY() rounds makes the test fail.
    const QList<int> expected = {441, 411, 382, 352, 322, 293, 263, 233, 204, 174, 144, 115, 85, 55};
    QList<int> ticks;
    for (int i = 2; i <= 15; ++i)
        ticks << TickAccess::y(i);
    QCOMPARE(ticks, expected);

    QScopedPointer<LevelMeter> m(makeMeter(kind));
    // The left bar is half covered and the right one fully lit, so where there are two bars the
    // ticks are checked over both grounds.
    m->setLeftValue(63.5);
    m->setRightValue(127);
    const QImage img = draw(m.data());
    const QColor tick(20, 20, 20);
    for (int x : columns) {
        for (int y : expected) {
            QCOMPARE(img.pixelColor(x, y), tick);
            // Neighbouring ticks are 29 or 30 apart, so ten units further down lies between two
            // lines, and below the last one it is still inside the bar.
            QVERIFY(img.pixelColor(x, y + 10) != tick);
        }
    }
    // The lines stop short of the bar edges and leave the middle gap free.
    QVERIFY(img.pixelColor(18, expected.first()) != tick);
    if (kind != "NewVumeter1")
        QVERIFY(img.pixelColor(48, expected.first()) != tick);
}

void TestMeters::captionWaitsForNextRepaint()
{
    NewVumeter1 meter(nullptr);
    meter.resize(100, 540);
    meter.show();
    PaintCounter counter;
    meter.installEventFilter(&counter);
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    // Let the first paints settle: a marker run behind everything queued
    // brings no paint.
    for (int before = -1; before != counter.paints;) {
        // The start value of -1 cannot equal a count, so the loop runs at least once. It ends when
        // a whole pass has brought no new paint.
        before = counter.paints;
        QVERIFY(zptest::runQueuedEvents());
    }
    counter.paints = 0;
    meter.setText("7");
    // An update() posts its paint request ahead of the marker.
    QVERIFY(zptest::runQueuedEvents());
    QCOMPARE(counter.paints, 0);
    QCOMPARE(MeterAccess::caption(&meter), QString("7"));
    // Many level changes before a paint cost one repaint.
    for (int i = 0; i < 20; ++i)
        meter.setLeftValue(i);
    // The wait succeeds as soon as one paint has arrived, so the count is checked again after the
    // queue is empty to rule out a second.
    QTRY_COMPARE(counter.paints, 1);
    QVERIFY(zptest::runQueuedEvents());
    QCOMPARE(counter.paints, 1);
}


void TestMeters::keptFaceLooksTheSame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    // The logical size, the title strip's and the overview's sizes, and an odd one.
    const QList<QSize> sizes = {QSize(100, 540), QSize(19, 108), QSize(28, 108), QSize(7, 240), QSize(23, 97)};
    for (const QString &kind : allKinds)
        for (const QSize &size : sizes)
            QTest::addRow("%s %dx%d", qPrintable(kind), size.width(), size.height()) << kind << size;
}

void TestMeters::keptFaceLooksTheSame()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    OnGround kept(makeMeter(kind), size);
    OnGround reference(makeReference(kind), size);
    // Applies one change to both meters, so their states stay in step and a difference in pixels
    // can come only from the way they paint.
    auto both = [&](const std::function<void(LevelMeter *)> &change) {
        change(kept.meter);
        change(reference.meter);
    };
    both([](LevelMeter *m) { m->setText("12"); });
    const QList<QPair<double, double>> levels = {{0, 0}, {127, 127}, {63.5, 20.25}, {101.7, 3}, {1, 126}};
    for (const auto &level : levels) {
        both([&](LevelMeter *m) {
            m->setLeftValue(level.first);
            m->setRightValue(level.second);
        });
        // Both meters are drawn into three kinds of target: an opaque image, one with
        // premultiplied alpha, and the pixmap of grab(). Going through the levels without changing
        // anything else lets the kept face be reused between draws.
        COMPARE_PIXELS(kept.draw(), reference.draw());
        COMPARE_PIXELS(kept.draw(QImage::Format_ARGB32_Premultiplied),
                       reference.draw(QImage::Format_ARGB32_Premultiplied));
        COMPARE_PIXELS(kept.ground.grab().toImage(), reference.ground.grab().toImage());
    }
    // A new ground, a new caption, new colours and a new size show as before.
    for (OnGround *g : {&kept, &reference}) {
        QPalette pal = g->ground.palette();
        pal.setColor(QPalette::Window, QColor(200, 60, 0));
        g->ground.setPalette(pal);
    }
    COMPARE_PIXELS(kept.draw(), reference.draw());
    both([](LevelMeter *m) { m->setText("9A"); });
    COMPARE_PIXELS(kept.draw(), reference.draw());
    both([](LevelMeter *m) {
        m->setColorLow(QColor(0, 120, 255));
        m->setColorHigh(Qt::magenta);
        m->setColorBg(QColor(90, 20, 20));
    });
    COMPARE_PIXELS(kept.draw(), reference.draw());
    // The ground is not enlarged, so the meter now reaches past it: 3 + 33 = 36 against a width of
    // 34 for the 28-wide size. Both meters are clipped alike, so the comparison holds.
    both([&](LevelMeter *m) { m->resize(size + QSize(5, 11)); });
    COMPARE_PIXELS(kept.draw(), reference.draw());
}

void TestMeters::unchangedLevelRepaintsNothing()
{
    NewVumeter2 meter(nullptr);
    meter.resize(28, 108);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    PaintCounter counter;
    meter.installEventFilter(&counter);
    meter.setLeftValue(50);
    meter.setRightValue(60);
    // Two setters changed two levels, yet one paint is expected, because requests made before
    // control returns to the event loop are merged.
    QTRY_COMPARE(counter.paints, 1);
    // Reports with the same levels, also beyond the range: nothing to draw.
    meter.setLeftValue(50);
    meter.setRightValue(60);
    meter.setMaxValue(127);
    // An update() posts its paint request ahead of the marker.
    QVERIFY(zptest::runQueuedEvents());
    QCOMPARE(counter.paints, 1);
    meter.setLeftValue(127);
    QTRY_COMPARE(counter.paints, 2);
    // 500 is clamped to 127, the level already stored, so the clamped value has to be what decides
    // whether to repaint.
    meter.setLeftValue(500);
    QVERIFY(zptest::runQueuedEvents());
    QCOMPARE(counter.paints, 2);
}

void TestMeters::faceIsDrawnOnce()
{
    auto *meter = new CountingMeter(nullptr);
    OnGround strip(meter, QSize(28, 108));
    // Levels 0 to 126 in steps of 9 make 15 draws, and the face may be built only in the first.
    for (int level = 0; level < 127; level += 9) {
        meter->setLeftValue(level);
        meter->setRightValue(127 - level);
        strip.draw();
    }
    QCOMPARE(meter->faces, 1);
    // A new caption, colour, size or ground draws it again, once.
    meter->setText("M");
    strip.draw();
    // Drawing twice after a change separates a face rebuilt once from one rebuilt on each draw;
    // either would pass with a single draw.
    strip.draw();
    QCOMPARE(meter->faces, 2);
    meter->setColorLow(Qt::cyan);
    strip.draw();
    QCOMPARE(meter->faces, 3);
    meter->resize(30, 108);
    strip.draw();
    strip.draw();
    QCOMPARE(meter->faces, 4);
    QPalette pal = strip.ground.palette();
    pal.setColor(QPalette::Window, Qt::darkBlue);
    strip.ground.setPalette(pal);
    strip.draw();
    strip.draw();
    QCOMPARE(meter->faces, 5);
    // Drawn into a different kind of image it is drawn where it lands.
    strip.draw(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(meter->faces, 6);
}

// Level changes are painted on the window's back buffer from the kept faces,
// with nothing under the meters painted again; the window must show exactly
// what drawing it afresh gives, through changes of the ground's style sheet,
// palette and size, a custom ground painted anew, and a change of page.
void TestMeters::windowShowsWhatItDraws()
{
    MeterWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.settle();
    QVERIFY(!zptest::backBuffer(&w.window).isNull());
    int tick = 0;
    // Empty while six reports show as drawn afresh, else what differed.
    auto reports = [&](const char *after) {
        for (int i = 0; i < 6; ++i) {
            w.report(++tick);
            // The back buffer is what the window has gathered from partial paints. Any ground or
            // face left stale differs from the fresh drawing.
            const QString diff = difference(zptest::backBuffer(&w.window), zptest::drawnAfresh(&w.window));
            if (!diff.isEmpty())
                return QStringLiteral("%1, report %2: %3").arg(after).arg(i).arg(diff);
        }
        return QString();
    };
// The lambda returns a text and so cannot hold QVERIFY2, which returns without a value. The macro
// raises the failure in the test function itself and names the step.
#define check(after)                                                                               \
    do {                                                                                           \
        const QString diff = reports(after);                                                       \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)
    check("first paints");
    // Level reports paint the meters opaque and nothing of the strip under them.
    const int opaqueBefore = w.opaquePaints();
    w.stripWatch.paints = 0;
    // The label's text changes with each report, and repainting it could bring paints of the strip
    // beneath. It is hidden so that only the meters can cause any.
    w.label->hide();
    w.settle();
    // Hiding the label uncovers a piece of the strip and so paints it. The count is cleared again
    // once that has settled.
    w.stripWatch.paints = 0;
    for (int i = 0; i < 5; ++i)
        w.report(++tick);
    // Six meters over five reports give at least 30 opaque paints. The bound is a minimum, as
    // hiding the label may add some before the reports begin.
    QVERIFY(w.opaquePaints() >= opaqueBefore + 5 * w.meters.size());
    QCOMPARE(w.stripWatch.paints, 0);
    w.label->show();
    check("levels only");

    // What lies under the meters changes; the meters stay where they are.
    w.strip->setStyleSheet("QFrame#strip { background-color: rgba(40, 250, 120, 70); "
                           "border: 2px solid rgb(250, 250, 0); border-radius: 6px; }");
    check("a new style sheet of the strip");
    w.page->setStyleSheet("QWidget#page { background-color: rgb(160, 120, 40); }");
    check("a new style sheet of the page");
    w.page->setStyleSheet(QString());
    // With its style sheet gone the page fills itself from the palette only when this is set; the
    // palette change that follows needs it to be visible.
    w.page->setAutoFillBackground(true);
    check("no style sheet on the page");
    QPalette pal = w.page->palette();
    pal.setColor(QPalette::Window, Qt::darkCyan);
    w.page->setPalette(pal);
    check("a new palette of the page");
    // The meters move or change size.
    w.strip->setStyleSheet("QFrame#strip { background-color: rgba(200, 40, 40, 120); border: 5px solid rgb(0, 0, 250); }");
    check("a wider border of the strip");
    w.window.resize(330, 260);
    check("a larger window");
    w.window.resize(200, 190);
    check("a smaller window");
    w.panel->colour = QColor(200, 120, 20);
    // Needed because the colour is a plain member. The meters on the panel neither move nor
    // resize, so the repaint of their ground is the one sign that their faces are out of date.
    w.panel->update();
    check("a custom ground painted anew");
    w.stack->setCurrentIndex(1);
    w.report(++tick);
    // The report and the new style sheet arrive while the meters' page is hidden and is not
    // painted. When the page comes back, faces kept from before must not reappear over the new
    // ground.
    w.strip->setStyleSheet("QFrame#strip { background-color: rgb(90, 10, 40); }");
    w.stack->setCurrentIndex(0);
    check("a change of page");
#undef check
}

ZP_CONTROLS_TEST_MAIN(TestMeters)
#include "tst_meters.moc"
