/*
 * Declares a start dialog that hides once a model is chosen and remembers the main window it
 * opened until enterIDSelect() brings it back.
 */
#pragma once
#include <QDialog>

class QButtonGroup;
class QPushButton;
class MainWindow;

struct Ui_Loginwindow {
    QPushButton *pushButton_ZP32;
    QPushButton *pushButton_ZP24;
    QPushButton *pushButton_ZP20;
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// Start dialog: one button per console model.
class Loginwindow : public QDialog
{
    Q_OBJECT
public:
    explicit Loginwindow(QWidget *parent = nullptr);
    ~Loginwindow() override;
    MainWindow *currentMainWindow() const { return mainWindow; }

signals:
    // Passes the application's activation on: main() triggers it, and MainWindow_Select() connects
    // it to the main window.
    void activateWindow1();

public slots:
    void MainWindow_Select(int id);
    void enterIDSelect();
    void activateWindow();

private:
    Ui_Loginwindow *ui;
    MainWindow *mainWindow = nullptr;
    QButtonGroup *buttonGroup;
};
