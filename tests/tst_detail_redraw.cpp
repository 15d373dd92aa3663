// Every detail page redrawn from the store shows what the same page shows
// when built anew and loaded with the same channel: over every page class,
// every model and several channels, with every field of the store changed
// (the link partner and link mode, the foot switches, the slave routing).
// The redraw sends nothing, keeps the focus, tab, scroll position and expand
// button, does nothing before a channel is loaded and, done twice, changes
// nothing and sets no style sheet again; shown, it then paints nothing. A
// chart drag leaves the page as a fresh load of the stored values shows it.
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

#include "alldata.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "detailpage.h"
#include "digitalview.h"
#include "effview.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "pagesnapshot.h"
#include "slave_InputView.h"
#include "slave_digitalview.h"
#include "slave_effview.h"
#include "slave_outputview.h"
#include "stereoview.h"
#include "testutil.h"

using A = AllData;

namespace {

// A page on a chart of its own, sized as on the home page.
struct Built {
    Chartview chart;
    std::unique_ptr<QWidget> widget;
    DetailPage *page = nullptr;
    Built() { chart.resize(800, 250); }
    QStringList snapshot() const { return zptest::fullPageSnapshot(widget.get()) + zptest::chartSnapshot(&chart); }
};

using Factory = std::function<std::unique_ptr<Built>()>;

template <class V>
Factory factory()
{
    return [] {
        std::unique_ptr<Built> b(new Built);
        auto *v = new V(&b->chart);
        b->widget.reset(v);
        b->page = v;
        return b;
    };
}

struct Kind {
    const char *name;
    Factory make;
    // The first and last channel of the page's range on the model set now.
    std::function<int()> first, last;
};

QVector<Kind> kinds()
{
    return {
        {"input", factory<InputView>(), [] { return 0; }, [] { return A::lastInputChannel; }},
        {"stereo", factory<StereoView>(), [] { return A::stereo1Channel; }, [] { return A::stereo2Channel; }},
        {"digital", factory<DigitalView>(), [] { return A::digitalChannel; }, [] { return A::digitalChannel; }},
        {"effect", factory<EFF_View>(), [] { return A::effChannel1; }, [] { return A::lastEffChannel; }},
        {"sub", factory<OutputView>(), [] { return A::subChannel1; }, [] { return A::subChannel4; }},
        {"aux", factory<AuxOutputView>(), [] { return A::auxChannel1; }, [] { return A::lastAuxChannel; }},
        {"main", factory<MainOutputView>(), [] { return A::mainChannel; }, [] { return A::mainChannel; }},
        {"slave input", factory<SlaveInputView>(), [] { return A::slaveInputChannel1; },
         [] { return A::slaveInputChannel16; }},
        {"slave digital", factory<SlaveDigitalView>(), [] { return A::slaveDigitalChannel; },
         [] { return A::slaveDigitalChannel; }},
        {"slave effect", factory<SlaveEFF_View>(), [] { return A::slaveEffChannel1; },
         [] { return A::slaveEffChannel1 + 1; }},
        {"slave output", factory<SlaveOutputView>(), [] { return A::slaveOutputChannel1; },
         [] { return A::slaveOutputChannel8; }},
    };
}

// A value of its own for field k under seed, inside what the widgets take;
// every other field 0, the others under the next seed, so that every switch
// turns between two seeds in a row.
int valueOf(int seed, int k)
{
    if ((seed + k) % 2 == 0)
        return 0;
    return (seed * 37 + k * 11) % 120 + 1;
}

void fillInts(int *p, std::size_t count, int seed, int from)
{
    for (std::size_t k = 0; k < count; ++k)
        p[k] = valueOf(seed, from + int(k));
}

// The fields a page reads as choices among a few: valid under every seed.
template <class R>
void fixEq(R &r, int seed, int bands)
{
    r.lowCutType = seed % 7;
    r.highCutType = (seed + 3) % 7;
    r.lowCutFreq = 20 + 7 * seed;
    r.highCutFreq = 12000 + 300 * seed;
    for (int b = 0; b < bands; ++b)
        r.eqFreq[b] = 40 + 90 * b + 11 * seed;
}

void fillInput(Input_Param &r, int seed)
{
    fillInts(reinterpret_cast<int *>(&r), sizeof r / sizeof(int), seed, 0);
    fixEq(r, seed, 5);
    r.lowShelf = seed % 2 ? 127 : 0;
    r.highShelf = seed % 2 ? 0 : 127;
    r.compType = seed % 3;
    r.linkPartner = 100;
}

void fillOutput(Output_Param &r, int seed)
{
    fillInts(reinterpret_cast<int *>(&r), sizeof r / sizeof(int), seed, 0);
    fixEq(r, seed, 31);
    r.compType = seed % 3;
}

void fillEffect(EFF_Param &r, int seed)
{
    const std::size_t ints = offsetof(EFF_Param, modeSelect) / sizeof(int);
    fillInts(reinterpret_cast<int *>(&r), ints, seed, 0);
    auto *bytes = reinterpret_cast<quint8 *>(&r) + offsetof(EFF_Param, modeSelect);
    const std::size_t n = offsetof(EFF_Param, meterLeft) - offsetof(EFF_Param, modeSelect);
    for (std::size_t k = 0; k < n; ++k)
        bytes[k] = quint8(valueOf(seed, int(k)));
    fixEq(r, seed, 5);
    r.lowShelf = seed % 2 ? 127 : 0;
    r.highShelf = seed % 2 ? 0 : 127;
    for (int i = 0; i < 5; ++i)
        r.modeSelect[i] = quint8((seed + i) % 2);
    // A type without a button leaves the buttons as they are: types the
    // wah-wah (2) and distortion (7) buttons have.
    r.wahWahParam[4] = quint8(seed % 2);
    r.distortionParam[6] = quint8(seed % 7);
    r.modeId = quint8(1 + seed % 20);
    r.meterLeft = r.meterRight = 0;
}

// Every record of the store and the settings the pages read, under seed;
// linked: the input ch and its partner in the link mode's pair.
void fillStore(int seed, int ch = -1, bool linked = false)
{
    for (Input_Param &r : A::inputParams)
        fillInput(r, seed);
    for (Input_Param &r : A::slaveInputParams)
        fillInput(r, seed + 1);
    for (EFF_Param &r : A::effParams)
        fillEffect(r, seed);
    for (EFF_Param &r : A::slaveEffParams)
        fillEffect(r, seed + 1);
    for (Output_Param &r : A::outputParams)
        fillOutput(r, seed);
    for (Output_Param &r : A::slaveOutputParams)
        fillOutput(r, seed + 1);
    auto *table = reinterpret_cast<quint8 *>(&A::slaveSendTable);
    for (std::size_t k = 0; k < sizeof A::slaveSendTable; ++k)
        table[k] = quint8(valueOf(seed, int(k)));
    A::linkMode = seed % 2;
    A::effFootSwitch12 = 1 + seed % 3;
    A::effFootSwitch34 = 1 + (seed + 1) % 3;
    if (linked && ch >= 0 && ch <= A::lastInputChannel) {
        int q = -1;
        if (A::linkMode == 0) {
            q = ch % 2 == 0 ? ch + 1 : ch - 1;
        } else {
            const int h = (A::lastInputChannel + 1) / 2;
            q = ch < h ? ch + h : ch - h;
        }
        if (q >= 0 && q <= A::lastInputChannel) {
            A::inputParams[ch].linkPartner = q;
            A::inputParams[q] = A::inputParams[ch];
            A::inputParams[q].linkPartner = ch;
        }
    }
}

// What the user's own choices on a page are: tabs, scroll positions, the
// expand button, the focus.
QStringList choicesOf(const QWidget *page)
{
    QStringList out;
    for (const QTabWidget *t : page->findChildren<QTabWidget *>())
        out << t->objectName() + " tab " + QString::number(t->currentIndex());
    for (const QScrollArea *a : page->findChildren<QScrollArea *>())
        out << a->objectName() + " scroll " + QString::number(a->horizontalScrollBar()->value()) + " "
                   + QString::number(a->verticalScrollBar()->value());
    if (const QToolButton *expand = page->findChild<QToolButton *>("toolButton_Expand"))
        out << "expand hidden " + QString::number(expand->isHidden());
    return out;
}

// Counts the style changes of widgets (a sheet set again, even an equal one).
struct StyleChanges : QObject {
    int count = 0;
    StyleChanges() { qApp->installEventFilter(this); }
    ~StyleChanges() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::StyleChange)
            ++count;
        return false;
    }
};

// The widgets below root that paint while it lives.
struct Paints : QObject {
    QWidget *root;
    QStringList painted;
    explicit Paints(QWidget *r) : root(r) { qApp->installEventFilter(this); }
    ~Paints() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && root->isAncestorOf(static_cast<QWidget *>(o)))
            painted << QString::fromLatin1(o->metaObject()->className()) + ' ' + o->objectName();
        return false;
    }
};

QStringList differences(const QStringList &a, const QStringList &b)
{
    QStringList out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out << "redrawn: " + a.value(i) << "fresh:   " + b.value(i);
    return out.mid(0, 20);
}

} // namespace

class TestDetailRedraw : public QObject
{
    Q_OBJECT

private:
    // Rows: page kind index, model and channel, over every page, model and
    // the first and last channel of each range (a linked input too).
    void addRows(bool linkedInputs)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("linked");
        const QVector<Kind> all = kinds();
        for (int model = 0; model < 3; ++model) {
            A::assignModelLayout(model);
            for (int k = 0; k < all.size(); ++k) {
                QList<int> channels{all[k].first()};
                if (all[k].last() != all[k].first())
                    channels << all[k].last();
                for (int ch : channels) {
                    const QString tag = QStringLiteral("%1 ZP%2 ch%3").arg(all[k].name).arg(model).arg(ch);
                    QTest::newRow(qPrintable(tag)) << k << model << ch << false;
                    if (linkedInputs && k == 0)
                        QTest::newRow(qPrintable(tag + " linked")) << k << model << ch << true;
                }
            }
        }
        A::assignModelLayout(0);
    }

    // One row a page kind: its last (or first) channel on the model set now.
    void addPageRows(bool lastChannel)
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        const QVector<Kind> all = kinds();
        for (int k = 0; k < all.size(); ++k)
            QTest::newRow(all[k].name) << k << (lastChannel ? all[k].last() : all[k].first());
    }

private slots:
    void cleanup() { A::assignModelLayout(0); }

    void redrawEqualsFreshLoad_data() { addRows(true); }
    void redrawEqualsFreshLoad()
    {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(bool, linked);
        A::assignModelLayout(model);
        const Kind k = kinds()[kind];
        fillStore(1, channel, !linked);
        A::currentChannel = channel;
        std::unique_ptr<Built> shown = k.make();
        shown->page->loadChannel(channel);
        const QStringList loaded = shown->snapshot();

        fillStore(2, channel, linked);
        QSignalSpy sent(shown->widget.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        shown->page->redrawFromStore();
        QCOMPARE(sent.count(), 0);
        const QStringList redrawn = shown->snapshot();
        QVERIFY2(redrawn != loaded, "the store's change shows nowhere");

        std::unique_ptr<Built> fresh = k.make();
        fresh->page->loadChannel(channel);
        const QStringList built = fresh->snapshot();
        QVERIFY2(redrawn == built, qPrintable(differences(redrawn, built).join('\n')));

        // A second redraw changes nothing and sets no sheet again.
        StyleChanges styles;
        shown->page->redrawFromStore();
        QCOMPARE(shown->snapshot(), redrawn);
        QCOMPARE(styles.count, 0);
        QCOMPARE(sent.count(), 0);
    }

    // The page's own choices and the focus stay; before a load nothing moves.
    void redrawKeepsChoices_data() { addPageRows(true); }
    void redrawKeepsChoices()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        const Kind k = kinds()[kind];
        fillStore(3);
        A::currentChannel = channel;

        std::unique_ptr<Built> empty = k.make();
        const QStringList before = empty->snapshot();
        QSignalSpy emptySent(empty->widget.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        fillStore(4);
        empty->page->redrawFromStore();
        QCOMPARE(empty->snapshot(), before);
        QCOMPARE(emptySent.count(), 0);

        std::unique_ptr<Built> b = k.make();
        QWidget *page = b->widget.get();
        page->resize(900, 600);
        page->show();
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        b->page->loadChannel(channel);
        for (QTabWidget *t : page->findChildren<QTabWidget *>())
            t->setCurrentIndex(t->count() - 1);
        for (QScrollArea *a : page->findChildren<QScrollArea *>())
            a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->maximum() / 2);
        b->page->hideExpand();
        QAbstractSlider *held = nullptr;
        for (QAbstractSlider *s : page->findChildren<QAbstractSlider *>())
            if (!held && s->isVisible() && s->focusPolicy() != Qt::NoFocus && !qobject_cast<QScrollBar *>(s))
                held = s;
        QVERIFY(held);
        held->setFocus();
        QTRY_VERIFY(held->hasFocus());
        const QStringList choices = choicesOf(page);

        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        fillStore(5);
        b->page->redrawFromStore();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(held));
        QCOMPARE(choicesOf(page), choices);

        // Redrawn again with nothing changed, the page paints nothing.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        Paints paints(page);
        b->page->redrawFromStore();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        paints.painted.removeDuplicates();
        QCOMPARE(paints.painted, QStringList());

        // Nor does it set a field again: a field set moves its caret to the end.
        QList<QLineEdit *> fields;
        for (QLineEdit *f : page->findChildren<QLineEdit *>())
            if (f->text().size() > 1 && !f->hasFocus()) {
                f->setCursorPosition(0);
                fields << f;
            }
        QVERIFY(!fields.isEmpty());
        b->page->redrawFromStore();
        QStringList moved;
        for (QLineEdit *f : fields)
            if (f->cursorPosition() != 0)
                moved << f->objectName() + " \"" + f->text() + '"';
        QCOMPARE(moved, QStringList());
    }

    // A stored cut type outside the list ("06 03 55") shows as a page built
    // anew shows it: "Bypass", whatever type the page showed before.
    void anUnknownCutTypeShowsAsBuiltAnew_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("side"); // 0 low cut, 1 high cut, 2 both
        const QVector<Kind> all = kinds();
        for (int k = 0; k < all.size(); ++k)
            for (int side = 0; side < 3; ++side)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(all[k].name).arg(
                    side == 0 ? "low cut" : side == 1 ? "high cut" : "both cuts")))
                    << k << all[k].first() << side;
    }
    void anUnknownCutTypeShowsAsBuiltAnew()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(int, side);
        const Kind k = kinds()[kind];
        fillStore(8);
        auto setTypes = [channel](int low, int high) {
            auto set = [&](auto *r) {
                if (low >= 0)
                    r->lowCutType = low;
                if (high >= 0)
                    r->highCutType = high;
            };
            if (Input_Param *r = A::inputRecord(channel))
                set(r);
            else if (EFF_Param *r = A::effRecord(channel))
                set(r);
            else if (Output_Param *r = A::outputRecord(channel))
                set(r);
        };
        setTypes(1, 4);
        A::currentChannel = channel;
        std::unique_ptr<Built> shown = k.make();
        shown->page->loadChannel(channel);
        auto *low = shown->widget->findChild<QComboBox *>(QStringLiteral("comboBox_L"));
        auto *high = shown->widget->findChild<QComboBox *>(QStringLiteral("comboBox_H"));
        QVERIFY(low && high);
        QCOMPARE(low->currentIndex(), 1);
        QCOMPARE(high->currentIndex(), 4);

        setTypes(side != 1 ? 0x55 : -1, side != 0 ? 0x55 : -1);
        QSignalSpy sent(shown->widget.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        shown->page->redrawFromStore();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(low->currentIndex(), side != 1 ? 0 : 1);
        QCOMPARE(high->currentIndex(), side != 0 ? 0 : 4);

        std::unique_ptr<Built> fresh = k.make();
        fresh->page->loadChannel(channel);
        const QStringList redrawn = shown->snapshot(), built = fresh->snapshot();
        QVERIFY2(redrawn == built, qPrintable(differences(redrawn, built).join('\n')));
    }

    // A chart drag stores the rounded values and sends them; the handle and
    // the band's fields then show what a fresh load of the store shows.
    void chartDragShowsWhatWasSent_data() { addPageRows(false); }
    void chartDragShowsWhatWasSent()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        const Kind k = kinds()[kind];
        fillStore(6);
        A::currentChannel = channel;
        std::unique_ptr<Built> b = k.make();
        b->page->loadChannel(channel);
        QSignalSpy sent(b->widget.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        b->chart.setSelectedPoint(1);
        GEQ_Param drag;
        drag.index = 1;
        drag.gain = 3.897f;
        drag.q = 1.57f;
        drag.freq = 812;
        b->page->setEQParam(drag);
        QVERIFY(sent.count() > 0);
        const GEQ_Data d = b->chart.getGEQData();
        QCOMPARE(d.gain[1], 3.8f);
        QCOMPARE(d.q[1], 1.5f);
        QCOMPARE(d.freq[1], 812.0f);

        std::unique_ptr<Built> fresh = k.make();
        fresh->page->loadChannel(channel);
        const QStringList dragged = b->snapshot(), built = fresh->snapshot();
        QVERIFY2(dragged == built, qPrintable(differences(dragged, built).join('\n')));
    }
};

ZP_TEST_MAIN(TestDetailRedraw)
#include "tst_detail_redraw.moc"
