// The effect-mode dialog: its form and button arrangement, the texts and
// mode names in both languages, the highlight of the engine's mode, recalls,
// and effect-mode file imports, good and bad, on the page's own engine.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "filetestutil.h"
#include "frameconfirmations.h"
#include "framespy.h"
#include "fxmodenames.h"
#include "languageguard.h"
#include "loadfxmode.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

// Resource paths of the two translation catalogues. The data tables pass them as the qm column,
// and texts() compares that column with en to pick the expected user captions.
const char *const ch = ":/translations/ch.qm";
const char *const en = ":/translations/en.qm";

// Object names of the preset buttons in id order, so entry i belongs to mode id i + 1. form()
// reads them in rows of five: row 2 starts at entry 10, Pre_Rev_Delay_3, which is id 11.
const char *const presetNames[20] = {
    "Pre_Room_1",      "Pre_Room2",       "Pre_Small_Room_1",  "Pre_Small_Room_2",  "Pre_Big_Room",
    "Pre_Hall_1",      "Pre_Hall_2",      "Pre_Hall3",         "Pre_Rev_Delay_1",   "Pre_Rev_Delay_2",
    "Pre_Rev_Delay_3", "Pre_Rev_Delay_4", "Pre_Rev_Delay_5",   "Pre_Rev_Delay_6",   "Pre_S_Delay_Rev_1",
    "Pre_S_Delay_Rev_2", "Pre_S_Delay_Rev_3", "Pre_Professional", "Pre_Strength",   "Pre_Meeting"};

// A highlight is recognised by its colour in the button's own style sheet. A plain button has an
// empty style sheet, which form() checks, so a change of the highlight colour in the dialog has to
// be repeated here.
bool highlighted(const QPushButton *b)
{
    return b->styleSheet().contains(QLatin1String("rgb(255,127,39)"));
}

// Mode ids whose buttons carry the highlight.
QList<int> highlightedIds(const LoadFxMode &d)
{
    // Goes through the 40 button indexes and returns ids, which are one higher: index 39 gives id
    // 40. Returning a list rather than a single id lets a test notice a second button left
    // highlighted by mistake, and an empty list stands for no highlight.
    QList<int> out;
    for (int i = 0; i < 40; ++i)
        if (highlighted(d.modeButton(i)))
            out << i + 1;
    return out;
}

// Object names of the buttons of a row layout, left to right.
QStringList rowButtons(QWidget *box, const char *layoutName)
{
    // The order comes from the layout items, not from the order in which the buttons were created.
    // A missing layout or an item without a widget yields a placeholder text, so the comparison
    // fails with a readable list instead of following a null pointer.
    QStringList out;
    auto *row = box->findChild<QHBoxLayout *>(QLatin1String(layoutName));
    if (!row)
        return {QStringLiteral("no layout")};
    for (int i = 0; i < row->count(); ++i)
        out << (row->itemAt(i)->widget() ? row->itemAt(i)->widget()->objectName() : QStringLiteral("?"));
    return out;
}

QStringList modes(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("Mode%1").arg(n);
    return out;
}

// A well-formed file of engine 1 filled with a pattern of its own; the
// engines are back at program start afterwards.
QByteArray goodFile()
{
    // Engine 1 serves as scratch space: its record is filled, turned into file bytes and then
    // wiped by the reset at the end. A test that needs its own values in the store must therefore
    // set them after calling this, as goodImport() does with its mode id.
    EFF_Param &r = A::effParams[0];
    quint8 *bytes[] = {r.modeSelect, r.wahWahParam, r.distortionParam, r.pitchShiftParam, r.reverbDelayParam,
                       r.modeFxParam};
    // The sizes add up to 46, the length of the mode data that goodImport() cuts out of the file.
    // The values count up from 0x21 without repeating, so swapped or shifted blocks show, and
    // modeSelect[0] becomes 0x21, the value goodImport() looks for when the page refreshes.
    const int sizes[] = {5, 5, 9, 6, 12, 9};
    int v = 0x21;
    for (int b = 0; b < 6; ++b)
        for (int i = 0; i < sizes[b]; ++i)
            bytes[b][i] = quint8(v++);
    r.eqOn = 127;
    // The two bytes of each cut frequency differ, and the bands below get different gains, Qs and
    // frequencies, so a swapped byte order or mixed-up bands would change the file.
    r.lowCutFreq = 0x0123;
    r.highCutFreq = 0x4567;
    r.lowCutType = 3;
    r.highCutType = 4;
    r.lowShelf = 127;
    r.highShelf = 0;
    for (int band = 0; band < 5; ++band) {
        r.eqGain[band] = 100 + band;
        r.eqQ[band] = 10 + band;
        r.eqFreq[band] = 0x0200 + band;
    }
    // buildFxModeData() works on the engine of currentChannel, so the channel is switched to
    // engine 1 for the call and put back afterwards. The bytes must be built before the store is
    // reset, because the reset clears the pattern.
    const int saved = A::currentChannel;
    A::currentChannel = A::effChannel1;
    const QByteArray file = A::buildFxModeData();
    A::currentChannel = saved;
    zptest::resetStore(A::mixerModel);
    return file;
}

QByteArray engineImage(int engine)
{
    // Copies the whole record as raw bytes, so a comparison covers each field without naming it.
    // This QByteArray constructor makes its own copy, so a snapshot taken before an import keeps
    // the old contents when the record changes.
    return QByteArray(reinterpret_cast<const char *>(&A::effParams[engine]), sizeof(EFF_Param));
}

} // namespace

class TestLoadFxMode : public QObject
{
    Q_OBJECT

    zptest::ConsoleStandIn *console = nullptr;
    communication::CommunicationExecute *link = nullptr;

    // Returns at once when the link is already open, so init() can call it before each test at no
    // cost. When the wait runs out, QTRY_VERIFY marks the test as failed but returns from this
    // helper only, not from its caller.
    void openLink()
    {
        if (link->isOpen())
            return;
        // The call is queued, so it has not run when invokeMethod returns; QTRY_VERIFY below keeps
        // processing events until the link reports open. The argument types must match the invoked
        // method's signature, because it is looked up by name at run time.
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                  Q_ARG(int, console->port()));
        QTRY_VERIFY(link->isOpen());
    }

    void closeLink()
    {
        if (!link->isOpen())
            return;
        QMetaObject::invokeMethod(link, "Close", Qt::QueuedConnection);
        QTRY_VERIFY(!link->isOpen());
        // Objects handed to deleteLater() while closing are removed here, so they do not linger
        // into the next test.
        zptest::flushDeferredDeletes();
    }

private slots:
    void initTestCase()
    {
        console = new zptest::ConsoleStandIn(this);
        QVERIFY(console->listen());
        link = communication::CommunicationExecute::getInstance();
        link->setTickInterval(10);
    }

    void cleanupTestCase()
    {
        closeLink();
    }

    // Qt Test runs this before each test and each data row, but after the _data function has built
    // its table. It undoes what earlier rows leave behind: stored values, the title that the
    // message boxes show, a removed data folder and a closed link.
    void init()
    {
        zptest::resetStore(0);
        A::mixerTitle = QStringLiteral("ZP32");
        QDir().mkpath(QStringLiteral("data"));
        openLink();
    }

    // Built without a catalogue, so the titles compared here are the source texts. With the
    // Chinese catalogue the first group reads 预置位模式调用 instead of 预置模式调用, which texts() covers.
    void form()
    {
        LoadFxMode d(nullptr);
        QCOMPARE(d.objectName(), QStringLiteral("LoadFxMode"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(d.size(), QSize(555, 400));
        QCOMPARE(d.minimumSize(), QSize(555, 400));
        QCOMPARE(d.maximumSize(), QSize(555, 400));
        QVERIFY(d.styleSheet().startsWith(QLatin1String("QDialog#LoadFxMode{background-color: rgb(50, 50, 50);}")));
        auto *outer = d.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_4"));
        QVERIFY(outer);
        QCOMPARE(outer->contentsMargins(), QMargins(5, 5, 5, 5));

        auto *presets = d.findChild<QGroupBox *>(QStringLiteral("groupBox_2"));
        auto *users = d.findChild<QGroupBox *>(QStringLiteral("groupBox"));
        auto *fileRow = d.findChild<QWidget *>(QStringLiteral("Ch4_BtnWidget_9"));
        QVERIFY(presets && users && fileRow);
        QCOMPARE(outer->indexOf(presets), 0);
        QCOMPARE(outer->indexOf(users), 1);
        QCOMPARE(outer->indexOf(fileRow), 2);
        for (QGroupBox *box : {presets, users}) {
            QCOMPARE(box->font().pointSize(), 11);
            QCOMPARE(box->font().weight(), 75);
            auto *rows = qobject_cast<QVBoxLayout *>(box->layout());
            QVERIFY(rows);
            QCOMPARE(rows->spacing(), 0);
            QCOMPARE(rows->contentsMargins(), QMargins(2, 5, 2, 2));
        }
        QCOMPARE(presets->layout()->objectName(), QStringLiteral("verticalLayout_3"));
        QCOMPARE(users->layout()->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(presets->title(), QStringLiteral("预置模式调用"));
        QCOMPARE(users->title(), QStringLiteral("用户模式调用"));

        // The Part's rows: presets in id order, users with 19 before 18.
        const char *const presetRows[4] = {"horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_7",
                                           "horizontalLayout_8"};
        // Five buttons to a row: row 3 takes entries 15 to 19, from Pre_S_Delay_Rev_2 to
        // Pre_Meeting. A button in the wrong row or at the wrong place within its row changes the
        // list.
        for (int row = 0; row < 4; ++row) {
            QStringList want;
            for (int i = 0; i < 5; ++i)
                want << QLatin1String(presetNames[row * 5 + i]);
            QCOMPARE(rowButtons(presets, presetRows[row]), want);
        }
        QCOMPARE(rowButtons(users, "horizontalLayout"), modes({1, 2, 3, 4, 5}));
        QCOMPARE(rowButtons(users, "horizontalLayout_2"), modes({6, 7, 8, 9, 10}));
        QCOMPARE(rowButtons(users, "horizontalLayout_3"), modes({11, 12, 13, 14, 15}));
        QCOMPARE(rowButtons(users, "horizontalLayout_4"), modes({16, 17, 19, 18, 20}));

        d.show();
        // Positions and sizes are settled by the layouts once the window is shown, so the geometry
        // checks below must wait for the exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QList<QPushButton *> all;
        for (int i = 0; i < 40; ++i)
            all << d.modeButton(i);
        for (QPushButton *b : all) {
            QCOMPARE(b->size(), QSize(100, 30));
            QCOMPARE(b->minimumSize(), QSize(100, 30));
            QCOMPARE(b->maximumSize(), QSize(100, 30));
            QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
            QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
            QCOMPARE(b->font().family(), QStringLiteral("微软雅黑"));
            QCOMPARE(b->font().pointSize(), 10);
            QCOMPARE(b->styleSheet(), QString());
            QVERIFY(!b->isCheckable());
            QVERIFY(b->isEnabled() == false); // no engine yet
        }
        // On screen: the last user row reads 16, 17, 19, 18, 20.
        const auto xOf = [&d](int user) { return d.modeButton(19 + user)->mapTo(&d, QPoint()).x(); };
        QVERIFY(xOf(16) < xOf(17) && xOf(17) < xOf(19) && xOf(19) < xOf(18) && xOf(18) < xOf(20));
        // Indexes 37 and 38 are Mode18 and Mode19. They swap places within the row, so they must
        // still share the same height on screen.
        QCOMPARE(d.modeButton(37)->mapTo(&d, QPoint()).y(), d.modeButton(38)->mapTo(&d, QPoint()).y());
        // Both groups sit above the file row, in the dialog.
        QVERIFY(users->geometry().top() > presets->geometry().bottom());
        QVERIFY(fileRow->geometry().top() > users->geometry().bottom());
        QVERIFY(fileRow->geometry().bottom() < d.height());

        auto *pc = d.findChild<QPushButton *>(QStringLiteral("Mode_PC"));
        QVERIFY(pc && pc->parentWidget() == fileRow);
        QCOMPARE(fileRow->minimumSize(), QSize(68, 35));
        QCOMPARE(fileRow->maximumHeight(), 40);
        QCOMPARE(fileRow->maximumWidth(), QWIDGETSIZE_MAX);
        QCOMPARE(fileRow->layout()->objectName(), QStringLiteral("verticalLayout_2"));
        QCOMPARE(fileRow->layout()->spacing(), 2);
        QCOMPARE(fileRow->layout()->contentsMargins(), QMargins(2, 2, 2, 2));
        QCOMPARE(pc->minimumSize(), QSize(68, 30));
        QCOMPARE(pc->font().family(), QStringLiteral("微软雅黑"));
        QCOMPARE(pc->font().pointSize(), 10);
        QCOMPARE(pc->styleSheet(), QString());
        QVERIFY(!pc->isCheckable());
        QVERIFY(fileRow->styleSheet().startsWith(QLatin1String("QWidget#Ch4_BtnWidget_9{")));
    }

    void modeButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first preset") << 0 << "Pre_Room_1";
        QTest::newRow("preset 12") << 11 << "Pre_Rev_Delay_4";
        QTest::newRow("last preset") << 19 << "Pre_Meeting";
        QTest::newRow("user 1") << 20 << "Mode1";
        QTest::newRow("user 18") << 37 << "Mode18";
        QTest::newRow("user 19") << 38 << "Mode19";
        QTest::newRow("user 20") << 39 << "Mode20";
        // The indexes just outside 0 to 39 must give a null button, which the test turns into an
        // empty name for the comparison.
        QTest::newRow("below") << -1 << "";
        QTest::newRow("above") << 40 << "";
    }

    void modeButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        LoadFxMode d(nullptr);
        QPushButton *b = d.modeButton(index);
        QCOMPARE(b ? b->objectName() : QString(), name);
    }

    // Form texts until the first language change, then those of retranslate.
    void texts_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<bool>("retranslated");
        QTest::addColumn<QStringList>("want"); // title, groups, ids 1 2 5 12 15 18 19, users 1 18 19, file
        QTest::newRow("form, Chinese")
            << ch << false
            << QStringList{"Dialog", "预置位模式调用", "用户模式调用", "房间1", "房间2", "大房间", "混响+延时 4",
                           "S Delay+REV 1", "专业", "实力", "模式1", "模式18", "模式19", "从电脑导入"};
        // The form's English texts are not those of retranslate(): the captions 房间1 and 模式1 stay
        // Chinese, and Professional and Strength end in two spaces. The spaces are part of the
        // expected text, so trimming them breaks this row.
        QTest::newRow("form, English")
            << en << false
            << QStringList{"Dialog", "PreMode Call", "Mode Call", "房间1", "房间2", "Big Room", "REV+Delay 4",
                           "S Delay+REV 1", "Professional  ", "Strength  ", "模式1", "模式18", "模式19",
                           "Import from computer"};
        QTest::newRow("retranslated, Chinese")
            << ch << true
            << QStringList{"效果模式", "预置模式调用", "用户模式调用", "房间 1", "房间2", "大房间", "混响+延时 4",
                           "双延时+混响 1", "专业", "实力", "用户 - 1", "用户 - 18", "用户 - 19", "从电脑导入"};
        QTest::newRow("retranslated, English")
            << en << true
            << QStringList{"FxMode", "PRE Mode", "USER Mode", "Room 1", "Room 2", "Big Room", "REV+Delay 4",
                           "S Delay+REV 1", "Professional", "Strength", "USER - 1", "USER - 18", "USER - 19",
                           "Import from computer"};
    }

    void texts()
    {
        QFETCH(QString, qm);
        QFETCH(bool, retranslated);
        QFETCH(QStringList, want);
        // The catalogue is loaded before the dialog is built, because the form's texts are already
        // translated during construction. The guard has to stay in scope while the texts are read.
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        LoadFxMode d(nullptr);
        if (retranslated)
            d.retranslate();
        QStringList got{d.windowTitle(), d.findChild<QGroupBox *>(QStringLiteral("groupBox_2"))->title(),
                        d.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title()};
        // The list holds mode ids, and the order must match the want column. Ids 21, 38 and 39 are
        // users 1, 18 and 19; id 38 for example reads modeButton(37), which is Mode18.
        for (int id : {1, 2, 5, 12, 15, 18, 19, 21, 38, 39})
            got << d.modeButton(id - 1)->text();
        got << d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->text();
        QCOMPARE(got, want);
        // The buttons on screen in the last user row, left to right.
        if (retranslated) {
            const QString user = qm == QLatin1String(en) ? QStringLiteral("USER - %1") : QStringLiteral("用户 - %1");
            QStringList row;
            // Goes from layout position to object name to caption, so it checks that each button
            // on screen carries its own number. A caption given by position instead would put 18
            // where 19 belongs.
            for (const QString &name : rowButtons(d.findChild<QGroupBox *>(QStringLiteral("groupBox")),
                                                  "horizontalLayout_4"))
                row << d.findChild<QPushButton *>(name)->text();
            QCOMPARE(row, (QStringList{user.arg(16), user.arg(17), user.arg(19), user.arg(18), user.arg(20)}));
        }
        // The file filter has to stay the same in both languages.
        QCOMPARE(d.tr("Text Files(*.fx)"), QStringLiteral("Text Files(*.fx)"));
    }

    // The one name table of the mode label and the dialog's captions.
    void modeNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        // Id 0 shares the name of id 1. Above 20 the user number is the id less 20, and this goes
        // on past the dialog's 40 buttons: 255 gives user 235.
        QTest::newRow("0") << 0 << "房间 1" << "Room 1";
        QTest::newRow("1") << 1 << "房间 1" << "Room 1";
        QTest::newRow("2") << 2 << "房间2" << "Room 2";
        QTest::newRow("4") << 4 << "小房间 2" << "Small Room 2";
        QTest::newRow("8") << 8 << "厅堂 3" << "Hall 3";
        QTest::newRow("11") << 11 << "混响+延时 3" << "REV+Delay 3";
        QTest::newRow("12") << 12 << "混响 + 延时 4" << "REV+Delay 4";
        QTest::newRow("17") << 17 << "双延时+混响 3" << "S Delay+REV 3";
        QTest::newRow("18") << 18 << "专业" << "Professional";
        QTest::newRow("19") << 19 << "实力" << "Strength";
        QTest::newRow("20") << 20 << "会议" << "Meeting";
        QTest::newRow("21") << 21 << "用户 - 1" << "USER - 1";
        QTest::newRow("40") << 40 << "用户 - 20" << "USER - 20";
        QTest::newRow("255") << 255 << "用户 - 235" << "USER - 235";
    }

    void modeNames()
    {
        QFETCH(int, id);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // With no catalogue loaded a preset gives its source text and a user mode its Chinese
        // name. The conditional asks presetSource() only for ids up to 20, the range of the
        // presets.
        QCOMPARE(FxModeNames::modeName(id), id > 20 ? chinese : QString::fromUtf8(FxModeNames::presetSource(id)));
        {
            // Each guard has a block of its own, so the Chinese one is gone before the English one
            // is created.
            zptest::LanguageGuard language(ch);
            QCOMPARE(FxModeNames::modeName(id), chinese);
        }
        {
            zptest::LanguageGuard language(en);
            QCOMPARE(FxModeNames::modeName(id), english);
        }
    }

    void highlightFollowsTheEngine()
    {
        LoadFxMode d(nullptr);
        // The engine is a zero-based index into effParams, while setEngineChannel() takes a
        // channel number, hence the sum with effChannel1. Engine 0 gets id 7 as a decoy: a dialog
        // reading the wrong record would highlight button 7.
        const int engine = 2;
        d.setEngineChannel(A::effChannel1 + engine);
        A::currentChannel = A::dcaChannel1 + 3; // left there by the DCA dialog
        EFF_Param &r = A::effParams[engine];
        r.modeId = 40;
        A::effParams[0].modeId = 7;
        d.highlightCurrentMode(); // not shown: nothing
        QCOMPARE(highlightedIds(d), QList<int>{});
        // Showing the dialog refreshes the highlight by itself, without a call to
        // highlightCurrentMode().
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{40});
        QCOMPARE(d.modeButton(39)->objectName(), QStringLiteral("Mode20"));
        r.modeId = 5; // a console change while shown
        d.highlightCurrentMode();
        QCOMPARE(highlightedIds(d), QList<int>{5});
        // Moving the highlight must also clear the old button, back to the empty style sheet it
        // had at the start.
        QCOMPARE(d.modeButton(39)->styleSheet(), QString());
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Pre_Big_Room")), d.modeButton(4));
        // A mode id outside the buttons highlights none, as a dialog built anew.
        for (int outOfRange : {0, 41, 255}) {
            r.modeId = quint8(outOfRange);
            d.highlightCurrentMode();
            QCOMPARE(highlightedIds(d), QList<int>{});
            r.modeId = 5;
            d.highlightCurrentMode();
            QCOMPARE(highlightedIds(d), QList<int>{5});
        }
        // From here on the store changes while the dialog is hidden. The highlight keeps the last
        // id shown, 5, until show() reads the record again and moves it to 38.
        d.close();
        // Hidden the title-bar way or by Escape: refreshes leave it alone.
        r.modeId = 38;
        d.highlightCurrentMode();
        QCOMPARE(highlightedIds(d), QList<int>{5});
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{38});
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        r.modeId = 21;
        d.highlightCurrentMode();
        QCOMPARE(highlightedIds(d), QList<int>{38});
        // Shown while the id is 0: no highlight.
        r.modeId = 0;
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{});
        // Zero is what highlightedMode() reports for no highlight, and so it cannot be confused
        // with a button's id.
        QCOMPARE(d.highlightedMode(), 0);
        d.hide();
        r.modeId = 38;
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{38});
        d.hide();
        // Without an engine the buttons are off and nothing moves.
        d.setEngineChannel(A::mainChannel);
        r.modeId = 3;
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{38});
        QVERIFY(!d.modeButton(0)->isEnabled());
        QVERIFY(!d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->isEnabled());
    }

    // A recall stores the id in the page's own engine, sends it, updates the
    // mode label, then shows its notice and closes.
    void recall_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("engine");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("id");
        // Preset ids run from 1 to 20 and a user mode has 20 plus its number, so Mode3 is 23.
        // Mode18 and Mode19 are both listed because their places in the row are swapped while
        // their ids 38 and 39 are not.
        QTest::newRow("Mode3 on engine 1") << 0 << 0 << "Mode3" << 23;
        QTest::newRow("Mode18 on engine 4") << 0 << 3 << "Mode18" << 38;
        QTest::newRow("Mode19 on engine 4") << 0 << 3 << "Mode19" << 39;
        QTest::newRow("Pre_Room_1 on engine 2") << 0 << 1 << "Pre_Room_1" << 1;
        QTest::newRow("Pre_Meeting, ZP20 engine 2") << 2 << 1 << "Pre_Meeting" << 20;
        QTest::newRow("Mode20, ZP24 engine 3") << 1 << 2 << "Mode20" << 40;
    }

    void recall()
    {
        QFETCH(int, model);
        QFETCH(int, engine);
        QFETCH(QString, button);
        QFETCH(int, id);
        zptest::resetStore(model);
        const int channel = A::effChannel1 + engine;
        // Each engine starts with the same id 7, which none of the rows recalls, so a write to a
        // wrong engine shows up in the loop further down.
        for (EFF_Param &r : A::effParams)
            r.modeId = 7;
        A::currentChannel = A::dcaChannel1; // the DCA dialog was used last
        LoadFxMode d(nullptr);
        d.setEngineChannel(channel);
        QStringList order;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        connect(&d, &LoadFxMode::CommunicationWrite, this, [&order]() { order << "frame"; });
        connect(&d, &LoadFxMode::SetFxIDText, this, [&order]() { order << "label"; });
        d.show();
        QVERIFY(highlightedIds(d) == QList<int>{7});
        // The expected sequence number has to be worked out before the click, since sending the
        // recall moves the counter on.
        const int seq = A::nextFrameSequence(A::frameSequence);
        FrameConfirmations confirmations; // the window's
        // The answer is armed before the click because the box is modal: once it opens, the test
        // does not go on until something closes it. The callback adds the box to the same list as
        // the signals, which gives one common order.
        zptest::answerNextMessageBox(QMessageBox::Ok, 5000, [&order]() { order << "box"; });
        d.findChild<QPushButton *>(button)->click();
        // The notice once the console has acknowledged the recall.
        QCOMPARE(order, (QStringList{"frame", "label"}));
        QCOMPARE(confirmations.waiting(), 1);
        confirmations.acknowledged(sent.at(0).at(1).toByteArray());
        QCOMPARE(order, (QStringList{"frame", "label", "box"}));
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("调用完成!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        QCOMPARE(A::effParams[engine].modeId, quint8(id));
        for (int e = 0; e < A::EFF_COUNT; ++e)
            if (e != engine)
                QCOMPARE(A::effParams[e].modeId, quint8(7));
        QCOMPARE(sent.count(), 1);
        // The signal's first argument is the acknowledgement for this sequence number, the second
        // the frame itself. The payload is 1F, the channel and the id: Mode18 on engine 4 sends
        // 1F, effChannel1 + 3 and 26 hex, which is 38.
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(seq));
        QByteArray payload = hexBytes("1F");
        payload.append(char(channel));
        payload.append(char(id));
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, payload));
        QCOMPARE(A::currentChannel, A::dcaChannel1);
        QVERIFY(!d.isVisible());
        // The next showing highlights the recalled mode.
        d.show();
        QCOMPARE(highlightedIds(d), QList<int>{id});
    }

    // The notices of a recall and of good and bad imports in both languages.
    void notices_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("want"); // recall, good import, bad import, file dialog title
        QTest::newRow("Chinese") << ch << QStringList{"调用完成！", "数据调用完成！", "数据错误，请核对数据!", "打开数据"};
        QTest::newRow("English") << en
                                 << QStringList{"Done!", "Done!", "Data error, please check the data!", "Open data"};
    }

    void notices()
    {
        QFETCH(QString, qm);
        QFETCH(QStringList, want);
        const QString good = QDir::current().absoluteFilePath(QStringLiteral("data/good.fx"));
        const QString bad = QDir::current().absoluteFilePath(QStringLiteral("data/bad.fx"));
        QVERIFY(zptest::writeRaw(good, goodFile()));
        // Cut to 90 of its 91 bytes, the file is refused for its length.
        QVERIFY(zptest::writeRaw(bad, goodFile().left(90)));
        zptest::LanguageGuard language(qPrintable(qm));
        LoadFxMode d(nullptr);
        d.setEngineChannel(A::effChannel1);
        QStringList got;
        // The window's registry; the console acknowledges the last frame sent.
        FrameConfirmations confirmations;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The refused import sends no frame, so an empty spy is skipped. Clearing the spy
        // afterwards keeps that import from acknowledging the frame of the one before it. After
        // the good import the last of the two frames is enough to bring up the notice.
        auto acknowledgeLast = [&] {
            if (!sent.isEmpty())
                confirmations.acknowledged(sent.last().at(1).toByteArray());
            sent.clear();
        };
        d.show();
        zptest::answerNextMessageBox(QMessageBox::Ok);
        // Index 4 is mode id 5, checked below once the notice has been read.
        d.modeButton(4)->click();
        acknowledgeLast();
        got << zptest::lastAnsweredBox().text;
        QCOMPARE(A::effParams[0].modeId, quint8(5));
        zptest::FileDialogAnswer fileDialog;
        for (const QString &path : {good, bad}) {
            // Each recall or import closes the dialog, so it has to be shown again for the next
            // click.
            d.show();
            // The answer for the message box is armed from the file dialog's callback, so that it
            // starts once the file dialog is being dealt with. The good file's box comes with the
            // acknowledgement, the bad file's during the click.
            zptest::answerNextFileDialog(path, &fileDialog, []() { zptest::answerNextMessageBox(QMessageBox::Ok); });
            d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
            acknowledgeLast();
            got << zptest::lastAnsweredBox().text;
        }
        got << fileDialog.title;
        QCOMPARE(got, want);
    }

    // With no console linked: the warning, nothing stored or sent, no file dialog.
    void withoutALink()
    {
        closeLink();
        LoadFxMode d(nullptr);
        d.setEngineChannel(A::effChannel1 + 1);
        // A known id to compare with: the click on index 25 would otherwise store 26.
        A::effParams[1].modeId = 9;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy label(&d, SIGNAL(SetFxIDText()));
        QSignalSpy refresh(&d, SIGNAL(updateEffData()));
        d.show();
        zptest::answerNextMessageBox(QMessageBox::Ok);
        d.modeButton(25)->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("请先连接到设备!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        QCOMPARE(A::effParams[1].modeId, quint8(9));
        QVERIFY(!d.isVisible());

        d.show();
        zptest::FileDialogAnswer fileDialog;
        // This answer is expected to go unused. It is armed so that a file dialog opened by
        // mistake would be recorded in fileDialog.seen instead of blocking the test.
        zptest::answerNextFileDialog(QStringLiteral("x.fx"), &fileDialog, nullptr, 300);
        zptest::answerNextMessageBox(QMessageBox::Ok);
        d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("请先连接到设备!"));
        // A box or file dialog opens modally inside the call, where the
        // answerer takes it, or from a queued signal, which runs before the
        // marker posted behind it: none came when the marker is through.
        QVERIFY(zptest::runQueuedEvents());
        // Withdraws the unused file dialog answer, so it cannot act on a dialog of a later test.
        zptest::stopAnswering();
        QVERIFY(!fileDialog.seen);
        QVERIFY(!d.isVisible());
        // Counts cannot be negative, so a sum of zero means that none of the three signals was
        // emitted.
        QCOMPARE(sent.count() + label.count() + refresh.count(), 0);
        openLink();
    }

    // Slots called with no engine or an index without a button do nothing.
    void nothingWithoutAnEngine()
    {
        LoadFxMode d(nullptr);
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The list takes the channels directly before and after the engine range, plus values
        // further away. For each of them engineChannel() must report -1, the value for no engine.
        for (int ch : {-1, A::effChannel1 - 1, A::lastEffChannel + 1, 100, A::dcaChannel1}) {
            d.setEngineChannel(ch);
            QCOMPARE(d.engineChannel(), -1);
            A::currentChannel = A::effChannel1; // not what the dialog goes by
            d.show();
            // The slots are called directly because the buttons are disabled without an engine,
            // and click() does nothing on a disabled button. The dialog staying visible shows that
            // they return before the step that would close it.
            d.Mode(0);
            d.DownloadFromPC();
            QVERIFY(d.isVisible());
            d.hide();
        }
        // Now the engine is valid, so it is the index alone that stops the call; -1 and 40 lie
        // directly outside 0 to 39.
        d.setEngineChannel(A::effChannel1);
        d.show();
        d.Mode(-1);
        d.Mode(40);
        QVERIFY(d.isVisible());
        QCOMPARE(sent.count(), 0);
        for (const EFF_Param &r : A::effParams)
            QCOMPARE(r.modeId, quint8(0));
    }

    // The file dialog opens in data/ below the working folder, made when
    // missing; a name typed without a suffix gets the filter's.
    void fileDialogOpensInData_data()
    {
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("typed");
        QTest::newRow("no data folder yet") << false << "";
        QTest::newRow("a name without suffix") << true << "good";
        QTest::newRow("a name with the suffix") << true << "good.fx";
    }
    void fileDialogOpensInData()
    {
        QFETCH(bool, folderThere);
        QFETCH(QString, typed);
        const QDir here = QDir::current();
        // Removes the folder that init() has just made, so the first row starts without it and the
        // dialog has to create it.
        QDir(QStringLiteral("data")).removeRecursively();
        if (folderThere) {
            QVERIFY(here.mkpath(QStringLiteral("data")));
            QVERIFY(zptest::writeRaw(here.absoluteFilePath(QStringLiteral("data/good.fx")), goodFile()));
        }
        LoadFxMode d(nullptr);
        d.setEngineChannel(A::effChannel1);
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        d.show();
        zptest::FileDialogAnswer seen;
        // An empty path cancels the file dialog. For the name good the file on disk is good.fx, so
        // the import can succeed only if the dialog adds the suffix. No message box answer is
        // armed, since the notice waits for an acknowledgement that this test does not give.
        zptest::answerNextFileDialog(typed.isEmpty() ? QString() : here.absoluteFilePath("data/" + typed), &seen);
        d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.folder, here.absoluteFilePath(QStringLiteral("data")));
        QVERIFY(QFileInfo(QStringLiteral("data")).isDir());
        // The mode data and the EQ block of the file went out.
        QCOMPARE(sent.count(), typed.isEmpty() ? 0 : 2);
    }

    // A good file: the page refreshes, then the mode data and the EQ block
    // go out for the page's own engine, then the notice; the mode id stays.
    void goodImport_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("engine");
        QTest::newRow("ZP32 engine 3") << 0 << 2;
        QTest::newRow("ZP20 engine 2") << 2 << 1;
    }

    void goodImport()
    {
        QFETCH(int, model);
        QFETCH(int, engine);
        zptest::resetStore(model);
        const QByteArray file = goodFile();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("data/good.fx"));
        QVERIFY(zptest::writeRaw(path, file));
        const int channel = A::effChannel1 + engine;
        // Set after goodFile(), which resets the store. The file must leave this id alone, so 33
        // is expected again after the import.
        A::effParams[engine].modeId = 33;
        A::currentChannel = A::dcaChannel1 + 2;
        // The snapshots are taken after the setup and before the click, and at the end all but the
        // target engine's are compared.
        QByteArray others[A::EFF_COUNT];
        for (int e = 0; e < A::EFF_COUNT; ++e)
            others[e] = engineImage(e);
        LoadFxMode d(nullptr);
        d.setEngineChannel(channel);
        QStringList order;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        connect(&d, &LoadFxMode::CommunicationWrite, this, [&order]() { order << "frame"; });
        connect(&d, &LoadFxMode::updateEffData, this, [&order, engine]() {
            // The record holds the file by then.
            order << (A::effParams[engine].modeSelect[0] == 0x21 ? "refresh" : "refresh too early");
        });
        connect(&d, &LoadFxMode::SetFxIDText, this, [&order]() { order << "label"; });
        d.show();
        zptest::FileDialogAnswer fileDialog;
        zptest::answerNextFileDialog(path, &fileDialog, [&order]() {
            zptest::answerNextMessageBox(QMessageBox::Ok, 5000, [&order]() { order << "box"; });
        });
        FrameConfirmations confirmations; // the window's
        d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
        QVERIFY(fileDialog.seen);
        QCOMPARE(fileDialog.title, QStringLiteral("打开数据"));
        QVERIFY(fileDialog.filters.contains(QStringLiteral("Text Files(*.fx)")));
        QCOMPARE(fileDialog.folder, QDir::current().absoluteFilePath(QStringLiteral("data")));
        // The notice once the console has acknowledged the last block.
        QCOMPARE(order, (QStringList{"refresh", "frame", "frame"}));
        QCOMPARE(sent.count(), 2);
        // Acknowledging the first frame changes nothing; a single confirmation is waiting although
        // two frames went out, and it belongs to the second. The notice thus cannot appear before
        // the EQ block has been confirmed.
        confirmations.acknowledged(sent.at(0).at(1).toByteArray());
        QCOMPARE(order, (QStringList{"refresh", "frame", "frame"}));
        QCOMPARE(confirmations.waiting(), 1);
        confirmations.acknowledged(sent.at(1).at(1).toByteArray());
        QCOMPARE(order, (QStringList{"refresh", "frame", "frame", "box"}));
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据调用完成!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));

        QByteArray modeData = hexBytes("F2 A0");
        modeData.append(char(channel));
        modeData.append(hexBytes("00 FF"));
        // Bytes 5 to 50 of the file are the 46 mode bytes, sent on unchanged behind a head that
        // names the page's channel.
        modeData.append(file.mid(5, 46));
        QByteArray eqBlock = hexBytes("F2 09");
        eqBlock.append(char(channel));
        eqBlock.append(char(0));
        // The EQ values are the 29 bytes from 59 to 87, between the block's head and tail in the
        // file.
        eqBlock.append(file.mid(59, 29));
        QCOMPARE(zptest::sentPayloads(sent), (QList<QByteArray>{modeData, eqBlock}));

        // Stored in the page's engine only; currentChannel is as it was.
        QCOMPARE(A::currentChannel, A::dcaChannel1 + 2);
        QCOMPARE(A::effParams[engine].modeId, quint8(33));
        QCOMPARE(A::fxFileData, file);
        // buildFxModeData() reads the engine of currentChannel, so the channel is switched for
        // this check. The file was built on engine 1 with another mode id, so equality also shows
        // that it carries neither the engine nor the id.
        A::currentChannel = channel;
        QCOMPARE(A::buildFxModeData(), file);
        for (int e = 0; e < A::EFF_COUNT; ++e)
            if (e != engine)
                QCOMPARE(engineImage(e), others[e]);
        QVERIFY(!d.isVisible());
    }

    // Any refused file: the error box, nothing stored, sent or emitted.
    void badImport_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The _data function runs before init() is called for its first row, so it brings the
        // store to model 0 itself.
        zptest::resetStore(0);
        const QByteArray good = goodFile();
        // Flipping one bit surely changes the byte but keeps the length at 91, so such a file has
        // to be refused for its contents and not for its size.
        auto damaged = [&good](int at) {
            QByteArray d = good;
            d[at] = char(d.at(at) ^ 0x40);
            return d;
        };
        QTest::newRow("one byte short") << good.left(90);
        QTest::newRow("one byte long") << good + char(0);
        QTest::newRow("empty") << QByteArray();
        // The four positions lie outside the values: the mode bytes take 5 to 50 and the EQ bytes
        // 59 to 87, so 0, 53, 58 and 88 fall in the heads and tails around them.
        QTest::newRow("mode block head") << damaged(0);
        QTest::newRow("mode block tail") << damaged(53);
        QTest::newRow("eq block head") << damaged(58);
        QTest::newRow("eq block tail") << damaged(88);
    }

    void badImport()
    {
        QFETCH(QByteArray, bytes);
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("data/bad.fx"));
        QVERIFY(zptest::writeRaw(path, bytes));
        const int engine = 1;
        // Values that the good pattern would overwrite: it has 0x21 in modeSelect[0] and 102 in
        // eqGain[2]. Even a partial import before the refusal would alter the snapshot taken
        // below.
        A::effParams[engine].modeSelect[0] = 0x55;
        A::effParams[engine].eqGain[2] = 77;
        // The two buffers are treated differently by a refused file: fxImportData keeps its
        // earlier contents, while fxFileData ends up empty.
        A::fxImportData = "earlier body";
        A::fxFileData = "earlier file";
        const QByteArray before = engineImage(engine);
        LoadFxMode d(nullptr);
        d.setEngineChannel(A::effChannel1 + engine);
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy refresh(&d, SIGNAL(updateEffData()));
        QSignalSpy label(&d, SIGNAL(SetFxIDText()));
        d.show();
        // Here the box opens during the click, as nothing is sent that could be acknowledged. Its
        // answer must therefore be in place before click() returns.
        zptest::answerNextFileDialog(path, nullptr, []() { zptest::answerNextMessageBox(QMessageBox::Ok); });
        d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据错误，请核对数据!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        QCOMPARE(zptest::lastAnsweredBox().buttons, int(QMessageBox::Ok));
        QCOMPARE(sent.count() + refresh.count() + label.count(), 0);
        QCOMPARE(engineImage(engine), before);
        QCOMPARE(A::fxImportData, QByteArray("earlier body"));
        QVERIFY(A::fxFileData.isEmpty());
        QCOMPARE(zptest::readRaw(path), bytes); // read-only
        QVERIFY(!d.isVisible());
    }

    // Cancelled: no box, nothing sent, the dialog closes.
    void cancelledImport()
    {
        LoadFxMode d(nullptr);
        d.setEngineChannel(A::effChannel1);
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy refresh(&d, SIGNAL(updateEffData()));
        d.show();
        zptest::FileDialogAnswer cancelled;
        // An empty path makes the helper cancel the file dialog; its seen flag proves that the
        // dialog did open.
        zptest::answerNextFileDialog(QString(), &cancelled);
        // A message box would hold the click until the test times out.
        d.findChild<QPushButton *>(QStringLiteral("Mode_PC"))->click();
        QVERIFY(cancelled.seen);
        QCOMPARE(sent.count() + refresh.count(), 0);
        QVERIFY(!d.isVisible());
    }
};

ZP_TEST_MAIN(TestLoadFxMode)
#include "tst_loadfxmode.moc"
