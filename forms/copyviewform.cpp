/*
 * Builds the copy dialog's widgets and keeps pointers to them in the Ui_Copyview members. setupUi
 * creates the two stacked pages and the OK button, naming widgets and layouts on the way, then
 * calls retranslateUi, which writes the texts through the stored pointers, and last connects slots
 * by object name. The order matters: both later steps need the buttons to exist already. The Qt
 * parents own what is created here; the form itself deletes nothing.
 */
#include "copyviewform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogformkit.h"

using namespace DialogFormKit;

namespace {

const char *const yahei = "微软雅黑";

// The type#name selector keeps the rule on one object, so the widgets inside do not pick up its
// border. For example, boxStyle("QDialog", "Copyview", 6, 70) gives QDialog#Copyview a background
// of rgb(70,70,70) and a 6 pixel radius; gray fills all three colour channels.
QString boxStyle(const char *type, const char *name, int radius, int gray)
{
    return QStringLiteral("%1#%2{background-color:rgb(%4,%4,%4);border:1px solid rgb(100,100,100);"
                          "border-radius:%3px;}")
        .arg(QLatin1String(type), QLatin1String(name))
        .arg(radius)
        .arg(gray);
}

const char *const okStyle =
    "QPushButton{background-color:rgb(0,47,83);border:1px solid rgb(50,50,50);border-radius:4px;"
    "color:rgb(150,150,150);}"
    "QPushButton:hover{background-color:rgb(0,56,100);}"
    "QPushButton:pressed{background-color:rgb(0,56,100);}";

// A target button, at most 68 x 30; minimumHeight 0 means 1 x 1.
QPushButton *targetButton(QWidget *parent, const QString &name, int minimumHeight)
{
    auto *b = named<QPushButton>(parent, name);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (minimumHeight > 0)
        b->setMinimumSize(68, minimumHeight);
    else
        b->setMinimumSize(1, 1);
    b->setMaximumSize(68, 30);
    b->setFont(fontOf(yahei, 12));
    return b;
}

} // namespace

void Ui_Copyview::setupUi(QDialog *Copyview)
{
    // A name set by the caller is kept. The box rule below selects #Copyview, so it matches only
    // under this default name.
    if (Copyview->objectName().isEmpty())
        Copyview->setObjectName(QStringLiteral("Copyview"));
    Copyview->resize(664, 251);
    fixSize(Copyview, 664, 251);
    Copyview->setStyleSheet(boxStyle("QDialog", "Copyview", 6, 70));

    gridLayout = named<QGridLayout>(Copyview, QStringLiteral("gridLayout"));

    stackedWidget = named<QStackedWidget>(Copyview, QStringLiteral("stackedWidget"));
    stackedWidget->setStyleSheet(boxStyle("QStackedWidget", "stackedWidget", 10, 50));

    // SUB targets: one row at the left, vertically centred.
    page_Output = named<QWidget>(stackedWidget, QStringLiteral("page_Output"));
    page_Output->setStyleSheet(boxStyle("QWidget", "page_Output", 10, 50));
    gridLayout_Output = named<QGridLayout>(page_Output, QStringLiteral("gridLayout_Output"));
    // Expanding spacers in rows 0 and 2 centre the SUB row vertically, and the one in column 1
    // takes the spare width, which keeps the row at the left.
    gridLayout_Output->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    widget = named<QWidget>(page_Output, QStringLiteral("widget"));
    horizontalLayout_Sub = named<QHBoxLayout>(widget, QStringLiteral("horizontalLayout_Sub"));
    horizontalLayout_Sub->setSpacing(6);
    horizontalLayout_Sub->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < SubCount; ++i) {
        subButtons[i] = targetButton(widget, QStringLiteral("Sub%1Btn").arg(i + 1), 30);
        horizontalLayout_Sub->addWidget(subButtons[i]);
    }
    gridLayout_Output->addWidget(widget, 1, 0);
    gridLayout_Output->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    gridLayout_Output->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    // The order of the two stackedWidget->addWidget calls fixes the page indexes: SUB targets 0,
    // input targets 1.
    stackedWidget->addWidget(page_Output);

    // Input targets: four rows of eight, ascending from left to right.
    page_Input = named<QWidget>(stackedWidget, QStringLiteral("page_Input"));
    page_Input->setStyleSheet(boxStyle("QWidget", "page_Input", 10, 50));
    verticalLayout_Input = named<QVBoxLayout>(page_Input, QStringLiteral("verticalLayout_Input"));
    for (int row = 0; row < RowCount; ++row) {
        // Channel numbers start at 1: row 2 begins at 2 * 8 + 1 = 17, so its widget is named
        // widget_CH17_CH24.
        const int first = row * RowLength + 1;
        QWidget *w = named<QWidget>(page_Input, QStringLiteral("widget_CH%1_CH%2").arg(first).arg(first + RowLength - 1));
        auto *grid = named<QGridLayout>(w, QStringLiteral("gridLayout_CH%1").arg(first));
        grid->setHorizontalSpacing(6);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int col = 0; col < RowLength; ++col) {
            const int n = first + col;
            QWidget *holder = named<QWidget>(w, QStringLiteral("Ch%1_BtnWidget").arg(n));
            auto *holderLayout = named<QHBoxLayout>(holder, QStringLiteral("horizontalLayout_Ch%1").arg(n));
            holderLayout->setContentsMargins(0, 0, 0, 0);
            // CH6 to CH8 pass 0, which targetButton turns into a 1 x 1 minimum, so these three may
            // shrink below 68 wide.
            const int minimumHeight = (n >= 6 && n <= 8) ? 0 : (n == 14 ? 32 : 30);
            QPushButton *b = targetButton(holder, QStringLiteral("Ch%1_Btn").arg(n), minimumHeight);
            holderLayout->addWidget(b);
            grid->addWidget(holder, 0, col);
            // The arrays count from 0: row 1, column 5 is channel 14 and lands at index 13.
            channelButtonWidgets[n - 1] = holder;
            channelButtons[n - 1] = b;
        }
        verticalLayout_Input->addWidget(w);
        channelRows[row] = w;
        channelRowLayouts[row] = grid;
    }
    stackedWidget->addWidget(page_Input);
    gridLayout->addWidget(stackedWidget, 0, 0, 1, 2);

    // Takes the spare width of column 0 and so pushes OK to the right; the stack above spans both
    // columns.
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    widget_2 = named<QWidget>(Copyview, QStringLiteral("widget_2"));
    horizontalLayout_OK = named<QHBoxLayout>(widget_2, QStringLiteral("horizontalLayout_OK"));
    horizontalLayout_OK->setContentsMargins(0, 0, 0, 0);
    PushButton_OK = named<QPushButton>(widget_2, QStringLiteral("PushButton_OK"));
    PushButton_OK->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixSize(PushButton_OK, 68, 30);
    PushButton_OK->setFont(fontOf(yahei, 12));
    PushButton_OK->setStyleSheet(QString::fromLatin1(okStyle));
    horizontalLayout_OK->addWidget(PushButton_OK);
    gridLayout->addWidget(widget_2, 1, 1);

    // The dialog opens on the input page. Both pages must be in the stack before this call.
    stackedWidget->setCurrentIndex(1);
    retranslateUi(Copyview);
    // Matches slots named on_<object>_<signal> against the names of the children, so it has to
    // follow their creation.
    QMetaObject::connectSlotsByName(Copyview);
}

void Ui_Copyview::retranslateUi(QDialog *Copyview)
{
    Copyview->setWindowTitle(QCoreApplication::translate("Copyview", "Dialog"));
    // The number is filled in after translation, so one entry for SUB%1 and one for CH%1 serve all
    // the target buttons.
    for (int i = 0; i < SubCount; ++i)
        subButtons[i]->setText(QCoreApplication::translate("Copyview", "SUB%1").arg(i + 1));
    for (int i = 0; i < ChannelCount; ++i)
        channelButtons[i]->setText(QCoreApplication::translate("Copyview", "CH%1").arg(i + 1));
    PushButton_OK->setText(QCoreApplication::translate("Copyview", "OK"));
}
