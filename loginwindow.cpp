/*
 * Offers three console models and opens the main window for the one clicked. The button ids 0 to 2
 * go straight to MainWindow_Select(), which sets the model's layout, builds the window, installs
 * the language and connects the two windows. The dialog stays alive but hidden meanwhile, and
 * either returns through enterIDSelect() or closes on the main window's LogClose().
 */
#include "loginwindow.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "alldata.h"
#include "controlkit.h"
#include "mainwindow.h"

void Ui_Loginwindow::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Loginwindow"));
    dialog->resize(380, 520);
    dialog->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    dialog->setMinimumSize(380, 520);
    dialog->setMaximumSize(380, 520);
    dialog->setStyleSheet(QString());
    const QString style = QStringLiteral(
        "QPushButton{border-radius:10px;border:3px outset rgb(65,150,255);"
        "background-color: rgb(85, 170, 255);font: 87 14pt \"Arial Black\";color:rgb(255,255,255);}"
        "QPushButton:hover{border:3px outset rgb(255,150,0);background-color: rgb(255, 170, 0);"
        "font: 87 15pt \"Arial Black\";}");
    // Both arrays must keep the same order, since the loop pairs a member with its object name by
    // position. The tops come out at 140, 250 and 360, so the last button ends at 420 of the 520
    // pixel height.
    QPushButton **buttons[3] = {&pushButton_ZP32, &pushButton_ZP24, &pushButton_ZP20};
    const char *names[3] = {"pushButton_ZP32", "pushButton_ZP24", "pushButton_ZP20"};
    for (int i = 0; i < 3; ++i) {
        QPushButton *b = new QPushButton(dialog);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setGeometry(90, 140 + 110 * i, 210, 60);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        b->setStyleSheet(style);
        *buttons[i] = b;
    }
    retranslateUi(dialog);
    // Finds nothing to connect, as Loginwindow has no slots named on_object_signal; the clicks are
    // wired through the button group in the constructor.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_Loginwindow::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("Loginwindow", "Dialog"));
    pushButton_ZP32->setText(QCoreApplication::translate("Loginwindow", "32-Mixer "));
    pushButton_ZP24->setText(QCoreApplication::translate("Loginwindow", "24-Mixer "));
    pushButton_ZP20->setText(QCoreApplication::translate("Loginwindow", "20-Mixer "));
}

Loginwindow::Loginwindow(QWidget *parent)
    : QDialog(parent), ui(new Ui_Loginwindow)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setObjectName(QStringLiteral("Loginwindow"));
    ui->setupUi(this);
    // Has to follow setupUi(), which sets the title to "Dialog".
    setWindowTitle(QLabel::tr("ZP32S"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->addButton(ui->pushButton_ZP32, 0);
    buttonGroup->addButton(ui->pushButton_ZP24, 1);
    buttonGroup->addButton(ui->pushButton_ZP20, 2);
    connect(buttonGroup, SIGNAL(buttonClicked(int)), this, SLOT(MainWindow_Select(int)));
}

Loginwindow::~Loginwindow()
{
    delete ui;
}

void Loginwindow::MainWindow_Select(int id)
{
    // Layout and channel names are in place before the MainWindow is constructed, so its
    // constructor already finds the chosen model.
    AllData::assignModelLayout(id); // any other id keeps the previous layout
    AllData::loadChannelNames();
    hide();
    mainWindow = new MainWindow(nullptr);
    AllData::readLanguage();
    auto *translator = new QTranslator(this);
    if (AllData::language == 0)
        translator->load(QStringLiteral(":/translations/ch.qm"));
    else if (AllData::language == 1)
        translator->load(QStringLiteral(":/translations/en.qm"));
    // Installed once the main window exists, so that window also gets the LanguageChange event Qt
    // sends out. Qt searches the newest translator first, which puts this one ahead of the one
    // main() installed.
    QCoreApplication::installTranslator(translator);
    mainWindow->setTranslator(translator, AllData::language);
    connect(this, SIGNAL(activateWindow1()), mainWindow, SLOT(activateWindow()));
    connect(mainWindow, SIGNAL(enterIDSelect()), this, SLOT(enterIDSelect()));
    connect(mainWindow, SIGNAL(LogClose()), this, SLOT(close()));
    mainWindow->show();
}

void Loginwindow::enterIDSelect()
{
    show();
    // Only the pointer is dropped here; the next choice of a model creates a new window.
    mainWindow = nullptr;
}

void Loginwindow::activateWindow()
{
    ControlKit::bringToFront(this);
}
