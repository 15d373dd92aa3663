/*
 * Answers modal dialogs from timers, which keep firing inside a dialog's own event loop while the
 * test's call is blocked there. Arm an answerer before the call that opens the dialog. Each polls
 * every 20 ms, deals with one dialog or gives up, then deletes itself. A shared list lets the
 * waiting ones be stopped early.
 */
#include "testutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "resourceinit.h"

namespace zptest {

void initResources()
{
    initZpResources();
}

static AnsweredBox lastBox;
// QPointer turns null when a finished timer deletes itself, so stopAnswering can skip it.
static QList<QPointer<QTimer>> answerers;

void stopAnswering()
{
    for (const QPointer<QTimer> &t : answerers)
        if (t) {
            t->stop();
            t->deleteLater();
        }
    answerers.clear();
}

AnsweredBox lastAnsweredBox() { return lastBox; }

void answerNextMessageBox(int button, int timeoutMs, std::function<void()> shown)
{
    lastBox = AnsweredBox();
    auto *timer = new QTimer(qApp);
    answerers << timer;
    // Shared with the lambda, as the timer outlives this call.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, elapsed, button, timeoutMs, shown]() {
        QWidget *w = QApplication::activeModalWidget();
        if (shown && qobject_cast<QDialog *>(w))
            shown();
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            lastBox.seen = true;
            lastBox.title = box->windowTitle();
            lastBox.text = box->text();
            lastBox.buttons = int(box->standardButtons());
            QAbstractButton *b = box->button(QMessageBox::StandardButton(button));
            // A box without the wanted button is still closed, with the button's value as its
            // result.
            if (b)
                b->click();
            else
                box->done(button);
        } else if (auto *dlg = qobject_cast<QDialog *>(w)) {
            // For other dialogs the number is the result code itself: 1 accepts, 0 rejects.
            dlg->done(button);
        } else if (elapsed->elapsed() < timeoutMs) {
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

void answerNextFileDialog(const QString &path, FileDialogAnswer *seen, std::function<void()> then, int timeoutMs)
{
    auto *timer = new QTimer(qApp);
    answerers << timer;
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    timer->setInterval(20);
    // Writes through seen later, so it must live until the dialog is answered or the answerer
    // ends. Other dialogs are left alone and only use up the timeout.
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, elapsed, path, seen, then, timeoutMs]() {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            if (seen) {
                seen->seen = true;
                seen->title = dialog->windowTitle();
                // Read before setDirectory below changes it.
                seen->folder = dialog->directory().absolutePath();
                seen->filters = dialog->nameFilters();
            }
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                // Must precede accept, or an existing file would raise a question that blocks
                // here.
                dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
                // Typed into the name field: selecting an existing file waits
                // for the folder listing, which may not be there yet.
                const QFileInfo info(path);
                dialog->setDirectory(info.absolutePath());
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(info.fileName());
                else
                    dialog->selectFile(path);
                // accept is protected in QFileDialog but public in QDialog; being virtual, the
                // file dialog's own version still runs.
                static_cast<QDialog *>(dialog)->accept();
            }
            if (then)
                then();
        } else if (elapsed->elapsed() < timeoutMs) {
            return;
        }
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

} // namespace zptest
