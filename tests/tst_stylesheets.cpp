// Style sheets of the overview, the title strips, the shared switch looks,
// the list view and the About dialog parse without a warning from Qt's
// style sheet parser (colours with alpha are written rgba()).
#include <QListView>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "controlkit.h"
#include "dabout.h"
#include "dlistview.h"
#include "selectview.h"
#include "testutil.h"
#include "titelalllevel.h"

namespace {

// Kept at file level because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList parserWarnings;
QtMessageHandler passOn = nullptr;

void collect(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // Other messages are not collected, but each message is forwarded to the previous handler so
    // that normal test output continues.
    if (msg.contains(QLatin1String("QCssParser")) || msg.contains(QLatin1String("Could not parse")))
        parserWarnings << msg;
    if (passOn)
        passOn(type, ctx, msg);
}

// Shows the widget so that every sheet in it is parsed and applied.
void polish(QWidget *w)
{
    w->show();
    // On failure QVERIFY returns from this helper alone. The calling test goes on, already marked
    // as failed.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::processEvents();
    w->hide();
}

} // namespace

class TestStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        parserWarnings.clear();
        // The handler that was active before is kept for forwarding, and cleanup puts it back even
        // after a failed test.
        passOn = qInstallMessageHandler(collect);
    }
    void cleanup()
    {
        qInstallMessageHandler(passOn);
        passOn = nullptr;
    }

    void pagesParseWithoutWarnings_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void pagesParseWithoutWarnings()
    {
        QFETCH(int, model);
        // Comes before any widget is built, so that their constructors meet the layout of the
        // model under test.
        zptest::resetStore(model);
        {
            SelectView overview;
            overview.resize(1600, 760);
            overview.updateAll();
            polish(&overview);
        }
        {
            // All three title strips are shown for each model, not just the one belonging to it.
            ZP32_TitelAllLevel zp32;
            ZP24_TitelAllLevel zp24;
            ZP20_TitelAllLevel zp20;
            for (QWidget *w : std::initializer_list<QWidget *>{&zp32, &zp24, &zp20})
                polish(w);
        }
        QVERIFY2(parserWarnings.isEmpty(), qPrintable(parserWarnings.join('\n')));
    }

    void sharedLooksParseWithoutWarnings()
    {
        QWidget host;
        host.resize(300, 200);
        QVector<QToolButton *> buttons;
        for (int i = 0; i < 6; ++i)
            buttons << new QToolButton(&host);
        ControlKit::setSwitchStyle(1, buttons[0]);
        ControlKit::setSwitchStyle(0, buttons[1]);
        ControlKit::setSwitchStyleByte(0, buttons[2]);
        ControlKit::setSwitchStyleFlat(1, buttons[3]);
        ControlKit::setSwitchStyleFlat(0, buttons[4]);
        polish(&host);
        // The host has been shown and hidden by now, so the new child needs a second polish. The
        // host owns and deletes the list.
        auto *list = new DListView(&host);
        list->resize(100, 100);
        polish(&host);
        {
            // Has no parent, so showing the host would not reach it and it is polished on its own.
            DAbout about;
            polish(&about);
        }
        QVERIFY2(parserWarnings.isEmpty(), qPrintable(parserWarnings.join('\n')));
    }
};

ZP_TEST_MAIN(TestStyleSheets)
#include "tst_stylesheets.moc"
