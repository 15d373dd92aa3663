#include "freshpages.h"

#include "storeimage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <QTimer>
#include <memory>

#include "alldata.h"
#include "auto_mixer.h"
#include "bridge.h"
#include "chartview.h"
#include "copyview.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "log.h"
#include "mainview.h"
#include "mainwindow.h"
#include "pagestate.h"
#include "receiveapplication.h"
#include "consolestandin.h"
#include "inputview.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slave_send.h"
#include "slaveselectview.h"
#include "slavetitelalllevel.h"
#include "titelalllevel.h"
#include "userhold.h"

using A = AllData;

namespace zptest {

namespace {

// The navigation values of the store a page's load or show writes, and the
// charts' selected handle: put back when the fresh pages are done.
class NavigationKept
{
public:
    NavigationKept()
        : currentChannel(A::currentChannel)
        , slavePosition(A::slavePosition)
        , currentScene(A::currentScene)
        , slaveViewEntered(A::slaveViewEntered)
        , frameSequence(A::frameSequence)
        , copyTargets(A::copyTargets)
        , selectedPoint(Chartview::chartSelectedPoint)
        , store(StoreImage::capture())
    {
    }
    ~NavigationKept()
    {
        A::currentChannel = currentChannel;
        A::slavePosition = slavePosition;
        A::currentScene = currentScene;
        A::slaveViewEntered = slaveViewEntered;
        A::frameSequence = frameSequence;
        A::copyTargets = copyTargets;
        Chartview::chartSelectedPoint = selectedPoint;
        // Nothing a fresh page does reaches the program's store.
        store.restore();
    }

private:
    int currentChannel, slavePosition, currentScene, slaveViewEntered, frameSequence;
    QByteArray copyTargets;
    int selectedPoint;
    StoreImage store;
};

// Where fresh pages live: a window never shown on screen that takes no
// focus and is never activated (the offscreen platform activates every
// window it shows but a tool tip), so the live window keeps its focus and
// active state. Dialogs are made plain children of it.
std::unique_ptr<QWidget> makeScratch()
{
    auto scratch = std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    scratch->setAttribute(Qt::WA_DontShowOnScreen);
    scratch->setAttribute(Qt::WA_ShowWithoutActivating);
    scratch->setObjectName(QStringLiteral("freshPages"));
    scratch->resize(4000, 3000);
    scratch->show();
    return scratch;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The section buttons of the detail pages: which one is marked follows the
// scroll position and the last button pressed (copied, never compared apart).
bool isSectionButton(const QWidget *w)
{
    static const QSet<QString> names = {
        QStringLiteral("pushButton_setting"), QStringLiteral("pushButton_EQ"), QStringLiteral("pushButton_send"),
        QStringLiteral("pushButton_gate"),    QStringLiteral("pushButton_comp"), QStringLiteral("pushButton_Fx"),
    };
    return qobject_cast<const QAbstractButton *>(w) && names.contains(w->objectName());
}

// What the page chose beside its channel, copied from the live page to the
// fresh one: tab indexes, scroll positions (the section rows) and the marked
// section buttons. Scroll bars are not compared (pagestate leaves their
// values out).
void copyNavigation(QWidget *live, QWidget *freshPage)
{
    settle();
    const QMap<QString, QWidget *> liveWidgets = widgetsByPath(live);
    const QMap<QString, QWidget *> freshWidgets = widgetsByPath(freshPage);
    for (auto it = liveWidgets.cbegin(); it != liveWidgets.cend(); ++it) {
        QWidget *f = freshWidgets.value(it.key());
        if (!f || f->metaObject() != it.value()->metaObject())
            continue;
        if (auto *t = qobject_cast<QTabWidget *>(it.value()))
            static_cast<QTabWidget *>(f)->setCurrentIndex(t->currentIndex());
    }
    settle();
    for (auto it = liveWidgets.cbegin(); it != liveWidgets.cend(); ++it) {
        QWidget *f = freshWidgets.value(it.key());
        if (!f || f->metaObject() != it.value()->metaObject())
            continue;
        if (auto *s = qobject_cast<QScrollBar *>(it.value())) {
            auto *fs = static_cast<QScrollBar *>(f);
            fs->setRange(s->minimum(), s->maximum());
            fs->setValue(s->value());
        }
    }
    for (auto it = liveWidgets.cbegin(); it != liveWidgets.cend(); ++it) {
        QWidget *f = freshWidgets.value(it.key());
        if (f && isSectionButton(it.value()))
            f->setEnabled(!it.value()->testAttribute(Qt::WA_ForceDisabled));
    }
}

// The output strip an overview shows (stackedWidget's page_X, chosen by
// toolButton_X_S): pressed on the fresh page when the live one shows another
// strip or marks the button.
void copyOutputChoice(QWidget *live, QWidget *freshPage)
{
    auto *liveStack = live->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *freshStack = freshPage->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (!liveStack || !freshStack || !liveStack->currentWidget())
        return;
    const QString name = liveStack->currentWidget()->objectName();
    if (!name.startsWith(QLatin1String("page_")))
        return;
    const QString button = QStringLiteral("toolButton_%1_S").arg(name.mid(5));
    auto *liveButton = live->findChild<QToolButton *>(button);
    auto *freshButton = freshPage->findChild<QToolButton *>(button);
    if (!liveButton || !freshButton)
        return;
    if (freshStack->currentIndex() != liveStack->currentIndex() || freshButton->styleSheet() != liveButton->styleSheet())
        freshButton->click();
}

// The home page and the slave container: the other side's channel first,
// then the active side's, so both sides and the page on show match.
void showSides(MainView *page, int input, int output, bool inputActive)
{
    if (input < 0 && output < 0)
        return;
    if (inputActive) {
        if (output >= 0)
            page->showChannel(output);
        page->showChannel(input >= 0 ? input : 0);
    } else {
        if (input >= 0)
            page->showChannel(input);
        page->showChannel(output);
    }
}

void showSides(Slavemainview *page, int input, int output, bool inputActive)
{
    if (input < 0 && output < 0)
        return;
    if (inputActive) {
        if (output >= 0)
            page->showChannel(output);
        page->showChannel(input >= 0 ? input : A::slaveInputChannel1);
    } else {
        if (input >= 0)
            page->showChannel(input);
        page->showChannel(output);
    }
}

bool expandShown(const QWidget *page)
{
    const auto *b = page->findChild<QToolButton *>(QStringLiteral("toolButton_Expand"));
    return b && !b->isHidden();
}

// A new page or dialog of the live one's class in the scratch window, at the
// live one's size, not yet shown; nullptr for a class without a fresh build.
// Its frames go nowhere: its CommunicationWrite is left unconnected.
QWidget *make(QWidget *live, QWidget *scratch)
{
    QWidget *f = nullptr;
    if (qobject_cast<MainView *>(live))
        f = new MainView(scratch);
    else if (qobject_cast<Slavemainview *>(live))
        f = new Slavemainview(scratch);
    else if (qobject_cast<SelectView *>(live))
        f = new SelectView(scratch);
    else if (qobject_cast<Slaveselectview *>(live))
        f = new Slaveselectview(scratch);
    else if (qobject_cast<DCA *>(live))
        f = new DCA(scratch);
    else if (auto *fb = qobject_cast<FeedBackDialog *>(live))
        f = new FeedBackDialog(fb->shownChannel(), scratch);
    else if (qobject_cast<Auto_Mixer *>(live)) {
        // Its constructor empties the store's slots: built beside the store, not from it.
        const StoreImage store = StoreImage::capture();
        f = new Auto_Mixer(scratch);
        store.restore();
    }
    else if (qobject_cast<Load_Save *>(live))
        f = new Load_Save(scratch);
    else if (qobject_cast<Bridge *>(live))
        f = new Bridge(scratch);
    else if (qobject_cast<Copyview *>(live))
        f = new Copyview(scratch);
    else if (qobject_cast<LoadFxMode *>(live))
        f = new LoadFxMode(scratch);
    else if (qobject_cast<Slave_Send *>(live))
        f = new Slave_Send(scratch);
    else if (qobject_cast<ZP32_TitelAllLevel *>(live))
        f = new ZP32_TitelAllLevel(scratch);
    else if (qobject_cast<ZP24_TitelAllLevel *>(live))
        f = new ZP24_TitelAllLevel(scratch);
    else if (qobject_cast<ZP20_TitelAllLevel *>(live))
        f = new ZP20_TitelAllLevel(scratch);
    else if (qobject_cast<SlaveTitelalllevel *>(live))
        f = new SlaveTitelalllevel(scratch);
    if (!f)
        return nullptr;
    if (f->isWindow())
        f->setWindowFlags(Qt::Widget);
    return f;
}

// Shows f (hidden first, so that its show runs again) and brings it to the
// live one's navigation state with the page's public operations only.
void navigate(QWidget *live, QWidget *f)
{
    f->hide();
    f->resize(live->size());
    if (auto *home = qobject_cast<MainView *>(live)) {
        auto *page = static_cast<MainView *>(f);
        page->show();
        settle();
        if (expandShown(home->inputPage()))
            page->showAllExpand();
        else
            page->hideAllExpand();
        showSides(page, home->inputChannelShown(), home->outputChannelShown(), home->inputSideActive());
    } else if (auto *slave = qobject_cast<Slavemainview *>(live)) {
        auto *page = static_cast<Slavemainview *>(f);
        page->show();
        settle();
        showSides(page, slave->inputChannel(), slave->outputChannel(), slave->inputSideShown());
    } else if (qobject_cast<SelectView *>(live)) {
        f->show();
        static_cast<SelectView *>(f)->updateAll();
        copyOutputChoice(live, f);
    } else if (qobject_cast<Slaveselectview *>(live)) {
        f->show();
        static_cast<Slaveselectview *>(f)->updateAll();
        copyOutputChoice(live, f);
    } else if (auto *dca = qobject_cast<DCA *>(live)) {
        A::currentChannel = A::dcaChannel1 + dca->shownGroup();
        f->show();
        static_cast<DCA *>(f)->loadCurrentDCA();
    } else if (auto *fb = qobject_cast<FeedBackDialog *>(live)) {
        auto *d = static_cast<FeedBackDialog *>(f);
        d->show();
        // Which value each band's slider edits is the dialog's choice.
        for (int b = 0; b < 6; ++b) {
            switch (fb->selection(b)) {
            case 1: d->Freq_ButtonClick_slot(b); break;
            case 2: d->QVAL_ButtonClick_slot(b); break;
            default: d->Gain_ButtonClick_slot(b); break;
            }
        }
    } else if (auto *mixer = qobject_cast<Auto_Mixer *>(live)) {
        f->show();
        // The slot chosen last is the dialog's choice.
        static_cast<Auto_Mixer *>(f)->highlightSlot(mixer->currentSlotIndex());
    } else if (auto *scenes = qobject_cast<Load_Save *>(live)) {
        static_cast<Load_Save *>(f)->setPageType(scenes->shownPageType());
        f->show();
    } else if (auto *bridge = qobject_cast<Bridge *>(live)) {
        A::currentChannel = bridge->shownChannel();
        f->show();
    } else if (auto *modes = qobject_cast<LoadFxMode *>(live)) {
        static_cast<LoadFxMode *>(f)->setEngineChannel(modes->engineChannel());
        f->show();
    } else if (auto *send = qobject_cast<Slave_Send *>(live)) {
        if (send->shownSlaveIndex() >= 0)
            A::currentChannel = A::slaveInputChannel1 + send->shownSlaveIndex();
        f->show();
    } else {
        // The copy dialog is modal: the channel it copies from is the
        // current one while it is open. The title strips show no choice.
        f->show();
    }
    copyNavigation(live, f);
    settle();
}

PageState stateOf(QWidget *page, const PageStateOptions &options)
{
    return pageState(page, options);
}

// A page built anew costs a tenth of a second or more; so each window keeps
// one of a class, reached again for every check. Every RebuildEvery-th check
// of a class (and every check with ZP_ORACLE_FRESH=1 in the environment)
// builds one anew and compares the kept one with it too: a page that shows
// something else when reached again than when built anew is named
// "<class> (reached again)".
constexpr int RebuildEvery = 16;

struct FreshCache {
    std::unique_ptr<QWidget> scratch;
    QHash<QString, QWidget *> pages;
    QHash<QString, int> uses;
};

FreshCache &cacheOf(MainWindow *window)
{
    static QHash<MainWindow *, FreshCache *> caches;
    FreshCache *&c = caches[window];
    if (!c) {
        c = new FreshCache;
        c->scratch = makeScratch();
        QObject::connect(window, &QObject::destroyed, [window] { delete caches.take(window); });
    }
    return *c;
}

QString cacheKey(const QWidget *live)
{
    QString key = QString::fromLatin1(live->metaObject()->className());
    if (auto *fb = qobject_cast<const FeedBackDialog *>(live))
        key += QString::number(fb->shownChannel());
    return key;
}

QStringList comparePage(QWidget *live, FreshCache &cache)
{
    const QString name = QString::fromLatin1(live->metaObject()->className());
    const QString key = cacheKey(live);
    QWidget *kept = cache.pages.value(key);
    const bool rebuild = !kept || ++cache.uses[key] % RebuildEvery == 0 || qEnvironmentVariableIntValue("ZP_ORACLE_FRESH");
    QWidget *built = rebuild ? make(live, cache.scratch.get()) : nullptr;
    if (!kept && !built)
        return {name + QStringLiteral(": no fresh build of this class")};

    PageStateOptions options;
    for (QWidget *held : UserHold::heldWidgets(live)) {
        const QString path = widgetPath(live, held);
        if (!path.isEmpty())
            options.leftOutPaths.insert(path);
    }
    // The main meter columns are progress bars. A scroll area's bar
    // containers show or hide with the layout's geometry and hold only the
    // bars (navigation).
    options.leftOut = [](const QWidget *w) {
        return w->inherits("QProgressBar") || w->objectName() == QLatin1String("qt_scrollarea_hcontainer") ||
               w->objectName() == QLatin1String("qt_scrollarea_vcontainer");
    };
    const PageState shown = stateOf(live, options);
    QStringList lines;
    if (built) {
        navigate(live, built);
        lines << diffPageStates(shown, stateOf(built, options), name + QLatin1Char('/'));
    }
    if (kept) {
        navigate(live, kept);
        const PageState again = stateOf(kept, options);
        if (built)
            lines << diffPageStates(again, stateOf(built, options), name + QStringLiteral(" (reached again)/"));
        else
            lines << diffPageStates(shown, again, name + QLatin1Char('/'));
    }
    if (built) {
        delete kept;
        cache.pages.insert(key, built);
    }
    cache.pages.value(key)->hide();
    return lines;
}

bool isForeignDialog(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) || qobject_cast<const QFileDialog *>(w) ||
           qobject_cast<const QInputDialog *>(w);
}

} // namespace

bool waitForRedraw(MainWindow *window, int timeoutMs)
{
    const ReceiveApplication &receive = window->receiveApplication();
    return pumpUntil([&receive] { return !receive.redrawDue(); }, timeoutMs);
}

QStringList shownPagesDiff(MainWindow *window)
{
    QStringList out;
    if (!window)
        return out;
    NavigationKept kept;
    FreshCache &cache = cacheOf(window);
    if (QWidget *page = window->currentPage())
        out << comparePage(page, cache);
    for (QWidget *strip : {static_cast<QWidget *>(window->titleStripWidget()),
                           static_cast<QWidget *>(window->findChild<SlaveTitelalllevel *>())})
        if (strip && strip->isVisible())
            out << comparePage(strip, cache);
    for (QDialog *dialog : window->findChildren<QDialog *>())
        if (dialog->isVisible() && !isForeignDialog(dialog))
            out << comparePage(dialog, cache);
    return out;
}

namespace {

// Opens each page and dialog in turn and keeps every line once, with the
// step that showed it.
class Tour
{
public:
    explicit Tour(MainWindow *window) : window(window) {}

    void check(const QString &step)
    {
        waitForRedraw(window);
        for (const QString &line : shownPagesDiff(window))
            if (!seen.contains(line)) {
                seen.insert(line);
                lines << line + QStringLiteral(" [") + step + QLatin1Char(']');
            }
    }
    // A dialog shown for the check (the modal ones too) and closed again;
    // one already open stays.
    void checkDialog(QDialog *dialog, const QString &step, const std::function<void()> &open = {})
    {
        if (!dialog || dialog->isVisible())
            return;
        if (open)
            open();
        else
            dialog->show();
        check(step);
        dialog->close();
    }
    // The routing, copy and effect-mode dialogs of the detail page on show.
    void checkPageDialogs(QWidget *page, int channel)
    {
        if (!page)
            return;
        for (QDialog *d : page->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString step = QStringLiteral("%1 of channel %2").arg(QLatin1String(d->metaObject()->className())).arg(channel);
            if (auto *modes = qobject_cast<LoadFxMode *>(d))
                modes->setEngineChannel(channel);
            A::currentChannel = channel;
            checkDialog(d, step);
        }
    }
    void checkMasterDialogs()
    {
        if (auto *dca = window->findChild<DCA *>()) {
            if (dca->isVisible()) {
                check(QStringLiteral("DCA"));
            } else {
                for (int g = 0; g < 8; ++g)
                    checkDialog(dca, QStringLiteral("DCA group %1").arg(g + 1), [&] {
                        A::currentChannel = A::dcaChannel1 + g;
                        dca->show();
                        dca->loadCurrentDCA();
                    });
            }
        }
        checkDialog(window->findChild<FeedBackDialog *>(), QStringLiteral("feedback"));
        checkDialog(window->findChild<Auto_Mixer *>(), QStringLiteral("auto-mixer"));
    }

    MainWindow *window;
    QStringList lines;
    QSet<QString> seen;
};

} // namespace

QStringList allPagesDiff(MainWindow *window)
{
    if (!window)
        return {};
    const int channel = A::currentChannel;
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QWidget *page = window->currentPage();
    MainView *home = window->homePage();
    const int homeIn = home->inputChannelShown(), homeOut = home->outputChannelShown();
    const bool homeInputSide = home->inputSideActive();
    Slavemainview *container = window->slaveContainerPage();
    const int slaveIn = container->inputChannel(), slaveOut = container->outputChannel();
    const bool slaveInputSide = container->inputSideShown();

    Tour tour(window);
    if (A::slavePosition == 0) {
        window->enterSelectWindow();
        tour.check(QStringLiteral("overview"));
        QVector<int> channels = {0, A::digitalChannel, A::stereo1Channel};
        for (int c = A::effChannel1; c <= A::lastEffChannel; ++c)
            channels << c;
        channels << A::subChannel1 << A::auxChannel1;
        if (A::firstAuxPairChannel > A::auxChannel1 && A::firstAuxPairChannel <= A::lastAuxChannel)
            channels << A::firstAuxPairChannel;
        channels << A::mainChannel;
        for (int c : channels) {
            window->enterInterface(c);
            tour.check(QStringLiteral("home page at channel %1").arg(c));
            tour.checkPageDialogs(home->currentPageWidget(), c);
        }
        auto *scenes = window->findChild<Load_Save *>();
        tour.checkDialog(scenes, QStringLiteral("scene load"), [&] { window->Actoin_Load(); });
        tour.checkDialog(scenes, QStringLiteral("scene save"), [&] { window->Actoin_Save(); });
    } else {
        window->enterSlaveWindow();
        tour.check(QStringLiteral("slave overview"));
        QVector<int> channels = {A::slaveInputChannel1, A::slaveDigitalChannel};
        for (int c = A::slaveEffChannel1; c <= A::slaveEffChannel2; ++c)
            channels << c;
        channels << A::slaveOutputChannel1;
        for (int c : channels) {
            window->enterInterface(c);
            tour.check(QStringLiteral("slave container at channel %1").arg(c));
            tour.checkPageDialogs(container->currentPageWidget(), c);
        }
    }
    tour.checkMasterDialogs();

    // Back where it was.
    if (A::slavePosition == 0)
        showSides(home, homeIn, homeOut, homeInputSide);
    else
        showSides(container, slaveIn, slaveOut, slaveInputSide);
    if (page == window->overviewPage())
        window->enterSelectWindow();
    else if (page == window->slaveOverviewPage())
        window->enterSlaveWindow();
    A::currentChannel = channel;
    window->refreshPages();
    // The dialogs shown took the active window and focus: given back now,
    // and again once the platform's activations of them have been taken
    // (the offscreen platform queues an activation for every window shown).
    const auto giveBack = [active, focus] {
        if (active && QApplication::activeWindow() != active)
            QApplication::setActiveWindow(active);
        if (focus && QApplication::focusWidget() != focus)
            focus->setFocus(Qt::OtherFocusReason);
    };
    giveBack();
    QTimer::singleShot(20, window, giveBack);
    return tour.lines;
}

} // namespace zptest
