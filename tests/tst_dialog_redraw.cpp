// The dialogs redrawn from the store: after a store change and a redraw a
// dialog shows what the same dialog built anew for the same choice shows;
// the redraw sends nothing, keeps the choice and the focus, changes nothing
// a second time, waits for the next show of a hidden dialog, and keeps a
// channel another DCA group holds out of the group on show.
#include <QApplication>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

#include "alldata.h"
#include "auto_mixer.h"
#include "bridge.h"
#include "consolesays.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "pagesnapshot.h"
#include "slave_send.h"
#include "storeimage.h"
#include "storeredraw.h"
#include "testutil.h"

using A = AllData;

namespace {

using Rng = std::mt19937;

int pick(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

int onOff(Rng &rng, int onesIn = 2)
{
    return pick(rng, 0, onesIn - 1) == 0 ? 127 : 0;
}

// One dialog class: open builds it, brings it to a choice and shows it (the
// same way for the dialog redrawn and the one built anew); change writes
// every store field the dialog shows; choice reads the choice back.
struct DialogCase {
    const char *name;
    std::function<QDialog *(int choice)> open;
    std::function<void(Rng &)> change;
    std::function<int(QDialog *)> choice;
    int defaultChoice;
    // What a new show of the dialog gives, where the show resets a choice.
    std::function<QDialog *(int choice)> reshown = nullptr;
};

QDialog *openFeedback(int unit)
{
    auto *d = new FeedBackDialog(A::feedBackChannel1 + unit);
    d->show();
    return d;
}

void changeFeedback(Rng &rng)
{
    for (FeedBack_Param &r : A::feedBackParams) {
        for (int &v : r.peqSwitch)
            v = onOff(rng);
        for (int b = 0; b < 6; ++b) {
            r.notchGain[b] = pick(rng, 0, 120);
            r.notchQ[b] = pick(rng, 0, 120);
            r.notchFreq[b] = pick(rng, 20, 20000);
        }
        for (int &v : r.subAssign)
            v = onOff(rng);
        for (int &v : r.auxSendLevel)
            v = onOff(rng);
        r.mainAssign = onOff(rng);
    }
    for (Input_Param &in : A::inputParams)
        for (int &v : in.feedBackAssign)
            v = onOff(rng);
}

void fillRoutingTable(Rng &rng)
{
    auto *bytes = reinterpret_cast<quint8 *>(&A::slaveSendTable);
    for (size_t i = 0; i < sizeof A::slaveSendTable; ++i) {
        switch (pick(rng, 0, 2)) {
        case 0: bytes[i] = 0; break;
        case 1: bytes[i] = 127; break;
        default: bytes[i] = quint8(pick(rng, 0, 250)); break;
        }
    }
}

const QList<DialogCase> &dialogCases()
{
    static const QList<DialogCase> cases = {
        {"DCA",
         [](int group) -> QDialog * {
             A::currentChannel = A::dcaChannel1 + group;
             auto *d = new DCA;
             d->show();
             return d;
         },
         [](Rng &rng) {
             for (DCA_Param &g : A::dcaParams) {
                 g.mute = quint8(onOff(rng));
                 g.fader = quint8(pick(rng, 0, 255));
                 for (quint8 &m : g.member)
                     m = quint8(onOff(rng, 8));
             }
         },
         [](QDialog *d) { return static_cast<DCA *>(d)->shownGroup(); }, 2},
        {"feedback", openFeedback, changeFeedback, nullptr, 1},
        {"feedback, sliders on frequency and Q",
         [](int unit) -> QDialog * {
             auto *d = static_cast<FeedBackDialog *>(openFeedback(unit));
             d->Freq_ButtonClick_slot(1);
             d->QVAL_ButtonClick_slot(4);
             return d;
         },
         changeFeedback, nullptr, 0, openFeedback},
        {"auto mixer",
         [](int slot) -> QDialog * {
             // Building the dialog empties the slots: the store is put back.
             const StoreImage kept = StoreImage::capture();
             auto *d = new Auto_Mixer;
             d->allButton_AutoMixGroup(slot);
             kept.restore();
             d->show();
             return d;
         },
         [](Rng &rng) {
             A::autoMixOn = A::autoMixOn != 0 ? 0 : 127;
             QList<int> channels;
             for (int c = 0; c <= A::lastInputChannel; ++c)
                 channels << c;
             std::shuffle(channels.begin(), channels.end(), rng);
             for (int s = 0; s < A::AUTO_MIX_SLOTS; ++s) {
                 A::autoMixSlots[s] = s < channels.size() && pick(rng, 0, 2) != 0 ? channels.at(s) : 100;
                 A::autoMixSlotUsed[s] = A::autoMixSlots[s] != 100;
             }
         },
         [](QDialog *d) { return static_cast<Auto_Mixer *>(d)->currentSlotIndex(); }, 3},
        {"bridge",
         [](int channel) -> QDialog * {
             A::currentChannel = channel;
             auto *d = new Bridge;
             d->show();
             return d;
         },
         fillRoutingTable, [](QDialog *d) { return static_cast<Bridge *>(d)->shownChannel(); }, 4},
        {"bridge, bus",
         [](int channel) -> QDialog * {
             A::currentChannel = channel;
             auto *d = new Bridge;
             d->show();
             return d;
         },
         fillRoutingTable, [](QDialog *d) { return static_cast<Bridge *>(d)->shownChannel(); }, -1},
        {"slave send",
         [](int channel) -> QDialog * {
             A::currentChannel = channel;
             auto *d = new Slave_Send;
             d->retranslate();
             d->show();
             return d;
         },
         fillRoutingTable,
         [](QDialog *d) { return A::slaveInputChannel1 + static_cast<Slave_Send *>(d)->shownSlaveIndex(); }, 103},
        {"effect mode",
         [](int channel) -> QDialog * {
             auto *d = new LoadFxMode;
             d->setEngineChannel(channel);
             d->show();
             return d;
         },
         [](Rng &rng) {
             for (EFF_Param &e : A::effParams)
                 e.modeId = quint8(pick(rng, 1, 40));
         },
         [](QDialog *d) { return static_cast<LoadFxMode *>(d)->engineChannel(); }, -2},
        {"scene recall",
         [](int page) -> QDialog * {
             auto *d = new Load_Save;
             d->setPageType(page);
             d->show();
             return d;
         },
         [](Rng &rng) { A::currentScene = pick(rng, 2, 100); }, nullptr, 100},
        {"scene store",
         [](int page) -> QDialog * {
             auto *d = new Load_Save;
             d->setPageType(page);
             d->show();
             return d;
         },
         [](Rng &rng) { A::currentScene = pick(rng, 2, 100); }, nullptr, 200},
    };
    return cases;
}

// The choice a case starts at; some depend on the model's layout.
int startChoice(const DialogCase &c)
{
    if (c.defaultChoice == -1)
        return A::subChannel1 + 1;
    if (c.defaultChoice == -2)
        return A::lastEffChannel;
    return c.defaultChoice;
}

// Counts the events by which a widget shows a change of look or state.
struct ChangeCounter : QObject {
    int count = 0;
    QStringList seen;
    explicit ChangeCounter(QWidget *root)
    {
        root->installEventFilter(this);
        for (QWidget *w : root->findChildren<QWidget *>())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            ++count;
            seen << o->objectName() + " " + QString::number(e->type());
            break;
        default:
            break;
        }
        return false;
    }
};

// The first widget that can take the focus and no redraw disables.
QWidget *focusTarget(QDialog *d)
{
    for (QWidget *w : d->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisible())
            return w;
    return nullptr;
}

QStringList differences(const QStringList &shown, const QStringList &fresh)
{
    QStringList out;
    for (int i = 0; i < qMax(shown.size(), fresh.size()); ++i) {
        const QString a = shown.value(i), b = fresh.value(i);
        if (a != b)
            out << QStringLiteral("shown %1 | fresh %2").arg(a, b);
    }
    return out;
}

} // namespace

class TestDialogRedraw : public QObject
{
    Q_OBJECT

    std::unique_ptr<QDialog> shown, fresh;

    void rows()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("model");
        const QList<DialogCase> &cases = dialogCases();
        for (int model : {0, 1, 2})
            for (int i = 0; i < cases.size(); ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 ZP%2").arg(QLatin1String(cases.at(i).name))
                                             .arg(model == 0 ? 32 : model == 1 ? 24 : 20)))
                    << i << model;
    }

private slots:
    void cleanup()
    {
        shown.reset();
        fresh.reset();
    }

    // Store changed, redrawn: equal to the dialog built anew for its choice.
    void redrawShowsTheStore_data() { rows(); }
    void redrawShowsTheStore()
    {
        QFETCH(int, index);
        QFETCH(int, model);
        const DialogCase &c = dialogCases().at(index);
        zptest::resetStore(model);
        Rng rng(1000u + unsigned(index) * 7u + unsigned(model));
        const int choice = startChoice(c);
        shown.reset(c.open(choice));
        const QStringList before = zptest::widgetStates(shown.get());
        c.change(rng);
        // Another page has moved the current channel since.
        A::currentChannel = A::mainChannel;
        StoreRedraw::redrawShown();
        const QStringList after = zptest::widgetStates(shown.get());
        QVERIFY2(after != before, "the store change shows nothing");
        if (c.choice)
            QCOMPARE(c.choice(shown.get()), choice);
        fresh.reset(c.open(choice));
        const QStringList diff = differences(after, zptest::widgetStates(fresh.get()));
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 8).join('\n')));
    }

    // A redraw sends nothing, keeps the choice and the focus; a second one
    // changes nothing at all.
    void redrawIsQuiet_data() { rows(); }
    void redrawIsQuiet()
    {
        QFETCH(int, index);
        QFETCH(int, model);
        const DialogCase &c = dialogCases().at(index);
        zptest::resetStore(model);
        Rng rng(2000u + unsigned(index) * 7u + unsigned(model));
        const int choice = startChoice(c);
        shown.reset(c.open(choice));
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QWidget *focus = focusTarget(shown.get());
        QVERIFY(focus);
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);
        QSignalSpy writes(shown.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        std::unique_ptr<QSignalSpy> syncs;
        if (auto *dca = qobject_cast<DCA *>(shown.get()))
            syncs.reset(new QSignalSpy(dca, &DCA::Synchronized_sign));
        const int sequence = A::frameSequence;
        c.change(rng);
        const StoreImage stored = StoreImage::capture();
        const qint64 redraws = StoreRedraw::redrawCount();
        StoreRedraw::redrawShown();
        QCOMPARE(StoreRedraw::redrawCount(), redraws + 1);
        QCOMPARE(writes.count(), 0);
        if (syncs)
            QCOMPARE(syncs->count(), 0);
        QCOMPARE(A::frameSequence, sequence);
        QVERIFY(StoreImage::capture() == stored);
        QCOMPARE(QApplication::focusWidget(), focus);
        if (c.choice)
            QCOMPARE(c.choice(shown.get()), choice);

        const QStringList once = zptest::widgetStates(shown.get());
        ChangeCounter changes(shown.get());
        StoreRedraw::redrawShown();
        QVERIFY2(changes.count == 0, qPrintable(changes.seen.mid(0, 8).join(", ")));
        QCOMPARE(zptest::widgetStates(shown.get()), once);
        QCOMPARE(writes.count(), 0);
    }

    // Hidden at the redraw: drawn again as it is next shown, not before.
    void hiddenDialogRedrawnWhenShown_data() { rows(); }
    void hiddenDialogRedrawnWhenShown()
    {
        QFETCH(int, index);
        QFETCH(int, model);
        const DialogCase &c = dialogCases().at(index);
        zptest::resetStore(model);
        Rng rng(3000u + unsigned(index) * 7u + unsigned(model));
        const int choice = startChoice(c);
        shown.reset(c.open(choice));
        shown->hide();
        c.change(rng);
        const qint64 redraws = StoreRedraw::redrawCount();
        const QStringList hidden = zptest::widgetStates(shown.get());
        StoreRedraw::redrawShown();
        QCOMPARE(StoreRedraw::redrawCount(), redraws);
        QCOMPARE(zptest::widgetStates(shown.get()), hidden);
        QSignalSpy writes(shown.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        shown->show();
        QCOMPARE(StoreRedraw::redrawCount(), redraws + 1);
        QCOMPARE(writes.count(), 0);
        // Shown again for the choice the dialog serves (its show takes the
        // current channel again where that is its choice).
        const QStringList after = zptest::widgetStates(shown.get());
        fresh.reset(c.reshown ? c.reshown(choice) : c.open(choice));
        const QStringList diff = differences(after, zptest::widgetStates(fresh.get()));
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 8).join('\n')));
    }

    // DCA1 on show; the console moves CH3 into or out of DCA2.
    void dcaMemberOfAnotherGroup_data()
    {
        QTest::addColumn<bool>("joins");
        QTest::addColumn<bool>("noticeFirst");
        // The message into the store, then the window's redraw or the
        // dialog's slot for it, which redraws the same.
        QTest::newRow("joins DCA2") << true << false;
        QTest::newRow("joins DCA2, through the slot") << true << true;
        QTest::newRow("leaves DCA2") << false << false;
        QTest::newRow("leaves DCA2, through the slot") << false << true;
    }
    void dcaMemberOfAnotherGroup()
    {
        QFETCH(bool, joins);
        QFETCH(bool, noticeFirst);
        zptest::resetStore(0);
        const int ch3 = 2;
        A::dcaParams[1].member[ch3] = joins ? 0 : 127;
        A::currentChannel = A::dcaChannel1;
        auto *dca = new DCA;
        shown.reset(dca);
        dca->show();
        auto *button = dca->findChild<QToolButton *>(QStringLiteral("toolButton_CH3"));
        QVERIFY(button);
        QCOMPARE(button->isEnabled(), joins);

        QCOMPARE(zptest::consoleStores(zptest::payloadOf({MSG_DCA_ASSIGN, A::dcaChannel2, ch3, joins ? 127 : 0})),
                 ReceiveDispatch::Handled);
        if (noticeFirst)
            dca->setSynchronized(MSG_DCA_ASSIGN, A::dcaChannel2, ch3);
        else
            StoreRedraw::redrawShown();
        QCOMPARE(button->isEnabled(), !joins);
        QCOMPARE(dca->shownGroup(), 0);

        QSignalSpy writes(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button->click();
        int groups = 0;
        for (const DCA_Param &g : A::dcaParams)
            groups += g.member[ch3] != 0;
        if (joins) {
            // Held by DCA2: the click does nothing.
            QCOMPARE(writes.count(), 0);
            QCOMPARE(groups, 1);
            QCOMPARE(A::dcaParams[0].member[ch3], quint8(0));
        } else {
            // Free again: it joins DCA1.
            QCOMPARE(writes.count(), 1);
            QCOMPARE(groups, 1);
            QVERIFY(A::dcaParams[0].member[ch3] != 0);
        }
    }
};

ZP_TEST_MAIN(TestDialogRedraw)
#include "tst_dialog_redraw.moc"
