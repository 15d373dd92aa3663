/*
 * Builds the home page and fills its selectors and labels with start texts. setupUi puts the EQ
 * area on top and one row below it, made of input block, centre block, output block and meter.
 * Only the centre block is built in this file; the other parts come from ContainerForm functions
 * that receive the form itself and fill its members. Selector sizes passed to those functions
 * belong together with the item tables here. Texts are written once all parts exist, and slots are
 * connected last.
 */
#include "mainviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "containerform.h"
#include "dcombobox.h"
#include "formkit.h"

using FormKit::make;
using FormKit::named;

namespace {

// The selector names the object, so the background applies only to a page called MainView and does
// not spread to its children. Under another object name this rule would match nothing.
const char kPageRule[] = "QWidget#MainView{background-color: rgb(60, 60, 60);}";
const char kCentreRule[] = "QWidget#widget_ChView{background-color: rgb(83, 51, 32);"
                           "background-color: rgb(60, 60,60);border:1px solid rgb(100,100,100);"
                           "border-radius:6px;}";
const char kTitle[] = "QLabel{border:0px;color: rgb(255, 255, 255);}";
// The button shows only these resource pictures, one normal and one under the mouse, which is why
// its text is kept empty.
const char kHomeButton[] = "QPushButton{border-image: url(:/new/prefix1/image/return.png);}"
                           "QPushButton:hover{border-image: url(:/new/prefix1/image/home_horver.png);}";
// Has no selector, so it applies to the line it is set on. A plain HLine frame is painted in this
// foreground colour.
const char kRule[] = "color: rgb(0, 0, 0);";

// Placeholder items of the selectors until the page fills them.
const char *const kInputItems[18] = {
    QT_TRANSLATE_NOOP("MainView", "通道1"),   QT_TRANSLATE_NOOP("MainView", "通道2"),
    QT_TRANSLATE_NOOP("MainView", "通道3"),   QT_TRANSLATE_NOOP("MainView", "通道4"),
    QT_TRANSLATE_NOOP("MainView", "通道5"),   QT_TRANSLATE_NOOP("MainView", "通道6"),
    QT_TRANSLATE_NOOP("MainView", "通道7"),   QT_TRANSLATE_NOOP("MainView", "通道8"),
    QT_TRANSLATE_NOOP("MainView", "通道9"),   QT_TRANSLATE_NOOP("MainView", "通道10"),
    QT_TRANSLATE_NOOP("MainView", "通道11"),  QT_TRANSLATE_NOOP("MainView", "通道12"),
    QT_TRANSLATE_NOOP("MainView", "立体声1"), QT_TRANSLATE_NOOP("MainView", "立体声2"),
    QT_TRANSLATE_NOOP("MainView", "立体声3"), QT_TRANSLATE_NOOP("MainView", "数字"),
    QT_TRANSLATE_NOOP("MainView", "效果1"),   QT_TRANSLATE_NOOP("MainView", "效果2"),
};
// QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in retranslateUi and
// must use the same MainView context. The index is not the aux number throughout: 0 is the main
// channel, 1 to 4 are aux 1 to 4, 5 stands for the pair 5/6 and 6 for the pair 7/8.
const char *const kOutputItems[7] = {
    QT_TRANSLATE_NOOP("MainView", "主通道"),  QT_TRANSLATE_NOOP("MainView", "辅助1"),
    QT_TRANSLATE_NOOP("MainView", "辅助2"),   QT_TRANSLATE_NOOP("MainView", "辅助3"),
    QT_TRANSLATE_NOOP("MainView", "辅助4"),   QT_TRANSLATE_NOOP("MainView", "辅助5/6"),
    QT_TRANSLATE_NOOP("MainView", "辅助7/8"),
};

// Three black rules beside the title.
QVBoxLayout *rules(QWidget *bar, const char *layoutName, const char *const names[3], QFrame **out[3])
{
    // Created without a parent; the column gets one when the caller adds it to the title row.
    // Three lines of 3 pixels and two gaps of 10 make 29, which fits the 30 pixels left in a title
    // bar of 36 after its margins of 3 above and below.
    auto *column = named(new QVBoxLayout(), layoutName);
    column->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        auto *line = make<QFrame>(bar, names[i]);
        FormKit::fixHeight(line, 3);
        line->setStyleSheet(QLatin1String(kRule));
        line->setLineWidth(3);
        line->setMidLineWidth(3);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        column->addWidget(line);
        *out[i] = line;
    }
    return column;
}

} // namespace

// Creates the centre block as a child of the page and returns it, leaving its place in the row to
// the caller. Inside, the title bar is filled from left to right: rules, home button, title,
// rules.
QWidget *Ui_MainView::buildCentre(QWidget *MainView)
{
    widget_ChView = make<QWidget>(MainView, "widget_ChView");
    widget_ChView->setMinimumSize(QSize(690, 0));
    widget_ChView->setMaximumSize(QSize(FormKit::Unbounded, 380));
    widget_ChView->setStyleSheet(ContainerForm::areaSheet(kCentreRule));
    verticalLayout_9 = named(new QVBoxLayout(widget_ChView), "verticalLayout_9");
    verticalLayout_9->setSpacing(0);
    verticalLayout_9->setContentsMargins(0, 0, 0, 0);

    widget = make<QWidget>(widget_ChView, "widget");
    widget->setMinimumSize(QSize(0, 30));
    widget->setMaximumSize(QSize(FormKit::Unbounded, 36));
    horizontalLayout_6 = named(new QHBoxLayout(widget), "horizontalLayout_6");
    horizontalLayout_6->setSpacing(10);
    horizontalLayout_6->setContentsMargins(0, 3, 0, 3);
    static const char *const leftNames[3] = {"line_9", "line_10", "line_11"};
    static const char *const rightNames[3] = {"line_12", "line_13", "line_14"};
    // Addresses of members, so that rules can store each line directly. Entry i pairs with name i
    // of the arrays above. Unlike the names these cannot be static, because they belong to this
    // form object.
    QFrame **left[3] = {&line_9, &line_10, &line_11};
    QFrame **right[3] = {&line_12, &line_13, &line_14};
    verticalLayout_13 = rules(widget, "verticalLayout_13", leftNames, left);
    horizontalLayout_6->addLayout(verticalLayout_13);

    pushButton_home = make<QPushButton>(widget, "pushButton_home");
    // Replaces the default button policy so that the layout may stretch or squeeze it; the limits
    // below then hold the height at 30 and the width to at most 30.
    pushButton_home->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    pushButton_home->setMinimumSize(QSize(0, 30));
    pushButton_home->setMaximumSize(QSize(30, 30));
    pushButton_home->setStyleSheet(QLatin1String(kHomeButton));
    pushButton_home->setIconSize(QSize(30, 30));
    horizontalLayout_6->addWidget(pushButton_home);

    label_title = make<QLabel>(widget, "label_title");
    FormKit::fixSize(label_title, 150, 30);
    label_title->setFont(FormKit::boldFont(12, "方正兰亭黑简体"));
    label_title->setStyleSheet(QLatin1String(kTitle));
    label_title->setAlignment(Qt::AlignCenter);
    horizontalLayout_6->addWidget(label_title);

    verticalLayout_25 = rules(widget, "verticalLayout_25", rightNames, right);
    horizontalLayout_6->addLayout(verticalLayout_25);
    verticalLayout_9->addWidget(widget);

    // Left empty here. The title bar stops growing at 36 pixels, so the remaining height of the
    // block goes to this widget.
    widget_control = make<QWidget>(widget_ChView, "widget_control");
    widget_control->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    widget_control->setStyleSheet(QString());
    verticalLayout_9->addWidget(widget_control);
    return widget_ChView;
}

void Ui_MainView::setupUi(QWidget *MainView)
{
    // A name set by the caller is kept, but kPageRule matches only MainView.
    if (MainView->objectName().isEmpty())
        MainView->setObjectName(QStringLiteral("MainView"));
    MainView->resize(958, 656);
    // Set on the page so that the line edit rules cascade to the edits inside it.
    MainView->setStyleSheet(QLatin1String(kPageRule) + QLatin1String(ContainerForm::lineEditRules));
    verticalLayout_3 = named(new QVBoxLayout(MainView), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 5);
    // Has to come before the next line, because it is what fills widget_EQ_Frame.
    ContainerForm::buildEqArea(*this, MainView);
    verticalLayout_3->addWidget(widget_EQ_Frame);

    horizontalLayout_2 = named(new QHBoxLayout(), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    // The 18 is the same count as in kInputItems and in the loop of retranslateUi, as the 7 for
    // the output block is in kOutputItems. Change each count in all its places.
    horizontalLayout_2->addWidget(ContainerForm::buildInputBlock(*this, MainView, {false, 18}));
    horizontalLayout_2->addWidget(buildCentre(MainView));
    horizontalLayout_2->addWidget(ContainerForm::buildOutputBlock(*this, MainView, {false, 7}));
    horizontalLayout_2->addWidget(ContainerForm::buildMeter(*this, MainView, false));
    verticalLayout_3->addLayout(horizontalLayout_2);

    retranslateUi(MainView);
    QMetaObject::connectSlotsByName(MainView);
}

void Ui_MainView::retranslateUi(QWidget *MainView)
{
    MainView->setWindowTitle(QCoreApplication::translate("MainView", "Form"));
    // The four texts are matched by position: reset, enter, mute, monitor.
    ContainerForm::setStripTexts(*this, {QCoreApplication::translate("MainView", "重置"),
                                         QCoreApplication::translate("MainView", "进入"),
                                         QCoreApplication::translate("MainView", "静音"),
                                         QCoreApplication::translate("MainView", "监听")});
    // The second limit guards a selector with fewer entries: with 12 entries only the first 12 are
    // renamed, and any beyond 18 keep their text. If the page has put in names of its own, another
    // call overwrites them.
    for (int i = 0; i < 18 && i < comboBox_INCH->count(); ++i)
        comboBox_INCH->setItemText(i, QCoreApplication::translate("MainView", kInputItems[i]));
    for (int i = 0; i < 7 && i < comboBox_OUTCH->count(); ++i)
        comboBox_OUTCH->setItemText(i, QCoreApplication::translate("MainView", kOutputItems[i]));
    label_title->setText(QCoreApplication::translate("MainView", "通道 "));
    pushButton_home->setText(QString());
}
