#include "mainwindow.h"

#include "alldata.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1050, 700);
}

void MainWindow::setTranslator(QTranslator *t, int language)
{
    translator = t;
    AllData::language = language;
}

void MainWindow::activateWindow()
{
    AllData::bringToFront(this);
}
