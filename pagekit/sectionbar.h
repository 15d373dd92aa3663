#pragma once
// The column of section buttons that scrolls a detail page's panel row.
#include <QPushButton>
#include <QScrollArea>
#include <QVector>

class QLayout;
class QSignalMapper;
class QWidget;

namespace DetailCore {

class SectionBar
{
public:
    // panels[0] is the start of the row (may be null); guard: the page's flag.
    // lastPastPanels: past the start of the last panel the last button is
    // marked (otherwise only at the scroll maximum).
    void init(QScrollArea *area, const QVector<QPushButton *> &buttons, const QVector<QWidget *> &panels,
              bool *guard, bool lastPastPanels = false);
    QPushButton *button(int i) const;
    // A section button: scrolls to its panel and marks it (allPushButtonSLot).
    void select(int i);
    // The row scrolled (ScrollBarValueChanged): marks the section in view.
    void scrolled(int value);
    // Past the last but one panel's start, the last but one section stays
    // marked up to the last panel's start, then the last (the output pages).
    void markEverySection(bool on) { everySection = on; }

private:
    bool everySection = false;
    QScrollArea *area = nullptr;
    QVector<QPushButton *> buttons;
    QVector<QWidget *> panels;
    bool *editsEnabled = nullptr;
    bool markLastPastPanels = false;
};

// The common contents margin of a layout, -1 when its four margins differ
// (the margin the section bars measure panel positions by).
int commonMargin(const QLayout *layout);

// Section buttons mapped to 0.. and connected to allPushButtonSLot(int); the
// row's scroll bar to ScrollBarValueChanged(int), with its sheet.
QSignalMapper *buildSectionMapper(QWidget *page, QScrollArea *area, const QVector<QPushButton *> &buttons);

// The five section buttons and their panels (the first is the row's start).
template <class Ui>
void initSectionBar(SectionBar &bar, Ui *ui, bool *guard)
{
    bar.init(ui->scrollArea,
             {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_send, ui->pushButton_gate, ui->pushButton_comp},
             {nullptr, ui->frame_EQ, ui->frame_send, ui->frame_Gate, ui->frame_limiter}, guard);
}

} // namespace DetailCore
