// One definition of what a frame does to the store: for every action a page
// or dialog offers (each control of each page, master and slave, and the
// copies, uploads and menu actions), on each model, what the page's own
// action leaves in the store equals what the receive dispatch makes of the
// frames it sent, applied to the store as it was before the action.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "auto_mixer.h"
#include "bridge.h"
#include "chartpeek.h"
#include "chartview.h"
#include "consolemodel.h"
#include "copyview.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "inputview.h"
#include "framespy.h"
#include "linkedwindow.h"
#include "load_save.h"
#include "mainview.h"
#include "mainwindow.h"
#include "pagestate.h"
#include "receivedispatch.h"
#include "receivewindowsink.h"
#include "selectview.h"
#include "slave_InputView.h"
#include "slave_mainview.h"
#include "slave_outputview.h"
#include "slave_send.h"
#include "slaveselectview.h"
#include "storeimage.h"
#include "testutil.h"
#include "variedstore.h"

using A = AllData;

namespace {

// Indexed by the model number, 0 to 2, that the data functions put in each row and Bench hands to
// resetStore(); used here for row names only.
const char *const modelNames[3] = {"ZP32", "ZP24", "ZP20"};

// Where an action is taken: a page of the window with a channel, or a dialog.
struct Place {
    enum Kind { Home, Overview, Dca, Feedback, AutoMixer, Routing, SlaveHome, SlaveOverview, SlaveRouting };
    const char *name;
    Kind kind;
    // Turns the symbolic channel into the store's index. NoChannel falls out of the switch to -1,
    // and go() asks for a channel only on the home and routing kinds, whose table rows all name
    // one. A new enumerator needs a case here, or it too ends up as -1.
    int channel() const
    {
        switch (which) {
        case MonoLinked: return 0;
        case Mono: return 2;
        case Digital: return A::digitalChannel;
        case Stereo: return A::stereo1Channel;
        case Effect: return A::effChannel1;
        case Sub: return A::subChannel1;
        case Aux: return A::auxChannel1;
        case Main: return A::mainChannel;
        case SlaveIn: return A::slaveInputChannel1;
        case SlaveDigital: return A::slaveDigitalChannel;
        case SlaveEffect: return A::slaveEffChannel1;
        case SlaveOut: return A::slaveOutputChannel1;
        case NoChannel: break;
        }
        return -1;
    }
    enum Which {
        NoChannel, MonoLinked, Mono, Digital, Stereo, Effect, Sub, Aux, Main,
        SlaveIn, SlaveDigital, SlaveEffect, SlaveOut
    } which;
    // The detail page class whose controls belong to this place (home pages).
    const char *detailClass;
    // go() writes the answer to A::slavePosition before it enters a page, so a new slave kind has
    // to be added here as well.
    bool slave() const { return kind == SlaveHome || kind == SlaveOverview || kind == SlaveRouting; }
};

// The controls rows carry an index into this table, and actions() looks several entries up by
// their name through placeNamed(). Renaming an entry means changing those calls too. The last
// column stays null where a place has no detail page to filter by.
const Place places[] = {
    {"linked mono input", Place::Home, Place::MonoLinked, "InputView"},
    {"mono input", Place::Home, Place::Mono, "InputView"},
    {"digital", Place::Home, Place::Digital, "DigitalView"},
    {"stereo", Place::Home, Place::Stereo, "StereoView"},
    {"effect return", Place::Home, Place::Effect, "EFF_View"},
    {"SUB", Place::Home, Place::Sub, "OutputView"},
    {"aux", Place::Home, Place::Aux, "AuxOutputView"},
    {"main", Place::Home, Place::Main, "MainOutputView"},
    {"overview", Place::Overview, Place::NoChannel, nullptr},
    {"DCA dialog", Place::Dca, Place::NoChannel, nullptr},
    {"feedback dialog", Place::Feedback, Place::NoChannel, nullptr},
    {"auto-mixer dialog", Place::AutoMixer, Place::NoChannel, nullptr},
    {"routing dialog of a linked input", Place::Routing, Place::MonoLinked, nullptr},
    {"slave input", Place::SlaveHome, Place::SlaveIn, "SlaveInputView"},
    {"slave digital", Place::SlaveHome, Place::SlaveDigital, "SlaveDigitalView"},
    {"slave effect return", Place::SlaveHome, Place::SlaveEffect, "SlaveEFF_View"},
    {"slave output", Place::SlaveHome, Place::SlaveOut, "SlaveOutputView"},
    {"slave overview", Place::SlaveOverview, Place::NoChannel, nullptr},
    {"slave routing dialog", Place::SlaveRouting, Place::SlaveIn, nullptr},
};

// Matches the whole name. A name that is not in the table ends the program through qFatal(), so
// callers need not check the result.
const Place &placeNamed(const char *name)
{
    for (const Place &p : places)
        if (qstrcmp(p.name, name) == 0)
            return p;
    qFatal("no place %s", name);
}

// All the detail page classes named in the places table. inDetailOf() treats a control under none
// of these as shared by all the home places, so a new detail page must be listed here as well as
// in the table, or its controls are taken for shared ones.
const char *const detailClasses[] = {"InputView",      "DigitalView",      "StereoView",    "EFF_View",
                                     "OutputView",     "AuxOutputView",    "MainOutputView", "SlaveInputView",
                                     "SlaveDigitalView", "SlaveEFF_View", "SlaveOutputView"};

// How a control is worked.
enum Work { Click, Slide, Combo, Type, ChartDrag };
// Indexed by Work, so the order must follow the enum.
const char *const workNames[] = {"click", "slide", "combo", "type", "drag"};

// The receive dispatch as the window applies a frame the console took:
// linked, quiet, into the store.
struct ApplySink : WindowReceiveSink {
    explicit ApplySink(MainWindow *w) : WindowReceiveSink(w) { setQuiet(true); }
    // Answers without asking the window, so the dispatch sees a linked console for the whole run.
    bool linked() const override { return true; }
};

// Closes what an action opens that no one answers: file dialogs and modal
// dialogs (rejected), popups; message boxes are the box watch's.
class ModalCloser : public QObject
{
public:
    // A modal dialog opened by an action holds that action in its own event loop, but timers still
    // fire there. The poll every 30 ms therefore gets the dialog out of the way and lets the
    // action return; without it the test would wait for a user.
    explicit ModalCloser(QObject *parent) : QObject(parent)
    {
        auto *t = new QTimer(this);
        t->setInterval(30);
        connect(t, &QTimer::timeout, this, [] {
            // The popup is closed first and the modal widget looked at in the same tick, so a menu
            // open above a dialog does not keep the dialog waiting.
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !qobject_cast<QMessageBox *>(modal)) {
                // reject() ends a dialog as a cancel does, so the action goes on down its
                // cancelled path. A modal widget that is no QDialog has no such result and is just
                // closed.
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        t->start();
    }
};

// A window of one model with its store filled, and what its pages send.
struct Bench {
    explicit Bench(int model)
    {
        // The order matters: the store is set to the model and filled before the window is built
        // on it, and the sink, the dispatch and the spies need the finished window.
        zptest::resetStore(model);
        fillVaried();
        win = std::make_unique<zptest::DispatchWindow>();
        win->window.resize(1600, 1000);
        win->window.show();
        sink = std::make_unique<ApplySink>(&win->window);
        dispatch = std::make_unique<ReceiveDispatch>(*sink);
        MainWindow *w = &win->window;
        // One spy for each object that can emit CommunicationWrite. An object missing from this
        // list sends unseen: its change would be in the page's store but not in the dispatched
        // one, and the row would fail with a frame short.
        for (QObject *sender : std::initializer_list<QObject *>{
                 w, w->homePage(), w->overviewPage(), w->slaveContainerPage(), w->slaveOverviewPage(),
                 w->findChild<DCA *>(), w->findChild<FeedBackDialog *>(), w->findChild<Auto_Mixer *>(),
                 w->findChild<Load_Save *>()})
            spies.emplace_back(new QSignalSpy(sender, SIGNAL(CommunicationWrite(QByteArray,QByteArray))));
    }

    static void fillVaried()
    {
        // The image is taken right after the fill, so it holds the filled store before any window
        // or page has touched it.
        zptest::fillVariedStore();
        fixture = StoreImage::capture();
    }

    MainWindow *window() { return &win->window; }

    // The store back to the fixture, the window on the place, its pages
    // showing the store.
    QWidget *go(const Place &p)
    {
        // Restored before the window moves, so the pages are entered on the fixture and not on
        // what the previous row left behind.
        fixture.restore();
        MainWindow *w = window();
        QList<QWidget *> dialogs = {w->findChild<DCA *>(), w->findChild<FeedBackDialog *>(),
                                    w->findChild<Auto_Mixer *>()};
        for (Bridge *d : w->findChildren<Bridge *>())
            dialogs << d;
        for (Slave_Send *d : w->findChildren<Slave_Send *>())
            dialogs << d;
        // A dialog left open by an earlier row would lie over the page and could take the focus
        // or, if modal, the input.
        for (QWidget *d : dialogs)
            if (d->isVisible())
                d->close();
        QWidget *root = nullptr;
        A::slavePosition = p.slave() ? 1 : 0;
        switch (p.kind) {
        case Place::Home:
        case Place::SlaveHome:
            w->enterInterface(p.channel());
            // The two branches have different pointer types, so one is cast to give the
            // conditional a common type. The same goes for the casts further down.
            root = p.kind == Place::Home ? static_cast<QWidget *>(w->homePage()) : w->slaveContainerPage();
            break;
        case Place::Overview:
            w->enterSelectWindow();
            root = w->overviewPage();
            break;
        case Place::SlaveOverview:
            w->enterSlaveWindow();
            root = w->slaveOverviewPage();
            break;
        case Place::Dca:
            w->enterSelectWindow();
            w->enterInterface(A::dcaChannel1);
            root = w->findChild<DCA *>();
            break;
        case Place::Feedback:
        case Place::AutoMixer:
            w->enterSelectWindow();
            root = p.kind == Place::Feedback ? static_cast<QWidget *>(w->findChild<FeedBackDialog *>())
                                             : w->findChild<Auto_Mixer *>();
            root->show();
            break;
        case Place::Routing:
        case Place::SlaveRouting: {
            // The routing dialog of the input page, shown without its own loop.
            w->enterInterface(p.channel());
            QWidget *page = p.kind == Place::Routing
                ? static_cast<QWidget *>(w->homePage()->findChild<InputView *>())
                : w->slaveContainerPage()->findChild<SlaveInputView *>();
            root = p.kind == Place::Routing ? static_cast<QWidget *>(page->findChild<Bridge *>())
                                            : page->findChild<Slave_Send *>();
            A::currentChannel = p.channel();
            root->show();
            break;
        }
        }
        // Entering a page or opening a dialog may itself write to the store, so the fixture is put
        // back a second time. Only then are the pages marked changed and refreshed, which makes
        // the widgets show the same values the comparison starts from.
        fixture.restore();
        w->notePagesChanged();
        w->refreshPages();
        // Delivers the pending layout requests now. Clicks and drags are aimed at positions inside
        // the widgets, which must have their final geometry by then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return root;
    }

    void clearSpies()
    {
        for (auto &s : spies)
            s->clear();
    }

    // Gathers the payloads spy by spy, so they come out grouped by sender in the order the
    // constructor lists the senders.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (const auto &s : spies)
            for (const QByteArray &p : zptest::sentPayloads(*s))
                out << p;
        return out;
    }

    // Runs the page's action; the store after it against the frames it sent
    // dispatched into the store as it was. The differences, one a line.
    QStringList compare(const std::function<void()> &action, QList<QByteArray> *frames = nullptr)
    {
        // Both runs start from this image: the action changes the live store, the result is
        // captured, the store is put back, and the frames are then dispatched into it. An action
        // that sends nothing leaves the second store equal to this one, so it passes only if it
        // changed nothing in the store either.
        const StoreImage before = StoreImage::capture();
        const int position = A::slavePosition;
        // Frames sent while go() was moving the window are dropped here; only those of the action
        // count.
        clearSpies();
        action();
        const QList<QByteArray> payloads = sent();
        const StoreImage byPage = StoreImage::capture();
        before.restore();
        for (const QByteArray &p : payloads)
            dispatch->receive(p);
        const StoreImage byDispatch = StoreImage::capture();
        // Put back by hand, since the action or a dispatched frame may have moved it. The store
        // itself keeps the dispatch's result until the next go() restores the fixture.
        A::slavePosition = position;
        if (frames)
            *frames = payloads;
        QStringList diff = zptest::imageDiff(byPage, byDispatch, 12);
        // Renames the two sides in the diff text to what they are here, so a failure message
        // speaks of the page and the dispatch.
        for (QString &line : diff)
            line.replace(QLatin1String("console"), QLatin1String("dispatch")).replace(QLatin1String("store "), QLatin1String("page "));
        return diff;
    }

    // Static because fillVaried() is, and replaced whenever a new Bench is built, so it belongs to
    // the model of the current one.
    static StoreImage fixture;
    // Members are destroyed in reverse order: the spies and the dispatch go first, then the sink
    // that the dispatch refers to, and the window last. Keep this order when adding members.
    std::unique_ptr<zptest::DispatchWindow> win;
    std::unique_ptr<ApplySink> sink;
    std::unique_ptr<ReceiveDispatch> dispatch;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

StoreImage Bench::fixture;

std::unique_ptr<Bench> bench;

Bench &benchFor(int model)
{
    // Only one bench exists at a time, and it is rebuilt when the model changes. controls_data()
    // ends on model 2, so the first row of model 0 builds a new one and the rows after it share
    // that. The old bench is reset first because make_unique would otherwise build the second
    // window while the first still stood. A reference from an earlier call is dead after a
    // rebuild.
    if (!bench || A::mixerModel != model) {
        bench.reset();
        bench = std::make_unique<Bench>(model);
    }
    return *bench;
}

QString hexList(const QList<QByteArray> &payloads)
{
    QStringList out;
    // Shows at most 24 bytes of a frame: one of 30 bytes prints its first 24 and then the dots.
    for (const QByteArray &p : payloads)
        out << QString::fromLatin1(p.left(24).toHex(' ')) + (p.size() > 24 ? QStringLiteral(" ...") : QString());
    return out.join(QStringLiteral(" | "));
}

bool inDetailOf(QWidget *w, QWidget *root, const char *detailClass)
{
    // Climbs from the control towards the root, and the nearest ancestor that is a detail page
    // decides. A slider inside a DigitalView is refused for a place whose class is InputView. A
    // control that reaches the root without meeting a detail page is shared, and belongs to each
    // home place.
    for (QWidget *c = w; c && c != root; c = c->parentWidget())
        for (const char *cls : detailClasses)
            if (c->inherits(cls))
                return detailClass && qstrcmp(cls, detailClass) == 0;
    return true;
}

// Buttons that leave the place or end the window's state rather than act on
// the console: navigation to a channel, the section bar, language, link.
bool navigation(QAbstractButton *b)
{
    // Anchored at both ends, so only these exact object names are left out; pushButton_EQ matches,
    // pushButton_EQ2 does not.
    static const QRegularExpression words(QStringLiteral("^pushButton_(setting|EQ|send|gate|comp|Fx)$"));
    return words.match(b->objectName()).hasMatch();
}

// The controls of a place a user can work, each with how.
QList<QPair<QString, int>> controlsOf(QWidget *root, const Place &p)
{
    QList<QPair<QString, int>> out;
    QHash<QString, int> perName;
    // A QMap iterates in key order, so the rows come in a stable order and the overview's limit of
    // two picks the same strips each time.
    const QMap<QString, QWidget *> byPath = zptest::widgetsByPath(root);
    for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) {
        QWidget *c = it.value();
        // Names beginning with qt_ are those Qt gives to the inner parts of its own widgets, which
        // are worked through their owner.
        if (!c->isVisibleTo(root) || !c->isEnabled() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (p.kind == Place::Home || p.kind == Place::SlaveHome) {
            if (!inDetailOf(c, root, p.detailClass))
                continue;
        }
        if (p.kind == Place::Overview || p.kind == Place::SlaveOverview) {
            // The strips share one builder: two of each control.
            QString key = c->objectName();
            // Without the digits, fader3 and fader12 both become fader and count together, apart
            // for each class. The first two in path order are kept and the rest skipped. A control
            // with no name, or with digits only, is left out before it is counted.
            key.remove(QRegularExpression(QStringLiteral("[0-9]+")));
            if (key.isEmpty() || ++perName[key + QLatin1String(c->metaObject()->className())] > 2)
                continue;
        }
        // Stays -1 for a widget that is not worked, such as a label or a combo box with a single
        // entry, which has nothing to change to.
        int work = -1;
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            if (!navigation(b) && !qobject_cast<QMessageBox *>(c->window()))
                work = Click;
        } else if (qobject_cast<QSlider *>(c)) {
            work = Slide;
        } else if (auto *box = qobject_cast<QComboBox *>(c)) {
            if (box->count() > 1)
                work = Combo;
        } else if (qobject_cast<QAbstractSpinBox *>(c)) {
            work = Type;
        } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
            // The line edit inside a spin box or an editable combo box is skipped, because its
            // parent already has a row.
            if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())
                && !qobject_cast<QComboBox *>(e->parentWidget()))
                work = Type;
        } else if (qobject_cast<Chartview *>(c)) {
            work = ChartDrag;
        }
        if (work >= 0)
            out << qMakePair(it.key(), work);
    }
    return out;
}

void focusOn(QWidget *w)
{
    QWidget *top = w->window();
    top->activateWindow();
    // Key events and focus changes depend on the window being active, which the window system may
    // grant late or not at all; setting it directly does not wait for that.
    QApplication::setActiveWindow(top);
    w->setFocus(Qt::MouseFocusReason);
}

// Works one control as a user does.
void work(QWidget *c, int how)
{
    switch (how) {
    case Click: {
        auto *b = static_cast<QAbstractButton *>(c);
        // Such a row returns before any event is sent, so it compares an untouched store with no
        // frames.
        if (auto *t = qobject_cast<QToolButton *>(b)) {
            if (QMenu *m = t->menu()) {
                // A menu's actions are rows of their own; the press opens it only.
                Q_UNUSED(m)
                return;
            }
        }
        focusOn(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        break;
    }
    case Slide: {
        auto *s = static_cast<QSlider *>(c);
        focusOn(s);
        const int span = s->maximum() - s->minimum();
        // Moves a third of the range, at least one step, and wraps round past the end. With a
        // range of 0 to 127 and a value of 100 the step is 42; 142 is too high, so the value
        // becomes 0 + (142 - 127 - 1) % 128 = 14. This way a slider already at its maximum still
        // moves.
        int v = s->value() + qMax(1, span / 3);
        if (v > s->maximum())
            v = s->minimum() + (v - s->maximum() - 1) % (span + 1);
        s->setValue(v);
        break;
    }
    case Combo: {
        auto *box = static_cast<QComboBox *>(c);
        focusOn(box);
        // The last entry has nothing below it, so there the selection goes up instead; either way
        // the index should change.
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
        break;
    }
    case Type: {
        focusOn(c);
        QString text = QStringLiteral("1000");
        // The typed value must differ from the shown one and stay in range. An integer box goes up
        // by one, or back to its minimum from the maximum. A decimal box goes up by a seventh of
        // its range: from 0 to 14, a value of 3 becomes 5, while 13 would give 15 and so becomes
        // 0. A plain line edit gets the 1000.
        if (auto *s = qobject_cast<QSpinBox *>(c))
            text = QString::number(s->value() < s->maximum() ? s->value() + 1 : s->minimum());
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(c))
            text = QString::number(d->value() + (d->maximum() - d->minimum()) / 7 <= d->maximum()
                                       ? d->value() + (d->maximum() - d->minimum()) / 7
                                       : d->minimum(),
                                   'f', d->decimals());
        // Selects the old text so that the typing replaces it; Return then commits the entry.
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c, text);
        QTest::keyClick(c, Qt::Key_Return);
        break;
    }
    case ChartDrag: {
        auto *chart = static_cast<Chartview *>(c);
        // Drags the first band that has an area on the chart and stops there. If none has one,
        // nothing is done.
        for (int band = 0; band < 31; ++band) {
            const QRectF r = zptest::ChartPeek::band(chart, band);
            if (r.isEmpty())
                continue;
            const QPoint at = r.center().toPoint();
            QTest::mousePress(chart, Qt::LeftButton, {}, at);
            for (int k = 1; k <= 3; ++k) {
                // The event is built by hand so that it carries the held left button, and
                // sendEvent() delivers it before the next step. The three moves go to (6, -4),
                // (12, -8) and (18, -12) from the start, and the release comes at the last of
                // them.
                QMouseEvent ev(QEvent::MouseMove, at + QPoint(6 * k, -4 * k), chart->mapToGlobal(at + QPoint(6 * k, -4 * k)),
                               Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(chart, &ev);
            }
            QTest::mouseRelease(chart, Qt::LeftButton, {}, at + QPoint(18, -12));
            break;
        }
        break;
    }
    }
    // Losing the focus makes a line edit or spin box finish its editing, and that can write and
    // send too. Doing it here keeps it inside the compared action instead of letting it spill into
    // the next row.
    if (QWidget *f = QApplication::focusWidget())
        f->clearFocus();
}

// The actions a page offers beside its controls: copies, uploads, menus.
enum Special {
    InputCopy,       // the copy dialog on a mono input, to an unlinked and a linked input
    LinkedInputCopy, // from a linked input
    SubCopy,         // the copy dialog on SUB 1
    SlaveInputCopy,  // the slave input page's copy menu
    SlaveOutputCopy, // the slave output page's copy menu
    LinkMode,        // the window's link-mode menu, both entries
    SceneUpload      // a scene file imported and sent as the dump
};

} // namespace

class TestFrameEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test calls this before the data functions, which already open pages and dialogs, so
        // both helpers are in place by then. The closer is a child of the test object and lasts
        // for the whole run.
        zptest::LinkedWindow::answerBoxesFrom(this);
        new ModalCloser(this);
    }

    // The bench is a global. Dropping it here destroys its widgets while the application object
    // still exists, which Qt requires.
    void cleanupTestCase() { bench.reset(); }

    void controls_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("work");
        // The rows are read off the live pages, so each place is really entered here. Model is the
        // outer loop to keep the number of rebuilt windows low. A row stores the control's path
        // and not its pointer, since the widgets are gone once the next model's bench is built.
        for (int model = 0; model < 3; ++model) {
            Bench &b = benchFor(model);
            for (int i = 0; i < int(std::size(places)); ++i) {
                const Place &p = places[i];
                QWidget *root = b.go(p);
                for (const auto &c : controlsOf(root, p))
                    QTest::addRow("%s %s: %s %s", modelNames[model], p.name, workNames[c.second], qPrintable(c.first))
                        << model << i << c.first << c.second;
            }
        }
    }

    // Each control of each page: the page's own action on the store equals
    // dispatching the frames it sends.
    void controls()
    {
        QFETCH(int, model);
        QFETCH(int, place);
        QFETCH(QString, path);
        QFETCH(int, work);
        Bench &b = benchFor(model);
        QWidget *root = b.go(places[place]);
        QWidget *c = zptest::widgetsByPath(root).value(path);
        QVERIFY2(c, qPrintable(path));
        // The row was made in an earlier pass over the pages, so a control can be hidden or
        // disabled by the time it is worked; that counts as a skip, while a path no longer found
        // is a failure.
        if (!c->isVisible() || !c->isEnabled())
            QSKIP("not on show with this channel");
        QList<QByteArray> frames;
        // The local variable work hides the function, hence the leading colons.
        const QStringList diff = b.compare([&] { ::work(c, work); }, &frames);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("frames: %1\n%2").arg(hexList(frames), diff.join('\n'))));
    }

    void actions_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("special");
        // Indexed by Special, so the order must follow that enum.
        const char *const names[] = {"input copy",        "linked input copy", "SUB copy",    "slave input copy",
                                     "slave output copy", "link mode",         "scene upload"};
        for (int model = 0; model < 3; ++model)
            for (int s = InputCopy; s <= SceneUpload; ++s)
                QTest::addRow("%s %s", modelNames[model], names[s]) << model << s;
    }

    // The actions beside the controls: the same rule.
    void actions()
    {
        QFETCH(int, model);
        QFETCH(int, special);
        Bench &b = benchFor(model);
        MainWindow *w = b.window();
        QList<QByteArray> frames;
        QStringList diff;
        switch (special) {
        case InputCopy:
        case LinkedInputCopy:
        case SubCopy: {
            const Place &p = placeNamed(special == SubCopy ? "SUB" : special == InputCopy ? "mono input" : "linked mono input");
            b.go(p);
            Copyview *d = nullptr;
            // The home page can hold copy dialogs of several detail pages; the class of the parent
            // tells which one belongs to this source.
            for (Copyview *c : w->homePage()->findChildren<Copyview *>())
                if (c->parent()->inherits(special == SubCopy ? "OutputView" : "InputView"))
                    d = c;
            QVERIFY(d);
            const int source = p.channel();
            diff = b.compare(
                [&] {
                    A::currentChannel = source;
                    d->show();
                    const QStringList targets = special == SubCopy
                        ? QStringList{QStringLiteral("Sub2Btn"), QStringLiteral("Sub4Btn")}
                        : QStringList{QStringLiteral("Ch4_Btn"), QStringLiteral("Ch5_Btn"), QStringLiteral("Ch2_Btn")};
                    // A target button that is absent or disabled for this source is passed over,
                    // so one list serves both the linked and the unlinked input.
                    for (const QString &t : targets)
                        if (auto *btn = d->findChild<QPushButton *>(t))
                            if (btn->isEnabled())
                                btn->click();
                    d->findChild<QPushButton *>(QStringLiteral("PushButton_OK"))->click();
                },
                &frames);
            break;
        }
        case SlaveInputCopy:
        case SlaveOutputCopy: {
            const bool input = special == SlaveInputCopy;
            b.go(placeNamed(input ? "slave input" : "slave output"));
            QWidget *page = input ? static_cast<QWidget *>(w->slaveContainerPage()->findChild<SlaveInputView *>())
                                  : w->slaveContainerPage()->findChild<SlaveOutputView *>();
            QVERIFY(page);
            QMenu *menu = page->findChild<QToolButton *>(QStringLiteral("toolButton_Copy"))->menu();
            QVERIFY(menu);
            // The third entry of the menu. value() gives null if there are fewer, and the check
            // below catches that.
            QAction *to = menu->actions().value(2);
            QVERIFY(to);
            // Calls the slot by name, whatever its access, without opening the menu. The name and
            // argument type are matched at run time, so the compiler will not notice if the slot
            // is renamed.
            diff = b.compare([&] { QMetaObject::invokeMethod(page, "CopyMenu_slot", Q_ARG(QAction *, to)); },
                             &frames);
            break;
        }
        case LinkMode: {
            b.go(placeNamed("overview"));
            // The menu bar's first menu: its two link modes.
            QMenu *menu = nullptr;
            for (QAction *a : w->findChild<QMenuBar *>()->actions())
                if (!menu && a->menu())
                    menu = a->menu();
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            for (QAction *a : menu->actions()) {
                // Each mode starts again from the fixture, so the second is not measured on top of
                // the first. The differences add up over both, while frames holds only the latest
                // mode's.
                b.go(placeNamed("overview"));
                diff << b.compare([&] { a->trigger(); }, &frames);
                // A mode that sent nothing and changed nothing would compare equal, so the sending
                // is checked on its own.
                QVERIFY2(!frames.isEmpty(), "the link mode is sent");
            }
            break;
        }
        case SceneUpload: {
            b.go(placeNamed("overview"));
            // A scene of other values than the store's, linked pairs of its own.
            const QString path = QDir::current().absoluteFilePath(QStringLiteral("equivalence.vs"));
            // Shifts each fader within 0 to 127, so that 20 becomes 60 and 100 becomes 12. The
            // scene then differs from the fixture on every input, and an import that did nothing
            // could not look like a correct one.
            for (Input_Param &r : A::inputParams)
                r.fader = (r.fader + 40) % 128;
            // A linked pair is stored on both sides, each input naming the other.
            A::inputParams[2].linkPartner = 3;
            A::inputParams[3].linkPartner = 2;
            QCOMPARE(int(A::exportSceneFile(path)), int(A::FILE_OK));
            // Puts the fixture back after the export, so the changed values now exist only in the
            // file and reach the store through the import alone.
            b.go(placeNamed("overview"));
            diff = b.compare([&] { w->findChild<Load_Save *>()->importScene(path); }, &frames);
            // This buffer is static and outlives the row, so it is emptied for the rows that
            // follow.
            A::sceneFileData.clear();
            break;
        }
        }
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("frames: %1\n%2").arg(hexList(frames), diff.join('\n'))));
    }
};

ZP_TEST_MAIN(TestFrameEquivalence)
#include "tst_frame_equivalence.moc"
