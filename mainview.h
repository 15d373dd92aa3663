#pragma once
#include <QWidget>

#include "detailpagetable.h"
#include "mainmeter.h"

#include <QVector>

class Chartview;
class DetailPage;
class DigitalView;
class InputView;
class OutputView;
class StereoView;

// Home page holding the master detail pages.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    void showChannel(int channel);
    void reloadEQ(int channel);
    void hideAllExpand();
    void showAllExpand();
    void updateLinkState();
    void setMeterL(int level);
    void setMeterR(int level);
    int meterL() const { return m_meters.left; }
    int meterR() const { return m_meters.right; }
    InputView *inputPage() const { return m_input; }
    StereoView *stereoPage() const { return m_stereo; }
    DigitalView *digitalPage() const { return m_digital; }
    OutputView *outputPage() const { return m_output; }
    // The detail page that serves a channel, nullptr for none.
    DetailPage *pageFor(int channel) const;
    Chartview *chart() const { return m_chart; }

signals:
    void FxModechange();
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void interfaceEnabled(bool);
    void enterSelectWindow();
    void setSynchronized_sign(int, int, int, int, int, int, int);

public slots:
    void setSynchronized(int, int, int, int = 0, int = 0, int = 0, int = 0);
    void UpdateVumeter();
    void on_toolButton_Reset_clicked();

private:
    // The page of the channel on show: the chart's edits go to it alone.
    DetailPage *shownPage() const;
    // Adds a page for the channels first..last (read when asked, since the
    // channel layout is set per model).
    void addPage(DetailPage *page, QWidget *widget, const int *first, const int *last);

    MainMeterLevels m_meters;
    Chartview *m_chart;
    InputView *m_input;
    StereoView *m_stereo;
    DigitalView *m_digital;
    OutputView *m_output;
    DetailPageTable m_pages;
};
