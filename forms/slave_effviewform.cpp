/*
 * Builds the slave unit's effect page, a page of fixed height with a title line, a button bar and
 * a sideways scrolling row of panels, and sets its texts. setupUi directs the work:
 * setupTitleAndBar creates the main layout, which the scroll area joins afterwards, and setupSends
 * uses the contents widget and row layout that setupUi has made before the call. The equalizer and
 * the effect panel come from FormKit functions that are given the form itself. retranslateUi
 * writes through member pointers, so it runs after the widgets are built.
 */
#include "slave_effviewform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"
#include "formkit.h"

using namespace FormKit;
namespace S = DetailStyles;

namespace {

// Handed to the shared equalizer texts. The other calls spell the same context out as a literal,
// so both must change together.
const char *const Context = "SlaveEFF_View";

// Makes a horizontal rule: equal minimum and maximum fix the height at 3 pixels, while the width
// may stretch to fill the room beside the title.
QFrame *separator(QWidget *parent, const char *name)
{
    QFrame *line = make<QFrame>(parent, name);
    line->setMinimumSize(0, 3);
    line->setMaximumSize(Unbounded, 3);
    line->setStyleSheet(S::sheet(S::styleSeparatorLine));
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFrameShape(QFrame::HLine);
    return line;
}

// The send rows: group and row layout names, by send.
const char *const sendLayouts[Ui_SlaveEFF_View::SendCount][2] = {
    {"verticalLayout_44", "horizontalLayout_45"}, {"verticalLayout_37", "horizontalLayout_39"},
    {"verticalLayout_45", "horizontalLayout_46"}, {"verticalLayout_60", "horizontalLayout_61"},
    {"verticalLayout_39", "horizontalLayout_41"}, {"verticalLayout_40", "horizontalLayout_42"},
    {"verticalLayout_42", "horizontalLayout_43"}, {"verticalLayout_43", "horizontalLayout_44"},
};

template <typename L>
L *findLayout(QWidget *root, const char *name)
{
    return root->findChild<L *>(QString::fromLatin1(name));
}

} // namespace

// Order matters here: the title part supplies verticalLayout_3, the scroll contents supply parent
// and row for the panels, and texts, start tab and slot connections need the finished widgets.
void Ui_SlaveEFF_View::setupUi(QWidget *SlaveEFF_View)
{
    if (SlaveEFF_View->objectName().isEmpty())
        SlaveEFF_View->setObjectName(QStringLiteral("SlaveEFF_View"));
    SlaveEFF_View->resize(893, 380);
    SlaveEFF_View->setMinimumSize(690, 380);
    SlaveEFF_View->setMaximumSize(Unbounded, 380);

    setupTitleAndBar(SlaveEFF_View);

    scrollArea = make<QScrollArea>(SlaveEFF_View, "scrollArea");
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setMaximumSize(Unbounded, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // Only a starting size: with setWidgetResizable the area sizes the contents itself, down to
    // the minimum height set next.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 2288, 276));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    horizontalLayout_24 = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    // setupSends appends its own frame to the row, while setupEffectPanel returns a widget that is
    // added here. Panels stand in the order they are added, so swapping the calls swaps the
    // panels.
    setupEffectEq(*this, scrollAreaWidgetContents, horizontalLayout_24, 275);
    setupSends();
    horizontalLayout_24->addWidget(setupEffectPanel(*this, scrollAreaWidgetContents, slaveEffectPanel()));
    // Second names for widgets that other members point to. They are plain pointer copies, so they
    // come after the panel setup and would not follow a later change of the originals.
    layoutWidget = distortionWidget;
    layoutWidget1 = wahWahWidget;
    layoutWidget2 = pitchWidget;
    layoutWidget3 = modeRowWidget;
    layoutWidget4 = blockGridWidget;

    // The contents already have their layout at this point; one set after setWidget could leave
    // them invisible. The area owns the widget from here on.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_3->addWidget(scrollArea);

    retranslateUi(SlaveEFF_View);
    // Starts on the fifth tab, counted from 0. Set before the connections by name, so those slots
    // do not see this change.
    tabWidget->setCurrentIndex(4);
    QMetaObject::connectSlotsByName(SlaveEFF_View);
}

// Creates the main vertical layout and its first two rows. With the scroll area, margins and
// spacing they need 5 + 30 + 2 + 36 + 2 + 295 + 2 = 372 of the page's 380 pixels, so a row can
// grow by 8 at most.
void Ui_SlaveEFF_View::setupTitleAndBar(QWidget *page)
{
    verticalLayout_3 = named(new QVBoxLayout(page), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    verticalLayout = named(new QVBoxLayout(), "verticalLayout");
    verticalLayout->setSpacing(10);
    // Addresses of the members let two loops create the six lines: 0 to 2 stand before the title,
    // 3 to 5 after it. Three lines of 3 with two gaps of 10 take 29 pixels, within the title's
    // height of 30.
    QFrame **lines[6] = {&line_3, &line_4, &line_5, &line_6, &line_7, &line_8};
    const char *lineNames[6] = {"line_3", "line_4", "line_5", "line_6", "line_7", "line_8"};
    for (int i = 0; i < 3; ++i) {
        *lines[i] = separator(page, lineNames[i]);
        verticalLayout->addWidget(*lines[i]);
    }
    horizontalLayout->addLayout(verticalLayout);
    label_title = FormKit::label(page, "label_title");
    fixSize(label_title, 150, 30);
    label_title->setFont(boldFont(12, "方正兰亭黑简体"));
    label_title->setStyleSheet(S::sheet(S::styleWhiteTitleLabel));
    label_title->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_title);
    verticalLayout_2 = named(new QVBoxLayout(), "verticalLayout_2");
    verticalLayout_2->setSpacing(10);
    for (int i = 3; i < 6; ++i) {
        *lines[i] = separator(page, lineNames[i]);
        verticalLayout_2->addWidget(*lines[i]);
    }
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    frame = panel(page, "frame");
    frame->setMinimumSize(0, 36);
    frame->setMaximumSize(Unbounded, 36);
    horizontalLayout_25 = named(new QHBoxLayout(frame), "horizontalLayout_25");
    horizontalLayout_25->setSpacing(10);
    horizontalLayout_25->setContentsMargins(10, 0, 10, 0);
    buttonBarSpacer = new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_25->addItem(buttonBarSpacer);
    toolButton_ToPFLS_SW = button(frame, "toolButton_ToPFLS_SW", 75, 30, S::sheet(S::stylePflButton));
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHorizontalStretch(0);
    fixed.setVerticalStretch(0);
    // setSizePolicy replaces the whole policy, so the button's own height-for-width flag is
    // carried over first.
    fixed.setHeightForWidth(toolButton_ToPFLS_SW->sizePolicy().hasHeightForWidth());
    toolButton_ToPFLS_SW->setSizePolicy(fixed);
    toolButton_ToPFLS_SW->setArrowType(Qt::NoArrow);
    horizontalLayout_25->addWidget(toolButton_ToPFLS_SW);
    toolButton_Expand = button(frame, "toolButton_Expand", 80, 30, S::sheet(S::styleExpandButton));
    horizontalLayout_25->addWidget(toolButton_Expand);
    toolButton_Save = button(frame, "toolButton_Save", 80, 30, S::sheet(S::styleExpandButton));
    horizontalLayout_25->addWidget(toolButton_Save);
    verticalLayout_3->addWidget(frame);
}

// Lays out eight sends in two columns inside a frame of fixed size. scrollAreaWidgetContents and
// horizontalLayout_24 have to exist before the call, as parent and as row.
void Ui_SlaveEFF_View::setupSends()
{
    frame_send = make<QFrame>(scrollAreaWidgetContents, "frame_send");
    fixSize(frame_send, 442, 275);
    frame_send->setStyleSheet(S::stylePanel(QStringLiteral("frame_send")));
    verticalLayout_15 = named(new QVBoxLayout(frame_send), "verticalLayout_15");
    verticalLayout_15->setContentsMargins(5, 5, 5, 5);
    label_T_SEND = FormKit::label(frame_send, "label_T_SEND");
    label_T_SEND->setMinimumSize(0, 30);
    label_T_SEND->setMaximumSize(700, 30);
    panelTitle(label_T_SEND);
    verticalLayout_15->addWidget(label_T_SEND);
    addVSpacer(verticalLayout_15, 20, 8);
    horizontalLayout_38 = named(new QHBoxLayout(), "horizontalLayout_38");
    // Across, two faders of up to 210 with this gap and the frame's margins make 5 + 210 + 5 + 210
    // + 5 = 435, within the frame's 442.
    horizontalLayout_38->setSpacing(5);
    verticalLayout_36 = named(new QVBoxLayout(), "verticalLayout_36");
    verticalLayout_41 = named(new QVBoxLayout(), "verticalLayout_41");
    for (QVBoxLayout *column : {verticalLayout_36, verticalLayout_41}) {
        // All four margins are set together, so left and right are read first and handed back
        // unchanged while top and bottom become 0.
        QMargins m = column->contentsMargins();
        column->setContentsMargins(m.left(), 0, m.right(), 0);
    }

    // These tables hold addresses of members, indexed by send, so that one loop can create the
    // widgets and store them. Their order and that of sendLayouts must agree, entry for entry.
    QLabel **names[SendCount] = {&label_OUT_1, &label_OUT_2, &label_OUT_3, &label_OUT_4,
                                 &label_OUT_5, &label_OUT_6, &label_OUT_7, &label_OUT_8};
    QLabel **levels[SendCount] = {&label_OUT_VOL_1, &label_OUT_VOL_2, &label_OUT_VOL_3, &label_OUT_VOL_4,
                                  &label_OUT_VOL_5, &label_OUT_VOL_6, &label_OUT_VOL_7, &label_OUT_VOL_8};
    DSlider **faders[SendCount] = {&horizontalSlider_OUT_VOL_1, &horizontalSlider_OUT_VOL_2,
                                   &horizontalSlider_OUT_VOL_3, &horizontalSlider_OUT_VOL_4,
                                   &horizontalSlider_OUT_VOL_5, &horizontalSlider_OUT_VOL_6,
                                   &horizontalSlider_OUT_VOL_7, &horizontalSlider_OUT_VOL_8};
    QVBoxLayout **groups[SendCount] = {&verticalLayout_44, &verticalLayout_37, &verticalLayout_45,
                                       &verticalLayout_60, &verticalLayout_39, &verticalLayout_40,
                                       &verticalLayout_42, &verticalLayout_43};
    QHBoxLayout **rows[SendCount] = {&horizontalLayout_45, &horizontalLayout_39, &horizontalLayout_46,
                                     &horizontalLayout_61, &horizontalLayout_41, &horizontalLayout_42,
                                     &horizontalLayout_43, &horizontalLayout_44};
    // Index n counts from 0 but object names from 1, so n = 0 makes label_OUT_1. Passes 0 to 3
    // fill the first column, passes 4, 5 and 7 the second. Pass 6 goes into groups[5], which pass
    // 5 has just stored, so the sends must be handled in rising order.
    for (int n = 0; n < SendCount; ++n) {
        const QByteArray k = QByteArray::number(n + 1);
        QLabel *name = *names[n] = FormKit::label(frame_send, ("label_OUT_" + k).constData(), true);
        name->setMinimumSize(80, 0);
        name->setMaximumSize(80, 20);
        name->setSizeIncrement(0, 0);
        QLabel *level = *levels[n] = FormKit::label(frame_send, ("label_OUT_VOL_" + k).constData(), true);
        level->setMinimumSize(50, 20);
        level->setMaximumSize(160, 20);
        DSlider *fader = *faders[n] =
            slider(frame_send, ("horizontalSlider_OUT_VOL_" + k).constData(), Qt::Horizontal, 0, 250);
        fader->setMinimumSize(100, 20);
        fader->setMaximumSize(210, 20);
        fader->setStyleSheet(S::sheet(S::styleFaderH));
        // Send 7 sits inside the group of send 6, after its fader.
        QBoxLayout *into = n < 4 ? verticalLayout_36 : n == 6 ? *groups[5] : verticalLayout_41;
        *groups[n] = paramRow(into, 1, name, level, nullptr, fader, sendLayouts[n][0], sendLayouts[n][1]);
        *rows[n] = findLayout<QHBoxLayout>(frame_send, sendLayouts[n][1]);
    }
    horizontalLayout_38->addLayout(verticalLayout_36);
    horizontalLayout_38->addLayout(verticalLayout_41);
    verticalLayout_15->addLayout(horizontalLayout_38);
    horizontalLayout_24->addWidget(frame_send);
}

// Can run again for a new language once setupUi is done. It sets the level labels back to a fixed
// text each time, so current levels have to be written again afterwards.
void Ui_SlaveEFF_View::retranslateUi(QWidget *SlaveEFF_View)
{
    SlaveEFF_View->setWindowTitle(QCoreApplication::translate("SlaveEFF_View", "Form"));
    label_title->setText(QCoreApplication::translate("SlaveEFF_View", "效果通道"));
    toolButton_ToPFLS_SW->setText(QCoreApplication::translate("SlaveEFF_View", "从机监听"));
    toolButton_Expand->setText(QCoreApplication::translate("SlaveEFF_View", "扩展"));
    toolButton_Save->setText(QCoreApplication::translate("SlaveEFF_View", "FxSave"));
    label_T_EQ->setText(QCoreApplication::translate("SlaveEFF_View", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("SlaveEFF_View", "开"));
    label_T_HPF->setText(QCoreApplication::translate("SlaveEFF_View", "高通："));
    label_T_LPF->setText(QCoreApplication::translate("SlaveEFF_View", "低通："));
    retranslateEffectEq(*this, Context);
    label_T_SEND->setText(QCoreApplication::translate("SlaveEFF_View", "音量派送"));
    // Each text is a full literal so that the translation tools can collect it; one joined from a
    // number at run time would not be found.
    const QString outNames[SendCount] = {
        QCoreApplication::translate("SlaveEFF_View", "输出1："), QCoreApplication::translate("SlaveEFF_View", "输出2："),
        QCoreApplication::translate("SlaveEFF_View", "输出3："), QCoreApplication::translate("SlaveEFF_View", "输出4："),
        QCoreApplication::translate("SlaveEFF_View", "输出5："), QCoreApplication::translate("SlaveEFF_View", "输出6："),
        QCoreApplication::translate("SlaveEFF_View", "输出7："), QCoreApplication::translate("SlaveEFF_View", "输出8："),
    };
    QLabel *names[SendCount] = {label_OUT_1, label_OUT_2, label_OUT_3, label_OUT_4,
                                label_OUT_5, label_OUT_6, label_OUT_7, label_OUT_8};
    QLabel *levels[SendCount] = {label_OUT_VOL_1, label_OUT_VOL_2, label_OUT_VOL_3, label_OUT_VOL_4,
                                 label_OUT_VOL_5, label_OUT_VOL_6, label_OUT_VOL_7, label_OUT_VOL_8};
    for (int n = 0; n < SendCount; ++n) {
        names[n]->setText(outNames[n]);
        levels[n]->setText(QCoreApplication::translate("SlaveEFF_View", "100Hz"));
    }
    // Takes the same panel description as setupUi, so that the texts fit the widgets built from
    // it.
    retranslateEffectPanel(*this, slaveEffectPanel());
}
