/*
 * Drives an IPv4 entry field with simulated keys and compares its displayed text, cursor and
 * selection with tables of expected results. The field shows right-aligned octets with spaced dots
 * between them, while its text() gives the plain address, so the tests read the display through
 * the base class. Key tests start from setText(), then place the cursor or selection, then press
 * the row's tokens one by one. Other tests cover keys reaching the parent, copying, setText()
 * formats and text that came in unformatted.
 */
#include <QtTest>

#include <QApplication>
#include <QClipboard>

#include "qlineeditip.h"
#include "testcore.h"

namespace {

// Four octets of three places and three separators of three characters make 4 * 3 + 3 * 3 = 21.
// Octets start at 0, 6, 12 and 18 and end at 3, 9, 15 and 21; the cursor numbers in the tables are
// read against this layout.
const QString kAddress = "192 . 168 .   1 .   1";
const QString kEmpty = "    .     .     .    ";

// Key tokens: a single character is typed as it is; "<L>", "<R>", "<BS>",
// "<DEL>", "<Ret>", "<Ent>", "<Esc>", "<Home>", "<End>" are those keys;
// "S" and "^" in front mean Shift and Ctrl.
void press(QWidget *w, QString token)
{
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // The size test lets a lone "S" or "^" be typed as itself. Shift is taken off before Ctrl, so
    // a token with both must put "S" first.
    if (token.size() > 1 && token.startsWith('S')) {
        mods |= Qt::ShiftModifier;
        token.remove(0, 1);
    }
    if (token.size() > 1 && token.startsWith('^')) {
        mods |= Qt::ControlModifier;
        token.remove(0, 1);
    }
    // "<Ins>" is a token too, used for Shift+Insert.
    static const QHash<QString, Qt::Key> named = {
        {"<L>", Qt::Key_Left},       {"<R>", Qt::Key_Right},    {"<BS>", Qt::Key_Backspace},
        {"<DEL>", Qt::Key_Delete},   {"<Ret>", Qt::Key_Return}, {"<Ent>", Qt::Key_Enter},
        {"<Esc>", Qt::Key_Escape},   {"<Home>", Qt::Key_Home},  {"<End>", Qt::Key_End},
        {"<Ins>", Qt::Key_Insert},
    };
    if (named.contains(token)) {
        QTest::keyClick(w, named.value(token), mods);
    } else {
        const QChar c = token.at(0);
        if (mods == Qt::NoModifier) {
            QTest::keyClick(w, c.toLatin1());
        } else {
            // Qt's key codes for letters are those of the capitals, so the character is raised
            // first: "^V" becomes Ctrl with Key_V. Without a modifier the character itself is
            // sent, which keeps its case.
            const Qt::Key key = Qt::Key(c.toUpper().unicode());
            QTest::keyClick(w, key, mods);
        }
    }
}

// A parent that records the keys that the field lets through.
class KeyParent : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt offers a key event to the parent when the child ignores it, so a count above 0 means
        // that the field let a key go.
        ++keys;
        event->ignore();
    }
};

} // namespace

class TestLineEditIP : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keys_data();
    void keys();
    void swallowedKeysStayInField();
    void copyReachesBase();
    void setTextFormats_data();
    void setTextFormats();
    void editsOfForeignText_data();
    void editsOfForeignText();
};

void TestLineEditIP::initTestCase()
{
    // The cursor positions in the tables hold just for this length, so a blank lost from a
    // constant shows up here first.
    QCOMPARE(kAddress.size(), 21);
    QCOMPARE(kEmpty.size(), 21);
}

void TestLineEditIP::keys_data()
{
    // A cursor or selStart of -1 means that the step is left out and the cursor stays where
    // setText() put it. "shown" is the formatted display, and "selected" is what is still selected
    // at the end.
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<QString>("selected");
    const QString a = "192.168.1.1";
    using L = QStringList;

    // Typing and walking on.
    QTest::newRow("192") << "" << -1 << -1 << 0 << L{"1", "9", "2"} << "192 .     .     .    " << 3 << "";
    // The dot moves from 3 to 9, the right end of the empty second octet, since digits enter at
    // the right. With a filled octet ahead the cursor stops before its first digit instead.
    QTest::newRow("192 then dot") << "" << -1 << -1 << 0 << L{"1", "9", "2", "."}
                                  << "192 .     .     .    " << 9 << "";
    QTest::newRow("192 then blank") << "" << -1 << -1 << 0 << L{"1", "9", "2", " "}
                                    << "192 .     .     .    " << 9 << "";
    QTest::newRow("192 then right") << "" << -1 << -1 << 0 << L{"1", "9", "2", "<R>"}
                                    << "192 .     .     .    " << 9 << "";
    QTest::newRow("whole address") << "" << -1 << -1 << 0
                                   << L{"1", "9", "2", ".", "1", "6", "8", ".", "1", ".", "1"}
                                   << kAddress << 21 << "";
    QTest::newRow("leading zero kept") << "" << -1 << -1 << 0 << L{"0", "7"}
                                       << "  07 .     .     .    " << 3 << "";

    // Clamping while typing.
    QTest::newRow("300 first octet") << "" << -1 << -1 << 0 << L{"3", "0", "0"}
                                     << "223 .     .     .    " << 9 << "";
    // The first octet ends at 223, the others at 255. A clamped octet counts as finished and the
    // cursor moves on to 9; 222 in the next row is within range, so the cursor stays at 3.
    QTest::newRow("224 first octet") << "" << -1 << -1 << 0 << L{"2", "2", "4"}
                                     << "223 .     .     .    " << 9 << "";
    QTest::newRow("222 first octet stays") << "" << -1 << -1 << 0 << L{"2", "2", "2"}
                                           << "222 .     .     .    " << 3 << "";
    // "1" and the dot lead to 9, then 256 is cut to 255 and the cursor moves on to 15, the end of
    // the empty third octet.
    QTest::newRow("256 second octet") << "" << -1 << -1 << 0 << L{"1", ".", "2", "5", "6"}
                                      << "  1 . 255 .     .    " << 15 << "";
    QTest::newRow("254 second octet stays") << "" << -1 << -1 << 0 << L{"1", ".", "2", "5", "4"}
                                            << "  1 . 254 .     .    " << 9 << "";
    // The 1 already there grows to 19, 199 and then past 255, so it is clamped. There is no next
    // octet, and the cursor stays at the end.
    QTest::newRow("overflow of the last octet") << a << 21 << -1 << 0 << L{"9", "9", "9"}
                                                << "192 . 168 .   1 . 255" << 21 << "";
    // A full octet does not refuse the digit: 192 with a 5 behind it is above 223, so it is
    // clamped and left.
    QTest::newRow("digit into a full octet") << a << 3 << -1 << 0 << L{"5"}
                                             << "223 . 168 .   1 .   1" << 9 << "";
    // The cursor is between 1 and 2. The octet grows to the left, so after the insertion position
    // 2 is right behind the new 5.
    QTest::newRow("digit inside an octet") << "12.1.1.1" << 2 << -1 << 0 << L{"5"}
                                           << "152 .   1 .   1 .   1" << 2 << "";

    // Backspace and Delete never remove a dot.
    QTest::newRow("backspace after separator") << a << 6 << -1 << 0 << L{"<BS>"} << kAddress << 3 << "";
    // Position 5 is inside the separator; Backspace just goes back to the end of the octet before
    // it and removes nothing.
    QTest::newRow("backspace after dot") << a << 5 << -1 << 0 << L{"<BS>"} << kAddress << 3 << "";
    // The remaining digits move right to fill the gap, so the cursor stays at 3 although a digit
    // went.
    QTest::newRow("backspace digit") << a << 3 << -1 << 0 << L{"<BS>"} << " 19 . 168 .   1 .   1" << 3 << "";
    QTest::newRow("backspace inner digit") << a << 8 << -1 << 0 << L{"<BS>"}
                                           << "192 .  18 .   1 .   1" << 8 << "";
    QTest::newRow("backspace at start") << a << 0 << -1 << 0 << L{"<BS>"} << kAddress << 0 << "";
    QTest::newRow("delete before separator") << a << 3 << -1 << 0 << L{"<DEL>"} << kAddress << 6 << "";
    // From inside the separator Delete jumps over the dot and the leading blanks to the digit at
    // 14, and removes nothing.
    QTest::newRow("delete before blanks") << a << 11 << -1 << 0 << L{"<DEL>"} << kAddress << 14 << "";
    QTest::newRow("delete digit") << a << 0 << -1 << 0 << L{"<DEL>"} << " 92 . 168 .   1 .   1" << 1 << "";
    QTest::newRow("delete at end") << a << 21 << -1 << 0 << L{"<DEL>"} << kAddress << 21 << "";
    // When the last digit goes, the cursor moves to the octet's right end at 9, where the next
    // digit will enter.
    QTest::newRow("delete empties an octet") << "1.2.3.4" << 8 << -1 << 0 << L{"<DEL>"}
                                             << "  1 .     .   3 .   4" << 9 << "";

    // Selections.
    QTest::newRow("delete selection across a dot") << a << -1 << 1 << 7 << L{"<DEL>"}
                                                   << "  1 .   8 .   1 .   1" << 3 << "";
    QTest::newRow("backspace selection across a dot") << a << -1 << 1 << 7 << L{"<BS>"}
                                                      << "  1 .   8 .   1 .   1" << 3 << "";
    QTest::newRow("delete everything") << a << -1 << 0 << 21 << L{"<DEL>"} << kEmpty << 3 << "";
    // A digit cannot replace a selection that holds a dot: text and selection both stay. Within
    // one octet, as in the next row, it replaces the selected digits.
    QTest::newRow("digit over selection with dot") << a << -1 << 1 << 7 << L{"5"} << kAddress << 8
                                                   << "92 . 16";
    QTest::newRow("digit over selection") << a << -1 << 6 << 3 << L{"5"}
                                          << "192 .   5 .   1 .   1" << 9 << "";

    // Walking.
    QTest::newRow("left over digit") << a << 8 << -1 << 0 << L{"<L>"} << kAddress << 7 << "";
    QTest::newRow("left over separator") << a << 6 << -1 << 0 << L{"<L>"} << kAddress << 3 << "";
    // From 14, before the single 1, there are blanks and a separator to the left, so one step
    // leads to 9.
    QTest::newRow("left over leading blanks") << a << 14 << -1 << 0 << L{"<L>"} << kAddress << 9 << "";
    QTest::newRow("left in empty first field") << "..." << 3 << -1 << 0 << L{"<L>"} << kEmpty << 3 << "";
    // An empty octet has one resting place, its right end, so the step goes from 9 straight to 3.
    QTest::newRow("left from empty second field") << "..." << 9 << -1 << 0 << L{"<L>"} << kEmpty << 3 << "";
    QTest::newRow("left at start") << a << 0 << -1 << 0 << L{"<L>"} << kAddress << 0 << "";
    QTest::newRow("right over digit") << a << 0 << -1 << 0 << L{"<R>"} << kAddress << 1 << "";
    QTest::newRow("right over separator") << a << 3 << -1 << 0 << L{"<R>"} << kAddress << 6 << "";
    QTest::newRow("right to next digit") << a << 9 << -1 << 0 << L{"<R>"} << kAddress << 14 << "";
    QTest::newRow("right at end") << a << 21 << -1 << 0 << L{"<R>"} << kAddress << 21 << "";
    QTest::newRow("dot walks like right") << a << 9 << -1 << 0 << L{"."} << kAddress << 14 << "";

    // Other keys.
    QTest::newRow("other keys swallowed") << a << 6 << -1 << 0
                                          << L{"a", "<Ret>", "<Ent>", "<Esc>", "<Home>", "<End>", "x"}
                                          << kAddress << 6 << "";
    QTest::newRow("shifted letter not typed") << a << 6 << -1 << 0 << L{"SA", "S/"} << kAddress << 6 << "";
    // keys() puts another address on the clipboard first, so a paste that got through would change
    // the text.
    QTest::newRow("ctrl+V refused") << a << 21 << -1 << 0 << L{"^V"} << kAddress << 21 << "";
    QTest::newRow("shift+insert refused") << a << 21 << -1 << 0 << L{"S<Ins>"} << kAddress << 21 << "";
    QTest::newRow("shift+end selects") << a << 6 << -1 << 0 << L{"S<End>"} << kAddress << 21
                                       << "168 .   1 .   1";
    QTest::newRow("shift+home selects") << a << 6 << -1 << 0 << L{"S<Home>"} << kAddress << 0 << "192 . ";
    QTest::newRow("ctrl+A selects all") << a << 6 << -1 << 0 << L{"^A"} << kAddress << 21 << kAddress;
}

void TestLineEditIP::keys()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    QFETCH(QString, selected);

    QApplication::clipboard()->setText("10.0.0.1");
    QLineEditIP field(nullptr);
    // The text comes before the cursor and the selection, because setting it moves the cursor and
    // drops a selection.
    field.setText(start);
    if (cursor >= 0)
        field.setCursorPosition(cursor);
    if (selStart >= 0)
        field.setSelection(selStart, selLength);
    for (const QString &k : keys)
        press(&field, k);
    // The base class's text() gives the display with its blanks; the field's own text() would give
    // the plain address.
    QCOMPARE(field.QLineEdit::text(), shown);
    QCOMPARE(field.cursorPosition(), cursorAfter);
    QCOMPARE(field.selectedText(), selected);
}

void TestLineEditIP::swallowedKeysStayInField()
{
    KeyParent parent;
    // The field needs a parent here, as that is where ignored keys would arrive. The parent also
    // deletes it.
    auto *field = new QLineEditIP(&parent);
    field->setText("192.168.1.1");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_A, Qt::Key_Home, Qt::Key_Tab})
        QTest::keyClick(field, key);
    QCOMPARE(parent.keys, 0);
    QCOMPARE(field->text(), QString("192.168.1.1"));
}

void TestLineEditIP::copyReachesBase()
{
    QApplication::clipboard()->clear();
    QLineEditIP field(nullptr);
    field.setText("10.1.2.3");
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    // Copying takes the displayed text, blanks included, and not the plain form that text()
    // returns.
    QCOMPARE(QApplication::clipboard()->text(), QString(" 10 .   1 .   2 .   3"));
}

void TestLineEditIP::setTextFormats_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("plain");
    QTest::newRow("address") << "192.168.1.1" << kAddress << "192.168.1.1";
    QTest::newRow("last octet clamped") << "10.0.0.300" << " 10 .   0 .   0 . 255" << "10.0.0.255";
    QTest::newRow("first octet clamped") << "230.1.1.1" << "223 .   1 .   1 .   1" << "223.1.1.1";
    QTest::newRow("highest") << "223.255.255.255" << "223 . 255 . 255 . 255" << "223.255.255.255";
    // Missing octets are shown empty, and the plain form keeps their dots: "10.1..".
    QTest::newRow("two octets") << "10.1" << " 10 .   1 .     .    " << "10.1..";
    // An empty string leaves the field truly empty; the template with three dots comes from "..."
    // instead.
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("extra octets dropped") << "1.2.3.4.5" << "  1 .   2 .   3 .   4" << "1.2.3.4";
    QTest::newRow("already formatted") << kAddress << kAddress << "192.168.1.1";
    QTest::newRow("leading zeros kept") << "007.1.1.1" << "  007 .   1 .   1 .   1" << "007.1.1.1";
    QTest::newRow("loopback") << "127.0.0.1" << "127 .   0 .   0 .   1" << "127.0.0.1";
}

void TestLineEditIP::setTextFormats()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(QString, plain);
    QLineEditIP field(nullptr);
    field.setText(given);
    QCOMPARE(field.QLineEdit::text(), shown);
    QCOMPARE(field.text(), plain);
    // Round trip: what text() gives back shows the same again.
    field.setText(field.text());
    // Feeding text() back must be stable even for partial input: "10.1.." has to show the same two
    // octets and two gaps.
    QCOMPARE(field.QLineEdit::text(), shown);
}

// Text that reached the field by other means than typing (a drop, the
// base class's setText) may hold more than three dots; editing it
// reformats to four octets.
void TestLineEditIP::editsOfForeignText_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");
    // The cursor is behind the seventh number, so the typed 5 lands in a part that is cut off and
    // octet 4 stays 4.
    QTest::newRow("digit") << QStringList{"5"} << "  1 .   2 .   3 .   4";
    QTest::newRow("backspace") << QStringList{"<BS>"} << "  1 .   2 .   3 .   4";
    QTest::newRow("delete") << QStringList{"<DEL>"} << "  1 .   2 .   3 .   4";
}

void TestLineEditIP::editsOfForeignText()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);
    QLineEditIP field(nullptr);
    // Calling the base class directly skips the field's formatting, so seven numbers get in.
    field.QLineEdit::setText("1.2.3.4.5.6.7");
    for (const QString &k : keys)
        press(&field, k);
    QCOMPARE(field.QLineEdit::text(), shown);
    // After the reformatting the cursor is at the end of the new 21 characters, not at its old
    // place in the shorter text.
    QCOMPARE(field.cursorPosition(), 21);
}

ZP_CONTROLS_TEST_MAIN(TestLineEditIP)
#include "tst_lineeditip.moc"
