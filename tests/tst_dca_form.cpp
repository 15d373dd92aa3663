// DCA dialog form: object names, sizes, fonts, the fader, the start looks,
// where each area sits, and the texts with and without a translation.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "alldata.h"
#include "dca.h"
#include "dslider.h"
#include "platform.h"
#include "testutil.h"

using A = AllData;

namespace {

// Lists the 52 member buttons by object name: 32 channels, 12 returns, main and subs, then 8 AUX.
// The names must match the form exactly, since widgetsAndProperties and placement find the buttons
// through them.
QStringList memberNames()
{
    QStringList names;
    for (int n = 1; n <= 32; ++n)
        names << QStringLiteral("toolButton_CH%1").arg(n);
    for (const char *n : {"FX1", "FX2", "FX3", "FX4", "ST1", "ST2", "DIG", "MAIN", "SUB1", "SUB2", "SUB3", "SUB4"})
        names << QStringLiteral("toolButton_") + QLatin1String(n);
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("toolButton_AUX%1").arg(n);
    return names;
}

// Geometry of a widget in dialog coordinates.
QRect inDialog(QWidget *dialog, QWidget *w)
{
    // mapTo needs dialog to be an ancestor of w. The position is then independent of how deeply w
    // is nested, so rectangles from different parents can be compared directly.
    return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
}

// Source means that no translator is installed. The values go through the test table as int, hence
// the casts in texts_data.
enum Language { Source, English, Chinese };

} // namespace

// Checks the dialog on its own, without a main window. Each test function builds its own DCA on
// the stack after the store has been reset, because the dialog is built for the model that is set
// at that moment.
class TestDCAForm : public QObject
{
    Q_OBJECT

    template <class T>
    static T *w(QWidget *dialog, const QString &name)
    {
        // The search is recursive and gives null when either the name or the type T does not fit,
        // so a QVERIFY on the result checks both. Callers that use the result directly rely on the
        // widget being there.
        return dialog->findChild<T *>(name);
    }

private slots:
    void initTestCase()
    {
        // Runs once before any dialog is built; text widths and pixel positions checked below
        // depend on the style in force.
        installPlatformLayer();   // Fusion, as the program runs
    }

    void init()
    {
        // Runs before every test function and every data row. Index 0 is the ZP32; tests with a
        // model column reset the store again for their own model before they build the dialog.
        zptest::resetStore(0);
    }

    void widgetsAndProperties()
    {
        DCA dca;
        QCOMPARE(dca.objectName(), QStringLiteral("DCA"));
        // Qt versions that give dialogs a help button by default set this flag themselves, so the
        // dialog has to clear it.
        QVERIFY(!(dca.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Equal minimum and maximum sizes make the dialog fixed. The panel inside is 10 pixels
        // smaller each way, which leaves the 5 pixel margin that placement checks.
        QCOMPARE(dca.minimumSize(), QSize(645, 371));
        QCOMPARE(dca.maximumSize(), QSize(645, 371));
        QVERIFY(dca.styleSheet().contains("rgb(70, 70, 70)"));

        auto *frame = w<QFrame>(&dca, "frame");
        QVERIFY(frame);
        QCOMPARE(frame->minimumSize(), QSize(635, 361));
        QCOMPARE(frame->maximumSize(), QSize(635, 361));
        auto *bar = w<QFrame>(&dca, "frame_DCA");
        QVERIFY(bar && bar->parentWidget() == frame);
        QCOMPARE(bar->minimumSize(), QSize(633, 32));
        QCOMPARE(bar->maximumSize(), QSize(633, 32));
        QVERIFY(bar->styleSheet().contains("rgb(185, 89, 43)"));

        for (int n = 1; n <= 8; ++n) {
            auto *b = w<QToolButton>(&dca, QStringLiteral("toolButton_DCA%1").arg(n));
            QVERIFY(b && b->parentWidget() == bar);
            QCOMPARE(b->minimumSize(), QSize(60, 20));
            QCOMPARE(b->font().pointSize(), 15);
            QVERIFY(b->font().bold());
            QVERIFY(b->isCheckable());
            QCOMPARE(b->isChecked(), n == 1);
            // Only the first group button, the checked one, has a style sheet of its own at the
            // start.
            QCOMPARE(b->styleSheet().isEmpty(), n != 1);
            QCOMPARE(b->text(), QStringLiteral("DCA%1").arg(n));
        }

        auto *mute = w<QToolButton>(&dca, "toolButton_DCA_Mute");
        QVERIFY(mute);
        QCOMPARE(mute->minimumSize(), QSize(60, 30));
        QCOMPARE(mute->maximumSize(), QSize(60, 30));
        auto *clean = w<QToolButton>(&dca, "toolButton_Clean");
        QVERIFY(clean);
        QCOMPARE(clean->maximumSize(), QSize(60, 30));
        QCOMPARE(clean->font().pointSize(), 11);
        QVERIFY(clean->font().bold());
        QVERIFY(clean->styleSheet().contains("rgb(0, 47, 83)"));
        QVERIFY(clean->styleSheet().contains("rgb(0, 56, 100)"));
        auto *level = w<QLabel>(&dca, "label_DCA_Vol");
        QVERIFY(level);
        QCOMPARE(level->maximumSize(), QSize(60, 20));
        QCOMPARE(level->alignment(), Qt::AlignCenter);
        // A null QString compares equal to an empty one, so this asks only that the label starts
        // without text.
        QCOMPARE(level->text(), QString());

        auto *fader = w<DSlider>(&dca, "horizontalSlider_DCA");
        QVERIFY(fader);
        QCOMPARE(fader->orientation(), Qt::Vertical);
        QCOMPARE(fader->minimum(), 0);
        QCOMPARE(fader->maximum(), 250);
        QCOMPARE(fader->value(), 50);
        QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(fader->minimumSize(), QSize(60, 200));
        QCOMPARE(fader->maximumSize(), QSize(60, 296));
        QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
        QVERIFY(fader->styleSheet().contains("url(:/new/prefix1/image/Fader.png)"));
        // The match is literal: the quotes and the space before .png belong to the expected text.
        QVERIFY(fader->styleSheet().contains("\":/new/prefix1/image/Fader_hover .png\""));

        for (const char *box : {"groupBox_Input", "groupBox_Output"}) {
            auto *g = w<QGroupBox>(&dca, box);
            QVERIFY(g);
            QCOMPARE(g->font().pointSize(), 15);
            QVERIFY(g->font().bold());
            QVERIFY(g->styleSheet().contains("rgb(239, 239, 28)"));
            QVERIFY(g->styleSheet().contains("rgb(185, 107, 28)"));
        }

        // Members start with the form's light look, in their rows.
        for (const QString &name : memberNames()) {
            auto *b = w<QToolButton>(&dca, name);
            QVERIFY2(b, qPrintable(name));
            // Written without spaces, unlike the colours above; contains compares characters, so
            // the spacing has to match the style sheet.
            QVERIFY(b->styleSheet().contains("rgb(222,222,222)"));
            QVERIFY(b->styleSheet().contains("rgb(180,180,180)"));
            QCOMPARE(b->minimumSize(), QSize(60, 30));
            // Leaves at least 4 of the 60 pixels of minimum width free beside the text, so a
            // longer caption or wider font fails here.
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= 56, qPrintable(name));
            // Channel buttons have no upper limit checked here, which is why placement accepts any
            // width from 60 up.
            if (!name.startsWith("toolButton_CH"))
                QCOMPARE(b->maximumSize(), QSize(60, 30));
        }
        for (int r = 0; r < 4; ++r) {
            // Eight channels to a row: r = 1 gives widget_CH9_CH16, whose buttons are CH9 to CH16.
            auto *row = w<QWidget>(&dca, QStringLiteral("widget_CH%1_CH%2").arg(r * 8 + 1).arg(r * 8 + 8));
            QVERIFY(row);
            for (int c = 1; c <= 8; ++c)
                QCOMPARE(w<QToolButton>(&dca, QStringLiteral("toolButton_CH%1").arg(r * 8 + c))->parentWidget(), row);
        }
        auto *returns = w<QWidget>(&dca, "widget");
        QVERIFY(returns);
        QStringList order;
        // children() gives the direct children in their stored order, and this order is what the
        // comparison below pins down. It can also hold a layout, which is no widget and is
        // skipped.
        for (QObject *holder : returns->children()) {
            if (!holder->isWidgetType())
                continue;
            const QList<QToolButton *> inside = holder->findChildren<QToolButton *>();
            // A holder without a button is noted as "-", so the empty one at the end is part of
            // the expected order.
            order << (inside.isEmpty() ? QStringLiteral("-") : inside.first()->text());
        }
        QCOMPARE(order, QStringList({"FX1", "FX2", "FX3", "FX4", "ST1", "ST2", "DIG", "-"}));
    }

    // Laid out as the program shows it: the bar on top, the left column
    // stacked, inputs above outputs, every button inside its area.
    void placement_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void placement()
    {
        QFETCH(int, model);
        // init has already reset the store for model 0; this must come before the dialog is built
        // so that it takes the row's model.
        zptest::resetStore(model);
        DCA dca;
        dca.show();
        // The layouts have to be carried out before positions mean anything, and isVisible below
        // is true only once the dialog is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dca));
        QCOMPARE(dca.size(), QSize(645, 371));
        QWidget *frame = w<QWidget>(&dca, "frame");
        QCOMPARE(inDialog(&dca, frame), QRect(5, 5, 635, 361));
        QRect bar = inDialog(&dca, w<QWidget>(&dca, "frame_DCA"));
        QCOMPARE(bar.topLeft(), QPoint(7, 7));   // inside the panel's 2 px border
        // The bar may reach the panel's last column: 7 + 633 - 1 = 639, the same as 5 + 635 - 1.
        QVERIFY(inDialog(&dca, frame).contains(bar));
        const QRect input = inDialog(&dca, w<QWidget>(&dca, "groupBox_Input"));
        const QRect output = inDialog(&dca, w<QWidget>(&dca, "groupBox_Output"));
        QVERIFY(input.top() >= bar.bottom() && input.bottom() < output.top());
        QVERIFY(input.height() > output.height());
        QVERIFY(inDialog(&dca, frame).contains(input) && inDialog(&dca, frame).contains(output));

        // QRect::bottom() is the last row inside the rectangle, here 7 + 32 - 1 = 38. Each widget
        // must start below the previous one's last row, so the strict comparison rules out even
        // one shared row.
        int top = bar.bottom();
        for (const char *name : {"toolButton_DCA_Mute", "toolButton_Clean", "label_DCA_Vol", "horizontalSlider_DCA"}) {
            const QRect r = inDialog(&dca, w<QWidget>(&dca, name));
            QVERIFY2(r.top() > top && r.right() < input.left(), name);
            QVERIFY2(inDialog(&dca, frame).contains(r), name);
            top = r.bottom();
        }
        const QWidget *fader = w<QWidget>(&dca, "horizontalSlider_DCA");
        QVERIFY(fader->height() >= 200 && fader->height() <= 296);

        // Group buttons fill the bar side by side.
        int left = bar.left() - 1;
        // Starting one pixel left of the bar lets the first button begin at the bar's own edge.
        // After that each button must start to the right of the previous one's last column.
        for (int n = 1; n <= 8; ++n) {
            const QRect r = inDialog(&dca, w<QWidget>(&dca, QStringLiteral("toolButton_DCA%1").arg(n)));
            QVERIFY(bar.contains(r) && r.left() > left);
            left = r.right();
        }

        QList<QRect> placed;
        for (const QString &name : memberNames()) {
            QWidget *b = w<QWidget>(&dca, name);
            // Which members are visible depends on the model; hidden ones have no place to check.
            if (!b->isVisible())
                continue;
            const QRect r = inDialog(&dca, b);
            QVERIFY2(r.width() >= 60 && r.height() == 30, qPrintable(name));
            // AUX, SUB and MAIN belong to the outputs; CH, FX, ST and DIG fall through to the
            // inputs.
            const QRect &area = name.contains("SUB") || name.contains("AUX") || name.contains("MAIN") ? output : input;
            QVERIFY2(area.contains(r), qPrintable(name));
            for (const QRect &other : placed)
                QVERIFY2(!other.intersects(r), qPrintable(name));
            placed << r;
        }
        // The loop passes over hidden buttons silently, so this count is what catches a member
        // wrongly hidden or shown for the model.
        QCOMPARE(placed.size(), A::mainChannel + 1);
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("model");
        QTest::newRow("no translation ZP32") << int(Source) << 0;
        QTest::newRow("English ZP32") << int(English) << 0;
        QTest::newRow("Chinese ZP32") << int(Chinese) << 0;
        QTest::newRow("English ZP24") << int(English) << 1;
        QTest::newRow("Chinese ZP20") << int(Chinese) << 2;
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        zptest::resetStore(model);
        // Declared before the dialog, so it outlives it. A QTranslator removes itself from the
        // application when destroyed, so a comparison that fails and returns early does not leak
        // the language into the next row.
        QTranslator translator;
        if (language != Source) {
            QVERIFY(translator.load(language == English ? QStringLiteral(":/translations/en.qm")
                                                        : QStringLiteral(":/translations/ch.qm")));
            // Must happen before the dialog is built, as the first group of comparisons reads the
            // texts set during construction.
            QCoreApplication::installTranslator(&translator);
        }
        DCA dca;
        auto text = [&dca](const char *name) { return dca.findChild<QToolButton *>(name)->text(); };
        // False for Source as well as Chinese: the source texts are themselves Chinese, so both
        // cases expect the same strings.
        const bool en = language == English;
        // The form's own texts, before the dialog sets its own.
        QCOMPARE(dca.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(text("toolButton_DCA_Mute"), en ? QStringLiteral("MUTE") : QStringLiteral("静音"));
        QCOMPARE(text("toolButton_Clean"), en ? QStringLiteral("clear") : QStringLiteral("清除"));
        // These captions come from the form and are the same for every model; the model matters
        // only after retranslate.
        QCOMPARE(text("toolButton_AUX7"), QStringLiteral("AUX7/8"));
        QCOMPARE(text("toolButton_AUX8"), QStringLiteral("AUX9/10"));
        QCOMPARE(dca.findChild<QGroupBox *>("groupBox_Input")->title(), QStringLiteral("Input"));
        QCOMPARE(dca.findChild<QGroupBox *>("groupBox_Output")->title(), QStringLiteral("Output"));
        QCOMPARE(text("toolButton_CH17"), QStringLiteral("CH17"));
        QCOMPARE(text("toolButton_DIG"), QStringLiteral("DIG"));
        QCOMPARE(text("toolButton_MAIN"), QStringLiteral("MAIN"));
        QCOMPARE(text("toolButton_DCA8"), QStringLiteral("DCA8"));

        dca.retranslate();
        // The texts were set while the translator was active and are compared after its removal,
        // so they must stay until the next retranslate. In the Source row nothing was installed
        // and the call just returns false.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(dca.windowTitle(), en ? QStringLiteral("Assignment DCA") : QStringLiteral("DCA编组"));
        QCOMPARE(text("toolButton_DCA_Mute"), en ? QStringLiteral("MUTE") : QStringLiteral("静音"));
        QCOMPARE(text("toolButton_Clean"), en ? QStringLiteral("clear") : QStringLiteral("清除"));
        // Model 0 has single AUX buttons, the others pair them: button n shows 2n-1/2n, so AUX4
        // becomes AUX7/8. AUX8 reads AUX9/10 in either case.
        const char *const firstAux = model == 0 ? "AUX1" : "AUX1/2";
        QCOMPARE(text("toolButton_AUX1"), QString::fromLatin1(firstAux));
        QCOMPARE(text("toolButton_AUX4"), model == 0 ? QStringLiteral("AUX4") : QStringLiteral("AUX7/8"));
        QCOMPARE(text("toolButton_AUX8"), QStringLiteral("AUX9/10"));
        QCOMPARE(text("toolButton_SUB4"), QStringLiteral("SUB4"));

        // Back to the source language, the dialog's texts follow.
        dca.retranslate();
        // No language case here: with the translator gone, even the English rows must show the
        // source texts.
        QCOMPARE(dca.windowTitle(), QStringLiteral("DCA编组"));
        QCOMPARE(text("toolButton_DCA_Mute"), QStringLiteral("静音"));
        QCOMPARE(text("toolButton_Clean"), QStringLiteral("清除"));
    }
};

ZP_TEST_MAIN(TestDCAForm)
#include "tst_dca_form.moc"
