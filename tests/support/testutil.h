#pragma once
// Set-up of the tests that build windows: the program's resources and
// platform layer, and helpers that answer modal boxes so nothing blocks.
#include <QtTest>

#include <functional>

#include "platform.h"
#include "testcore.h"

namespace zptest {
// Registers the program's resources.
void initResources();
// Answers the next modal message box (or dialog) with the given button;
// shown (when given) runs first, while the box is up.
void answerNextMessageBox(int button, int timeoutMs = 5000, std::function<void()> shown = nullptr);
// What the last box answered by answerNextMessageBox showed.
struct AnsweredBox {
    bool seen = false;
    QString title;
    QString text;
    int buttons = 0;       // QMessageBox::StandardButtons
};
AnsweredBox lastAnsweredBox();

// What a file dialog answered by answerNextFileDialog showed.
struct FileDialogAnswer {
    bool seen = false;
    QString title;
    QStringList filters;
    QString folder; // absolute path of the folder it opened in
};
// Answers the next modal file dialog: accepts it with path filled in (an
// existing file is replaced without the question), or cancels it when path
// is empty; notes what it showed in seen (when given), then runs
// then (when given). Gives up after timeoutMs without a file dialog.
void answerNextFileDialog(const QString &path, FileDialogAnswer *seen = nullptr,
                          std::function<void()> then = nullptr, int timeoutMs = 5000);

// Stops the answerers of answerNextMessageBox and answerNextFileDialog that
// still wait: after a check that no box came, none is left to answer a later one.
void stopAnswering();

} // namespace zptest

// QTEST_MAIN with the warning guard and resources registered; fails the run
// when a faulty warning was seen.
#define ZP_TEST_MAIN(TestObject)                                              \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        preparePlatform();                                                    \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        zptest::initResources();                                              \
        ZP_TEST_RUN(TestObject)                                               \
    }
