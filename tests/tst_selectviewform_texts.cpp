// Overview form texts in the source language and through the English and
// Chinese translations.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "selectviewform.h"
#include "testutil.h"

namespace {

// Text of a label or a tool button by object name.
QString textOf(QWidget *page, const QString &name)
{
    // Labels are tried before tool buttons, and the search goes down through nested widgets. A
    // name that belongs to neither gives a text that contains that name, so the comparison fails
    // with a readable message instead of the test crashing on a null pointer.
    if (auto *label = page->findChild<QLabel *>(name))
        return label->text();
    if (auto *button = page->findChild<QToolButton *>(name))
        return button->text();
    return QStringLiteral("<missing %1>").arg(name);
}

// One row of expected texts. There is no Chinese column: texts() compares the Chinese run with
// source, so the Chinese file must give back the source wording. A text without an entry repeats
// its source under english.
struct Expected {
    const char *object;
    const char *source;   // text without a translation
    const char *english;  // text through the English file
};

// The form's texts that the translations change, and a few that they keep.
const Expected kTexts[] = {
    {"toolButton_enter_CH1", "进入", "ENTER"},
    {"toolButton_enter_digital", "进入", "ENTER"},
    {"toolButton_enter_DCA8", "进入", "ENTER"},
    {"toolButton_enter_AUX12", "进入", "ENTER"},
    {"toolButton_mute_CH32", "静音", "MUTE"},
    {"toolButton_mute_DCA1", "静音", "MUTE"},
    {"toolButton_mute_Main", "静音", "MUTE"},
    {"toolButton_PFL_Digital", "监听", "PFL"},
    {"toolButton_PFL_EFF4", "监听", "PFL"},
    {"label_T_Digital", "数字通道", "DIGITAL"},
    {"label_T_Fx1", "效果1", "Fx1"},
    {"label_T_Fx2", "效果2", "Fx2"},
    {"label_T_Fx3", "效果3", "Fx3"},
    {"label_T_Fx4", "效果4", "Fx4"},
    {"toolButton_Clear_DCA1", "清除", "clear"},
    {"toolButton_Clear_DCA8", "清除", "clear"},
    {"label_T_MAIN", "主输出", "Main"},
    {"toolButton_MAIN_S", "主", "MAIN"},
    // no entry in either file
    {"label_T_CH1", "通道1", "通道1"},
    {"label_T_CH32", "通道32", "通道32"},
    {"label_T_ST1", "立体声1", "立体声1"},
    {"label_T_ST2", "立体声2", "立体声2"},
    {"label_T_Fx4_2", "DCA1", "DCA1"},
    {"label_T_DCA8", "DCA8", "DCA8"},
    {"label_T_AUX1", "编组1", "编组1"},
    {"label_T_AUX12", "编组12", "编组12"},
    {"toolButton_AUX1_S", "辅1", "辅1"},
    {"toolButton_AUX12_S", "辅12", "辅12"},
    {"toolButton_48V_CH17", "48V", "48V"},
    {"label_CH1_PAN", "L", "L"},
    {"label_DIGITAL_PAN", "L", "L"},
    {"label_MAIN_PAN", "L", "L"},
    {"toolButton_CH9_L", "L", "L"},
    {"toolButton_DIGITAL_R", "R", "R"},
    {"toolButton_SUB12_L", "L", "L"},
    {"toolButton_SUB1_R", "R", "R"},
    {"toolButton_CH1_SUB1", "S1", "S1"},
    {"toolButton_ST2_SUB1", "S1", "S1"},
    {"toolButton_DIG_SUB1", "S1", "S1"},
    {"toolButton_DIG_SUB4", "S4", "S4"},
    {"toolButton_CH32_SUB3", "S3", "S3"},
    {"label_Link_1", "LINK", "LINK"},
    {"label_Link_16", "LINK", "LINK"},
};

// Travels through the int column of texts_data(). English is the one value with its own expected
// texts; Chinese differs from Source just in that a translator is installed.
enum Language { Source, English, Chinese };

} // namespace

class TestSelectViewFormTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("no translation") << int(Source);
        QTest::newRow("English") << int(English);
        QTest::newRow("Chinese") << int(Chinese);
    }

    void texts()
    {
        QFETCH(int, language);
        QTranslator translator;
        // The translator has to be in place before setupUi(), which is where the form fetches its
        // texts. A file that fails to load ends the test here, before anything is installed.
        if (language != Source) {
            QVERIFY(translator.load(language == English ? QStringLiteral(":/translations/en.qm")
                                                        : QStringLiteral(":/translations/ch.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        QWidget page;
        Ui_SelectView ui;
        ui.setupUi(&page);
        // Taken out before the comparisons, since the texts are already stored in the widgets and
        // stay as setupUi() set them. A failing QCOMPARE returns at once, so a removal placed
        // after the comparisons could be skipped.
        QCoreApplication::removeTranslator(&translator);

        for (const Expected &e : kTexts) {
            // The table holds UTF-8 bytes, so the texts need fromUtf8(); the object names are
            // plain ASCII, for which QLatin1String is enough.
            const QString expected = QString::fromUtf8(language == English ? e.english : e.source);
            QCOMPARE(textOf(&page, QLatin1String(e.object)), expected);
        }
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));

        // Every button of a family carries the family's text.
        const QString enter = language == English ? QStringLiteral("ENTER") : QStringLiteral("进入");
        const QString mute = language == English ? QStringLiteral("MUTE") : QStringLiteral("静音");
        const QString pfl = language == English ? QStringLiteral("PFL") : QStringLiteral("监听");
        int enters = 0, mutes = 0, pfls = 0, phantoms = 0, clears = 0;
        // The order of the branches matters. toolButton_SUB12_L contains _SUB as well, so the _L
        // and _R test has to come first and expects L; the _SUB branch would ask for SL.
        // toolButton_CH1_SUB1 reaches that last branch and must read S1. A name that fits no
        // branch, such as toolButton_AUX1_S, passes here and is covered by the table.
        for (QToolButton *b : page.findChildren<QToolButton *>()) {
            const QString n = b->objectName();
            if (n.startsWith(QLatin1String("toolButton_enter_"))) {
                ++enters;
                QCOMPARE(b->text(), enter);
            } else if (n.startsWith(QLatin1String("toolButton_mute_"))) {
                ++mutes;
                QCOMPARE(b->text(), mute);
            } else if (n.startsWith(QLatin1String("toolButton_PFL_"))) {
                ++pfls;
                QCOMPARE(b->text(), pfl);
            } else if (n.startsWith(QLatin1String("toolButton_48V_"))) {
                ++phantoms;
                QCOMPARE(b->text(), QStringLiteral("48V"));
            } else if (n.startsWith(QLatin1String("toolButton_Clear_"))) {
                // Counted but not compared; the table checks the wording on DCA1 and DCA8.
                ++clears;
            } else if (n.endsWith(QLatin1String("_L")) || n.endsWith(QLatin1String("_R"))) {
                QCOMPARE(b->text(), n.right(1));
            } else if (n.contains(QLatin1String("_SUB"))) {
                QCOMPARE(b->text(), QStringLiteral("S") + n.right(1));
            }
        }
        // Without the totals, a renamed family would match no branch and the loop would pass
        // having compared nothing.
        QCOMPARE(enters, 60);
        QCOMPARE(mutes, 60);
        QCOMPARE(pfls, 52);
        QCOMPARE(phantoms, 32);
        QCOMPARE(clears, 8);

        // What the page fills in later, and the placeholders, stay empty.
        for (QLineEdit *edit : page.findChildren<QLineEdit *>())
            QCOMPARE(edit->text(), QString());
        // Titles, link labels and pan labels are skipped; whatever remains must be empty and is
        // counted, 138 in all. A new label with text fails by name, an extra empty one fails the
        // total.
        int empty = 0;
        for (QLabel *label : page.findChildren<QLabel *>()) {
            const QString n = label->objectName();
            if (n.startsWith(QLatin1String("label_T_")) || n.startsWith(QLatin1String("label_Link_"))
                || n.endsWith(QLatin1String("_PAN")))
                continue;
            QVERIFY2(label->text().isEmpty(), qPrintable(n));
            ++empty;
        }
        // level labels, paired placeholders, single placeholders, separators
        QCOMPARE(empty, 60 + 48 + 28 + 2);
        for (QProgressBar *bar : page.findChildren<QProgressBar *>())
            QCOMPARE(bar->format(), QString());
    }

    // Run again after a translator came or went, the form's texts follow it.
    void retranslate()
    {
        QWidget page;
        Ui_SelectView ui;
        ui.setupUi(&page);
        QCOMPARE(ui.toolButton_enter_CH1->text(), QStringLiteral("进入"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/translations/en.qm")));
        // Installing a translator leaves the finished form as it is, because a plain QWidget does
        // not retranslate itself. The texts change when retranslateUi() looks them up again.
        QCoreApplication::installTranslator(&translator);
        ui.retranslateUi(&page);
        QCOMPARE(ui.toolButton_enter_CH1->text(), QStringLiteral("ENTER"));
        QCOMPARE(ui.toolButton_Clear_DCA3->text(), QStringLiteral("clear"));
        // No entry in the English file, so the lookup falls back to the source text.
        QCOMPARE(ui.label_T_CH1->text(), QStringLiteral("通道1"));
        QCoreApplication::removeTranslator(&translator);
        ui.retranslateUi(&page);
        QCOMPARE(ui.toolButton_enter_CH1->text(), QStringLiteral("进入"));
        QCOMPARE(ui.label_T_Fx2->text(), QStringLiteral("效果2"));
    }
};

ZP_TEST_MAIN(TestSelectViewFormTexts)
#include "tst_selectviewform_texts.moc"
