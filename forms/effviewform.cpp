/*
 * Builds the widget tree of the master effect page and sets its texts. setupUi stacks a top bar
 * over a section button bar and a scroll area, and lays the EQ, send and effect engine panels side
 * by side inside that area. Shared builders write the EQ and engine panels into this same object,
 * while the send rows are built here from a table of member pointers. The setup methods hand
 * parents and layouts to one another through the object's fields, so they depend on the order in
 * which setupUi calls them, and retranslateUi needs them all finished.
 */
#include "effviewform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "detailstyles.h"
#include "dslider.h"
#include "formkit.h"

using namespace FormKit;
namespace S = DetailStyles;
using U = Ui_EFF_View;

namespace {

// The send rows in creation order: main, aux 1..8, sub 1..4.
enum Kind { Main, Aux, Sub };

// One send row as data. Member pointers name fields of the form without needing an instance, so
// the table can be constant; setupSends applies them to this.
struct SendRowSpec {
    Kind kind;
    int number; // aux or sub number (1..), 0 for main
    // Read, not written: the column layout has to exist before setupSends walks the table.
    QVBoxLayout *U::*column;
    // Receives the layout that paramRow returns for the row.
    QVBoxLayout *U::*row;
    const char *rowName;
    QHBoxLayout *U::*line;
    const char *lineName;
};

// Table order is build order, so rows sharing a column are listed in the order they are added to
// it. An aux or sub number starts at 1 and must not exceed AuxRows or SubRows, because number - 1
// indexes the tables below unchecked.
const SendRowSpec sendRows[] = {
    {Main, 0, &U::verticalLayout_36, &U::verticalLayout_37, "verticalLayout_37", &U::horizontalLayout_39,
     "horizontalLayout_39"},
    {Aux, 1, &U::verticalLayout_36, &U::verticalLayout_85, "verticalLayout_85", &U::horizontalLayout_84,
     "horizontalLayout_84"},
    {Aux, 2, &U::verticalLayout_36, &U::verticalLayout_82, "verticalLayout_82", &U::horizontalLayout_80,
     "horizontalLayout_80"},
    {Aux, 3, &U::verticalLayout_36, &U::verticalLayout_42, "verticalLayout_42", &U::horizontalLayout_43,
     "horizontalLayout_43"},
    {Aux, 4, &U::verticalLayout_41, &U::verticalLayout_86, "verticalLayout_86", &U::horizontalLayout_85,
     "horizontalLayout_85"},
    {Aux, 5, &U::verticalLayout_41, &U::verticalLayout_87, "verticalLayout_87", &U::horizontalLayout_86,
     "horizontalLayout_86"},
    {Aux, 6, &U::verticalLayout_41, &U::verticalLayout_88, "verticalLayout_88", &U::horizontalLayout_87,
     "horizontalLayout_87"},
    {Aux, 7, &U::verticalLayout_41, &U::verticalLayout_89, "verticalLayout_89", &U::horizontalLayout_88,
     "horizontalLayout_88"},
    {Aux, 8, &U::verticalLayout_81, &U::verticalLayout_90, "verticalLayout_90", &U::horizontalLayout_89,
     "horizontalLayout_89"},
    {Sub, 1, &U::verticalLayout_61, &U::verticalLayout_60, "verticalLayout_60", &U::horizontalLayout_61,
     "horizontalLayout_61"},
    {Sub, 2, &U::verticalLayout_61, &U::verticalLayout_45, "verticalLayout_45", &U::horizontalLayout_46,
     "horizontalLayout_46"},
    {Sub, 3, &U::verticalLayout_61, &U::verticalLayout_77, "verticalLayout_77", &U::horizontalLayout_62,
     "horizontalLayout_62"},
    {Sub, 4, &U::verticalLayout_61, &U::verticalLayout_79, "verticalLayout_79", &U::horizontalLayout_78,
     "horizontalLayout_78"},
};

// The aux tables run in parallel, indexed by aux number - 1: aux 3 uses index 2 in each and so
// reaches label_T_AUX3, label_AUX3_VOL, toolButton_auxiliary_Fader3 and
// horizontalSlider_AUX3_VOL_SEND. An entry left out would be a null member pointer, which
// retranslateUi would then apply, as it loops up to AuxRows.
QLabel *U::*const auxTitles[U::AuxRows] = {&U::label_T_AUX1, &U::label_T_AUX2, &U::label_T_AUX3, &U::label_T_AUX4,
                                           &U::label_T_AUX5, &U::label_T_AUX6, &U::label_T_AUX7, &U::label_T_AUX8};
QLabel *U::*const auxValues[U::AuxRows] = {&U::label_AUX1_VOL, &U::label_AUX2_VOL, &U::label_AUX3_VOL,
                                           &U::label_AUX4_VOL, &U::label_AUX5_VOL, &U::label_AUX6_VOL,
                                           &U::label_AUX7_VOL, &U::label_AUX8_VOL};
QToolButton *U::*const auxButtons[U::AuxRows] = {
    &U::toolButton_auxiliary_Fader1, &U::toolButton_auxiliary_Fader2, &U::toolButton_auxiliary_Fader3,
    &U::toolButton_auxiliary_Fader4, &U::toolButton_auxiliary_Fader5, &U::toolButton_auxiliary_Fader6,
    &U::toolButton_auxiliary_Fader7, &U::toolButton_auxiliary_Fader8};
// Used by setupSends alone; sliders carry no text, so retranslateUi does not need this table.
DSlider *U::*const auxSliders[U::AuxRows] = {
    &U::horizontalSlider_AUX1_VOL_SEND, &U::horizontalSlider_AUX2_VOL_SEND, &U::horizontalSlider_AUX3_VOL_SEND,
    &U::horizontalSlider_AUX4_VOL_SEND, &U::horizontalSlider_AUX5_VOL_SEND, &U::horizontalSlider_AUX6_VOL_SEND,
    &U::horizontalSlider_AUX7_VOL_SEND, &U::horizontalSlider_AUX8_VOL_SEND};
// The sub tables are indexed by sub number - 1. There is no button table, as sub rows have no
// pre/post button.
QLabel *U::*const subTitles[U::SubRows] = {&U::label_T_SUB1, &U::label_T_SUB2, &U::label_T_SUB3, &U::label_T_SUB4};
QLabel *U::*const subValues[U::SubRows] = {&U::label_SUB_VOL_1, &U::label_SUB_VOL_2, &U::label_SUB_VOL_3,
                                           &U::label_SUB_VOL_4};
DSlider *U::*const subSliders[U::SubRows] = {&U::horizontalSlider_SUB_VOL_SEND_1, &U::horizontalSlider_SUB_VOL_SEND_2,
                                             &U::horizontalSlider_SUB_VOL_SEND_3, &U::horizontalSlider_SUB_VOL_SEND_4};

} // namespace

// Call once for each widget: a widget that already has a layout does not accept a second one. The
// order of the three panel calls is their order from left to right, and setupSections has to come
// before them because it creates the contents widget and horizontalLayout_24.
void Ui_EFF_View::setupUi(QWidget *EFF_View)
{
    // A name the caller has already given the page is kept.
    if (EFF_View->objectName().isEmpty())
        EFF_View->setObjectName(QStringLiteral("EFF_View"));
    // Margins take 6 and the top bar 36, so with the scroll area's minimum of 295 the page needs
    // 337 of these 341. The maximum height of 380 leaves the sections at most 338.
    EFF_View->resize(893, 341);
    EFF_View->setMinimumSize(690, 0);
    EFF_View->setMaximumSize(Unbounded, 380);
    verticalLayout = named(new QVBoxLayout(EFF_View), "verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(3, 3, 3, 3);

    setupTopBar(EFF_View);
    setupSections(EFF_View);
    // *this serves as the EQ struct here and as the panel struct below, so the shared builders
    // fill this form's own fields.
    setupEffectEq(*this, scrollAreaWidgetContents, horizontalLayout_24, Unbounded);
    setupSends();
    horizontalLayout_24->addWidget(setupEffectPanel(*this, scrollAreaWidgetContents, masterEffectPanel()));
    // Second pointers to widgets that setupEffectPanel has just created; copied any earlier they
    // would hold no valid address.
    layoutWidget1 = distortionWidget;
    layoutWidget2 = wahWahWidget;
    layoutWidget3 = pitchWidget;
    layoutWidget4 = modeRowWidget;
    layoutWidget5 = blockGridWidget;
    // Done after the contents have their layout and panels, since Qt wants the widget's layout in
    // place before setWidget.
    scrollArea->setWidget(scrollAreaWidgetContents);

    // Every pointer that retranslateUi dereferences is set by now.
    retranslateUi(EFF_View);
    // Tabs count from 0, so this shows the second page, whichever tab the panel options left
    // current.
    tabWidget->setCurrentIndex(1);
    // Matches slots named on_object_signal to children by object name, so it has to follow the
    // creation and naming of the widgets. Being last, it also keeps the text and tab changes above
    // from reaching those slots.
    QMetaObject::connectSlotsByName(EFF_View);
}

// Appends to verticalLayout, so it must run before setupSections for the bar to sit on top.
void Ui_EFF_View::setupTopBar(QWidget *page)
{
    frame = panel(page, "frame");
    fixHeight(frame, 36);
    horizontalLayout_25 = named(new QHBoxLayout(frame), "horizontalLayout_25");
    horizontalLayout_25->setSpacing(20);
    horizontalLayout_25->setContentsMargins(10, 0, 10, 0);
    // The expanding spacer takes the spare width and pushes the controls to the right edge. The
    // layout owns it once added.
    topBarSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_25->addItem(topBarSpacer);
    // A nested layout with spacing 2 keeps the caption close to its combo box, while the outer
    // layout puts 20 between the groups.
    horizontalLayout_12 = named(new QHBoxLayout(), "horizontalLayout_12");
    horizontalLayout_12->setSpacing(2);
    label_FootSW = make<QLabel>(frame, "label_FootSW");
    label_FootSW->setMinimumSize(70, 30);
    label_FootSW->setMaximumSize(40, 30);
    label_FootSW->setFont(boldFont(9));
    label_FootSW->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    label_FootSW->setAlignment(Qt::AlignCenter);
    horizontalLayout_12->addWidget(label_FootSW);
    comboBox_FootSW = make<QComboBox>(frame, "comboBox_FootSW");
    comboBox_FootSW->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    fixHeight(comboBox_FootSW, 30);
    horizontalLayout_12->addWidget(comboBox_FootSW);
    horizontalLayout_25->addLayout(horizontalLayout_12);
    toolButton_Save = button(frame, "toolButton_Save", 100, 30, S::sheet(S::styleExpandButton));
    horizontalLayout_25->addWidget(toolButton_Save);
    toolButton_Expand = button(frame, "toolButton_Expand", 80, 30, S::sheet(S::styleExpandButton));
    horizontalLayout_25->addWidget(toolButton_Expand);
    verticalLayout->addWidget(frame);
}

// Creates the row below the top bar: a section bar 92 wide, then the scroll area. The contents
// widget and its layout stay empty here, for the panel builders to fill.
void Ui_EFF_View::setupSections(QWidget *page)
{
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    frame_4 = panel(page, "frame_4");
    frame_4->setMinimumSize(92, 0);
    frame_4->setMaximumSize(92, Unbounded);
    frame_4->setStyleSheet(S::styleSectionBar(QStringLiteral("frame_4")));
    // The buttons come back in the order of these names, so the indexes below must follow any
    // change to the list.
    const char *const names[3] = {"pushButton_EQ", "pushButton_send", "pushButton_Fx"};
    QPushButton *buttons[3];
    buildSectionButtons(frame_4, names, 3, buttons, "verticalLayout_21");
    pushButton_EQ = buttons[0];
    pushButton_send = buttons[1];
    pushButton_Fx = buttons[2];
    // The cast is unchecked: it relies on buildSectionButtons having given frame_4 a QVBoxLayout.
    verticalLayout_21 = static_cast<QVBoxLayout *>(frame_4->layout());
    horizontalLayout->addWidget(frame_4);

    scrollArea = make<QScrollArea>(page, "scrollArea");
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    // Lets the contents grow with the viewport but not shrink below their minimum. The panels are
    // 858, 896 and 980 wide; with 4 of margins and 4 of spacing that makes 2742 when all are
    // shown, far more than the page's initial 893, so the area scrolls sideways.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    horizontalLayout_24 = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);
    horizontalLayout->addWidget(scrollArea);
    verticalLayout->addLayout(horizontalLayout);
}

// Builds the send panel by walking sendRows: each pass creates or fetches the row's widgets,
// stores them in the form's fields, and lets paramRow arrange them in the row's column.
void Ui_EFF_View::setupSends()
{
    frame_send = make<QFrame>(scrollAreaWidgetContents, "frame_send");
    // Equal minimum and maximum fix the width at 896, while the height can grow from 275.
    frame_send->setMinimumSize(896, 275);
    frame_send->setMaximumSize(896, Unbounded);
    frame_send->setStyleSheet(S::stylePanel(QStringLiteral("frame_send")));
    verticalLayout_15 = named(new QVBoxLayout(frame_send), "verticalLayout_15");
    verticalLayout_15->setContentsMargins(5, 5, 5, 5);
    // Qualified because the inherited field named label hides FormKit's function of that name
    // inside member functions.
    label_T_SEND = FormKit::label(frame_send, "label_T_SEND");
    label_T_SEND->setMinimumSize(0, 30);
    label_T_SEND->setMaximumSize(700, 30);
    label_T_SEND->setFont(panelTitleFont());
    label_T_SEND->setAlignment(Qt::AlignCenter);
    label_T_SEND->setStyleSheet(QStringLiteral("QLabel{border:0px;}"));
    verticalLayout_15->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_15, 20, 40);
    horizontalLayout_38 = named(new QHBoxLayout(), "horizontalLayout_38");
    horizontalLayout_38->setSpacing(5);
    verticalLayout_36 = named(new QVBoxLayout(), "verticalLayout_36");
    verticalLayout_41 = named(new QVBoxLayout(), "verticalLayout_41");
    verticalLayout_81 = named(new QVBoxLayout(), "verticalLayout_81");
    verticalLayout_61 = named(new QVBoxLayout(), "verticalLayout_61");
    // The list sets the order from left to right: main with aux 1 to 3, aux 4 to 7, aux 8 alone,
    // then sub 1 to 4. The columns must be created before the row loop, which reads them through
    // spec.column.
    for (QVBoxLayout *column : {verticalLayout_36, verticalLayout_41, verticalLayout_81, verticalLayout_61}) {
        addVSpacer(column, 20, 40);
        horizontalLayout_38->addLayout(column);
    }

    const QString clear = S::sheet(S::styleClearLabel);
    for (const SendRowSpec &spec : sendRows) {
        QLabel *title = nullptr;
        QLabel *value = nullptr;
        // Stays null for main and sub rows and is passed to paramRow like that.
        QToolButton *prePost = nullptr;
        DSlider *fader = nullptr;
        if (spec.kind == Aux) {
            const SendRow row = auxSendRow(frame_send, spec.number, false);
            // The subscript binds tighter than ->*, so the table entry is picked first and then
            // applied to this. The assignment fills the form's field and the local together.
            title = this->*auxTitles[spec.number - 1] = row.title;
            title->setStyleSheet(clear);
            value = this->*auxValues[spec.number - 1] = row.value;
            value->setMinimumSize(20, 20);
            value->setMaximumSize(110, 20);
            prePost = this->*auxButtons[spec.number - 1] = row.prePost;
            fader = this->*auxSliders[spec.number - 1] = row.slider;
        } else {
            // For sub 3, n is "3" and the names become label_T_SUB3, label_SUB_VOL_3 and
            // horizontalSlider_SUB_VOL_SEND_3, matching the fields in the sub tables. Each
            // composed name is a temporary that lasts only until its call ends, so do not keep its
            // constData pointer.
            const QByteArray n = QByteArray::number(spec.number);
            const bool main = spec.kind == Main;
            title = FormKit::label(frame_send, main ? "label_T_MAIN" : ("label_T_SUB" + n).constData(), true);
            title->setMinimumSize(80, 0);
            title->setMaximumSize(80, 20);
            value = FormKit::label(frame_send, main ? "label_MAIN_VOL_SEND" : ("label_SUB_VOL_" + n).constData(), true);
            value->setMinimumSize(50, 20);
            value->setMaximumSize(160, 20);
            fader = FormKit::slider(frame_send,
                           main ? "horizontalSlider_MAIN_VOL_SEND" : ("horizontalSlider_SUB_VOL_SEND_" + n).constData(),
                           Qt::Horizontal, 0, 250);
            fader->setMinimumSize(100, 20);
            fader->setMaximumSize(210, 20);
            // Main has number 0, which would index the sub tables at -1, so its widgets go
            // straight to their own fields.
            if (main) {
                label_T_MAIN = title;
                label_MAIN_VOL_SEND = value;
                horizontalSlider_MAIN_VOL_SEND = fader;
            } else {
                this->*subTitles[spec.number - 1] = title;
                this->*subValues[spec.number - 1] = value;
                this->*subSliders[spec.number - 1] = fader;
            }
        }
        fader->setStyleSheet(S::sheet(S::styleFaderH));
        this->*spec.row = paramRow(this->*spec.column, 1, title, value, prePost, fader, spec.rowName, spec.lineName);
        this->*spec.line = frame_send->findChild<QHBoxLayout *>(QString::fromLatin1(spec.lineName));
    }
    verticalLayout_15->addLayout(horizontalLayout_38);
    // Indexes follow the order of insertion: title, spacer, then the columns, which get 10 of 12
    // parts of the stretch. Qt ignores a stretch for an index not yet filled, so this comes after
    // the last insertion.
    verticalLayout_15->setStretch(0, 1);
    verticalLayout_15->setStretch(1, 1);
    verticalLayout_15->setStretch(2, 10);
    horizontalLayout_24->addWidget(frame_send);
}

// Can run again after a language change, because it only sets texts on existing widgets. A source
// text without a translation is shown as it stands.
void Ui_EFF_View::retranslateUi(QWidget *EFF_View)
{
    EFF_View->setWindowTitle(QCoreApplication::translate("EFF_View", "Form"));
    label_FootSW->setText(QCoreApplication::translate("EFF_View", "脚踏开关："));
    toolButton_Save->setText(QCoreApplication::translate("EFF_View", "FxSave"));
    toolButton_Expand->setText(QCoreApplication::translate("EFF_View", "扩展"));
    pushButton_EQ->setText(QCoreApplication::translate("EFF_View", "均衡器"));
    pushButton_send->setText(QCoreApplication::translate("EFF_View", "音量发送"));
    pushButton_Fx->setText(QCoreApplication::translate("EFF_View", "效果参数"));

    label_T_EQ->setText(QCoreApplication::translate("EFF_View", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("EFF_View", "开"));
    label_T_HPF->setText(QCoreApplication::translate("EFF_View", "高通："));
    label_T_LPF->setText(QCoreApplication::translate("EFF_View", "低通："));
    retranslateEffectEq(*this, "EFF_View");

    label_T_SEND->setText(QCoreApplication::translate("EFF_View", "音量发送"));
    label_T_MAIN->setText(QCoreApplication::translate("EFF_View", "主通道："));
    // Whole literals, because lupdate collects only literal source texts; a caption composed from
    // a number would not be extracted. The order must match auxTitles.
    const QString auxNames[AuxRows] = {
        QCoreApplication::translate("EFF_View", "辅助1："), QCoreApplication::translate("EFF_View", "辅助2："),
        QCoreApplication::translate("EFF_View", "辅助3："), QCoreApplication::translate("EFF_View", "辅助4："),
        QCoreApplication::translate("EFF_View", "辅助5："), QCoreApplication::translate("EFF_View", "辅助6："),
        QCoreApplication::translate("EFF_View", "辅助7："), QCoreApplication::translate("EFF_View", "辅助8："),
    };
    const QString subNames[SubRows] = {
        QCoreApplication::translate("EFF_View", "编助1："), QCoreApplication::translate("EFF_View", "编助2："),
        QCoreApplication::translate("EFF_View", "编助3："), QCoreApplication::translate("EFF_View", "编助4："),
    };
    // One starting text for all send value labels. Running retranslateUi again puts it back over
    // whatever value a label shows, and resets the pre/post buttons' captions in the same way.
    const QString hz = QCoreApplication::translate("EFF_View", "100Hz");
    const QString pre = QCoreApplication::translate("EFF_View", "推子前");
    for (int n = 0; n < AuxRows; ++n) {
        (this->*auxTitles[n])->setText(auxNames[n]);
        (this->*auxValues[n])->setText(hz);
        (this->*auxButtons[n])->setText(pre);
    }
    for (int n = 0; n < SubRows; ++n) {
        (this->*subTitles[n])->setText(subNames[n]);
        (this->*subValues[n])->setText(hz);
    }
    label_MAIN_VOL_SEND->setText(hz);
    // Must get the same options as setupUi, since they carry the translation context.
    retranslateEffectPanel(*this, masterEffectPanel());
}
