/*
 * Builds the widgets of the automatic-mixer dialog at fixed pixel positions and puts the
 * translatable texts on them. setupUi creates the widgets under the dialog, so Qt's parent
 * ownership frees them, and keeps pointers in the form's members. It ends by calling
 * retranslateUi, which writes through those pointers and therefore cannot run before it.
 * Connecting slots by name comes last because it looks objects up by the names given during the
 * build.
 */
#include "auto_mixerform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QScrollArea>
#include <QToolButton>

#include "channelsections.h"

namespace {

const char *const dialogStyle = "QDialog{background-color: rgb(60, 60, 60);border:0px;}";
const char *const listStyle = "QListWidget{background-color: rgb(60, 60, 60);color: rgb(255, 255, 255);}";
// The pressed colour has alpha 0, so a held button loses its yellow and shows the dialog behind
// it.
const char *const clearStyle =
    "QToolButton{border:1px solid gray;border-radius:3px;color: rgb(0, 0, 0);background-color: rgb(223, 223, 89);}"
    "QToolButton:hover{background-color: rgb(241, 241, 96);}"
    "QToolButton:pressed{background-color: rgba(241, 241, 96, 0);}";

// Scroll area: no border, white label text, the shared horizontal scroll
// bar, and a final rule that turns the transparent background black.
QString scrollAreaStyle()
{
    return QStringLiteral("QScrollArea{border:0px;background-color: transparent;}"
                          "QLabel{color: rgb(255, 255, 255);}")
        + QString::fromLatin1(ChannelSections::scrollBarStyle)
        + QStringLiteral("QScrollArea{background-color: rgb(0, 0, 0);}");
}

// The fixed size of 100 by 40 leaves 20-pixel gaps on the 120 by 60 slot grid. No text is set
// here; retranslateUi supplies it.
QToolButton *placed(QWidget *parent, const QString &name, int x, int y)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 100, 40);
    return b;
}

// The x position of 60 and width of 100 match the first button column, so the caption is centred
// above that column.
QLabel *groupLabel(QWidget *parent, const char *name, int y)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(60, y, 100, 40);
    QFont f;
    f.setPointSize(18);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

void Ui_Auto_Mixer::setupUi(QDialog *Auto_Mixer)
{
    // A name the caller has already given the dialog is kept.
    if (Auto_Mixer->objectName().isEmpty())
        Auto_Mixer->setObjectName(QStringLiteral("Auto_Mixer"));
    Auto_Mixer->resize(1058, 490);
    Auto_Mixer->setMinimumSize(519, 0);
    Auto_Mixer->setStyleSheet(QString::fromLatin1(dialogStyle));

    label = groupLabel(Auto_Mixer, "label", 10);
    label_2 = groupLabel(Auto_Mixer, "label_2", 250);

    // Six columns 120 apart; each group fills three rows 60 apart, left to
    // right (6, 6 and 4 buttons), and its clear button takes the sixth
    // column of its third row.
    const QString slotStyle = QString::fromLatin1(ChannelSections::typeNormalStyle);
    // For example, i = 21 gives inGroup 5 and top 310, so toolButton_Mix22 sits at x 660, y 310.
    // The last one, i = 31, gives inGroup 15, column 3 of row 2, which is x 420, y 430.
    for (int i = 0; i < SLOT_BUTTONS; ++i) {
        const int inGroup = i % GROUP_BUTTONS;
        const int top = i < GROUP_BUTTONS ? 70 : 310;
        QToolButton *b = placed(Auto_Mixer, QStringLiteral("toolButton_Mix%1").arg(i + 1),
                                60 + 120 * (inGroup % 6), top + 60 * (inGroup / 6));
        b->setStyleSheet(slotStyle);
        toolButton_Mix[i] = b;
    }
    toolButton_Clear_X = placed(Auto_Mixer, QStringLiteral("toolButton_Clear_X"), 660, 190);
    toolButton_Clear_Y = placed(Auto_Mixer, QStringLiteral("toolButton_Clear_Y"), 660, 430);
    for (QToolButton *c : {toolButton_Clear_X, toolButton_Clear_Y})
        c->setStyleSheet(QString::fromLatin1(clearStyle));
    toolButton_Switch = placed(Auto_Mixer, QStringLiteral("toolButton_Switch"), 790, 10);

    scrollArea = new QScrollArea(Auto_Mixer);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(790, 70, 251, 321);
    scrollArea->setStyleSheet(scrollAreaStyle());
    // The content widget follows the viewport's size, so the grid layout stretches the list over
    // the area less its 3-pixel margins.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    gridLayout = new QGridLayout(scrollAreaWidgetContents);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 3, 3, 3);
    listWidget_CH = new QListWidget(scrollAreaWidgetContents);
    listWidget_CH->setObjectName(QStringLiteral("listWidget_CH"));
    listWidget_CH->setStyleSheet(QString::fromLatin1(listStyle));
    gridLayout->addWidget(listWidget_CH, 0, 0, 1, 1);
    // The content's layout has to be in place before this call, or Qt may not show the widget. The
    // call also switches the widget's background filling on, so switching it off has to come
    // afterwards.
    scrollArea->setWidget(scrollAreaWidgetContents);
    // The content widget fills nothing: the area's own background shows
    // around the list, as its sheet says.
    scrollAreaWidgetContents->setAutoFillBackground(false);

    retranslateUi(Auto_Mixer);
    QMetaObject::connectSlotsByName(Auto_Mixer);
}

// Can be run again after a language change, but it resets the state texts too: the slot buttons in
// both groups go back to "X" and the switch to its off text. A caller that has drawn other texts
// there must draw them again.
void Ui_Auto_Mixer::retranslateUi(QDialog *Auto_Mixer)
{
    Auto_Mixer->setWindowTitle(QCoreApplication::translate("Auto_Mixer", "Dialog"));
    label->setText(QCoreApplication::translate("Auto_Mixer", "X:"));
    label_2->setText(QCoreApplication::translate("Auto_Mixer", "Y:"));
    for (QToolButton *b : toolButton_Mix)
        b->setText(QCoreApplication::translate("Auto_Mixer", "X"));
    toolButton_Clear_X->setText(QCoreApplication::translate("Auto_Mixer", "Clear"));
    toolButton_Clear_Y->setText(QCoreApplication::translate("Auto_Mixer", "Clear"));
    toolButton_Switch->setText(QCoreApplication::translate("Auto_Mixer", "关闭"));
}
