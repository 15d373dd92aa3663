// The home page: its form, which side and page a channel opens, the
// selectors by model and language, the title, the strips' edits and console
// refreshes, the meters and Reset.
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "dcombobox.h"
#include "digitalview.h"
#include "dslider.h"
#include "effview.h"
#include "framespy.h"
#include "inputview.h"
#include "languageguard.h"
#include "mainoutputview.h"
#include "mainview.h"
#include "mainviewform.h"
#include "meterpeek.h"
#include "outputview.h"
#include "overviewlooks.h"
#include "stereoview.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;
using zptest::hexBytes;
using zptest::sentPayloads;

namespace {

// Delivers the event straight to the page and returns once it has been handled, so the selectors
// are refilled by the next statement. No translator is installed here, which is why tests using
// this helper expect the Chinese source texts.
void languageChange(QWidget *page)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(page, &event);
}

// Reads the items in index order, so a whole selector can be compared with an expected list in one
// QCOMPARE.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The user picks an item: the selector needs the focus.
bool choose(MainView &page, DComboBox *box, int index)
{
    // A widget that isn't visible can't take the keyboard focus, so the page is shown before the
    // box asks for it.
    page.show();
    box->setFocus();
    // Focus arrives through the event loop, so the helper waits for it. On a timeout it returns
    // false with the index unchanged, and the caller's QVERIFY reports that.
    if (!QTest::qWaitFor([box] { return box->hasFocus(); }))
        return false;
    // Setting the index that is already current emits no change signal, so a caller that wants the
    // page to react must start from a different item.
    box->setCurrentIndex(index);
    return true;
}

// The channel a page shows, by its own accessor.
int shownChannel(MainView &page)
{
    // The widget on show decides which accessor is asked, so a comparison with the expected
    // channel covers both the choice of page and what that page loaded.
    QWidget *w = page.currentPageWidget();
    if (w == page.inputPage())
        return page.inputPage()->currentChannelIndex();
    if (w == page.stereoPage())
        return page.stereoPage()->currentChannelIndex();
    if (w == page.digitalPage())
        return page.digitalPage()->currentChannelIndex();
    if (w == page.effectPage())
        return page.effectPage()->shownChannel();
    // The three output pages report a position counted from the first sub bus, so subChannel1 is
    // added to get a channel number. On ZP32 that is 39, so position 1 becomes channel 40, SUB2.
    if (w == page.outputPage())
        return A::subChannel1 + page.outputPage()->shownBus();
    if (w == page.auxPage())
        return A::subChannel1 + page.auxPage()->shownBus();
    if (w == page.mainOutputPage())
        return A::subChannel1 + page.mainOutputPage()->shownRecord();
    // No channel has this number, so an unexpected widget fails the caller's comparison.
    return -1;
}

// The strip record's field of a master channel.
int &stripField(int ch, int Input_Param::*inField, int EFF_Param::*effField, int Output_Param::*outField)
{
    // The channel numbers run through three record arrays in turn: inputs with digital and stereo,
    // then effects, then outputs. The caller passes the same field as a member pointer for each
    // record type and gets a reference it can read or write.
    if (ch <= A::stereo2Channel)
        return A::inputParams[ch].*inField;
    if (ch <= A::lastEffChannel)
        return A::effParams[ch - A::effChannel1].*effField;
    // Anything above the last effect channel is taken as an output with no range check, so pass
    // just channels that have a strip. On ZP32 MAIN is 51 and gives record 51 - 39 = 12.
    return A::outputParams[ch - A::subChannel1].*outField;
}

int &faderOf(int ch)
{
    return stripField(ch, &Input_Param::fader, &EFF_Param::fader, &Output_Param::fader);
}

// Turns a style constant into a QString so that both sides of QCOMPARE have the same type.
QString sheet(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

// Qt Test calls the private slots; a slot ending in _data supplies the rows for the test of the
// same name. The tests work on the static AllData store, so values set there outlive a MainView.
// The usual order is to prepare records, build the page, show a channel, and then attach the spy,
// so that it counts just the frames of the action being tested.
class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, so rows can't see one another's edits.
    void init()
    {
        // Model 0 is the ZP32 in the data rows below. Tests for the other models call resetStore
        // again before they build their page.
        zptest::resetStore(0);
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
        // A null name is not the same as an empty one: null gives a plain title, while empty gives
        // a title with bare brackets, as titleNames checks.
        for (QString &name : A::chNames)
            name = QString();
        A::currentChannel = 0;
    }

    // Puts the store back to model 0 even after a test that failed halfway, since a failed check
    // returns from the test function but cleanup still runs.
    void cleanup() { zptest::resetStore(0); }

    // Checks the page as constructed, before a channel is shown or a language change arrives. The
    // texts and item counts here are therefore the form's own and differ from those later tests
    // expect.
    void formAtStart()
    {
        MainView page;
        Ui_MainView *ui = page.form();
        QCOMPARE(page.objectName(), QStringLiteral("MainView"));
        QCOMPARE(page.size(), QSize(958, 656));
        QCOMPARE(ui->frame->minimumWidth(), 90);
        QCOMPARE(ui->frame->maximumSize(), QSize(90, 380));
        QCOMPARE(ui->frame_3->maximumSize(), QSize(90, 380));
        QCOMPARE(ui->widget_ChView->minimumWidth(), 690);
        QCOMPARE(ui->widget_ChView->maximumHeight(), 380);
        QCOMPARE(ui->frame_LR->maximumSize(), QSize(50, 380));
        QCOMPARE(ui->frame_LR->minimumWidth(), 50);
        QCOMPARE(ui->progressBar_L1->maximumSize(), QSize(15, 220));
        QCOMPARE(ui->progressBar_R3->maximumSize(), QSize(15, 40));
        QCOMPARE(ui->label_title->size(), QSize(150, 30));
        QCOMPARE(ui->pushButton_home->maximumSize(), QSize(30, 30));
        // The Reset button is a child of the chart, so it moves and hides together with it.
        QCOMPARE(ui->toolButton_Reset->parentWidget(), static_cast<QWidget *>(ui->widget_EQ_View));
        QCOMPARE(page.chart(), ui->widget_EQ_View);
        // Starting values.
        QCOMPARE(ui->horizontalSlider_Input->value(), 50);
        QCOMPARE(ui->horizontalSlider_Output->maximum(), 250);
        // The second and third bars begin at the bottom of their part of the scale, 90 and 120,
        // which is what a level of 0 gives in mainMeter.
        QCOMPARE(ui->progressBar_L3->value(), 120);
        QCOMPARE(ui->progressBar_R2->value(), 90);
        QCOMPARE(ui->progressBar_L1->value(), 0);
        QCOMPARE(ui->progressBar_L1->text(), QString());
        QVERIFY(ui->label_Input_Vol->text().isEmpty());
        QVERIFY(ui->pushButton_home->text().isEmpty());
        QCOMPARE(ui->label_title->text(), QStringLiteral("通道 "));
        // These 18 items come from the form. A language change replaces them with one item per
        // channel up to the last effect channel, 39 on ZP32.
        QCOMPARE(ui->comboBox_INCH->count(), 18);
        QCOMPARE(ui->comboBox_OUTCH->itemText(0), QStringLiteral("主通道"));
        QCOMPARE(ui->toolButton_Mute_Input->text(), QStringLiteral("静音"));
        // The seven pages in one stack on the page area, Expand hidden.
        auto *stack = qobject_cast<QStackedLayout *>(ui->widget_control->layout());
        // The cast gives null if the layout is of another kind, so this stops the test before the
        // pointer is used.
        QVERIFY(stack);
        QCOMPARE(stack->contentsMargins(), QMargins());
        const QList<QWidget *> order = {page.inputPage(), page.stereoPage(), page.digitalPage(),
                                        page.effectPage(), page.mainOutputPage(), page.outputPage(),
                                        page.auxPage()};
        QCOMPARE(stack->count(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(stack->widget(i), order.at(i));
        // With no channel shown yet, the first page of the stack is the current one.
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.inputPage()));
        // isHidden reads the button's own hidden flag, so the check means something although the
        // page was never put on screen.
        QVERIFY(page.inputPage()->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        QVERIFY(page.mainOutputPage()->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        // A combo box anywhere in the centre block looks like the selectors.
        QVERIFY(ui->widget_ChView->styleSheet().contains(QLatin1String("QComboBox:!editable{background-color: rgb(0, 47, 83);}")));
    }

    // ch; input strip and output strip channels; selector items; page channel.
    void firstShowChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("inItem");
        QTest::addColumn<int>("outItem");
        QTest::addColumn<QString>("title");
        // MAIN belongs to the output side, so the input strip falls back to channel 0. The rows
        // for inputs and effects show the reverse, with the output strip falling back to MAIN, 51.
        QTest::newRow("MAIN") << 51 << 0 << 51 << 0 << 0 << QStringLiteral("主通道");
        QTest::newRow("channel 6") << 5 << 5 << 51 << 5 << 0 << QStringLiteral("通道6");
        QTest::newRow("ST2") << 34 << 34 << 51 << 34 << 0 << QStringLiteral("立体声通道2");
        QTest::newRow("Fx3") << 37 << 37 << 51 << 37 << 0 << QStringLiteral("效果通道3");
        // The output selector lists MAIN first and the buses after it, although MAIN has the
        // highest channel number. SUB2 is 40 - 39 + 1 = item 2, and AUX9/10 is 50 - 39 + 1 = item
        // 12.
        QTest::newRow("SUB2") << 40 << 0 << 40 << 0 << 2 << QStringLiteral("编组输出2");
        QTest::newRow("AUX9/10") << 50 << 0 << 50 << 0 << 12 << QStringLiteral("辅助输出9/10");
    }
    void firstShowChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(int, inItem);
        QFETCH(int, outItem);
        QFETCH(QString, title);
        MainView page;
        // Fills the selectors for the model first; the form's 18 input items would not reach item
        // 34 or 37.
        languageChange(&page);
        // Two different values, stored before the channel is shown, prove that each strip loads
        // from its own record and not from the other's.
        faderOf(input) = 77;
        faderOf(output) = 188;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.showChannel(channel);
        QCOMPARE(page.inputChannelShown(), input);
        QCOMPARE(page.outputChannelShown(), output);
        QCOMPARE(page.inputSideActive(), channel <= A::lastEffChannel);
        QCOMPARE(A::currentChannel, channel);
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), inItem);
        QCOMPARE(page.form()->comboBox_OUTCH->currentIndex(), outItem);
        QCOMPARE(page.form()->label_title->text(), title);
        // Both strips from their records, only ch's page loaded and on show.
        QCOMPARE(page.form()->horizontalSlider_Input->value(), 77);
        QCOMPARE(page.form()->label_Input_Vol->text(), A::faderLabelText(77));
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 188);
        QCOMPARE(page.currentPageWidget(), page.pageFor(channel)->pageWidget());
        QCOMPARE(shownChannel(page), channel);
        // Loading moves both sliders, and those moves must not be taken for user edits and sent to
        // the console.
        QCOMPARE(sent.count(), 0);
    }

    // Each side remembers its own channel. The enter buttons switch between the sides and reload
    // the one entered, while the other strip keeps what it showed.
    void sidesKeepTheirChannels()
    {
        MainView page;
        page.showChannel(5);
        A::outputParams[A::subChannel2 - A::subChannel1].fader = 100;
        page.showChannel(A::subChannel2);
        QCOMPARE(page.inputChannelShown(), 5);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.outputPage()));
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 100);
        // Enter on the input strip: its page again, the output strip untouched.
        A::outputParams[A::subChannel2 - A::subChannel1].fader = 30;
        // The record now holds 30 while the slider still shows 100. If entering the input side
        // also reloaded the output strip, the slider would jump to 30 here; it does so only after
        // the output side is entered below.
        page.form()->toolButton_Input_enter->click();
        QVERIFY(page.inputSideActive());
        QCOMPARE(A::currentChannel, 5);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.inputPage()));
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 100);
        QCOMPARE(page.form()->label_title->text(), QStringLiteral("通道6"));
        page.form()->toolButton_Output_enter->click();
        QCOMPARE(A::currentChannel, A::subChannel2);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.outputPage()));
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 30);
        // A channel the page does not show (a DCA) changes nothing.
        page.showChannel(A::dcaChannel1);
        QCOMPARE(A::currentChannel, A::subChannel2);
        QCOMPARE(page.outputChannelShown(), A::subChannel2);
    }

    // The models differ in their number of mono inputs and in which outputs are paired, so the
    // same bus can sit at another index. ZP20 also has two effects instead of four and no AUX9/10.
    void selectorItems_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("inputTail"); // from the last mono input
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("ZP32 Chinese")
            << 0 << ":/translations/ch.qm"
            << QStringList{"通道32", "数字通道", "立体声1", "立体声2", "效果1", "效果2", "效果3", "效果4"}
            << QStringList{"主输出", "编组1", "编组2", "编组3", "编组4", "输出1", "输出2", "输出3",
                           "输出4", "输出5", "输出6", "输出7/8", "辅助9/10"};
        QTest::newRow("ZP32 English")
            << 0 << ":/translations/en.qm"
            << QStringList{"CH32", "DIGITAL", "ST1", "ST2", "Fx1", "Fx2", "Fx3", "Fx4"}
            << QStringList{"Main", "SUB1", "SUB2", "SUB3", "SUB4", "OUT1", "OUT2", "OUT3",
                           "OUT4", "OUT5", "OUT6", "OUT7/8", "AUX9/10"};
        QTest::newRow("ZP24 Chinese")
            << 1 << ":/translations/ch.qm"
            << QStringList{"通道24", "数字通道", "立体声1", "立体声2", "效果1", "效果2", "效果3", "效果4"}
            << QStringList{"主输出", "编组1", "编组2", "编组3", "编组4", "输出1/2", "输出3/4", "输出5/6",
                           "输出7/8", "辅助9/10"};
        QTest::newRow("ZP24 English")
            << 1 << ":/translations/en.qm"
            << QStringList{"CH24", "DIGITAL", "ST1", "ST2", "Fx1", "Fx2", "Fx3", "Fx4"}
            << QStringList{"Main", "SUB1", "SUB2", "SUB3", "SUB4", "OUT1/2", "OUT3/4", "OUT5/6",
                           "OUT7/8", "AUX9/10"};
        QTest::newRow("ZP20 English")
            << 2 << ":/translations/en.qm"
            << QStringList{"CH16", "DIGITAL", "ST1", "ST2", "Fx1", "Fx2"}
            << QStringList{"Main", "SUB1", "SUB2", "SUB3", "SUB4", "OUT1/2", "OUT3/4", "OUT5/6", "OUT7/8"};
    }
    void selectorItems()
    {
        QFETCH(int, model);
        QFETCH(QString, qm);
        QFETCH(QStringList, inputTail);
        QFETCH(QStringList, outputs);
        // The model must be set before the page is built, and the translation is loaded after it,
        // so that the page receives the language change and refills its selectors.
        zptest::resetStore(model);
        MainView page;
        zptest::LanguageGuard language(qm.toLatin1().constData());
        // Without this check a translation that failed to load would show up further down as a
        // confusing difference in texts.
        QVERIFY(language.loaded);
        const QStringList in = items(page.form()->comboBox_INCH);
        // One item per channel from 0 to the last effect channel means that the item index is the
        // channel number.
        QCOMPARE(in.size(), A::lastEffChannel + 1);
        // The last mono input has index 31 on ZP32, so the tail runs from CH32 at 31 to Fx4 at 38:
        // eight items.
        QCOMPARE(in.mid(A::lastInputChannel), inputTail);
        QCOMPARE(items(page.form()->comboBox_OUTCH), outputs);
        // Before any channel is shown the selectors show no item.
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), -1);
        QCOMPARE(page.form()->comboBox_OUTCH->currentIndex(), -1);
        // The rest of the resource path has no "en" in it, so this is true for the English file
        // and false for the Chinese one.
        const bool english = qm.contains("en");
        QCOMPARE(page.form()->toolButton_Reset->text(), english ? QStringLiteral("RESET") : QStringLiteral("重置"));
        QCOMPARE(page.form()->toolButton_PFL_Output->text(), english ? QStringLiteral("PFL") : QStringLiteral("监听"));
        // The title follows currentChannel, 0 at start.
        QCOMPARE(page.form()->label_title->text(), english ? QStringLiteral("CH1") : QStringLiteral("通道1"));
    }

    // Item 0 is MAIN; another item n opens subChannel1 + n - 1. The first sub bus is 39 on ZP32,
    // 31 on ZP24 and 21 on ZP20, so ZP24 item 9 gives channel 39 and ZP20 item 8 gives channel 28.
    void outputItemOpensItsBus_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("title");
        QTest::newRow("ZP32 AUX9/10") << 0 << 12 << 50 << QStringLiteral("辅助输出9/10");
        QTest::newRow("ZP32 AUX1") << 0 << 5 << 43 << QStringLiteral("辅助输出1");
        QTest::newRow("ZP32 SUB3") << 0 << 3 << 41 << QStringLiteral("编组输出3");
        QTest::newRow("ZP32 MAIN") << 0 << 0 << 51 << QStringLiteral("主通道");
        QTest::newRow("ZP24 AUX9/10") << 1 << 9 << 39 << QStringLiteral("辅助输出9/10");
        QTest::newRow("ZP24 AUX1/2") << 1 << 5 << 35 << QStringLiteral("辅助输出1/2");
        QTest::newRow("ZP20 AUX7/8") << 2 << 8 << 28 << QStringLiteral("辅助输出7/8");
    }
    void outputItemOpensItsBus()
    {
        QFETCH(int, model);
        QFETCH(int, item);
        QFETCH(int, channel);
        QFETCH(QString, title);
        zptest::resetStore(model);
        MainView page;
        languageChange(&page);
        // Gives the input side a channel of its own, which must survive the choice of an output.
        // The output strip falls back to MAIN here, so its selector stands at item 0.
        page.showChannel(3);
        A::outputParams[channel - A::subChannel1].fader = 99;
        // Choosing the current item again would emit no signal. A different item is therefore
        // picked first: item 1 for the MAIN row, item 0 for the others.
        QVERIFY(choose(page, page.form()->comboBox_OUTCH, item == 0 ? 1 : 0));
        QVERIFY(choose(page, page.form()->comboBox_OUTCH, item));
        QCOMPARE(page.outputChannelShown(), channel);
        QCOMPARE(A::currentChannel, channel);
        QVERIFY(!page.inputSideActive());
        QCOMPARE(page.currentPageWidget(), page.pageFor(channel)->pageWidget());
        QCOMPARE(shownChannel(page), channel);
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 99);
        QCOMPARE(page.form()->label_title->text(), title);
        QCOMPARE(page.inputChannelShown(), 3);
    }

    // The reverse of the test above: a choice in the input selector makes the input side active
    // and leaves the output strip on MAIN.
    void inputItemOpensItsChannel()
    {
        MainView page;
        languageChange(&page);
        page.showChannel(A::mainChannel);
        QVERIFY(choose(page, page.form()->comboBox_INCH, A::digitalChannel));
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.digitalPage()));
        QCOMPARE(A::currentChannel, A::digitalChannel);
        QCOMPARE(page.form()->label_title->text(), QStringLiteral("数字通道"));
        // The digital channel uses two meters on the input strip and a mono input one, so the
        // right meter has to come and go with the channel.
        QVERIFY(!page.form()->vumeter_in_R->isHidden());
        QVERIFY(choose(page, page.form()->comboBox_INCH, 2));
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.inputPage()));
        QVERIFY(page.form()->vumeter_in_R->isHidden());
        QCOMPARE(page.outputChannelShown(), A::mainChannel);
    }

    // A language change refills the selectors while one has the focus: the
    // handler never takes the refill's -1, so the strip keeps its channel.
    void languageChangeKeepsTheChannels()
    {
        MainView page;
        languageChange(&page);
        // Gives each side a channel that isn't the fallback, SUB2 and then an input, so a refill
        // that lost either of them would be noticed.
        page.showChannel(A::subChannel1 + 1);
        page.showChannel(7);
        QVERIFY(choose(page, page.form()->comboBox_INCH, 6));
        page.form()->comboBox_INCH->setFocus();
        QTRY_VERIFY(page.form()->comboBox_INCH->hasFocus());
        A::inputParams[6].fader = 140;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        {
            // The translation is installed just for this block, so the checks after it see the
            // page once the guard is gone.
            zptest::LanguageGuard english(":/translations/en.qm");
            QCOMPARE(page.form()->comboBox_INCH->itemText(6), QStringLiteral("CH7"));
            QCOMPARE(page.form()->label_title->text(), QStringLiteral("CH7"));
        }
        QCOMPARE(page.inputChannelShown(), 6);
        QCOMPARE(page.outputChannelShown(), A::subChannel1 + 1);
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), 6);
        QCOMPARE(page.form()->comboBox_OUTCH->currentIndex(), 2);
        QCOMPARE(A::currentChannel, 6);
        QCOMPARE(sent.count(), 0);
        // A DCA as currentChannel leaves the title as it was.
        A::currentChannel = A::dcaChannel1;
        // With a DCA as current channel this refill can't rewrite the title. The Chinese text
        // expected next must therefore already have come back when the English guard ended.
        languageChange(&page);
        QCOMPARE(page.form()->label_title->text(), QStringLiteral("通道7"));
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), 6);
    }

    // Names are stored by a slot that doesn't depend on the model and matches the ZP32 channel
    // number. On ZP24, ST1 is channel 25 but its name is in slot 33, and SUB1 is channel 31 with
    // slot 39.
    void titleNames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name"); // "null": never set
        QTest::addColumn<QString>("title");
        QTest::newRow("named input") << 0 << 4 << 4 << "Vox" << QStringLiteral("通道5[Vox]");
        QTest::newRow("empty name") << 0 << 4 << 4 << "" << QStringLiteral("通道5[]");
        QTest::newRow("null name") << 0 << 4 << 4 << "null" << QStringLiteral("通道5");
        QTest::newRow("DIG") << 0 << 32 << 32 << "Player" << QStringLiteral("数字通道[Player]");
        QTest::newRow("ZP24 ST1") << 1 << 25 << 33 << "Keys" << QStringLiteral("立体声通道1[Keys]");
        QTest::newRow("ZP24 Fx2") << 1 << 28 << 36 << "Hall" << QStringLiteral("效果通道2[Hall]");
        QTest::newRow("ZP24 SUB1") << 1 << 31 << 39 << "Drums" << QStringLiteral("编组输出1[Drums]");
        QTest::newRow("ZP24 AUX3/4") << 1 << 36 << 44 << "Mon" << QStringLiteral("辅助输出3/4[Mon]");
        QTest::newRow("ZP20 MAIN") << 2 << 29 << 51 << "PA" << QStringLiteral("主通道[PA]");
    }
    void titleNames()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, title);
        zptest::resetStore(model);
        for (QString &n : A::chNames)
            n = QString();
        // A slot left alone stays null, while the literal stores an empty but non-null string. The
        // two compare equal as QStrings, so the title is what tells them apart: brackets for the
        // empty one, none for the null one.
        if (name != "null")
            A::chNames[slot] = name.isEmpty() ? QStringLiteral("") : name;
        MainView page;
        page.showChannel(channel);
        QCOMPARE(page.form()->label_title->text(), title);
        // A failed comparison returns before this loop; init() clears the names for the next row
        // in any case.
        for (QString &n : A::chNames)
            n = QString();
    }

    void mainTitleInChinese()
    {
        // The Chinese translation renders "主通道" as "主输出通道".
        MainView page;
        zptest::LanguageGuard chinese(":/translations/ch.qm");
        page.showChannel(A::mainChannel);
        QCOMPARE(page.form()->label_title->text(), QStringLiteral("主输出通道"));
    }

    void linkedMuteStoresBothRecords()
    {
        MainView page;
        // The link is stored in both records, each naming the other, so the pair is complete
        // whichever channel is on the strip.
        A::inputParams[0].linkPartner = 1;
        A::inputParams[1].linkPartner = 0;
        page.showChannel(0);
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.form()->toolButton_Mute_Input->click();
        QCOMPARE(A::inputParams[0].mute, 127);
        QCOMPARE(A::inputParams[1].mute, 127);
        // The payload is a kind byte, the channel and the value: 02 for mute, channel 0, and 7f
        // for 127. The partner's record changes too, but it gets no frame of its own.
        QCOMPARE(sentPayloads(sent), QList<QByteArray>{hexBytes("02 00 7f")});
        QCOMPARE(page.form()->toolButton_Mute_Input->styleSheet(), sheet(OverviewLooks::muteOnStyle));
        // The fader goes to both records, in one frame for the strip's channel.
        page.form()->horizontalSlider_Input->setValue(200);
        QCOMPARE(A::inputParams[1].fader, 200);
        QCOMPARE(sentPayloads(sent).last(), hexBytes("01 00 c8"));
        QCOMPARE(page.form()->label_Input_Vol->text(), A::faderLabelText(200));
        // Two edits wrote four record fields but sent two frames.
        QCOMPARE(sent.count(), 2);
    }

    // The second payload byte is the channel in hex: 24 is 36, 09 is 9, 2d is 45 and 33 is 51. A
    // stored value other than zero counts as on, so the click on 0x55 stores 0 and does not go to
    // 127.
    void stripSwitches_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("pfl");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("after");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("PFL on Fx2") << 36 << true << 0 << 127 << hexBytes("03 24 7f");
        QTest::newRow("mute stored as 0x55") << 9 << false << 0x55 << 0 << hexBytes("02 09 00");
        QTest::newRow("PFL on AUX3") << 45 << true << 0 << 127 << hexBytes("03 2d 7f");
        QTest::newRow("mute on MAIN") << 51 << false << 127 << 0 << hexBytes("02 33 00");
    }
    void stripSwitches()
    {
        QFETCH(int, channel);
        QFETCH(bool, pfl);
        QFETCH(int, stored);
        QFETCH(int, after);
        QFETCH(QByteArray, payload);
        // Points into the shared store, so the same pointer sets the value before the page loads
        // it and reads the result after the click.
        int *field = pfl ? &stripField(channel, &Input_Param::pfl, &EFF_Param::pfl, &Output_Param::pfl)
                         : &stripField(channel, &Input_Param::mute, &EFF_Param::mute, &Output_Param::mute);
        *field = stored;
        MainView page;
        page.showChannel(channel);
        const bool input = channel <= A::lastEffChannel;
        // The side comes from the channel and the switch from the row, which together pick one of
        // the strip's four buttons.
        QToolButton *button = input ? (pfl ? page.form()->toolButton_PFL_Input : page.form()->toolButton_Mute_Input)
                                    : (pfl ? page.form()->toolButton_PFL_Output : page.form()->toolButton_Mute_Output);
        const char *on = pfl ? OverviewLooks::pflOnStyle : OverviewLooks::muteOnStyle;
        // Checks the look after loading, before the click, so that a wrong starting state isn't
        // hidden by the toggle.
        QCOMPARE(button->styleSheet(), sheet(stored ? on : OverviewLooks::switchOffStyle));
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button->click();
        QCOMPARE(*field, after);
        QCOMPARE(button->styleSheet(), sheet(after ? on : OverviewLooks::switchOffStyle));
        QCOMPARE(sentPayloads(sent), QList<QByteArray>{payload});
    }

    // Changes coming from the console must reach both strips, including the side that isn't
    // active, and must not be sent back as frames.
    void consoleChangesRefreshBothStrips()
    {
        MainView page;
        page.showChannel(4);
        page.showChannel(A::auxChannel2);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Both strips follow their records; another channel's fader leaves them.
        const int inputFader = page.form()->horizontalSlider_Input->value();
        // Channel 20 is on neither strip, so its new fader value must not move the input slider.
        zptest::consoleSays({MSG_FADER, 20, 1});
        QCOMPARE(page.form()->horizontalSlider_Input->value(), inputFader);
        zptest::consoleSays({MSG_FADER, 4, 210});
        zptest::consoleSays({MSG_FADER, A::auxChannel2, 12});
        QCOMPARE(page.form()->horizontalSlider_Input->value(), 210);
        QCOMPARE(page.form()->horizontalSlider_Output->value(), 12);
        QCOMPARE(page.form()->label_Output_Vol->text(), A::faderLabelText(12));
        zptest::consoleSays({MSG_MUTE, 4, 127});
        zptest::consoleSays({MSG_PFL, A::auxChannel2, 127});
        QCOMPARE(page.form()->toolButton_Mute_Input->styleSheet(), sheet(OverviewLooks::muteOnStyle));
        QCOMPARE(page.form()->toolButton_PFL_Output->styleSheet(), sheet(OverviewLooks::pflOnStyle));
        QCOMPARE(sent.count(), 0);
    }

    // Ruling: strip slots and enter buttons need their strip's channel.
    void nothingBeforeAChannel()
    {
        MainView page;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Channel 3 is current in the store, but this page has shown no channel. A slot that
        // relied on currentChannel would edit record 3, and the checks at the end would catch it.
        A::currentChannel = 3;
        for (QToolButton *b : {page.form()->toolButton_Mute_Input, page.form()->toolButton_PFL_Output,
                               page.form()->toolButton_Input_enter, page.form()->toolButton_Output_enter,
                               page.form()->toolButton_Reset})
            b->click();
        page.form()->horizontalSlider_Input->setValue(90);
        page.form()->horizontalSlider_Output->setValue(90);
        zptest::consoleSays({MSG_FADER, 3, A::inputParams[3].fader});
        page.UpdateVumeter();
        // Emits the chart's signal directly, as if a band had been dragged, at a time when there
        // is no active page to take it.
        emit page.chart()->valueChange(GEQ_Param());
        page.reloadEQ(3);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::currentChannel, 3);
        QVERIFY(!page.activePage());
        // A slot that got past its check would leave a mute or the 90 set above in one of these
        // records.
        for (const Input_Param &r : A::inputParams)
            QVERIFY(r.mute == 0 && r.fader != 90);
    }

    // One level is spread over three stacked bars covering 0 to 90, 90 to 120 and 120 to 127, each
    // held within its own part. Level 91 fills the first bar to 90, puts the second at 91 and
    // leaves the third at its bottom, 120.
    void mainMeter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("bars"); // L1, L2, L3 after the level
        QTest::newRow("90") << 90 << QList<int>{90, 90, 120};
        QTest::newRow("91") << 91 << QList<int>{90, 91, 120};
        QTest::newRow("120") << 120 << QList<int>{90, 120, 120};
        QTest::newRow("127") << 127 << QList<int>{90, 120, 127};
        QTest::newRow("128 leaves it") << 128 << QList<int>{90, 100, 120};
        QTest::newRow("0") << 0 << QList<int>{0, 90, 120};
    }
    void mainMeter()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, bars);
        MainView page;
        // Starts from 100, which gives 90, 100 and 120. The row for 128 expects exactly this to
        // remain, because a level above 127 is ignored.
        page.setMeterL(100);
        page.setMeterR(5);
        page.setMeterL(level);
        Ui_MainView *ui = page.form();
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        QCOMPARE((QList<int>{ui->progressBar_L1->value(), ui->progressBar_L2->value(), ui->progressBar_L3->value()}),
                 bars);
        // The right side was set to 5 and must not follow the left one.
        QCOMPARE(ui->progressBar_R1->value(), 5);
        QCOMPARE(page.meterL(), level < 128 ? level : 100);
    }

    void stripMeters()
    {
        MainView page;
        A::inputParams[A::stereo1Channel].meterLeft = 40;
        A::inputParams[A::stereo1Channel].meterRight = 60;
        A::inputParams[2].meterLeft = 33;
        A::outputParams[A::auxChannel1 - A::subChannel1].meterLeft = 70;
        A::outputParams[A::firstAuxPairChannel - A::subChannel1].meterRight = 80;
        // Shows a stereo input while the output strip falls back to MAIN, so both strips need
        // their right meter.
        page.showChannel(A::stereo1Channel);
        QVERIFY(!page.form()->vumeter_in_R->isHidden());
        QVERIFY(!page.form()->vumeter_out_R->isHidden()); // MAIN
        // The meters take their levels from the records when this is called, so it is repeated
        // after each change of channel before the levels are read.
        page.UpdateVumeter();
        QCOMPARE(zptest::LevelPeek::left(page.form()->vumeter_in_L), 40.0);
        // Each strip meter is a widget with a level of its own, so the right channel's 60 is read
        // with the same peek as the left one's 40.
        QCOMPARE(zptest::LevelPeek::left(page.form()->vumeter_in_R), 60.0);
        page.showChannel(2);
        QVERIFY(page.form()->vumeter_in_R->isHidden());
        page.showChannel(A::auxChannel1);
        QVERIFY(page.form()->vumeter_out_R->isHidden());
        page.UpdateVumeter();
        QCOMPARE(zptest::LevelPeek::left(page.form()->vumeter_in_L), 33.0);
        QCOMPARE(zptest::LevelPeek::left(page.form()->vumeter_out_L), 70.0);
        // A paired AUX has two meters where the single one before it had one, and its right level
        // comes from meterRight.
        page.showChannel(A::firstAuxPairChannel);
        QVERIFY(!page.form()->vumeter_out_R->isHidden());
        page.UpdateVumeter();
        QCOMPARE(zptest::LevelPeek::left(page.form()->vumeter_out_R), 80.0);
    }

    void resetOnMainSendsTheFrame()
    {
        MainView page;
        page.showChannel(A::mainChannel);
        Output_Param &main = A::outputParams[A::mainChannel - A::subChannel1];
        // Puts values that differ from the defaults in all 31 bands, so a band that Reset skipped
        // would show.
        for (int b = 0; b < 31; ++b) {
            main.eqGain[b] = 3;
            main.eqFreq[b] = 77;
        }
        // Fixes the frame number so that the bytes can be compared exactly: after 9, both expected
        // parts carry 0a.
        A::frameSequence = 9;
        A::currentChannel = 2; // Reset takes the channel on show
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.form()->toolButton_Reset->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), hexBytes("65 82 48 0a"));
        QCOMPARE(sent.at(0).at(1).toByteArray(), hexBytes("c5 6b 37 33 34 32 0a 00 03 fd 33 30"));
        // currentChannel was moved to 2 before the click, so this shows that Reset also sets it
        // back to the channel on show.
        QCOMPARE(A::currentChannel, A::mainChannel);
        Output_Param defaults;
        // The default frequencies are taken from the store's own function instead of being listed
        // here; the gain of 120 is checked as a plain number.
        AllData::defaultEqData(defaults.eqGain, defaults.eqFreq, defaults.eqQ, 31);
        for (int b = 0; b < 31; ++b) {
            QCOMPARE(main.eqGain[b], 120);
            QCOMPARE(main.eqFreq[b], defaults.eqFreq[b]);
        }
    }

    // Both records get the same wrong gain in band 2, so the one that returns to 120 tells which
    // side was reset. The payload is fd and the channel: 23 is 35, the first effect, and 27 is 39,
    // the first sub bus.
    void resetTakesTheActiveSide()
    {
        MainView page;
        page.showChannel(A::subChannel1);
        page.showChannel(A::effChannel1);
        A::effParams[0].eqGain[2] = 4;
        A::outputParams[0].eqGain[2] = 4;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.form()->toolButton_Reset->click();
        QCOMPARE(A::effParams[0].eqGain[2], 120);
        QCOMPARE(A::outputParams[0].eqGain[2], 4);
        QCOMPARE(sentPayloads(sent), QList<QByteArray>{hexBytes("fd 23")});
        // Switching the active side is enough to point the next Reset at the sub bus; its channel
        // isn't shown again.
        page.form()->toolButton_Output_enter->click();
        page.form()->toolButton_Reset->click();
        QCOMPARE(A::outputParams[0].eqGain[2], 120);
        QCOMPARE(sentPayloads(sent).last(), hexBytes("fd 27"));
    }

    // The chart belongs to the active side's page; a console EQ reset
    // reloads only the page on show.
    void chartFollowsTheActiveSide()
    {
        MainView page;
        page.showChannel(3);
        page.showChannel(A::subChannel2);
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        GEQ_Param band;
        band.index = 1;
        band.gain = 4;
        band.q = 2;
        band.freq = 500;
        // Input 3 is still on the input strip, so its gain is noted to prove that the chart's edit
        // went to the active side alone.
        const int inputGain = A::inputParams[3].eqGain[1];
        emit page.chart()->valueChange(band);
        // The band index counts from 0. A chart gain of 4 is stored as 160, which fits 120 + 4 *
        // 10 with 120 being the value Reset stores.
        QCOMPARE(A::outputParams[A::subChannel2 - A::subChannel1].eqGain[1], 160);
        QCOMPARE(A::inputParams[3].eqGain[1], inputGain);
        QVERIFY(sent.count() > 0);
        // The input page is not on show: its reload waits for the next load.
        auto *gain2 = page.inputPage()->findChild<QSlider *>("horizontalSlider_DB2");
        // The slider names count from 1, so DB2 belongs to eqGain[1].
        const int shown = gain2->value();
        A::inputParams[3].eqGain[1] = 0;
        page.reloadEQ(3);
        QCOMPARE(gain2->value(), shown);
        // Entering the input side loads its page from the record, which is when the gain of 0
        // stored above reaches the slider.
        page.form()->toolButton_Input_enter->click();
        QCOMPARE(gain2->value(), 0);
    }

    void homeButtonAndExpand()
    {
        MainView page;
        QSignalSpy home(&page, SIGNAL(enterSelectWindow()));
        page.form()->pushButton_home->click();
        QCOMPARE(home.count(), 1);
        // Expand is hidden on the pages at start, as formAtStart checks; showing and hiding are
        // then checked on different pages.
        page.showAllExpand();
        for (QWidget *p : {static_cast<QWidget *>(page.inputPage()), static_cast<QWidget *>(page.auxPage()),
                           static_cast<QWidget *>(page.mainOutputPage())})
            QVERIFY(!p->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        page.hideAllExpand();
        QVERIFY(page.outputPage()->findChild<QToolButton *>("toolButton_Expand")->isHidden());
    }

    // The page with each detail page, for a look (ZP_SHOTS names a folder).
    void screenshots_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
    }
    void screenshots()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        // Slot 51 holds the name of MAIN on both models, although its channel number on ZP24 is
        // lower.
        A::chNames[51] = QStringLiteral("PA");
        MainView page;
        page.resize(1280, 656);
        zptest::LanguageGuard english(":/translations/en.qm");
        page.show();
        // When the variable isn't set the path is empty and nothing is saved, but the test still
        // proves that the page can be drawn with these channels.
        const QString dir = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
        for (int ch : {5, A::digitalChannel, A::stereo1Channel, A::effChannel1, A::subChannel1, A::lastAuxChannel,
                       A::mainChannel}) {
            page.showChannel(ch);
            // 100 ends in the second bar and 124 in the third, so the picture shows the two sides
            // at different heights.
            page.setMeterL(100);
            page.setMeterR(124);
            const QImage shot = page.grab().toImage();
            QVERIFY(!shot.isNull());
            if (!dir.isEmpty())
                shot.save(QDir(dir).filePath(QStringLiteral("home_%1_%2.png").arg(QTest::currentDataTag()).arg(ch)));
        }
        // Takes the name away again so that it doesn't show up in a later title; init() does the
        // same if a check above returned early.
        A::chNames[51] = QString();
    }
};

// The test class with Q_OBJECT is declared in this source file and not in a header, so its moc
// output has to be included here for the build to link.
ZP_TEST_MAIN(TestMainView)
#include "tst_mainview.moc"
