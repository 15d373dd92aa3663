#include "pagehelpers.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace PageRules {

bool confirm(QWidget *page, const char *text)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        page, QCoreApplication::translate("QLabel", ""),
        QCoreApplication::translate("QLabel", text),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    return answer == QMessageBox::Yes;
}

bool confirmPhantom(QWidget *page)
{
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作48V？"));
}

bool confirmLink(QWidget *page)
{
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作Linked？"));
}

} // namespace PageRules
