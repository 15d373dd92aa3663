#include "loadfxmode.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include "alldata.h"
#include "communicationexecute.h"
#include "controlkit.h"
#include "frameconfirmations.h"
#include "fxmodenames.h"
#include "loadfxmodeform.h"
#include "pagehelpers.h"

namespace {

using A = AllData;

enum { PresetModes = FxModeNames::PresetModes, ModeCount = PresetModes + FxModeNames::UserModes };

// The dialog's button rules with the text in orange.
const char *const currentModeStyle =
    "QPushButton{    border: 1px solid rgb(40,40,40);    border-radius: 3px;    color: rgb(255,127,39);"
    "    background-color: rgba(83, 26, 26,0);}"
    "QPushButton:hover{    color: rgb(255,255,255);}"
    "QPushButton:pressed{    border: 1px solid rgb(180,180,180);}";

// The mode data and EQ block frames take their channel byte from
// currentChannel: it names the dialog's engine while they are built.
class EngineAsCurrentChannel
{
public:
    explicit EngineAsCurrentChannel(int channel) : saved(A::currentChannel) { A::currentChannel = channel; }
    ~EngineAsCurrentChannel() { A::currentChannel = saved; }
    EngineAsCurrentChannel(const EngineAsCurrentChannel &) = delete;
    EngineAsCurrentChannel &operator=(const EngineAsCurrentChannel &) = delete;

private:
    int saved;
};

// The dialog's caption of a preset; preset 12 is written without the blanks
// around the plus that the mode label has.
QString presetCaption(int id)
{
    if (id == 12)
        return QLabel::tr("混响+延时 4");
    return FxModeNames::presetModeName(id);
}

} // namespace

LoadFxMode::LoadFxMode(QWidget *parent)
    : QDialog(parent), StoreRedraw(this), ui(new Ui_LoadFxMode)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    for (int index = 0; index < ModeCount; ++index) {
        QPushButton *b = modeButton(index);
        connect(b, &QPushButton::clicked, b, [this, index]() { Mode(index); }, Qt::DirectConnection);
    }
    connect(ui->Mode_PC, SIGNAL(clicked()), this, SLOT(DownloadFromPC()));
    showEngineState();
}

LoadFxMode::~LoadFxMode()
{
    delete ui;
}

void LoadFxMode::setEngineChannel(int ch)
{
    channel = ch >= A::effChannel1 && ch <= A::lastEffChannel ? ch : -1;
    showEngineState();
}

EFF_Param *LoadFxMode::engine() const
{
    if (channel < A::effChannel1 || channel > A::lastEffChannel)
        return nullptr;
    return A::effRecord(channel);
}

void LoadFxMode::showEngineState()
{
    const bool on = engine() != nullptr;
    ui->groupBox_2->setEnabled(on);
    ui->groupBox->setEnabled(on);
    ui->Mode_PC->setEnabled(on);
}

QPushButton *LoadFxMode::modeButton(int index) const
{
    if (index >= 0 && index < PresetModes)
        return ui->presetButtons[index];
    if (index >= PresetModes && index < ModeCount)
        return ui->userButtons[index - PresetModes];
    return nullptr;
}

void LoadFxMode::highlightCurrentMode()
{
    const EFF_Param *e = engine();
    if (!shown || !e)
        return;
    // A mode id outside the buttons highlights none, as a dialog built anew.
    const int id = e->modeId >= 1 && e->modeId <= ModeCount ? e->modeId : 0;
    if (id != highlightedModeId)
        if (QPushButton *old = modeButton(highlightedModeId - 1))
            ControlKit::applySheet(old, QString());
    highlightedModeId = id;
    if (id != 0)
        ControlKit::applySheet(modeButton(id - 1), currentModeStyle);
}

void LoadFxMode::redrawFromStore()
{
    if (engine())
        highlightCurrentMode();
}

void LoadFxMode::retranslate()
{
    setWindowTitle(QLabel::tr("效果模式"));
    ui->groupBox_2->setTitle(QLabel::tr("预置模式调用"));
    ui->groupBox->setTitle(QLabel::tr("用户模式调用"));
    for (int id = 1; id <= ModeCount; ++id)
        modeButton(id - 1)->setText(id <= PresetModes ? presetCaption(id) : FxModeNames::modeName(id));
    ui->Mode_PC->setText(QLabel::tr("从电脑导入"));
}

void LoadFxMode::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    shown = true;
    showEngineState();
    highlightCurrentMode();
}

void LoadFxMode::closeEvent(QCloseEvent *event)
{
    shown = false;
    event->accept();
}

void LoadFxMode::hideEvent(QHideEvent *event)
{
    // Escape hides without a close event.
    shown = false;
    QDialog::hideEvent(event);
}

bool LoadFxMode::linkOpen()
{
    if (communication::CommunicationExecute::getInstance()->isOpen())
        return true;
    QMessageBox::warning(this, A::mixerTitle, QLabel::tr("请先连接到设备!"));
    return false;
}

QByteArray LoadFxMode::send(int kind, int channelArgument)
{
    const FramePair pair = A::buildCommandPair(kind, channelArgument, -1, -1);
    return PageRules::emitFrame(this, pair) ? pair.frame : QByteArray();
}

void LoadFxMode::Mode(int index)
{
    EFF_Param *e = engine();
    if (!e || !modeButton(index))
        return;
    if (!linkOpen()) {
        close();
        return;
    }
    e->modeId = quint8(index + 1);
    const QByteArray frame = send(CMD_FX_MODE_RECALL, channel);
    emit SetFxIDText();
    shown = false;
    // "Done!" once the console has the recall.
    const QString text = QLabel::tr("调用完成!");
    PageRules::confirmWhenAcknowledged(frame, text, [text] { QMessageBox::about(nullptr, A::mixerTitle, text); });
    close();
}

void LoadFxMode::DownloadFromPC()
{
    if (!engine())
        return;
    if (linkOpen()) {
        // One folder serves as "Data" and "data".
        const QString path = PageRules::dataFilePath(this, false, QLabel::tr("打开数据"), tr("Text Files(*.fx)"));
        if (!path.isEmpty())
            importFile(path);
    }
    close();
}

void LoadFxMode::importFile(const QString &path)
{
    // Read-only, size and both blocks checked; a refusal stores nothing.
    if (A::importFxModeFile(path, channel) != A::FILE_OK) {
        QMessageBox::information(this, A::mixerTitle, QLabel::tr("数据错误，请核对数据!"), QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return;
    }
    emit updateEffData();
    QByteArray last;
    {
        const EngineAsCurrentChannel current(channel);
        last = send(CMD_FX_MODE_DATA, MSG_DATA);
        const QByteArray eq = send(CMD_EQ_BLOCK, MSG_DATA);
        if (!eq.isEmpty())
            last = eq;
    }
    // "Done!" once the console has the last of the two blocks (the link
    // sends them in order).
    const QString text = QLabel::tr("数据调用完成!");
    PageRules::confirmWhenAcknowledged(last, text, [text] { QMessageBox::about(nullptr, A::mixerTitle, text); });
}
