// Feedback-suppression dialog: form and sizes per model, the refresh on
// show, toggles, band selection and sliders, console changes, texts.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "alldata.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "framespy.h"
#include "dslider.h"
#include "feedbackdialog.h"
#include "feedbackdialogform.h"
#include "testutil.h"

using A = AllData;

namespace {

// The tests look for these colours as substrings of a value button's style sheet, so the rest of
// the style may change without failing them. The first marks the quantity the band's slider edits
// at the moment, the second the quantities it does not.
const char *const selectedLook = "rgb(134, 185, 223)";
const char *const unselectedLook = "rgb(255, 255, 255)";

// The notch bands the main window gives both suppressors at start.
void fillSuppressors()
{
    const int freq[6] = {50, 155, 512, 2000, 7508, 8429};
    for (FeedBack_Param &r : A::feedBackParams) {
        for (int b = 0; b < 6; ++b) {
            r.notchGain[b] = 120;
            r.notchQ[b] = 3;
            r.notchFreq[b] = freq[b];
        }
    }
}

// Installs a translation for as long as the object lives. The destructor body runs before the
// members are destroyed, so the translator is taken out of the application before the unique_ptr
// deletes it. A missing file ends the run through qFatal, since the text checks would mean nothing
// without it.
struct Language {
    std::unique_ptr<QTranslator> translator;
    explicit Language(const char *qm) : translator(new QTranslator)
    {
        if (!translator->load(QString::fromLatin1(qm)))
            qFatal("translation %s missing", qm);
        QCoreApplication::installTranslator(translator.get());
    }
    ~Language() { QCoreApplication::removeTranslator(translator.get()); }
};

} // namespace

// Tests drive the dialog from two sides: user actions on its buttons and sliders, whose messages a
// QSignalSpy on CommunicationWrite collects, and console messages fed to the store through
// consoleSays or the dispatcher. Expected results are read from the AllData records, the widgets'
// texts and style sheets, and the spied bytes. A test must change the store before it shows the
// dialog, or send a message while it is visible, because the controls are refreshed on those two
// occasions.
class TestFeedBackDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a test may
    // alter the shared AllData records freely. Model 0, the ZP32, is the default; a test for
    // another model resets the store itself.
    void init()
    {
        zptest::resetStore(0);
        fillSuppressors();
    }

    void formPerModel_data();
    void formPerModel();
    void formMembers();
    void refreshOnShow();
    void openingSendsNothing();
    void toggles_data();
    void toggles();
    void bandEditExample();
    void selectionSendsNothing();
    void band4FrequencyKeepsFormLook();
    void receivedWhileHiddenWaitsForShow();
    void receivedBandFollowsSelection();
    void receivedChangesRefreshButtons_data();
    void receivedChangesRefreshButtons();
    void secondSuppressorShowsOwnRecord();
    void outOfRangeIndicesIgnored_data();
    void outOfRangeIndicesIgnored();
    void hideClearsShown_data();
    void hideClearsShown();
    void textsChinese();
    void textsEnglish();
    void consoleChangesThroughWindow();
};

// The channels column counts the visible source buttons, and the length of auxTexts counts the
// visible AUX buttons. The ZP20 row has 16 channels, so buttons 17 to 32 have to be hidden there.
// On the ZP32 the first six auxes are single and the last two are pairs, while the other models
// have pairs only.
void TestFeedBackDialog::formPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("auxTexts");
    QTest::newRow("ZP32") << 0 << QSize(1110, 328) << 32
                          << QStringList{"辅助1", "辅助2", "辅助3", "辅助4", "辅助5", "辅助6", "辅助7/8", "辅助9/10"};
    QTest::newRow("ZP24") << 1 << QSize(1040, 328) << 24
                          << QStringList{"辅助1/2", "辅助3/4", "辅助5/6", "辅助7/8", "辅助9/10"};
    QTest::newRow("ZP20") << 2 << QSize(970, 328) << 16 << QStringList{"辅助1/2", "辅助3/4", "辅助5/6", "辅助7/8"};
}

void TestFeedBackDialog::formPerModel()
{
    QFETCH(int, model);
    QFETCH(QSize, size);
    QFETCH(int, channels);
    QFETCH(QStringList, auxTexts);
    // This replaces the model that init set and has to come before the dialog is built, as the
    // dialog is checked against the model in force from its construction on.
    zptest::resetStore(model);
    FeedBackDialog d(A::feedBackChannel1);
    // No translator is installed here, so the expected texts are the Chinese source strings.
    // Before this call the buttons still carry the form's own texts, such as CH32.
    d.retranslate();
    d.show();
    QCOMPARE(d.size(), size);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(d.minimumSize(), size);
    QCOMPARE(d.maximumSize(), size);
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    for (int i = 1; i <= 32; ++i) {
        auto *b = d.findChild<QToolButton *>(QStringLiteral("toolButton_CH_%1").arg(i));
        QVERIFY(b);
        // isVisible is true only when the parents are visible too, so these checks need the show
        // above. On a ZP24, button 24 must be visible and button 25 hidden.
        QCOMPARE(b->isVisible(), i <= channels);
        if (i <= channels)
            QCOMPARE(b->text(), QStringLiteral("通道%1").arg(i));
    }
    for (int a = 1; a <= 8; ++a) {
        auto *b = d.findChild<QToolButton *>(QStringLiteral("toolButton_AUX%1").arg(a));
        QVERIFY(b);
        QCOMPARE(b->isVisible(), a <= auxTexts.size());
        if (a <= auxTexts.size())
            QCOMPARE(b->text(), auxTexts.at(a - 1));
    }
    for (const char *name : {"toolButton_MAIN", "toolButton_SUB_1", "toolButton_SUB_4", "toolButton_SW_7"})
        QVERIFY(d.findChild<QToolButton *>(QLatin1String(name))->isVisible());
    // Every visible button lies inside the dialog and inside its panel.
    for (QToolButton *b : d.findChildren<QToolButton *>()) {
        if (!b->isVisible())
            continue;
        // The button's position is mapped into dialog coordinates for the first check. The second
        // uses geometry, which is already relative to the parent panel. A button cut off by its
        // panel could pass the first check and fail the second.
        const QRect r(b->mapTo(&d, QPoint(0, 0)), b->size());
        QVERIFY2(d.rect().contains(r), qPrintable(b->objectName()));
        QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->objectName()));
    }
    // A hidden-model button sends nothing when clicked by code either.
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // Hiding a button does not by itself stop click() from working in Qt, so the silence has to be
    // tested. Channel 32 and the eighth AUX button exist only on the ZP32, which therefore sends
    // two messages where the other models send none.
    d.findChild<QToolButton *>(QStringLiteral("toolButton_CH_32"))->click();
    d.findChild<QToolButton *>(QStringLiteral("toolButton_AUX8"))->click();
    QCOMPARE(spy.count(), model == 0 ? 2 : 0);
}

// Checks the form as the constructor leaves it, before any show or retranslate. The slider's
// maximum of 240 and value of 50 are form defaults; showing the dialog replaces them with the
// range and value of the selected quantity.
void TestFeedBackDialog::formMembers()
{
    FeedBackDialog d(A::feedBackChannel1);
    QCOMPARE(d.objectName(), QStringLiteral("FeedBackDialog"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(d.findChild<QLabel *>("label_T_GAIN")->text(), QStringLiteral("增益（dB）："));
    QCOMPARE(d.findChild<QLabel *>("label_OUT")->text(), QStringLiteral("派送开关"));
    QCOMPARE(d.findChild<QToolButton *>("toolButton_CH_32")->text(), QStringLiteral("CH32"));
    QCOMPARE(d.findChild<QToolButton *>("toolButton_AUX8")->text(), QStringLiteral("AUX9/10"));
    // Object names count bands from 1, while the form's arrays and the store's records count from
    // 0, so lineEdit_EQ_Q_2 is lineEdit_EQ_Q[1].
    for (int b = 1; b <= 6; ++b) {
        for (const char *prefix : {"lineEdit_EQ_DB_", "lineEdit_EQ_Freq_", "lineEdit_EQ_Q_"}) {
            auto *v = d.findChild<QPushButton *>(QLatin1String(prefix) + QString::number(b));
            QVERIFY(v);
            QCOMPARE(v->size(), QSize(60, 20));
        }
        auto *s = d.findChild<DSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(b));
        QVERIFY(s);
        QCOMPARE(s->orientation(), Qt::Vertical);
        QCOMPARE(s->maximumWidth(), 20);
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(s->maximum(), 240);
        QCOMPARE(s->value(), 50);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_EQ_%1").arg(b))->text(), QString::number(b));
        QCOMPARE(d.findChild<QFrame *>(QStringLiteral("frame_EQ%1").arg(b))->size(), QSize(98, 230));
    }
    QCOMPARE(d.findChild<QFrame *>("frame_EQ1_2")->size(), QSize(75, 230));
}

// The records are written directly, without a console message, so the dialog can learn of these
// values only by reading the store itself.
void TestFeedBackDialog::refreshOnShow()
{
    FeedBack_Param &r = A::feedBackParams[0];
    // The first index is the input and the second the suppressor, so this turns on source button 4
    // for the first suppressor.
    A::inputParams[3].feedBackAssign[0] = 127;
    A::inputParams[4].feedBackAssign[1] = 127; // the other unit: stays off here
    r.subAssign[2] = 127;
    // An aux has a send level rather than a plain switch. The lowest level above zero must already
    // show the button as on.
    r.auxSendLevel[7] = 1;
    r.mainAssign = 127;
    r.peqSwitch[1] = 127;
    r.peqSwitch[6] = 127;
    // Raw gain counts half decibels downwards: 0 gives 0.0, 1 gives -0.5 and 120 gives -60.0. Zero
    // is the special case, because negating it as a floating-point number would print a minus
    // sign.
    r.notchGain[0] = 0;
    r.notchGain[1] = 1;
    r.notchGain[2] = 120;
    r.notchQ[0] = 3;
    r.notchFreq[0] = 20000;

    FeedBackDialog d(A::feedBackChannel1);
    Ui_FeedBackDialog *ui = d.form();
    d.show();
    QVERIFY(d.isShown());
    QCOMPARE(ui->toolButton_CH[3]->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    QCOMPARE(ui->toolButton_CH[4]->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    QCOMPARE(ui->toolButton_SUB[2]->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    QCOMPARE(ui->toolButton_SUB[0]->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    QCOMPARE(ui->toolButton_AUX[7]->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    QCOMPARE(ui->toolButton_MAIN->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    // The band switches have an on look of their own with rounded corners, so it is matched in
    // parts instead of against switchOnStyle. Their off look is the common one.
    QVERIFY(ui->toolButton_SW[1]->styleSheet().contains("border-radius: 4px"));
    QVERIFY(ui->toolButton_SW[1]->styleSheet().contains("rgb(41, 83, 41)"));
    QVERIFY(ui->toolButton_SW[6]->styleSheet().contains("border-radius: 4px"));
    QCOMPARE(ui->toolButton_SW[0]->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));

    // Gain 0 shows 0.0, never -0.0.
    QCOMPARE(ui->lineEdit_EQ_DB[0]->text(), QStringLiteral("0.0"));
    QCOMPARE(ui->lineEdit_EQ_DB[1]->text(), QStringLiteral("-0.5"));
    QCOMPARE(ui->lineEdit_EQ_DB[2]->text(), QStringLiteral("-60.0"));
    QCOMPARE(ui->lineEdit_EQ_Q[0]->text(), QStringLiteral("1.5"));
    QCOMPARE(ui->lineEdit_EQ_Freq[0]->text(), QStringLiteral("20000"));
    QCOMPARE(ui->lineEdit_EQ_Freq[3]->text(), QStringLiteral("2000"));
    for (int b = 0; b < 6; ++b) {
        // Selection 0 is gain, 1 is frequency and 2 is Q. The slider works in raw units, so with
        // gain selected it runs from 0 to 120 and holds the stored number, not the decibels.
        QCOMPARE(d.selection(b), 0);
        QCOMPARE(ui->horizontalSlider_DB[b]->minimum(), 0);
        QCOMPARE(ui->horizontalSlider_DB[b]->maximum(), 120);
        QCOMPARE(ui->horizontalSlider_DB[b]->value(), r.notchGain[b]);
        QVERIFY(ui->lineEdit_EQ_DB[b]->styleSheet().contains(selectedLook));
        QVERIFY(ui->lineEdit_EQ_Q[b]->styleSheet().contains(unselectedLook));
    }

    // Selections return to gain at the next show.
    d.QVAL_ButtonClick_slot(2);
    d.Freq_ButtonClick_slot(4);
    d.close();
    d.show();
    QCOMPARE(d.selection(2), 0);
    QCOMPARE(d.selection(4), 0);
    QCOMPARE(ui->horizontalSlider_DB[4]->maximum(), 120);
}

// Refreshing moves the sliders, and a moved slider normally counts as an edit. Opening must load
// the stored 60 without sending it back to the console. The frame sequence still at 1 confirms
// that no frame was numbered on the way.
void TestFeedBackDialog::openingSendsNothing()
{
    A::feedBackParams[0].notchGain[3] = 60;
    FeedBackDialog d(A::feedBackChannel1);
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    d.show();
    d.close();
    d.show();
    QCOMPARE(d.form()->horizontalSlider_DB[3]->value(), 60);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(A::frameSequence, 1);
}

// Payloads hold a code, a channel, an index and a value, where 7F is on and 00 is off. Indices
// count from 0, so SUB_3 sends 02. The source switch differs: its second byte is the input, 05 for
// channel 6, and its third is the suppressor.
void TestFeedBackDialog::toggles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    // Suppressor 1 of a ZP32 is channel 53 (35h).
    QTest::newRow("channel 6") << "toolButton_CH_6" << zptest::hexBytes("27 05 00 7F") << zptest::hexBytes("27 05 00 00");
    QTest::newRow("SUB3") << "toolButton_SUB_3" << zptest::hexBytes("13 35 02 7F") << zptest::hexBytes("13 35 02 00");
    QTest::newRow("AUX8") << "toolButton_AUX8" << zptest::hexBytes("14 35 07 7F") << zptest::hexBytes("14 35 07 00");
    QTest::newRow("MAIN") << "toolButton_MAIN" << zptest::hexBytes("12 35 00 7F") << zptest::hexBytes("12 35 00 00");
    QTest::newRow("band switch 2") << "toolButton_SW_2" << zptest::hexBytes("28 35 01 7F")
                                   << zptest::hexBytes("28 35 01 00");
    QTest::newRow("AUTO") << "toolButton_SW_7" << zptest::hexBytes("28 35 06 7F") << zptest::hexBytes("28 35 06 00");
}

void TestFeedBackDialog::toggles()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    FeedBackDialog d(A::feedBackChannel1);
    d.show();
    // Band index 1 is moved off the default, so the check at the end can tell an untouched
    // selection from one that was reset to gain.
    d.Freq_ButtonClick_slot(1);
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    auto *b = d.findChild<QToolButton *>(button);
    b->click();
    // Only the colour is compared for the on state, because the rows mix plain switches with band
    // switches, whose on styles differ. The off style is the same for all of them and is compared
    // whole.
    QVERIFY(b->styleSheet().contains("rgb(41, 83, 41)"));
    b->click();
    QCOMPARE(b->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{first, second}));
    // No band's selection moved.
    QCOMPARE(d.selection(1), 1);
    QCOMPARE(d.selection(0), 0);
}

void TestFeedBackDialog::bandEditExample()
{
    FeedBackDialog d(A::feedBackChannel1);
    Ui_FeedBackDialog *ui = d.form();
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QTest::mouseClick(ui->lineEdit_EQ_Q[1], Qt::LeftButton);
    QCOMPARE(d.selection(1), 2);
    QCOMPARE(spy.count(), 0);
    // setValue from code emits valueChanged just as dragging does, so the dialog takes it for a
    // user's edit. With Q selected, raw 7 becomes the text 3.5 and is written to notchQ.
    ui->horizontalSlider_DB[1]->setValue(7);
    QCOMPARE(ui->lineEdit_EQ_Q[1]->text(), QStringLiteral("3.5"));
    QCOMPARE(A::feedBackParams[0].notchQ[1], 7);
    QCOMPARE(spy.count(), 1);
    // Band 1 (type 1) of channel 53: gain 120, Q 7, 155 Hz.
    const QByteArray payload = zptest::hexBytes("09 35 01 78 07 00 9B");
    QCOMPARE(spy.at(0).at(1).toByteArray(), zptest::makeFrame(2, payload));
    // The signal's first argument is the acknowledgement and its second the frame. Both expected
    // arrays are made with the same number, 2, so they have to match each other.
    QCOMPARE(spy.at(0).at(0).toByteArray(), zptest::makeAck(2));

    // Gain and frequency edits write their own field and text.
    d.Gain_ButtonClick_slot(1);
    ui->horizontalSlider_DB[1]->setValue(0);
    QCOMPARE(ui->lineEdit_EQ_DB[1]->text(), QStringLiteral("0.0"));
    // Switching from gain to frequency changes the slider's range and moves it from 0 to 155. The
    // payload list below has no entry for that move, only for the two deliberate edits.
    d.Freq_ButtonClick_slot(1);
    ui->horizontalSlider_DB[1]->setValue(1000);
    QCOMPARE(ui->lineEdit_EQ_Freq[1]->text(), QStringLiteral("1000"));
    // mid(1) skips the Q edit checked above. Each payload carries the edits made before it: the
    // last one still has gain 00 and Q 07 beside the new frequency 03 E8, which is 1000.
    QCOMPARE(zptest::sentPayloads(spy).mid(1), (QList<QByteArray>{zptest::hexBytes("09 35 01 00 07 00 9B"),
                                                      zptest::hexBytes("09 35 01 00 07 03 E8")}));
}

// Selecting a quantity gives the slider a new range and value, which Qt reports as value changes.
// These must not reach the records or the console.
void TestFeedBackDialog::selectionSendsNothing()
{
    A::feedBackParams[0].notchFreq[2] = 512;
    A::feedBackParams[0].notchGain[2] = 100;
    FeedBackDialog d(A::feedBackChannel1);
    Ui_FeedBackDialog *ui = d.form();
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    ui->lineEdit_EQ_Freq[2]->click();
    QCOMPARE(ui->horizontalSlider_DB[2]->minimum(), 20);
    QCOMPARE(ui->horizontalSlider_DB[2]->maximum(), 20000);
    QCOMPARE(ui->horizontalSlider_DB[2]->value(), 512);
    QVERIFY(ui->lineEdit_EQ_Freq[2]->styleSheet().contains(selectedLook));
    QVERIFY(ui->lineEdit_EQ_DB[2]->styleSheet().contains(unselectedLook));
    QVERIFY(ui->lineEdit_EQ_Q[2]->styleSheet().contains(unselectedLook));
    // This direction is the delicate one. The slider stands at 512 and the gain range ends at 120,
    // so Qt clamps the value when the range shrinks. Were that taken for an edit, 120 would
    // overwrite the stored 512 or 100.
    ui->lineEdit_EQ_DB[2]->click();
    QCOMPARE(ui->horizontalSlider_DB[2]->maximum(), 120);
    QCOMPARE(ui->horizontalSlider_DB[2]->value(), 100);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(A::feedBackParams[0].notchFreq[2], 512);
    QCOMPARE(A::feedBackParams[0].notchGain[2], 100);
}

// The frequency button of band 4 keeps its form style whether selected or not, unlike the other
// value buttons tested here. Its selection still works, so code must ask selection() and not judge
// by the button's look.
void TestFeedBackDialog::band4FrequencyKeepsFormLook()
{
    FeedBackDialog d(A::feedBackChannel1);
    QPushButton *f4 = d.form()->lineEdit_EQ_Freq[3];
    const QString formLook = f4->styleSheet();
    d.show();
    QCOMPARE(f4->styleSheet(), formLook);
    f4->click();
    QCOMPARE(d.selection(3), 1);
    QCOMPARE(f4->styleSheet(), formLook);
    d.form()->lineEdit_EQ_Q[3]->click();
    QCOMPARE(f4->styleSheet(), formLook);
    // The form's style contains neither colour, which shows that the equal styles above do not
    // come from a form look that happens to match one of the two states.
    QVERIFY(!formLook.contains(selectedLook) && !formLook.contains(unselectedLook));
    QVERIFY(d.form()->lineEdit_EQ_DB[3]->styleSheet().contains(unselectedLook));
}

void TestFeedBackDialog::receivedWhileHiddenWaitsForShow()
{
    FeedBackDialog d(A::feedBackChannel1);
    Ui_FeedBackDialog *ui = d.form();
    d.show();
    d.close();
    zptest::consoleSays({MSG_MAIN_ASSIGN, A::feedBackChannel1, 0, 127});
    zptest::consoleSays(zptest::codeMessageWith([] { A::feedBackParams[0].notchGain[0] = 10; }, MSG_EQ_BAND,
                                                A::feedBackChannel1, 0));
    // While the dialog is closed, its controls keep the state of the last show. The next show
    // reads the store again and brings in both changes, with raw gain 10 appearing as -5.0.
    QCOMPARE(ui->toolButton_MAIN->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    QCOMPARE(ui->lineEdit_EQ_DB[0]->text(), QStringLiteral("-60.0"));
    d.show();
    QCOMPARE(ui->toolButton_MAIN->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    QCOMPARE(ui->lineEdit_EQ_DB[0]->text(), QStringLiteral("-5.0"));
}

void TestFeedBackDialog::receivedBandFollowsSelection()
{
    FeedBackDialog d(A::feedBackChannel1);
    Ui_FeedBackDialog *ui = d.form();
    d.show();
    d.QVAL_ButtonClick_slot(2);
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    FeedBack_Param &r = A::feedBackParams[0];
    // The band message brings gain 20, Q 40 and frequency 02 BC, which is 700. All three texts
    // change, but the slider follows only the selected quantity, here Q, and so goes to 40.
    zptest::consoleSays({MSG_EQ_BAND, A::feedBackChannel1, 2, 20, 40, 0x02, 0xBC});
    QCOMPARE(ui->horizontalSlider_DB[2]->value(), 40);
    QCOMPARE(ui->lineEdit_EQ_DB[2]->text(), QStringLiteral("-10.0"));
    QCOMPARE(ui->lineEdit_EQ_Q[2]->text(), QStringLiteral("20.0"));
    QCOMPARE(ui->lineEdit_EQ_Freq[2]->text(), QStringLiteral("700"));
    QCOMPARE(spy.count(), 0);
    // Moving the slider by hand afterwards edits and sends again.
    ui->horizontalSlider_DB[2]->setValue(41);
    QCOMPARE(r.notchQ[2], 41);
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{zptest::hexBytes("09 35 02 14 29 02 BC")}));
}

// The value column is the index counted from 0, while the button names count from 1. SUB4 is
// therefore 3 and CH32 is 31.
void TestFeedBackDialog::receivedChangesRefreshButtons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("button");
    QTest::newRow("main") << int(MSG_MAIN_ASSIGN) << 0 << "toolButton_MAIN";
    QTest::newRow("SUB4") << int(MSG_SUB_ASSIGN) << 3 << "toolButton_SUB_4";
    QTest::newRow("AUX1") << int(MSG_AUX_SEND_LEVEL) << 0 << "toolButton_AUX1";
    QTest::newRow("CH32") << int(MSG_FEEDBACK_CHANNEL) << 31 << "toolButton_CH_32";
    QTest::newRow("band switch 6") << int(MSG_FEEDBACK_PEQ_SWITCH) << 5 << "toolButton_SW_6";
}

void TestFeedBackDialog::receivedChangesRefreshButtons()
{
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(QString, button);
    FeedBackDialog d(A::feedBackChannel1);
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    auto *b = d.findChild<QToolButton *>(button);
    // The button must start in the off look, otherwise the on look checked later could have been
    // there before the message.
    QCOMPARE(b->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    // The source switch names the input and the suppressor.
    const bool source = code == MSG_FEEDBACK_CHANNEL;
    // The source switch has no suppressor channel in its second byte, so its branch leaves ch
    // unused and always addresses suppressor 0. The other codes put the channel second and the
    // index third.
    auto message = [&](int ch, int v) {
        return source ? zptest::payloadOf({code, value, 0, v}) : zptest::payloadOf({code, ch, value, v});
    };
    zptest::consoleSays(message(A::feedBackChannel1, 127));
    QVERIFY(b->styleSheet().contains("rgb(41, 83, 41)"));
    // Another channel's switch and another code change nothing shown.
    if (source) {
        // Switches the neighbouring input off: for CH32 the message names input 30 while the
        // button shows input 31. A handler that ignored the input number would turn the button off
        // here.
        zptest::consoleSays({code, value - 1, 0, 0});
    } else {
        zptest::consoleSays(message(A::feedBackChannel2, 0));
        zptest::consoleSays(message(A::feedBackChannel1 - 1, 0));
    }
    zptest::consoleSays({MSG_FADER, A::feedBackChannel1, 0});
    QVERIFY(b->styleSheet().contains("rgb(41, 83, 41)"));
    QCOMPARE(spy.count(), 0);
}

// The store takes the change for the second suppressor, as its mainAssign shows, but a dialog
// bound to the first must go on showing its own record.
void TestFeedBackDialog::secondSuppressorShowsOwnRecord()
{
    FeedBackDialog d(A::feedBackChannel1);
    d.show();
    zptest::consoleSays({MSG_MAIN_ASSIGN, A::feedBackChannel2, 0, 127});
    zptest::consoleSays(zptest::codeMessageWith([] { A::feedBackParams[1].notchGain[0] = 0; }, MSG_EQ_BAND,
                                                A::feedBackChannel2, 0));
    QCOMPARE(A::feedBackParams[1].mainAssign, 127);
    QCOMPARE(d.form()->toolButton_MAIN->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    QCOMPARE(d.form()->lineEdit_EQ_DB[0]->text(), QStringLiteral("-60.0"));
}

void TestFeedBackDialog::outOfRangeIndicesIgnored_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("value");
    // Whether the store refuses it with a debug line; the others it may
    // take, but the dialog has no control for them.
    QTest::addColumn<bool>("refused");
    QTest::newRow("band 6") << 0 << int(MSG_EQ_BAND) << 6 << true;
    QTest::newRow("band 255") << 0 << int(MSG_EQ_BAND) << 255 << true;
    // A message byte cannot be negative. The test masks the value with 0xff, so this row arrives
    // at the store as 255.
    QTest::newRow("band -1") << 0 << int(MSG_EQ_BAND) << -1 << true;
    QTest::newRow("group 4") << 0 << int(MSG_SUB_ASSIGN) << 4 << true;
    QTest::newRow("aux 8 on ZP32") << 0 << int(MSG_AUX_SEND_LEVEL) << 8 << true;
    QTest::newRow("aux 5 on ZP24") << 1 << int(MSG_AUX_SEND_LEVEL) << 5 << false;
    QTest::newRow("aux 4 on ZP20") << 2 << int(MSG_AUX_SEND_LEVEL) << 4 << false;
    QTest::newRow("switch 7") << 0 << int(MSG_FEEDBACK_PEQ_SWITCH) << 7 << true;
    QTest::newRow("input 32 on ZP32") << 0 << int(MSG_FEEDBACK_CHANNEL) << 32 << false;
    QTest::newRow("input 16 on ZP20") << 2 << int(MSG_FEEDBACK_CHANNEL) << 16 << false;
    QTest::newRow("input 200") << 0 << int(MSG_FEEDBACK_CHANNEL) << 200 << false;
}

void TestFeedBackDialog::outOfRangeIndicesIgnored()
{
    QFETCH(int, model);
    QFETCH(int, code);
    QFETCH(int, value);
    QFETCH(bool, refused);
    zptest::resetStore(model);
    fillSuppressors();
    // All inputs and two of the auxes already hold 127, the value the messages carry, so a message
    // that the store accepts for one of them repeats what is there.
    for (Input_Param &r : A::inputParams)
        r.feedBackAssign[0] = 127;
    A::feedBackParams[0].auxSendLevel[4] = A::feedBackParams[0].auxSendLevel[5] = 127;
    FeedBackDialog d(A::feedBackChannel1);
    d.show();
    QList<QString> before;
    // Style sheets of all child widgets are collected, hidden ones included. The child order does
    // not change between the two collections, so comparing the lists finds a change in any widget.
    for (QWidget *w : d.findChildren<QWidget *>())
        before << w->styleSheet();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    zptest::turnOnDebugLines();
    if (refused)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ignored .* outside"));
    if (code == MSG_FEEDBACK_CHANNEL)
        zptest::consoleSays({code, value, 0, 127});
    else if (code == MSG_EQ_BAND)
        zptest::consoleSays({code, A::feedBackChannel1, value & 0xff, 127, 10, 0x03, 0xE8});
    else
        zptest::consoleSays({code, A::feedBackChannel1, value & 0xff, 127});
    QList<QString> after;
    for (QWidget *w : d.findChildren<QWidget *>())
        after << w->styleSheet();
    QCOMPARE(after, before);
    QCOMPARE(spy.count(), 0);
    // The dialog still works.
    zptest::consoleSays(zptest::codeMessageWith([] {}, MSG_EQ_BAND, A::feedBackChannel1, 5));
    d.form()->horizontalSlider_DB[5]->setValue(3);
    QCOMPARE(spy.count(), 1);
}

void TestFeedBackDialog::hideClearsShown_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("close") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("hide") << 2;
}

// The dialog can go away through close(), through Escape, which QDialog handles as a reject, or
// through a plain hide(). Each way has to clear isShown, because a message that arrives afterwards
// must wait for the next show.
void TestFeedBackDialog::hideClearsShown()
{
    QFETCH(int, how);
    FeedBackDialog d(A::feedBackChannel1);
    d.show();
    QVERIFY(d.isShown());
    if (how == 0)
        d.close();
    else if (how == 1)
        QTest::keyClick(&d, Qt::Key_Escape);
    else
        d.hide();
    QVERIFY(!d.isVisible());
    QVERIFY(!d.isShown());
    zptest::consoleSays({MSG_SUB_ASSIGN, A::feedBackChannel1, 0, 127});
    QCOMPARE(d.form()->toolButton_SUB[0]->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    d.show();
    QVERIFY(d.isShown());
    QCOMPARE(d.form()->toolButton_SUB[0]->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
}

// With the Chinese file loaded, the gain label has half-width brackets, where the form's own text
// has full-width ones. This tells a translated label from one that was never updated.
void TestFeedBackDialog::textsChinese()
{
    Language zh(":/translations/ch.qm");
    FeedBackDialog d(A::feedBackChannel1);
    d.retranslate();
    QCOMPARE(d.windowTitle(), QStringLiteral("反馈抑制"));
    QCOMPARE(d.form()->label_OUT->text(), QStringLiteral("派送开关"));
    QCOMPARE(d.form()->label_CH->text(), QStringLiteral("开关源"));
    QCOMPARE(d.form()->label_FB->text(), QStringLiteral("啸叫点"));
    QCOMPARE(d.form()->label_T_GAIN->text(), QStringLiteral("增益(dB)："));
    QCOMPARE(d.form()->toolButton_CH[0]->text(), QStringLiteral("通道1"));
    QCOMPARE(d.form()->toolButton_SUB[3]->text(), QStringLiteral("编组4"));
    QCOMPARE(d.form()->toolButton_AUX[6]->text(), QStringLiteral("辅助7/8"));
    QCOMPARE(d.form()->toolButton_MAIN->text(), QStringLiteral("主输出"));
}

void TestFeedBackDialog::textsEnglish()
{
    // The ZP24 is used because its AUX buttons are all pairs, from AUX1/2 to AUX9/10, and its last
    // channel button is index 23.
    zptest::resetStore(1);
    FeedBackDialog d(A::feedBackChannel1);
    {
        Language en(":/translations/en.qm");
        d.retranslate();
        QCOMPARE(d.windowTitle(), QStringLiteral("Feedback"));
        QCOMPARE(d.form()->label_T_GAIN->text(), QStringLiteral("Gain(dB)："));
        QCOMPARE(d.form()->label_T_FREQ->text(), QStringLiteral("Freq(Hz)："));
        QCOMPARE(d.form()->label_CH->text(), QStringLiteral("SOURCE"));
        QCOMPARE(d.form()->label_FB->text(), QStringLiteral("FEEDBACK"));
        QCOMPARE(d.form()->label_OUT->text(), QStringLiteral("SEND"));
        QCOMPARE(d.form()->toolButton_CH[23]->text(), QStringLiteral("CH24"));
        QCOMPARE(d.form()->toolButton_SUB[0]->text(), QStringLiteral("SUB1"));
        QCOMPARE(d.form()->toolButton_AUX[0]->text(), QStringLiteral("AUX1/2"));
        QCOMPARE(d.form()->toolButton_AUX[4]->text(), QStringLiteral("AUX9/10"));
        QCOMPARE(d.form()->toolButton_MAIN->text(), QStringLiteral("Main"));
        // Texts that retranslate leaves alone keep the form's.
        QCOMPARE(d.form()->label_T_Q->text(), QStringLiteral("Q："));
        QCOMPARE(d.form()->toolButton_SW[6]->text(), QStringLiteral("AUTO"));
    }
    d.retranslate();
    QCOMPARE(d.windowTitle(), QStringLiteral("反馈抑制"));
    // Without a translator the source string is shown. It differs from the text in the Chinese
    // translation that textsChinese expects, so the two Chinese states can be told apart.
    QCOMPARE(d.form()->label_OUT->text(), QStringLiteral("发送开关"));
}

// The main window's dialog follows the console through the dispatcher.
void TestFeedBackDialog::consoleChangesThroughWindow()
{
    zptest::DispatchWindow linked;
    auto *d = linked.window.findChild<FeedBackDialog *>();
    QVERIFY(d);
    QSignalSpy spy(d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    d->show();
    QCOMPARE(d->form()->lineEdit_EQ_DB[0]->text(), QStringLiteral("-60.0"));
    // The payload passes through the dispatcher as raw bytes: code 28h, channel 35h, switch index
    // 2 and 7Fh for on.
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("28 35 02 7f")), ReceiveDispatch::Handled);
    QVERIFY(d->form()->toolButton_SW[2]->styleSheet().contains("border-radius: 4px"));
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("27 09 00 7f")), ReceiveDispatch::Handled);
    QCOMPARE(d->form()->toolButton_CH[9]->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    // Band index 5 gets gain 0, Q 0Ah and frequency 01 F4, shown as 0.0, 5.0 and 500. The slider
    // reads 0 because gain is still the selected quantity after the show.
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("09 35 05 00 0a 01 f4")), ReceiveDispatch::Handled);
    QCOMPARE(d->form()->lineEdit_EQ_DB[5]->text(), QStringLiteral("0.0"));
    QCOMPARE(d->form()->lineEdit_EQ_Q[5]->text(), QStringLiteral("5.0"));
    QCOMPARE(d->form()->lineEdit_EQ_Freq[5]->text(), QStringLiteral("500"));
    QCOMPARE(d->form()->horizontalSlider_DB[5]->value(), 0);
    // Changes from the console must not be sent back to it, even though the last one moved a
    // slider.
    QCOMPARE(spy.count(), 0);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// and not in a header. Without it the class's meta-object code would be missing at link time.
ZP_TEST_MAIN(TestFeedBackDialog)
#include "tst_feedbackdialog.moc"
