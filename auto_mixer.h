#pragma once
// Automatic-mixer dialog: switches the automatic mixer on and off and puts
// mono inputs into the slots of its two groups, X and Y.
#include <QByteArray>
#include <QDialog>
#include <QVector>

#include "storeredraw.h"

class QButtonGroup;
class QListWidgetItem;
class QToolButton;
class Ui_Auto_Mixer;

class Auto_Mixer : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Auto_Mixer(QWidget *parent = nullptr);
    ~Auto_Mixer() override;

    void retranslate();
    // Redraws the switch, the list and every slot from the store.
    void refreshView();
    // refreshView; the chosen slot and the list's row stay.
    void redrawFromStore() override;
    // Every slot button of the model normal, then the slot's button selected.
    void highlightSlot(int slot);
    // The button of a global slot index; nullptr outside the model's slots.
    QToolButton *slotButton(int slot) const;
    // "CH12" gives 11: the number after the first two characters, minus 1.
    static int channelFromText(const QString &text);

    Ui_Auto_Mixer *form() const { return ui; }
    int currentSlotIndex() const { return currentSlot; }

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);

public slots:
    void allButton_AutoMixGroup(int slot);
    void on_listWidget_CH_itemDoubleClicked(QListWidgetItem *item);
    void on_listWidget_CH_currentRowChanged(int row);
    void on_toolButton_Clear_X_clicked();
    void on_toolButton_Clear_Y_clicked();
    void on_toolButton_Switch_clicked();
    // A console message: redrawn from the store as the window redraws it.
    void setSynchronized(int code, int channel, int = 0, int = 0, int = 0, int = 0, int = 0);

protected:
    void showEvent(QShowEvent *event) override;

private:
    int lastSlotOfX() const;
    bool isMonoInput(int c) const;
    void showSwitch();
    void placeInSlot(int channel, int slot);
    void clearGroup(int group, int first, int last);
    void send(int channel, int type, int extra);

    Ui_Auto_Mixer *ui;
    QButtonGroup *slotGroup;
    QVector<QListWidgetItem *> items;
    bool editEnabled;
    int currentSlot;
};
