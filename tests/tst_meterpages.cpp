// The linked program's pages under status reports: the level meters paint a
// level change from the faces they keep, with nothing under them painted
// again, and what the window shows must stay what drawing it afresh gives
// (the overview, the home page with its title strip, the slave overview),
// through a new style sheet of a strip, a resize of the window and changes of
// page.
#include <QtTest>

#include "backbuffer.h"
#include "consolelink.h"
#include "levelmeter.h"
#include "mainview.h"
#include "mainwindow.h"
#include "slaveselectview.h"
#include "titelalllevel.h"
#include "testutil.h"

namespace {

// Empty when the window shows what drawing it afresh gives, else where the
// first difference lies.
QString staleness(QWidget *window)
{
    const QImage a = zptest::backBuffer(window);
    const QImage b = zptest::drawnAfresh(window);
    if (a.isNull() || a.size() != b.size())
        return QStringLiteral("no back buffer of the window's size");
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (p[x] != q[x] && !count++)
                first = QPoint(x, y);
    }
    if (!count)
        return QString();
    QWidget *at = window->childAt(first);
    return QStringLiteral("%1 pixels differ, the first at %2,%3 in %4 %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(at ? QString::fromLatin1(at->metaObject()->className()) : QStringLiteral("the window"))
        .arg(at ? at->objectName() : QString());
}

// Counts the meters painted opaque.
class OpaquePaints : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && qobject_cast<LevelMeter *>(o)
            && static_cast<QWidget *>(o)->testAttribute(Qt::WA_OpaquePaintEvent))
            ++count;
        return false;
    }
};

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestMeterPages : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;
    OpaquePaints opaque;
    int tick = 0;

    // Reports with levels moving; empty while the window shows each as
    // drawn afresh.
    QString reports(const char *page, bool slave = false)
    {
        for (int i = 0; i < 5; ++i) {
            ++tick;
            const int level = (tick * 37) % 128, slaveLevel = (tick * 53) % 128;
            window->parseStatusReport(zptest::ConsoleLink::statusReport(level, slave, slaveLevel).mid(2));
            settle();
            const QString diff = staleness(window);
            if (!diff.isEmpty())
                return QStringLiteral("%1, report %2: %3").arg(QLatin1String(page)).arg(i).arg(diff);
        }
        return QString();
    }

    // The nearest widget under a meter of the page that has a style sheet.
    static QWidget *styledStrip(QWidget *page)
    {
        for (LevelMeter *m : page->findChildren<LevelMeter *>()) {
            if (!m->isVisible())
                continue;
            for (QWidget *w = m->parentWidget(); w && w != page; w = w->parentWidget())
                if (!w->styleSheet().isEmpty())
                    return w;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        zptest::ConsoleLink::prepare(this);
        qApp->installEventFilter(&opaque);
    }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void pagesShowWhatTheyDraw()
    {
        QVERIFY(link.open(0, zptest::Wire::Tcp, true));
        window = link.window();
        QString diff;
#define CHECK(page, slave)                                                                         \
    do {                                                                                           \
        diff = reports(page, slave);                                                               \
        QVERIFY2(diff.isEmpty(), qPrintable(diff));                                                \
    } while (false)

        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        opaque.count = 0;
        CHECK("the slave overview", true);
        QVERIFY(opaque.count > 0);

        window->on_toolButton_MAIN_SLAVE_clicked(); // back to the master unit
        settle();
        CHECK("the overview", false);
        QWidget *strip = styledStrip(window->currentPage());
        QVERIFY(strip);
        strip->setStyleSheet(strip->styleSheet() + QStringLiteral("\n* { background-color: rgb(90, 20, 110); }"));
        CHECK("the overview with a new style of a strip", false);

        window->enterInterface(0);
        settle();
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->homePage()));
        opaque.count = 0;
        CHECK("the home page", false);
        QVERIFY(opaque.count > 0);
        QWidget *titleStrip = styledStrip(window->titleStripWidget());
        QVERIFY(titleStrip);
        titleStrip->setStyleSheet(QStringLiteral("background-color: rgb(20, 100, 60);"));
        CHECK("the home page with a new style of the title strip", false);
        window->resize(window->size() + QSize(120, 60));
        CHECK("the home page in a larger window", false);
        window->resize(window->size() - QSize(200, 90));
        CHECK("the home page in a smaller window", false);
#undef CHECK
    }
};

ZP_TEST_MAIN(TestMeterPages)
#include "tst_meterpages.moc"
