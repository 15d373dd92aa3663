/*
 * Builds the console's main window and joins its parts by signals. The constructor gives the
 * shared store its start values, stacks the overview, the detail page and their two slave
 * counterparts, then creates the link session and the receive side and wires them to the
 * transport. Commands leave through the session; payloads and acknowledgements come back through
 * the receive side, which has the pages redrawn from the store. Link events end in linkAccepted
 * and linkEnded, which set the window's look. Boxes about the link wait in a queue and open from
 * the event loop, and AllData::slavePosition decides whether a chosen channel goes to the console
 * or the slave pages.
 */
#include "mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <cstring>

#include "alldata.h"
#include "auto_mixer.h"
#include "bytecursor.h"
#include "communicationexecute.h"
#include "controlkit.h"
#include "dca.h"
#include "elidedlabel.h"
#include "feedbackdialog.h"
#include "frameconfirmations.h"
#include "fxmodeblock.h"
#include "linkstatus.h"
#include "linkup.h"
#include "load_save.h"
#include "log.h"
#include "mainview.h"
#include "dabout.h"
#include "networkdialog.h"
#include "receivedispatch.h"
#include "receiveapplication.h"
#include "receivewindowsink.h"
#include "linksession.h"
#include "selectview.h"
#include "storeredraw.h"
#include "titelalllevel.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "slavetitelalllevel.h"
#include "statusreport.h"
#include "ui_mainwindow.h"

namespace {
// The play-mode button shows the mode the store holds, redrawn with the pages;
// a mode outside 1..3 shows the button as the window built it.
class PlayModeRedraw : public StoreRedraw
{
public:
    // Copies the button's style sheet and tooltip as they are now, so it has to be created after
    // the button is styled and before a play mode is first drawn on it.
    PlayModeRedraw(MainWindow *w, QToolButton *button)
        : StoreRedraw(button), window(w), button(button), builtSheet(button->styleSheet()), builtTip(button->toolTip())
    {
    }
    void redrawFromStore() override
    {
        const int mode = AllData::mp3PlayMode;
        if (mode >= 1 && mode <= 3) {
            window->Mp3PlayMode(mode);
            return;
        }
        // Reached for a mode outside 1..3: the look saved at construction is put back.
        ControlKit::applySheet(button, builtSheet);
        if (button->toolTip() != builtTip)
            button->setToolTip(builtTip);
    }

private:
    MainWindow *window;
    QToolButton *button;
    const QString builtSheet, builtTip;
};

// An information box with an Ok button over the window, one of a kind at a time.
void showInformationOnce(MainWindow *w, const QString &text)
{
    // The text doubles as the key by which showBoxOnce recognises a box that is already open or
    // waiting. The box itself is built later, when the queue runs the callback.
    w->showBoxOnce(text, [w, text] { QMessageBox::information(w, AllData::mixerTitle, text, QMessageBox::Ok); });
}

// Start frequencies, one per EQ band. setBands gets the length of its table as a separate number
// and cannot check it, so a table and the band count at its call must change together.
const int inputEqFreq[5] = {50, 155, 512, 2000, 7508};
const int busEqFreq[15] = {35, 45, 65, 100, 145, 210, 319, 497, 793, 1244, 1986, 3247, 5237, 8429, 13303};
const int mainEqFreq[31] = {20, 25, 32, 40, 50, 63, 80, 100, 125, 160, 200, 250, 316, 400, 500, 616,
                            800, 1001, 1250, 1600, 2000, 2500, 3152, 4000, 5000, 6300, 8000, 10000,
                            12500, 16000, 20000};
const int slaveOutEqFreq[11] = {34, 57, 96, 166, 281, 485, 918, 1582, 2810, 4805, 7805};

// Start values shared by every channel strip with a filter section.
template <typename Record>
void setStripDefaults(Record &r)
{
    // A template because input, effect and output records are separate types that share these
    // field names. The cuts start at 20 and 20000, the same outer values as the first and last
    // band in mainEqFreq.
    r.mute = 127;
    r.pfl = 127;
    r.fader = 0;
    r.lowCutFreq = 20;
    r.highCutFreq = 20000;
    r.lowCutType = 1;
    r.highCutType = 1;
    r.eqOn = 0;
}

template <typename Record>
void setFiveBandDefaults(Record &r)
{
    // For the record types with five bands, inputs and effects. Output records have 11, 15 or 31
    // bands and go through setBands instead.
    for (int b = 0; b < 5; ++b) {
        r.eqGain[b] = 120;
        r.eqQ[b] = 3;
        r.eqFreq[b] = inputEqFreq[b];
    }
    r.lowShelf = 127;
    r.highShelf = 127;
}

// The caller must see to it that bands is no larger than the frequency table or the record's own
// arrays.
void setBands(Output_Param &r, const int *freq, int bands, int q)
{
    for (int b = 0; b < bands; ++b) {
        r.eqGain[b] = 120;
        r.eqQ[b] = q;
        r.eqFreq[b] = freq[b];
    }
}

// Serves the console's effects and the slave's alike. modeId is not touched here; setupModel sets
// it afterwards for the console's effects.
void setEffDefaults(EFF_Param &r)
{
    setStripDefaults(r);
    setFiveBandDefaults(r);
    for (int i = 0; i < 6; ++i) {
        r.auxSendLevel[i] = 0;
        r.auxPreFader[i] = 0;
    }
    r.mainAssign = 0;
}

// Bands and left/right assignment are left to the caller, because they differ between the buses
// and the main output.
void setOutputDefaults(Output_Param &r)
{
    setStripDefaults(r);
    r.pan = 100;
    r.phaseInvert = 0;
    r.compOn = 0;
}
} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui_MainWindow)
{
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    // Set before setupModel runs, which builds the window title from the version text.
    AllData::versionText = QStringLiteral("1.7.10");
    AllData::dateText = QStringLiteral("2024.04.18");
    setWindowIcon(QIcon(QStringLiteral(":/new/prefix1/image/ZP32.ico")));
    // Closing deletes the window, so it has to live on the heap and must not be used after an
    // accepted close.
    setAttribute(Qt::WA_DeleteOnClose);

    feedBackDialog = new FeedBackDialog(AllData::feedBackChannel1, this);
    dcaDialog = new DCA(this);
    autoMixerDialog = new Auto_Mixer(this);
    loadSaveDialog = new Load_Save(this);

    buildMenus();

    pageLayout = new QStackedLayout(ui->widget_mainView);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    mainView = new MainView(ui->widget_mainView);

    titleLayout = new QStackedLayout(ui->widget_titelLevel);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    // Creates titleStrip for the current model, so it must come before the strip is added to the
    // layout and connected.
    setupModel();
    titleLayout->addWidget(titleStrip);
    titleLayout->setCurrentWidget(titleStrip);
    connect(titleStrip, SIGNAL(enterMain()), this, SLOT(enterSelectWindow()));
    connect(titleStrip, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(this, SIGNAL(vumeterChange()), titleStrip, SLOT(setLevelValue()));

    // Gives the slave records their start values before the slave pages are created further down.
    initSlaveDefaults();

    selectView = new SelectView(ui->widget_mainView);
    // The overview first: the first page a stack takes is shown (and styled,
    // with all it holds) at once.
    pageLayout->addWidget(selectView);
    pageLayout->setCurrentWidget(selectView);
    pageLayout->addWidget(mainView);
    selectView->updateAll();

    slaveSelectView = new Slaveselectview(ui->widget_mainView);
    slaveMainView = new Slavemainview(ui->widget_mainView);
    slaveTitleStrip = new SlaveTitelalllevel(ui->widget_titelLevel);
    pageLayout->addWidget(slaveSelectView);
    pageLayout->addWidget(slaveMainView);
    titleLayout->addWidget(slaveTitleStrip);

    // Before the transport: its acknowledgements open the pages' success boxes.
    confirmations = std::make_unique<FrameConfirmations>(
        [this](const QString &text, const FrameConfirmations::Open &open) { showBoxOnce(text, open); });
    // The session comes first because the receive side takes a reference to it; connectPages and
    // connectTransport then find all the objects they wire together.
    session = new LinkSession(this);
    receive = new ReceiveApplication(this, *session);
    connectPages();
    connectTransport();

    loadNetworkSettings();
    buildStatusBar();
    // Hides the MP3 widgets until the console reports that mode. It needs the widgets that
    // buildStatusBar has just created.
    Mp3ShowMode(false);
    // The form's own minimum is noted before keepRoomForPages raises it. Taken later, it would
    // already hold the raised value and the minimum could not come down again.
    formMinimumSize = minimumSize();
    keepRoomForPages();
    // The place to which a double click on the title bar moves the window back.
    savedPos = pos();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::buildMenus()
{
    // The actions are created without texts; retranslateMenus fills them in on a language change,
    // so a new action needs a line there too.
    QMenuBar *bar = ui->menubar;
    connectAction = bar->addAction(QString());
    modeLoadAction = bar->addAction(QString());
    modeSaveAction = bar->addAction(QString());
    linkModeMenu = bar->addMenu(QString());
    linkMode0Action = linkModeMenu->addAction(QString());
    linkMode1Action = linkModeMenu->addAction(QString());
    linkMode0Action->setCheckable(true);
    linkMode1Action->setCheckable(true);
    feedBackAction = bar->addAction(QString());
    feedBackAction->setVisible(false);
    dcaAction = bar->addAction(QString());
    autoMixAction = bar->addAction(QString());
    systemMenu = bar->addMenu(QString());
    networkAction = systemMenu->addAction(QString());
    languageMenu = systemMenu->addMenu(QString());
    chineseAction = languageMenu->addAction(QString());
    englishAction = languageMenu->addAction(QString());
    chineseAction->setCheckable(true);
    englishAction->setCheckable(true);
    aboutAction = systemMenu->addAction(QString());
    modelSelectAction = new QAction(this); // offered in no menu

    // This group exists to bring its actions to one slot, interfaceMenu, which tells them apart by
    // pointer. It is not exclusive because they open dialogs rather than choose a state.
    interfaceGroup = new QActionGroup(this);
    interfaceGroup->setExclusive(false);
    interfaceGroup->addAction(modelSelectAction);
    interfaceGroup->addAction(dcaAction);
    interfaceGroup->addAction(feedBackAction);
    interfaceGroup->addAction(autoMixAction);
    languageGroup = new QActionGroup(this);
    // Exclusive, so ticking one language clears the other without further code.
    languageGroup->setExclusive(true);
    languageGroup->addAction(chineseAction);
    languageGroup->addAction(englishAction);

    connect(connectAction, SIGNAL(triggered()), this, SLOT(Actoin_Connect()));
    connect(modeLoadAction, SIGNAL(triggered()), this, SLOT(Actoin_Load()));
    connect(modeSaveAction, SIGNAL(triggered()), this, SLOT(Actoin_Save()));
    connect(linkModeMenu, SIGNAL(triggered(QAction*)), this, SLOT(LinkMode(QAction*)));
    connect(networkAction, SIGNAL(triggered()), this, SLOT(SetNetWork()));
    connect(aboutAction, SIGNAL(triggered()), this, SLOT(About()));
    connect(interfaceGroup, SIGNAL(triggered(QAction*)), this, SLOT(interfaceMenu(QAction*)));
    connect(languageGroup, SIGNAL(triggered(QAction*)), this, SLOT(action_Language(QAction*)));
}

void MainWindow::buildStatusBar()
{
    // Lies over the window outside any layout, so its size is kept by hand in setLabel and
    // resizeEvent.
    overlayLabel = new QLabel(this);
    QFont overlayFont;
    overlayFont.setPointSize(20);
    overlayFont.setBold(true);
    overlayLabel->setFont(overlayFont);
    overlayLabel->setAlignment(Qt::AlignCenter);
    overlayLabel->setStyleSheet(QStringLiteral("QLabel{background-color: rgba(0,0,0,200);color:rgb(255,255,255)}"));
    overlayLabel->setGeometry(rect());
    overlayLabel->hide();

    slaveLabel = new QLabel(QStringLiteral("EX"), this);
    QFont exFont(QStringLiteral("Microsoft YaHe"), 20);
    exFont.setBold(true);
    slaveLabel->setFont(exFont);
    QPalette pal = slaveLabel->palette();
    // All three colour groups are set, so the mark keeps its colour while the window is inactive
    // or disabled, as it is during a data request.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::WindowText, QColor(0, 177, 254));
    slaveLabel->setPalette(pal);
    slaveLabel->hide();

    linkIconLabel = new QLabel(this);
    linkIconLabel->setFixedHeight(20);

    struct Mp3Button { const char *image; const char *hover; int width; };
    const Mp3Button images[5] = {{"skip-previous.png", "skip-previous-hover.png", 20},
                                 {"play.png", "play_hover.png", 20},
                                 {"skip-next.png", "skip-next_hover.png", 20},
                                 {"cycle.png", "cycle_hover.png", 26},
                                 {"record.png", "record_hover.png", 20}};
    mp3ButtonGroup = new QButtonGroup(this);
    // The loop index is also the button's id: MP3_ButtonSlot receives it, and the same number
    // finds the button in mp3Buttons (0 previous, 1 play, 2 next, 3 play mode, 4 record).
    for (int i = 0; i < 5; ++i) {
        auto *b = new QToolButton(this);
        const QString img = QStringLiteral(":/new/prefix1/image/") + QLatin1String(images[i].image);
        const QString hov = QStringLiteral(":/new/prefix1/image/") + QLatin1String(images[i].hover);
        // The width fills %1 first, then the two-string arg fills %2 and %3 in one pass, so a
        // percent sign in the first path could not be taken for a place marker.
        b->setStyleSheet(QStringLiteral("QToolButton{min-width:%1px;max-width:%1px;min-height:20px;max-height:20px;"
                                        "background-color: transparent;border:none;border-image: url(%2);}"
                                        "QToolButton:hover{border-image: url(%3);}"
                                        "QToolButton:pressed{border-image: url(%2);}")
                             .arg(images[i].width).arg(img, hov));
        mp3ButtonGroup->addButton(b, i);
        mp3Buttons[i] = b;
    }
    // Previous and next have fixed tips. Play and record get theirs in Mp3CurrentStatus and the
    // play-mode button in Mp3PlayMode, since those change with the state.
    mp3Buttons[0]->setToolTip(tr("上一曲"));
    mp3Buttons[2]->setToolTip(tr("下一曲"));
    // Made after the loop, because it saves the style sheet the button was given there.
    playModeRedraw = std::make_unique<PlayModeRedraw>(this, mp3Buttons[3]);
    connect(mp3ButtonGroup, SIGNAL(buttonClicked(int)), this, SLOT(MP3_ButtonSlot(int)));

    const QString bordered = QStringLiteral(
        "QLabel{color:rgb(255,255,255);border:0px;border-right:1px solid rgb(100,100,100);} ");
    // Returns the pointer in its own type, so songLabel remains an ElidedLabel and keeps
    // setWholeText.
    auto makeLabel = [](auto *l, const QString &style) {
        l->setFixedHeight(20);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(style);
        return l;
    };
    separatorLabel = makeLabel(new QLabel(this), bordered);
    // The song name comes from the console at any length: cut to the room
    // the label has, never more than songRoomPx.
    songLabel = makeLabel(new ElidedLabel(this), bordered);
    songLabel->setMaximumWidth(songRoomPx);
    fileCountLabel = makeLabel(new QLabel(this), bordered);
    playTimeLabel = makeLabel(new QLabel(this), QStringLiteral("QLabel{color:rgb(255,255,255);}"));
    // A reference to the pointer, so that the new label is stored in the array and not in a loop
    // copy.
    for (QLabel *&s : spacerLabels) {
        s = new QLabel(this);
        s->setFixedHeight(20);
        s->setMinimumWidth(20);
    }

    QStatusBar *bar = ui->statusbar;
    // Widgets appear from left to right in the order they are added. The permanent ones sit at the
    // right end and are not covered by temporary status messages.
    bar->addWidget(spacerLabels[0]);
    for (QToolButton *b : mp3Buttons)
        bar->addWidget(b);
    bar->addWidget(spacerLabels[1]);
    bar->addWidget(separatorLabel);
    bar->addWidget(songLabel);
    bar->addWidget(fileCountLabel);
    bar->addWidget(playTimeLabel);
    bar->addPermanentWidget(slaveLabel);
    bar->addPermanentWidget(linkIconLabel);
    bar->setSizeGripEnabled(false);
}

void MainWindow::connectPages()
{
    // Pages ask for navigation by signal, and the window spreads levels through vumeterChange and
    // console messages through Synchronized_sign. A new page needs both connections to stay
    // current.
    connect(selectView, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(this, SIGNAL(vumeterChange()), selectView, SLOT(UpdateVumeter()));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            selectView, SLOT(setSynchronized(int,int,int,int,int,int,int)));

    connect(slaveMainView, SIGNAL(enterSelectWindow()), this, SLOT(enterSlaveWindow()));
    connect(slaveMainView, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
    // A signal connected to a signal: the slave page sends the change on as its own. The home page
    // is wired the same way below and passes it to its effect page.
    connect(this, SIGNAL(FxModeChange()), slaveMainView, SIGNAL(FxModechange()));
    connect(this, SIGNAL(vumeterChange()), slaveMainView, SLOT(UpdateVumeter()));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            slaveMainView, SLOT(setSynchronized(int,int,int,int,int,int,int)));

    connect(slaveSelectView, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(this, SIGNAL(vumeterChange()), slaveSelectView, SLOT(UpdateVumeter()));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            slaveSelectView, SLOT(setSynchronized(int,int,int,int,int,int,int)));

    connect(this, SIGNAL(vumeterChange()), slaveTitleStrip, SLOT(setLevelValue()));
    connect(slaveTitleStrip, SIGNAL(enterInterface(int)), this, SLOT(enterInterface(int)));
    connect(slaveTitleStrip, SIGNAL(enterMain()), this, SLOT(enterSlaveWindow()));

    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            mainView, SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(mainView, SIGNAL(enterSelectWindow()), this, SLOT(enterSelectWindow()));
    connect(mainView, SIGNAL(interfaceEnabled(bool)), this, SLOT(interfaceEnabled(bool)));
    connect(this, SIGNAL(FxModeChange()), mainView, SIGNAL(FxModechange()));
    connect(this, SIGNAL(vumeterChange()), mainView, SLOT(UpdateVumeter()));

    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            feedBackDialog, SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            autoMixerDialog, SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(loadSaveDialog, SIGNAL(sigDataChange()), this, SLOT(DataChange_slot()));
    // The overview and the DCA dialog tell each other of changes directly, in both directions.
    // That is separate from the window's own Synchronized_sign, which reaches both as well.
    connect(selectView, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            dcaDialog, SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(dcaDialog, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            selectView, SLOT(setSynchronized(int,int,int,int,int,int,int)));
    connect(this, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)),
            dcaDialog, SLOT(setSynchronized(int,int,int,int,int,int,int)));
}

void MainWindow::setupModel()
{
    QFont font(QStringLiteral("Microsoft YaHe"), 30);
    font.setBold(true);
    ui->toolButton_MAIN_SLAVE->setText(QStringLiteral("M"));
    ui->toolButton_MAIN_SLAVE->setFont(font);
    skipCloseConfirm = false;
    // Position 0 means that channels are routed to the console's own pages; see enterInterface.
    AllData::slavePosition = 0;

    // The range covers plain inputs, digital and both stereo channels, which share one array
    // indexed by channel number.
    for (int ch = 0; ch <= AllData::stereo2Channel; ++ch) {
        Input_Param &r = AllData::inputParams[ch];
        setStripDefaults(r);
        setFiveBandDefaults(r);
        r.compOn = 0;
        r.phaseInvert = 0;
        r.pan = 100;
        r.auxPreFader[0] = r.auxPreFader[1] = 0;
        for (int i = 0; i < 5; ++i)
            r.auxSendLevel[i] = 0;
        r.assignLeft = 0;
        r.assignRight = 0;
        // 100 marks a channel without a link partner; LinkMode writes the same value when it
        // clears the links.
        r.linkPartner = 100;
    }
    for (EFF_Param &r : AllData::effParams) {
        setEffDefaults(r);
        r.modeId = 1;
    }
    // The array starts at subChannel1, so this is the index of the main output, the last one
    // filled. The entries before it are buses with 15 bands and an assignment; main gets 31 bands
    // and none.
    const int mainIndex = AllData::mainChannel - AllData::subChannel1;
    for (int i = 0; i <= mainIndex; ++i) {
        Output_Param &r = AllData::outputParams[i];
        setOutputDefaults(r);
        if (i < mainIndex) {
            r.assignLeft = 0;
            r.assignRight = 0;
            setBands(r, busEqFreq, 15, 3);
        } else {
            setBands(r, mainEqFreq, 31, 3);
        }
    }
    // The first five match inputEqFreq; the notch filters have a sixth band.
    const int notchFreq[6] = {50, 155, 512, 2000, 7508, 8429};
    for (FeedBack_Param &r : AllData::feedBackParams) {
        for (int &s : r.peqSwitch)
            s = 0;
        for (int b = 0; b < 6; ++b) {
            r.notchGain[b] = 120;
            r.notchQ[b] = 3;
            r.notchFreq[b] = notchFreq[b];
        }
        for (int &s : r.subAssign)
            s = 0;
        for (int &s : r.auxSendLevel)
            s = 0;
    }
    // sizeof is applied to the array members themselves, so each call clears the whole table. It
    // would clear only a pointer's size if a member became a pointer.
    SlaveSendTable &t = AllData::slaveSendTable;
    std::memset(t.slaveSendFxLevel, 0, sizeof t.slaveSendFxLevel);
    std::memset(t.slaveSendOut, 0, sizeof t.slaveSendOut);
    std::memset(t.slaveSendPfl, 0, sizeof t.slaveSendPfl);
    std::memset(t.slaveSendLR, 0, sizeof t.slaveSendLR);
    std::memset(t.bridgeFx, 0, sizeof t.bridgeFx);
    std::memset(t.bridgeOut, 0, sizeof t.bridgeOut);
    std::memset(t.bridgePfl, 0, sizeof t.bridgePfl);

    static const char *const titles[3] = {"ZP32-Mixer", "ZP24-Mixer", "ZP20-Mixer"};
    // Keeps the index inside the three titles: a model number of 5 becomes 2, one of -1 becomes 0.
    const int model = qBound(0, AllData::mixerModel, 2);
    AllData::mixerTitle = QString::fromLatin1(titles[model]);
    // The three strips are different classes behind one pointer. That is why the constructor
    // connects them by signal and slot names.
    switch (model) {
    case 0: titleStrip = new ZP32_TitelAllLevel(ui->widget_titelLevel); break;
    case 1: titleStrip = new ZP24_TitelAllLevel(ui->widget_titelLevel); break;
    default: titleStrip = new ZP20_TitelAllLevel(ui->widget_titelLevel); break;
    }
    setWindowTitle(AllData::mixerTitle + " V" + AllData::versionText);
}

void MainWindow::initSlaveDefaults()
{
    // Both ends are channel numbers and both count, hence <=; index 0 is slaveInputChannel1.
    for (int i = 0; i <= AllData::slaveDigitalChannel - AllData::slaveInputChannel1; ++i) {
        Input_Param &r = AllData::slaveInputParams[i];
        setStripDefaults(r);
        setFiveBandDefaults(r);
        for (int k = 0; k < 6; ++k)
            r.auxSendLevel[k] = 0;
        r.auxPreFader[0] = r.auxPreFader[1] = 0;
        r.feedBackAssign[0] = r.feedBackAssign[1] = 0;
        r.phaseInvert = 0;
        r.assignLeft = 0;
        r.assignRight = 0;
        r.compOn = 0;
        r.pan = 100;
    }
    for (int i = 0; i < 2; ++i)
        setEffDefaults(AllData::slaveEffParams[i]);
    for (int i = 0; i < AllData::SLAVE_OUTPUT_COUNT; ++i) {
        Output_Param &r = AllData::slaveOutputParams[i];
        setOutputDefaults(r);
        // The first nine outputs, index 0 to 8, have a left/right assignment to clear. The 11
        // bands below are set for all of the slave outputs.
        if (i <= 8) {
            r.assignLeft = 0;
            r.assignRight = 0;
        }
        setBands(r, slaveOutEqFreq, 11, 10);
    }
}

void MainWindow::loadNetworkSettings()
{
    AllData::readNetAddress();
}

TitelAllLevel *MainWindow::titleStripWidget() const
{
    return titleStrip;
}

QWidget *MainWindow::currentPage() const
{
    return pageLayout->currentWidget();
}

void MainWindow::setLabel(const QString &text)
{
    ZP_LOG() << "=============MainWindow::setLabel===========" << text;
    overlayLabel->setText(text);
    // Raised over pages that may have been created or shown after it. The label informs but does
    // not lock the window; callers that want a lock call setEnabled as well.
    overlayLabel->raise();
    overlayLabel->setGeometry(0, 0, width(), height());
    overlayLabel->show();
}

void MainWindow::hideLabel()
{
    ZP_LOG() << "=============MainWindow::hideLabel()===========";
    overlayLabel->hide();
}

void MainWindow::resetMeters()
{
    // The main meters are set page by page, hidden pages included, so no page comes back with an
    // old level. The strips follow from the records cleared below.
    mainView->setMeterR(0);
    mainView->setMeterL(0);
    selectView->setMeterL(0);
    selectView->setMeterR(0);
    slaveSelectView->setMeterL(0);
    slaveSelectView->setMeterR(0);
    slaveMainView->setMeterL(0);
    slaveMainView->setMeterR(0);
    auto clear = [](auto &record) {
        record.meterLeft = 0;
        record.meterRight = 0;
    };
    for (Input_Param &r : AllData::inputParams)
        clear(r);
    for (EFF_Param &r : AllData::effParams)
        clear(r);
    for (int i = 0; i <= AllData::mainChannel - AllData::subChannel1; ++i)
        clear(AllData::outputParams[i]);
    for (Input_Param &r : AllData::slaveInputParams)
        clear(r);
    for (int i = 0; i < 2; ++i)
        clear(AllData::slaveEffParams[i]);
    for (int i = 0; i < 8; ++i)
        clear(AllData::slaveOutputParams[i]);
    // Has to come last: the pages redraw their strip levels from the records, which must hold zero
    // by then.
    emit vumeterChange();
}

void MainWindow::updateLinkModeMenu(int mode)
{
    // Sets both ticks outright, because a checkable action has already toggled itself when it is
    // clicked. A mode other than 0 or 1 leaves the ticks as they are.
    if (mode == 0) {
        linkMode0Action->setChecked(true);
        linkMode1Action->setChecked(false);
    } else if (mode == 1) {
        linkMode0Action->setChecked(false);
        linkMode1Action->setChecked(true);
    }
}

void MainWindow::setTranslator(QTranslator *t, int language)
{
    // Notes the translator and the language without loading anything. The pointer may be null, in
    // which case a later language choice is saved but loads no texts.
    translator = t;
    AllData::language = language;
    if (language == 0)
        chineseAction->setChecked(true);
    else if (language == 1)
        englishAction->setChecked(true);
}

void MainWindow::parseFxModeBlock(int engine, QByteArray data, bool slave)
{
    // The slave has two effect engines, the console EFF_COUNT. The index is checked before it
    // selects a record, and a block for any other engine is dropped.
    const int count = slave ? 2 : AllData::EFF_COUNT;
    if (!AllData::checkIndex(engine, 0, count - 1, "effect engine"))
        return;
    ByteReader rd(data);
    readFxModeBlock(rd, slave ? AllData::slaveEffParams[engine] : AllData::effParams[engine]);
    // A block that ends early is logged; what was read from it is not rolled back here.
    if (!rd.ok())
        ZP_LOG() << "effect mode block short: " << data.size() << " bytes";
}

void MainWindow::retranslateMenus()
{
    feedBackAction->setText(QLabel::tr("反馈抑制"));
    dcaAction->setText(QLabel::tr("DCA编组"));
    autoMixAction->setText(QLabel::tr("自动混音"));
    // The dialogs are told directly, and connectedState below asks the session, so these must
    // exist by the time a language change arrives.
    loadSaveDialog->retranslate();
    dcaDialog->retranslate();
    feedBackDialog->retranslate();
    autoMixerDialog->retranslate();
    linkModeMenu->setTitle(QLabel::tr("联调模式"));
    linkMode0Action->setText(QLabel::tr("1/2联调"));
    // The second mode's text names the channel that goes with channel 1, which depends on the
    // model: 17, 13 or 9. For another model the text stays unchanged.
    switch (AllData::mixerModel) {
    case 0: linkMode1Action->setText(QLabel::tr("1/17联调")); break;
    case 1: linkMode1Action->setText(QLabel::tr("1/13联调")); break;
    case 2: linkMode1Action->setText(QLabel::tr("1/9联调")); break;
    default: break;
    }
    // The caption follows the link: it offers to disconnect while linked, so a language change
    // must not put back the plain "connect" text.
    connectAction->setText(connectedState() ? QLabel::tr("断开") : QLabel::tr("连接"));
    chineseAction->setText(QLabel::tr("中文"));
    englishAction->setText(QLabel::tr("英文"));
    networkAction->setText(QLabel::tr("网络设置") + "...");
    aboutAction->setText(QLabel::tr("关于") + "...");
    modelSelectAction->setText(QLabel::tr("机型选择"));
    modeLoadAction->setText(QLabel::tr("用户模式调用"));
    modeSaveAction->setText(QLabel::tr("用户模式保存"));
    languageMenu->setTitle(QLabel::tr("语言"));
    systemMenu->setTitle(QLabel::tr("系统设定"));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateMenus();
    else
        QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The overlay is in no layout, so it has to follow the new window size here, even while
    // hidden.
    overlayLabel->setGeometry(0, 0, event->size().width(), event->size().height());
    QMainWindow::resizeEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // A double click on the title bar moves the window back to where it stood when it was built;
    // the event still goes on to the base class below.
    if (event->type() == QEvent::NonClientAreaMouseButtonDblClick) {
        move(savedPos);
        event->accept();
    }
    // The base class handles the event first, so on a layout request keepRoomForPages measures the
    // layout after it has been brought up to date.
    const bool done = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        keepRoomForPages();
    return done;
}

// The slave container's row has a fixed height; with this platform's fonts
// the bars (the "EX" mark most of all) and the title strip can leave it less
// than that at the form's minimum size, so the window never gets smaller than
// what its pages and bars need.
void MainWindow::keepRoomForPages()
{
    // Takes the larger value in each direction. If the form asks for 1000x600 and the hint is
    // 900x640, the result is 1000x640.
    const QSize need = formMinimumSize.expandedTo(minimumSizeHint());
    // This runs on every layout request, so the minimum is set only when it really changes.
    if (need != minimumSize())
        setMinimumSize(need);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!skipCloseConfirm) {
        // The box runs its own event loop, so messages and link events are still handled while the
        // question is open.
        const int answer = QMessageBox::question(this, AllData::mixerTitle, QLabel::tr("是否要退出程序？"),
                                                 QMessageBox::Yes | QMessageBox::No);
        emit LogClose();
        // The flag is read again because closeWithoutQuestion may have set it while the question
        // was open; the close then goes ahead whatever was answered.
        if (answer != QMessageBox::Yes && !skipCloseConfirm) {
            event->ignore();
            return;
        }
    }
    skipCloseConfirm = false;
    if (communication::CommunicationExecute::getInstance()->deviceState() == 0) {
        // The release frame goes out before commclose, which is connected directly and closes the
        // device at once.
        sendCommand(CMD_SYSTEM, MSG_LINK, LINK_RELEASE);
        emit commclose();
    }
    event->accept();
}

void MainWindow::closeWithoutQuestion()
{
    // Set before close(), because closeEvent reads it to decide whether to ask and clears it
    // afterwards.
    skipCloseConfirm = true;
    close();
}

void MainWindow::activateWindow()
{
    ControlKit::bringToFront(this);
}


void MainWindow::interfaceEnabled(bool on)
{
    ZP_LOG() << "interfaceEnabled" << (on ? "true" : "false");
    // Pages may lock or unlock the window while linked. During a connection attempt this is
    // ignored, so a page cannot lift the lock set by Actoin_Connect.
    if (session->linked())
        setEnabled(on);
}

void MainWindow::SetNetWork()
{
    NetWorkDialog dialog(this);
    dialog.setWindowTitle(QLabel::tr("网络设置"));
    dialog.exec();
}

void MainWindow::About()
{
    DAbout dialog(this);
    dialog.setWindowTitle(QLabel::tr("关于"));
    dialog.exec();
}

void MainWindow::action_Language(QAction *a)
{
    int wanted;
    if (a == englishAction)
        wanted = 1;
    else if (a == chineseAction)
        wanted = 0;
    else
        return;
    // Choosing the language already in use neither loads nor saves anything.
    if (AllData::language == wanted)
        return;
    AllData::language = wanted;
    // When the translator is installed, loading a new file makes Qt send LanguageChange, and the
    // menus and pages take their new texts from their changeEvent.
    if (translator)
        translator->load(wanted == 1 ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm"));
    writeIniConfig(userIniPath, QStringLiteral("language"), QString::number(wanted));
}


void MainWindow::Mp3ShowMode(bool on)
{
    for (QToolButton *b : mp3Buttons)
        b->setVisible(on);
    // The cast gives the list one element type, since songLabel is an ElidedLabel.
    for (QLabel *l : {fileCountLabel, playTimeLabel, static_cast<QLabel *>(songLabel), separatorLabel})
        l->setVisible(on);
}


void MainWindow::Actoin_Save()
{
    // One dialog serves both saving and loading; the page type is set before it shows, so it opens
    // on the right page.
    loadSaveDialog->setPageType(200);
    loadSaveDialog->show();
}

void MainWindow::Actoin_Load()
{
    loadSaveDialog->setPageType(100);
    loadSaveDialog->show();
}

// ---- transport and the link's life ----

void MainWindow::connectTransport()
{
    communication::CommunicationExecute *t = communication::CommunicationExecute::getInstance();
    const char *const writeSignal = SIGNAL(CommunicationWrite(QByteArray,QByteArray));
    const char *const writeSlot = SLOT(onWrite(QByteArray,QByteArray));
    // Edits from these senders take two paths: to the transport for writing, and to userEdit so
    // that the receive side knows what the user changed. The window is a sender too, so the
    // session's frames sent by its signal pass through both. A new page that writes must be added
    // here.
    for (QObject *sender : std::initializer_list<QObject *>{selectView, slaveMainView, slaveSelectView, mainView, this,
                                                             feedBackDialog, dcaDialog, autoMixerDialog, loadSaveDialog}) {
        connect(sender, writeSignal, t, writeSlot);
        connect(sender, writeSignal, this, SLOT(userEdit(QByteArray,QByteArray)));
    }
    // The session's frames and orders go out through the window's own signals.
    connect(session, &LinkSession::write, this, &MainWindow::CommunicationWrite);
    connect(session, &LinkSession::writeRaw, this, &MainWindow::IoWrite);
    // Init exists with one and with two parameters, so qOverload has to name the one that is
    // meant.
    connect(session, &LinkSession::openSerial, this, qOverload<QString>(&MainWindow::Init));
    connect(session, &LinkSession::openNetwork, this, qOverload<QString, int>(&MainWindow::Init));
    connect(session, &LinkSession::closeDevice, this, &MainWindow::commclose);
    // A link that ends is closed before anything the window does next (its
    // box included).
    connect(this, &MainWindow::commclose, t, &communication::CommunicationExecute::closeNow, Qt::DirectConnection);
    connect(this, SIGNAL(Init(QString)), t, SLOT(init(QString)));
    connect(this, SIGNAL(Init(QString,int)), t, SLOT(init(QString,int)));
    connect(this, SIGNAL(IoWrite(QByteArray)), t, SLOT(onWrite(QByteArray)));
    connect(t, SIGNAL(InitStatus(int)), this, SLOT(CommInitStatus(int)));
    connect(t, SIGNAL(exception_signals(int)), this, SLOT(CommunicationCheckout(int)));
    // Payloads and acknowledgements reach the receive side queued alike, so
    // the window takes both in the link's order; they are the only events
    // that reach it (it tells them from the rest).
    connect(t, &communication::CommunicationExecute::response, receive,
            [this](const QByteArray &payload) { CommunicationData(payload); });
    connect(t, &communication::CommunicationExecute::handedOn, receive, &ReceiveApplication::readHandedOn);
    connect(t, &communication::CommunicationExecute::acknowledged, receive, [this](const QByteArray &frame) {
        receive->acknowledged(frame);
        confirmations->acknowledged(frame);
    });

    connect(session, &LinkSession::accepted, this, &MainWindow::linkAccepted);
    connect(session, &LinkSession::ended, this, &MainWindow::linkEnded);
    connect(session, &LinkSession::dspBusy, this, [this] { setLabel(QLabel::tr("正在初始化DSP，请稍等。")); });
    // With sceneTaken false the data is still to come: the window is unlocked but the label stays
    // up. With true the store is complete, so the pages are redrawn under the label before both
    // label and lock go.
    connect(session, &LinkSession::dspReady, this, [this](bool sceneTaken) {
        if (!sceneTaken) {
            setEnabled(true);
            hideLabel();
            setLabel(QLabel::tr("正在初始化数据，请稍等。"));
            return;
        }
        setLabel(QLabel::tr("正在初始化数据，请稍等。"));
        DataInit();
        hideLabel();
        setEnabled(true);
    });
    // The slave's data did not arrive in time; the lock and the label set by requestSlaveData are
    // taken back.
    connect(session, &LinkSession::slaveDataTimedOut, this, [this] {
        hideLabel();
        setEnabled(true);
    });
}

// Out through the session, whose frames leave by the window's CommunicationWrite.
QByteArray MainWindow::sendCommand(int kind, int channel, int type, int extra)
{
    return session->send(kind, channel, type, extra);
}

void MainWindow::writeStatusAck()
{
    session->writeStatusAck();
}

bool MainWindow::isShown(QWidget *page) const
{
    return pageLayout->currentWidget() == page;
}

bool MainWindow::slavePageShown() const
{
    return isShown(slaveMainView) || isShown(slaveSelectView);
}

int MainWindow::connectedState() const
{
    return session->linked() ? 1 : 0;
}

TransportKind MainWindow::transportInUse() const
{
    return session->transport();
}

bool MainWindow::isSlaveDataPending() const
{
    return session->slaveDataPending();
}

LinkUp &MainWindow::linkUpSteps() const
{
    return session->steps();
}

LinkCandidates &MainWindow::linkCandidates()
{
    return session->candidates();
}

const communication::PendingEdits &MainWindow::pendingEdits() const
{
    return receive->pendingEdits();
}

void MainWindow::Actoin_Connect()
{
    ZP_LOG() << "连接状态：" << connectedState();
    // One action with three outcomes: a link is released, a running attempt is left alone, and
    // from the unlinked state a new attempt starts.
    if (session->linked()) {
        session->release();
        return;
    }
    if (session->state() != LinkSession::Unlinked)
        return;
    // Locked before the start, so that no edit is made during the attempt. The session's dspReady
    // signal or a branch of linkEnded unlocks the window again.
    setEnabled(false);
    setLabel(QLabel::tr("正在连接，请稍等。"));
    session->start();
}

// Back to the unlinked look after a disconnect or a lost link. The boxes
// still waiting are about the old link and never open, nor do the success
// boxes of frames not yet acknowledged; a box the caller opens after this
// (the loss's own) is kept. A scene sent on the old link is no upload on the
// next one.
void MainWindow::showUnlinked()
{
    receive->clearEdits();
    // Texts and callbacks are parallel lists and must be cleared together. openBoxes is left
    // alone, since showNextBox removes its entry when the box that is open closes.
    waitingBoxTexts.clear();
    waitingBoxes.clear();
    confirmations->clear();
    AllData::sceneFileData.clear();
    setWindowTitle(AllData::mixerTitle + " Control V" + AllData::versionText);
    connectAction->setText(QLabel::tr("连接"));
    skipCloseConfirm = false;
    mainView->hideAllExpand();
    slaveLabel->hide();
    linkIconLabel->hide();
    hideLabel(); // what the window waited for ended with the link
    Mp3ShowMode(false);
    resetMeters();
}

void MainWindow::linkAccepted()
{
    receive->clearEdits();
    const TransportKind kind = session->transport();
    const QPixmap icon(kind == TRANSPORT_SERIAL ? QStringLiteral(":/new/prefix1/image/ic_usb.png")
                                                : QStringLiteral(":/new/prefix1/image/Wifi-128.png"));
    // When the transport is unknown or the picture cannot be loaded, the label keeps its previous
    // icon.
    if (kind != TRANSPORT_NONE && !icon.isNull())
        linkIconLabel->setPixmap(icon);
    // No reported state equals -1, so the first status after linking counts as a change and
    // redraws the play and record buttons.
    mp3State = -1;
    linkIconLabel->show();
    setWindowTitle(AllData::mixerTitle + " Control V" + AllData::versionText + " (Connect)");
    connectAction->setText(QLabel::tr("断开"));
    setLabel(QLabel::tr("正在初始化数据，请稍等。"));
}

// The link or the attempt ended; the device is closed already. Each end has
// its look and its box, which opens after the payload being applied.
void MainWindow::linkEnded(LinkSession::End why)
{
    switch (why) {
    case LinkSession::Released:
        showUnlinked();
        // With a slave page on show, the click handler does the way back: it switches to the
        // matching console page and sets slavePosition to 0.
        if (slavePageShown()) {
            showInformationOnce(this, QLabel::tr("从机连接已断开!"));
            on_toolButton_MAIN_SLAVE_clicked();
        }
        break;
    case LinkSession::Refused:
        showUnlinked();
        showBoxOnce(QLabel::tr("联机失败!"), [] {
            QMessageBox::warning(nullptr, AllData::mixerTitle, QLabel::tr("联机失败!"), QMessageBox::Ok);
        });
        setEnabled(true);
        break;
    case LinkSession::WrongModel:
        // Takes away the waiting label without the full showUnlinked, so queued boxes and the
        // window title stay as they are.
        hideLabel();
        showInformationOnce(this, QLabel::tr("请检查当前机型!"));
        setEnabled(true);
        break;
    case LinkSession::TimedOut:
    case LinkSession::Closed:
    case LinkSession::PortLost:
        // For a timeout or a close the slave page is left before the unlinked look is set, for a
        // lost port after it, by the second test. Once left, slavePageShown() is false, so the
        // handler is not run twice; a second run could open the slave view again.
        if (slavePageShown() && why != LinkSession::PortLost)
            on_toolButton_MAIN_SLAVE_clicked();
        // After a visit to the slave view its presence is forgotten, since no status report can
        // confirm it without a link.
        if (AllData::slaveViewEntered == 1)
            AllData::slavePresent = 0;
        showUnlinked();
        if (slavePageShown())
            on_toolButton_MAIN_SLAVE_clicked();
        showInformationOnce(this, why == LinkSession::PortLost ? QLabel::tr("USB断开 !")
                                                               : QLabel::tr("通信超时，请检查相应的接口 !"));
        setEnabled(true);
        break;
    case LinkSession::NetworkFailed:
        hideLabel();
        showInformationOnce(this, QLabel::tr("conn err!"));
        setEnabled(true);
        break;
    // Both ends share the look and the unlock, but a box opens for failed data alone; a lost link
    // ends without one.
    case LinkSession::DataFailed:
    case LinkSession::Lost:
        showUnlinked();
        setEnabled(true);
        if (why == LinkSession::DataFailed)
            showBoxOnce(QLabel::tr("数据更新异常!"), [] {
                QMessageBox::warning(nullptr, AllData::mixerTitle, QLabel::tr("数据更新异常!"), QMessageBox::Ok);
            });
        break;
    }
}

void MainWindow::CommInitStatus(int status)
{
    session->deviceStatus(status);
}

void MainWindow::CommunicationCheckout(int code)
{
    // The first two codes end the attempt at once, and the session's ended signal then brings the
    // reason to linkEnded. What any other code means for the link is left to the session.
    switch (code) {
    case COMM_LINK_FAILED:
        session->end(LinkSession::Refused);
        break;
    case COMM_WRONG_MODEL:
        session->end(LinkSession::WrongModel);
        break;
    default:
        session->transportFault(code);
        break;
    }
}

void MainWindow::setKeepAliveInterval(int ms)
{
    session->setKeepAliveInterval(ms);
}

int MainWindow::keepAliveInterval() const
{
    return session->keepAliveInterval();
}

// ---- received messages ----

void MainWindow::CommunicationData(QByteArray payload)
{
    receive->take(payload);
}

void MainWindow::userEdit(QByteArray, QByteArray frame)
{
    // Only the frame is handed on; the acknowledgement sent with it is not needed here.
    receive->userEdit(frame);
}

void MainWindow::noteRefresh(const QByteArray &key, RefreshQueue::Refresh run)
{
    receive->noteRefresh(key, std::move(run));
}

void MainWindow::notePagesChanged()
{
    receive->notePagesChanged();
}

void MainWindow::refreshPages()
{
    receive->refreshPages();
}

void MainWindow::setRefreshInterval(int ms)
{
    receive->setRefreshInterval(ms);
}

qint64 MainWindow::pageRefreshCount() const
{
    return receive->pageRefreshCount();
}

// A box never opens while a payload is applied: it opens from the event
// loop, after what was being applied, one at a time.
bool MainWindow::showBoxOnce(const QString &text, const std::function<void()> &open)
{
    // The text identifies a box. While one with the same text is open or waiting the request is
    // refused with false, so a repeated fault does not pile up boxes.
    if (openBoxes.contains(text) || waitingBoxTexts.contains(text)) {
        ZP_LOG() << "box already showing, not opened again: " << text;
        return false;
    }
    waitingBoxTexts << text;
    waitingBoxes << open;
    // While a box is open no timer is needed, because showNextBox starts one itself when that box
    // closes.
    if (openBoxes.isEmpty())
        QTimer::singleShot(0, this, &MainWindow::showNextBox);
    return true;
}

void MainWindow::showNextBox()
{
    // Two requests made in a row start two timers. The first opens box A, the second fires inside
    // A's own event loop and returns here; once A closes, a fresh timer opens box B.
    if (waitingBoxes.isEmpty() || !openBoxes.isEmpty())
        return;
    // Both entries leave the queue before the box opens, so clearing the queue meanwhile does not
    // touch the callback that is running.
    const QString text = waitingBoxTexts.takeFirst();
    const std::function<void()> open = waitingBoxes.takeFirst();
    // What the console changed shows behind the box.
    refreshPages();
    // Noted before the call, because open() returns only after the user has closed the box, and
    // the same text may be requested during that time.
    openBoxes.insert(text);
    open();
    openBoxes.remove(text);
    if (!waitingBoxes.isEmpty())
        QTimer::singleShot(0, this, &MainWindow::showNextBox);
}

void MainWindow::DataInit()
{
    showDataPages();
    dataTaken();
}

void MainWindow::noteDataInit()
{
    showDataPages();
    dataTaken();
}

// A dump, a scene or the slave data changed the whole store: the pages and
// dialogs on show are redrawn from it like after any message, inside the
// hold of what the user holds; no page or dialog opens or closes.
void MainWindow::showDataPages()
{
    receive->storeChanged();
}

void MainWindow::noteSlavePageRefresh()
{
    receive->storeChanged();
}

void MainWindow::dataTaken()
{
    // The stored mode decides whether the MP3 bar is visible, since a dump may have changed it.
    Mp3ShowMode(AllData::mp3ShowMode != 0);
    ZP_DEBUG().noquote() << "==============MainWindow::DataInit()==================" << AllData::slavePresent;
    // With a slave present, its data is asked for right after the console's own, without locking
    // the window as requestSlaveData does.
    if (AllData::slavePresent != 0) {
        slaveLabel->show();
        session->requestSlaveData(false);
    }
}

void MainWindow::DataChange_slot()
{
    DataInit();
}
// ---- navigation, slave mode, link mode ----

void MainWindow::enterInterface(int channel)
{
    // In slave mode only slave channels are followed; any other channel number is ignored, so the
    // window does not jump to a console page.
    if (AllData::slavePosition != 0) {
        if (channel >= AllData::slaveInputChannel1 && channel <= AllData::slaveOutputChannel8) {
            // The page is filled before it is raised, so the previous channel does not show for a
            // moment.
            slaveMainView->showChannel(channel);
            if (!isShown(slaveMainView))
                pageLayout->setCurrentWidget(slaveMainView);
        }
        return;
    }
    // Main is tested apart from the range because it does not directly follow the aux channels
    // here: numbers between lastAuxChannel and mainChannel open nothing.
    if ((channel >= 0 && channel <= AllData::lastAuxChannel) || channel == AllData::mainChannel) {
        mainView->showChannel(channel);
        if (!isShown(mainView))
            pageLayout->setCurrentWidget(mainView);
    } else if (channel >= AllData::dcaChannel1 && channel <= AllData::dcaChannel8) {
        // loadCurrentDCA takes no argument, so the channel has to be stored before it is called.
        AllData::currentChannel = channel;
        if (!dcaDialog->isShown())
            dcaDialog->show();
        dcaDialog->loadCurrentDCA();
    }
}

void MainWindow::enterSelectWindow()
{
    pageLayout->setCurrentWidget(selectView);
    selectView->updateAll();
}

void MainWindow::enterSlaveWindow()
{
    // Does nothing when the slave overview is already on show; otherwise it is updated first and
    // raised afterwards.
    if (!isShown(slaveSelectView)) {
        slaveSelectView->updateAll();
        pageLayout->setCurrentWidget(slaveSelectView);
    }
}

void MainWindow::requestSlaveData()
{
    // Only while linked: unlinked, nothing would answer and the window would stay locked.
    if (!session->slaveDataPending() || !session->linked())
        return;
    setEnabled(false);
    setLabel(QLabel::tr("正在连接到从机，请稍等。"));
    // Kept so that the caller's routing comes back unchanged after the request has gone out with
    // position 0.
    const int position = AllData::slavePosition;
    AllData::slavePosition = 0; // the request itself is never routed
    session->requestSlaveData(true);
    AllData::slavePosition = position;
}

void MainWindow::on_toolButton_MAIN_SLAVE_clicked()
{
    QToolButton *button = ui->toolButton_MAIN_SLAVE;
    // The button swaps like for like: overview with overview, detail page with detail page. Page,
    // title strip, button text and slavePosition describe one state and have to change together.
    if (isShown(slaveSelectView)) {
        AllData::currentChannel = 0;
        AllData::slavePosition = 0;
        button->setText(QStringLiteral("M"));
        selectView->updateAll();
        titleLayout->setCurrentWidget(titleStrip);
        pageLayout->setCurrentWidget(selectView);
    } else if (isShown(slaveMainView)) {
        button->setText(QStringLiteral("M"));
        AllData::currentChannel = 0;
        AllData::slavePosition = 0;
        mainView->showChannel(0);
        pageLayout->setCurrentWidget(mainView);
        titleLayout->setCurrentWidget(titleStrip);
    } else {
        const bool home = isShown(mainView);
        // From the detail page an earlier visit is enough to enter again, even if no slave is
        // present now; from the overview the slave must be present.
        const bool allowed = home ? (AllData::slavePresent != 0 || AllData::slaveViewEntered != 0)
                                  : AllData::slavePresent != 0;
        if (!allowed) {
            QMessageBox::warning(this, AllData::mixerTitle, QLabel::tr("未连接从机!"), QMessageBox::Ok);
            return;
        }
        AllData::slaveViewEntered = 1;
        button->setText(QStringLiteral("EX"));
        AllData::currentChannel = AllData::slaveInputChannel1;
        // The page that is about to be raised is filled first, with the first slave input or with
        // the whole overview.
        if (home)
            slaveMainView->showChannel(AllData::slaveInputChannel1);
        else
            slaveSelectView->updateAll();
        titleLayout->setCurrentWidget(slaveTitleStrip);
        pageLayout->setCurrentWidget(home ? static_cast<QWidget *>(slaveMainView) : slaveSelectView);
        // Returns at once when the slave's data is not pending or there is no link, so switching
        // back and forth does not load it each time.
        requestSlaveData();
        // Set last: from here on enterInterface sends channels to the slave page.
        AllData::slavePosition = 1;
    }
}

void MainWindow::interfaceMenu(QAction *a)
{
    if (a == modelSelectAction) {
        // Choosing another model closes this window, so it is refused while a link is open.
        if (session->linked()) {
            QMessageBox::about(nullptr, AllData::mixerTitle, QLabel::tr("请先断开当前连接!"));
            return;
        }
        // Emitted before the close, because an accepted close deletes the window.
        emit enterIDSelect();
        closeWithoutQuestion();
    } else if (a == feedBackAction) {
        feedBackDialog->show();
    } else if (a == dcaAction) {
        dcaDialog->show();
    } else if (a == autoMixAction) {
        autoMixerDialog->show();
    }
}

void MainWindow::LinkMode(QAction *a)
{
    const int answer = QMessageBox::question(this, QString(), QLabel::tr("是否清除现有的联调？"),
                                             QMessageBox::Yes | QMessageBox::No);
    if (a != linkMode0Action && a != linkMode1Action)
        return;
    if (answer != QMessageBox::Yes) {
        // The click has already moved the tick, so a "no" has to put it back to the stored mode.
        updateLinkModeMenu(AllData::linkMode);
        return;
    }
    // All input links are cleared before the mode changes, since partners chosen under one mode do
    // not fit the other. The pages and the console are told after that.
    for (int ch = 0; ch <= AllData::lastInputChannel; ++ch)
        AllData::inputParams[ch].linkPartner = 100;
    AllData::linkMode = a == linkMode0Action ? 0 : 1;
    updateLinkModeMenu(AllData::linkMode);
    mainView->updateLinkState();
    selectView->updateLinkStyle();
    sendCommand(CMD_LINK_MODE, AllData::linkMode);
}

// ---- status reports and the MP3 bar ----

namespace {
// The icon is named without its extension: "pause" gives pause.png for the normal and pressed look
// and pause_hover.png under the mouse. Both files must exist in the resources.
QString mp3Style(const char *icon, int width)
{
    const QString img = QStringLiteral(":/new/prefix1/image/%1").arg(QLatin1String(icon));
    return QStringLiteral("QToolButton{height:20px;width:%1px;border:0px;background-color: rgba(0, 160, 230,0);"
                          "border-image: url(%2.png);}QToolButton:hover{border-image: url(%2_hover.png);}"
                          "QToolButton:pressed{border-image: url(%2.png);}")
        .arg(width)
        .arg(img);
}
} // namespace

void MainWindow::parseStatusReport(QByteArray report)
{
    receive->takeStatusReport(report);
    // The report is shown right away and does not wait for the refresh interval.
    refreshPages();
}

void MainWindow::showMainMeters(int left, int right)
{
    // Only the page on show gets the new levels; the others take theirs from the next report after
    // they are raised.
    QWidget *page = pageLayout->currentWidget();
    if (page == slaveSelectView) {
        slaveSelectView->setMeterL(left);
        slaveSelectView->setMeterR(right);
    } else if (page == slaveMainView) {
        slaveMainView->setMeterL(left);
        slaveMainView->setMeterR(right);
    } else if (page == selectView) {
        selectView->setMeterL(left);
        selectView->setMeterR(right);
    } else if (page == mainView) {
        mainView->setMeterL(left);
        mainView->setMeterR(right);
    }
}

void MainWindow::parseStatusTail(QByteArray tail)
{
    const StatusReport::Tail t = StatusReport::readTail(tail);
    if (t.empty)
        return;
    // Stored first, because the branches below and the slave button both go by it.
    AllData::slavePresent = t.slavePresent;
    if (AllData::slavePresent != 0) {
        mainView->showAllExpand();
        slaveLabel->show();
        // The slave's levels were cut short, so the MP3 part that would follow is not read from
        // this report.
        if (t.slaveLevelsCut)
            return;
    } else if (!session->slaveDataPending()) {
        // The slave unit was there and is gone: say so once.
        if (slavePageShown()) {
            // Leaves slave mode by hand instead of through the button's handler, and ends on the
            // overview whichever slave page was open.
            titleLayout->setCurrentWidget(titleStrip);
            enterSelectWindow();
            ui->toolButton_MAIN_SLAVE->setText(QStringLiteral("M"));
            AllData::slavePosition = 0;
        }
        mainView->hideAllExpand();
        // Makes this branch run once: the next report without a slave finds the data pending and
        // skips it. It also lets requestSlaveData load everything again when the slave is back.
        session->setSlaveDataPending(true);
        slaveLabel->hide();
        const QString text = QLabel::tr("从机连接已断开!");
        showBoxOnce(text, [this, text] { QMessageBox::information(this, AllData::mixerTitle, text, QMessageBox::Ok); });
    }

    const StatusReport::Mp3 m = StatusReport::readMp3(t.mp3);
    // A negative value means that the report carried no MP3 part, so the bar is left as it is.
    if (m.show < 0)
        return;
    if (m.show != AllData::mp3ShowMode) {
        AllData::mp3ShowMode = m.show;
        Mp3ShowMode(m.show != 0);
    }
    if (AllData::mp3ShowMode == 0 || m.state < 0)
        return;
    // The buttons are restyled only when the state changes, not with each report.
    if (m.state != mp3State) {
        mp3State = m.state;
        Mp3CurrentStatus(m.state);
    }
    if (!m.counts)
        return;
    // With 12 files and the third one playing the text ends in "3/12"; with no files it shows
    // "--".
    fileCountLabel->setText(m.files == 0 ? QLabel::tr("文件数:--")
                                         : QLabel::tr("文件数:") + QString::number(m.current) + "/"
                                               + QString::number(m.files) + " ");
    // State 4 shows the file count alone. State 3, recording, shows just the time beside it, and
    // the other states show song and time.
    if (m.state == 4) {
        playTimeLabel->hide();
        separatorLabel->hide();
        songLabel->hide();
        return;
    }
    playTimeLabel->show();
    QString time;
    if (m.state == 3) {
        separatorLabel->hide();
        songLabel->hide();
        time = QLabel::tr("录音时间:") + AllData::playTimeText(m.elapsed) + " ";
    } else {
        separatorLabel->show();
        songLabel->show();
        // Without a length in the report the last time text stays, and the song name is not looked
        // at either.
        if (!m.hasLength)
            return;
        // A length of 0 shows "--"; otherwise elapsed and total time are shown with a slash
        // between them.
        time = m.length == 0 ? QLabel::tr("播放时间:--")
                             : QLabel::tr("播放时间:") + AllData::playTimeText(m.elapsed) + "/"
                                   + AllData::playTimeText(m.length) + " ";
    }
    playTimeLabel->setText(time);
    if (m.name == StatusReport::Mp3::NameLengthNegative)
        ZP_LOG() << "song name length " << m.nameLength << " ignored";
    // Only a name that was really read replaces the label; in the other cases the last song stays.
    if (m.name == StatusReport::Mp3::NameRead) {
        const QString song = QString::fromUtf8(m.song);
        songLabel->setWholeText(QLabel::tr("歌曲:") + song + " ");
        // The label may cut the name to fit, so the tooltip carries it whole.
        songLabel->setToolTip(song);
    }
}

QLabel *MainWindow::mp3SongLabel() const
{
    return songLabel;
}

void MainWindow::Mp3CurrentStatus(int state)
{
    QToolButton *play = mp3Buttons[1];
    QToolButton *record = mp3Buttons[4];
    // Other states leave both buttons as they are.
    if (state < 1 || state > 4)
        return;
    // A button offers what a click would do next: in state 1 play becomes pause, in state 3 record
    // becomes stop. In the remaining states both show their normal icon.
    play->setToolTip(state == 1 ? tr("暂停") : tr("播放"));
    ControlKit::applySheet(play, mp3Style(state == 1 ? "pause" : "play", 20));
    record->setToolTip(state == 3 ? tr("暂停") : tr("录音"));
    ControlKit::applySheet(record, mp3Style(state == 3 ? "record_stop" : "record", 20));
}

void MainWindow::Mp3PlayMode(int mode)
{
    static const char *const icons[3] = {"cycle", "repeat", "shuffling"};
    static const char *const tips[3] = {"顺序播放", "单曲循环", "随机播放"};
    // Guards the two tables, which are read at mode - 1: mode 1 is entry 0, mode 3 is entry 2.
    if (mode < 1 || mode > 3)
        return;
    mp3Buttons[3]->setToolTip(tr(tips[mode - 1]));
    ControlKit::applySheet(mp3Buttons[3], mp3Style(icons[mode - 1], 26));
}

void MainWindow::MP3_ButtonSlot(int id)
{
    // The ids are the indexes given to the buttons in buildStatusBar.
    switch (id) {
    case 0: sendCommand(CMD_MP3_PREVIOUS, AllData::mp3Channel); break;
    case 1: sendCommand(CMD_MP3_PLAY, AllData::mp3Channel); break;
    case 2: sendCommand(CMD_MP3_NEXT, AllData::mp3Channel); break;
    case 3:
        // Steps through 1, 2, 3 and back to 1: from 3 the sum is 4, which is over 3 and gives 1.
        // The mode is stored before the command is sent, because sendCommand is given the command
        // and the channel but not the mode.
        AllData::mp3PlayMode = AllData::mp3PlayMode + 1 > 3 ? 1 : AllData::mp3PlayMode + 1;
        Mp3PlayMode(AllData::mp3PlayMode);
        sendCommand(CMD_MP3_PLAY_MODE, AllData::mp3Channel);
        break;
    case 4: sendCommand(CMD_MP3_RECORD, AllData::mp3Channel); break;
    default: break;
    }
}
