#pragma once
// Small rules shared by the channel pages and the overview pages.
#include <QObject>
#include <QString>

#include "protocol.h"

class QMenu;
class QSignalMapper;
class QToolButton;
class QWidget;

namespace PageRules {

// A switch parameter becomes 127 when it is stored as 0, and 0 otherwise.
inline int toggled(int stored) { return stored == 0 ? 127 : 0; }

// The aux bus numbers a model names its aux rows by, after "AUX" or "辅助":
// "1" .. "6", "7/8", "9/10" on ZP32, pairs on ZP24 and ZP20. Null for a row
// the model has not, or any other model.
const char *auxBusSuffix(int model, int row);

// Yes/No question on the page with an empty title and no default button;
// text is a source text of the "QLabel" translation context. True on Yes.
bool confirm(QWidget *page, const char *text);

// "正在操作48V？" before 48 V phantom power is switched.
bool confirmPhantom(QWidget *page);

// "正在操作Linked？" before a channel link is made or broken.
bool confirmLink(QWidget *page);

// Whether the transport has an open device; otherwise the page warns
// "请先连接到设备!" under the model caption and the caller does nothing.
bool linkOpenOrWarn(QWidget *page);

// The file a scene or effect-mode file dialog gives: it opens (save false)
// or saves in data/ below the working folder, made when missing, with the
// filter ("Text Files(*.fx)"); a name typed without a suffix gets the
// filter's. Empty when the user cancels.
QString dataFilePath(QWidget *parent, bool save, const QString &title, const QString &filter);

// The save menu of an effect page, set on its button (instant pop-up): one
// action per user mode 1..20 with userText (a source text of context, "%1"
// the mode) mapped to firstId + mode - 1, then, when exportText (a "QLabel"
// source text) is given, one mapped to exportId. The mapper calls the page's
// SaveMenu_slot(int). Menu and mapper are children of the page.
struct ModeSaveMenu {
    QMenu *menu = nullptr;
    QSignalMapper *mapper = nullptr;
};
ModeSaveMenu buildModeSaveMenu(QWidget *page, QToolButton *button, const char *context, const char *userText,
                               int firstId, const char *exportText = nullptr, int exportId = 0);

// What a payload does to the store as the console's message or the window's
// own frame: through the receive dispatch, with no page or console told. A
// page whose action is the frame's whole effect stores it so.
void storeAsDispatched(const QByteArray &payload);

// Emits the page's CommunicationWrite(ack, frame) with the pair, unless the
// store could not build the command (an empty frame): that is never sent.
template <class Page>
bool emitFrame(Page *page, const FramePair &pair)
{
    if (pair.frame.isEmpty())
        return false;
    emit page->CommunicationWrite(pair.ack, pair.frame);
    return true;
}

} // namespace PageRules
