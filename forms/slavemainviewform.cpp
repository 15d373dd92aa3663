/*
 * Assembles the container page from the shared ContainerForm builders and puts the one widget of
 * its own, widget_control, between the input and output blocks. The builders receive the form
 * object itself and fill its members, so their results are read from those members right after the
 * call. Texts are set and slots connected only when all widgets exist. The texts of the two
 * selectors come from tables whose order is the combo box index.
 */
#include "slavemainviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "containerform.h"
#include "formkit.h"
#include "vumeter2.h"

using FormKit::make;
using FormKit::named;

namespace {

// The selector is tied to the object name widget_control, so widgets placed inside keep their own
// looks. Renaming the widget in setupUi without changing this string would drop the background and
// border.
const char kControlArea[] = "QWidget#widget_control{background-color: rgb(60, 60,60);"
                            "border: 1px solid rgb(100,100,100);border-radius: 6px;}";

// Placeholder items of the selectors until the page fills them.
const char *const kInputItems[18] = {
    QT_TRANSLATE_NOOP("Slavemainview", "通道1"),   QT_TRANSLATE_NOOP("Slavemainview", "通道2"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道3"),   QT_TRANSLATE_NOOP("Slavemainview", "通道4"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道5"),   QT_TRANSLATE_NOOP("Slavemainview", "通道6"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道7"),   QT_TRANSLATE_NOOP("Slavemainview", "通道8"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道9"),   QT_TRANSLATE_NOOP("Slavemainview", "通道10"),
    QT_TRANSLATE_NOOP("Slavemainview", "通道11"),  QT_TRANSLATE_NOOP("Slavemainview", "通道12"),
    QT_TRANSLATE_NOOP("Slavemainview", "立体声1"), QT_TRANSLATE_NOOP("Slavemainview", "立体声2"),
    QT_TRANSLATE_NOOP("Slavemainview", "立体声3"), QT_TRANSLATE_NOOP("Slavemainview", "数字"),
    QT_TRANSLATE_NOOP("Slavemainview", "效果1"),   QT_TRANSLATE_NOOP("Slavemainview", "效果2"),
};
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves it untranslated; the lookup
// happens in retranslateUi.
const char *const kOutputItems[8] = {
    QT_TRANSLATE_NOOP("Slavemainview", "编组1"), QT_TRANSLATE_NOOP("Slavemainview", "编组2"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组3"), QT_TRANSLATE_NOOP("Slavemainview", "编组4"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组5"), QT_TRANSLATE_NOOP("Slavemainview", "编组6"),
    QT_TRANSLATE_NOOP("Slavemainview", "编组7"), QT_TRANSLATE_NOOP("Slavemainview", "编组8"),
};

} // namespace

void Ui_Slavemainview::setupUi(QWidget *Slavemainview)
{
    // A name already given by the caller is kept.
    if (Slavemainview->objectName().isEmpty())
        Slavemainview->setObjectName(QStringLiteral("Slavemainview"));
    Slavemainview->resize(958, 656);
    Slavemainview->setStyleSheet(QLatin1String(ContainerForm::lineEditRules));
    verticalLayout_3 = named(new QVBoxLayout(Slavemainview), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);
    // Has to come first, because widget_EQ_Frame is added to the layout on the next line.
    ContainerForm::buildEqArea(*this, Slavemainview);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    // The strip row.
    horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    horizontalLayout_2->addWidget(ContainerForm::buildInputBlock(*this, Slavemainview, {true, 18}));
    widget_control = make<QWidget>(Slavemainview, "widget_control");
    // Minimum and maximum height are both 380, so the height is fixed while the width can grow
    // from 690.
    widget_control->setMinimumSize(QSize(690, 380));
    widget_control->setMaximumSize(QSize(FormKit::Unbounded, 380));
    widget_control->setStyleSheet(ContainerForm::areaSheet(kControlArea));
    horizontalLayout_2->addWidget(widget_control);
    horizontalLayout_2->addWidget(ContainerForm::buildOutputBlock(*this, Slavemainview, {true, 8}));
    horizontalLayout_2->addWidget(ContainerForm::buildMeter(*this, Slavemainview, true));
    verticalLayout_3->addLayout(horizontalLayout_2);

    retranslateUi(Slavemainview);
    // Slots are matched by object name, so every child must already be named and in place.
    QMetaObject::connectSlotsByName(Slavemainview);
}

void Ui_Slavemainview::retranslateUi(QWidget *Slavemainview)
{
    // Must equal the context used in the item tables, otherwise the lookup finds no translation
    // and returns the source text.
    const char *const ctx = "Slavemainview";
    Slavemainview->setWindowTitle(QCoreApplication::translate("Slavemainview", "Form"));
    ContainerForm::setStripTexts(*this, {QCoreApplication::translate("Slavemainview", "重置"),
                                         QCoreApplication::translate("Slavemainview", "进入"),
                                         QCoreApplication::translate("Slavemainview", "静音"),
                                         QCoreApplication::translate("Slavemainview", "监听")});
    // The second test keeps the index inside the box: with 12 items only 0 to 11 are set. Existing
    // texts at these positions are replaced on every call.
    for (int i = 0; i < 18 && i < comboBox_INCH->count(); ++i)
        comboBox_INCH->setItemText(i, QCoreApplication::translate(ctx, kInputItems[i]));
    for (int i = 0; i < 8 && i < comboBox_OUTCH->count(); ++i)
        comboBox_OUTCH->setItemText(i, QCoreApplication::translate(ctx, kOutputItems[i]));
}
