/*
 * Keeps an address in fixed columns by rebuilding the whole text on each edit. keyPressEvent first
 * stores the padded text in workingText; the edit methods split that at the cursor or selection,
 * change one side and pass the joined text to setText, where formatAddress pads and clamps it
 * again. Since this moves the cursor, cursorAfterEdit then works out its place from the unpadded
 * parts, so it must be applied after setText. Arrow keys and deletions at a separator only move
 * the cursor.
 */
#include "qlineeditip.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {
QString withoutBlanks(QString s)
{
    return s.remove(QLatin1Char(' '));
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('.');
}
} // namespace

QLineEditIP::QLineEditIP(QWidget *parent)
    : QLineEdit(parent)
{
    workingText.clear();
}

// Hides QLineEdit::setText, which is not virtual: a call through a QLineEdit pointer skips the
// formatting.
void QLineEditIP::setText(const QString &text)
{
    QLineEdit::setText(formatAddress(text));
}

QString QLineEditIP::text() const
{
    // Empty octets keep their dots: a field set to "10.5" reads back as "10.5..".
    return withoutBlanks(QLineEdit::text());
}

QString QLineEditIP::formatAddress(const QString &text)
{
    // An empty text stays empty, so the dots appear only with the first digit.
    if (text.isEmpty())
        return QString();
    const QStringList pieces = withoutBlanks(text).split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString out;
    // Missing octets become blank fields and pieces after the fourth are dropped. "300.5" gives
    // "223", then "  5", then two blank fields.
    for (int i = 0; i < 4; ++i) {
        const QString piece = i < pieces.size() ? pieces.at(i) : QString();
        const int v = piece.toInt(nullptr, 10);
        if (i > 0)
            out += QLatin1String(" . ");
        if (piece.isEmpty())
            out += QLatin1String("   ");
        else if (i == 0 && v > 222)
            out += QLatin1String("223");
        else if (v > 254)
            out += QLatin1String("255");
        else if (v <= 9)
            out += QLatin1String("  ") + piece;
        else if (v <= 99)
            out += QLatin1Char(' ') + piece;
        else
            out += piece;
    }
    return out;
}

// Back over one digit, or over leading blanks and a separator to the end of
// the previous octet's digits.
void QLineEditIP::moveCursorLeft(const QString &left, int pos)
{
    if (left.isEmpty())
        return;
    const QChar last = left.back();
    // Just after a dot, two steps back pass the dot and the blank before it: from 5 to 3, the end
    // of octet 1.
    if (last == QLatin1Char('.')) {
        setCursorPosition(pos - 2);
        return;
    }
    if (last != QLatin1Char(' ')) {
        setCursorPosition(pos - 1);
        return;
    }
    int blanks = 0;
    while (blanks < left.size() && left.at(left.size() - 1 - blanks) == QLatin1Char(' '))
        ++blanks;
    // Only blanks up to the start of the text: there is no digit to go to, so the cursor stays.
    if (blanks == left.size())
        return;
    // With octet 2 blank and the cursor at 8, three blanks lead back to the dot at 4, and 8 - 3 -
    // 2 = 3. Otherwise the blanks follow a digit and the cursor stops right behind it.
    if (left.at(left.size() - 1 - blanks) == QLatin1Char('.'))
        setCursorPosition(pos - blanks - 2);
    else
        setCursorPosition(pos - blanks);
}

// On over one digit, or over leading blanks and a separator to just before
// the next digit (the end of an empty field).
void QLineEditIP::moveCursorRight(const QString &right, int pos)
{
    int blanks = 0;
    for (int j = 0; j < right.size(); ++j) {
        const QChar c = right.at(j);
        if (c == QLatin1Char(' ')) {
            // After a dot come one separator blank and at most two padding blanks before a digit,
            // so a fourth blank means an empty field. From 3 over an empty octet 2 it is found at
            // j = 5, and the cursor goes to 9.
            if (++blanks > 3) {
                setCursorPosition(pos + j + 1);
                return;
            }
        } else if (c == QLatin1Char('.')) {
            blanks = 0;
        } else {
            setCursorPosition(j == 0 ? pos + 1 : pos + j);
            return;
        }
    }
}

// Where the cursor goes after an edit; left and right are without blanks.
int QLineEditIP::cursorAfterEdit(const QString &left, const QString &inserted, const QString &right)
{
    // Cursor positions just behind each octet, six apart. The fifth entry serves texts with more
    // than three dots.
    static const int fieldEnds[] = {3, 9, 15, 21, 21};
    const QStringList leftPieces = left.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QString rightFirst = right.split(QLatin1Char('.'), Qt::KeepEmptyParts).first();
    // The edited octet as it was before clamping, joined from the pieces on both sides of the
    // cursor.
    const QString octet = leftPieces.last() + inserted + rightFirst;
    // A text put in by other means than typing may hold more dots.
    const int field = qMin(int(leftPieces.size()) - 1, 4);
    const int pos = fieldEnds[field];
    // Dots come in from deleteSelection; the cursor then goes to the end of the octet where the
    // selection began.
    if (octet.contains(QLatin1Char('.')))
        return pos;
    const int v = octet.toInt(nullptr, 10);
    // The same limits as in formatAddress: an octet that reaches its maximum is complete, so the
    // cursor moves on to the end of the next field. Typing 256 in octet 2 shows 255 and gives 9 +
    // 6 = 15.
    if ((field == 0 && v > 222) || v > 254)
        return pos + 6;
    // Octets are right-aligned, so the digits behind the cursor fill the last columns. Deleting
    // the 9 of "192" in octet 1 leaves " 12" and puts the cursor at 3 - 1 = 2, between the digits.
    return pos - rightFirst.length();
}

void QLineEditIP::typeDigit(QChar digit)
{
    if (hasSelectedText()) {
        const QString selected = selectedText();
        // Replacing a dot would merge octets, so a digit typed over such a selection is ignored.
        if (selected.contains(QLatin1Char('.')))
            return;
        const int start = selectionStart();
        const QString left = withoutBlanks(workingText.left(start));
        const QString right = withoutBlanks(workingText.mid(start + selected.size()));
        QString replaced = workingText;
        replaced.replace(start, selected.size(), digit);
        setText(withoutBlanks(replaced));
        setCursorPosition(cursorAfterEdit(left, digit, right));
        return;
    }
    const int pos = cursorPosition();
    const QString left = withoutBlanks(workingText.left(pos));
    const QString right = withoutBlanks(workingText.mid(pos));
    setText(left + digit + right);
    setCursorPosition(cursorAfterEdit(left, digit, right));
}

// Removes the digits of the selection and keeps its dots.
void QLineEditIP::deleteSelection()
{
    const QString selected = selectedText();
    const int start = selectionStart();
    const QString left = withoutBlanks(workingText.left(start));
    const QString right = withoutBlanks(workingText.mid(start + selected.size()));
    const QString dots(selected.count(QLatin1Char('.')), QLatin1Char('.'));
    setText(left + dots + right);
    setCursorPosition(cursorAfterEdit(left, dots, right));
}

void QLineEditIP::deleteForward()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    const int pos = cursorPosition();
    const QString left = workingText.left(pos);
    QString right = workingText.mid(pos);
    // Separators and padding cannot be deleted; the key steps over them, so pressing it again
    // reaches the next digit.
    if (!right.isEmpty() && isSeparator(right.front())) {
        moveCursorRight(right, pos);
        return;
    }
    right.remove(0, 1);
    setText(left + right);
    setCursorPosition(cursorAfterEdit(withoutBlanks(left), QString(), withoutBlanks(right)));
}

void QLineEditIP::deleteBackward()
{
    if (hasSelectedText()) {
        deleteSelection();
        return;
    }
    const int pos = cursorPosition();
    if (pos == 0)
        return;
    QString left = workingText.left(pos);
    const QString right = workingText.mid(pos);
    if (isSeparator(left.back())) {
        moveCursorLeft(left, pos);
        return;
    }
    // The character before the cursor is an octet's digit here, as blanks and dots were handled
    // above.
    left.chop(1);
    setText(left + right);
    setCursorPosition(cursorAfterEdit(withoutBlanks(left), QString(), withoutBlanks(right)));
}

void QLineEditIP::keyPressEvent(QKeyEvent *event)
{
    // Read from the base class because cursor positions count the padding, which this class's own
    // text() strips.
    workingText = QLineEdit::text();
    const int key = event->key();
    const int pos = cursorPosition();

    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        typeDigit(QLatin1Char(char('0' + (key - Qt::Key_0))));
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        if (pos > 0)
            moveCursorLeft(workingText.left(pos), pos);
        return;
    // Space and period act as the right arrow, so an address can be typed with its dots as usual.
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Period:
        if (pos >= 0)
            moveCursorRight(workingText.mid(pos), pos);
        return;
    case Qt::Key_Delete:
        deleteForward();
        return;
    case Qt::Key_Backspace:
        deleteBackward();
        return;
    default:
        break;
    }

    const Qt::KeyboardModifiers mods = event->modifiers();
    // Only Shift, Ctrl or both let a key through to QLineEdit, for instance to copy or select all.
    // An unmodified letter never gets there.
    if (mods == Qt::ShiftModifier || mods == Qt::ControlModifier
        || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (event->matches(QKeySequence::Paste))
            return;
        // Shift is for selecting; a shifted character is not typed in.
        if (mods == Qt::ShiftModifier && !event->text().isEmpty() && event->text().at(0).isPrint())
            return;
        QLineEdit::keyPressEvent(event);
    }
    // Everything else is swallowed.
}
