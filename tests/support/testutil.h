#pragma once
// Shared test set-up: warnings that show a wiring or style fault fail the test,
// and a helper answers modal message boxes so nothing blocks.
#include <QtTest>

#include <functional>

namespace zptest {
// Registers the program's resources.
void initResources();
// Installs a message handler that records Qt warnings naming a fault.
void installWarningGuard();
// Faulty warnings seen since the last call; clears the list.
QStringList takeFaultWarnings();
// Resets every record, buffer and status value of the store to program start
// and assigns the layout of the given model.
void resetStore(int model = 0);
// Answers the next modal message box (or dialog) with the given button.
void answerNextMessageBox(int button, int timeoutMs = 5000);
// What the last box answered by answerNextMessageBox showed.
struct AnsweredBox {
    bool seen = false;
    QString title;
    QString text;
    int buttons = 0;       // QMessageBox::StandardButtons
};
AnsweredBox lastAnsweredBox();
// Answers the next modal file dialog: accepts it with path filled in (an
// existing file is replaced without the question), or cancels it when path
// is empty. What it showed lands in *seen (optional); then runs once the
// dialog has been answered (arm the next message box there).
struct AnsweredFileDialog {
    bool seen = false;
    QString title;
    QString folder;
    QStringList filters;
};
void answerNextFileDialog(const QString &path, AnsweredFileDialog *seen = nullptr,
                          std::function<void()> then = nullptr, int timeoutMs = 5000);
} // namespace zptest

// QTEST_MAIN with the warning guard and resources registered; fails the run
// when a faulty warning was seen.
#define ZP_TEST_MAIN(TestObject)                                              \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        zptest::initResources();                                              \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        /* The guard goes in after Qt Test's own message handler, which    */ \
        /* passes nothing on, and hands every message on to it.            */ \
        QTest::qInit(&tc, argc, argv);                                        \
        zptest::installWarningGuard();                                        \
        int rc = QTest::qRun();                                               \
        QTest::qCleanup();                                                    \
        const QStringList faults = zptest::takeFaultWarnings();               \
        for (const QString &f : faults)                                       \
            fprintf(stderr, "FAULT WARNING: %s\n", qPrintable(f));            \
        return rc != 0 ? rc : (faults.isEmpty() ? 0 : 1);                     \
    }
