#pragma once
// One-line field for an IPv4 address. The text always shows four right-
// aligned three-character octets separated by " . ", so the dots never move:
//   positions 0-2 octet 1, 6-8 octet 2, 12-14 octet 3, 18-20 octet 4.
// The key handler types digits, walks over separators and leading blanks,
// clamps octets while they are typed (223 for the first, 255 for the others)
// and refuses pasting.
#include <QLineEdit>

class QLineEditIP : public QLineEdit
{
    Q_OBJECT
public:
    explicit QLineEditIP(QWidget *parent = nullptr);

    // Shows a dotted address in the fixed layout.
    void setText(const QString &text);
    // The shown address without blanks, e.g. "192.168.1.1".
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static QString formatAddress(const QString &text);
    void moveCursorLeft(const QString &left, int pos);
    void moveCursorRight(const QString &right, int pos);
    static int cursorAfterEdit(const QString &left, const QString &inserted, const QString &right);

    void typeDigit(QChar digit);
    void deleteSelection();
    void deleteForward();
    void deleteBackward();

    // The text as the current key press found it.
    QString workingText;
};
