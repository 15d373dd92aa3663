// The main window at its smallest size, with the program's style and fonts:
// every detail page of the home page gets the height its form needs (no
// vertical scroll bar over its panels), the title row's "M" has a Latin line
// height, and fixed-size buttons hold their texts in both languages.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "detailpage.h"
#include "loadfxmode.h"
#include "languageguard.h"
#include "mainview.h"
#include "mainwindow.h"
#include "platform.h"
#include "testutil.h"

using A = AllData;

class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installPlatformLayer(); }

    void detailPagesFitTheSmallestWindow_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void detailPagesFitTheSmallestWindow()
    {
        QFETCH(int, model);
        MainWindow *w = zptest::openLinkWindow(model, 1);
        QVERIFY(w);
        // The menus get their texts from the translation; a slave unit shows "EX".
        zptest::LanguageGuard chinese(":/translations/ch.qm");
        QVERIFY(chinese.loaded);
        for (QLabel *l : w->statusBar()->findChildren<QLabel *>())
            if (l->text() == QLatin1String("EX"))
                l->show();
        // The form's 1050 x 700, or the little more the slave container's
        // fixed row needs with this platform's bars.
        QCOMPARE(w->minimumWidth(), 1050);
        QVERIFY2(w->minimumHeight() >= 700 && w->minimumHeight() <= 720, qPrintable(QString::number(w->minimumHeight())));
        w->resize(w->minimumSize());
        QTRY_COMPARE(w->size(), w->minimumSize());

        // "M" and "EX" in their 30 and 20 point bold: a Latin line height.
        auto *mainSlave = w->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
        QVERIFY(mainSlave);
        QVERIFY2(QFontMetrics(mainSlave->font()).height() <= 50,
                 qPrintable(QString::number(QFontMetrics(mainSlave->font()).height())));

        for (int ch : {0, A::stereo1Channel, A::digitalChannel, A::effChannel1, A::subChannel1, A::auxChannel1,
                       A::lastAuxChannel, A::mainChannel}) {
            w->enterInterface(ch);
            QVERIFY(zptest::runQueuedEvents()); // laid out
            DetailPage *page = w->homePage()->pageFor(ch);
            QVERIFY(page);
            QWidget *pw = page->pageWidget();
            QVERIFY(pw->isVisible());
            auto *area = pw->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
            QVERIFY(area);
            QVERIFY2(!area->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("channel %1: page %2 high, panels want %3")
                                    .arg(ch)
                                    .arg(pw->height())
                                    .arg(area->widget()->minimumSizeHint().height())));
        }
        zptest::closeLinkWindow(w);
    }

    // Texts of fixed-size buttons fit them, in both languages (a wider
    // default sans cut the chart's "RESET").
    void fixedSizeTextsFit_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::newRow("Chinese") << QStringLiteral(":/translations/ch.qm");
        QTest::newRow("English") << QStringLiteral(":/translations/en.qm");
    }
    void fixedSizeTextsFit()
    {
        QFETCH(QString, qm);
        MainWindow *w = zptest::openLinkWindow(0, 1);
        QVERIFY(w);
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        w->enterInterface(A::effChannel1);
        QVERIFY(zptest::runQueuedEvents()); // laid out
        QWidget *page = w->homePage()->pageFor(A::effChannel1)->pageWidget();
        const auto fits = [](QWidget *widget, const QString &text, int room) {
            const int need = QFontMetrics(widget->font()).horizontalAdvance(text);
            return need <= room ? QString()
                                : QStringLiteral("%1: \"%2\" needs %3, has %4 (%5)")
                                      .arg(widget->objectName(), text)
                                      .arg(need)
                                      .arg(room)
                                      .arg(widget->font().toString());
        };
        QStringList cut;
        auto *reset = w->homePage()->findChild<QToolButton *>(QStringLiteral("toolButton_Reset"));
        QVERIFY(reset);
        cut << fits(reset, reset->text(), reset->width());
        auto *modes = page->findChild<LoadFxMode *>();
        QVERIFY(modes);
        for (int i = 0; i < 40; ++i)
            if (QPushButton *b = modes->modeButton(i))
                cut << fits(b, b->text(), b->width() - 2);
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        zptest::closeLinkWindow(w);
    }
};

ZP_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
