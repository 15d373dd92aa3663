#pragma once
// About box: program version and date.
#include <QDialog>

class Ui_DAbout;

class DAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DAbout(QWidget *parent = nullptr);
    ~DAbout() override;

private:
    Ui_DAbout *ui;
};
