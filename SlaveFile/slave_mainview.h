#pragma once
// Working page of the slave unit: the input-side strip (a slave input, the
// digital channel or an effect return), the detail page of the chosen slave
// channel, the output strip and the main meter, under the EQ chart that the
// four slave detail pages share.
#include <QByteArray>
#include <QWidget>

#include "chartview.h"
#include "containerstrips.h"
#include "detailpagetable.h"
#include "mainmeter.h"
#include "storeredraw.h"

class DetailPage;
class QStackedLayout;
class QToolButton;
class SlaveDigitalView;
class SlaveEFF_View;
class SlaveInputView;
class SlaveOutputView;
class Ui_Slavemainview;

class Slavemainview : public QWidget, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Slavemainview(QWidget *parent = nullptr);
    ~Slavemainview() override;

    void showChannel(int channel);
    // Both strips and the active side's detail page from the store.
    void redrawFromStore() override;
    void reloadEQ(int channel);
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

    int inputChannel() const { return currentInputChannel; }
    int outputChannel() const { return currentOutputChannel; }
    bool inputSideShown() const { return inputSideActive; }
    // The detail page of the active side, nullptr while that side has no channel.
    DetailPage *activePage() const;
    DetailPage *pageFor(int channel) const { return pages.pageFor(channel); }
    QWidget *currentPageWidget() const;
    SlaveInputView *inputView() const { return inputPage; }
    SlaveDigitalView *digitalView() const { return digitalPage; }
    SlaveEFF_View *effectView() const { return effectPage; }
    SlaveOutputView *outputView() const { return outputPage; }
    Ui_Slavemainview *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void FxModechange();
    void interfaceEnabled(bool);
    void enterSelectWindow();

public slots:
    void EQ_ValueChange(GEQ_Param param);
    void selectChang(int band);
    void EQ_ViewSizeChange();
    void on_comboBox_INCH_currentIndexChanged(int index);
    void on_toolButton_Mute_Input_clicked();
    void on_toolButton_PFL_Input_clicked();
    void on_toolButton_Mute_Output_clicked();
    void on_toolButton_PFL_Output_clicked();
    void on_horizontalSlider_Input_valueChanged(int value);
    void on_horizontalSlider_Output_valueChanged(int value);
    void on_comboBox_OUTCH_currentIndexChanged(int index);
    void on_toolButton_Input_enter_clicked();
    void on_toolButton_Output_enter_clicked();
    void on_toolButton_Reset_clicked();
    void UpdateVumeter();
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The strip fields of a slave channel's record.
    static ContainerStrips::Record stripRecord(int channel);
    ContainerStrips::Widgets strip(bool input) const;
    void showStrip(bool input, int channel, bool pflFromSendTable);
    void showMute(bool input, int channel);
    void showPfl(bool input, int channel, bool fromSendTable);
    void showFader(bool input, int channel);
    void toggleStrip(bool input, bool pfl);
    void faderMoved(bool input, int value);
    void sendCommand(int kind, int channel);
    void showPage(int channel);
    void selectInputEntry();
    void selectOutputEntry();
    void updateMeterVisibility();
    void fillInputSelector();
    void fillOutputSelector();
    void retranslate();
    bool validOutput() const;

    Ui_Slavemainview *ui;
    int currentOutputChannel;
    int currentInputChannel;
    QStackedLayout *pageStack;
    SlaveInputView *inputPage;
    SlaveDigitalView *digitalPage;
    SlaveEFF_View *effectPage;
    SlaveOutputView *outputPage;
    bool inputSideActive;
    bool sendEnabled;
    bool selectorsUpdating; // the page fills or selects its selectors itself
    DetailPageTable pages;
    MainMeterLevels m_meters;
};
