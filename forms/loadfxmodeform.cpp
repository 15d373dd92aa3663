/*
 * Builds a fixed-size dialog with two titled groups of twenty buttons, the presets above the user
 * modes, and a single button at the bottom. Both groups come from the buttonGroup template, which
 * walks the screen positions and asks a small function for the object name and array slot of the
 * button there. That keeps the screen order apart from the array order, so presetButtons and
 * userButtons can be indexed by number whatever the layout. setupUi fills the arrays before
 * retranslateUi reads them, and connects slots by object name at the end.
 */
#include "loadfxmodeform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "dialogformkit.h"

using namespace DialogFormKit;

namespace {

// Both pointers refer to string literals, so entries own nothing and remain valid for the whole
// run.
struct PresetButton {
    const char *name;
    // QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it unchanged. The
    // lookup happens in retranslateUi, whose context must be the same "LoadFxMode" or the source
    // text is shown.
    const char *text; // form text, context "LoadFxMode"
};

// By preset id; the rows of five follow this order.
const PresetButton presets[Ui_LoadFxMode::PresetCount] = {
    {"Pre_Room_1", QT_TRANSLATE_NOOP("LoadFxMode", "房间1")},
    {"Pre_Room2", QT_TRANSLATE_NOOP("LoadFxMode", "房间2")},
    {"Pre_Small_Room_1", QT_TRANSLATE_NOOP("LoadFxMode", "小房间1")},
    {"Pre_Small_Room_2", QT_TRANSLATE_NOOP("LoadFxMode", "小房间2")},
    {"Pre_Big_Room", QT_TRANSLATE_NOOP("LoadFxMode", "大房间")},
    {"Pre_Hall_1", QT_TRANSLATE_NOOP("LoadFxMode", "厅堂1")},
    {"Pre_Hall_2", QT_TRANSLATE_NOOP("LoadFxMode", "厅堂2")},
    {"Pre_Hall3", QT_TRANSLATE_NOOP("LoadFxMode", "厅堂3")},
    {"Pre_Rev_Delay_1", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 1")},
    {"Pre_Rev_Delay_2", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 2")},
    {"Pre_Rev_Delay_3", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 3")},
    {"Pre_Rev_Delay_4", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 4")},
    {"Pre_Rev_Delay_5", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 5")},
    {"Pre_Rev_Delay_6", QT_TRANSLATE_NOOP("LoadFxMode", "混响+延时 6")},
    {"Pre_S_Delay_Rev_1", QT_TRANSLATE_NOOP("LoadFxMode", "S Delay+REV 1")},
    {"Pre_S_Delay_Rev_2", QT_TRANSLATE_NOOP("LoadFxMode", "双延时+混响 2")},
    {"Pre_S_Delay_Rev_3", QT_TRANSLATE_NOOP("LoadFxMode", "双延时+混响 3")},
    {"Pre_Professional", QT_TRANSLATE_NOOP("LoadFxMode", "专业")},
    {"Pre_Strength", QT_TRANSLATE_NOOP("LoadFxMode", "实力")},
    {"Pre_Meeting", QT_TRANSLATE_NOOP("LoadFxMode", "会议")},
};

// User numbers from left to right, row by row: 19 stands before 18.
const int userOrder[Ui_LoadFxMode::UserCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                 11, 12, 13, 14, 15, 16, 17, 19, 18, 20};

// The names of the preset rows go on from those of the user rows below, so no row layout name
// occurs twice in the dialog.
const char *const presetRowNames[Ui_LoadFxMode::RowCount] = {"horizontalLayout_5", "horizontalLayout_6",
                                                             "horizontalLayout_7", "horizontalLayout_8"};
const char *const userRowNames[Ui_LoadFxMode::RowCount] = {"horizontalLayout", "horizontalLayout_2",
                                                           "horizontalLayout_3", "horizontalLayout_4"};

// Set on the dialog, so the QGroupBox and QPushButton rules reach both groups and Mode_PC. The
// later border shorthand overrides the border-width before it, which makes the group frame 2
// pixels wide. The top margin leaves room for the title, which is placed in the margin area.
const char *const dialogStyle =
    "QDialog#LoadFxMode{background-color: rgb(50, 50, 50);}"
    "QGroupBox{color: rgb(239, 239, 28);font-weight: Bold ;border-width:3px;border-style:solid;"
    "border-radius:6px;margin-top: 8px;background-color: rgb(50,50,50);border:2px solid rgb(100,100,100);}"
    "QGroupBox::title{subcontrol-origin: margin;subcontrol-position: top left;left:15px;margin-top:3px;"
    "margin-left: 0px;padding:0 1px;color: rgb(185, 107, 28);}"
    "QPushButton{border: 1px solid rgb(40,40,40);border-radius: 3px;color: rgb(150,150,150);"
    "background-color: rgba(83, 26, 26,0);}"
    "QPushButton:hover{color: rgb(255,255,255);}"
    "QPushButton:pressed{border: 1px solid rgb(180,180,180);}";
// The object name in the selector keeps the frame on this row; a bare QWidget rule would match the
// button inside as well.
const char *const fileRowStyle =
    "QWidget#Ch4_BtnWidget_9{border: 3px solid rgb(100,100,100);border-radius: 6px;"
    "background-color: rgba(50, 50, 50,0);}";
const char *const yahei = "微软雅黑";

// Sets no family, so the group titles stay in the application's default font, unlike the buttons.
QFont groupFont()
{
    QFont f;
    f.setPointSize(11);
    f.setBold(true);
    f.setWeight(75);
    return f;
}

// Shared by the buttons of both groups. They are not checkable, so a click leaves none of them
// held down as a current choice.
void shapeButton(QPushButton *b)
{
    fixSize(b, 100, 30);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    b->setFont(fontOf(yahei, 10));
    b->setStyleSheet(QString());
    b->setCheckable(false);
}

// A group box of four rows of five buttons; place(position) gives the object
// name and the slot in buttons of the button at a screen position.
template <typename Place>
QGroupBox *buttonGroup(QDialog *dialog, const char *boxName, const char *layoutName,
                       const char *const (&rowNames)[Ui_LoadFxMode::RowCount], QVBoxLayout *&layout,
                       QHBoxLayout *(&rows)[Ui_LoadFxMode::RowCount], Place place, QPushButton **buttons)
{
    auto *box = named<QGroupBox>(dialog, QString::fromLatin1(boxName));
    box->setFont(groupFont());
    // layout and rows are references to members of the form, so the assignments here and at the
    // end of the row loop fill the caller's fields directly.
    layout = named<QVBoxLayout>(box, QString::fromLatin1(layoutName));
    layout->setSpacing(0);
    layout->setContentsMargins(2, 5, 2, 2);
    for (int row = 0; row < Ui_LoadFxMode::RowCount; ++row) {
        // Created without a parent on purpose: box already has its layout, and a widget can hold
        // just one. addLayout below takes ownership of the row.
        auto *h = new QHBoxLayout;
        h->setObjectName(QString::fromLatin1(rowNames[row]));
        for (int col = 0; col < Ui_LoadFxMode::RowLength; ++col) {
            // The position runs from 0 to 19, left to right and then down. For the user group, row
            // 3, column 2 is position 17, which yields the name Mode19 and slot 18; position 18
            // yields Mode18 and slot 17.
            const std::pair<QString, int> at = place(row * Ui_LoadFxMode::RowLength + col);
            auto *b = named<QPushButton>(box, at.first);
            shapeButton(b);
            h->addWidget(b);
            // Stored by slot, not by position. place must therefore return each slot from 0 to 19
            // exactly once: a repeated one would overwrite a pointer and leave another unset for
            // retranslateUi to follow.
            buttons[at.second] = b;
        }
        layout->addLayout(h);
        rows[row] = h;
    }
    return box;
}

} // namespace

void Ui_LoadFxMode::setupUi(QDialog *LoadFxMode)
{
    // The background rule in dialogStyle selects the name LoadFxMode, so a dialog that already has
    // another name keeps it and misses that rule.
    if (LoadFxMode->objectName().isEmpty())
        LoadFxMode->setObjectName(QStringLiteral("LoadFxMode"));
    LoadFxMode->resize(555, 400);
    fixSize(LoadFxMode, 555, 400);
    LoadFxMode->setStyleSheet(QString::fromLatin1(dialogStyle));

    verticalLayout_4 = named<QVBoxLayout>(LoadFxMode, QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(5, 5, 5, 5);

    // For presets the position is also the slot, so reordering the table moves the buttons on
    // screen and changes their index together.
    groupBox_2 = buttonGroup(
        LoadFxMode, "groupBox_2", "verticalLayout_3", presetRowNames, verticalLayout_3, presetRows,
        [](int position) { return std::make_pair(QString::fromLatin1(presets[position].name), position); },
        presetButtons);
    verticalLayout_4->addWidget(groupBox_2);

    groupBox = buttonGroup(
        LoadFxMode, "groupBox", "verticalLayout", userRowNames, verticalLayout, userRows,
        [](int position) {
            // userOrder holds numbers from 1, hence the step down by one for the slot.
            const int user = userOrder[position];
            return std::make_pair(QStringLiteral("Mode%1").arg(user), user - 1);
        },
        userButtons);
    verticalLayout_4->addWidget(groupBox);

    Ch4_BtnWidget_9 = named<QWidget>(LoadFxMode, QStringLiteral("Ch4_BtnWidget_9"));
    Ch4_BtnWidget_9->setMinimumSize(68, 35);
    // Height is limited to between 35 and 40 pixels while the width stays free, so the groups
    // above take the remaining height.
    Ch4_BtnWidget_9->setMaximumSize(QWIDGETSIZE_MAX, 40);
    Ch4_BtnWidget_9->setStyleSheet(QString::fromLatin1(fileRowStyle));
    verticalLayout_2 = named<QVBoxLayout>(Ch4_BtnWidget_9, QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(2, 2, 2, 2);
    Mode_PC = named<QPushButton>(Ch4_BtnWidget_9, QStringLiteral("Mode_PC"));
    // With the layout's margins of 2 above and below, 30 pixels need 34 and fit the row's minimum
    // of 35.
    Mode_PC->setMinimumSize(68, 30);
    Mode_PC->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Mode_PC->setFont(fontOf(yahei, 10));
    Mode_PC->setStyleSheet(QString());
    Mode_PC->setCheckable(false);
    verticalLayout_2->addWidget(Mode_PC);
    verticalLayout_4->addWidget(Ch4_BtnWidget_9);

    // Both arrays must be complete by now, as the texts are set through them.
    retranslateUi(LoadFxMode);
    // Looks for matching names among the children of this dialog, so Mode1 or Mode_PC in another
    // dialog does not interfere.
    QMetaObject::connectSlotsByName(LoadFxMode);
}

// Changes texts and titles alone, so it can be called again when the language changes without
// rebuilding or reconnecting a button.
void Ui_LoadFxMode::retranslateUi(QDialog *LoadFxMode)
{
    LoadFxMode->setWindowTitle(QCoreApplication::translate("LoadFxMode", "Dialog"));
    groupBox_2->setTitle(QCoreApplication::translate("LoadFxMode", "预置模式调用"));
    for (int i = 0; i < PresetCount; ++i)
        presetButtons[i]->setText(QCoreApplication::translate("LoadFxMode", presets[i].text));
    groupBox->setTitle(QCoreApplication::translate("LoadFxMode", "用户模式调用"));
    // Goes by slot, so the text agrees with the object name even where the screen order differs:
    // slot 18 belongs to Mode19 and shows 19, though it stands before 18.
    for (int i = 0; i < UserCount; ++i)
        userButtons[i]->setText(QCoreApplication::translate("LoadFxMode", "模式%1").arg(i + 1));
    Mode_PC->setText(QCoreApplication::translate("LoadFxMode", "从电脑导入"));
}
