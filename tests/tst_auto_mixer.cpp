// Automatic-mixer dialog: form and slot buttons per model, assigning and
// taking out channels, clearing groups, the switch, console changes, texts.
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "alldata.h"
#include "auto_mixer.h"
#include "auto_mixerform.h"
#include "channelsections.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "framespy.h"
#include "storeimage.h"
#include "storeredraw.h"
#include "testutil.h"

using A = AllData;

namespace {

// Checks the automatic-mixer dialog against the shared AllData store and against the payloads it
// emits through CommunicationWrite. A test resets the store, builds an Auto_Mixer, drives it with
// clicks, double-clicks or console messages, and then compares button texts, list rows, store
// slots and sent bytes. The store is static and building the dialog empties the slots, so the
// model must be set before construction, while slot values a test wants to see are written after
// it and before show(). Buttons are numbered from 1 as in their object names, whereas slots and
// channels count from 0 and an empty slot holds 100.
QToolButton *mix(Auto_Mixer &d, int n)
{
    return d.findChild<QToolButton *>(QStringLiteral("toolButton_Mix%1").arg(n));
}

// Exact matching keeps "CH1" from also finding CH10 to CH19. Hidden rows are still found, since a
// taken channel's row stays in the list; a text without a row gives null, which the callers here
// do not test for.
QListWidgetItem *row(Auto_Mixer &d, const QString &text)
{
    const QList<QListWidgetItem *> found = d.form()->listWidget_CH->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks on the viewport, not the list, because item rectangles are in viewport coordinates. The
// item must be a visible row.
void doubleClick(Auto_Mixer &d, QListWidgetItem *item)
{
    QListWidget *list = d.form()->listWidget_CH;
    // Scrolling comes before the rectangle is read: scrolling moves the row, and a point taken
    // earlier could lie on another row or outside the viewport.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A real double-click: press and release, then the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Compares the whole style sheet text, so a button whose sheet differs in any character counts as
// not selected.
bool selectedLook(QToolButton *b)
{
    return b->styleSheet() == QString::fromLatin1(ChannelSections::typeSelectedStyle);
}

// Builds the clear message of one group: F2 F8, the group number 1 or 2, then one byte of 100 for
// each slot. Group 2 of a ZP20 gives F2 F8 02 followed by eight bytes of 64 hex, 11 bytes in all.
QByteArray groupClear(int group, int slotCount)
{
    QByteArray p = zptest::hexBytes("F2 F8");
    p.append(char(group));
    p.append(slotCount, char(100));
    return p;
}

} // namespace

class TestAutoMixer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so each starts from model
    // 0, the ZP32. Tests for another model reset the store again before they build the dialog.
    void init() { zptest::resetStore(0); }

    void formLayout();
    void listLook_data();
    void listLook();
    void slotButtonsPerModel_data();
    void slotButtonsPerModel();
    void constructionEmptiesSlots();
    void openingSendsNothing();
    void assignAndTakeOutExample();
    void doubleClickNeedsEmptyChosenSlot();
    void selectingRowSendsNothing();
    void clearGroups_data();
    void clearGroups();
    void switchOnAndOff();
    void refreshFromStore();
    void slotNamingNoRowShowsEmpty_data();
    void slotNamingNoRowShowsEmpty();
    void synchronizedCodes_data();
    void synchronizedCodes();
    void texts();
    void consoleChangesThroughWindow();
};

// Reads the form without showing it, so these are the geometries and texts right after
// construction with no translator installed.
void TestAutoMixer::formLayout()
{
    Auto_Mixer d;
    Ui_Auto_Mixer *ui = d.form();
    QCOMPARE(d.objectName(), QStringLiteral("Auto_Mixer"));
    QCOMPARE(d.size(), QSize(1058, 490));
    QCOMPARE(d.minimumSize(), QSize(519, 0));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(ui->label->geometry(), QRect(60, 10, 100, 40));
    QCOMPARE(ui->label_2->geometry(), QRect(60, 250, 100, 40));
    QCOMPARE(ui->label->font().pointSize(), 18);
    QCOMPARE(ui->toolButton_Clear_X->geometry(), QRect(660, 190, 100, 40));
    QCOMPARE(ui->toolButton_Clear_Y->geometry(), QRect(660, 430, 100, 40));
    QCOMPARE(ui->toolButton_Switch->geometry(), QRect(790, 10, 100, 40));
    QCOMPARE(ui->scrollArea->geometry(), QRect(790, 70, 251, 321));
    QVERIFY(ui->scrollArea->widgetResizable());
    QCOMPARE(ui->gridLayout->contentsMargins(), QMargins(3, 3, 3, 3));
    QVERIFY(ui->scrollArea->verticalScrollBar()->styleSheet().contains("width: 12px"));
    // Six columns 120 apart, three rows per group.
    const QPoint expected[] = {{60, 70}, {660, 70}, {60, 130}, {420, 190}, {60, 310}, {660, 310}, {420, 430}};
    // Button numbers in the order of expected[]. Number 16 is the fourth in the third row of group
    // X: 60 + 3 * 120 = 420 across and 70 + 2 * 60 = 190 down. Number 17 opens group Y at 310.
    const int numbers[] = {1, 6, 7, 16, 17, 22, 32};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(mix(d, numbers[i])->geometry(), QRect(expected[i], QSize(100, 40)));
    QCOMPARE(ui->toolButton_Clear_X->text(), QStringLiteral("Clear"));
    QCOMPARE(ui->label->text(), QStringLiteral("X:"));
    QCOMPARE(ui->label_2->text(), QStringLiteral("Y:"));
    QCOMPARE(mix(d, 5)->text(), QStringLiteral("X"));
    QCOMPARE(d.windowTitle(), QStringLiteral("自动混音"));
    // -1 stands for no chosen slot, the state until a slot button is clicked.
    QCOMPARE(d.currentSlotIndex(), -1);
}

// The channel list as it shows: rgb(60, 60, 60) with white text, and no
// light colour of the platform around it or in its scroll bar.
void TestAutoMixer::listLook_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the list's background") << "background";
    QTest::newRow("the frame around the list") << "frame";
    QTest::newRow("the list's scroll bar") << "scroll bar";
}

// Takes one pixel per row from a picture of the shown dialog, so style sheet, palette and platform
// style are judged together as they are painted.
void TestAutoMixer::listLook()
{
    QFETCH(QString, where);
    Auto_Mixer d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QListWidget *list = d.form()->listWidget_CH;
    QScrollBar *bar = list->verticalScrollBar();
    // With 32 channels the rows overflow the list. The scroll bar row samples a pixel on the bar,
    // which would mean nothing if the bar were not shown.
    QVERIFY(bar->isVisible());
    QCOMPARE(list->palette().color(QPalette::Text), QColor(255, 255, 255));
    // The point is in dialog coordinates. The frame sample lies 2 pixels left of the list itself,
    // and the scroll bar sample near the bar's lower end, above a square as high as the bar is
    // wide.
    QPoint at;
    if (where == "background")
        at = list->viewport()->mapTo(&d, QPoint(list->viewport()->width() - 20, list->viewport()->height() / 2));
    else if (where == "frame")
        at = list->mapTo(&d, QPoint(-2, list->height() / 2));
    else
        at = bar->mapTo(&d, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    const QColor seen = d.grab().toImage().pixelColor(at);
    if (where == "background")
        QCOMPARE(seen, QColor(60, 60, 60));
    // Applies to all three places: lightness runs from 0 to 255, so below 128 is the dark half.
    // The background must also match its exact colour above.
    QVERIFY2(seen.lightness() < 128, qPrintable(seen.name()));
}

// The position in each list is the slot index and the value is the button number. The smaller
// models skip the end of group X, so slot 12 of a ZP24 is button 17 and slot 8 of a ZP20 is button
// 17 too.
void TestAutoMixer::slotButtonsPerModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("visible"); // button numbers of slotCount 0, 1, ...
    QTest::newRow("ZP32") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    QTest::newRow("ZP24") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    QTest::newRow("ZP20") << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 20, 21, 22, 23, 24};
}

void TestAutoMixer::slotButtonsPerModel()
{
    QFETCH(int, model);
    QFETCH(QList<int>, visible);
    zptest::resetStore(model);
    Auto_Mixer d;
    d.show();
    for (int n = 1; n <= 32; ++n)
        QCOMPARE(mix(d, n)->isVisible(), visible.contains(n));
    // Slot indices run without a gap across both groups although the button numbers jump, so the
    // mapping is checked slot by slot.
    for (int s = 0; s < visible.size(); ++s)
        QCOMPARE(d.slotButton(s), mix(d, visible.at(s)));
    // One past the last slot and -1 both give null, so a caller can tell a slot the model does not
    // have.
    QVERIFY(!d.slotButton(visible.size()));
    QVERIFY(!d.slotButton(-1));
    QCOMPARE(d.form()->listWidget_CH->count(), A::lastInputChannel + 1);
    QCOMPARE(d.form()->listWidget_CH->item(0)->text(), QStringLiteral("CH1"));
    QCOMPARE(d.form()->listWidget_CH->item(A::lastInputChannel)->text(),
             QStringLiteral("CH%1").arg(A::lastInputChannel + 1));
    // Clicking a hidden button by code makes no slot current.
    mix(d, 32)->click();
    // Button 32 is slot 31 on the ZP32. On the other models it belongs to no slot, so the click
    // leaves the choice at -1.
    QCOMPARE(d.currentSlotIndex(), model == 0 ? 31 : -1);
}

// Fills the store before the dialog exists: the constructor empties slots, their used marks and
// the channel's slot number, but keeps the switch value and shows it as on.
void TestAutoMixer::constructionEmptiesSlots()
{
    A::autoMixSlots[3] = 7;
    A::autoMixSlotUsed[3] = 1;
    A::inputParams[3].autoMixSlot = 9;
    A::autoMixOn = 127;
    Auto_Mixer d;
    QCOMPARE(A::autoMixSlots[3], 100);
    QCOMPARE(A::autoMixSlotUsed[3], 0);
    QCOMPARE(A::inputParams[3].autoMixSlot, 0);
    QCOMPARE(d.form()->toolButton_Switch->text(), QStringLiteral("开启"));
    QCOMPARE(d.form()->toolButton_Switch->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
}

void TestAutoMixer::openingSendsNothing()
{
    Auto_Mixer d;
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // Written after construction, which would have emptied it. The value 4 is a channel index and
    // shows as CH5.
    A::autoMixSlots[0] = 4;
    d.show();
    // Hiding and showing again refreshes the dialog a second time, which must be as silent as the
    // first.
    d.hide();
    d.show();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(mix(d, 1)->text(), QStringLiteral("CH5"));
}

// Follows one slot through choosing, assigning, a refused second assignment and taking out, with
// the bytes sent at each step.
void TestAutoMixer::assignAndTakeOutExample()
{
    zptest::resetStore(1);
    Auto_Mixer d;
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QTest::mouseClick(mix(d, 17), Qt::LeftButton);
    // A ZP24 has 12 slots per group, so button 17, the first of group Y, is slot 12.
    QCOMPARE(d.currentSlotIndex(), 12);
    QVERIFY(selectedLook(mix(d, 17)));
    QVERIFY(!selectedLook(mix(d, 1)));
    // Choosing an empty slot only changes the dialog's choice; a payload goes out first when a
    // channel is assigned.
    QCOMPARE(spy.count(), 0);

    // Assigning hides the row and does not delete it, so this pointer stays usable for the checks
    // after the channel is taken out.
    QListWidgetItem *ch5 = row(d, "CH5");
    doubleClick(d, ch5);
    // After F8 A0 come the group, the slot within the group and the channel: slot 12 is group 2,
    // slot 12 - 12 = 0, and CH5 is channel 4.
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{zptest::hexBytes("F8 A0 02 00 04")}));
    QVERIFY(ch5->isHidden());
    QCOMPARE(mix(d, 17)->text(), QStringLiteral("CH5"));
    QCOMPARE(A::autoMixSlots[12], 4);
    QCOMPARE(A::autoMixSlotUsed[12], 1);
    // The record of the channel, not of the slot, takes the assignment. 160 is the A0 of the
    // message, and the slot number here counts within the group, hence 0 for slot 12.
    QCOMPARE(A::inputParams[4].autoMixFlag, 160);
    QCOMPARE(A::inputParams[4].autoMixGroup, 2);
    QCOMPARE(A::inputParams[4].autoMixSlot, 0);

    // The slot does not move on: a second double-click does nothing.
    doubleClick(d, row(d, "CH6"));
    QCOMPARE(spy.count(), 1);

    // Clicking the button again empties the slot at once.
    QTest::mouseClick(mix(d, 17), Qt::LeftButton);
    // Taking out uses the assign message with 64 hex, which is 100, in place of the channel.
    // mid(1) skips the assignment checked above.
    QCOMPARE(zptest::sentPayloads(spy).mid(1), (QList<QByteArray>{zptest::hexBytes("F8 A0 02 00 64")}));
    QVERIFY(!ch5->isHidden());
    QCOMPARE(mix(d, 17)->text(), QStringLiteral("X"));
    QCOMPARE(A::autoMixSlots[12], 100);
    QCOMPARE(A::autoMixSlotUsed[12], 0);

    // A group-X slot: slot 3 of a ZP24 is group 1, slot 3.
    mix(d, 4)->click();
    doubleClick(d, row(d, "CH12"));
    // CH12 is channel 11, sent as 0B.
    QCOMPARE(zptest::sentPayloads(spy).last(), zptest::hexBytes("F8 A0 01 03 0B"));
}

// Walks through the two cases in which a double-click must do nothing, no slot chosen and a chosen
// slot already holding a channel, with successful assignments between them to show the path still
// works.
void TestAutoMixer::doubleClickNeedsEmptyChosenSlot()
{
    Auto_Mixer d;
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // No slot chosen yet.
    doubleClick(d, row(d, "CH1"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!row(d, "CH1")->isHidden());
    for (int s = 0; s < 32; ++s)
        QCOMPARE(A::autoMixSlots[s], 100);

    // A chosen slot that holds a channel.
    QCOMPARE(zptest::consoleSays(zptest::hexBytes("F8 A0 01 02 09")), ReceiveDispatch::Handled);
    QCOMPARE(mix(d, 3)->text(), QStringLiteral("CH10"));
    // Slot 5 is empty, so this only chooses it and the double-click after it sends the first
    // payload.
    d.allButton_AutoMixGroup(5);
    doubleClick(d, row(d, "CH1"));
    QCOMPARE(spy.count(), 1);
    d.allButton_AutoMixGroup(2); // takes CH10 out
    QCOMPARE(spy.count(), 2);
    // One call both chose slot 2 and emptied it, so the slot is now chosen and empty and takes
    // CH10 back.
    doubleClick(d, row(d, "CH10"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(mix(d, 3)->text(), QStringLiteral("CH10"));
    // Slot 2 is still chosen but full again. CH2 is refused: no payload, the same button text, and
    // its row stays in the list.
    doubleClick(d, row(d, "CH2"));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(mix(d, 3)->text(), QStringLiteral("CH10"));
    QVERIFY(!row(d, "CH2")->isHidden());
}

// An empty slot is chosen first, so a mere row selection treated as an assignment would show up as
// a payload and a changed button text. Selection is tried both by code and by mouse.
void TestAutoMixer::selectingRowSendsNothing()
{
    Auto_Mixer d;
    d.show();
    d.allButton_AutoMixGroup(0);
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    d.form()->listWidget_CH->setCurrentRow(3);
    QTest::mouseClick(d.form()->listWidget_CH->viewport(), Qt::LeftButton, Qt::NoModifier,
                      d.form()->listWidget_CH->visualItemRect(row(d, "CH7")).center());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(mix(d, 1)->text(), QStringLiteral("X"));
}

// The count is the number of slots in one group: 16 on the ZP32, 12 on the ZP24 and 8 on the ZP20.
// Empty groups are included because the clear message goes out for them as well.
void TestAutoMixer::clearGroups_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("groupY");
    QTest::addColumn<bool>("inUse");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("ZP32 X in use") << 0 << false << true << 16;
    QTest::newRow("ZP32 X empty") << 0 << false << false << 16;
    QTest::newRow("ZP20 Y in use") << 2 << true << true << 8;
    QTest::newRow("ZP20 Y empty") << 2 << true << false << 8;
    QTest::newRow("ZP24 Y in use") << 1 << true << true << 12;
}

void TestAutoMixer::clearGroups()
{
    QFETCH(int, model);
    QFETCH(bool, groupY);
    QFETCH(bool, inUse);
    QFETCH(int, slotCount);
    zptest::resetStore(model);
    Auto_Mixer d;
    // Halving the last input index gives the last slot of group X. On the ZP32 31 / 2 = 15, so
    // group Y starts at slot 16; on the ZP20 15 / 2 = 7, so it starts at 8.
    const int h = A::lastInputChannel / 2;
    const int first = groupY ? h + 1 : 0;
    const int other = groupY ? 0 : h + 1;
    // The first and the last slot of the group are filled, so a clear that stops one slot short is
    // noticed.
    if (inUse) {
        A::autoMixSlots[first] = 2;
        A::autoMixSlots[first + slotCount - 1] = 7;
    }
    A::autoMixSlots[other] = 3; // the other group keeps its slot
    d.show();
    // Copied after show(), so the comparison at the end covers only what the clear button does.
    const Input_Param before = A::inputParams[other];
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    (groupY ? d.form()->toolButton_Clear_Y : d.form()->toolButton_Clear_X)->click();
    // Exactly one message goes out, and it is the same for a group in use and an empty one.
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{groupClear(groupY ? 2 : 1, slotCount)}));
    for (int s = first; s < first + slotCount; ++s) {
        QCOMPARE(A::autoMixSlots[s], 100);
        QCOMPARE(A::autoMixSlotUsed[s], 0);
        QCOMPARE(d.slotButton(s)->text(), QStringLiteral("X"));
    }
    // Channels 2 and 7 show again as CH3 and CH8. Without a group in use they were never hidden,
    // so the check holds for those rows too. CH4 stays hidden because the other group still holds
    // channel 3.
    QVERIFY(!row(d, "CH3")->isHidden());
    QVERIFY(!row(d, "CH8")->isHidden());
    QVERIFY(row(d, "CH4")->isHidden());
    QCOMPARE(A::autoMixSlots[other], 3);
    QCOMPARE(d.slotButton(other)->text(), QStringLiteral("CH4"));
    // The channel records of the group as the clear message leaves them
    // (the receive dispatch's reading), the other group's as they were.
    for (int i = first; i < first + slotCount; ++i) {
        // The records touched are those whose index equals a slot of the group. Their slot field
        // takes that running index, so group Y of a ZP20 gives 8 to 15, unlike an assignment,
        // which stores the position within the group.
        QCOMPARE(A::inputParams[i].autoMixFlag, int(AUTOMIX_ASSIGN));
        QCOMPARE(A::inputParams[i].autoMixGroup, groupY ? 2 : 1);
        QCOMPARE(A::inputParams[i].autoMixSlot, i);
    }
    QCOMPARE(A::inputParams[other].autoMixGroup, before.autoMixGroup);
}

void TestAutoMixer::switchOnAndOff()
{
    Auto_Mixer d;
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QToolButton *sw = d.form()->toolButton_Switch;
    // The button text names the present state rather than what a click would do.
    QCOMPARE(sw->text(), QStringLiteral("关闭"));
    QCOMPARE(sw->styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
    sw->click();
    QCOMPARE(A::autoMixOn, 127);
    QCOMPARE(sw->text(), QStringLiteral("开启"));
    QCOMPARE(sw->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
    sw->click();
    QCOMPARE(A::autoMixOn, 0);
    QCOMPARE(sw->text(), QStringLiteral("关闭"));
    // The switch sends F8 A1 with 7F, which is 127, for on and 00 for off, one message per click.
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{zptest::hexBytes("F8 A1 7F"), zptest::hexBytes("F8 A1 00")}));
    // Any stored non-zero value counts as on.
    A::autoMixOn = 1;
    // The click tests for non-zero instead of comparing with 127, so a stored 1 switches to 0.
    sw->click();
    QCOMPARE(A::autoMixOn, 0);
}

void TestAutoMixer::refreshFromStore()
{
    Auto_Mixer d;
    // Chooses slot 20 before the dialog is first shown; the later refreshes must keep this choice.
    d.allButton_AutoMixGroup(20);
    // The first and last slot hold the last and first channel. Channel 0 is a real channel, so it
    // must not be read as an empty slot.
    A::autoMixSlots[0] = 31;
    A::autoMixSlots[31] = 0;
    A::autoMixOn = 127;
    d.show();
    QCOMPARE(mix(d, 1)->text(), QStringLiteral("CH32"));
    QCOMPARE(mix(d, 32)->text(), QStringLiteral("CH1"));
    QVERIFY(row(d, "CH32")->isHidden());
    QVERIFY(row(d, "CH1")->isHidden());
    // The test writes only the slots; the used marks are derived from them by the refresh in
    // show().
    QCOMPARE(A::autoMixSlotUsed[0], 1);
    QCOMPARE(A::autoMixSlotUsed[31], 1);
    QCOMPARE(d.form()->toolButton_Switch->text(), QStringLiteral("开启"));
    // The current slot and its highlight survive the refresh and a hide.
    QCOMPARE(d.currentSlotIndex(), 20);
    QVERIFY(selectedLook(mix(d, 21)));
    d.hide();
    // Changed while the dialog is hidden, so the new text and the returned row can only come from
    // the next show.
    A::autoMixSlots[0] = 100;
    d.show();
    QCOMPARE(d.currentSlotIndex(), 20);
    QVERIFY(selectedLook(mix(d, 21)));
    QCOMPARE(mix(d, 1)->text(), QStringLiteral("X"));
    QVERIFY(!row(d, "CH32")->isHidden());
}

// Values that differ from the empty mark 100 yet name no row of the list. On the ZP20 the rows are
// channels 0 to 15, so 16 is the first value past them.
void TestAutoMixer::slotNamingNoRowShowsEmpty_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("value");
    QTest::newRow("ZP20, input 17") << 2 << 16;
    QTest::newRow("ZP32, stereo channel") << 0 << 34;
    QTest::newRow("ZP32, 99") << 0 << 99;
    QTest::newRow("ZP32, 255") << 0 << 255;
    QTest::newRow("ZP32, -1") << 0 << -1;
}

void TestAutoMixer::slotNamingNoRowShowsEmpty()
{
    QFETCH(int, model);
    QFETCH(int, value);
    zptest::resetStore(model);
    Auto_Mixer d;
    A::autoMixSlots[1] = value;
    zptest::turnOnDebugLines();
    // Has to be set up before show(), which prints the line. Qt Test also fails the test when an
    // expected message does not come, so this checks that the slot is reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("auto-mixer slot 1 names no input"));
    d.show();
    QCOMPARE(mix(d, 2)->text(), QStringLiteral("X"));
    // The stored value is not counted as a use, and no row is hidden on its account.
    QCOMPARE(A::autoMixSlotUsed[1], 0);
    for (int c = 0; c <= A::lastInputChannel; ++c)
        QVERIFY(!d.form()->listWidget_CH->item(c)->isHidden());
    // The slot takes a channel like any empty one.
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    d.allButton_AutoMixGroup(1);
    // Choosing a slot that holds a channel would take it out and send. Silence here shows that the
    // unusable value is treated as empty.
    QCOMPARE(spy.count(), 0);
    doubleClick(d, row(d, "CH3"));
    QCOMPARE(zptest::sentPayloads(spy), (QList<QByteArray>{zptest::hexBytes("F8 A0 01 01 02")}));
}

// Each row gives a console message and what slot 5 (button 6) and the switch read after it. Slot 5
// starts with CH9, so rows with CH9 are messages that must leave it alone, such as the other
// group's clear or an EQ block, which shares the leading F2.
void TestAutoMixer::synchronizedCodes_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("slot6");
    QTest::addColumn<QString>("switchText");
    const QString on = QStringLiteral("开启"), off = QStringLiteral("关闭");
    QTest::newRow("auto-mix assign") << zptest::hexBytes("F8 A0 01 05 09") << QStringLiteral("CH10") << off;
    QTest::newRow("auto-mix switch") << zptest::hexBytes("F8 A1 7F") << QStringLiteral("CH9") << on;
    QTest::newRow("group block") << groupClear(1, 16) << QStringLiteral("X") << off;
    QTest::newRow("other group's block") << groupClear(2, 16) << QStringLiteral("CH9") << off;
    QTest::newRow("EQ block") << zptest::hexBytes("F2 09 05 00") + EqBlock::build(5) << QStringLiteral("CH9") << off;
    QTest::newRow("fader") << zptest::hexBytes("01 05 c8") << QStringLiteral("CH9") << off;
    QTest::newRow("EQ band") << zptest::hexBytes("09 05 00 50 10 0a 00") << QStringLiteral("CH9") << off;
}

// What a console message leaves in the store shows; hidden, the dialog
// shows it from its next show.
void TestAutoMixer::synchronizedCodes()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, slot6);
    QFETCH(QString, switchText);
    Auto_Mixer d;
    d.show();
    QSignalSpy spy(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    zptest::consoleSays(zptest::hexBytes("F8 A0 01 05 08"));
    QCOMPARE(mix(d, 6)->text(), QStringLiteral("CH9"));
    // The same message is played twice, first to the shown dialog and then to a hidden one, which
    // must keep its old text until it is shown.
    for (bool hidden : {false, true}) {
        // Captured before the message, so that the second pass starts from the same store as the
        // first.
        const StoreImage before = StoreImage::capture();
        if (hidden)
            d.hide();
        zptest::consoleSays(message);
        if (hidden) {
            QCOMPARE(mix(d, 6)->text(), QStringLiteral("CH9"));
            d.show();
        }
        QCOMPARE(mix(d, 6)->text(), slot6);
        QCOMPARE(d.form()->toolButton_Switch->text(), switchText);
        before.restore();
        // The second pass expects CH9 on the button before its show, so the shown dialog has to
        // follow the restored store first.
        StoreRedraw::redrawShown();
    }
    // What the console reports must not be sent back to it, in either pass.
    QCOMPARE(spy.count(), 0);
    // The dialog's own slotCount work again afterwards.
    d.allButton_AutoMixGroup(0);
    QCOMPARE(d.currentSlotIndex(), 0);
}

// retranslate() renews the fixed texts, while the switch text is set by a refresh or a click, so
// the two are checked separately.
void TestAutoMixer::texts()
{
    Auto_Mixer d;
    QToolButton *sw = d.form()->toolButton_Switch;
    {
        // The translator has to outlive its installation, so it is removed from the application
        // before the block ends and frees it.
        std::unique_ptr<QTranslator> en(new QTranslator);
        QVERIFY(en->load(QStringLiteral(":/translations/en.qm")));
        QCoreApplication::installTranslator(en.get());
        d.retranslate();
        QCOMPARE(d.windowTitle(), QStringLiteral("Automix"));
        QCOMPARE(sw->text(), QStringLiteral("关闭")); // follows at the next refresh
        d.refreshView();
        QCOMPARE(sw->text(), QStringLiteral("CLOSE"));
        sw->click();
        // A text without an entry in the loaded translation falls back to its source text.
        QCOMPARE(sw->text(), QStringLiteral("开启")); // no English entry
        QCOMPARE(d.form()->toolButton_Clear_X->text(), QStringLiteral("Clear"));
        QCOMPARE(mix(d, 1)->text(), QStringLiteral("X"));
        QCoreApplication::removeTranslator(en.get());
    }
    std::unique_ptr<QTranslator> zh(new QTranslator);
    QVERIFY(zh->load(QStringLiteral(":/translations/ch.qm")));
    QCoreApplication::installTranslator(zh.get());
    d.retranslate();
    QCOMPARE(d.windowTitle(), QStringLiteral("自动混音"));
    // The click in the English part left the switch on, so this one turns it off.
    sw->click();
    QCOMPARE(sw->text(), QStringLiteral("关闭"));
    QCoreApplication::removeTranslator(zh.get());
}

// The main window's dialog on show follows the console through the
// dispatcher and the window's redraw.
void TestAutoMixer::consoleChangesThroughWindow()
{
    // Builds a main window joined to a receive dispatch, so messages take the whole way to the
    // dialog instead of through the test's own helper.
    zptest::DispatchWindow linked;
    auto *d = linked.window.findChild<Auto_Mixer *>();
    QVERIFY(d);
    d->show();
    QSignalSpy spy(d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("f8 a0 02 01 06")), ReceiveDispatch::Handled);
    // Group 2, slot 1 is slot 16 + 1 = 17 on the ZP32, which is button 18; channel 6 reads CH7.
    QCOMPARE(mix(*d, 18)->text(), QStringLiteral("CH7"));
    QVERIFY(row(*d, "CH7")->isHidden());
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("f8 a1 7f")), ReceiveDispatch::Handled);
    QCOMPARE(d->form()->toolButton_Switch->text(), QStringLiteral("开启"));
    // This clear message carries no slot bytes after the group number, and it still empties the
    // group.
    QCOMPARE(linked.dispatch.dispatch(QByteArray::fromHex("f2 f8 02")), ReceiveDispatch::Handled);
    QCOMPARE(mix(*d, 18)->text(), QStringLiteral("X"));
    QVERIFY(!row(*d, "CH7")->isHidden());
    QCOMPARE(spy.count(), 0);
}

// The test class is declared in this source file, so its generated meta-object code is included
// below; without it the test would not link.
ZP_TEST_MAIN(TestAutoMixer)
#include "tst_auto_mixer.moc"
