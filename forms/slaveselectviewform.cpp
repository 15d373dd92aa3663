/*
 * Builds the slave overview form from tables of object names. For each strip a function maps roles
 * to names, a shared builder turns the resulting spec into widgets, and the widgets are recorded
 * by name in the registry held in objects. setupUi then copies every registered object into the
 * member of the same name and stops the program if names, classes or counts disagree.
 * retranslateUi finds the regularly named widgets through that same registry, so it depends on
 * setupUi having run.
 */
#include "slaveselectviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <iterator>
#include <type_traits>
#include <variant>

#include "dslider.h"
#include "vumeter2.h"

using namespace OverviewStrips;

namespace {

// The member table as data: object name and member, one entry per object.
using Form = Ui_Slaveselectview;
using MemberPtr =
    std::variant<QHBoxLayout *Form::*, QVBoxLayout *Form::*, QGridLayout *Form::*, QWidget *Form::*, QFrame *Form::*,
                 QLabel *Form::*, QToolButton *Form::*, QScrollArea *Form::*, QStackedWidget *Form::*,
                 QProgressBar *Form::*, DSlider *Form::*, Vumeter2 *Form::*>;
// Pairs an object name with a pointer to the member that will hold it. The variant remembers the
// member's class, which lets one table cover twelve widget and layout types.
struct Member {
    const char *name;
    MemberPtr member;
};
#define UI_SLAVESELECTVIEW_ENTRY(Type, name) {#name, &Form::name},
// Generated from the object list, with the string and the member pointer made from the same token,
// so the two cannot drift apart. A member whose class is not among the alternatives of MemberPtr
// fails to compile.
const Member kMembers[] = {UI_SLAVESELECTVIEW_OBJECTS(UI_SLAVESELECTVIEW_ENTRY)};
#undef UI_SLAVESELECTVIEW_ENTRY

// Looks up an object that has to exist. qFatal ends the program when the lookup gives null, so
// callers use the result without a check of their own. A typing error in a name table therefore
// shows up as soon as the form is built.
template <class T>
T *bound(const Registry &r, const QString &name)
{
    T *object = r.get<T>(name);
    if (!object)
        qFatal("slave overview form: no %s named '%s'", T::staticMetaObject.className(), qPrintable(name));
    return object;
}

// Input strips 1 .. 16: the names that follow no rule.
struct InputNames {
    const char *frame, *box, *column, *top, *bottom;
};
// Row n - 1 belongs to input n. The numbers inside the names do not follow the input: input 3 uses
// frame_6 and input 4 uses frame_5, so they have to be listed and cannot be computed.
const InputNames kInputs[16] = {
    {"frame_3", "frame_sned", "gridWidget_5", "widget_8", "widget_9"},
    {"frame_4", "frame_sned_2", "gridWidget_3", "widget_4", "widget_5"},
    {"frame_6", "frame_sned_3", "gridWidget_4", "widget_6", "widget_7"},
    {"frame_5", "frame_sned_4", "gridWidget_6", "widget_10", "widget_11"},
    {"frame_8", "frame_sned_5", "gridWidget_7", "widget_12", "widget_13"},
    {"frame_9", "frame_sned_6", "gridWidget_8", "widget_14", "widget_15"},
    {"frame_10", "frame_sned_7", "gridWidget_9", "widget_16", "widget_17"},
    {"frame_11", "frame_sned_8", "gridWidget_10", "widget_18", "widget_19"},
    {"frame_12", "frame_sned_9", "gridWidget_11", "widget_20", "widget_21"},
    {"frame_13", "frame_sned_10", "gridWidget_12", "widget_22", "widget_23"},
    {"frame_14", "frame_sned_11", "gridWidget_13", "widget_24", "widget_25"},
    {"frame_15", "frame_sned_12", "gridWidget_14", "widget_26", "widget_27"},
    {"frame_17", "frame_sned_13", "gridWidget_21", "widget_40", "widget_41"},
    {"frame_25", "frame_sned_14", "gridWidget_22", "widget_42", "widget_43"},
    {"frame_26", "frame_sned_15", "gridWidget_23", "widget_44", "widget_45"},
    {"frame_29", "frame_sned_16", "gridWidget_34", "widget_52", "widget_53"},
};

// Makes the spec of input n, which must be 1 to 16 because n - 1 indexes kInputs unchecked.
// Regular names are formed from the channel tag, the others come from the table. For n = 3 the tag
// is CH3, the fader is horizontalSlider_CH3 and the frame is frame_6.
StripSpec inputStrip(int n)
{
    const QString c = QStringLiteral("CH%1").arg(n);
    const InputNames &t = kInputs[n - 1];
    // Captures c, t and n by reference, so the function may be called only while inputStrip is
    // still running.
    const Names names = [&](Role role) -> QString {
        switch (role) {
        case Role::Frame: return QLatin1String(t.frame);
        case Role::Layout: return QStringLiteral("verticalLayout_") + c;
        case Role::Title: return QStringLiteral("label_T_") + c;
        case Role::Enter: return QStringLiteral("toolButton_enter_") + c;
        case Role::Mute: return QStringLiteral("toolButton_mute_") + c;
        case Role::Pfl: return QStringLiteral("toolButton_PFL_") + c;
        case Role::Phantom: return QStringLiteral("toolButton_48V_") + c;
        case Role::Box: return QLatin1String(t.box);
        case Role::BoxLayout: return QStringLiteral("verticalLayout_%1_Send").arg(c);
        case Role::Row1: return QStringLiteral("horizontalLayout_%1_S12").arg(c);
        case Role::Row2: return QStringLiteral("horizontalLayout_%1_S34").arg(c);
        case Role::Row3: return QStringLiteral("horizontalLayout_%1_S56").arg(c);
        case Role::Row4: return QStringLiteral("horizontalLayout_%1_S78").arg(c);
        case Role::Sub1: return QStringLiteral("toolButton_%1_SUB1").arg(c);
        case Role::Sub2: return QStringLiteral("toolButton_%1_SUB2").arg(c);
        case Role::Sub3: return QStringLiteral("toolButton_%1_SUB3").arg(c);
        case Role::Sub4: return QStringLiteral("toolButton_%1_SUB4").arg(c);
        case Role::Sub5: return QStringLiteral("toolButton_%1_SUB5").arg(c);
        case Role::Sub6: return QStringLiteral("toolButton_%1_SUB6").arg(c);
        case Role::Sub7: return QStringLiteral("toolButton_%1_SUB7").arg(c);
        case Role::Sub8: return QStringLiteral("toolButton_%1_SUB8").arg(c);
        case Role::Level: return QStringLiteral("label_") + c;
        case Role::Grid: return QStringLiteral("gridLayout_%1_Fader").arg(c);
        case Role::Fader: return QStringLiteral("horizontalSlider_") + c;
        case Role::LeftColumn: return QLatin1String(t.column);
        case Role::LeftGrid: return QStringLiteral("gridLayout_%1_Meter").arg(c);
        case Role::LeftTop: return QLatin1String(t.top);
        // Meters count from 0 while strips count from 1: input 1 owns vumeter_in_L_0 and input 16
        // owns vumeter_in_L_15.
        case Role::LeftMeter: return QStringLiteral("vumeter_in_L_%1").arg(n - 1);
        case Role::LeftBottom: return QLatin1String(t.bottom);
        // Roles without a name on an input strip, such as Placeholder and the Right ones, give a
        // null string.
        default: return QString();
        }
    };
    StripSpec s = slaveInputStrip(names);
    // Inputs 1 and 2 start with looks of their own.
    if (n == 1) {
        // The looks are replaced in the finished spec, before buildStrip reads it. Input 2 changes
        // only its mute button, and inputs 3 to 16 keep what slaveInputStrip chose.
        s.mute.look = QLatin1String(Looks::darkMute);
        s.pfl.look = QLatin1String(Looks::darkPfl);
        s.phantom.look = QLatin1String(Looks::darkPhantom);
    } else if (n == 2) {
        s.mute.look = QLatin1String(Looks::clearMute);
    }
    return s;
}

// The digital strip and the two effect returns, by role.
const Role kReturnRoles[] = {
    Role::Frame, Role::Layout, Role::Title, Role::Enter, Role::Mute, Role::Pfl, Role::Placeholder, Role::Box,
    Role::BoxLayout, Role::Level, Role::Grid, Role::Fader,
    Role::RightColumn, Role::RightGrid, Role::RightTop, Role::RightMeter, Role::RightBottom,
    Role::LeftColumn, Role::LeftGrid, Role::LeftTop, Role::LeftMeter, Role::LeftBottom,
};
// Column k names the object for kReturnRoles[k], so both tables must be edited together and in the
// same order. In row 0, index 15 is RightMeter with vumeter_in_R_1 and index 20 is LeftMeter with
// vumeter_in_L_16. The left meters thus continue the numbering after the sixteen inputs, which end
// at 15.
const char *const kReturnNames[3][std::size(kReturnRoles)] = {
    {"frame_18", "verticalLayout_21", "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital",
     "toolButton_PFL_Digital", "label_18", "frame_sned_34", "verticalLayout_138", "label_digital", "gridLayout_27",
     "horizontalSlider_Digital", "gridWidget_16", "gridLayout_31", "widget_30", "vumeter_in_R_1", "widget_31",
     "gridWidget_31", "gridLayout_53", "widget_62", "vumeter_in_L_16", "widget_63"},
    {"frame_20", "verticalLayout_25", "label_T_Fx1", "toolButton_enter_EFF1", "toolButton_mute_EFF1",
     "toolButton_PFL_EFF1", "label_32", "frame_sned_35", "verticalLayout_139", "label_EFF1", "gridLayout_28",
     "horizontalSlider_EFF1", "gridWidget_17", "gridLayout_32", "widget_32", "vumeter_in_R_2", "widget_33",
     "gridWidget_32", "gridLayout_54", "widget_64", "vumeter_in_L_17", "widget_65"},
    {"frame_21", "verticalLayout_62", "label_T_Fx2", "toolButton_enter_EFF2", "toolButton_mute_EFF2",
     "toolButton_PFL_EFF2", "label_33", "frame_sned_36", "verticalLayout_141", "label_EFF2", "gridLayout_29",
     "horizontalSlider_EFF2", "gridWidget_18", "gridLayout_33", "widget_34", "vumeter_in_R_3", "widget_35",
     "gridWidget_33", "gridLayout_55", "widget_66", "vumeter_in_L_18", "widget_67"},
};

// Index 0 is the digital strip, with its send rows; 1 and 2 the effect returns.
StripSpec returnStrip(int i)
{
    // Searches the common roles first and falls through to the send rows only if the role is not
    // in the table. The index is captured by value.
    const Names names = [i](Role role) -> QString {
        for (std::size_t k = 0; k < std::size(kReturnRoles); ++k) {
            if (kReturnRoles[k] == role)
                return QLatin1String(kReturnNames[i][k]);
        }
        // The effect returns have no send rows or send buttons, so for them each remaining role is
        // nameless.
        if (i != 0)
            return QString();
        switch (role) {
        case Role::Row1: return QStringLiteral("horizontalLayout_150");
        case Role::Row2: return QStringLiteral("horizontalLayout_151");
        case Role::Row3: return QStringLiteral("horizontalLayout_152");
        case Role::Row4: return QStringLiteral("horizontalLayout_153");
        // The DIG tag in these names is the prefix that retranslateUi passes to sends, so the two
        // must stay equal.
        case Role::Sub1: return QStringLiteral("toolButton_DIG_SUB1");
        case Role::Sub2: return QStringLiteral("toolButton_DIG_SUB2");
        case Role::Sub3: return QStringLiteral("toolButton_DIG_SUB3");
        case Role::Sub4: return QStringLiteral("toolButton_DIG_SUB4");
        case Role::Sub5: return QStringLiteral("toolButton_DIG_SUB5");
        case Role::Sub6: return QStringLiteral("toolButton_DIG_SUB6");
        case Role::Sub7: return QStringLiteral("toolButton_DIG_SUB7");
        case Role::Sub8: return QStringLiteral("toolButton_DIG_SUB8");
        default: return QString();
        }
    };
    return slaveReturnStrip(names);
}

// Output pages 1 .. 8: the names that follow no rule.
struct OutputNames {
    const char *pageLayout, *frame, *layout, *grid, *column, *columnGrid, *top, *bottom;
};
// Row k - 1 belongs to output k, whatever the numbers in the names suggest: output 3 uses
// verticalLayout_51 and output 4 uses verticalLayout_50.
const OutputNames kOutputs[8] = {
    {"verticalLayout_46", "frame_23", "verticalLayout_26", "gridLayout_35", "gridWidget_20", "gridLayout_36",
     "widget_38", "widget_39"},
    {"verticalLayout_47", "frame_24", "verticalLayout_27", "gridLayout_42", "gridWidget_26", "gridLayout_43",
     "widget_50", "widget_51"},
    {"verticalLayout_51", "frame_27", "verticalLayout_30", "gridLayout_45", "gridWidget_27", "gridLayout_46",
     "widget_54", "widget_55"},
    {"verticalLayout_50", "frame_28", "verticalLayout_31", "gridLayout_47", "gridWidget_28", "gridLayout_48",
     "widget_56", "widget_57"},
    {"verticalLayout_19", "frame_51", "verticalLayout_42", "gridLayout_49", "gridWidget_29", "gridLayout_50",
     "widget_58", "widget_59"},
    {"verticalLayout_4", "frame_52", "verticalLayout_140", "gridLayout_51", "gridWidget_30", "gridLayout_52",
     "widget_60", "widget_61"},
    {"verticalLayout_76", "frame_63", "verticalLayout_5", "gridLayout_106", "gridWidget_58", "gridLayout_107",
     "widget_167", "widget_170"},
    {"verticalLayout_3", "frame_65", "verticalLayout_145", "gridLayout_81", "gridWidget_47", "gridLayout_82",
     "widget_92", "widget_93"},
};

// Makes the spec of the stack page for output k, which must be 1 to 8 because the table is indexed
// unchecked. For k = 7 the tag is SUB7, the row is kOutputs[6], and the meters are vumeter_out_L_6
// and vumeter_out_R_6.
StackPageSpec outputPage(int k)
{
    const QString o = QStringLiteral("SUB%1").arg(k);
    const OutputNames &t = kOutputs[k - 1];
    const bool second = k == 7;   // output 7 carries a second meter
    // Holds references to locals, so it must not be called after outputPage has returned.
    const Names names = [&](Role role) -> QString {
        switch (role) {
        case Role::Page: return QStringLiteral("page_") + o;
        case Role::PageLayout: return QLatin1String(t.pageLayout);
        case Role::Frame: return QLatin1String(t.frame);
        case Role::Layout: return QLatin1String(t.layout);
        case Role::Title: return QStringLiteral("label_T_") + o;
        case Role::Enter: return QStringLiteral("toolButton_enter_") + o;
        case Role::Mute: return QStringLiteral("toolButton_mute_") + o;
        case Role::Pfl: return QStringLiteral("toolButton_PFL_") + o;
        case Role::Level: return QStringLiteral("label_") + o;
        case Role::Grid: return QLatin1String(t.grid);
        case Role::Fader: return QStringLiteral("horizontalSlider_") + o;
        case Role::LeftColumn: return QLatin1String(t.column);
        case Role::LeftGrid: return QLatin1String(t.columnGrid);
        case Role::LeftTop: return QLatin1String(t.top);
        case Role::LeftMeter: return QStringLiteral("vumeter_out_L_%1").arg(k - 1);
        case Role::LeftBottom: return QLatin1String(t.bottom);
        // The five Right roles have names on page 7 alone; on the other pages they give a null
        // string.
        case Role::RightColumn: return second ? QStringLiteral("gridWidget_59") : QString();
        case Role::RightGrid: return second ? QStringLiteral("gridLayout_108") : QString();
        case Role::RightTop: return second ? QStringLiteral("widget_172") : QString();
        case Role::RightMeter: return second ? QStringLiteral("vumeter_out_R_6") : QString();
        case Role::RightBottom: return second ? QStringLiteral("widget_173") : QString();
        default: return QString();
        }
    };
    return slaveOutputPage(names);
}

} // namespace

// Runs in a fixed order: build all objects into the registry, bind them to the members, set the
// texts, then connect the slots. Each stage relies on the one before it.
void Ui_Slaveselectview::setupUi(QWidget *Slaveselectview)
{
    Registry &r = objects;
    const OverviewFrame frame =
        buildOverviewFrame(Slaveselectview, QStringLiteral("Slaveselectview"), QSize(1321, 653),
                           QStringLiteral("horizontalLayout_7"), QSize(1586, 639), r);
    // These three are assigned by hand because the steps below use them before the binding loop
    // has run.
    horizontalLayout_7 = frame.top;
    scrollAreaWidgetContents = frame.contents;
    horizontalLayout = frame.row;
    scrollAreaWidgetContents->setMinimumSize(QSize(0, 0));
    scrollAreaWidgetContents->setMaximumSize(QSize(MAX, MAX));

    // The scrolling row: inputs, divider, digital strip, effect returns.
    for (int n = 1; n <= 16; ++n)
        horizontalLayout->addWidget(buildStrip(inputStrip(n), scrollAreaWidgetContents, r));
    // Assigned directly since it is added to the row at once. Its place between the loops puts it
    // after input 16 and before the digital strip.
    label_13 = buildSeparator(QStringLiteral("label_13"), limits(20, 0, 20, MAX), Policy(), scrollAreaWidgetContents,
                              r);
    horizontalLayout->addWidget(label_13);
    for (int i = 0; i < 3; ++i)
        horizontalLayout->addWidget(buildStrip(returnStrip(i), scrollAreaWidgetContents, r));
    // Kept straight from the return value, because a QSpacerItem is not a QObject and MemberPtr
    // has no alternative for it. The vertical spacer below is handed back through a pointer for
    // the same reason.
    horizontalSpacer = finishStripArea(frame);

    // The output stack with one output strip on each page, the output
    // selectors and the main meter.
    QVector<StackPageSpec> pages;
    // Output k lands at index k - 1, the same order in which the selector buttons are appended.
    for (int k = 1; k <= 8; ++k)
        pages.append(outputPage(k));
    SelectorColumnSpec selectors;
    selectors.contentsSize = QSize(46, 289);
    // Selectors 7 and 8 get 46 and the first six get 40; the 46 equals the first value of
    // contentsSize. retranslateUi looks the buttons up again under these names, such as
    // toolButton_SUB7_S.
    for (int k = 1; k <= 8; ++k)
        selectors.buttons.append({QStringLiteral("toolButton_SUB%1_S").arg(k), k >= 7 ? 46 : 40, 50});
    horizontalLayout_7->addLayout(buildOutputSide(pages, selectors, Slaveselectview, r, &verticalSpacer));

    // Every built object to its member, of the member's class.
    if (std::size_t(r.names().size()) != std::size(kMembers))
        qFatal("slave overview form: %d objects built, %d members", int(r.names().size()), int(std::size(kMembers)));
    // The count test above catches a built object that has no member, and the lookup here catches
    // a member that has no object. A new widget therefore needs both a name in a spec and an entry
    // in the object list.
    for (const Member &m : kMembers) {
        // The lambda is instantiated once for each alternative, and T is read off the member
        // itself. For a QLabel pointer member, T becomes QLabel, so the registry is asked for a
        // QLabel of that name.
        std::visit(
            [this, &r, &m](auto member) {
                using T = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                this->*member = bound<T>(r, QLatin1String(m.name));
            },
            m.member);
    }

    // Comes after the binding because it uses members such as label_T_Digital and the progress
    // bars directly.
    retranslateUi(Slaveselectview);
    // Shows the page of output 1 first.
    stackedWidget->setCurrentIndex(0);
    // Connects slots of the form widget by the names of its children, so it has to follow the
    // naming and building of all of them.
    QMetaObject::connectSlotsByName(Slaveselectview);
}

// Lists every table entry as name and object, in table order. The pointers are read from the
// members at the time of the call, so they are meaningful only after setupUi, and the caller gets
// no ownership.
QVector<QPair<QString, QObject *>> Ui_Slaveselectview::members() const
{
    QVector<QPair<QString, QObject *>> out;
    out.reserve(int(std::size(kMembers)));
    for (const Member &m : kMembers) {
        // The explicit return type is required: std::visit needs the same result type for every
        // alternative, and each member class converts to QObject.
        QObject *object = std::visit([this](auto member) -> QObject * { return this->*member; }, m.member);
        out.append({QLatin1String(m.name), object});
    }
    return out;
}

namespace {

// The macro marks the texts for extraction under the context Slaveselectview and leaves them as
// they are. Entry n - 1 is the title of input n.
const char *const kInputTitles[16] = {
    QT_TRANSLATE_NOOP("Slaveselectview", "通道1"),  QT_TRANSLATE_NOOP("Slaveselectview", "通道2"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道3"),  QT_TRANSLATE_NOOP("Slaveselectview", "通道4"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道5"),  QT_TRANSLATE_NOOP("Slaveselectview", "通道6"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道7"),  QT_TRANSLATE_NOOP("Slaveselectview", "通道8"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道9"),  QT_TRANSLATE_NOOP("Slaveselectview", "通道10"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道11"), QT_TRANSLATE_NOOP("Slaveselectview", "通道12"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道13"), QT_TRANSLATE_NOOP("Slaveselectview", "通道14"),
    QT_TRANSLATE_NOOP("Slaveselectview", "通道15"), QT_TRANSLATE_NOOP("Slaveselectview", "通道16"),
};
// Shared by the sixteen inputs and the digital strip.
const char *const kSendTexts[8] = {
    QT_TRANSLATE_NOOP("Slaveselectview", "S1"), QT_TRANSLATE_NOOP("Slaveselectview", "S2"),
    QT_TRANSLATE_NOOP("Slaveselectview", "S3"), QT_TRANSLATE_NOOP("Slaveselectview", "S4"),
    QT_TRANSLATE_NOOP("Slaveselectview", "S5"), QT_TRANSLATE_NOOP("Slaveselectview", "S6"),
    QT_TRANSLATE_NOOP("Slaveselectview", "S7"), QT_TRANSLATE_NOOP("Slaveselectview", "S8"),
};
const char *const kEffectTitles[2] = {
    QT_TRANSLATE_NOOP("Slaveselectview", "效果1"),
    QT_TRANSLATE_NOOP("Slaveselectview", "效果2"),
};
const char *const kOutputTitles[8] = {
    QT_TRANSLATE_NOOP("Slaveselectview", "输出1"), QT_TRANSLATE_NOOP("Slaveselectview", "输出2"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出3"), QT_TRANSLATE_NOOP("Slaveselectview", "输出4"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出5"), QT_TRANSLATE_NOOP("Slaveselectview", "输出6"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出7"), QT_TRANSLATE_NOOP("Slaveselectview", "输出8"),
};
// The line break puts the number under the word on the narrow buttons. It also makes each text a
// translation key separate from the one-line titles above.
const char *const kSelectorTexts[8] = {
    QT_TRANSLATE_NOOP("Slaveselectview", "输出\n1"), QT_TRANSLATE_NOOP("Slaveselectview", "输出\n2"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出\n3"), QT_TRANSLATE_NOOP("Slaveselectview", "输出\n4"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出\n5"), QT_TRANSLATE_NOOP("Slaveselectview", "输出\n6"),
    QT_TRANSLATE_NOOP("Slaveselectview", "输出\n7"), QT_TRANSLATE_NOOP("Slaveselectview", "输出\n8"),
};

} // namespace

// Sets every text and can be called again after a language change, since it creates nothing.
// Families with regular names are reached by composed names through the registry, the rest through
// their members. A composed name that was not registered ends the program in bound.
void Ui_Slaveselectview::retranslateUi(QWidget *Slaveselectview)
{
    const Registry &r = objects;
    auto labelNamed = [&r](const QString &name) { return bound<QLabel>(r, name); };
    auto button = [&r](const QString &name) { return bound<QToolButton>(r, name); };
    // The argument is a variable, which the extraction tool cannot read, so texts passed here must
    // be marked in the tables above. The context has to be the same in both places.
    auto translated = [](const char *source) { return QCoreApplication::translate("Slaveselectview", source); };
    // Enter, mute and PFL buttons of one strip.
    auto switches = [&](const QString &enter, const QString &mute, const QString &pfl) {
        // Takes three complete names because the strips do not share one pattern for them.
        button(enter)->setText(QCoreApplication::translate("Slaveselectview", "进入"));
        button(mute)->setText(QCoreApplication::translate("Slaveselectview", "静音"));
        button(pfl)->setText(QCoreApplication::translate("Slaveselectview", "监听"));
    };
    // With prefix CH3 this addresses toolButton_CH3_SUB1 to toolButton_CH3_SUB8, the names that
    // inputStrip composed.
    auto sends = [&](const QString &prefix) {
        for (int k = 1; k <= 8; ++k)
            button(QStringLiteral("toolButton_%1_SUB%2").arg(prefix).arg(k))->setText(translated(kSendTexts[k - 1]));
    };

    Slaveselectview->setWindowTitle(QCoreApplication::translate("Slaveselectview", "Form"));

    for (int n = 1; n <= 16; ++n) {
        const QString c = QStringLiteral("CH%1").arg(n);
        labelNamed(QStringLiteral("label_T_") + c)->setText(translated(kInputTitles[n - 1]));
        switches(QStringLiteral("toolButton_enter_") + c, QStringLiteral("toolButton_mute_") + c,
                 QStringLiteral("toolButton_PFL_") + c);
        button(QStringLiteral("toolButton_48V_") + c)->setText(QCoreApplication::translate("Slaveselectview", "48V"));
        sends(c);
        // The level label starts empty, and a repeated call clears whatever it shows at that
        // moment.
        labelNamed(QStringLiteral("label_") + c)->setText(QString());
    }
    label_13->setText(QString());

    label_T_Digital->setText(QCoreApplication::translate("Slaveselectview", "数字通道"));
    // The spelling differs within this strip: digital is lower case for enter and mute but
    // capitalized for PFL. The lookup goes by the exact name, so one common suffix would not work.
    switches(QStringLiteral("toolButton_enter_digital"), QStringLiteral("toolButton_mute_digital"),
             QStringLiteral("toolButton_PFL_Digital"));
    label_18->setText(QString());
    sends(QStringLiteral("DIG"));
    label_digital->setText(QString());

    // The titles end in Fx1 and Fx2 while the buttons end in EFF1 and EFF2, so the labels are
    // taken from members and only the buttons are found by a composed name.
    QLabel *const effectTitles[2] = {label_T_Fx1, label_T_Fx2};
    QLabel *const effectFillers[2] = {label_32, label_33};
    QLabel *const effectLevels[2] = {label_EFF1, label_EFF2};
    for (int i = 0; i < 2; ++i) {
        const QString e = QStringLiteral("EFF%1").arg(i + 1);
        effectTitles[i]->setText(translated(kEffectTitles[i]));
        switches(QStringLiteral("toolButton_enter_") + e, QStringLiteral("toolButton_mute_") + e,
                 QStringLiteral("toolButton_PFL_") + e);
        effectFillers[i]->setText(QString());
        effectLevels[i]->setText(QString());
    }

    for (int k = 1; k <= 8; ++k) {
        const QString o = QStringLiteral("SUB%1").arg(k);
        labelNamed(QStringLiteral("label_T_") + o)->setText(translated(kOutputTitles[k - 1]));
        switches(QStringLiteral("toolButton_enter_") + o, QStringLiteral("toolButton_mute_") + o,
                 QStringLiteral("toolButton_PFL_") + o);
        // Blank at first, like the level labels of the inputs.
        labelNamed(QStringLiteral("label_") + o)->setText(QString());
    }
    for (int k = 1; k <= 8; ++k)
        button(QStringLiteral("toolButton_SUB%1_S").arg(k))->setText(translated(kSelectorTexts[k - 1]));

    // An empty format leaves the six meter segments without the percentage that a QProgressBar
    // would otherwise print.
    for (QProgressBar *segment :
         {progressBar_L3, progressBar_L2, progressBar_L1, progressBar_R3, progressBar_R2, progressBar_R1})
        segment->setFormat(QString());
}
