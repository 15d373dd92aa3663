// The whole program against the console stand-in, model by model: every page
// and dialog opened the way a user reaches it (menus, title strips, overview
// strips, page buttons, the slave overview and the slave container's
// selectors). On each, one edit reaches the console byte for byte and is
// acknowledged, and one console change refreshes it with nothing sent back.
// At the end the store holds what the console holds.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QtTest>

#include <functional>

#include "alldata.h"
#include "boxwatch.h"
#include "consolelink.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "dialogfixture.h"
#include "detailpage.h"
#include "effview.h"
#include "fxmodenames.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "mainwindow.h"
#include "platform.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "testutil.h"
#include "titelalllevel.h"
#include "slavetitelalllevel.h"

using A = AllData;
using zptest::hexBytes;

namespace {

// How a stop of the tour is reached.
enum class Route {
    Shown,         // the page the window shows after the link
    OverviewEnter, // an overview strip's enter button
    TitleStrip,    // a press on a title-strip meter
    Menu,          // a menu action (by its text)
    PageButton,    // a button of the page shown before (a modal dialog)
    SlaveEnter,    // a slave overview strip's enter button
    SlaveSelector, // a selector of the slave container (opener, or the input selector)
    HomeSelector,  // a selector of the home page (opener)
    Home,          // the home page as it stands (its strips and Reset)
    EnterSlot,     // no control leads there: the main window's enterInterface
};

// One page or dialog: how it is reached, the edit made on it and what the
// console must get, the console's change and what it must show.
struct Stop {
    QString name;
    Route route = Route::Shown;
    int channel = -1;      // the channel the route opens
    QString opener;        // menu text, button or selector name
    int selectorIndex = -1; // the selector's item the route chooses
    QStringList clicks;    // buttons clicked for the edit, in order
    QByteArray edit;       // what the console must get, alone
    QByteArray change;     // what the console sends back
    std::function<QByteArray()> changeNow; // or made when it is sent
    QString changeBox;     // the change answers with this box instead of a new look
    bool slave = false;    // in slave mode
    QString pending;       // the page is a stand-in being rebuilt: skipped with this reason
    // Checks of their own in place of the look rule (scene dialogs, faders).
    std::function<QString(QWidget *)> afterChange;
    // The edit made by hand in place of clicks (a fader moved).
    std::function<void(QWidget *)> act;
};

QByteArray bytes(const char *head, int channel, const char *tail)
{
    return hexBytes(head) + char(channel) + hexBytes(tail);
}

QByteArray routed(const QByteArray &payload)
{
    return hexBytes("E2 01") + payload;
}

// The console's scene data after a recall: every item as the store holds
// it, and the status item naming the scene.
QByteArray sceneWith(int scene)
{
    QByteArray status;
    for (int v : {scene, A::effFootSwitch12, A::effFootSwitch34, A::mp3PlayMode, A::mp3ShowMode, A::autoMixOn})
        status.append(char(v));
    return hexBytes("F3 01") + char(scene) + A::buildAllDataItems() + A::packDataItem(ITEM_STATUS, status);
}

QString sceneHighlight(QWidget *root, int scene)
{
    auto *d = qobject_cast<Load_Save *>(root);
    if (!d)
        return QStringLiteral("no scene dialog");
    const QString lit = d->modeButton(scene - 1)->styleSheet();
    if (lit.isEmpty() || d->modeButton(0)->styleSheet() == lit)
        return QStringLiteral("scene %1 not highlighted").arg(scene);
    return QString();
}

// A stop whose edit clicks buttons of the page or dialog and whose console
// change sets back what the edit set.
Stop stop(const char *name, Route route, int channel, const char *opener, const QStringList &clicks,
          const QByteArray &edit, const QByteArray &change, bool slave = false)
{
    Stop s;
    s.name = QString::fromLatin1(name);
    s.route = route;
    s.channel = channel;
    s.opener = QString::fromUtf8(opener);
    s.clicks = clicks;
    s.edit = edit;
    s.change = change;
    s.slave = slave;
    return s;
}

// A detail page: its EQ switch turned on, and off by the console.
Stop eqSwitch(const char *name, Route route, int ch, bool slave = false)
{
    const QByteArray on = hexBytes("08") + char(ch) + char(0x7F);
    const QByteArray off = hexBytes("08") + char(ch) + char(0x00);
    return stop(name, route, ch, "", {QStringLiteral("toolButton_eq_sw")}, slave ? routed(on) : on,
                slave ? routed(off) : off, slave);
}

// A copy: the dialog opened from the page, one target chosen, confirmed; the
// console's copy answers with the copy-done box.
Stop copyStop(const char *name, int source, const char *target, int targetChannel)
{
    const QByteArray copy = hexBytes("F6") + char(source) + char(targetChannel);
    Stop s = stop(name, Route::PageButton, source, "toolButton_Copy",
                  {QString::fromLatin1(target), QStringLiteral("PushButton_OK")}, copy, copy);
    s.changeBox = QString::fromUtf8("复制完成! ");
    return s;
}

// A scene dialog from the menu: a memory button pressed; the console's scene
// data then names another scene, which the dialog shows when opened again.
Stop sceneStop(const char *name, const char *menu, int pressed, const QByteArray &edit, int reported)
{
    Stop s = stop(name, Route::Menu, -1, menu, {QStringLiteral("mode:%1").arg(pressed)}, edit, QByteArray());
    s.changeNow = [reported] { return sceneWith(reported); };
    s.afterChange = [reported](QWidget *root) { return sceneHighlight(root, reported); };
    return s;
}

// A detail page reached through a selector of the home page or the slave
// container: its EQ switch turned on, and off by the console.
Stop selectorStop(const char *name, Route route, const char *selector, int item, int ch, bool slave = false)
{
    Stop s = eqSwitch(name, route, ch, slave);
    s.opener = QString::fromLatin1(selector);
    s.selectorIndex = item;
    return s;
}

// A strip switch of the home page (mute, PFL) turned on, and off by the console.
Stop homeSwitch(const char *name, const char *button, const char *code, int ch)
{
    return stop(name, Route::Home, ch, "", {QString::fromLatin1(button)}, bytes(code, ch, "7F"), bytes(code, ch, "00"));
}

// A fader of the home page moved; the console moves it elsewhere.
Stop homeFader(const char *name, const char *slider, int ch, int moved, int reported)
{
    Stop s = stop(name, Route::Home, ch, "", {}, hexBytes("01") + char(ch) + char(moved),
                  hexBytes("01") + char(ch) + char(reported));
    const QString sliderName = QString::fromLatin1(slider);
    s.act = [sliderName, moved](QWidget *root) {
        if (auto *f = root->findChild<QSlider *>(sliderName))
            f->setValue(moved);
    };
    s.afterChange = [sliderName, reported](QWidget *root) {
        auto *f = root->findChild<QSlider *>(sliderName);
        if (!f)
            return QStringLiteral("no fader ") + sliderName;
        if (!zptest::pumpUntil([&] { return f->value() == reported; }, 3000))
            return QStringLiteral("the fader shows %1, the console set %2").arg(f->value()).arg(reported);
        return QString();
    };
    return s;
}

// The home page's Reset on the page shown; the console then sets a band of
// its EQ, which the page's gain field shows.
Stop homeReset(const char *name, int ch)
{
    Stop s = stop(name, Route::Home, ch, "", {QStringLiteral("toolButton_Reset")}, hexBytes("FD") + char(ch),
                  hexBytes("09") + char(ch) + hexBytes("02 96 16 05 DC"));
    s.afterChange = [ch](QWidget *root) {
        auto *home = qobject_cast<MainView *>(root);
        DetailPage *page = home ? home->pageFor(ch) : nullptr;
        auto *gain = page ? page->pageWidget()->findChild<QLineEdit *>(QStringLiteral("lineEdit_EQ_DB3")) : nullptr;
        if (!gain)
            return QStringLiteral("no gain field for band 3");
        if (!zptest::pumpUntil([&] { return gain->text() == QLatin1String("3.0"); }, 3000))
            return QStringLiteral("band 3 shows %1, the console set 3.0").arg(gain->text());
        return QString();
    };
    return s;
}

// The effect-mode dialog from the effect page: a mode recalled; the console's
// mode data then names another mode, which the page's mode button shows.
Stop fxModeStop(const char *name, int ch, int recalled, int reported)
{
    Stop s = stop(name, Route::PageButton, ch, "toolButton_LoadMode", {QStringLiteral("mode:%1").arg(recalled)},
                  hexBytes("1F") + char(ch) + char(recalled), QByteArray());
    s.changeNow = [ch, reported] {
        const EFF_Param &r = *A::effRecord(ch);
        QByteArray data = hexBytes("F2 A0") + char(ch) + char(0) + char(reported);
        for (const QByteArray &part :
             {QByteArray(reinterpret_cast<const char *>(r.modeSelect), sizeof r.modeSelect),
              QByteArray(reinterpret_cast<const char *>(r.wahWahParam), sizeof r.wahWahParam),
              QByteArray(reinterpret_cast<const char *>(r.distortionParam), sizeof r.distortionParam),
              QByteArray(reinterpret_cast<const char *>(r.pitchShiftParam), sizeof r.pitchShiftParam),
              QByteArray(reinterpret_cast<const char *>(r.reverbDelayParam), sizeof r.reverbDelayParam),
              QByteArray(reinterpret_cast<const char *>(r.modeFxParam), sizeof r.modeFxParam)})
            data.append(part);
        return data;
    };
    s.afterChange = [ch, reported](QWidget *dialog) {
        auto *page = dialog ? qobject_cast<EFF_View *>(dialog->parentWidget()) : nullptr;
        if (!page)
            return QStringLiteral("the dialog is not the effect page's");
        auto *b = page->findChild<QAbstractButton *>(QStringLiteral("toolButton_LoadMode"));
        const QString want = FxModeNames::modeName(reported);
        if (!zptest::pumpUntil([&] { return b && b->text() == want; }, 3000))
            return QStringLiteral("the mode button shows %1, the console set %2").arg(b ? b->text() : QString(), want);
        if (A::effRecord(ch)->modeId != reported)
            return QStringLiteral("the store holds mode %1").arg(A::effRecord(ch)->modeId);
        return QString();
    };
    return s;
}

// Every stop of the tour for the model in the store, master then slave.
QList<Stop> tourOf()
{
    const auto B = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
    const int main = A::mainChannel, dca = A::dcaChannel1, fb = A::feedBackChannel1, sub = A::subChannel1;
    const int fx = A::effChannel1;
    QList<Stop> t{
        // ---- master ----
        stop("overview", Route::Shown, -1, "", B("toolButton_mute_CH2"), hexBytes("02 01 7F"), hexBytes("02 01 00")),
        eqSwitch("input page (overview strip)", Route::OverviewEnter, 0),
        stop("bridge (input page)", Route::PageButton, 0, "toolButton_Expand", B("toolButton_OUT3"),
             hexBytes("37 00 02 7F"), hexBytes("37 00 02 00")),
        copyStop("copy (input page)", 0, "Ch2_Btn", 1),
        eqSwitch("input page (title strip)", Route::TitleStrip, 4),
        eqSwitch("stereo page", Route::OverviewEnter, A::stereo1Channel),
        eqSwitch("digital page", Route::OverviewEnter, A::digitalChannel),
        eqSwitch("SUB page", Route::OverviewEnter, sub),
        copyStop("copy (SUB page)", sub, "Sub2Btn", sub + 1),
        eqSwitch("aux page", Route::OverviewEnter, A::auxChannel1),
        eqSwitch("main output page", Route::OverviewEnter, main),
        stop("bridge (main output page)", Route::PageButton, main, "toolButton_Expand", B("toolButton_OUT8"),
             bytes("37", main, "07 7F"), bytes("37", main, "07 00")),
        eqSwitch("effect page (overview strip)", Route::OverviewEnter, fx),
        fxModeStop("effect-mode dialog (effect page)", fx, 5, 9),
        selectorStop("effect page (home input selector)", Route::HomeSelector, "comboBox_INCH", fx + 1, fx + 1),
        homeSwitch("home input strip mute", "toolButton_Mute_Input", "02", fx + 1),
        homeFader("home input strip fader", "horizontalSlider_Input", fx + 1, 100, 50),
        selectorStop("SUB page (home output selector)", Route::HomeSelector, "comboBox_OUTCH", 2, sub + 1),
        homeSwitch("home output strip PFL", "toolButton_PFL_Output", "03", sub + 1),
        homeSwitch("home output strip mute", "toolButton_Mute_Output", "02", sub + 1),
        homeReset("home Reset (SUB page)", sub + 1),
        selectorStop("last output page (home output selector)", Route::HomeSelector, "comboBox_OUTCH",
                     A::lastAuxChannel - sub + 1, A::lastAuxChannel),
        stop("DCA (overview strip)", Route::OverviewEnter, dca, "", B("toolButton_DCA_Mute"), bytes("02", dca, "7F"),
             bytes("02", dca, "00")),
        stop("DCA (menu)", Route::Menu, -1, "DCA编组", B("toolButton_DCA_Mute"), bytes("02", dca, "7F"),
             bytes("02", dca, "00")),
        // The feedback action stays out of the menu bar (hidden): triggered as it stands.
        stop("feedback (menu)", Route::Menu, -1, "反馈抑制", B("toolButton_MAIN"), bytes("12", fb, "00 7F"),
             bytes("12", fb, "00 00")),
        stop("automatic mixer (menu)", Route::Menu, -1, "自动混音", B("toolButton_Switch"), hexBytes("F8 A1 7F"),
             hexBytes("F8 A1 00")),
        sceneStop("scene load (menu)", "用户模式调用", 5, hexBytes("F3 01 05"), 7),
        sceneStop("scene save (menu)", "用户模式保存", 9, hexBytes("F3 00 09"), 3),
        // ---- slave ----
        stop("slave overview", Route::Shown, -1, "", B("toolButton_mute_CH2"), hexBytes("E2 01 02 65 7F"),
             hexBytes("E2 01 02 65 00"), true),
        eqSwitch("slave input page (slave overview strip)", Route::SlaveEnter, A::slaveInputChannel1, true),
        stop("slave send (slave input page)", Route::PageButton, A::slaveInputChannel1, "toolButton_Expand",
             B("toolButton_L"), hexBytes("E2 01 33 64 00 00"), hexBytes("E2 01 33 64 00 7F"), true),
        // The slave digital page has no visible way in: its slave overview
        // strip is hidden, the slave title strip has no meter for it and the
        // slave container's selector no entry. The program shows it through
        // the main window's enterInterface, the slot the slave overview's and
        // slave title strip's enter signals reach: the tour calls that slot.
        eqSwitch("slave digital page (the main window's enterInterface)", Route::EnterSlot, A::slaveDigitalChannel,
                 true),
        eqSwitch("slave effect page (slave container selector)", Route::SlaveSelector, A::slaveEffChannel1, true),
        eqSwitch("slave input page (slave title strip)", Route::TitleStrip, A::slaveInputChannel1 + 2, true),
        selectorStop("slave output page (slave container output selector)", Route::SlaveSelector, "comboBox_OUTCH", 1,
                     A::slaveOutputChannel1 + 1, true),
    };
    return t;
}

// A source text as the window shows it in the language installed (the
// menus and the window's boxes translate in the QLabel context).
QString shown(const QString &source)
{
    return QCoreApplication::translate("QLabel", source.toUtf8().constData());
}

// The menu action that shows a source text.
QAction *menuAction(QWidget *window, const QString &source)
{
    const QString text = shown(source);
    for (QAction *a : window->findChildren<QAction *>())
        if (a->text() == text)
            return a;
    return nullptr;
}


// Whether the window shows what a console holds after a factory reset: the
// showcase channels' names and levels on the overview, and the store's
// default EQ and open cut filters on a channel left as it was.
// Whether a label or field shown inside the page has the text.
bool showsText(QWidget *page, const QString &text)
{
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w); l && l->text() == text)
            return true;
        if (auto *e = qobject_cast<QLineEdit *>(w); e && e->text() == text)
            return true;
    }
    return false;
}

QStringList factoryProblems(QWidget *overview)
{
    QStringList problems;
    auto shows = [overview](const QString &text) { return showsText(overview, text); };
    for (const char *text : {"Vocal", "-5.0 dB", "+5.0dB", "0dB"})
        if (!shows(QLatin1String(text)))
            problems << QStringLiteral("the overview shows no %1").arg(QLatin1String(text));
    const Input_Param &r = A::inputParams[3];
    int gain[5], freq[5], q[5];
    A::defaultEqData(gain, freq, q, 5);
    for (int b = 0; b < 5; ++b)
        if (r.eqGain[b] != gain[b] || r.eqFreq[b] != freq[b] || r.eqQ[b] != q[b])
            problems << QStringLiteral("input 4 band %1 holds %2 dB, %3 Hz, Q %4")
                            .arg(b + 1)
                            .arg(A::valueToGain(r.eqGain[b]))
                            .arg(r.eqFreq[b])
                            .arg(r.eqQ[b] / 10.0);
    if (r.lowCutFreq != 20 || r.highCutFreq != 20000 || r.lowCutType != 0 || r.highCutType != 0)
        problems << QStringLiteral("input 4 cuts at %1 Hz and %2 Hz, types %3 and %4")
                        .arg(r.lowCutFreq)
                        .arg(r.highCutFreq)
                        .arg(r.lowCutType)
                        .arg(r.highCutType);
    // The compressors' output gain at 0 dB (0 lies below the slider's range).
    for (const int gain : {r.compGain, A::outputRecord(A::mainChannel)->compGain})
        if (A::faderText(gain) != QLatin1String("0dB"))
            problems << QStringLiteral("a compressor's output gain reads %1").arg(A::faderText(gain));
    return problems;
}

// Whether the slave pages show the slave unit's factory state: the slave
// overview slave input 1's level; a slave input page the store's default band
// frequencies, its band gains (slave input 1 with a boost and a cut) and its
// pan.
QStringList slaveOverviewProblems(QWidget *overview)
{
    if (!showsText(overview, QStringLiteral("-5.0 dB")))
        return {QStringLiteral("the slave overview shows no -5.0 dB")};
    return {};
}

QStringList slaveInputProblems(QWidget *page, int channel)
{
    QStringList problems;
    int gain[5], freq[5], q[5];
    A::defaultEqData(gain, freq, q, 5);
    const bool first = channel == A::slaveInputChannel1;
    const QStringList gains = first ? QStringList{"0.0", "6.0", "0.0", "-4.5", "0.0"}
                                    : QStringList{"0.0", "0.0", "0.0", "0.0", "0.0"};
    auto text = [page](const QString &name) {
        auto *field = page->findChild<QLineEdit *>(name);
        return field ? field->text() : QStringLiteral("no field");
    };
    for (int b = 0; b < 5; ++b) {
        const QString hz = text(QStringLiteral("lineEdit_EQ_Freq%1").arg(b + 1));
        const QString dB = text(QStringLiteral("lineEdit_EQ_DB%1").arg(b + 1));
        if (hz != QString::number(freq[b]) || dB != gains.at(b))
            problems << QStringLiteral("band %1 shows %2 dB at %3 Hz, not %4 dB at %5 Hz")
                            .arg(b + 1)
                            .arg(dB, hz, gains.at(b))
                            .arg(freq[b]);
    }
    auto *pan = page->findChild<QLabel *>(QStringLiteral("label_PAN"));
    const QString centre = A::panText(100);
    if (!pan || pan->text() != (channel == A::slaveInputChannel3 ? A::panText(60) : centre))
        problems << QStringLiteral("the pan shows %1").arg(pan ? pan->text() : QStringLiteral("nothing"));
    return problems;
}

// Whether a text holds Chinese characters or CJK punctuation and full-width forms.
bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Whether a text shows CJK characters in English as the program has it: the
// full-width colon and exclamation mark end captions and notices in their
// English forms ("HPF：", "OUT" + "1：", "Save Mode complete！"); the tool
// tips of the title strip's home button and of the MP3 player's previous and
// next buttons have no translation; and the aux page's compressor title is
// set once by its form, before the translation goes in, and not again on a
// language change.
bool keptChinese(const QString &text, const QObject *o = nullptr)
{
    struct Kept {
        const char *within; // class of the object or one of its parents
        const char *object; // object name, or any
        const char *text;
    };
    static const Kept kept[] = {
        {"TitelAllLevel", "pushButton", "点击返回主界面"},
        {"TitelAllLevel", "pushButton", "点击可返回主界面"},
        {"QStatusBar", nullptr, "上一曲"},
        {"QStatusBar", nullptr, "下一曲"},
        {"AuxOutputView", "label_T_COMP", "压限器"},
    };
    for (const Kept &k : kept) {
        if (!o || text != QString::fromUtf8(k.text) || (k.object && o->objectName() != QLatin1String(k.object)))
            continue;
        for (const QObject *a = o; a; a = a->parent())
            if (a->inherits(k.within))
                return true;
    }
    QString rest = text;
    rest.remove(QChar(0xFF1A)).remove(QChar(0xFF01));
    return !hasCjk(rest);
}

// Texts a user sees on a window that hold CJK characters (but for those
// keptChinese allows), each as "object (class): text": window titles,
// labels, buttons, group titles, combo items, tabs, table headers, tool tips
// of what is visible, and the menu bar's menus and actions.
QStringList cjkTexts(QWidget *window)
{
    QStringList found;
    auto note = [&](const QObject *o, const QString &text) {
        if (!hasCjk(text) || keptChinese(text, o))
            return;
        const QString name = o->objectName().isEmpty() ? QStringLiteral("-") : o->objectName();
        found << QStringLiteral("%1 (%2): %3").arg(name, QLatin1String(o->metaObject()->className()), text);
    };
    std::function<void(const QList<QAction *> &)> menuTexts = [&](const QList<QAction *> &actions) {
        for (QAction *a : actions) {
            if (!a->isVisible())
                continue;
            note(a, a->text());
            if (a->menu())
                menuTexts(a->menu()->actions());
        }
    };
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : all) {
        if (!w->isVisible())
            continue;
        if (w->isWindow())
            note(w, w->windowTitle());
        note(w, w->toolTip());
        if (auto *l = qobject_cast<QLabel *>(w))
            note(w, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            note(w, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            note(w, g->title());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                note(w, c->itemText(i));
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                note(w, t->tabText(i));
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            for (int i = 0; h->model() && i < h->count(); ++i)
                note(w, h->model()->headerData(i, h->orientation()).toString());
        else if (auto *m = qobject_cast<QMenuBar *>(w))
            menuTexts(m->actions());
    }
    return found;
}

// Why a user cannot use the widget: it or an ancestor up to its window is
// hidden or disabled. Empty when it can be used.
QString unusable(const QWidget *w)
{
    if (!w)
        return QStringLiteral("no such control");
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    for (const QWidget *a = w; a; a = a->isWindow() ? nullptr : a->parentWidget()) {
        const QString where = a == w ? QString() : QStringLiteral(" (inside %1)").arg(a->objectName());
        if (!a->isVisible())
            return QStringLiteral("%1 is hidden%2").arg(name, where);
        if (!a->isEnabled())
            return QStringLiteral("%1 is disabled%2").arg(name, where);
    }
    return QString();
}

// The enter buttons of a channel among a page's button groups (a model's
// unused strips are hidden and may share the id).
QList<QAbstractButton *> enterButtons(QWidget *page, int channel)
{
    QList<QAbstractButton *> found;
    for (QButtonGroup *g : page->findChildren<QButtonGroup *>())
        for (QAbstractButton *b : g->buttons())
            if (g->id(b) == channel && b->objectName().startsWith(QLatin1String("toolButton_enter_")))
                found << b;
    return found;
}

// Clicks a button as a user can: a hidden or disabled one (or one inside a
// hidden or disabled widget) is not clicked, and the reason comes back.
QString click(QAbstractButton *b)
{
    const QString why = unusable(b);
    if (why.isEmpty())
        b->click();
    return why;
}

// Presses the title-strip meter that stands for a channel.
bool pressTitleMeter(QWidget *strip, int channel)
{
    QSignalSpy spy(strip, SIGNAL(enterInterface(int)));
    for (QWidget *w : strip->findChildren<QWidget *>()) {
        if (!unusable(w).isEmpty())
            continue;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
        if (!spy.isEmpty() && spy.last().at(0).toInt() == channel)
            return true;
    }
    return false;
}

} // namespace

class TestTour : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;
    QMap<QByteArray, QByteArray> consoleSide; // what the console holds of what went back and forth

    // What the program sent since mark, without keep-alive polls and
    // unsequenced status acknowledgements. A frame sent again under its own
    // sequence (a resend: the 10 ms test ticks run out while a page
    // repaints under the sanitizers) counts once.
    QList<QByteArray> sentSince(int mark) const
    {
        QList<QByteArray> out;
        QSet<QPair<int, QByteArray>> seen;
        const auto &all = link.consolePtr()->arrivals();
        // A frame in flight at the mark may come again when its
        // acknowledgement is late: a resend is not a new frame.
        for (int i = qMax(0, mark - 16); i < mark && i < all.size(); ++i)
            seen.insert(qMakePair(all.at(i).sequence, all.at(i).payload));
        for (int i = mark; i < all.size(); ++i) {
            const auto &a = all.at(i);
            if (a.sequence == 0 || a.payload == hexBytes("FA") || link.isWriteMarker(a.payload))
                continue;
            if (seen.contains(qMakePair(a.sequence, a.payload)))
                continue;
            seen.insert(qMakePair(a.sequence, a.payload));
            out << (a.good ? a.payload : QByteArray("bad frame"));
        }
        return out;
    }

    QWidget *pageOf(const Stop &s) const
    {
        if (s.channel < 0)
            return s.slave ? static_cast<QWidget *>(window->slaveOverviewPage()) : window->overviewPage();
        if (s.slave) {
            DetailPage *p = window->slaveContainerPage()->pageFor(s.channel);
            return p ? p->pageWidget() : nullptr;
        }
        if (s.channel >= A::dcaChannel1 && s.channel <= A::dcaChannel8)
            return nullptr; // a dialog
        DetailPage *p = window->homePage()->pageFor(s.channel);
        return p ? p->pageWidget() : nullptr;
    }

    // The visible dialog opened last (not a message box).
    static QWidget *shownDialog()
    {
        if (auto *m = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            if (!qobject_cast<QMessageBox *>(m))
                return m;
        QWidget *found = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && !qobject_cast<QMessageBox *>(w) && w->isVisible())
                found = w;
        return found;
    }

    // Opens a stop the way a user reaches it; for a page button the body
    // runs inside the dialog's own loop. Returns the widget the edit acts on.
    QString open(const Stop &s, const std::function<void(QWidget *)> &body)
    {
        switch (s.route) {
        case Route::Shown:
            break;
        case Route::OverviewEnter:
        case Route::SlaveEnter: {
            // Back to the overview with the title strip's button.
            QWidget *overview = s.slave ? static_cast<QWidget *>(window->slaveOverviewPage()) : window->overviewPage();
            QWidget *strip = s.slave ? static_cast<QWidget *>(window->findChild<SlaveTitelalllevel *>())
                                     : window->findChild<TitelAllLevel *>();
            if (window->currentPage() != overview && strip) {
                const QString why = click(strip->findChild<QAbstractButton *>(QStringLiteral("pushButton")));
                if (!why.isEmpty())
                    return QStringLiteral("the title strip's button: ") + why;
            }
            if (window->currentPage() != overview)
                return QStringLiteral("the title strip's button did not lead to the overview");
            const QList<QAbstractButton *> candidates = enterButtons(overview, s.channel);
            if (candidates.isEmpty())
                return QStringLiteral("no enter button for channel %1").arg(s.channel);
            QAbstractButton *b = candidates.first();
            for (QAbstractButton *c : candidates)
                if (unusable(c).isEmpty())
                    b = c;
            // An output strip shows in the output area once its bus button
            // (page_X's toolButton_X_S) is pressed.
            for (QAbstractButton *c : candidates) {
                if (unusable(b).isEmpty())
                    break;
                for (QWidget *a = c->parentWidget(); a && a != overview; a = a->parentWidget())
                    if (a->objectName().startsWith(QLatin1String("page_"))) {
                        const QString bus = QStringLiteral("toolButton_%1_S").arg(a->objectName().mid(5));
                        const QString why = click(overview->findChild<QAbstractButton *>(bus));
                        if (!why.isEmpty())
                            return QStringLiteral("the bus button %1: %2").arg(bus, why);
                        b = c;
                        break;
                    }
            }
            const QString why = click(b);
            if (!why.isEmpty())
                return QStringLiteral("the enter button for channel %1: %2").arg(s.channel).arg(why);
            break;
        }
        case Route::EnterSlot:
            window->enterInterface(s.channel);
            break;
        case Route::TitleStrip: {
            QWidget *strip = s.slave ? static_cast<QWidget *>(window->findChild<SlaveTitelalllevel *>())
                                     : window->findChild<TitelAllLevel *>();
            if (!strip || !strip->isVisible() || !pressTitleMeter(strip, s.channel))
                return QStringLiteral("no title-strip meter for channel %1").arg(s.channel);
            break;
        }
        case Route::Menu: {
            QAction *a = menuAction(window, s.opener);
            if (!a) {
                QStringList texts;
                for (QAction *x : window->findChildren<QAction *>())
                    texts << x->text();
                return QStringLiteral("no menu action %1 among %2").arg(s.opener, texts.join(", "));
            }
            a->trigger();
            QWidget *d = nullptr;
            zptest::pumpUntil([&] { return (d = shownDialog()) != nullptr; }, 3000);
            if (!d)
                return QStringLiteral("menu action opened nothing");
            body(d);
            if (d->isVisible())
                d->hide();
            return QString();
        }
        case Route::PageButton: {
            QWidget *page = pageOf(s);
            auto *b = page ? page->findChild<QAbstractButton *>(s.opener) : nullptr;
            if (!b)
                return QStringLiteral("no button ") + s.opener;
            const QString why = unusable(b);
            if (!why.isEmpty())
                return why;
            bool ran = false;
            QTimer::singleShot(0, this, [&] {
                QWidget *d = nullptr;
                zptest::pumpUntil([&] { return (d = shownDialog()) != nullptr; }, 3000);
                ran = true;
                body(d);
                if (auto *dialog = qobject_cast<QDialog *>(d))
                    if (dialog->isVisible())
                        dialog->reject();
            });
            click(b);
            zptest::pumpUntil([&] { return ran; }, 5000);
            return ran ? QString() : QStringLiteral("the button opened nothing");
        }
        case Route::SlaveSelector:
        case Route::HomeSelector: {
            QWidget *container = s.slave ? static_cast<QWidget *>(window->slaveContainerPage()) : window->homePage();
            if (window->currentPage() != container)
                return QStringLiteral("the container page is not shown");
            const QString name = s.opener.isEmpty() ? QStringLiteral("comboBox_INCH") : s.opener;
            auto *combo = container->findChild<QComboBox *>(name);
            if (!combo)
                return QStringLiteral("no selector ") + name;
            const QString why = unusable(combo);
            if (!why.isEmpty())
                return QStringLiteral("the selector: ") + why;
            QApplication::setActiveWindow(window);
            combo->setFocus();
            const int index = s.selectorIndex >= 0
                                  ? s.selectorIndex
                                  : s.channel - A::slaveInputChannel1 - (s.channel > A::slaveDigitalChannel ? 1 : 0);
            if (index >= combo->count())
                return QStringLiteral("the selector %1 has no item %2").arg(name).arg(index);
            combo->setCurrentIndex(index);
            break;
        }
        case Route::Home: {
            if (window->currentPage() != window->homePage())
                return QStringLiteral("the home page is not shown");
            body(window->homePage());
            return QString();
        }
        }
        QWidget *page = pageOf(s);
        if (s.channel >= A::dcaChannel1 && s.channel <= A::dcaChannel8)
            page = shownDialog();
        if (!page || !page->isVisible())
            return QStringLiteral("the page is not shown");
        body(page);
        return QString();
    }

    // The edit on root and the console's change back; problems as text.
    QStringList editAndChange(const Stop &s, QWidget *root)
    {
        QStringList problems;
        if (!root)
            return {QStringLiteral("nothing opened")};
        zptest::ConsoleStandIn &console = link.console();
        QAbstractButton *looked = nullptr;
        QString lookBefore;
        int mark = console.arrivals().size();
        for (const QString &name : s.clicks) {
            QAbstractButton *b = nullptr;
            if (name.startsWith(QLatin1String("mode:"))) {
                if (auto *d = qobject_cast<Load_Save *>(root))
                    b = d->modeButton(name.mid(5).toInt() - 1);
                else if (auto *f = qobject_cast<LoadFxMode *>(root))
                    b = f->modeButton(name.mid(5).toInt() - 1);
            } else {
                b = root->findChild<QAbstractButton *>(name);
            }
            if (!b)
                return {QStringLiteral("no button ") + name};
            if (!looked) {
                looked = b;
                lookBefore = b->styleSheet();
            }
            const QString why = click(b);
            if (!why.isEmpty())
                return {why};
        }
        if (s.act)
            s.act(root);
        const QByteArray want = s.edit;
        if (!zptest::pumpUntil([&] { return sentSince(mark).contains(want); }, 3000))
            problems << QStringLiteral("the console never got %1").arg(QString(want.toHex(' ')));
        // Anything else the edit made the window write (also for the
        // console's answers to it) arrives before the markers.
        if (!link.consoleThrough() || !link.writtenThrough())
            problems << QStringLiteral("a marker did not come through");
        const QList<QByteArray> sent = sentSince(mark);
        if (sent != QList<QByteArray>{want}) {
            QStringList got;
            for (const QByteArray &p : sent)
                got << QString(p.toHex(' '));
            problems << QStringLiteral("sent %1, wanted only %2").arg(got.join(" | "), QString(want.toHex(' ')));
        }
        // Acknowledged: the frame went out once and the console answered it.
        QSet<int> sequences;
        for (int i = mark; i < console.arrivals().size(); ++i)
            if (console.arrivals().at(i).payload == want)
                sequences << console.arrivals().at(i).sequence;
        const int acks = console.acksSent();
        if (sequences.size() != 1 || acks == 0)
            problems << QStringLiteral("the edit went out under %1 sequences, %2 acknowledgements")
                            .arg(sequences.size())
                            .arg(acks);
        keep(want);
        const QString lookAfterEdit = looked && looked->isVisible() ? looked->styleSheet() : QString();

        // The console's change: shown, nothing sent back.
        mark = console.arrivals().size();
        BoxesSince boxesBefore;
        const QByteArray change = s.changeNow ? s.changeNow() : s.change;
        console.sendFrame(change);
        keep(change);
        if (!s.changeBox.isEmpty()) {
            if (!zptest::pumpUntil([&] { return boxesBefore.newOne(shown(s.changeBox)); }, 3000))
                problems << QStringLiteral("the console's change showed no box ") + shown(s.changeBox);
        } else if (s.afterChange && s.route != Route::Menu) {
            const QString why = s.afterChange(root);
            if (!why.isEmpty())
                problems << why;
        } else if (s.afterChange) {
            if (!link.consoleThrough())
                problems << QStringLiteral("the console's change was not taken");
            QAction *again = menuAction(window, s.opener);
            if (again)
                again->trigger();
            zptest::pumpUntil([&] { return shownDialog() != nullptr; }, 5000);
            const QString why = s.afterChange(shownDialog());
            if (!why.isEmpty())
                problems << why;
            if (QWidget *d = shownDialog())
                d->hide();
        } else if (looked) {
            if (lookAfterEdit == lookBefore)
                problems << QStringLiteral("the edit did not change the look of ") + looked->objectName();
            if (!zptest::pumpUntil([&] { return looked->styleSheet() == lookBefore; }, 3000))
                problems << QStringLiteral("the console's change did not show on ") + looked->objectName();
        }
        // Requests the program makes on its own for a refresh (the slave
        // data after scene data) are no echo of the change. What the change
        // made the window write arrives before the markers.
        if (!link.consoleThrough() || !link.writtenThrough())
            problems << QStringLiteral("a marker did not come through");
        for (const QByteArray &p : sentSince(mark))
            if (!p.startsWith(char(MSG_REQUEST)))
                problems << QStringLiteral("sent back after the console's change: ") + QString(p.toHex(' '));
        return problems;
    }

    // A parameter the console holds now (actions and scene data leave the
    // store as the console has it).
    void keep(const QByteArray &payload)
    {
        QByteArray address, value;
        if (zptest::ConsoleStandIn::splitParameter(payload, &address, &value))
            consoleSide.insert(address, value);
    }

    // The window a stop shows, for a look (ZP_SHOTS names a folder).
    static void shoot(int model, bool english, const QString &stop, QWidget *root)
    {
        const QString dir = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
        if (dir.isEmpty() || !root)
            return;
        QCoreApplication::processEvents();
        static const char *const models[] = {"ZP32", "ZP24", "ZP20"};
        QString name = QLatin1String(models[model]) + (english ? " en " : " zh ") + stop;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
        root->window()->grab().save(dir + '/' + name + ".png");
        // The shown detail page's panels side by side, also those scrolled out of view.
        for (QScrollArea *area : root->findChildren<QScrollArea *>(QStringLiteral("scrollArea")))
            if (area->isVisible() && area->widget() && area->window() == root->window()) {
                area->widget()->grab().save(dir + '/' + name + "_panels.png");
                break;
            }
    }

    // Boxes seen since it was made.
    struct BoxesSince {
        int before = zptest::ConsoleLink::boxes()->seen().size();
        bool newOne(const QString &text) const
        {
            return zptest::ConsoleLink::boxes()->seen().mid(before).contains(text);
        }
    };

private slots:
    void initTestCase()
    {
        installPlatformLayer(); // style and fonts as the program runs
        zptest::ConsoleLink::prepare(this);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void everyPageAndDialog_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("english");
        // Built once for each language (ZP_TOUR_ENGLISH), so both run side by side.
#ifdef ZP_TOUR_ENGLISH
        const bool languages[] = {bool(ZP_TOUR_ENGLISH)};
#else
        const bool languages[] = {false, true};
#endif
        for (bool english : languages) {
            const char *language = english ? "in English" : "in Chinese";
            QTest::addRow("ZP32 over TCP %s", language) << 0 << int(zptest::Wire::Tcp) << english;
            QTest::addRow("ZP24 over TCP %s", language) << 1 << int(zptest::Wire::Tcp) << english;
            QTest::addRow("ZP20 over the serial line %s", language) << 2 << int(zptest::Wire::Serial) << english;
        }
    }
    void everyPageAndDialog()
    {
        QFETCH(int, model);
        QFETCH(int, wire);
        QFETCH(bool, english);
        zptest::resetStore(model);
        QVERIFY(link.start(zptest::Wire(wire)));
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(model);
        role.slaveData = zptest::factorySlaveData(model);
        link.play(role);
        window = link.showWindow(model);
        QVERIFY(window);
        // ZP_SHOTS_SIZE (for example 1920x1050) shows the window at that size.
        const QStringList size = QString::fromLocal8Bit(qgetenv("ZP_SHOTS_SIZE")).split('x');
        if (size.size() == 2 && size.at(0).toInt() > 0 && size.at(1).toInt() > 0)
            window->resize(size.at(0).toInt(), size.at(1).toInt());
        // Names the PC keeps for the first channels.
        zptest::nameShowcaseChannels();
        // The program starts in Chinese: the menus get their texts when the
        // translation goes in, as at start-up.
        zptest::Language chinese(":/translations/ch.qm");
        window->setTranslator(&chinese.translator, 0);
        QVERIFY(link.link());
        const int boxesBeforeEnglish = zptest::ConsoleLink::boxes()->seen().size();
        if (english) {
            // The user picks English in the language menu.
            QAction *action = menuAction(window, QString::fromUtf8("英文"));
            QVERIFY(action);
            action->trigger();
            QCOMPARE(A::language, 1);
            QVERIFY(zptest::runQueuedEvents());
            QVERIFY(menuAction(window, QString::fromUtf8("英文")));
            QCOMPARE(menuAction(window, QString::fromUtf8("英文"))->text(), QStringLiteral("English"));
        }
        consoleSide.clear();
        // A slave unit is there: the pages show their Expand buttons.
        link.console().sendFrame(zptest::ConsoleLink::statusReport(0, true));
        QTRY_COMPARE(A::slavePresent, 1);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        const QStringList notFactory = factoryProblems(window->overviewPage());
        QVERIFY2(notFactory.isEmpty(), qPrintable(notFactory.join('\n')));

        QStringList report;
        QStringList pending;
        QStringList leftChinese; // CJK texts on the pages in English, with the first stop showing each
        QSet<QString> chineseSeen;
        bool inSlaveMode = false;
        for (const Stop &s : tourOf()) {
            if (!s.pending.isEmpty()) {
                pending << s.name + ": " + s.pending;
                continue;
            }
            if (s.slave && !inSlaveMode) {
                window->enterSelectWindow();
                QVERIFY(link.enterSlaveMode());
                QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
                const QStringList notSlaveFactory = slaveOverviewProblems(window->slaveOverviewPage());
                QVERIFY2(notSlaveFactory.isEmpty(), qPrintable(notSlaveFactory.join('\n')));
                inSlaveMode = true;
            }
            QStringList problems;
            const QString failed = open(s, [&](QWidget *root) {
                shoot(model, english, s.name, root);
                if (s.slave && root && s.channel >= A::slaveInputChannel1 && s.channel <= A::slaveInputChannel16
                    && s.route != Route::PageButton)
                    problems << slaveInputProblems(root, s.channel);
                if (english && root)
                    for (const QString &t : cjkTexts(root->window()))
                        if (!chineseSeen.contains(t)) {
                            chineseSeen << t;
                            leftChinese << s.name + ": " + t;
                        }
                problems << editAndChange(s, root);
            });
            if (!failed.isEmpty())
                problems << failed;
            for (const QString &p : problems)
                report << s.name + ": " + p;
            QTRY_COMPARE(zptest::ConsoleLink::boxes()->showing(), 0);
        }
        for (const QString &p : pending)
            qInfo("left for later: %s", qPrintable(p));
        QVERIFY2(report.isEmpty(), qPrintable(report.join('\n')));
        if (english)
            for (const QString &box : zptest::ConsoleLink::boxes()->seen().mid(boxesBeforeEnglish))
                if (hasCjk(box) && !keptChinese(box))
                    leftChinese << QStringLiteral("message box: ") + box;
        for (const QString &t : leftChinese)
            qInfo("Chinese left in English: %s", qPrintable(t));
        QVERIFY2(leftChinese.isEmpty(), qPrintable("Chinese left in English:\n" + leftChinese.join('\n')));

        // The store and the console agree: the console's values, sent once
        // more, change nothing (the last message in is a marker).
        QVERIFY(!consoleSide.isEmpty());
        const QByteArray held = A::buildAllDataItems();
        const QByteArray slaveHeld(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams);
        const int gain = A::inputParams[5].inputGain;
        const int mark = link.console().arrivals().size();
        for (auto it = consoleSide.cbegin(); it != consoleSide.cend(); ++it)
            link.console().sendFrame(it.key() + it.value());
        link.console().sendFrame(hexBytes("19 05 A7"));
        QTRY_COMPARE(int(A::inputParams[5].inputGain), 0xA7);
        A::inputParams[5].inputGain = gain;
        QVERIFY(link.writtenThrough()); // what the window wrote back arrives before it
        QVERIFY2(sentSince(mark).isEmpty(), "the program answered the console's own values");
        QVERIFY2(A::buildAllDataItems() == held, "the store and the console disagree");
        QVERIFY(QByteArray(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams)
                == slaveHeld);
    }
};

ZP_TEST_MAIN(TestTour)
#include "tst_tour.moc"
