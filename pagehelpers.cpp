/*
 * Holds the aux bus suffixes by model and the yes/no questions pages ask before a delicate switch.
 */
#include "pagehelpers.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace PageRules {

const char *auxBusSuffix(int model, int row)
{
    static const char *const suffix[3][8] = {
        {"1", "2", "3", "4", "5", "6", "7/8", "9/10"},
        {"1/2", "3/4", "5/6", "7/8", "9/10", nullptr, nullptr, nullptr},
        {"1/2", "3/4", "5/6", "7/8", nullptr, nullptr, nullptr, nullptr},
    };
    // Model 1 has five rows and model 2 four: row 2 of model 1 gives 5/6, row 5 gives null, so
    // callers must test the result.
    if (model < 0 || model > 2 || row < 0 || row > 7)
        return nullptr;
    return suffix[model][row];
}

bool confirm(QWidget *page, const char *text)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        page, QCoreApplication::translate("QLabel", ""),
        QCoreApplication::translate("QLabel", text),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Closing the box with Escape counts as no.
    return answer == QMessageBox::Yes;
}

bool confirmPhantom(QWidget *page)
{
    // Marked here for translation because confirm translates a variable, which the string
    // extraction cannot see.
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作48V？"));
}

bool confirmLink(QWidget *page)
{
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作Linked？"));
}

} // namespace PageRules
