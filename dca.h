#pragma once
#include <QDialog>
#include <QVector>

#include "storeredraw.h"

class QButtonGroup;
class QSignalMapper;
class QToolButton;
class Ui_DCA;

// The eight DCA groups: one group at a time with its mute, clear, fader and
// one member button per channel and bus of the console.
class DCA : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit DCA(QWidget *parent = nullptr);
    ~DCA() override;

    void retranslate();
    // Shows the group of currentChannel (the first group outside the DCA range).
    void loadCurrentDCA();
    // The group on show drawn from the store; the group stays.
    void redrawFromStore() override;
    bool isShown() const { return shown; }
    // Index 0..7 of the group on show.
    int shownGroup() const { return currentGroup; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void Synchronized_sign(int, int, int = 0, int = 0, int = 0, int = 0, int = 0);

public slots:
    void CHButtonClick_slot(int index);
    void OUTButtonClick_slot(int index);
    void FxButtonClick_slot(int index);
    void OtherButtonClick_slot(int index);
    void CleanButtonClick_slot();
    void on_horizontalSlider_DCA_valueChanged(int value);
    void on_toolButton_DCA_Mute_clicked();
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int value = 0, int = 0, int = 0, int = 0, int = 0);
    void MainButtonClick_slot();
    void DCA_ButtonObj(int id);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyModelLayout();
    void drawGroup();
    void refreshMembers();
    // Member toggle of channel or bus index; linked pulls in the input's partner.
    void toggleMember(int index, bool linked);
    void send(int kind, int channel, int type = -1);
    // The member button of a unified index, or null where the model has none.
    QToolButton *memberButton(int index) const;

    Ui_DCA *ui;
    int currentGroup = 0;
    bool ready = false;
    bool shown = false;
    QButtonGroup *groupButtons = nullptr;
    QSignalMapper *inputMapper = nullptr;
    QSignalMapper *otherMapper = nullptr;
    QSignalMapper *fxMapper = nullptr;
    QSignalMapper *busMapper = nullptr;
    QVector<QToolButton *> members;  // by unified index 0..mainChannel
};
