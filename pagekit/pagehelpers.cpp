/*
 * Helpers the pages call around user actions: file and confirmation dialogs, the connection check,
 * the mode save menu, bus name suffixes and the dispatch of a payload into a local sink. The
 * dialogs are modal, so their callers wait for the answer and must stop on an empty path or false.
 */
#include "pagehelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalMapper>
#include <QToolButton>

#include "alldata.h"
#include "communicationexecute.h"
#include "receivedispatch.h"

namespace PageRules {

void storeAsDispatched(const QByteArray &payload)
{
    StoreOnlySink sink;
    ReceiveDispatch(sink).receive(payload);
}

const char *auxBusSuffix(int model, int row)
{
    // Models 0, 1 and 2 have 8, 5 and 4 rows, the rest being null: model 1, row 2 gives 5/6, but
    // model 2, row 4 gives null, as does an index out of range.
    static const char *const suffix[3][8] = {
        {"1", "2", "3", "4", "5", "6", "7/8", "9/10"},
        {"1/2", "3/4", "5/6", "7/8", "9/10", nullptr, nullptr, nullptr},
        {"1/2", "3/4", "5/6", "7/8", nullptr, nullptr, nullptr, nullptr},
    };
    if (model < 0 || model > 2 || row < 0 || row > 7)
        return nullptr;
    return suffix[model][row];
}

QString dataFilePath(QWidget *parent, bool save, const QString &title, const QString &filter)
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("data"));
    QDir().mkpath(folder);
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The first extension in the filter is added to names typed without one: "(*.abc *.xyz)" gives
    // abc, while "*.*" matches nothing and sets no suffix.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool confirm(QWidget *page, const char *text)
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        page, QCoreApplication::translate("QLabel", ""),
        QCoreApplication::translate("QLabel", text),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Closing the box with Escape also counts as No.
    return answer == QMessageBox::Yes;
}

bool confirmPhantom(QWidget *page)
{
    // The macro only marks the literal for extraction; confirm translates it at run time.
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作48V？"));
}

bool confirmLink(QWidget *page)
{
    return confirm(page, QT_TRANSLATE_NOOP("QLabel", "正在操作Linked？"));
}

bool linkOpenOrWarn(QWidget *page)
{
    if (communication::CommunicationExecute::getInstance()->isOpen())
        return true;
    QMessageBox::warning(page, AllData::mixerTitle, QCoreApplication::translate("QLabel", "请先连接到设备!"));
    return false;
}

ModeSaveMenu buildModeSaveMenu(QWidget *page, QToolButton *button, const char *context, const char *userText,
                               int firstId, const char *exportText, int exportId)
{
    enum { UserModes = 20 };
    ModeSaveMenu m;
    m.menu = new QMenu(page);
    m.mapper = new QSignalMapper(page);
    // Labels count from 1 but ids from firstId: with firstId 100, entry 1 sends 100 and entry 20
    // sends 119. userText needs a %1 for the number.
    for (int k = 1; k <= UserModes; ++k) {
        QAction *action = m.menu->addAction(QCoreApplication::translate(context, userText).arg(k));
        QObject::connect(action, SIGNAL(triggered(bool)), m.mapper, SLOT(map()));
        m.mapper->setMapping(action, firstId + k - 1);
    }
    if (exportText) {
        QAction *action = m.menu->addAction(QCoreApplication::translate("QLabel", exportText));
        QObject::connect(action, SIGNAL(triggered(bool)), m.mapper, SLOT(map()));
        // exportId must lie outside the 20 mode ids, or the slot cannot tell the entries apart.
        m.mapper->setMapping(action, exportId);
    }
    // Connected by name, so the page must declare SaveMenu_slot(int) as a slot; a mismatch shows
    // up only at run time.
    QObject::connect(m.mapper, SIGNAL(mapped(int)), page, SLOT(SaveMenu_slot(int)));
    button->setMenu(m.menu);
    button->setPopupMode(QToolButton::InstantPopup);
    return m;
}

} // namespace PageRules
