/*
 * Builds the master overview page and gives it its texts. setupUi lets the OverviewStrips builders
 * create the strips, the output stack, the selectors and the main meter, which they record by name
 * in the registry objects. A count check and a lookup by name then tie that registry to the form's
 * members. retranslateUi reaches its widgets partly through members and partly through names it
 * puts together, so it needs both the filled registry and the bound members. A name that does not
 * fit ends in qFatal.
 */
#include "selectviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "dslider.h"
#include "vumeter2.h"

using namespace OverviewStrips;

namespace {

// Lookup and class check in one step: get returns null for an unknown name and also for an object
// that is not a T, and either case aborts here. Callers can use the result without a null check.
template <class T>
T *bound(const Registry &r, const char *name)
{
    T *object = r.get<T>(QLatin1String(name));
    if (!object)
        qFatal("overview form: no %s named '%s'", T::staticMetaObject.className(), name);
    return object;
}

// Each entry of the object list expands to +1, so a list of three would read 0 +1 +1 +1 and give
// 3.
#define UI_SELECTVIEW_COUNT(Type, name) +1
constexpr int kObjectCount = 0 UI_SELECTVIEW_OBJECTS(UI_SELECTVIEW_COUNT);
#undef UI_SELECTVIEW_COUNT

// Selector buttons of the send area, top to bottom.
const SelectorSpec kSelectors[13] = {
    {QStringLiteral("toolButton_MAIN_S"), 40, 50},  {QStringLiteral("toolButton_AUX1_S"), 40, 50},
    {QStringLiteral("toolButton_AUX2_S"), 40, 50},  {QStringLiteral("toolButton_AUX3_S"), 40, 50},
    {QStringLiteral("toolButton_AUX4_S"), 40, 50},  {QStringLiteral("toolButton_AUX5_S"), 40, 50},
    {QStringLiteral("toolButton_AUX6_S"), 40, 50},  {QStringLiteral("toolButton_AUX7_S"), 40, 50},
    {QStringLiteral("toolButton_AUX8_S"), 46, 50},  {QStringLiteral("toolButton_AUX9_S"), 48, 48},
    {QStringLiteral("toolButton_AUX10_S"), 48, 48}, {QStringLiteral("toolButton_AUX11_S"), 48, 48},
    {QStringLiteral("toolButton_AUX12_S"), 48, 48},
};

} // namespace

// Works in three steps: objects through the builders, members from the registry, then texts, start
// page and slot connections. Run it once per form object, since a second run would add the same
// names again, and the registry aborts on duplicates.
void Ui_SelectView::setupUi(QWidget *SelectView)
{
    Registry &r = objects;
    const OverviewFrame frame = buildOverviewFrame(SelectView, QStringLiteral("SelectView"), QSize(2001, 653),
                                                   QStringLiteral("horizontalLayout_3"), QSize(3904, 643), r);
    horizontalLayout_3 = frame.top;
    scrollAreaWidgetContents = frame.contents;
    horizontalLayout = frame.row;

    // The scrolling row: link pairs, stereo and digital, effect returns, DCA groups.
    for (int pair = 1; pair <= 16; ++pair)
        horizontalLayout->addWidget(buildPair(masterInputPair(pair), scrollAreaWidgetContents, r));
    label_13 = buildSeparator(QStringLiteral("label_13"), limits(20, 0, 20, MAX), Policy(), scrollAreaWidgetContents,
                              r);
    horizontalLayout->addWidget(label_13);
    for (int i = 0; i < 3; ++i)
        horizontalLayout->addWidget(buildStrip(masterStereoStrip(i), scrollAreaWidgetContents, r));
    for (int i = 0; i < 4; ++i)
        horizontalLayout->addWidget(buildStrip(masterEffectStrip(i), scrollAreaWidgetContents, r));
    // Unlike the first separator this one has only a minimum width: the -1 pair is an invalid
    // maximum size, which keeps Qt's default.
    label = buildSeparator(QStringLiteral("label"), limits(20, 0, -1, -1),
                           policy(QSizePolicy::Minimum, QSizePolicy::Minimum), scrollAreaWidgetContents, r);
    horizontalLayout->addWidget(label);
    for (int i = 0; i < 8; ++i)
        horizontalLayout->addWidget(buildStrip(masterDcaStrip(i), scrollAreaWidgetContents, r));
    // Must follow the last strip, because it closes the row with the expanding spacer. It also
    // puts the scroll area into the top layout, so it has to run before the output side is added
    // after it.
    horizontalSpacer = finishStripArea(frame);

    // The output stack (main bus on page 0, the twelve buses after it), the
    // bus selectors and the main meter.
    QVector<StackPageSpec> pages{masterMainPage()};
    // Gives 13 pages in all, with bus n at index n.
    for (int page = 1; page <= 12; ++page)
        pages.append(masterBusPage(page));
    SelectorColumnSpec selectors;
    selectors.contentsSize = QSize(48, 429);
    // kSelectors runs in the same order as the pages: MAIN first, then AUX1 to AUX12.
    selectors.buttons = QVector<SelectorSpec>(std::begin(kSelectors), std::end(kSelectors));
    // The spacer comes back through a pointer because a QSpacerItem is not a QObject and cannot be
    // held in the registry.
    horizontalLayout_3->addLayout(buildOutputSide(pages, selectors, SelectView, r, &verticalSpacer));

    // Every built object to its member.
    if (r.names().size() != kObjectCount)
        qFatal("overview form: %d objects built, %d members", int(r.names().size()), kObjectCount);
// Turns an entry (QLabel, label_13) into a lookup of the object "label_13" for the member
// label_13, so both names must be the same. Registry names are unique, so the equal count above
// plus a successful lookup for every entry leaves no built object without a member.
#define UI_SELECTVIEW_BIND(Type, name) name = bound<Type>(r, #name);
    UI_SELECTVIEW_OBJECTS(UI_SELECTVIEW_BIND)
#undef UI_SELECTVIEW_BIND

    retranslateUi(SelectView);
    // Index 12 is the last page, bus 12. Choosing it before the slots are connected by name keeps
    // this change from reaching them.
    stackedWidget->setCurrentIndex(12);
    QMetaObject::connectSlotsByName(SelectView);
}

namespace {

// Titles of the strips, by strip.
const char *const kInputTitles[32] = {
    QT_TRANSLATE_NOOP("SelectView", "通道1"), QT_TRANSLATE_NOOP("SelectView", "通道2"), QT_TRANSLATE_NOOP("SelectView", "通道3"), QT_TRANSLATE_NOOP("SelectView", "通道4"), QT_TRANSLATE_NOOP("SelectView", "通道5"), QT_TRANSLATE_NOOP("SelectView", "通道6"),
    QT_TRANSLATE_NOOP("SelectView", "通道7"), QT_TRANSLATE_NOOP("SelectView", "通道8"), QT_TRANSLATE_NOOP("SelectView", "通道9"), QT_TRANSLATE_NOOP("SelectView", "通道10"), QT_TRANSLATE_NOOP("SelectView", "通道11"), QT_TRANSLATE_NOOP("SelectView", "通道12"),
    QT_TRANSLATE_NOOP("SelectView", "通道13"), QT_TRANSLATE_NOOP("SelectView", "通道14"), QT_TRANSLATE_NOOP("SelectView", "通道15"), QT_TRANSLATE_NOOP("SelectView", "通道16"), QT_TRANSLATE_NOOP("SelectView", "通道17"), QT_TRANSLATE_NOOP("SelectView", "通道18"),
    QT_TRANSLATE_NOOP("SelectView", "通道19"), QT_TRANSLATE_NOOP("SelectView", "通道20"), QT_TRANSLATE_NOOP("SelectView", "通道21"), QT_TRANSLATE_NOOP("SelectView", "通道22"), QT_TRANSLATE_NOOP("SelectView", "通道23"), QT_TRANSLATE_NOOP("SelectView", "通道24"),
    QT_TRANSLATE_NOOP("SelectView", "通道25"), QT_TRANSLATE_NOOP("SelectView", "通道26"), QT_TRANSLATE_NOOP("SelectView", "通道27"), QT_TRANSLATE_NOOP("SelectView", "通道28"), QT_TRANSLATE_NOOP("SelectView", "通道29"), QT_TRANSLATE_NOOP("SelectView", "通道30"),
    QT_TRANSLATE_NOOP("SelectView", "通道31"), QT_TRANSLATE_NOOP("SelectView", "通道32"),
};
// Strip titles, at bus number less one; the selector buttons take kSelectorTexts instead.
const char *const kBusTitles[12] = {
    QT_TRANSLATE_NOOP("SelectView", "编组1"), QT_TRANSLATE_NOOP("SelectView", "编组2"), QT_TRANSLATE_NOOP("SelectView", "编组3"), QT_TRANSLATE_NOOP("SelectView", "编组4"), QT_TRANSLATE_NOOP("SelectView", "编组5"), QT_TRANSLATE_NOOP("SelectView", "编组6"),
    QT_TRANSLATE_NOOP("SelectView", "编组7"), QT_TRANSLATE_NOOP("SelectView", "编组8"), QT_TRANSLATE_NOOP("SelectView", "编组9"), QT_TRANSLATE_NOOP("SelectView", "编组10"), QT_TRANSLATE_NOOP("SelectView", "编组11"), QT_TRANSLATE_NOOP("SelectView", "编组12"),
};
const char *const kSelectorTexts[12] = {
    QT_TRANSLATE_NOOP("SelectView", "辅1"), QT_TRANSLATE_NOOP("SelectView", "辅2"), QT_TRANSLATE_NOOP("SelectView", "辅3"), QT_TRANSLATE_NOOP("SelectView", "辅4"), QT_TRANSLATE_NOOP("SelectView", "辅5"), QT_TRANSLATE_NOOP("SelectView", "辅6"),
    QT_TRANSLATE_NOOP("SelectView", "辅7"), QT_TRANSLATE_NOOP("SelectView", "辅8"), QT_TRANSLATE_NOOP("SelectView", "辅9"), QT_TRANSLATE_NOOP("SelectView", "辅10"), QT_TRANSLATE_NOOP("SelectView", "辅11"), QT_TRANSLATE_NOOP("SelectView", "辅12"),
};
const char *const kDcaTitles[8] = {
    QT_TRANSLATE_NOOP("SelectView", "DCA1"), QT_TRANSLATE_NOOP("SelectView", "DCA2"), QT_TRANSLATE_NOOP("SelectView", "DCA3"), QT_TRANSLATE_NOOP("SelectView", "DCA4"),
    QT_TRANSLATE_NOOP("SelectView", "DCA5"), QT_TRANSLATE_NOOP("SelectView", "DCA6"), QT_TRANSLATE_NOOP("SelectView", "DCA7"), QT_TRANSLATE_NOOP("SelectView", "DCA8"),
};
const char *const kEffectTitles[4] = {
    QT_TRANSLATE_NOOP("SelectView", "效果1"), QT_TRANSLATE_NOOP("SelectView", "效果2"), QT_TRANSLATE_NOOP("SelectView", "效果3"), QT_TRANSLATE_NOOP("SelectView", "效果4"),
};
const char *const kStereoTitles[2] = {
    QT_TRANSLATE_NOOP("SelectView", "立体声1"), QT_TRANSLATE_NOOP("SelectView", "立体声2"),
};
const char *const kSubTexts[4] = {QT_TRANSLATE_NOOP("SelectView", "S1"), QT_TRANSLATE_NOOP("SelectView", "S2"),
                                  QT_TRANSLATE_NOOP("SelectView", "S3"), QT_TRANSLATE_NOOP("SelectView", "S4")};

// Name endings of the strips with an enter and a mute button, in row order.
QStringList enterEndings()
{
    // Gives 60 endings: 32 inputs, 3 stereo and digital, 4 effects, 8 DCA groups, the main bus and
    // 12 buses.
    QStringList e;
    for (int n = 1; n <= 32; ++n)
        e << QStringLiteral("CH%1").arg(n);
    e << QStringLiteral("ST1") << QStringLiteral("ST2") << QStringLiteral("digital");
    for (int n = 1; n <= 4; ++n)
        e << QStringLiteral("EFF%1").arg(n);
    for (int n = 1; n <= 8; ++n)
        e << QStringLiteral("DCA%1").arg(n);
    e << QStringLiteral("Main");
    for (int n = 1; n <= 12; ++n)
        e << QStringLiteral("AUX%1").arg(n);
    return e;
}

// Name endings of the strips with a PFL button.
QStringList pflEndings()
{
    // Gives 52 endings: the DCA groups are absent, and the digital strip is spelled Digital, not
    // digital as in enterEndings. The case matters, because a registry lookup with the wrong one
    // finds nothing and aborts.
    QStringList e;
    for (int n = 1; n <= 32; ++n)
        e << QStringLiteral("CH%1").arg(n);
    e << QStringLiteral("ST1") << QStringLiteral("ST2") << QStringLiteral("Digital");
    for (int n = 1; n <= 4; ++n)
        e << QStringLiteral("EFF%1").arg(n);
    e << QStringLiteral("Main");
    for (int n = 1; n <= 12; ++n)
        e << QStringLiteral("AUX%1").arg(n);
    return e;
}

// Name endings of the strips with L, R and S1 to S4 assign buttons.
QStringList assignEndings()
{
    // Gives 34 endings. The digital strip is left out because its buttons use two other spellings,
    // DIGITAL for the sides and DIG for S1 to S4; retranslateUi appends those itself.
    QStringList e;
    for (int n = 1; n <= 32; ++n)
        e << QStringLiteral("CH%1").arg(n);
    e << QStringLiteral("ST1") << QStringLiteral("ST2");
    return e;
}

} // namespace

// Can be called again for a new language once setupUi has filled the registry. The last loop also
// empties the line edits and the labels without a fixed text, so a later call wipes what the page
// has written there.
void Ui_SelectView::retranslateUi(QWidget *SelectView)
{
    const Registry &r = objects;
    auto labelNamed = [&r](const QString &name) { return bound<QLabel>(r, qPrintable(name)); };
    auto button = [&r](const QString &name) { return bound<QToolButton>(r, qPrintable(name)); };
    // The tables hold source strings marked by QT_TRANSLATE_NOOP. The context here has to equal
    // the one in those marks, or the untranslated source comes back.
    auto translated = [](const char *source) { return QCoreApplication::translate("SelectView", source); };

    SelectView->setWindowTitle(QCoreApplication::translate("SelectView", "Form"));

    for (int n = 1; n <= 32; ++n) {
        const QString c = QStringLiteral("CH%1").arg(n);
        labelNamed(QStringLiteral("label_T_") + c)->setText(translated(kInputTitles[n - 1]));
        button(QStringLiteral("toolButton_48V_") + c)->setText(QCoreApplication::translate("SelectView", "48V"));
    }
    label_T_ST1->setText(translated(kStereoTitles[0]));
    label_T_ST2->setText(translated(kStereoTitles[1]));
    label_T_Digital->setText(QCoreApplication::translate("SelectView", "数字通道"));
    QLabel *const effectTitles[4] = {label_T_Fx1, label_T_Fx2, label_T_Fx3, label_T_Fx4};
    for (int i = 0; i < 4; ++i)
        effectTitles[i]->setText(translated(kEffectTitles[i]));
    // The label of the first DCA title is named label_T_Fx4_2, outside the DCA pattern, so the
    // loop starts at 2.
    label_T_Fx4_2->setText(translated(kDcaTitles[0]));
    for (int i = 2; i <= 8; ++i)
        labelNamed(QStringLiteral("label_T_DCA%1").arg(i))->setText(translated(kDcaTitles[i - 1]));
    label_T_MAIN->setText(QCoreApplication::translate("SelectView", "主输出"));
    for (int i = 1; i <= 12; ++i) {
        labelNamed(QStringLiteral("label_T_AUX%1").arg(i))->setText(translated(kBusTitles[i - 1]));
        button(QStringLiteral("toolButton_AUX%1_S").arg(i))->setText(translated(kSelectorTexts[i - 1]));
    }
    toolButton_MAIN_S->setText(QCoreApplication::translate("SelectView", "主"));

    for (const QString &e : enterEndings()) {
        button(QStringLiteral("toolButton_enter_") + e)->setText(QCoreApplication::translate("SelectView", "进入"));
        button(QStringLiteral("toolButton_mute_") + e)->setText(QCoreApplication::translate("SelectView", "静音"));
    }
    for (const QString &e : pflEndings())
        button(QStringLiteral("toolButton_PFL_") + e)->setText(QCoreApplication::translate("SelectView", "监听"));
    for (int i = 1; i <= 8; ++i)
        button(QStringLiteral("toolButton_Clear_DCA%1").arg(i))
            ->setText(QCoreApplication::translate("SelectView", "清除"));

    // Pan labels and assign buttons.
    QStringList panLabels;
    for (const QString &e : assignEndings())
        panLabels << QStringLiteral("label_%1_PAN").arg(e);
    panLabels << QStringLiteral("label_DIGITAL_PAN") << QStringLiteral("label_MAIN_PAN");
    for (const QString &name : panLabels)
        labelNamed(name)->setText(QCoreApplication::translate("SelectView", "L"));
    QStringList sides = assignEndings();
    sides << QStringLiteral("DIGITAL");
    for (int i = 1; i <= 12; ++i)
        sides << QStringLiteral("SUB%1").arg(i);
    for (const QString &e : sides) {
        button(QStringLiteral("toolButton_%1_L").arg(e))->setText(QCoreApplication::translate("SelectView", "L"));
        button(QStringLiteral("toolButton_%1_R").arg(e))->setText(QCoreApplication::translate("SelectView", "R"));
    }
    QStringList subs = assignEndings();
    subs << QStringLiteral("DIG");
    // 35 strips with four buttons each, 140 in all; CH5 with k = 2 gives toolButton_CH5_SUB2.
    for (const QString &e : subs) {
        for (int k = 1; k <= 4; ++k)
            button(QStringLiteral("toolButton_%1_SUB%2").arg(e).arg(k))->setText(translated(kSubTexts[k - 1]));
    }
    for (int n = 1; n <= 16; ++n)
        labelNamed(QStringLiteral("label_Link_%1").arg(n))->setText(QCoreApplication::translate("SelectView", "LINK"));

    // Fields the page fills from the store, and the empty labels.
    for (const QString &name : r.names()) {
        // Sorted by class: layouts and buttons match none of the branches and stay as they are.
        QObject *object = r.find(name);
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            edit->setText(QString());
        } else if (auto *bar = qobject_cast<QProgressBar *>(object)) {
            bar->setFormat(QString());
        } else if (auto *text = qobject_cast<QLabel *>(object)) {
            // Spares the labels that were given a text above: label_T_ST1, label_Link_3 and
            // label_CH5_PAN keep theirs, while a separator such as label_13 is emptied. A new
            // label with a fixed text must fit one of these patterns, or it is blanked here.
            if (!name.startsWith(QLatin1String("label_T_")) && !name.startsWith(QLatin1String("label_Link_"))
                && !name.endsWith(QLatin1String("_PAN")))
                text->setText(QString());
        }
    }
}
