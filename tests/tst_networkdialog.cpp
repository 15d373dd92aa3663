// Network settings dialog and About box.
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include "alldata.h"
#include "dabout.h"
#include "networkdialog.h"
#include "qlineeditip.h"
#include "testutil.h"

using A = AllData;

namespace {
// Reads the key from the INI file's settings rather than from AllData, so a test can tell that a
// value was stored and not merely held in memory. A missing key comes back as an empty string, the
// same as a stored empty value; fileHasKey tells the two apart.
QString storedValue(const char *key)
{
    QSettings raw(userIniPath, QSettings::IniFormat);
    return raw.value(QStringLiteral("config/") + key).toString();
}

bool fileHasKey(const char *key)
{
    QSettings raw(userIniPath, QSettings::IniFormat);
    return raw.contains(QStringLiteral("config/") + key);
}

// Borrowed pointers to the dialog's controls. The dialog owns them, so a Fields must not be used
// after its dialog is gone. A control that is not found is null.
struct Fields {
    QLineEditIP *ip;
    QLineEdit *port;
    QPushButton *ok;
    QPushButton *cancel;
};

Fields fieldsOf(QDialog &dlg)
{
    // The controls are looked up by object name, so renaming one in the form gives null here. The
    // box is tested before button() is called on it; formShowsStoredAddress verifies all four
    // pointers.
    auto *box = dlg.findChild<QDialogButtonBox *>("buttonBox");
    return {dlg.findChild<QLineEditIP *>("lineEdit_net"), dlg.findChild<QLineEdit *>("lineEdit_num"),
            box ? box->button(QDialogButtonBox::Ok) : nullptr,
            box ? box->button(QDialogButtonBox::Cancel) : nullptr};
}

// Empties the field and types the keys into it.
void retype(QLineEdit *field, const QString &keys)
{
    field->clear();
    field->setFocus();
    // Key events pass through the field's own input checks, which setText() would partly bypass,
    // so the text may end up shorter than the keys. Empty keys leave the field empty, as the
    // "empty" port row needs.
    QTest::keyClicks(field, keys);
}

// Installs a translator for the lifetime of the object.
struct Language {
    QTranslator translator;
    explicit Language(const char *qm)
    {
        // QVERIFY returns only from this constructor. After a failed load nothing is installed,
        // the failure is recorded, and the calling test runs on with untranslated texts.
        QVERIFY(translator.load(QString::fromLatin1(qm)));
        QCoreApplication::installTranslator(&translator);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
};
} // namespace

// The dialog takes its start values from A::netAddress, and OK writes to both that array and the
// INI file. The tests therefore check the two places separately, after OK, after Cancel and after
// a refused port.
class TestNetworkDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so an address stored by one row cannot
    // reach the next.
    void init()
    {
        zptest::resetStore(0);
        QDir("translations").removeRecursively();
        // Index 0 is the IP address and index 1 the port, both kept as strings. They are set after
        // the reset, so they stand whatever the reset leaves, and later tests expect exactly these
        // values when nothing was stored.
        A::netAddress[0] = QStringLiteral("192.168.1.1");
        A::netAddress[1] = QStringLiteral("8080");
    }

    void formShowsStoredAddress()
    {
        NetWorkDialog dlg;
        const Fields f = fieldsOf(dlg);
        QVERIFY(f.ip && f.port && f.ok && f.cancel);
        QCOMPARE(dlg.windowTitle(), QString("网络设置"));
        QCOMPARE(dlg.minimumSize(), QSize(280, 150));
        QCOMPARE(dlg.maximumSize(), QSize(280, 150));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dlg.findChild<QLabel *>("label_T_IP")->text(), QString("目标IP地址："));
        QCOMPARE(dlg.findChild<QLabel *>("label_T_PORT")->text(), QString("目标端口号："));
        // The qualified call reads the text as displayed, each part padded to three places. The
        // field's own text() gives the plain address. QLineEdit::text() is not virtual, so the
        // pointer's type decides which form a caller gets.
        QCOMPARE(f.ip->QLineEdit::text(), QString("192 . 168 .   1 .   1"));
        QCOMPARE(f.ip->text(), QString("192.168.1.1"));
        QCOMPARE(f.port->text(), QString("8080"));
        // The length limit is 6 although 65535 has five digits, so it is not this limit that stops
        // a sixth digit; see portFieldTakesNoCharacterPastTheRange.
        QCOMPARE(f.port->maxLength(), 6);
        QVERIFY(f.ok->isEnabled());
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

    void okStoresTypedValues_data()
    {
        QTest::addColumn<QString>("ipKeys");
        QTest::addColumn<QString>("portKeys");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("port");
        // Each row gives the keys for both fields, then the address and port expected in the
        // store. The ports 1 and 65535 are the two ends of the accepted range.
        QTest::newRow("typical") << "192.168.1.100" << "8080" << "192.168.1.100" << "8080";
        QTest::newRow("lowest port") << "10.0.0.2" << "1" << "10.0.0.2" << "1";
        QTest::newRow("highest port") << "127.0.0.1" << "65535" << "127.0.0.1" << "65535";
    }
    void okStoresTypedValues()
    {
        QFETCH(QString, ipKeys);
        QFETCH(QString, portKeys);
        QFETCH(QString, ip);
        QFETCH(QString, port);
        NetWorkDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const Fields f = fieldsOf(dlg);
        retype(f.ip, ipKeys);
        retype(f.port, portKeys);
        // Checked before OK is clicked, so a fault in typing is not mistaken for one in storing.
        QCOMPARE(f.ip->text(), ip);
        QVERIFY(f.ok->isEnabled());
        QTest::mouseClick(f.ok, Qt::LeftButton);
        // The dialog is shown, not run with exec(), so the click returns here and result() can be
        // read while the object still exists.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(A::netAddress[0], ip);
        QCOMPARE(A::netAddress[1], port);
        QCOMPARE(storedValue("IP"), ip);
        QCOMPARE(storedValue("PORT"), port);

        // Opened again, the dialog shows what OK stored.
        NetWorkDialog again;
        const Fields g = fieldsOf(again);
        QCOMPARE(g.ip->text(), ip);
        QCOMPARE(g.port->text(), port);
    }

    void cancelStoresNothing()
    {
        // The keys are written first because init sets only the values in memory. With no keys in
        // the file, storedValue would return empty strings and could not show that the old values
        // survived.
        writeIniConfig(userIniPath, "IP", "192.168.1.1");
        writeIniConfig(userIniPath, "PORT", "8080");
        NetWorkDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const Fields f = fieldsOf(dlg);
        retype(f.ip, "10.1.2.3");
        retype(f.port, "9000");
        QTest::mouseClick(f.cancel, Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(A::netAddress[0], QString("192.168.1.1"));
        QCOMPARE(A::netAddress[1], QString("8080"));
        QCOMPARE(storedValue("IP"), QString("192.168.1.1"));
        QCOMPARE(storedValue("PORT"), QString("8080"));

        // Closing the window is a cancel as well.
        NetWorkDialog second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        retype(fieldsOf(second).port, "9001");
        // close() on a visible QDialog goes through reject(), so this takes the same path as
        // Cancel.
        second.close();
        QCOMPARE(second.result(), int(QDialog::Rejected));
        QCOMPARE(A::netAddress[1], QString("8080"));
        QCOMPARE(storedValue("PORT"), QString("8080"));
    }

    // A port outside 1..65535 cannot be confirmed and is never stored.
    void portOutsideRangeIsRefused_data()
    {
        QTest::addColumn<QString>("port");
        // 0 and 65536 lie one step outside each end of the range, and 99999 is the largest number
        // five digits can hold.
        QTest::newRow("zero") << "0";
        QTest::newRow("above range") << "65536";
        QTest::newRow("five nines") << "99999";
        QTest::newRow("empty") << "";
    }
    void portOutsideRangeIsRefused()
    {
        QFETCH(QString, port);
        NetWorkDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const Fields f = fieldsOf(dlg);
        retype(f.ip, "10.1.2.3");
        retype(f.port, port);
        // The field itself accepts these texts, so the refusal has to come from the disabled OK
        // button.
        QCOMPARE(f.port->text(), port);
        QVERIFY(!f.ok->isEnabled());
        QTest::mouseClick(f.ok, Qt::LeftButton);
        // Return in a line edit normally triggers the dialog's default button, a second way to
        // confirm besides the click.
        QTest::keyClick(f.port, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        // Even a click that gets through stores nothing.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "on_buttonBox_clicked",
                                          Q_ARG(QAbstractButton *, f.ok)));
        QCOMPARE(A::netAddress[0], QString("192.168.1.1"));
        QCOMPARE(A::netAddress[1], QString("8080"));
        // Absence is tested with fileHasKey, since storedValue would give an empty string for a
        // missing key and for the "empty" row's port alike.
        QVERIFY(!fileHasKey("IP"));
        QVERIFY(!fileHasKey("PORT"));

        // A stored port that is out of range has to be corrected first.
        A::netAddress[1] = port;
        NetWorkDialog reopened;
        // The button is already disabled in a dialog that was only constructed, so the start value
        // is checked without any typing.
        QVERIFY(!fieldsOf(reopened).ok->isEnabled());
    }

    void portFieldTakesNoCharacterPastTheRange()
    {
        NetWorkDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const Fields f = fieldsOf(dlg);
        retype(f.port, "1234567");
        // 12345 is in range, but a sixth digit would make 123456, so the 6 and the 7 are dropped.
        QCOMPARE(f.port->text(), QString("12345"));
        retype(f.port, "80a8.0");
        // The letter and the dot are dropped one by one while the digits around them stay: 80a8.0
        // becomes 8080.
        QCOMPARE(f.port->text(), QString("8080"));
    }

    void englishLabels()
    {
        // Installed before the dialog is built, because the texts are checked straight after
        // construction. Being declared first, it is also destroyed last, after the dialog.
        Language en(":/translations/en.qm");
        NetWorkDialog dlg;
        QCOMPARE(dlg.windowTitle(), QString("Network..."));
        QCOMPARE(dlg.findChild<QLabel *>("label_T_IP")->text(), QString("IP address："));
        QCOMPARE(dlg.findChild<QLabel *>("label_T_PORT")->text(), QString("Port number："));
    }

    void aboutShowsVersionAndDate()
    {
        A::versionText = QStringLiteral("1.7.10");
        A::dateText = QStringLiteral("2024.04.18");
        {
            // The inner block destroys this box before the version and the language change for the
            // second one.
            DAbout box;
            auto *browser = box.findChild<QTextBrowser *>("textBrowser");
            QVERIFY(browser);
            QCOMPARE(browser->toPlainText(), QString("版本：1.7.10\n\n日期：2024.04.18"));
            QCOMPARE(box.minimumSize(), QSize(255, 120));
            QCOMPARE(box.maximumSize(), QSize(255, 120));
            QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QCOMPARE(box.size(), QSize(255, 120));
        }
        // The values at the moment the box is opened, in the language then installed.
        A::versionText = QStringLiteral("1.7.11");
        Language en(":/translations/en.qm");
        DAbout box;
        QCOMPARE(box.findChild<QTextBrowser *>("textBrowser")->toPlainText(),
                 QString("Versions：1.7.11\n\nDate：2024.04.18"));
    }
};

ZP_TEST_MAIN(TestNetworkDialog)
#include "tst_networkdialog.moc"
