/*
 * Runs the scene dialog, where each button click ends up in Mode(). Mode() combines the button
 * index with pageType, which the caller sets beforehand, to recall, store, import or export, and
 * then closes the dialog. Button indices count from 0 and scene numbers from 1. Recall and store
 * need an open link, while the file steps work without one. Outgoing frames pass through send(),
 * whose return value tells the caller whether anything was emitted.
 */
#include "load_save.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "alldata.h"
#include "communicationexecute.h"
#include "controlkit.h"
#include "frameconfirmations.h"
#include "load_saveform.h"
#include "pagehelpers.h"

namespace {

using A = AllData;

// LoadPage and FileButton share the value 100 but are unrelated: one is a page type, the other a
// button index.
enum { LoadPage = 100, SavePage = 200, FileButton = 100 };

const char *const currentSceneStyle =
    "QPushButton{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(255,127,39);"
    "background-color:rgba(83,26,26,0);}"
    "QPushButton:hover{color:rgb(255,255,255);}"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";

// Scene numbers start at 1, so 0 and the initial -1 of highlightedScene both count as no scene.
bool isScene(int scene)
{
    return scene >= 1 && scene <= Ui_Load_Save::SceneCount;
}

} // namespace

Load_Save::Load_Save(QWidget *parent)
    : QDialog(parent), StoreRedraw(this), ui(new Ui_Load_Save)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    // Runs up to and including FileButton, so modeButton() has to return a button for every index
    // from 0 to 100.
    for (int index = 0; index <= FileButton; ++index) {
        QPushButton *b = modeButton(index);
        // index is captured by value, giving each button its own number. With b as the context
        // object, the connection ends when the button does.
        connect(b, &QPushButton::clicked, b, [this, index]() { Mode(index); }, Qt::DirectConnection);
    }
}

Load_Save::~Load_Save()
{
    delete ui;
}

void Load_Save::retranslate()
{
    // Covers the scene captions only; the title and the file button's text depend on the page type
    // and belong to showPageTexts().
    for (int i = 0; i < Ui_Load_Save::SceneCount; ++i)
        ui->modeButtons[i]->setText(QLabel::tr("模式 %1").arg(i + 1));
}

void Load_Save::setPageType(int type)
{
    pageType = type;
    // On show already: the title and the file button say what a click does.
    if (isVisible())
        showPageTexts();
}

QPushButton *Load_Save::modeButton(int index) const
{
    if (index >= 0 && index < Ui_Load_Save::SceneCount)
        return ui->modeButtons[index];
    return index == FileButton ? ui->Mode_PC : nullptr;
}

void Load_Save::showEvent(QShowEvent *)
{
    // Placed where it was left, not centred over the main window.
    highlightCurrentScene();
    // A page type set while the dialog was hidden reaches the title and file button here.
    showPageTexts();
}

void Load_Save::showPageTexts()
{
    if (pageType == LoadPage) {
        setWindowTitle(QLabel::tr("调用"));
        ui->Mode_PC->setText(QLabel::tr("从电脑导入"));
    } else if (pageType == SavePage) {
        setWindowTitle(QLabel::tr("保存"));
        ui->Mode_PC->setText(QLabel::tr("导出到电脑"));
    }
}

void Load_Save::redrawFromStore()
{
    highlightCurrentScene();
}

// A current scene outside 1..100 highlights none, as a dialog built anew.
void Load_Save::highlightCurrentScene()
{
    const int scene = isScene(A::currentScene) ? A::currentScene : 0;
    // With scene 5 highlighted and scene 12 now current, button index 4 gets the empty sheet and
    // index 11 the orange one. On the first call highlightedScene is -1, so there is nothing to
    // clear.
    if (isScene(highlightedScene) && highlightedScene != scene)
        ControlKit::applySheet(modeButton(highlightedScene - 1), QString());
    highlightedScene = scene;
    if (isScene(scene))
        ControlKit::applySheet(modeButton(scene - 1), currentSceneStyle);
}

// On the store page, index 4 stores scene 5 and index 100 exports a file. The dialog closes in
// every case, including a cancelled file choice, a closed link or an index out of range.
void Load_Save::Mode(int index)
{
    if (pageType == LoadPage || pageType == SavePage) {
        const bool load = pageType == LoadPage;
        if (index >= 0 && index < FileButton) {
            if (load)
                recallScene(index + 1);
            else
                storeScene(index + 1);
        } else if (index == FileButton) {
            const QString path = PageRules::dataFilePath(this, !load, load ? QLabel::tr("打开数据") : QLabel::tr("保存数据"),
                                                         tr("Velsa Files(*.vs)"));
            if (!path.isEmpty())
                load ? importScene(path) : exportScene(path);
        }
    }
    close();
}

QByteArray Load_Save::send(int kind, int channel, int type)
{
    // An empty result means nothing was emitted; importScene() relies on that to judge the upload.
    const FramePair pair = A::buildMasterCommandPair(kind, channel, type, -1);
    return PageRules::emitFrame(this, pair) ? pair.frame : QByteArray();
}

void Load_Save::recallScene(int scene)
{
    // Only the console acts on a recall: with no link nothing changes.
    if (!PageRules::linkOpenOrWarn(this))
        return;
    // No redraw is needed here: Mode() closes the dialog, and the next showEvent() moves the
    // highlight.
    A::currentScene = scene;
    send(CMD_SCENE_RECALL, MSG_SCENE, scene);
}

// Leaves currentScene alone, so storing into another memory does not move the highlight.
void Load_Save::storeScene(int scene)
{
    if (!PageRules::linkOpenOrWarn(this))
        return;
    // Confirmed once the console has the store command.
    const QString text = QLabel::tr("保存模式完成！");
    // The callback can run after this function has returned, so it holds its own copy of text. The
    // box has no parent because Mode() closes this dialog straight away.
    PageRules::confirmWhenAcknowledged(send(CMD_SCENE_SAVE, MSG_SCENE, scene), text,
                                       [text] { QMessageBox::about(nullptr, A::mixerTitle, text); });
}

bool Load_Save::importScene(const QString &path)
{
    if (A::importSceneFile(path) != A::FILE_OK) {
        QMessageBox::information(this, A::mixerTitle, QLabel::tr("数据错误，请核对数据!"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return false;
    }
    // Listeners are told before the upload is tried, so the imported data is announced even with
    // no link.
    emit sigDataChange();
    // The file marks a scene upload only when it goes out on an open link:
    // otherwise the next link-up takes the console's own dump.
    const bool uploaded = !send(CMD_FULL_DUMP, MSG_DATA, -1).isEmpty()
        && communication::CommunicationExecute::getInstance()->isOpen();
    if (!uploaded)
        A::sceneFileData.clear();
    // True even when nothing was uploaded, because the file itself was read successfully.
    return true;
}

bool Load_Save::exportScene(const QString &path)
{
    if (A::exportSceneFile(path) != A::FILE_OK) {
        QMessageBox::information(this, A::mixerTitle, QLabel::tr("数据保存中，出现未知错误!"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return false;
    }
    QMessageBox::about(nullptr, A::mixerTitle, QLabel::tr("数据保存完成!"));
    return true;
}

void Load_Save::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    dragging = true;
    // Both points are screen coordinates. With the window at (200,100) and a press at (250,130)
    // the offset is (50,30); a move to (300,150) then puts the window at (250,120).
    dragOffset = event->screenPos().toPoint() - pos();
    event->accept();
}

void Load_Save::mouseMoveEvent(QMouseEvent *event)
{
    // With no button held the window stays put, even if the release never arrived here and
    // dragging is still set.
    if (!dragging || event->buttons() == Qt::NoButton)
        return;
    move(event->screenPos().toPoint() - dragOffset);
    event->accept();
}

void Load_Save::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}
