/*
 * Builds a fixed-size dialog with a scrolling grid of numbered buttons and one separate button
 * below it. setupUi creates the widgets from the outside in, records them in the form's members
 * and arrays, then calls retranslateUi for the texts and finally connects slots by object name.
 * The name tables, the style selectors and the slot connections all depend on the same object
 * names, so a rename has to be made in each of them. retranslateUi reads the pointers that setupUi
 * stores and must not run before it.
 */
#include "load_saveform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "dialogformkit.h"

using namespace DialogFormKit;

namespace {

// Object names of the rows from top to bottom, and of their layouts.
const char *const rowNames[Ui_Load_Save::RowCount] = {
    "widget_4", "widget_3", "widget_2", "widget", "widget_5", "widget_6", "widget_7",
    "widget_8", "widget_9", "widget_10", "widget_11", "widget_12", "widget_13", "widget_14",
    "widget_15", "widget_16", "widget_17", "widget_18", "widget_19", "widget_20"};
// Same index as rowNames, but the numbers part ways: horizontalLayout_10 is not used, so from
// index 9 on the layout number is one higher, as with widget_10 and horizontalLayout_11.
const char *const rowLayoutNames[Ui_Load_Save::RowCount] = {
    "horizontalLayout_4", "horizontalLayout_3", "horizontalLayout_2", "horizontalLayout",
    "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_7", "horizontalLayout_8",
    "horizontalLayout_9", "horizontalLayout_11", "horizontalLayout_12", "horizontalLayout_13",
    "horizontalLayout_14", "horizontalLayout_15", "horizontalLayout_16", "horizontalLayout_17",
    "horizontalLayout_18", "horizontalLayout_19", "horizontalLayout_20", "horizontalLayout_21"};

// Matches by object name: a dialog that arrives with a name other than Load_Save does not get this
// background and border.
const char *const dialogStyle =
    "QDialog#Load_Save{background-color:rgb(50,50,50);border:2px solid rgba(150,150,150,255);}";
// Set on the scroll area, so its QPushButton rules reach the buttons inside it but not Mode_PC,
// which lies outside and has fileButtonStyle.
const char *const scrollAreaStyle =
    "QScrollBar:vertical{width:15px;background:rgb(60,60,60);border-left:1px solid rgb(80,80,80);}"
    "QScrollBar::handle:vertical{background:rgb(125,75,53);min-height:20px;}"
    "QScrollBar::handle:vertical:hover{background:rgb(105,65,40);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:transparent;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
    "QPushButton{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(150,150,150);"
    "background-color:rgba(83,26,26,0);}"
    "QPushButton:hover{color:rgb(255,255,255);}"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";
const char *const contentsStyle = "QWidget#scrollAreaWidgetContents{background-color:rgb(50,50,50);}";
const char *const fileRowStyle =
    "QWidget#widget_21{background-color:rgb(50,50,50);border:1px solid rgba(150,150,150,255);}";
const char *const fileButtonStyle =
    "QPushButton{border:0px;border-radius:0px;color:rgb(150,150,150);background-color:transparent;}"
    "QPushButton:hover{color:rgb(255,255,255);}"
    "QPushButton:pressed{border:1px solid rgb(180,180,180);}";
// Not Latin-1 text, unlike the style sheets, so it must not go through QString::fromLatin1.
const char *const yahei = "微软雅黑";

} // namespace

void Ui_Load_Save::setupUi(QDialog *Load_Save)
{
    // A name given by the caller is kept; the default is set just for an unnamed dialog.
    if (Load_Save->objectName().isEmpty())
        Load_Save->setObjectName(QStringLiteral("Load_Save"));
    Load_Save->resize(574, 394);
    fixSize(Load_Save, 574, 394);
    Load_Save->setStyleSheet(QString::fromLatin1(dialogStyle));

    verticalLayout_2 = named<QVBoxLayout>(Load_Save, QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(3);
    verticalLayout_2->setContentsMargins(5, 5, 5, 5);

    scrollArea = named<QScrollArea>(Load_Save, QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QString::fromLatin1(scrollAreaStyle));
    // Lets the contents widget follow the width of the viewport. Its height still exceeds the
    // dialog, since 20 rows of 40 pixels need at least 800 against 394, and so the area scrolls.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(QString::fromLatin1(contentsStyle));
    verticalLayout_3 = named<QVBoxLayout>(scrollAreaWidgetContents, QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(5, 5, 0, 5);

    for (int row = 0; row < RowCount; ++row) {
        QWidget *w = named<QWidget>(scrollAreaWidgetContents, QString::fromLatin1(rowNames[row]));
        auto *layout = named<QHBoxLayout>(w, QString::fromLatin1(rowLayoutNames[row]));
        layout->setContentsMargins(0, 0, 0, 0);
        for (int col = 0; col < RowLength; ++col) {
            // Turns row and column into a slot counted from 0, while object names count from 1:
            // row 3, column 2 gives slot 17 and Mode18, and the last button is slot 99, Mode100.
            // SceneCount must stay equal to RowCount times RowLength, or this index and the loop
            // in retranslateUi no longer cover the same buttons.
            const int index = row * RowLength + col;
            QPushButton *b = named<QPushButton>(w, QStringLiteral("Mode%1").arg(index + 1));
            fixSize(b, 90, 40);
            // Slots 0 and 50, that is Mode1 and Mode51, get 11 where the others get 12.
            b->setFont(fontOf(yahei, index == 0 || index == 50 ? 11 : 12));
            b->setStyleSheet(QString());
            layout->addWidget(b);
            modeButtons[index] = b;
        }
        verticalLayout_3->addWidget(w);
        rows[row] = w;
        rowLayouts[row] = layout;
    }
    // Handed over once the layout and its rows exist; a layout added to the contents after this
    // call may leave them invisible.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_2->addWidget(scrollArea);

    widget_21 = named<QWidget>(Load_Save, QStringLiteral("widget_21"));
    widget_21->setMinimumSize(68, 35);
    widget_21->setStyleSheet(QString::fromLatin1(fileRowStyle));
    verticalLayout = named<QVBoxLayout>(widget_21, QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    Mode_PC = named<QPushButton>(widget_21, QStringLiteral("Mode_PC"));
    Mode_PC->setMinimumSize(68, 35);
    Mode_PC->setFont(fontOf(yahei, 12));
    Mode_PC->setStyleSheet(QString::fromLatin1(fileButtonStyle));
    verticalLayout->addWidget(Mode_PC);
    verticalLayout_2->addWidget(widget_21);

    // Needs every button pointer set, because it writes to all 100 slots and to Mode_PC.
    retranslateUi(Load_Save);
    // Comes last because it searches the children that exist now: a dialog slot called
    // on_Mode1_clicked is joined to the button named Mode1. A later button would stay unconnected.
    QMetaObject::connectSlotsByName(Load_Save);
}

void Ui_Load_Save::retranslateUi(QDialog *Load_Save)
{
    Load_Save->setWindowTitle(QCoreApplication::translate("Load_Save", "Dialog"));
    // The number is put in after translation, so a translated text has to keep the %1. Slot 0
    // shows 1, in step with its object name Mode1.
    for (int i = 0; i < SceneCount; ++i)
        modeButtons[i]->setText(QCoreApplication::translate("Load_Save", "模式%1").arg(i + 1));
    Mode_PC->setText(QCoreApplication::translate("Load_Save", "上传到PC"));
}
