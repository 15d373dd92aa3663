/*
 * Checks the ControlKit helpers on plain widgets built inside each test, so no main window is
 * involved. The style helpers are judged by what they leave on the widget: its text, font size and
 * style sheet, the last compared with ControlKit's own style constants. mapButton is judged by the
 * ids that arrive at the mapper's signal. The expected texts are the Chinese ones, except where a
 * test installs the English translation for its own duration.
 */
#include <QLabel>
#include <QSignalMapper>
#include <QToolButton>
#include <QtTest>

#include "controlkit.h"
#include "testutil.h"

class TestControlKit : public QObject
{
    Q_OBJECT
private slots:
    void faderLabel()
    {
        QLabel label;
        ControlKit::setFaderLabel(&label, 0);
        QCOMPARE(label.text(), QString::fromUtf8("- \u221E"));
        QCOMPARE(label.font().pointSize(), 12);
        ControlKit::setFaderLabel(&label, 150);
        QCOMPARE(label.text(), QString("-7.0 dB"));
        QCOMPARE(label.font().pointSize(), 9);
    }

    void switchStyles()
    {
        QToolButton b;
        // The return value is the opposite of the switch: false for on (127), true for off (0).
        QCOMPARE(ControlKit::setSwitchStyle(127, &b), false);
        QCOMPARE(b.text(), QString::fromUtf8("开"));
        QCOMPARE(b.styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
        QCOMPARE(ControlKit::setSwitchStyle(0, &b), true);
        QCOMPARE(b.text(), QString::fromUtf8("关"));
        QCOMPARE(b.styleSheet(), QString::fromLatin1(ControlKit::switchOffStyle));
        QCOMPARE(ControlKit::setSwitchStyleByte(quint8(127), &b), false);
        ControlKit::setSwitchStyleFlat(127, &b);
        QCOMPARE(b.text(), QString::fromUtf8("推子前"));
        QCOMPARE(b.styleSheet(), QString::fromLatin1(ControlKit::flatPreStyle));
        ControlKit::setSwitchStyleFlat(0, &b);
        QCOMPARE(b.text(), QString::fromUtf8("推子后"));
        QCOMPARE(b.styleSheet(), QString::fromLatin1(ControlKit::flatPostStyle));
    }

    void englishSwitchTexts()
    {
        QTranslator tr;
        QVERIFY(tr.load(":/translations/en.qm"));
        qApp->installTranslator(&tr);
        QToolButton b;
        // On is tested with 1 here and with 127 in switchStyles(), so a comparison with 127 alone
        // would not pass both.
        ControlKit::setSwitchStyle(1, &b);
        QCOMPARE(b.text(), QString("ON"));
        ControlKit::setSwitchStyle(0, &b);
        QCOMPARE(b.text(), QString("OFF"));
        ControlKit::setSwitchStyleFlat(1, &b);
        QCOMPARE(b.text(), QString("Pre"));
        qApp->removeTranslator(&tr);
    }

    void mapButtonRoutesClicks()
    {
        QSignalMapper mapper;
        QToolButton b1, b2;
        ControlKit::mapButton(&b1, &mapper, 7);
        ControlKit::mapButton(&b2, &mapper, 9);
        QSignalSpy spy(&mapper, SIGNAL(mapped(int)));
        // Clicked in the reverse order of mapping: 9 before 7 shows that each button carries its
        // own id.
        b2.click();
        b1.click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 9);
        QCOMPARE(spy.at(1).at(0).toInt(), 7);
    }

    void bringToFrontRestoresMinimised()
    {
        QWidget w;
        w.show();
        w.showMinimized();
        ControlKit::bringToFront(&w);
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        // A null widget must be tolerated; getting past this call is the check.
        ControlKit::bringToFront(nullptr);
    }
};

ZP_TEST_MAIN(TestControlKit)
#include "tst_controlkit.moc"
