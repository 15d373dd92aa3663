#pragma once
#include <QByteArray>
#include <QMainWindow>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <functional>
#include <QList>
#include <memory>

#include "linkcandidates.h"
#include "linksession.h"
#include "linkstatus.h"
#include "pendingedits.h"
#include "refreshqueue.h"

class QAction;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QStackedLayout;
class QTimer;
class QToolButton;
class QTranslator;
class Ui_MainWindow;
class MainView;
class SelectView;
class Slavemainview;
class Slaveselectview;
class SlaveTitelalllevel;
class DCA;
class ElidedLabel;
class FeedBackDialog;
class Auto_Mixer;
class Load_Save;
class TitelAllLevel;
class LinkUp;
class ReceiveApplication;
class FrameConfirmations;
class StoreRedraw;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setLabel(const QString &text);
    void hideLabel();
    void resetMeters();
    void updateLinkModeMenu(int mode);
    void setTranslator(QTranslator *t, int language);
    void parseFxModeBlock(int engine, QByteArray data, bool slave = false);
    void loadNetworkSettings();
    void DataInit();
    // A status report's meters and tail, the pages redrawn at once.
    void parseStatusReport(QByteArray report);
    void parseStatusTail(QByteArray tail);
    void showMainMeters(int left, int right);
    // Tells the console a report or block was taken (F5 7F).
    void writeStatusAck();
    // Opens a message box with this text (open shows it) from the event
    // loop, never while a payload is applied, unless a box with the same
    // text is showing or waiting; one box at a time, in order. A link reset
    // drops the boxes still waiting. False when not queued.
    bool showBoxOnce(const QString &text, const std::function<void()> &open);
    // A page refresh after console messages were applied: run once for
    // many, when no payload waits behind the one just taken, and at least
    // every refreshInterval ms while a stream lasts.
    void noteRefresh(const QByteArray &key, RefreshQueue::Refresh run);
    // What the store holds changed: every page and dialog on show is
    // redrawn from it with the refreshes, the others when next shown.
    void notePagesChanged();
    // Runs the page refreshes noted so far.
    void refreshPages();
    static constexpr int refreshIntervalMs = 50;
    void setRefreshInterval(int ms);
    // Page refreshes run since the start.
    qint64 pageRefreshCount() const;
    // After a dump or scene: the pages on show redrawn with the other
    // refreshes, the rest (MP3 bar, slave data) at once.
    void noteDataInit();
    // After the slave data: the pages on show redrawn like after any message.
    void noteSlavePageRefresh();
    // The user's edits the console has not acknowledged yet.
    const communication::PendingEdits &pendingEdits() const;
    // The link's life and the console's payloads applied.
    LinkSession &linkSession() const { return *session; }
    ReceiveApplication &receiveApplication() const { return *receive; }
    // The link-up steps and their waits.
    LinkUp &linkUpSteps() const;
    // Success boxes waiting for the console's acknowledgement of their frame.
    const FrameConfirmations &frameConfirmations() const { return *confirmations; }
    // Where a connect looks for the console.
    LinkCandidates &linkCandidates();
    // 1 while the console link is up.
    int connectedState() const;
    // The kind of device last opened.
    TransportKind transportInUse() const;
    // The slave unit's data is asked for on the next entry into a slave page.
    bool isSlaveDataPending() const;
    // Silence from the console after which a poll goes out; a setting
    // takes effect at once.
    static constexpr int keepAliveMs = LinkSession::KeepAliveMs;
    void setKeepAliveInterval(int ms);
    int keepAliveInterval() const;
    // Closes the window without the quit question, as the model choice does.
    void closeWithoutQuestion();
    // MP3 bar, for tests.
    QLabel *mp3FileCountLabel() const { return fileCountLabel; }
    QLabel *mp3PlayTimeLabel() const { return playTimeLabel; }
    QLabel *mp3SongLabel() const;
    // The most the song label takes of the status bar.
    static constexpr int songRoomPx = 400;
    QToolButton *mp3Button(int id) const { return id >= 0 && id < 5 ? mp3Buttons[id] : nullptr; }
    QLabel *slaveIndicator() const { return slaveLabel; }

    // Pages and dialogs, for the receive side and tests.
    MainView *homePage() const { return mainView; }
    SelectView *overviewPage() const { return selectView; }
    Slavemainview *slaveContainerPage() const { return slaveMainView; }
    Slaveselectview *slaveOverviewPage() const { return slaveSelectView; }
    TitelAllLevel *titleStripWidget() const;
    QWidget *currentPage() const;
    QLabel *overlay() const { return overlayLabel; }
    QAction *connectActionItem() const { return connectAction; }
    QMenu *systemMenuItem() const { return systemMenu; }

signals:
    void enterIDSelect();
    void LogClose();
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void FxModeChange();
    void IoWrite(QByteArray frame);
    void vumeterChange();
    void Init(QString portName);
    void Init(QString host, int port);
    void commclose();
    void Synchronized_sign(int, int, int = 0, int = 0, int = 0, int = 0, int = 0);

public slots:
    // A frame a page or dialog sends: an edit stands until the console
    // acknowledges it.
    void userEdit(QByteArray ack, QByteArray frame);
    void activateWindow();
    void DataChange_slot();
    void CommInitStatus(int status);
    void interfaceEnabled(bool on);
    void SetNetWork();
    void About();
    void interfaceMenu(QAction *a);
    void LinkMode(QAction *a);
    void enterInterface(int channel);
    void CommunicationCheckout(int code);
    void CommunicationData(QByteArray data);
    void action_Language(QAction *a);
    void MP3_ButtonSlot(int id);
    void Mp3ShowMode(bool on);
    void Mp3PlayMode(int mode);
    void Mp3CurrentStatus(int state);
    void enterSelectWindow();
    void enterSlaveWindow();
    void on_toolButton_MAIN_SLAVE_clicked();
    void Actoin_Connect();
    void Actoin_Save();
    void Actoin_Load();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void keepRoomForPages();
    void buildMenus();
    void buildStatusBar();
    void retranslateMenus();
    void setupModel();
    void initSlaveDefaults();
    void connectPages();
    void connectTransport();
    // Builds and writes a frame; returns it (empty when none was built).
    QByteArray sendCommand(int kind, int channel, int type = -1, int extra = -1);
    void showUnlinked();
    void linkAccepted();
    void linkEnded(LinkSession::End why);
    void showNextBox();
    void showDataPages();
    void dataTaken();
    bool isShown(QWidget *page) const;
    bool slavePageShown() const;
    void requestSlaveData();

    Ui_MainWindow *ui;
    QTranslator *translator = nullptr;
    QPoint savedPos;
    MainView *mainView = nullptr;
    SelectView *selectView = nullptr;
    Slavemainview *slaveMainView = nullptr;
    Slaveselectview *slaveSelectView = nullptr;
    TitelAllLevel *titleStrip = nullptr;
    SlaveTitelalllevel *slaveTitleStrip = nullptr;
    QStackedLayout *pageLayout = nullptr;
    QStackedLayout *titleLayout = nullptr;
    DCA *dcaDialog = nullptr;
    FeedBackDialog *feedBackDialog = nullptr;
    Auto_Mixer *autoMixerDialog = nullptr;
    Load_Save *loadSaveDialog = nullptr;
    LinkSession *session = nullptr;
    ReceiveApplication *receive = nullptr;
    std::unique_ptr<FrameConfirmations> confirmations;
    QSet<QString> openBoxes;
    QStringList waitingBoxTexts;
    QList<std::function<void()>> waitingBoxes;
    QSize formMinimumSize;
    QLabel *overlayLabel = nullptr;
    QLabel *linkIconLabel = nullptr;
    QLabel *slaveLabel = nullptr;
    QButtonGroup *mp3ButtonGroup = nullptr;
    QToolButton *mp3Buttons[5] = {};
    // The play-mode button redrawn from the store with the pages.
    std::unique_ptr<StoreRedraw> playModeRedraw;
    QLabel *fileCountLabel = nullptr;
    QLabel *playTimeLabel = nullptr;
    ElidedLabel *songLabel = nullptr;
    QLabel *separatorLabel = nullptr;
    QLabel *spacerLabels[2] = {};

    QAction *connectAction = nullptr;
    QAction *modeLoadAction = nullptr;
    QAction *modeSaveAction = nullptr;
    QMenu *linkModeMenu = nullptr;
    QAction *linkMode0Action = nullptr;
    QAction *linkMode1Action = nullptr;
    QAction *feedBackAction = nullptr;
    QAction *dcaAction = nullptr;
    QAction *autoMixAction = nullptr;
    QMenu *systemMenu = nullptr;
    QAction *networkAction = nullptr;
    QMenu *languageMenu = nullptr;
    QAction *chineseAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *aboutAction = nullptr;
    QAction *modelSelectAction = nullptr;
    QActionGroup *interfaceGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    bool skipCloseConfirm = false;
    int mp3State = -1;
};
