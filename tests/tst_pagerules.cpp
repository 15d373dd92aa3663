// Rules shared by the pages: the switch toggle and the confirmation questions.
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>

#include "pagehelpers.h"
#include "testutil.h"

// A page's send signal alone.
class Sender : public QObject
{
    Q_OBJECT
signals:
    // The spy looks this signal up by its text signature, so the two QByteArray parameters must
    // stay as they are or the spy records nothing.
    void CommunicationWrite(QByteArray ack, QByteArray frame);
};

class TestPageRules : public QObject
{
    Q_OBJECT
private slots:
    // A command the store could not build leaves the page as nothing.
    void emptyFramesAreNotEmitted()
    {
        Sender page;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // An empty pair and a pair with an ack but no frame are both refused: the frame half
        // decides, and an ack alone sends nothing.
        QVERIFY(!PageRules::emitFrame(&page, FramePair{}));
        QVERIFY(!PageRules::emitFrame(&page, FramePair{QByteArray("ack"), QByteArray()}));
        QCOMPARE(sent.count(), 0);
        QVERIFY(PageRules::emitFrame(&page, FramePair{QByteArray("ack"), QByteArray("frame")}));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), QByteArray("frame"));
    }

    void toggle_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("next");
        QTest::newRow("off") << 0 << 127;
        QTest::newRow("on") << 127 << 0;
        // Zero alone reads as off. Stored 1 and -5 both toggle to 0, not to 127, so odd values
        // count as on.
        QTest::newRow("odd non-zero") << 1 << 0;
        QTest::newRow("negative") << -5 << 0;
    }
    void toggle()
    {
        QFETCH(int, stored);
        QFETCH(int, next);
        QCOMPARE(PageRules::toggled(stored), next);
    }

    void questions_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::newRow("48V yes") << false << false << int(QMessageBox::Yes) << "正在操作48V？" << true;
        QTest::newRow("48V no") << false << false << int(QMessageBox::No) << "正在操作48V？" << false;
        // Escape is not one of the box's two buttons; closing the box this way has to count as No.
        QTest::newRow("48V closed") << false << false << int(QMessageBox::Escape) << "正在操作48V？" << false;
        QTest::newRow("48V english") << true << false << int(QMessageBox::Yes) << "You are operating 48V!" << true;
        QTest::newRow("link yes") << false << true << int(QMessageBox::Yes) << "正在操作Linked？" << true;
        QTest::newRow("link english no") << true << true << int(QMessageBox::No) << "You are operating Linked!" << false;
    }
    void questions()
    {
        QFETCH(bool, english);
        QFETCH(bool, link);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(bool, result);
        // Declared outside the if because installing does not copy the translator: it must still
        // exist when the question text is looked up.
        QTranslator translator;
        if (english) {
            QVERIFY(translator.load(":/translations/en.qm"));
            QCoreApplication::installTranslator(&translator);
        }
        QWidget page;
        page.show();
        // The answer is set up first because the confirm call returns only once its box has been
        // answered.
        zptest::answerNextMessageBox(answer);
        const bool yes = link ? PageRules::confirmLink(&page) : PageRules::confirmPhantom(&page);
        // Taken out before the checks, since a failed QCOMPARE leaves the function at once. On
        // rows that installed no translator the call does nothing.
        QCoreApplication::removeTranslator(&translator);
        const zptest::AnsweredBox box = zptest::lastAnsweredBox();
        QVERIFY(box.seen);
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QString());
        QCOMPARE(box.buttons, int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(yes, result);
    }
};

ZP_TEST_MAIN(TestPageRules)
#include "tst_pagerules.moc"
