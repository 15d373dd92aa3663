#include "freshpages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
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
    }

private:
    int currentChannel, slavePosition, currentScene, slaveViewEntered, frameSequence;
    QByteArray copyTargets;
    int selectedPoint;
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

// A fresh page or dialog in the scratch window, at the live one's size. The
// page's frames go nowhere: its CommunicationWrite is left unconnected.
template <class T, typename... Args>
T *fresh(QWidget *scratch, const QWidget *live, Args &&...args)
{
    T *page = new T(std::forward<Args>(args)..., scratch);
    if (page->isWindow())
        page->setWindowFlags(Qt::Widget);
    page->resize(live->size());
    return page;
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

// The fresh page of the live one's class, brought to its navigation state;
// nullptr for a class without a fresh build.
QWidget *freshOf(QWidget *live, QWidget *scratch)
{
    if (auto *home = qobject_cast<MainView *>(live)) {
        auto *f = fresh<MainView>(scratch, live);
        f->show();
        settle();
        if (expandShown(home->inputPage()))
            f->showAllExpand();
        showSides(f, home->inputChannelShown(), home->outputChannelShown(), home->inputSideActive());
        return f;
    }
    if (auto *slave = qobject_cast<Slavemainview *>(live)) {
        auto *f = fresh<Slavemainview>(scratch, live);
        f->show();
        settle();
        showSides(f, slave->inputChannel(), slave->outputChannel(), slave->inputSideShown());
        return f;
    }
    if (qobject_cast<SelectView *>(live)) {
        auto *f = fresh<SelectView>(scratch, live);
        f->show();
        f->updateAll();
        copyOutputChoice(live, f);
        return f;
    }
    if (qobject_cast<Slaveselectview *>(live)) {
        auto *f = fresh<Slaveselectview>(scratch, live);
        f->show();
        f->updateAll();
        copyOutputChoice(live, f);
        return f;
    }
    if (auto *dca = qobject_cast<DCA *>(live)) {
        auto *f = fresh<DCA>(scratch, live);
        A::currentChannel = A::dcaChannel1 + dca->shownGroup();
        f->show();
        f->loadCurrentDCA();
        return f;
    }
    if (auto *fb = qobject_cast<FeedBackDialog *>(live)) {
        auto *f = fresh<FeedBackDialog>(scratch, live, fb->shownChannel());
        f->show();
        // Which value each band's slider edits is the dialog's choice.
        for (int b = 0; b < 6; ++b) {
            switch (fb->selection(b)) {
            case 1: f->Freq_ButtonClick_slot(b); break;
            case 2: f->QVAL_ButtonClick_slot(b); break;
            default: f->Gain_ButtonClick_slot(b); break;
            }
        }
        return f;
    }
    if (auto *mixer = qobject_cast<Auto_Mixer *>(live)) {
        auto *f = fresh<Auto_Mixer>(scratch, live);
        f->show();
        // The slot chosen last is the dialog's choice.
        if (mixer->currentSlotIndex() >= 0)
            f->highlightSlot(mixer->currentSlotIndex());
        return f;
    }
    if (auto *scenes = qobject_cast<Load_Save *>(live)) {
        auto *f = fresh<Load_Save>(scratch, live);
        f->setPageType(scenes->shownPageType());
        f->show();
        return f;
    }
    if (auto *bridge = qobject_cast<Bridge *>(live)) {
        auto *f = fresh<Bridge>(scratch, live);
        A::currentChannel = bridge->shownChannel();
        f->show();
        return f;
    }
    if (qobject_cast<Copyview *>(live)) {
        // Modal: the channel it copies from is the current one while it is open.
        auto *f = fresh<Copyview>(scratch, live);
        f->show();
        return f;
    }
    if (auto *modes = qobject_cast<LoadFxMode *>(live)) {
        auto *f = fresh<LoadFxMode>(scratch, live);
        f->setEngineChannel(modes->engineChannel());
        f->show();
        return f;
    }
    if (auto *send = qobject_cast<Slave_Send *>(live)) {
        auto *f = fresh<Slave_Send>(scratch, live);
        if (send->shownSlaveIndex() >= 0)
            A::currentChannel = A::slaveInputChannel1 + send->shownSlaveIndex();
        f->show();
        return f;
    }
    QWidget *strip = nullptr;
    if (qobject_cast<ZP32_TitelAllLevel *>(live))
        strip = fresh<ZP32_TitelAllLevel>(scratch, live);
    else if (qobject_cast<ZP24_TitelAllLevel *>(live))
        strip = fresh<ZP24_TitelAllLevel>(scratch, live);
    else if (qobject_cast<ZP20_TitelAllLevel *>(live))
        strip = fresh<ZP20_TitelAllLevel>(scratch, live);
    else if (qobject_cast<SlaveTitelalllevel *>(live))
        strip = fresh<SlaveTitelalllevel>(scratch, live);
    if (strip)
        strip->show();
    return strip;
}

QStringList comparePage(QWidget *live, QWidget *scratch)
{
    const QString name = QString::fromLatin1(live->metaObject()->className());
    QWidget *f = freshOf(live, scratch);
    if (!f)
        return {name + QStringLiteral(": no fresh build of this class")};
    copyNavigation(live, f);
    settle();
    PageStateOptions options;
    for (QWidget *held : UserHold::heldWidgets(live)) {
        const QString path = widgetPath(live, held);
        if (!path.isEmpty())
            options.leftOutPaths.insert(path);
    }
    // The main meter columns are progress bars.
    options.leftOut = [](const QWidget *w) { return w->inherits("QProgressBar"); };
    const QStringList lines = diffPageStates(pageState(live, options), pageState(f, options), name + QLatin1Char('/'));
    delete f;
    return lines;
}

bool isForeignDialog(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) || qobject_cast<const QFileDialog *>(w) ||
           qobject_cast<const QInputDialog *>(w);
}

} // namespace

QStringList shownPagesDiff(MainWindow *window)
{
    QStringList out;
    if (!window)
        return out;
    NavigationKept kept;
    std::unique_ptr<QWidget> scratch = makeScratch();
    if (QWidget *page = window->currentPage())
        out << comparePage(page, scratch.get());
    for (QWidget *strip : {static_cast<QWidget *>(window->titleStripWidget()),
                           static_cast<QWidget *>(window->findChild<SlaveTitelalllevel *>())})
        if (strip && strip->isVisible())
            out << comparePage(strip, scratch.get());
    for (QDialog *dialog : window->findChildren<QDialog *>())
        if (dialog->isVisible() && !isForeignDialog(dialog))
            out << comparePage(dialog, scratch.get());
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
        window->refreshPages();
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
