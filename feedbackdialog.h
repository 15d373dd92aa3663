#pragma once
// Feedback-suppression dialog: which inputs feed one suppressor, where its
// output goes, its six notch bands and the AUTO switch.
#include <QByteArray>
#include <QDialog>

#include "storeredraw.h"

struct FeedBack_Param;
class QPushButton;
class QToolButton;
class Ui_FeedBackDialog;

class FeedBackDialog : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    FeedBackDialog(int channel, QWidget *parent = nullptr);
    ~FeedBackDialog() override;

    void retranslate();

    Ui_FeedBackDialog *form() const { return ui; }
    bool isShown() const { return shown; }
    // What band b's slider edits: 0 gain, 1 frequency, 2 Q.
    int selection(int band) const;
    // Every control drawn from the suppressor's record; the slider choices stay.
    void redrawFromStore() override;
    int shownChannel() const { return channel; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void CHButtonClick_slot(int i);
    void OUTButtonClick_slot(int j);
    void MainButtonClick_Slot();
    void PEQ_SW_ButtonClick_slot(int k);
    void Gain_ButtonClick_slot(int b);
    void Freq_ButtonClick_slot(int b);
    void QVAL_ButtonClick_slot(int b);
    void PEQ_SliderChange_slot(int b);
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int ch, int value, int = 0, int = 0, int = 0, int = 0);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum { BANDS = 6, SWITCHES = 7 };

    // The suppressor's record; nullptr when channel names no suppressor.
    FeedBack_Param *record() const;
    int unit() const;
    int auxButtonCount() const;
    void send(int kind, int type);
    void refresh();
    void showBand(int b);
    void selectParam(int b, int which, int lo, int hi, int value);
    void styleSelection(int b);
    void styleBandSwitch(int k);

    Ui_FeedBackDialog *ui;
    int channel;
    bool shown;
    bool refreshing;
    bool sliderGuard;
    int bandSelection[BANDS];
};
