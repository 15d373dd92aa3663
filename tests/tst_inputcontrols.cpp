/*
 * Drives the project's slider, spin box, combo box, list view, item delegate and eliding label
 * through Qt events and painting, and compares the outcome with fixed numbers. Rows from the _data
 * slots reach their tests through QFETCH; the other slots hold their values inline. Wheel tests
 * put the control inside a WheelParent and read its counter to learn whether the control let the
 * event go. Colour tests render into an image and compare pixels, at places the slider probe or
 * the view's own geometry supplies. Keyboard tests need an exposed, active window and the focus
 * first.
 */
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dlistview.h"
#include "dslider.h"
#include "elidedlabel.h"
#include "itemdelegate.h"
#include "testcore.h"

namespace {

// Parent that records the wheel events reaching it.
class WheelParent : public QWidget
{
public:
    // Goes up once for each wheel event that the child under test left unaccepted; a control that
    // accepts the event keeps this at 0.
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->ignore();
    }
};

// Sends a wheel event as the window system would, so that an unaccepted
// event travels on to the parents.
void sendWheel(QWidget *target, const QPoint &angleDelta)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, QPointF(target->mapToGlobal(pos.toPoint())), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify directly because QCoreApplication::sendEvent would clear the spontaneous flag
    // set above.
    qApp->notify(target, &event);
}

// initStyleOption is protected, so a subclass is needed to ask the style where the parts of this
// slider lie.
struct SliderProbe : DSlider {
    using DSlider::DSlider;
    QRect groove()
    {
        // Filled from the live slider, so the result follows its present size and tick position;
        // ask for it after the last resize.
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    }
};

struct SpinProbe : DDoubleSpinBox {
    using DDoubleSpinBox::DDoubleSpinBox;
    QPoint upButton()
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this).center();
    }
};

// Rows of a column of the image that have the given colour.
QList<int> rowsWithColour(const QImage &img, int x, const QColor &colour)
{
    // The comparison is exact, so blended pixels do not count. Scanning from the top gives
    // ascending rows, the order the expected lists use.
    QList<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y) == colour)
            rows << y;
    return rows;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, and uses a slot named x_data to
// feed rows to x.
class TestInputControls : public QObject
{
    Q_OBJECT
private slots:
    void sliderWheel_data();
    void sliderWheel();
    void sliderDoubleClick_data();
    void sliderDoubleClick();
    void sliderScale_data();
    void sliderScale();
    void spinBoxEnterAndSteps();
    void spinBoxEveryStepFinishesEdit_data();
    void spinBoxEveryStepFinishesEdit();
    void wheelPassesOverSpinAndCombo();
    void listViewScrollBar();
    void delegateRows();
    void delegateInStyledPopupList();
    void elidedLabelFollowsItsRoom();
};

// The rows fix that the direction of a wheel event matters and its size does not: from 100, a
// delta of 15, 120 or 960 gives 101.
void TestInputControls::sliderWheel_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("expected");
    QTest::newRow("notch up") << 0 << 240 << 100 << QPoint(0, 120) << 101;
    QTest::newRow("notch down") << 0 << 240 << 100 << QPoint(0, -120) << 99;
    QTest::newRow("high resolution up") << 0 << 240 << 100 << QPoint(0, 15) << 101;
    QTest::newRow("high resolution down") << 0 << 240 << 100 << QPoint(0, -15) << 99;
    QTest::newRow("eight notches still one") << 0 << 240 << 100 << QPoint(0, 960) << 101;
    QTest::newRow("zero delta goes down") << 0 << 240 << 100 << QPoint(0, 0) << 99;
    // 120 to the left outweighs 60 upwards, so the horizontal part decides, and as it is negative
    // the value falls to 99.
    QTest::newRow("larger horizontal decides") << 0 << 240 << 100 << QPoint(-120, 60) << 99;
    QTest::newRow("equal components: vertical") << 0 << 240 << 100 << QPoint(-120, 120) << 101;
    QTest::newRow("at maximum") << 0 << 240 << 240 << QPoint(0, 120) << 240;
    QTest::newRow("at minimum") << 0 << 240 << 0 << QPoint(0, -120) << 0;
    QTest::newRow("at minimum, zero delta") << 0 << 240 << 0 << QPoint(0, 0) << 0;
}

void TestInputControls::sliderWheel()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QPoint, delta);
    QFETCH(int, expected);
    WheelParent parent;
    auto *slider = new DSlider(&parent);
    slider->setRange(minimum, maximum);
    // Steps of 10 and 50 would make Qt's own stepping visible, since the expected move is 1.
    slider->setSingleStep(10);
    slider->setPageStep(50);
    slider->setValue(start);
    slider->resize(30, 200);
    QSignalSpy changed(slider, &QSlider::valueChanged);
    sendWheel(slider, delta);
    QCOMPARE(slider->value(), expected);
    QCOMPARE(changed.count(), expected == start ? 0 : 1);
    // The slider acts on the event and still leaves it unaccepted, so the parent counts it, even
    // when the value is stopped at an end.
    QCOMPARE(parent.wheels, 1);
}

void TestInputControls::sliderDoubleClick_data()
{
    // The three results equal 120 clamped to the range: 0..240 keeps 120, 0..100 cuts it to 100,
    // 150..200 raises it to 150.
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expected");
    QTest::newRow("EQ gain 0..240") << 0 << 240 << 120;
    QTest::newRow("range 0..100") << 0 << 100 << 100;
    QTest::newRow("range 150..200") << 150 << 200 << 150;
}

void TestInputControls::sliderDoubleClick()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, expected);
    QWidget parent;
    auto *slider = new DSlider(&parent);
    slider->setRange(minimum, maximum);
    // The start must differ from the expected value, or no valueChanged would be emitted. The rows
    // start at 239, 99 and 199; the minimum is the fallback should maximum - 1 be the expected
    // value.
    slider->setValue(maximum - 1 == expected ? minimum : maximum - 1);
    slider->resize(30, 200);
    QSignalSpy changed(slider, &QSlider::valueChanged);
    // The middle of the 30 by 200 slider. In the range 150..200 that place stands for about 175,
    // so the expected 150 cannot come from the click position.
    const QPoint at(15, 100);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, slider->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // A new QMouseEvent starts out accepted; clearing the flag makes the check after sendEvent
    // mean that the slider accepted it.
    dbl.ignore();
    QApplication::sendEvent(slider, &dbl);
    QVERIFY(dbl.isAccepted());
    QCOMPARE(slider->value(), expected);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), expected);
}

// The scale's rows: nine major lines across the slider (seen in the gap
// beside the groove) and three minor ticks after each (seen at x = 1).
void TestInputControls::sliderScale_data()
{
    // The spacing e is (height - 40) / 8, which leaves 20 pixels above the first major line and
    // below the last: 160 / 8 = 20 for height 200, 220 / 8 = 27.5 for 260.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("major");
    QTest::addColumn<QList<int>>("minor");
    const QList<int> none;
    // e = 20: majors every 20 from 20, minors 5 apart.
    QList<int> major200, minor200;
    for (int i = 0; i <= 8; ++i) {
        major200 << 20 + 20 * i;
        minor200 << 25 + 20 * i << 30 + 20 * i << 35 + 20 * i;
    }
    QTest::newRow("both sides, 200") << int(QSlider::TicksBothSides) << 200 << major200 << minor200;
    // e = 27.5: fractions are truncated.
    const QList<int> major260 = {20, 47, 75, 102, 130, 157, 185, 212, 240};
    QList<int> minor260;
    for (int i = 0; i <= 8; ++i) {
        // Kept in float until the cast below, since cutting early would shift rows: for i = 1 and
        // j = 1, 47.5 + 6.875 = 54.375 gives 54, while 47 + 6 would give 53.
        const float y0 = float(i) * 27.5f + 20.0f;
        for (int j = 1; j <= 3; ++j) {
            const int y = int(float(j) * 6.875f + y0);
            // After the last major line at 240 the ticks fall on 246, 253 and 260; the last image
            // row is 259, so 260 is left out.
            if (y < 260)
                minor260 << y;
        }
    }
    QTest::newRow("both sides, 260") << int(QSlider::TicksBothSides) << 260 << major260 << minor260;
    // Height 40: everything on y = 20; the minor ticks are drawn last there.
    QTest::newRow("both sides, 40") << int(QSlider::TicksBothSides) << 40 << QList<int>{20}
                                    << QList<int>{20};
    QTest::newRow("left only") << int(QSlider::TicksLeft) << 200 << none << none;
    QTest::newRow("right only") << int(QSlider::TicksRight) << 200 << none << none;
    QTest::newRow("no ticks") << int(QSlider::NoTicks) << 200 << none << none;
}

void TestInputControls::sliderScale()
{
    QFETCH(int, ticks);
    QFETCH(int, height);
    QFETCH(QList<int>, major);
    QFETCH(QList<int>, minor);
    SliderProbe slider(nullptr);
    slider.setTickPosition(QSlider::TickPosition(ticks));
    slider.setRange(0, 240);
    slider.setValue(0);
    slider.resize(80, height);
    // grab renders the slider without showing it. RGB32 has no alpha channel, so pixels compare
    // directly with opaque colours.
    const QImage img = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect groove = slider.groove();
    QCOMPARE(rowsWithColour(img, groove.left() - 5, QColor(150, 150, 150)), major);
    QCOMPARE(rowsWithColour(img, 1, QColor(100, 100, 100)), minor);
    QCOMPARE(rowsWithColour(img, img.width() - 1, QColor(100, 100, 100)), minor);
}

// Typing and Enter, then an arrow button, then a digit.
void TestInputControls::spinBoxEnterAndSteps()
{
    QWidget window;
    auto *spin = new SpinProbe(&window);
    spin->setRange(0.1, 20.0);
    spin->setDecimals(1);
    spin->setSingleStep(0.1);
    spin->setValue(1.0);
    spin->resize(100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    QVERIFY(!spin->isEnterPressed());

    QSignalSpy finished(spin, &QAbstractSpinBox::editingFinished);
    spin->selectAll();
    QTest::keyClicks(spin, "2.5");
    QCOMPARE(finished.count(), 0);
    QVERIFY(!spin->isEnterPressed());
    QTest::keyClick(spin, Qt::Key_Enter);
    QCOMPARE(finished.count(), 1);
    QVERIFY(spin->isEnterPressed());
    QCOMPARE(spin->value(), 2.5);

    // The button steps 2.5 by 0.1 and finishes the edit by itself. The Enter flag survives this
    // click, whereas the key steps in spinBoxEveryStepFinishesEdit clear it.
    QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, spin->upButton());
    QCOMPARE(finished.count(), 2);
    QCOMPARE(spin->value(), 2.6);
    QVERIFY(spin->isEnterPressed());

    QTest::keyClick(spin, Qt::Key_7);
    QVERIFY(!spin->isEnterPressed());
    QTest::keyClick(spin, Qt::Key_Return);
    QVERIFY(spin->isEnterPressed());
    QCOMPARE(finished.count(), 3);
}

void TestInputControls::spinBoxEveryStepFinishesEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("expected");
    QTest::newRow("up") << int(Qt::Key_Up) << 5.1;
    QTest::newRow("down") << int(Qt::Key_Down) << 4.9;
    // Page keys move ten single steps: 5.0 + 10 * 0.1 = 6.0.
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 6.0;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 4.0;
}

void TestInputControls::spinBoxEveryStepFinishesEdit()
{
    QFETCH(int, key);
    QFETCH(double, expected);
    QWidget window;
    auto *spin = new DDoubleSpinBox(&window);
    spin->setRange(0.1, 20.0);
    spin->setDecimals(1);
    spin->setSingleStep(0.1);
    spin->setValue(5.0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    spin->setFocus();
    // Sets the Enter flag, so that the check further down can see the step clear it. It comes
    // before the spy, so the editingFinished it causes is not counted.
    QTest::keyClick(spin, Qt::Key_Return);
    QVERIFY(spin->isEnterPressed());
    QSignalSpy finished(spin, &QAbstractSpinBox::editingFinished);
    QTest::keyClick(spin, Qt::Key(key));
    // QCOMPARE compares doubles with a tolerance, so the binary rounding of 5.0 + 0.1 does not
    // matter.
    QCOMPARE(spin->value(), expected);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!spin->isEnterPressed());
    // A step from code counts the same.
    spin->stepBy(1);
    QCOMPARE(finished.count(), 2);
}

void TestInputControls::wheelPassesOverSpinAndCombo()
{
    WheelParent parent;
    auto *layout = new QVBoxLayout(&parent);
    auto *spin = new DDoubleSpinBox(&parent);
    spin->setValue(5.0);
    auto *combo = new DComboBox(&parent);
    combo->addItems({"a", "b", "c"});
    // Both controls start away from their ends, so a step in either direction would show.
    combo->setCurrentIndex(1);
    layout->addWidget(spin);
    layout->addWidget(combo);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy spinChanged(spin, qOverload<double>(&QDoubleSpinBox::valueChanged));
    QSignalSpy comboChanged(combo, qOverload<int>(&QComboBox::currentIndexChanged));
    for (const QPoint &d : {QPoint(0, 120), QPoint(0, -120), QPoint(0, 15)}) {
        sendWheel(spin, d);
        sendWheel(combo, d);
    }
    QCOMPARE(spin->value(), 5.0);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(spinChanged.count(), 0);
    QCOMPARE(comboChanged.count(), 0);
    QCOMPARE(parent.wheels, 6);
}

void TestInputControls::listViewScrollBar()
{
    DListView view(nullptr);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The sheet sits on the scroll bar itself; the view's own sheet stays empty, as checked below.
    const QString sheet = view.verticalScrollBar()->styleSheet();
    // 1193 characters as first written; its three colours with alpha are
    // now written rgba(), three characters more.
    QCOMPARE(sheet.size(), 1196);
    QVERIFY(!sheet.contains("rgb(255,255,255,0)"));
    QVERIFY(sheet.startsWith("QScrollBar:vertical    {        width:14px;"));
    QVERIFY(sheet.contains("border-image: url(:/new/prefix1/image/up.png);"));
    QVERIFY(sheet.endsWith("subcontrol-position:bottom;     }"));
    QVERIFY(view.styleSheet().isEmpty());

    // Showing it parses the sheet (a parse fault fails the run through the
    // warning guard).
    QStringListModel model;
    QStringList items;
    for (int i = 0; i < 100; ++i)
        items << QString::number(i);
    model.setStringList(items);
    view.setModel(&model);
    view.resize(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.verticalScrollBar()->isVisible());
    // The 14 comes from width:14px in the sheet, so this shows that the sheet is applied and not
    // just stored.
    QCOMPARE(view.verticalScrollBar()->width(), 14);
    QVERIFY(!view.horizontalScrollBar()->isVisible());
}

// One row painted on white: selected rows get the translucent black fill
// whatever the palette says, the focus never shows, text is black.
void TestInputControls::delegateRows()
{
    QStringListModel model({"888", "888"});
    ItemDelegate delegate(nullptr);
    auto paintRow = [&](QStyle::State state) {
        QImage img(120, 24, QImage::Format_RGB32);
        img.fill(Qt::white);
        QStyleOptionViewItem option;
        option.rect = img.rect();
        option.state = state | QStyle::State_Enabled | QStyle::State_Active;
        // Red and blue are markers: red in the fill or blue in the text would show that the
        // delegate took its colours from the palette.
        option.palette.setColor(QPalette::Highlight, Qt::red);
        option.palette.setColor(QPalette::Text, Qt::blue);
        option.palette.setColor(QPalette::HighlightedText, Qt::black);
        option.font = QFont();
        QPainter p(&img);
        delegate.paint(&p, option, model.index(0));
        return img;
    };

    const QImage selected = paintRow(QStyle::State_Selected);
    // White under black at alpha 90 of 255 gives 255 - 90 = 165.
    QCOMPARE(selected.pixelColor(2, 2), QColor(165, 165, 165));
    QCOMPARE(paintRow(QStyle::State_Selected | QStyle::State_HasFocus), selected);

    const QImage plain = paintRow(QStyle::State_None);
    QCOMPARE(paintRow(QStyle::State_HasFocus), plain);
    QCOMPARE(plain.pixelColor(2, 2), QColor(Qt::white));
    bool dark = false;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor c = plain.pixelColor(x, y);
            // Antialiased black text on white gives greys, whose three channels are equal; blue
            // text would break that.
            QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "text is not black");
            // Without one nearly black pixel the grey check would also pass on an empty image.
            dark = dark || c.red() < 60;
        }
    }
    QVERIFY(dark);
}

// The list's own style sheet asks for a red selection; the delegate's
// translucent black wins.
void TestInputControls::delegateInStyledPopupList()
{
    QStringListModel model({"alpha", "beta", "gamma"});
    DListView view(nullptr);
    view.setStyleSheet("QListView { background: white; color: blue; "
                       "selection-background-color: red; selection-color: black; }");
    view.setModel(&model);
    // setItemDelegate does not take ownership, so the view is made the delegate's parent.
    view.setItemDelegate(new ItemDelegate(&view));
    view.resize(150, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(0));
    const QRect row = view.visualRect(model.index(0));
    // visualRect answers in viewport coordinates, so the viewport is grabbed and not the whole
    // view with its frame.
    const QImage img = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Row background and text area are both filled with the translucent
    // black, so the row shows a neutral grey, never the sheet's red.
    for (int x : {row.left() + 1, row.right() - 2}) {
        const QColor c = img.pixelColor(x, row.top() + 1);
        QVERIFY(c.red() == c.green() && c.green() == c.blue());
        // One layer over white gives 165; a second layer darkens it further, to about 107, so 165
        // is an upper limit.
        QVERIFY(c.red() <= 165);
    }
    const QRect other = view.visualRect(model.index(1));
    QCOMPARE(img.pixelColor(other.left() + 1, other.top() + 1), QColor(Qt::white));
}

// A label in a row that is made narrower and wider again: what it shows
// always fits its width, is the whole text when that fits, and the row's
// minimum width never follows the text.
void TestInputControls::elidedLabelFollowsItsRoom()
{
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new ElidedLabel(&row);
    // The one pixel border on the right makes contentsRect narrower than the label, which is why
    // the room is measured by contentsRect below.
    label->setStyleSheet("QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
    layout->addWidget(label);
    layout->addStretch();
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // Taken while the label is empty, as the reference for the check that a long text does not
    // widen the row.
    const int leastWithout = row.minimumSizeHint().width();

    const QString whole = QString::fromUtf8("歌曲:") + QString(60, QLatin1Char('a')) + " ";
    label->setWholeText(whole);
    QCOMPARE(label->wholeText(), whole);
    QCOMPARE(row.minimumSizeHint().width(), leastWithout);
    const QFontMetrics fm(label->font());
    const int wholeWidth = fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, whole).width();
    // Wide, narrow, a little wider, wide: this covers shrinking, growing while still elided, and
    // the return to the whole text.
    for (const int width : {wholeWidth + 100, wholeWidth / 3, wholeWidth / 2, wholeWidth + 100}) {
        row.resize(width, row.height());
        QVERIFY(zptest::runQueuedEvents());
        const QString shown = label->text();
        const int room = label->contentsRect().width();
        QVERIFY2(fm.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, shown).width() <= room,
                 qPrintable(QString("at %1 px: \"%2\" in %3 px").arg(width).arg(shown).arg(room)));
        if (width > wholeWidth) {
            QCOMPARE(shown, whole);
        } else {
            // Without its last character, the ellipsis, the shown text must be a beginning of the
            // whole one.
            QVERIFY2(shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1)), qPrintable(shown));
            QVERIFY(shown.size() > 2); // more than the ellipsis: it takes the room it has
        }
        QCOMPARE(label->wholeText(), whole);
    }
    // Hidden, it holds the whole text; a text set as on any label is taken whole.
    label->hide();
    QCOMPARE(label->text(), whole);
    label->show();
    label->setText("short");
    QVERIFY(zptest::runQueuedEvents());
    QCOMPARE(label->wholeText(), QString("short"));
    QCOMPARE(label->text(), QString("short"));
}

ZP_CONTROLS_TEST_MAIN(TestInputControls)
#include "tst_inputcontrols.moc"
