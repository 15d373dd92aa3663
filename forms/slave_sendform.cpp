/*
 * Builds the slave send dialog at a fixed size and sets its texts. Below the title row stand three
 * columns, each with a pair of switch buttons above four send rows: L/R over the effects, SUB1 and
 * SUB2 over aux 1 to 4, SUB3 and SUB4 over aux 5 to 8. SendRowForm::addRow makes each row and
 * returns its widget pointers, which setupUi stores and retranslateUi later uses to write the
 * captions.
 */
#include "slave_sendform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QToolButton>
#include <QVBoxLayout>

#include "sendrowform.h"

namespace {

// Texts marked with QT_TRANSLATE_NOOP in the form's context.
QString marked(const char *text)
{
    // The context must match the one in the tables below, or the lookup finds nothing and returns
    // the source text.
    return QCoreApplication::translate("Slave_Send", text);
}

// The text is left out here because retranslateUi sets it. The object name matters, as slots are
// connected by it.
QToolButton *switchButton(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFixedSize(75, 30);
    return b;
}

// The layout is returned without a parent and the caller's addLayout takes it over. The closing
// stretch keeps both buttons at the left.
QHBoxLayout *buttonPair(QToolButton *left, QToolButton *right)
{
    auto *pair = new QHBoxLayout();
    pair->addWidget(left);
    pair->addWidget(right);
    pair->addStretch();
    return pair;
}

// Only source texts are stored, so the translation happens at each retranslateUi call with the
// translator then installed. Entry i belongs to effectRow[i].
const char *const effectCaptions[4] = {
    QT_TRANSLATE_NOOP("Slave_Send", "效果1："), QT_TRANSLATE_NOOP("Slave_Send", "效果2："),
    QT_TRANSLATE_NOOP("Slave_Send", "效果3："), QT_TRANSLATE_NOOP("Slave_Send", "效果4：")};
const char *const auxCaptions[8] = {
    QT_TRANSLATE_NOOP("Slave_Send", "辅助1："), QT_TRANSLATE_NOOP("Slave_Send", "辅助2："),
    QT_TRANSLATE_NOOP("Slave_Send", "辅助3："), QT_TRANSLATE_NOOP("Slave_Send", "辅助4："),
    QT_TRANSLATE_NOOP("Slave_Send", "辅助5："), QT_TRANSLATE_NOOP("Slave_Send", "辅助6："),
    QT_TRANSLATE_NOOP("Slave_Send", "辅助7："), QT_TRANSLATE_NOOP("Slave_Send", "辅助8：")};
const char *const subTexts[4] = {QT_TRANSLATE_NOOP("Slave_Send", "SUB1"), QT_TRANSLATE_NOOP("Slave_Send", "SUB2"),
                                 QT_TRANSLATE_NOOP("Slave_Send", "SUB3"), QT_TRANSLATE_NOOP("Slave_Send", "SUB4")};

} // namespace

void Ui_Slave_Send::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Slave_Send"));
    dialog->resize(700, 300);
    dialog->setFixedSize(700, 300);
    dialog->setStyleSheet(QStringLiteral("QDialog{background-color: rgb(60, 60, 60);border:0px;}"
                                         "QLabel{color: rgb(150,150,150);}"));
    auto *root = new QVBoxLayout(dialog);

    auto *top = new QHBoxLayout();
    top->addStretch();
    label_T_SEND = new QLabel(dialog);
    label_T_SEND->setObjectName(QStringLiteral("label_T_SEND"));
    label_T_SEND->setMinimumHeight(30);
    label_T_SEND->setMaximumHeight(30);
    QFont font;
    font.setFamily(QString::fromUtf8("方正兰亭黑简体"));
    font.setPointSize(11);
    font.setBold(true);
    font.setWeight(75);
    label_T_SEND->setFont(font);
    label_T_SEND->setStyleSheet(QStringLiteral("border:0px;"));
    label_T_SEND->setAlignment(Qt::AlignCenter);
    top->addWidget(label_T_SEND);
    top->addStretch();
    toolButton_ToPFLS_SW = new QToolButton(dialog);
    toolButton_ToPFLS_SW->setObjectName(QStringLiteral("toolButton_ToPFLS_SW"));
    toolButton_ToPFLS_SW->setMinimumSize(75, 30);
    toolButton_ToPFLS_SW->setMaximumHeight(30);
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    top->addWidget(toolButton_ToPFLS_SW);
    root->addLayout(top);

    auto *columns = new QHBoxLayout();
    // These layouts have no owner until the loop near the end adds them to the row, so the widgets
    // get the dialog as parent directly.
    QVBoxLayout *column[3] = {new QVBoxLayout(), new QVBoxLayout(), new QVBoxLayout()};
    toolButton_L = switchButton(dialog, QStringLiteral("toolButton_L"));
    toolButton_R = switchButton(dialog, QStringLiteral("toolButton_R"));
    column[0]->addLayout(buttonPair(toolButton_L, toolButton_R));
    for (int i = 0; i < 4; ++i)
        toolButton_SUB[i] = switchButton(dialog, QStringLiteral("toolButton_SUB%1").arg(i + 1));
    column[1]->addLayout(buttonPair(toolButton_SUB[0], toolButton_SUB[1]));
    column[2]->addLayout(buttonPair(toolButton_SUB[2], toolButton_SUB[3]));
    // Object names count from 1 and the array from 0: effectRow[0] gets label_T_Fx1,
    // label_EFF1_VOL_SEND and horizontalSlider_EFF1_VOL_SEND. The third name, used for a button in
    // the aux rows, is left empty, and retranslateUi touches prePost in the aux rows only.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        effectRow[i] = SendRowForm::addRow(dialog, column[0],
                                           {QStringLiteral("label_T_Fx") + n,
                                            QStringLiteral("label_EFF%1_VOL_SEND").arg(n), QString(),
                                            QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(n)},
                                           160);
    }
    // The first four go to the middle column and the rest to the right one. For i = 5 the row is
    // aux 6, in column[2], with toolButton_auxiliary_Fader6.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        auxRow[i] = SendRowForm::addRow(dialog, column[i < 4 ? 1 : 2],
                                        {QStringLiteral("label_T_AUX") + n, QStringLiteral("label_AUX%1_VOL").arg(n),
                                         QStringLiteral("toolButton_auxiliary_Fader") + n,
                                         QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(n)},
                                        110);
    }
    // The stretch must follow the last row, so that spare height collects at the bottom and the
    // rows stay together at the top.
    for (QVBoxLayout *c : column) {
        c->addStretch();
        columns->addLayout(c);
    }
    root->addLayout(columns);

    // Needs every row filled, because it writes through the stored label and button pointers.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_Slave_Send::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("Slave_Send", "Dialog"));
    label_T_SEND->setText(QCoreApplication::translate("Slave_Send", "到主机派送"));
    toolButton_ToPFLS_SW->setText(QCoreApplication::translate("Slave_Send", "从机监听"));
    toolButton_L->setText(QCoreApplication::translate("Slave_Send", "L"));
    toolButton_R->setText(QCoreApplication::translate("Slave_Send", "R"));
    for (int i = 0; i < 4; ++i) {
        toolButton_SUB[i]->setText(marked(subTexts[i]));
        effectRow[i].title->setText(marked(effectCaptions[i]));
        effectRow[i].value->setText(QCoreApplication::translate("Slave_Send", "100Hz"));
    }
    for (int i = 0; i < 8; ++i) {
        auxRow[i].title->setText(marked(auxCaptions[i]));
        auxRow[i].value->setText(QCoreApplication::translate("Slave_Send", "100Hz"));
        // Aux 2 and 4 get the post-fader text and the other six the pre-fader one. A later call
        // writes these again, whatever the buttons showed, so the current state has to be shown
        // after it.
        auxRow[i].prePost->setText(i == 1 || i == 3 ? QCoreApplication::translate("Slave_Send", "推子后") : QCoreApplication::translate("Slave_Send", "推子前"));
    }
}
