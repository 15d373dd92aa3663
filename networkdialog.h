#pragma once
// Settings of the TCP link: target address and port.
#include <QDialog>

class QAbstractButton;
class Ui_NetWorkDialog;

class NetWorkDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NetWorkDialog(QWidget *parent = nullptr);
    ~NetWorkDialog() override;

    // A port the link can use: decimal 1..65535.
    static bool isValidPort(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui_NetWorkDialog *ui;
};
