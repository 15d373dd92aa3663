#pragma once
// Scene memory dialog: recall a memory or import a scene file (page 100),
// store into a memory or export a scene file (page 200).
#include <QByteArray>
#include <QDialog>
#include <QPoint>

#include "storeredraw.h"

class QMouseEvent;
class QPushButton;
class QShowEvent;
class Ui_Load_Save;

class Load_Save : public QDialog, public StoreRedraw
{
    Q_OBJECT
public:
    explicit Load_Save(QWidget *parent = nullptr);
    ~Load_Save() override;
    void retranslate();
    void setPageType(int type);
    // The highlight of the current scene; the page (recall or store) stays.
    void redrawFromStore() override;
    int shownPageType() const { return pageType; }
    // Mode1 .. Mode100 for 0 .. 99, Mode_PC for 100, null otherwise.
    QPushButton *modeButton(int index) const;
    // The file steps of Mode(100) once a file name has been chosen; each shows
    // its message box and returns whether the file was taken or written.
    bool importScene(const QString &path);
    bool exportScene(const QString &path);

signals:
    void CommunicationWrite(QByteArray ack, QByteArray frame);
    void sigDataChange();

public slots:
    void Mode(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void highlightCurrentScene();
    void showPageTexts();
    void recallScene(int scene);
    void storeScene(int scene);
    // The frame emitted, empty when none was built.
    QByteArray send(int kind, int channel, int type);

    Ui_Load_Save *ui;
    bool dragging = false;
    QPoint dragOffset;
    int pageType = 100;
    int highlightedScene = -1;
};
