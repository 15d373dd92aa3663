#pragma once
// The home page: the shared EQ chart over the input strip, the detail page of
// the active side's channel, the output strip and the main bus meter. The
// seven master detail pages sit in one stack and are reached through one
// table (channel range -> page). The side chosen last (input or output
// strip) owns the page on show and every chart edit.
#include <QByteArray>
#include <QVector>
#include <QWidget>

#include "chartview.h"
#include "containerstrips.h"
#include "detailpagetable.h"
#include "mainmeter.h"
#include "storeredraw.h"

class AuxOutputView;
class DetailPage;
class DigitalView;
class EFF_View;
class InputView;
class MainOutputView;
class OutputView;
class QStackedLayout;
class StereoView;
class Ui_MainView;

class MainView : public QWidget, public StoreRedraw
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    void showChannel(int ch);
    // Both strips, the title and the active side's detail page from the store.
    void redrawFromStore() override;
    void showInputChannel(int ch);
    void showOutputChannel(int ch);
    void reloadEQ(int ch);
    void hideAllExpand();
    void showAllExpand();
    void updateLinkState();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }

    int inputChannelShown() const { return inputChannel; }
    int outputChannelShown() const { return outputChannel; }
    bool inputSideActive() const { return inputSide; }
    InputView *inputPage() const { return inputView; }
    StereoView *stereoPage() const { return stereoView; }
    DigitalView *digitalPage() const { return digitalView; }
    EFF_View *effectPage() const { return effView; }
    OutputView *outputPage() const { return outputView; }
    AuxOutputView *auxPage() const { return auxOutputView; }
    MainOutputView *mainOutputPage() const { return mainOutputView; }
    // The detail page that serves a channel, nullptr for none.
    DetailPage *pageFor(int ch) const { return pages.pageFor(ch); }
    // The page of the active side's channel, nullptr while that side has none.
    DetailPage *activePage() const;
    QWidget *currentPageWidget() const;
    Chartview *chart() const;
    Ui_MainView *form() const { return ui; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void FxModechange();
    void interfaceEnabled(bool);
    void enterSelectWindow();

public slots:
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void EQ_ValueChange(GEQ_Param param);
    void selectChang(int band);
    void EQ_ViewSizeChange();
    void on_comboBox_INCH_currentIndexChanged(int index);
    void on_comboBox_OUTCH_currentIndexChanged(int index);
    void on_toolButton_Input_enter_clicked();
    void on_toolButton_Output_enter_clicked();
    void on_pushButton_home_clicked();
    void on_toolButton_Mute_Input_clicked();
    void on_toolButton_PFL_Input_clicked();
    void on_toolButton_Mute_Output_clicked();
    void on_toolButton_PFL_Output_clicked();
    void on_horizontalSlider_Input_valueChanged(int value);
    void on_horizontalSlider_Output_valueChanged(int value);
    void on_toolButton_Reset_clicked();
    void UpdateVumeter();

protected:
    void changeEvent(QEvent *event) override;

private:
    static ContainerStrips::Record inputRecord(int ch);
    static ContainerStrips::Record outputRecord(int ch);
    ContainerStrips::Widgets inputStrip() const;
    ContainerStrips::Widgets outputStrip() const;
    void toggleStrip(bool input, bool pfl);
    void faderMoved(bool input, int value);
    void send(int command, int channel);
    void selectOutputItem();
    void showTitle(int ch);
    QString caption(int ch) const;
    void updateMeterVisibility();
    void fillSelectors();
    // The pages in the order their Expand buttons are switched.
    QVector<DetailPage *> expandOrder() const;
    void retranslate();

    Ui_MainView *ui;
    QStackedLayout *pageStack;
    InputView *inputView;
    StereoView *stereoView;
    DigitalView *digitalView;
    EFF_View *effView;
    MainOutputView *mainOutputView;
    OutputView *outputView;
    AuxOutputView *auxOutputView;
    bool inputSide;
    bool editEnabled;
    // Set while the page itself changes a selector's item.
    bool selectorsUpdating;
    int inputChannel;
    int outputChannel;
    DetailPageTable pages;
    MainMeterLevels m_meters;
};
