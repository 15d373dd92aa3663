// The oracle of the receive path and the pages: random sequences of console
// messages of every kind, framed and cut at random read boundaries,
// interleaved with user actions on the page or dialog on show, against a
// real window linked over 127.0.0.1. The console holds the acknowledgement
// of a user's frame for a drawn number of its own messages, so both cross.
// After each step, once the window has redrawn at its own time, the store
// equals the console's state with the user's frames it has not acknowledged
// applied on top in the order sent, and the page on show equals the same
// page built anew from the store (but what the user holds); at the end,
// with every frame and acknowledgement through, the store equals the
// console's state and so does every page. A failing sequence is shrunk to
// the fewest steps that still fail and printed step by step.
//
// ZP_MODEL_SEED runs one seed, ZP_MODEL_SEEDS that many, ZP_MODEL_STEPS sets
// the steps of a sequence; ZP_MODEL_SHRINK bounds the replays of a shrink.
// ZP_MODEL_LEAVE_OUT names widget paths (a pattern) the user leaves alone.
// ZP_MODEL_KNOWN=1 runs the checks of faults known and still open: a
// control the user holds keeps the user's value across messages that state
// everything (dumps, scenes, DSP busy and ready, slave blocks), which the
// console then sends more often while the user holds one.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

#include "alldata.h"
#include "auto_mixer.h"
#include "bridge.h"
#include "copyview.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "slave_mainview.h"
#include "boxwatch.h"
#include "chartpeek.h"
#include "sliderpeek.h"
#include "chartview.h"
#include "consolelink.h"
#include "consolemodel.h"
#include "consolestandin.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "freshpages.h"
#include "mainwindow.h"
#include "storeimage.h"
#include "testutil.h"

using A = AllData;
using namespace zptest;

namespace {

// A sequence is a list of Step values. In a live run User picks an action against what is on show,
// ConsoleMessages supplies the console's side, and runSequence performs, records and checks each
// step; in a replay it performs the recorded list without drawing. DialogHand works beside User on
// a timer and answers what an action opens modally. The first check that fails ends the run and
// names the failure, and shrink then replays shortened lists, keeping a cut where the same check
// fails. The random generators start from numbers computed from one seed, so a seed and a step
// list describe a run.
const char *const modelNames[3] = {"ZP32", "ZP24", "ZP20"};

// The fallback stands in both for a variable that is not set and for one that is not a whole
// number: ZP_MODEL_STEPS=abc still gives 30 steps. A written 0 is a value and is kept.
int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// A nonzero number turns the checks on. A word such as "yes" does not parse, so it falls back to 0
// and leaves them off.
bool knownFaultsChecked()
{
    return envInt("ZP_MODEL_KNOWN", 0) != 0;
}

// ---- user actions ----

struct Action {
    // Press, move and release are kinds of their own, as are opening a list and picking from it,
    // so that console messages can arrive between them while the user holds the control.
    enum Kind {
        None,
        Click,
        SliderPress,
        SliderMove,
        SliderRelease,
        ChartPress,
        ChartMove,
        ChartRelease,
        Type,
        Enter,
        Combo,
        ComboOpen,
        ComboPick,
        ComboClose,
        ListPick,
        Menu,
        Channel,
        Overview,
        OpenDialog,
        CloseDialog,
        LetGo
    };
    Kind kind = None;
    QString path; // widget path from the main window
    // What these hold depends on the kind: a slider's target value in a; a chart's band in a on a
    // press and the pixel offset in a and b on a move; a row or item number in a for lists; the
    // menu item in a and its submenu entry in b, or -1. For Type a nonzero a means that Enter is
    // not pressed, for Combo it means Up, and for the Load_Save dialog it means saving.
    int a = 0, b = 0;
    QString text;

    QString describe() const
    {
        switch (kind) {
        case None: return QString();
        case Click: return QStringLiteral("click %1").arg(path);
        case SliderPress: return QStringLiteral("press slider %1").arg(path);
        case SliderMove: return QStringLiteral("move slider %1 to %2").arg(path).arg(a);
        case SliderRelease: return QStringLiteral("release slider %1").arg(path);
        case ChartPress: return QStringLiteral("press chart %1 on band %2").arg(path).arg(a);
        case ChartMove: return QStringLiteral("drag chart %1 by (%2, %3)").arg(path).arg(a).arg(b);
        case ChartRelease: return QStringLiteral("release chart %1").arg(path);
        // The form of arg with several strings fills the places in one pass, so a percent sign
        // with a digit inside the typed text is not taken for a place.
        case Type: return QStringLiteral("type \"%1\" into %2%3").arg(text, path, a ? QStringLiteral(", no Enter") : QStringLiteral(", Enter"));
        case Enter: return QStringLiteral("Enter in %1").arg(path);
        case Combo: return QStringLiteral("combo %1 key %2").arg(path, a ? "Up" : "Down");
        case ComboOpen: return QStringLiteral("click combo %1 open").arg(path);
        case ComboPick: return QStringLiteral("click item %1 of the open list of %2").arg(a).arg(path);
        case ComboClose: return QStringLiteral("Escape on the open list of %1").arg(path);
        case ListPick: return QStringLiteral("double-click row %1 of %2").arg(a).arg(path);
        case Menu: return QStringLiteral("menu %1/%2").arg(a).arg(b);
        case Channel: return QStringLiteral("open channel %1").arg(a);
        case Overview: return QStringLiteral("back to the overview");
        case OpenDialog: return QStringLiteral("open dialog %1%2").arg(text, text == QLatin1String("Load_Save") ? (a ? " (save)" : " (load)") : "");
        case CloseDialog: return QStringLiteral("close dialog %1").arg(text);
        case LetGo: return QStringLiteral("let go of everything held");
        }
        // The switch has no default, so a compiler that warns of unhandled enum values points at a
        // kind added without a text. This return serves a value outside the enum.
        return QString();
    }
};

// The action is performed before the messages are sent, in live runs and in replays alike. The
// messages are kept as the bytes drawn in the live run, so a replay sends the same bytes even when
// the steps before them were cut away.
struct Step {
    Action action;
    QList<QByteArray> messages;
    // Handed to the wire with the messages, so that a replay cuts the stream by the same number as
    // the live run did.
    quint32 cutSeed = 0;
};

// Long payloads are cut so that a report stays readable: one of 300 bytes prints its first 256 in
// hex and then "... (300 bytes)", the full size and not the number left out.
QString hexOf(const QByteArray &p)
{
    const int shown = 256;
    QString h = QString::fromLatin1(p.left(shown).toHex(' '));
    if (p.size() > shown)
        h += QStringLiteral(" ... (%1 bytes)").arg(p.size());
    return h;
}

// Steps are numbered from 1, as in the failure report, which prints the step index plus one. The
// action and the messages of a step share its number, with the action first because it runs first.
// A step with neither still gets a line, so the numbers have no gaps.
QString stepsText(const QList<Step> &steps)
{
    QStringList lines;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps[i];
        if (s.action.kind != Action::None)
            lines << QStringLiteral("  %1. user: %2").arg(i + 1).arg(s.action.describe());
        for (const QByteArray &m : s.messages)
            lines << QStringLiteral("  %1. console %2: %3").arg(i + 1).arg(ConsoleMessages::kindOf(m), hexOf(m));
        if (s.action.kind == Action::None && s.messages.isEmpty())
            lines << QStringLiteral("  %1. (nothing)").arg(i + 1);
    }
    return lines.join('\n');
}

// A widget's path from the main window: object names where they are unique
// among the siblings, else class and index.
QString segmentOf(QWidget *w)
{
    // The widget must have a parent, since its siblings are read from there. pathOf keeps to this
    // by stopping at the top window before asking for that window's segment.
    QObject *parent = w->parent();
    const QString name = w->objectName();
    const QString cls = QLatin1String(w->metaObject()->className());
    // The index counts siblings of the same class name alone, in the order of the parent's
    // children. The third unnamed QPushButton beside two labels becomes "QPushButton#2". Two
    // siblings that share one object name both fall back to this form, because a shared name could
    // not tell them apart.
    int sameName = 0, index = 0, sameClass = 0;
    for (QObject *o : parent->children()) {
        auto *c = qobject_cast<QWidget *>(o);
        if (!c)
            continue;
        if (!name.isEmpty() && c->objectName() == name)
            ++sameName;
        if (QLatin1String(c->metaObject()->className()) == cls) {
            if (c == w)
                index = sameClass;
            ++sameClass;
        }
    }
    if (!name.isEmpty() && sameName == 1)
        return name;
    return cls + QLatin1Char('#') + QString::number(index);
}

// Paths are recorded instead of pointers because a replay builds a new window, where the old
// pointers mean nothing. parentWidget also leads from a dialog to its owner, so a control in one
// of the window's dialogs has a path from the main window too.
QString pathOf(QWidget *w, QWidget *top)
{
    QStringList parts;
    for (QWidget *c = w; c && c != top; c = c->parentWidget())
        parts.prepend(segmentOf(c));
    return parts.join('/');
}

// Goes the way of pathOf backwards: at each level the children's segments are computed anew and
// the first equal one is taken. Null comes back as soon as a segment has no match, and also for an
// empty path, since segmentOf does not return an empty segment. Callers check for null, as a
// control may be gone in a shortened replay.
QWidget *resolve(QWidget *top, const QString &path)
{
    QWidget *at = top;
    for (const QString &seg : path.split('/')) {
        QWidget *found = nullptr;
        const int hash = seg.lastIndexOf('#');
        for (QObject *o : at->children()) {
            auto *c = qobject_cast<QWidget *>(o);
            if (c && segmentOf(c) == seg) {
                found = c;
                break;
            }
        }
        Q_UNUSED(hash)
        if (!found)
            return nullptr;
        at = found;
    }
    return at;
}

// Buttons a sequence leaves alone: those that change the window's mode
// (slave unit or master) or end the program, and menu buttons (the menus
// hold nothing to test). Dialogs, file dialogs and questions they open are
// answered by the dialog hand.
bool excludedButton(QAbstractButton *b)
{
    static const QRegularExpression words(QStringLiteral("slave|exit|联调"), QRegularExpression::CaseInsensitiveOption);
    // The spaces keep a word from forming across two of the texts: a name ending in "ex" followed
    // by a label starting with "it" must not read as "exit".
    const QString what = b->objectName() + ' ' + b->text() + ' ' + b->toolTip();
    if (what.contains(words))
        return true;
    if (auto *t = qobject_cast<QToolButton *>(b))
        if (t->menu() || t->popupMode() == QToolButton::InstantPopup)
            return true;
    // The walk covers the parents too, so a button anywhere inside a message box is left to the
    // box watch, which answers those.
    for (QWidget *p = b; p; p = p->parentWidget())
        if (qobject_cast<QMessageBox *>(p))
            return true;
    return false;
}

using zptest::ChartPeek;

using zptest::sendMove;
using zptest::sliderHandle;
using zptest::sliderPointAt;

// A band's handle as the chart drew it; empty for a cut's handle or none.
QRectF handleOf(const Chartview *c, int band)
{
    // With no band in range the result is an empty rectangle whose centre is (0, 0). heldDiff then
    // compares two such centres, finds no distance, and is left with the selected number alone to
    // judge the hold.
    return band >= 0 && band < 31 ? ChartPeek::band(c, band) : QRectF();
}

// Answers what a user action opens modally, as a user would: the copy
// dialog gets targets and OK, the routing dialog a few cells, the
// effect-mode dialog a mode or its import, a file dialog a file in the
// test's folder (a new one to save, one saved before to open), a text
// question a text; the box watch answers message boxes. Menus are closed,
// but the list of a combo box the user holds open. Each is noted.
class DialogHand : public QObject
{
public:
    // Class names of the popups and dialogs met, in order. User compares the length of this list
    // before and after a click to find out whether the button opened something.
    QStringList opened;
    QPointer<QComboBox> keep; // the combo box whose list the user holds open
    bool enabled = true;
    explicit DialogHand(quint32 seed, QObject *parent = nullptr) : QObject(parent), rng(seed)
    {
        // A timer is needed because a modal dialog runs its own event loop inside the click that
        // opened it: the test's code does not go on until the dialog closes, while timers still
        // fire in that loop.
        auto *t = new QTimer(this);
        t->setInterval(50);
        connect(t, &QTimer::timeout, this, [this] { tick(); });
        t->start();
    }

private:
    // Gives 0 to n - 1. For an empty range it gives 0 without taking a number from the generator,
    // so callers with an empty list must check for that themselves.
    int below(int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); }

    // One round looks at the popup first and then at the modal window, so an open menu does not
    // keep a dialog from being answered in the same round.
    void tick()
    {
        if (!enabled)
            return;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            // The list of a combo box sits in a popup container around its view, so the popup
            // being an ancestor of the kept box's view tells that this is the list the user holds
            // open.
            if (!(keep && popup->isAncestorOf(keep->view()))) {
                opened << QLatin1String(popup->metaObject()->className());
                popup->close();
            }
        }
        QWidget *modal = QApplication::activeModalWidget();
        // Clicks made by answer can start event loops in which this timer fires again. The set
        // keeps a dialog from being answered twice at once, while a second dialog opened out of
        // the first is still taken up.
        if (!modal || qobject_cast<QMessageBox *>(modal) || answering.contains(modal))
            return;
        opened << QLatin1String(modal->metaObject()->className());
        answering.insert(modal);
        // Answering may close the dialog and its owner may then delete it, so it is looked at
        // afterwards through a guarded pointer.
        QPointer<QWidget> guard(modal);
        answer(modal);
        // What is still on show after the answer is cancelled here. That covers dialogs of a kind
        // answer does not know and a copy dialog left without OK; otherwise the action that opened
        // them would not return.
        if (guard && guard->isVisible()) {
            if (auto *d = qobject_cast<QDialog *>(guard.data()))
                d->reject();
            else
                guard->close();
        }
        // The pointer serves as a key alone and is not followed, so it does not matter if the
        // dialog has been deleted by now.
        answering.remove(modal);
    }

    // leaveOut names a button the random clicks must not hit. The copy dialog uses it for OK,
    // which would otherwise end the dialog before its targets are chosen.
    QList<QAbstractButton *> buttonsOf(QWidget *d, const QString &leaveOut = QString())
    {
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->isEnabled() && b->objectName() != leaveOut)
                out << b;
        return out;
    }

    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }

    void answer(QWidget *modal)
    {
        if (auto *fd = qobject_cast<QFileDialog *>(modal)) {
            QString ext;
            // Takes the first extension of the first name filter: "Files (*.abc *.def)" gives
            // ".abc". A filter of "*.*" does not match, which leaves the extension empty, and the
            // search for existing files then takes files of every kind.
            const QRegularExpression pattern(QStringLiteral("\\*(\\.\\w+)"));
            const QRegularExpressionMatch m = pattern.match(fd->nameFilters().value(0));
            if (m.hasMatch())
                ext = m.captured(1);
            const QDir here = QDir::current();
            if (fd->acceptMode() == QFileDialog::AcceptSave) {
                // The counter belongs to this object, and each sequence has its own, so a later
                // sequence starts again at model-1 in the same folder.
                fd->selectFile(here.absoluteFilePath(QStringLiteral("model-%1%2").arg(++files).arg(ext)));
                // QFileDialog makes accept protected, so it is called by name through the
                // meta-object. The direct connection runs it before this function returns.
                QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
                return;
            }
            // Sorted by name, so that the same draw picks the same file as long as the folder
            // holds the same files.
            const QStringList existing = here.entryList({QLatin1Char('*') + ext}, QDir::Files, QDir::Name);
            // One answer in five cancels even with files to open, so the cancelled path is walked
            // too. With no file the dialog is cancelled without a draw.
            if (existing.isEmpty() || below(5) == 0) {
                fd->reject();
                return;
            }
            fd->selectFile(here.absoluteFilePath(existing.at(below(existing.size()))));
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        } else if (auto *copy = qobject_cast<Copyview *>(modal)) {
            const QList<QAbstractButton *> targets = buttonsOf(copy, QStringLiteral("PushButton_OK"));
            // One to three clicks, each drawn from the whole list, so the same target can be hit
            // twice.
            for (int n = 1 + below(3); n > 0 && !targets.isEmpty(); --n)
                click(targets.at(below(targets.size())));
            // OK is pressed three times in four. In the other case the dialog stays up and tick
            // rejects it, which exercises a cancelled copy.
            if (below(4) != 0)
                if (auto *ok = copy->findChild<QAbstractButton *>(QStringLiteral("PushButton_OK")))
                    if (ok->isVisible() && ok->isEnabled())
                        click(ok);
        } else if (qobject_cast<Bridge *>(modal) || qobject_cast<LoadFxMode *>(modal)) {
            // A click can close the dialog and delete it together with its buttons, while the list
            // still holds plain pointers. The dialog is therefore checked before each draw from
            // the list.
            QPointer<QWidget> d(modal);
            const QList<QAbstractButton *> cells = buttonsOf(modal);
            for (int n = qobject_cast<Bridge *>(modal) ? 1 + below(3) : 1; n > 0 && d && !cells.isEmpty(); --n) {
                QPointer<QAbstractButton> b(cells.at(below(cells.size())));
                if (b && b->isVisible())
                    click(b);
            }
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            input->setTextValue(QStringLiteral("Mode %1").arg(below(100)));
            input->accept();
        }
    }

    // Separate from the generator of User: how many dialogs come up, and when, does not shift the
    // actions the user draws.
    std::mt19937 rng;
    QSet<QWidget *> answering;
    int files = 0;
};

// What the user holds between steps.
struct Holds {
    // An empty path means that nothing of this sort is held. Paths are kept here as well, so that
    // heldDiff can notice a control that has gone instead of following a dead pointer.
    QString slider;
    int sliderAt = 0; // where the user put the handle
    QString chart;
    // The mouse position in the chart's own coordinates. Moves add up on it, and the release
    // happens there.
    QPoint chartAt;
    int chartBand = -1;
    QRectF chartHandle; // where the dragged band's handle stood after the user's move
    QString typing;
    QString typed; // the text in the field as the user left it
    QString combo;
    int comboIndex = -1;
    QElapsedTimer comboOpened;
    // Messages stating everything the console had sent when each hold began.
    int sliderSince = 0, chartSince = 0, typingSince = 0, comboSince = 0;
    // Message boxes shown when the typing and the open list began.
    int typingBoxes = 0, comboBoxes = 0;
};

// The user's side: picks actions among the widgets on show and performs
// recorded ones again.
class User
{
public:
    User(MainWindow *w, bool slave, quint32 seed) : window(w), slaveMode(slave), rng(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); }

    bool holding() const
    {
        return !holds.slider.isEmpty() || !holds.chart.isEmpty() || !holds.typing.isEmpty() || !holds.combo.isEmpty();
    }

    // Where a held control does not show what the user left in it. Unless
    // known faults are checked, a hold that met a message stating
    // everything is not looked at.
    QStringList heldDiff() const
    {
        // One line is added for each held control that disagrees, and an empty list means that the
        // holds are intact. The count of whole-state messages is taken once, so the four holds are
        // judged against the same number.
        QStringList out;
        const bool all = knownFaultsChecked();
        const int now = since();
        if (!holds.slider.isEmpty() && (all || holds.sliderSince == now)) {
            auto *s = qobject_cast<QSlider *>(resolve(window, holds.slider));
            if (!s || !s->isVisible())
                out << QStringLiteral("held slider %1 is gone").arg(holds.slider);
            else if (!s->isSliderDown() || s->sliderPosition() != holds.sliderAt)
                out << QStringLiteral("held slider %1: down %2 at %3, the user holds it at %4")
                           .arg(holds.slider).arg(s->isSliderDown()).arg(s->sliderPosition()).arg(holds.sliderAt);
        }
        if (!holds.typing.isEmpty() && (all || holds.typingSince == now)) {
            QWidget *w = resolve(window, holds.typing);
            // Runs before the null check below. A cast of null gives null, so textOf returns an
            // empty text for a field that is gone.
            const QString text = textOf(w);
            if (!w || !w->isVisible())
                out << QStringLiteral("field %1 typed into is gone").arg(holds.typing);
            else if (!w->hasFocus() || text != holds.typed)
                out << QStringLiteral("field %1 typed into: focus %2, text \"%3\", the user typed \"%4\"")
                           .arg(holds.typing).arg(w->hasFocus()).arg(text, holds.typed);
        }
        if (!holds.chart.isEmpty() && (all || holds.chartSince == now)) {
            auto *c = qobject_cast<Chartview *>(resolve(window, holds.chart));
            if (!c || !c->isVisible()) {
                out << QStringLiteral("dragged chart %1 is gone").arg(holds.chart);
            } else {
                const QRectF at = handleOf(c, holds.chartBand);
                // The selected band is a static member of Chartview, shared by the charts, so a
                // change made through another chart shows up here too. The handle may be off by
                // rounding: a shift of (1, 1) sums to 2 and passes, one of (2, 1) sums to 3 and
                // fails.
                if (Chartview::chartSelectedPoint != holds.chartBand ||
                    (at.center() - holds.chartHandle.center()).manhattanLength() > 2)
                    out << QStringLiteral("dragged chart %1: band %2 selected, handle at (%3, %4); the user drags "
                                          "band %5 at (%6, %7)")
                               .arg(holds.chart).arg(Chartview::chartSelectedPoint)
                               .arg(at.center().x()).arg(at.center().y()).arg(holds.chartBand)
                               .arg(holds.chartHandle.center().x()).arg(holds.chartHandle.center().y());
            }
        }
        if (!holds.combo.isEmpty() && (all || holds.comboSince == now)) {
            auto *c = qobject_cast<QComboBox *>(resolve(window, holds.combo));
            if (!c || !c->isVisible())
                out << QStringLiteral("combo box %1 with its list open is gone").arg(holds.combo);
            else if (!c->view()->isVisible() || c->currentIndex() != holds.comboIndex)
                out << QStringLiteral("combo box %1: list open %2, index %3; the user opened it at %4")
                           .arg(holds.combo).arg(c->view()->isVisible()).arg(c->currentIndex()).arg(holds.comboIndex);
        }
        return out;
    }

    // A message box the program showed since the user began typing or
    // opened a list took the focus and closed the list, as any window that
    // opens does: the user is done with them.
    void endHoldsABoxTook()
    {
        // The count of boxes is compared with the one noted when the hold began, so a box that has
        // come and gone between two checks is noticed as well. Slider and chart holds are not
        // ended by a box.
        if (!holds.typing.isEmpty() && boxes() != holds.typingBoxes)
            holds.typing.clear();
        if (!holds.combo.isEmpty() && boxes() != holds.comboBoxes) {
            if (auto *c = qobject_cast<QComboBox *>(resolve(window, holds.combo)))
                if (c->view()->isVisible())
                    c->hidePopup();
            // The hold and the hand's kept box must end together. With keep left set, the hand
            // would go on sparing this box's list when it opens later.
            holds.combo.clear();
            if (guard)
                guard->keep = nullptr;
        }
    }

    // What the user has on show: the page, its channels, the dialogs open.
    QString view() const
    {
        // Built as one text so that two moments can be compared: runSequence takes it after the
        // user's action and again after the messages. With the channel numbers and the group in
        // it, a message that turns the page or its channels is found, not just one that opens or
        // closes something.
        QStringList parts;
        QWidget *page = window->currentPage();
        parts << QStringLiteral("page %1").arg(page ? QLatin1String(page->metaObject()->className()) : QLatin1String("none"));
        if (page == window->homePage())
            parts << QStringLiteral("channels %1/%2%3").arg(window->homePage()->inputChannelShown())
                         .arg(window->homePage()->outputChannelShown())
                         .arg(window->homePage()->inputSideActive() ? " input side" : " output side");
        if (page == window->slaveContainerPage())
            parts << QStringLiteral("channels %1/%2%3").arg(window->slaveContainerPage()->inputChannel())
                         .arg(window->slaveContainerPage()->outputChannel())
                         .arg(window->slaveContainerPage()->inputSideShown() ? " input side" : " output side");
        for (QWidget *d : dialogs())
            if (d->isVisible())
                parts << QStringLiteral("dialog %1").arg(QLatin1String(d->metaObject()->className()));
        if (auto *dca = window->findChild<DCA *>())
            if (dca->isVisible())
                parts << QStringLiteral("DCA group %1").arg(dca->shownGroup() + 1);
        return parts.join(QStringLiteral(", "));
    }

    QList<QWidget *> dialogs() const
    {
        // Hidden dialogs are included, because draw opens those and closes visible ones. One the
        // window does not have is left out. The order is fixed, so a drawn index means the same
        // dialog as long as the same ones exist.
        QList<QWidget *> out;
        for (QWidget *d : {static_cast<QWidget *>(window->findChild<DCA *>()),
                           static_cast<QWidget *>(window->findChild<FeedBackDialog *>()),
                           static_cast<QWidget *>(window->findChild<Auto_Mixer *>()),
                           static_cast<QWidget *>(window->findChild<Load_Save *>())})
            if (d)
                out << d;
        return out;
    }

    QWidget *dialogNamed(const QString &name) const
    {
        for (QWidget *d : dialogs())
            if (QLatin1String(d->metaObject()->className()) == name)
                return d;
        return nullptr;
    }

    QList<QWidget *> onShow() const
    {
        // Dialogs are roots of their own beside the page on show, so their controls are drawn from
        // as well. Names beginning with "qt_" belong to inner parts of Qt's widgets, such as the
        // line edit within a spin box; the user works on the outer widget instead.
        QList<QWidget *> roots;
        if (QWidget *page = window->currentPage())
            roots << page;
        for (QWidget *d : dialogs())
            if (d->isVisible())
                roots << d;
        QList<QWidget *> out;
        for (QWidget *root : roots)
            for (QWidget *c : root->findChildren<QWidget *>())
                if (c->isVisible() && c->isEnabled() && !c->objectName().startsWith(QLatin1String("qt_")))
                    out << c;
        return out;
    }

    // A new action drawn against what is on show.
    Action draw()
    {
        // Holds come first: a held slider, a dragged chart or an open list takes the next action
        // until it is let go, since the mouse is busy there. Typing binds less, and half of the
        // draws go on to something else.
        Action a;
        if (!holds.slider.isEmpty()) {
            a.path = holds.slider;
            auto *s = qobject_cast<QSlider *>(resolve(window, a.path));
            // Three draws in four go on moving. A slider that can no longer be found leads to a
            // release, whose failed lookup makes perform return false.
            if (s && below(4)) {
                a.kind = Action::SliderMove;
                // The added 1 brings the maximum within reach: a range of -10 to 10 draws from 21
                // numbers, 0 to 20, and gives -10 to 10.
                a.a = s->minimum() + below(s->maximum() - s->minimum() + 1);
            } else {
                a.kind = Action::SliderRelease;
            }
            return a;
        }
        if (!holds.chart.isEmpty()) {
            a.path = holds.chart;
            a.kind = below(4) ? Action::ChartMove : Action::ChartRelease;
            // Offsets run from -30 to 30 across and from -20 to 20 down. They are drawn for a
            // release too, which does not use them.
            a.a = below(61) - 30;
            a.b = below(41) - 20;
            return a;
        }
        if (!holds.combo.isEmpty()) {
            a.path = holds.combo;
            auto *c = qobject_cast<QComboBox *>(resolve(window, a.path));
            if (c && c->count() > 0 && below(4)) {
                a.kind = Action::ComboPick;
                a.a = below(c->count());
            } else {
                a.kind = Action::ComboClose;
            }
            return a;
        }
        // Past this point the field is still held. performHere drops the hold as soon as an action
        // other than typing, Enter or letting go is performed.
        if (!holds.typing.isEmpty() && below(2)) {
            a.kind = Action::Enter;
            a.path = holds.typing;
            return a;
        }
        // Of 100 draws 12 open a channel, 4 go back to the overview, 5 open or close a dialog and
        // 3 use the menu, the last in master mode alone. The rest go to the widgets on show, as do
        // the dialog and menu shares when there is nothing to draw from.
        const int r = below(100);
        if (r < 12) {
            a.kind = Action::Channel;
            a.a = slaveMode ? A::slaveInputChannel1 + below(27) : pickMasterChannel();
            return a;
        }
        if (r < 16) {
            a.kind = Action::Overview;
            return a;
        }
        if (r < 21) {
            const QList<QWidget *> ds = dialogs();
            if (!ds.isEmpty()) {
                QWidget *d = ds.at(below(ds.size()));
                // Whether the dialog is opened or closed follows from its state now, so the drawn
                // action fits what is on show. The number drawn below matters to Load_Save alone,
                // where it chooses between saving and loading.
                a.kind = d->isVisible() ? Action::CloseDialog : Action::OpenDialog;
                a.text = QLatin1String(d->metaObject()->className());
                a.a = below(2);
                return a;
            }
        }
        if (r < 24 && !slaveMode) {
            const QList<QAction *> items = menuItems();
            if (!items.isEmpty()) {
                a.kind = Action::Menu;
                a.a = below(items.size());
                QMenu *sub = items.at(a.a)->menu();
                // An item without a submenu gets -1. An empty submenu gets 0, which performHere
                // turns down because index 0 is not below a size of 0.
                a.b = sub ? below(sub->actions().size()) : -1;
                return a;
            }
        }
        QList<QWidget *> buttons, sliders, charts, fields, combos, lists;
        // The order of the casts decides where a widget counts: spin boxes and combo boxes are
        // sorted in before plain line edits are looked at. Lists without rows are left out, since
        // there is no row to click.
        for (QWidget *c : onShow()) {
            if (auto *b = qobject_cast<QAbstractButton *>(c)) {
                if (!excludedButton(b))
                    buttons << b;
            } else if (qobject_cast<QSlider *>(c)) {
                sliders << c;
            } else if (qobject_cast<Chartview *>(c)) {
                charts << c;
            } else if (qobject_cast<QComboBox *>(c)) {
                combos << c;
            } else if (auto *l = qobject_cast<QListWidget *>(c)) {
                if (l->count() > 0)
                    lists << c;
            } else if (qobject_cast<QAbstractSpinBox *>(c)) {
                fields << c;
            } else if (auto *e = qobject_cast<QLineEdit *>(c)) {
                // The editor inside a spin box or an editable combo box is not a field of its own.
                // Typing into a spin box goes through the spin box, so that it is not drawn twice.
                if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())
                    && !qobject_cast<QComboBox *>(e->parentWidget()))
                    fields << c;
            }
        }
        // The bounds are shares: 35 for buttons, 25 for sliders, 12 for charts, 16 for fields, 4
        // for lists and 8 for combo boxes. Where a kind is not on show, its share falls to the
        // next one that is: with no button on the page, a draw of 10 takes a slider.
        const int k = below(100);
        QWidget *w = nullptr;
        if (k < 35 && !buttons.isEmpty()) {
            w = buttons.at(below(buttons.size()));
            a.kind = Action::Click;
        } else if (k < 60 && !sliders.isEmpty()) {
            auto *s = static_cast<QSlider *>(sliders.at(below(sliders.size())));
            w = s;
            // A press keeps the slider held for later steps, while a move drawn without a hold is
            // a whole drag within this one step.
            a.kind = below(2) ? Action::SliderPress : Action::SliderMove;
            a.a = s->minimum() + below(s->maximum() - s->minimum() + 1);
        } else if (k < 72 && !charts.isEmpty()) {
            w = charts.at(below(charts.size()));
            a.kind = Action::ChartPress;
            a.a = below(5);
        } else if (k < 88 && !fields.isEmpty()) {
            w = fields.at(below(fields.size()));
            a.kind = Action::Type;
            a.text = textFor(w);
            a.a = below(3) == 0; // left uncommitted
        } else if (k < 92 && !lists.isEmpty()) {
            auto *l = static_cast<QListWidget *>(lists.at(below(lists.size())));
            w = l;
            a.kind = Action::ListPick;
            a.a = below(l->count());
        } else if (!combos.isEmpty()) {
            w = combos.at(below(combos.size()));
            // Three times in five the list is opened and stays open across steps; otherwise a key
            // changes the choice at once. The number drawn next tells Up from Down and means
            // nothing for opening.
            a.kind = below(5) < 3 ? Action::ComboOpen : Action::Combo;
            a.a = below(2);
        }
        // Nothing suitable is on show. The empty action is recorded as a step without a user's
        // part, and the step may still carry messages.
        if (!w)
            return Action();
        a.path = pathOf(w, window);
        // Checked in draw alone, so a replay still performs a recorded action on a path that was
        // blocked later in the live run.
        if (blocked.contains(a.path) || leftOut(a.path))
            return Action();
        return a;
    }

    // Performs an action; false when what it names is not on show.
    bool perform(const Action &a)
    {
        const bool done = performHere(a);
        // The key is the first two words of the description. "press slider x" counts under "press
        // slider", but "click x" counts under its own path, so rewording describe also regroups
        // the counts.
        if (a.kind != Action::None)
            ++tally[a.describe().section(QLatin1Char(' '), 0, 1) + (done ? QString() : QStringLiteral(" (not on show)"))];
        return done;
    }

    // Static, so the counts add up over the User objects of a table row, the replays of a shrink
    // included. The test prints them and clears them at the end of the row.
    static QMap<QString, int> tally;

    bool performHere(const Action &a)
    {
        // Doing anything else, the user is done with the field typed into.
        if (a.kind != Action::None && a.kind != Action::Type && a.kind != Action::Enter && a.kind != Action::LetGo)
            holds.typing.clear();
        // The first switch serves the kinds that work on the window or a dialog and have no widget
        // path. The other kinds go on to find their widget and to the second switch.
        switch (a.kind) {
        case Action::None:
            return true;
        case Action::Channel:
            window->enterInterface(a.a);
            return true;
        case Action::Overview:
            if (slaveMode)
                window->enterSlaveWindow();
            else
                window->enterSelectWindow();
            return true;
        case Action::OpenDialog:
        case Action::CloseDialog: {
            QWidget *d = dialogNamed(a.text);
            if (!d)
                return false;
            if (a.kind == Action::CloseDialog)
                d->close();
            else if (qobject_cast<Load_Save *>(d))
                a.a ? window->Actoin_Save() : window->Actoin_Load();
            else
                d->show();
            return true;
        }
        case Action::Menu: {
            const QList<QAction *> items = menuItems();
            // Menu items are recorded by index. In a replay with steps cut away the menu may hold
            // fewer items, so both indexes are checked again before use.
            if (a.a >= items.size())
                return false;
            QAction *item = items.at(a.a);
            if (QMenu *sub = item->menu()) {
                if (a.b < 0 || a.b >= sub->actions().size())
                    return false;
                sub->actions().at(a.b)->trigger();
            } else {
                item->trigger();
            }
            return true;
        }
        case Action::LetGo:
            letGo();
            return true;
        default:
            break;
        }
        // A recorded path may lead nowhere once earlier steps are gone, for example the one that
        // opened its page. The action is then skipped and the run goes on, which is what lets
        // shrink try arbitrary cuts.
        QWidget *w = resolve(window, a.path);
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        // Comes before the input, because a widget has the keyboard focus only while its window is
        // the active one.
        activate(w);
        switch (a.kind) {
        case Action::Click: {
            auto *b = qobject_cast<QAbstractButton *>(w);
            if (!b)
                return false;
            // The hand answers a dialog while the click below is still running, so a longer list
            // afterwards means that this button opened something. Its path is then blocked for the
            // draws left in this run, and later draws go to other controls.
            const int before = guard ? guard->opened.size() : 0;
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            if (guard && guard->opened.size() != before)
                blocked.insert(a.path);
            return true;
        }
        case Action::SliderPress:
        case Action::SliderMove:
        case Action::SliderRelease:
            return slide(qobject_cast<QSlider *>(w), a);
        case Action::ChartPress:
        case Action::ChartMove:
        case Action::ChartRelease:
            return drag(qobject_cast<Chartview *>(w), a);
        case Action::Type: {
            if (holds.typing != a.path && !holds.typing.isEmpty())
                holds.typing.clear(); // the focus moves: that field is done
            w->setFocus(Qt::MouseFocusReason);
            // Selects the text already there, so that what is typed next replaces it instead of
            // being put into it.
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, a.text);
            if (a.a) {
                // Typing again into the field already held keeps the counts of the first time: a
                // message that stated everything since then still counts as having met this hold.
                if (holds.typing != a.path) {
                    holds.typingSince = since();
                    holds.typingBoxes = boxes();
                }
                holds.typing = a.path;
                // Read back from the field instead of taken from the action, as a validator may
                // refuse characters and a spin box may show a prefix or suffix around the number.
                holds.typed = textOf(w);
            } else {
                QTest::keyClick(w, Qt::Key_Return);
                holds.typing.clear();
            }
            return true;
        }
        case Action::Enter:
            // Enter is pressed only while the field still has the focus. The hold ends either way,
            // since the user is done with the field.
            if (w->hasFocus())
                QTest::keyClick(w, Qt::Key_Return);
            holds.typing.clear();
            return true;
        case Action::Combo:
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, a.a ? Qt::Key_Up : Qt::Key_Down);
            return true;
        case Action::ComboOpen:
        case Action::ComboPick:
        case Action::ComboClose:
            return list(qobject_cast<QComboBox *>(w), a);
        case Action::ListPick: {
            auto *l = qobject_cast<QListWidget *>(w);
            if (!l || a.a >= l->count())
                return false;
            QListWidgetItem *item = l->item(a.a);
            // Scrolled first, because the row's rectangle is given in the viewport's coordinates:
            // for a row out of sight the click would land outside the list.
            l->scrollToItem(item);
            const QPoint at = l->visualItemRect(item).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
            return true;
        }
        default:
            return false;
        }
    }

    void letGo()
    {
        // Each release goes through the function that performs the recorded one, so the control
        // sees the same mouse and key events. The hold is cleared even when the control can no
        // longer be found, and no hold is left on return.
        if (!holds.slider.isEmpty()) {
            Action r;
            r.kind = Action::SliderRelease;
            r.path = holds.slider;
            if (QWidget *w = resolve(window, r.path))
                slide(qobject_cast<QSlider *>(w), r);
            holds.slider.clear();
        }
        if (!holds.chart.isEmpty()) {
            Action r;
            r.kind = Action::ChartRelease;
            r.path = holds.chart;
            if (QWidget *w = resolve(window, r.path))
                drag(qobject_cast<Chartview *>(w), r);
            holds.chart.clear();
        }
        if (!holds.typing.isEmpty()) {
            if (QWidget *w = resolve(window, holds.typing))
                if (w->hasFocus())
                    QTest::keyClick(w, Qt::Key_Return);
            holds.typing.clear();
        }
        if (!holds.combo.isEmpty()) {
            Action r;
            r.kind = Action::ComboClose;
            r.path = holds.combo;
            if (QWidget *w = resolve(window, r.path))
                list(qobject_cast<QComboBox *>(w), r);
            holds.combo.clear();
        }
        // With the focus taken away, no field counts as being edited when the final checks compare
        // the pages with the store.
        if (QWidget *f = QApplication::focusWidget())
            f->clearFocus();
    }

    // Set by runSequence and not owned here. The code that uses it also works without one.
    DialogHand *guard = nullptr;
    // With no function set, since() gives 0 at all times, so a hold is then treated as one that
    // met no such message.
    std::function<int()> wholeStates; // the console's count of messages stating everything
    std::function<int()> boxesShown;  // message boxes the program showed
    QSet<QString> blocked;

private:
    // The window's menu items a user picks: scenes, link mode, dialogs
    // (not the link itself, not the system menu).
    QList<QAction *> menuItems() const
    {
        QList<QAction *> out;
        QMenuBar *bar = window->findChild<QMenuBar *>();
        if (!bar)
            return out;
        // Actions are recorded by their index in the list built here, so the filter must give the
        // same order in a live run and in its replay. An item left out moves the ones after it
        // down by one.
        for (QAction *item : bar->actions()) {
            if (!item->isVisible() || !item->isEnabled() || item == window->connectActionItem())
                continue;
            if (item->menu() && item->menu() == window->systemMenuItem())
                continue;
            out << item;
        }
        return out;
    }

    int since() const { return wholeStates ? wholeStates() : 0; }
    int boxes() const { return boxesShown ? boxesShown() : 0; }


    // Controls a run leaves alone (ZP_MODEL_LEAVE_OUT, a pattern of widget
    // paths): a long run goes on past a fault already known there.
    static bool leftOut(const QString &path)
    {
        static const QRegularExpression pattern(qEnvironmentVariable("ZP_MODEL_LEAVE_OUT"));
        // With the variable unset the pattern is empty, and an empty pattern matches every path.
        // Without the first test nothing would ever be drawn on a widget.
        return !pattern.pattern().isEmpty() && pattern.match(path).hasMatch();
    }

    // For a spin box this is the text of its inner editor, which holds what was typed before it
    // becomes the box's value. Other widgets, and null, give an empty text.
    static QString textOf(QWidget *w)
    {
        if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            return s->findChild<QLineEdit *>() ? s->findChild<QLineEdit *>()->text() : QString();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        return QString();
    }

    // A combo box's list opened with the mouse, an item clicked in it, or
    // the list closed with Escape.
    bool list(QComboBox *c, const Action &a)
    {
        if (!c)
            return false;
        if (a.kind == Action::ComboOpen) {
            if (!holds.combo.isEmpty())
                return false;
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            // The click may open nothing, as on a box without items. The hold is noted only when
            // the list is really up, yet the action counts as performed in both cases.
            if (c->view()->isVisible()) {
                holds.combo = a.path;
                holds.comboSince = since();
                holds.comboBoxes = boxes();
                holds.comboIndex = c->currentIndex();
                holds.comboOpened.start();
                if (guard)
                    guard->keep = c;
            }
            return true;
        }
        // Happens in a replay whose opening step was cut away, or after a message box ended the
        // hold: there is no list of this box to pick from or to close.
        if (holds.combo != a.path)
            return false;
        QAbstractItemView *view = c->view();
        if (a.kind == Action::ComboPick && view->isVisible() && a.a < c->count()) {
            // The list takes no release right after it opened.
            const qint64 wait = QApplication::doubleClickInterval() + 50 - holds.comboOpened.elapsed();
            // With a double-click interval of 400 ms and a list open for 100 ms the wait is 400 +
            // 50 - 100 = 350 ms. A list open for 450 ms or more is clicked at once.
            if (wait > 0)
                QTest::qWait(int(wait));
            // The list shows the box's model column below its root index, so the row alone would
            // not name the item when either differs from the default.
            const QModelIndex index = c->model()->index(a.a, c->modelColumn(), c->rootModelIndex());
            view->scrollTo(index);
            const QPoint at = view->visualRect(index).center();
            QTest::mouseMove(view->viewport(), at);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        }
        // Serves ComboClose, and also a pick that left the list up. Should Escape not close it
        // either, the box is told to hide it, so the hold does not end with a list still on the
        // screen.
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Escape);
        if (view->isVisible())
            c->hidePopup();
        holds.combo.clear();
        if (guard)
            guard->keep = nullptr;
        return true;
    }

    // One draw in ten opens the main channel and one in ten one of eight DCA channels. The other
    // eight take a channel from 0 up to and including lastAuxChannel.
    int pickMasterChannel()
    {
        const int r = below(10);
        if (r == 0)
            return A::mainChannel;
        if (r == 1)
            return A::dcaChannel1 + below(8);
        return below(A::lastAuxChannel + 1);
    }

    QString textFor(QWidget *w)
    {
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return QString::number(s->minimum() + below(s->maximum() - s->minimum() + 1));
        if (auto *d = qobject_cast<QDoubleSpinBox *>(w)) {
            // 1001 evenly spaced points, both ends included: with a range of 0 to 10 a draw of 250
            // gives 2.5. The text is rounded to the decimals the box shows.
            const double v = d->minimum() + (d->maximum() - d->minimum()) * below(1001) / 1000.0;
            return QString::number(v, 'f', d->decimals());
        }
        // A plain line edit tells no range, so the texts mix large, small, negative and fractional
        // numbers, whether or not the field takes them.
        static const char *const texts[] = {"20", "100", "440", "1000", "2500", "12000", "20000",
                                            "0", "-3.5", "6", "12", "-12", "0.7", "1.4", "4"};
        return QLatin1String(texts[below(int(sizeof texts / sizeof texts[0]))]);
    }

    void activate(QWidget *w)
    {
        // For a control in a dialog this is the dialog, not the main window. A window that is
        // active already is left alone, so that no needless change of activation disturbs the
        // focus.
        QWidget *top = w->window();
        if (QApplication::activeWindow() != top) {
            top->activateWindow();
            QApplication::setActiveWindow(top);
        }
    }

    // A press holds the handle after its first moves; a move without a
    // hold presses, moves and lets go; a move with one only moves.
    bool slide(QSlider *s, const Action &a)
    {
        if (!s)
            return false;
        // A release without a matching hold does nothing and still counts as performed, which fits
        // a replay whose press was cut away.
        if (a.kind == Action::SliderRelease) {
            if (holds.slider == a.path) {
                QTest::mouseRelease(s, Qt::LeftButton, {}, sliderHandle(s));
                holds.slider.clear();
            }
            return true;
        }
        const bool wasHeld = holds.slider == a.path;
        if (!wasHeld) {
            // The user has one mouse, so a second slider cannot be taken while another is held.
            if (!holds.slider.isEmpty())
                return false;
            QTest::mousePress(s, Qt::LeftButton, {}, sliderHandle(s));
            if (!s->isSliderDown()) { // missed the handle
                QTest::mouseRelease(s, Qt::LeftButton, {}, sliderHandle(s));
                return true;
            }
        }
        const int from = s->sliderPosition();
        // Moves in thirds with whole numbers: from 10 to 20 the targets are 13, 16 and 20. At k =
        // 3 the division is exact, so the last move aims at the drawn value.
        for (int k = 1; k <= 3; ++k)
            sendMove(s, sliderPointAt(s, from + (a.a - from) * k / 3), Qt::LeftButton);
        if (!wasHeld && a.kind == Action::SliderMove) {
            QTest::mouseRelease(s, Qt::LeftButton, {}, sliderHandle(s));
        } else {
            // Set when the hold begins and not on later moves: a message stating everything that
            // came since the press must keep counting against this hold.
            if (!wasHeld)
                holds.sliderSince = since();
            holds.slider = a.path;
            // The slider's own position is noted, not the drawn one, because a mouse position in
            // pixels cannot always hit each value of a wide range.
            holds.sliderAt = s->sliderPosition();
        }
        return true;
    }

    bool drag(Chartview *c, const Action &a)
    {
        if (!c)
            return false;
        if (a.kind == Action::ChartPress) {
            if (!holds.chart.isEmpty())
                return false;
            // An empty rectangle means there is no handle to press for this band, so the action is
            // turned down before the mouse is used.
            const QRectF r = ChartPeek::band(c, a.a);
            if (r.isEmpty())
                return false;
            holds.chartAt = r.center().toPoint();
            QTest::mousePress(c, Qt::LeftButton, {}, holds.chartAt);
            holds.chart = a.path;
            holds.chartSince = since();
            // Taken from the chart after the press, not from the action: where handles lie over
            // one another the chart may have chosen a different band than the one aimed at.
            holds.chartBand = Chartview::chartSelectedPoint;
            holds.chartHandle = handleOf(c, holds.chartBand);
            return true;
        }
        if (holds.chart != a.path)
            return false;
        if (a.kind == Action::ChartMove) {
            // Three moves, each measured from where the mouse stood before this action, with
            // thirds cut towards zero: an offset of -20 goes by -6, -13 and -20.
            for (int k = 1; k <= 3; ++k)
                sendMove(c, holds.chartAt + QPoint(a.a * k / 3, a.b * k / 3), Qt::LeftButton);
            holds.chartAt += QPoint(a.a, a.b);
            // Read after the move, so it holds what the chart made of it, its own limits included.
            // heldDiff later asks whether messages have shifted the handle from there.
            holds.chartHandle = handleOf(c, holds.chartBand);
            return true;
        }
        QTest::mouseRelease(c, Qt::LeftButton, {}, holds.chartAt);
        holds.chart.clear();
        return true;
    }

    MainWindow *window;
    bool slaveMode;
    std::mt19937 rng;
    Holds holds;
};

QMap<QString, int> User::tally;

// ---- one sequence ----

struct Failure {
    // Also the key by which shrink tells failures apart, so two different faults need two
    // different texts.
    QString check; // empty: none
    QString detail;
    // The index from 0 of the step that failed. A failure of the checks at the end carries the
    // number of steps, and a link that did not come up leaves -1.
    int step = -1;
    bool failed() const { return !check.isEmpty(); }
};

struct Config {
    // An index into modelNames, 0 to 2, which is also passed to the link when it is opened.
    int model = 0;
    bool slave = false;
};

// Sums over the live sequences of one table row. Replays pass null instead, so a shrink does not
// change the averages.
struct Timing {
    int crossings = 0; // console messages sent while a user frame was held
    qint64 stepMs = 0;
    int steps = 0;
    qint64 setupMs = 0;
    int sequences = 0;
};

// Runs a sequence on a fresh link. With a generator (live), steps are drawn
// and appended to steps; without, steps are replayed as recorded.
Failure runSequence(const Config &cfg, QList<Step> &steps, int count, quint32 seed, bool live, Timing *timing)
{
    Failure f;
    QElapsedTimer clock;
    clock.start();
    ConsoleLink link;
    if (!link.open(cfg.model, Wire::Tcp, cfg.slave)) {
        f.check = QStringLiteral("link-up");
        f.detail = QStringLiteral("the window did not link");
        link.finish();
        return f;
    }
    MainWindow *window = link.window();
    ConsoleState state;
    state.takeStore();
    // The factors and offsets give the four generators different starts from one seed: seed 1
    // gives 36 here, 7936 for the messages, 104732 for the user and 6018 for the dialog hand.
    // Changing one of them changes what a known seed does.
    ConsoleWire wire(link, state, seed * 31u + 5u);
    ConsoleMessages messages(seed * 7919u + 17u);
    User user(window, cfg.slave, seed * 104729u + 3u);
    DialogHand guard(seed * 6007u + 11u);
    user.guard = &guard;
    // The lambda refers to wire, which is declared before user and therefore outlives it. These
    // declarations must keep that order.
    user.wholeStates = [&wire] { return wire.wholeStatesSent(); };
    BoxWatch *boxes = ConsoleLink::boxes();
    user.boxesShown = [boxes] { return boxes ? boxes->shownCount() : 0; };
    if (timing)
        timing->setupMs += clock.elapsed();

    // The order matters. The console's messages must have been taken before the store is compared,
    // and the redraw must have run before the pages are. The first check to fail is the one
    // reported, so a wrong store is not reported as a wrong page.
    auto check = [&](int i, const QString &seen) -> bool {
        if (!wire.through()) {
            f = {QStringLiteral("console through"), QStringLiteral("the window did not take the console's marker"), i};
            return false;
        }
        // The store the pages show: the console's state and the user's
        // frames it has not acknowledged, on top in the order sent.
        const StoreImage store = StoreImage::capture();
        const StoreImage expected = wire.expectedStore();
        if (store != expected) {
            QStringList waiting;
            for (const QByteArray &p : wire.unacknowledged())
                waiting << hexOf(p);
            f = {QStringLiteral("store is the console's state and the frames waiting"),
                 imageDiff(store, expected).join('\n') + QStringLiteral("\nframes waiting: ") + waiting.join(" | "), i};
            return false;
        }
        // The window's own redraw, at its own time.
        if (!waitForRedraw(window)) {
            f = {QStringLiteral("redraw"), QStringLiteral("a redraw noted did not run"), i};
            return false;
        }
        // What the user opened is on show, nothing else.
        const QString now = user.view();
        if (now != seen) {
            f = {QStringLiteral("what is on show"), QStringLiteral("on show: %1\nthe user opened: %2").arg(now, seen), i};
            return false;
        }
        const QStringList diff = shownPagesDiff(window);
        if (!diff.isEmpty()) {
            // The first 30 lines are kept, as one wrong value can show in a great many widgets.
            f = {QStringLiteral("page on show"), diff.mid(0, 30).join('\n'), i};
            return false;
        }
        // A control the user holds shows the user's value.
        user.endHoldsABoxTook();
        const QStringList held = user.heldDiff();
        if (!held.isEmpty()) {
            f = {QStringLiteral("held control"), held.join('\n'), i};
            return false;
        }
        return true;
    };

    // In a replay the count passed in is not used; the length of the recorded list decides.
    const int n = live ? count : steps.size();
    for (int i = 0; i < n; ++i) {
        QElapsedTimer stepClock;
        stepClock.start();
        // A message box still up is modal and would keep the next action from its widget. The wait
        // ends after 5 seconds at the latest, and the step then goes on regardless.
        if (boxes)
            pumpUntil([boxes] { return boxes->showing() == 0; }, 5000);
        if (live) {
            Step s;
            // A disabled window gets no action but can still get messages. Otherwise 60 steps in
            // 100 draw one; the assignment inside the condition stores it, and an empty result is
            // counted as nothing drawn.
            if (!window->isEnabled())
                ++User::tally[QStringLiteral("window disabled")];
            else if (user.below(100) < 60 && (s.action = user.draw()).kind == Action::None)
                ++User::tally[QStringLiteral("nothing drawn")];
            user.perform(s.action);
            // While the user holds a control, whole-state messages too.
            if (knownFaultsChecked() && user.holding() && user.below(3) == 0) {
                s.messages << messages.wholeState(state, cfg.slave);
                ++User::tally[QStringLiteral("whole state while held")];
            }
            // Three steps in four carry one to four messages; the others carry none beyond a
            // whole-state message added above. They are drawn after the action was performed, so
            // the answer of holding() covers a hold begun in this step.
            const int k = user.below(100) < 75 ? 1 + user.below(4) : 0;
            for (int m = 0; m < k; ++m)
                s.messages << messages.next(state, cfg.slave, user.holding());
            s.cutSeed = quint32(user.below(1 << 30));
            // Recorded before the messages go out and the check runs, so the step that fails is
            // part of the list handed to shrink.
            steps << s;
        } else {
            user.perform(steps[i].action);
        }
        const Step &s = steps[i];
        // Taken between the user's action and the console's messages: the action may change what
        // is on show, the messages may not.
        const QString seen = user.view();
        if (!s.messages.isEmpty())
            wire.send(s.messages, s.cutSeed);
        // Run even for a step without an action or messages, since frames and acknowledgements
        // from earlier steps may still be on their way.
        const bool ok = check(i, seen);
        if (timing) {
            timing->stepMs += stepClock.elapsed();
            ++timing->steps;
        }
        if (!ok)
            break;
    }
    if (!f.failed()) {
        // Letting go can itself send a last edit, so it comes before the wait for outstanding
        // frames and acknowledgements. After that the store is compared with the console's state
        // alone, without frames laid on top.
        user.letGo();
        guard.enabled = false; // the tour shows modal dialogs itself
        if (boxes)
            pumpUntil([boxes] { return boxes->showing() == 0; }, 5000);
        if (!wire.settle()) {
            f = {QStringLiteral("settle"), QStringLiteral("the window's frames or the console's acknowledgements did not come through"), n};
        } else if (!window->pendingEdits().isEmpty()) {
            QStringList held;
            for (const QByteArray &p : window->pendingEdits().payloads())
                held << hexOf(p);
            f = {QStringLiteral("edits settled"), QStringLiteral("held after every acknowledgement: ") + held.join(" | "), n};
        } else if (StoreImage::capture() != state.image()) {
            f = {QStringLiteral("store equals the console"), imageDiff(StoreImage::capture(), state.image()).join('\n'), n};
        } else if (!waitForRedraw(window)) {
            f = {QStringLiteral("redraw"), QStringLiteral("a redraw noted did not run"), n};
        } else {
            const QStringList diff = allPagesDiff(window);
            if (!diff.isEmpty())
                f = {QStringLiteral("every page"), diff.mid(0, 30).join('\n'), n};
        }
    }
    if (!guard.opened.isEmpty())
        qInfo("dialogs or menus a user action opened and the guard closed: %s",
              qPrintable(guard.opened.join(", ")));
    // The link is finished after a failure too, but an earlier failure keeps its name, since
    // shrink needs the check that failed first.
    if (!link.finish() && !f.failed())
        f = {QStringLiteral("finish"), QStringLiteral("a faulty warning, or the link stayed open"), n};
    if (timing) {
        ++timing->sequences;
        timing->crossings += wire.crossings();
    }
    return f;
}

// Delta debugging over the step list: the fewest steps that still fail the
// same check, within a bound of replays.
QList<Step> shrink(const Config &cfg, QList<Step> steps, const QString &check, quint32 seed, int budget, int *runs)
{
    // The number of parts the list is cut into. It grows when leaving out no single part keeps the
    // failure, so the cuts become finer.
    int n = 2;
    *runs = 0;
    // The candidate is passed by value because runSequence takes a list it may change. Only the
    // same check counts as failing: a cut that brings up a different fault is not followed.
    auto fails = [&](QList<Step> candidate) {
        ++*runs;
        const Failure f = runSequence(cfg, candidate, 0, seed, false, nullptr);
        return f.check == check;
    };
    while (steps.size() >= 2 && *runs < budget) {
        // Rounded up, so that n parts cover the list: 10 steps in 4 parts give 3, 3, 3 and 1.
        const int chunk = (steps.size() + n - 1) / n;
        bool reduced = false;
        for (int start = 0; start < steps.size() && *runs < budget; start += chunk) {
            // The list without one part. The steps left keep their order, as a hold has to begin
            // before it can be moved.
            QList<Step> rest = steps.mid(0, start) + steps.mid(start + chunk);
            if (!rest.isEmpty() && fails(rest)) {
                steps = rest;
                // One part is gone, so one fewer keeps the parts about the same size. The scan
                // starts again from the front with the shorter list.
                n = qMax(n - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // At this point the parts are single steps, and leaving out each one in turn made the
            // failure go away, unless the budget ended the scan early. For 8 steps n goes through
            // 2, 4 and 8 with parts of 4, 2 and 1 steps before the search stops here.
            if (n >= steps.size())
                break;
            n = qMin(n * 2, int(steps.size()));
        }
    }
    return steps;
}

} // namespace

class TestModelPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Turns off debug lines of the default category. The reports of this test use qInfo and
        // qWarning, which still print.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        ConsoleLink::prepare(this);
    }

    void sequences_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("slave");
        // Three models in two modes make six rows, named like "ZP24 slave", so a single one can be
        // run by its name.
        for (int model = 0; model < 3; ++model)
            for (bool slave : {false, true})
                QTest::addRow("%s %s", modelNames[model], slave ? "slave" : "master") << model << slave;
    }

    void sequences()
    {
        QFETCH(int, model);
        QFETCH(bool, slave);
        const Config cfg{model, slave};
        const int steps = envInt("ZP_MODEL_STEPS", 30);
        const int budget = envInt("ZP_MODEL_SHRINK", 25);
        // Without ZP_MODEL_SEED each row has its own range of seeds: ZP24 as a slave unit starts
        // at 100 * (1 * 2 + 1) + 1 = 301, so two seeds are 301 and 302. Ranges of neighbouring
        // rows meet when more than 100 seeds are asked for. A seed given by hand is used on each
        // row that runs, so pick the row from the report as well.
        QList<quint32> seeds;
        if (qEnvironmentVariableIsSet("ZP_MODEL_SEED"))
            seeds << quint32(envInt("ZP_MODEL_SEED", 1));
        else
            for (int k = 0, count = envInt("ZP_MODEL_SEEDS", 2); k < count; ++k)
                seeds << quint32(1 + k + 100 * (model * 2 + (slave ? 1 : 0)));
        Timing timing;
        QStringList failures;
        for (quint32 seed : seeds) {
            QList<Step> recorded;
            const Failure f = runSequence(cfg, recorded, steps, seed, true, &timing);
            // A failure does not end the row: the remaining seeds still run, and the verdict is
            // given once at the end with the failures listed together.
            if (!f.failed())
                continue;
            qWarning("seed %u, %s %s: check \"%s\" failed at step %d:\n%s", seed, modelNames[model],
                     slave ? "slave" : "master", qPrintable(f.check), f.step + 1, qPrintable(f.detail));
            // Steps after the failing one have not run or do not matter. A failure at index 4
            // keeps 5 steps, one from the end checks keeps the whole list, and a link that did not
            // come up keeps none, in which case shrink replays nothing.
            QList<Step> upTo = recorded.mid(0, qMin(int(recorded.size()), f.step + 1));
            int runs = 0;
            const QList<Step> shortest = shrink(cfg, upTo, f.check, seed, budget, &runs);
            QList<Step> again = shortest;
            // One more replay, beyond the budget, to get the failure text that belongs to the
            // shortened list. Timing differs from run to run, so it may pass; the report then says
            // so.
            const Failure last = runSequence(cfg, again, 0, seed, false, nullptr);
            qWarning("seed %u shrunk in %d replays from %d to %d steps (the shortest %s):\n%s", seed, runs,
                     int(upTo.size()), int(shortest.size()),
                     last.check == f.check ? "fails again" : "passed on its last replay",
                     qPrintable(stepsText(shortest)));
            if (last.failed())
                qWarning("its failure:\n%s", qPrintable(last.detail));
            failures << QStringLiteral("seed %1: %2").arg(seed).arg(f.check);
        }
        QStringList kinds;
        for (auto it = User::tally.cbegin(); it != User::tally.cend(); ++it)
            kinds << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        // The tally is static and would otherwise carry this row's counts into the next one.
        User::tally.clear();
        qInfo("user actions by kind: %s", qPrintable(kinds.join(", ")));
        // When no sequence got as far as a step, the average is printed as 0 instead of dividing
        // by zero.
        qInfo("%s %s: %d sequences, %d steps, %lld ms a step on average, %lld ms of link-ups, "
              "%d console messages sent while a user frame waited for its acknowledgement",
              modelNames[model], slave ? "slave" : "master", timing.sequences, timing.steps,
              timing.steps ? timing.stepMs / timing.steps : 0, timing.setupMs, timing.crossings);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    }
};

ZP_TEST_MAIN(TestModelPages)
#include "tst_model_pages.moc"
