#pragma once
#include <QMainWindow>

class QTranslator;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    void setTranslator(QTranslator *t, int language);

signals:
    void enterIDSelect();
    void LogClose();

public slots:
    void activateWindow();

private:
    QTranslator *translator = nullptr;
};
