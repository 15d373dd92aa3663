// Slave overview form: members, the page frame, every strip of the row and of
// the output stack, the output selectors, the main meter, the looks and the
// texts in the source language and through both translations.
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "dslider.h"
#include "platform.h"
#include "slaveselectviewform.h"
#include "formtest.h"
#include "testutil.h"
#include "vumeter2.h"

namespace {

// 16777215 is Qt's QWIDGETSIZE_MAX, the maximum a widget has when none was set, so a size with MAX
// in it means that side is left unbounded.
constexpr int MAX = 16777215;

using zptest::squeeze;

// What one strip of the row must hold.
struct Strip {
    // A strip has either a 48 V button or a filler label. An empty phantom tells strip() to expect
    // the filler in the fifth place of the column.
    QString frame, title, enter, mute, pfl, phantom, filler, box, level, fader;
    // Looks are searched for in a squeezed style sheet, so they must be written without any
    // spaces. These are the common colours; inputStrip() and returnStrip() replace them where a
    // strip differs.
    QString muteLook = QStringLiteral("rgb(229,74,74)");
    QString pflLook = QStringLiteral("rgb(223,223,89)");
    QString phantomLook = QStringLiteral("rgb(120,239,118)");
    QString boxLook = QStringLiteral("rgb(50,50,50)");
    // Must hold an even number of names, since strip() expects size() / 2 rows. Empty means the
    // box is there but holds no buttons.
    QStringList sends;              // SUB1 to SUB8, in rows of two
    // Parallel lists: columns[i] is the holder at grid column i + 1, and meters[i] is the meter
    // inside it.
    QStringList columns, meters;    // meter holders at fader grid column 1, 2
    // Two names per holder: index 2 * i is the filler above meter i, and 2 * i + 1 the one below
    // it.
    QStringList fillers;            // above and below each meter, by holder
    bool rightFirst = false;        // the column-2 holder is created first
    // The default spacing depends on the style, so for -1 strip() only checks that the spacing is
    // not 0.
    int gridSpacing = -1;           // -1: Qt's default
};

// One row per input channel, in the order strip frame, send box, meter holder, filler above,
// filler below. The numbers in the names follow no formula, hence the table. The first column also
// gives the left-to-right order that frame() expects, so the rows must not be sorted by name.
const char *const kInputs[16][5] = {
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

// Builds the expectation for input n, which must be 1 to 16 because n - 1 indexes kInputs. Names
// that follow the channel number are composed, the others are taken from the table.
Strip inputStrip(int n)
{
    const QString c = QStringLiteral("CH%1").arg(n);
    // Column k of this channel's table row: 0 strip frame, 1 send box, 2 meter holder, 3 and 4 the
    // fillers.
    auto t = [n](int k) { return QLatin1String(kInputs[n - 1][k]); };
    Strip s;
    s.frame = t(0);
    s.title = QStringLiteral("label_T_") + c;
    s.enter = QStringLiteral("toolButton_enter_") + c;
    s.mute = QStringLiteral("toolButton_mute_") + c;
    s.pfl = QStringLiteral("toolButton_PFL_") + c;
    s.phantom = QStringLiteral("toolButton_48V_") + c;
    // Channel 1 has its own mute, PFL and 48 V colours and channel 2 its own mute colour. sheets()
    // relies on the same exceptions when it expects these four sheets to be used once each.
    if (n == 1) {
        s.muteLook = QStringLiteral("rgb(83,26,26)");
        s.pflLook = QStringLiteral("rgb(83,83,33)");
        s.phantomLook = QStringLiteral("rgb(41,83,41)");
    } else if (n == 2) {
        s.muteLook = QStringLiteral("rgba(83,26,26,0)");
    }
    s.box = t(1);
    for (int k = 1; k <= 8; ++k)
        s.sends << QStringLiteral("toolButton_%1_SUB%2").arg(c).arg(k);
    s.level = QStringLiteral("label_") + c;
    s.fader = QStringLiteral("horizontalSlider_") + c;
    s.columns << t(2);
    // Meters count from 0 while channels count from 1: input 5 has vumeter_in_L_4.
    s.meters << QStringLiteral("vumeter_in_L_%1").arg(n - 1);
    s.fillers << t(3) << t(4);
    return s;
}

// Builds the expectation for the strips right of the divider: 0 is the digital channel, 1 and 2
// the effect returns. The phantom name stays empty, which makes strip() look for the filler label
// instead of a 48 V button.
Strip returnStrip(int i)
{
    // Indices 0 to 8 are the strip's own parts from frame to fader, 9 to 12 the holder, meter and
    // two fillers of the left meter, and 13 to 16 the same for the right meter. The names are
    // spelled out because they are not regular: the title of the first effect return says Fx1
    // where its buttons say EFF1.
    static const char *const names[3][19] = {
        {"frame_18", "label_T_Digital", "toolButton_enter_digital", "toolButton_mute_digital",
         "toolButton_PFL_Digital", "label_18", "frame_sned_34", "label_digital", "horizontalSlider_Digital",
         "gridWidget_31", "vumeter_in_L_16", "widget_62", "widget_63", "gridWidget_16", "vumeter_in_R_1", "widget_30",
         "widget_31"},
        {"frame_20", "label_T_Fx1", "toolButton_enter_EFF1", "toolButton_mute_EFF1", "toolButton_PFL_EFF1",
         "label_32", "frame_sned_35", "label_EFF1", "horizontalSlider_EFF1", "gridWidget_32", "vumeter_in_L_17",
         "widget_64", "widget_65", "gridWidget_17", "vumeter_in_R_2", "widget_32", "widget_33"},
        {"frame_21", "label_T_Fx2", "toolButton_enter_EFF2", "toolButton_mute_EFF2", "toolButton_PFL_EFF2",
         "label_33", "frame_sned_36", "label_EFF2", "horizontalSlider_EFF2", "gridWidget_33", "vumeter_in_L_18",
         "widget_66", "widget_67", "gridWidget_18", "vumeter_in_R_3", "widget_34", "widget_35"},
    };
    auto n = [i](int k) { return QLatin1String(names[i][k]); };
    Strip s;
    s.frame = n(0);
    s.title = n(1);
    s.enter = n(2);
    s.mute = n(3);
    s.pfl = n(4);
    s.filler = n(5);
    s.box = n(6);
    // Only the digital strip has send buttons. The effect returns keep an empty box with a fully
    // transparent background, so the level label and fader below stay in line with the
    // neighbouring strips.
    if (i == 0) {
        for (int k = 1; k <= 8; ++k)
            s.sends << QStringLiteral("toolButton_DIG_SUB%1").arg(k);
    } else {
        s.boxLook = QStringLiteral("rgba(50,50,50,0)");
    }
    s.level = n(7);
    s.fader = n(8);
    // Order matters: the first holder is expected at grid column 1, the second at column 2, next
    // to the fader at column 0.
    s.columns << n(9) << n(13);
    s.meters << n(10) << n(14);
    s.fillers << n(11) << n(12) << n(15) << n(16);
    s.rightFirst = true;
    s.gridSpacing = 0;
    return s;
}

// Output pages 1 .. 8: page layout, strip frame, meter holder, fillers.
const char *const kOutputs[8][5] = {
    {"verticalLayout_46", "frame_23", "gridWidget_20", "widget_38", "widget_39"},
    {"verticalLayout_47", "frame_24", "gridWidget_26", "widget_50", "widget_51"},
    {"verticalLayout_51", "frame_27", "gridWidget_27", "widget_54", "widget_55"},
    {"verticalLayout_50", "frame_28", "gridWidget_28", "widget_56", "widget_57"},
    {"verticalLayout_19", "frame_51", "gridWidget_29", "widget_58", "widget_59"},
    {"verticalLayout_4", "frame_52", "gridWidget_30", "widget_60", "widget_61"},
    {"verticalLayout_76", "frame_63", "gridWidget_58", "widget_167", "widget_170"},
    {"verticalLayout_3", "frame_65", "gridWidget_47", "widget_92", "widget_93"},
};

// Row, column, row span and column span of w in the grid. A null grid or a widget that is not in
// it gives {-1, -1, 0, 0}, so the caller's comparison fails instead of the test crashing.
QVector<int> cell(QGridLayout *grid, QWidget *w)
{
    int r = -1, c = -1, rs = 0, cs = 0;
    const int index = grid ? grid->indexOf(w) : -1;
    if (index >= 0)
        grid->getItemPosition(index, &r, &c, &rs, &cs);
    return {r, c, rs, cs};
}

// Meter holder: sizes, the grid of fillers and meter, the meter's sizes.
void checkHolder(QWidget *holder, const QString &meter, const QString &top, const QString &bottom)
{
    // The holder is at most 7 pixels wide and its margins take 1 on each side, so the meter gets
    // at most 5, the limit that widths() checks. As in the other check helpers, a failed check
    // returns from this function only; the calling slot goes on but is still reported as failed.
    QCOMPARE(holder->minimumSize(), QSize(0, 240));
    QCOMPARE(holder->maximumSize(), QSize(7, 296));
    auto *grid = qobject_cast<QGridLayout *>(holder->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(grid->contentsMargins(), QMargins(1, 1, 1, 1));
    QCOMPARE(grid->count(), 3);
    // Searching from the holder instead of the page proves that these three sit inside this holder
    // and not in that of another strip.
    auto *m = holder->findChild<Vumeter2 *>(meter);
    auto *above = holder->findChild<QWidget *>(top);
    auto *below = holder->findChild<QWidget *>(bottom);
    QVERIFY2(m && above && below, qPrintable(meter));
    QCOMPARE(cell(grid, above), (QVector<int>{0, 0, 1, 1}));
    QCOMPARE(cell(grid, m), (QVector<int>{1, 0, 1, 1}));
    QCOMPARE(cell(grid, below), (QVector<int>{2, 0, 1, 1}));
    // With the meter's height fixed at 160, the stretches 2 and 1 decide how the rest is shared
    // between the space above and below it.
    QCOMPARE(grid->rowStretch(0), 2);
    QCOMPARE(grid->rowStretch(1), 8);
    QCOMPARE(grid->rowStretch(2), 1);
    // Minimum and maximum height are equal, so the meter never grows with the window; its width is
    // limited by the holder alone.
    QCOMPARE(m->minimumSize(), QSize(0, 160));
    QCOMPARE(m->maximumSize(), QSize(MAX, 160));
    // The meter has no sheet of its own. One set here would also raise the total that sheets()
    // expects.
    QCOMPARE(m->styleSheet(), QString());
}

// Shared check of the 60 x 30 buttons of a strip. The look must be given without spaces, as it is
// searched for in the squeezed sheet.
void checkButton(QToolButton *button, const QString &look)
{
    QVERIFY(button);
    QCOMPARE(button->minimumSize(), QSize(60, 30));
    QCOMPARE(button->maximumSize(), QSize(60, 30));
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button->arrowType(), Qt::NoArrow);
    QVERIFY(!button->isCheckable());
    QVERIFY2(squeeze(button->styleSheet()).contains(look), qPrintable(button->objectName()));
}

// Everything but the minimum height is the same for all faders: strip() passes 140, output()
// passes 180.
void checkFader(DSlider *fader, int minHeight)
{
    QVERIFY(fader);
    QCOMPARE(fader->minimumSize(), QSize(60, minHeight));
    QCOMPARE(fader->maximumSize(), QSize(60, 250));
    QCOMPARE(fader->sizeIncrement(), QSize(20, 0));
    QCOMPARE(fader->focusPolicy(), Qt::WheelFocus);
    QCOMPARE(fader->minimum(), 0);
    QCOMPARE(fader->maximum(), 250);
    QCOMPARE(fader->value(), 50);
    QCOMPARE(fader->orientation(), Qt::Vertical);
    QCOMPARE(fader->tickPosition(), QSlider::TicksBothSides);
    // These two searches use the sheet as it is, not squeezed, because the name of the hover
    // picture contains a space that squeezing would remove.
    QVERIFY(fader->styleSheet().contains(QLatin1String("url(:/new/prefix1/image/Fader.png)")));
    QVERIFY(fader->styleSheet().contains(QLatin1String("Fader_hover .png")));
}

void checkTitle(QLabel *title)
{
    QVERIFY(title);
    QCOMPARE(title->minimumSize(), QSize(60, 30));
    QCOMPARE(title->maximumSize(), QSize(60, 30));
    QCOMPARE(title->font().pointSize(), 10);
    // 75 is QFont::Bold on the weight scale of Qt 5.
    QCOMPARE(title->font().weight(), 75);
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QVERIFY(squeeze(title->styleSheet()).contains(QLatin1String("border:0px")));
}

// Checks the value label above a fader. Its text is left to texts(), which expects it to be empty
// at first.
void checkLevel(QLabel *level)
{
    QVERIFY(level);
    QCOMPARE(level->minimumSize(), QSize(60, 20));
    QCOMPARE(level->maximumSize(), QSize(60, 20));
    QCOMPARE(level->alignment(), Qt::AlignCenter);
    QVERIFY(squeeze(level->styleSheet()).contains(QLatin1String("border:1pxsolidrgb(194,194,194)")));
}

// Passed through the test data as int, so the enum needs no metatype declaration of its own.
enum Language { Source, English, Chinese };

} // namespace

// Lets QTest::addColumn and QFETCH carry a Strip inside a QVariant. The macro has to stand at
// global scope and after the full definition of Strip, hence its place outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Strip)

class TestSlaveselectviewForm : public QObject, zptest::FormUnderTest<Ui_Slaveselectview>
{
    Q_OBJECT

private slots:
    // One form is built for the whole run and read by many of the slots. Slots that show, resize
    // or translate a form build their own, so that the shared page stays as it was set up.
    void initTestCase() { setUpForm(); }

    // The page owns its child widgets, so the pointers in ui must not be used after this.
    void cleanupTestCase() { page.reset(); }

    // Every member holds the object of its own name; no widget or layout of
    // the page is left unnamed or shares a name.
    void membersBound()
    {
        const auto members = ui.members();
        // Compares the list of members with the names registered at setup, so an object that is
        // created without a member, or the other way round, shows as a difference in number.
        QCOMPARE(members.size(), ui.objects.names().size());
        // Change this number, and the one at the end of this slot, whenever a widget or layout is
        // added to or removed from the form.
        QCOMPARE(members.size(), 706);
        for (const auto &m : members) {
            QVERIFY2(m.second, qPrintable(m.first));
            QCOMPARE(m.second->objectName(), m.first);
            // findChild() returns the first object with that name, so getting the very same
            // pointer back proves that the member belongs to this page and is not hidden behind a
            // namesake.
            QCOMPARE(page->findChild<QObject *>(m.first), m.second);
        }
        // Spacer items are not QObjects and have no object name, so they are identified by their
        // place: the last item of the strip row, and the item after the eight selector buttons.
        QCOMPARE(ui.horizontalLayout->itemAt(ui.horizontalLayout->count() - 1)->spacerItem(), ui.horizontalSpacer);
        QCOMPARE(ui.verticalLayout_144->itemAt(8)->spacerItem(), ui.verticalSpacer);

        int namedCount = 0;
        zptest::checkNamesUnique(*page, ui.stackedWidget, &namedCount);
        QCOMPARE(namedCount, 706 - 2);   // the two scroll areas' widgets sit in their viewports
    }

    // A page that already has a name keeps it.
    void pageName()
    {
        // The shared page was not given a name here, and setupUi() has given it the form's own.
        // The second page below is named before setupUi() and must come out unchanged.
        QCOMPARE(page->objectName(), QStringLiteral("Slaveselectview"));
        QCOMPARE(page->size(), QSize(1321, 653));
        QVERIFY(squeeze(page->styleSheet()).contains(QLatin1String("QWidget#Slaveselectview{background-color:rgb(60,60,60)")));
        QWidget other;
        other.setObjectName(QStringLiteral("slaveOverview"));
        Ui_Slaveselectview form;
        form.setupUi(&other);
        other.ensurePolished();
        QCOMPARE(other.objectName(), QStringLiteral("slaveOverview"));
        QVERIFY(other.styleSheet().contains(QLatin1String("QWidget#Slaveselectview")));
    }

    // The skeleton: strip row, stack, right column.
    void frame()
    {
        // The page splits into the scrolling strip row on the left and a nested layout on the
        // right. That one holds the output stack and then a column with the selectors above the
        // main meter. An item of a layout answers either widget() or layout() and null to the
        // other, so each check also settles the kind of item.
        QCOMPARE(ui.horizontalLayout_7->spacing(), 0);
        QCOMPARE(ui.horizontalLayout_7->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(ui.horizontalLayout_7->count(), 2);
        QCOMPARE(ui.horizontalLayout_7->itemAt(0)->widget(), ui.scrollArea);
        QCOMPARE(ui.horizontalLayout_7->itemAt(1)->layout(), ui.horizontalLayout_2);
        QCOMPARE(ui.horizontalLayout_2->count(), 2);
        QCOMPARE(ui.horizontalLayout_2->itemAt(0)->widget(), ui.stackedWidget);
        QCOMPARE(ui.horizontalLayout_2->itemAt(1)->layout(), ui.verticalLayout_2);
        QCOMPARE(ui.verticalLayout_2->count(), 2);
        QCOMPARE(ui.verticalLayout_2->itemAt(0)->widget(), ui.scrollArea_send);
        QCOMPARE(ui.verticalLayout_2->itemAt(1)->widget(), ui.frame_LR);

        QCOMPARE(ui.scrollArea->parentWidget(), page.get());
        QCOMPARE(ui.scrollArea->widget(), ui.scrollAreaWidgetContents);
        QVERIFY(ui.scrollArea->widgetResizable());
        QCOMPARE(ui.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // The contents set no size limits of their own, so the fixed widths of the strips decide
        // when the row starts to scroll.
        QCOMPARE(ui.scrollAreaWidgetContents->minimumSize(), QSize(0, 0));
        QCOMPARE(ui.scrollAreaWidgetContents->maximumSize(), QSize(MAX, MAX));

        // Expected order from left to right: 16 inputs, the divider, the digital strip and two
        // effect returns. That makes 20 widgets, and the spacer follows as item 20, counted from
        // 0.
        QStringList expected;
        for (const auto &input : kInputs)
            expected << QLatin1String(input[0]);
        expected << QStringLiteral("label_13") << QStringLiteral("frame_18") << QStringLiteral("frame_20")
                 << QStringLiteral("frame_21");
        QHBoxLayout *row = ui.horizontalLayout;
        QCOMPARE(row->spacing(), 2);
        QCOMPARE(row->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(row->count(), expected.size() + 1);
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(row->itemAt(i)->widget()->objectName(), expected.at(i));
            QCOMPARE(row->itemAt(i)->widget()->parentWidget(), ui.scrollAreaWidgetContents);
        }
        QSpacerItem *spacer = row->itemAt(expected.size())->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(40, 20));
        // The expanding spacer takes the spare width, so the strips stay packed to the left in a
        // wide window.
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

        // The divider: a full-height bar 20 pixels wide.
        QCOMPARE(ui.label_13->minimumSize(), QSize(20, 0));
        QCOMPARE(ui.label_13->maximumSize(), QSize(20, MAX));
        QCOMPARE(ui.label_13->text(), QString());
        QVERIFY(squeeze(ui.label_13->styleSheet()).contains(QLatin1String("border-radius:20px")));
    }

    // QtTest pairs this slot with strip() by its name and runs strip() once per row, 19 times in
    // all: 16 inputs, the digital channel and two effect returns.
    void strip_data()
    {
        QTest::addColumn<Strip>("strip");
        for (int n = 1; n <= 16; ++n)
            QTest::newRow(qPrintable(QStringLiteral("CH%1").arg(n))) << inputStrip(n);
        QTest::newRow("digital") << returnStrip(0);
        QTest::newRow("EFF1") << returnStrip(1);
        QTest::newRow("EFF2") << returnStrip(2);
    }

    // Names, classes, parents, sizes, order and looks of one strip of the row.
    void strip()
    {
        // The variable must have the same name and type as the column added in strip_data(),
        // otherwise the fetch aborts the test.
        QFETCH(Strip, strip);
        auto *frame = named<QFrame>(strip.frame);
        QVERIFY2(frame, qPrintable(strip.frame));
        QCOMPARE(frame->parentWidget(), ui.scrollAreaWidgetContents);
        QCOMPARE(frame->minimumSize(), QSize(80, 280));
        QCOMPARE(frame->maximumSize(), QSize(80, MAX));
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QVERIFY(squeeze(frame->styleSheet()).contains(QLatin1String("QFrame{background-color:rgb(60,60,60)")));
        auto *layout = qobject_cast<QVBoxLayout *>(frame->layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 2);
        QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));

        // Top to bottom.
        QStringList order{strip.title, strip.enter, strip.mute, strip.pfl,
                          strip.phantom.isEmpty() ? strip.filler : strip.phantom, strip.box, strip.level};
        // The seven widgets listed above plus the grid with fader and meters, which is the eighth
        // and last item.
        QCOMPARE(layout->count(), order.size() + 1);
        for (int i = 0; i < order.size(); ++i) {
            // Must come before the name is read: an item that is a layout or spacer returns null
            // here, and the next line would dereference it.
            QVERIFY2(layout->itemAt(i)->widget(), qPrintable(order.at(i)));
            QCOMPARE(layout->itemAt(i)->widget()->objectName(), order.at(i));
            QCOMPARE(layout->itemAt(i)->widget()->parentWidget(), frame);
        }
        auto *grid = qobject_cast<QGridLayout *>(layout->itemAt(order.size())->layout());
        QVERIFY(grid);
        // Strips with two meters set the spacing to 0, the others leave it to the style, where no
        // exact number can be expected.
        if (strip.gridSpacing >= 0)
            QCOMPARE(grid->spacing(), strip.gridSpacing);
        else
            QVERIFY(grid->spacing() != 0);

        checkTitle(named<QLabel>(strip.title));
        checkButton(named<QToolButton>(strip.enter), QStringLiteral("rgb(0,47,83)"));
        checkButton(named<QToolButton>(strip.mute), strip.muteLook);
        checkButton(named<QToolButton>(strip.pfl), strip.pflLook);
        if (strip.phantom.isEmpty()) {
            auto *filler = named<QLabel>(strip.filler);
            QVERIFY(filler);
            // The filler has the fixed height of the 48 V button it stands in for, 30 pixels, so
            // the box below sits at the same height in each strip of the row.
            QCOMPARE(filler->minimumSize(), QSize(0, 30));
            QCOMPARE(filler->maximumSize(), QSize(MAX, 30));
            QCOMPARE(filler->text(), QString());
            QVERIFY(squeeze(filler->styleSheet()).contains(QLatin1String("color:rgb(189,0,0)")));
        } else {
            checkButton(named<QToolButton>(strip.phantom), strip.phantomLook);
        }
        checkLevel(named<QLabel>(strip.level));

        // The box: fixed 59 x 101, four rows of two send buttons or empty.
        auto *box = named<QFrame>(strip.box);
        QVERIFY(box);
        // The size fits the buttons exactly. Width: 2 x 28, 1 between them and 1 at each edge make
        // 59. Height: 4 x 24, 3 gaps of 1 and 1 at each edge make 101. A change to the button
        // size, spacing or margins has to change these numbers too.
        QCOMPARE(box->minimumSize(), QSize(59, 101));
        QCOMPARE(box->maximumSize(), QSize(59, 101));
        QCOMPARE(box->frameShape(), QFrame::StyledPanel);
        QVERIFY(squeeze(box->styleSheet()).contains(QStringLiteral("background-color:") + strip.boxLook));
        auto *boxLayout = qobject_cast<QVBoxLayout *>(box->layout());
        QVERIFY(boxLayout);
        QCOMPARE(boxLayout->spacing(), 1);
        QCOMPARE(boxLayout->contentsMargins(), QMargins(1, 1, 1, 1));
        // The search covers the whole box, so a button that is there but missing from the row
        // layouts is also caught.
        QCOMPARE(box->findChildren<QToolButton *>().size(), strip.sends.size());
        QCOMPARE(boxLayout->count(), strip.sends.size() / 2);
        // Two buttons per row, filled from left to right: SUB1 (i = 0) is row 0 left, SUB2 row 0
        // right, SUB7 (i = 6) row 3 left.
        for (int i = 0; i < strip.sends.size(); ++i) {
            auto *row = qobject_cast<QHBoxLayout *>(boxLayout->itemAt(i / 2)->layout());
            QVERIFY(row);
            QCOMPARE(row->spacing(), 1);
            QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));
            auto *button = qobject_cast<QToolButton *>(row->itemAt(i % 2)->widget());
            QVERIFY(button);
            QCOMPARE(button->objectName(), strip.sends.at(i));
            QCOMPARE(button->parentWidget(), box);
            QCOMPARE(button->minimumSize(), QSize(28, 24));
            QCOMPARE(button->maximumSize(), QSize(28, 24));
            // Unlike the other strip buttons, these have an expanding width policy; the equal
            // minimum and maximum still hold them at 28 pixels.
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            const QString look = squeeze(button->styleSheet());
            QVERIFY(look.contains(QLatin1String("background-color:rgb(60,60,60)")));
            QVERIFY(look.contains(QLatin1String("QToolButton:hover{background-color:rgb(49,100,49)")));
            QVERIFY2(!look.contains(QLatin1String("border:")), "the send buttons set no border");
        }

        // Fader grid: fader, then one or two meter holders.
        auto *fader = named<DSlider>(strip.fader);
        checkFader(fader, 140);
        QCOMPARE(fader->parentWidget(), frame);
        QCOMPARE(cell(grid, fader), (QVector<int>{0, 0, 1, 1}));
        // The fader and its holders and nothing else: 2 items for an input, 3 for a strip with two
        // meters.
        QCOMPARE(grid->count(), 1 + strip.columns.size());
        for (int i = 0; i < strip.columns.size(); ++i) {
            auto *holder = named<QWidget>(strip.columns.at(i));
            QVERIFY2(holder, qPrintable(strip.columns.at(i)));
            QCOMPARE(holder->parentWidget(), frame);
            QCOMPARE(cell(grid, holder), (QVector<int>{0, i + 1, 1, 1}));
            checkHolder(holder, strip.meters.at(i), strip.fillers.at(2 * i), strip.fillers.at(2 * i + 1));
        }
        // Counted over the whole frame, so a stray meter outside the expected holders fails here.
        QCOMPARE(frame->findChildren<Vumeter2 *>().size(), strip.meters.size());
        // creation order: the holder at column 2 comes before the one at column 1
        if (strip.rightFirst) {
            // children() lists child objects in the order they were added, and for widgets this is
            // also the stacking order. Calling raise() or lower() on a holder would therefore
            // break this check as well.
            const QObjectList kids = frame->children();
            QVERIFY(kids.indexOf(named<QWidget>(strip.columns.at(1)))
                    < kids.indexOf(named<QWidget>(strip.columns.at(0))));
        }
    }

    void output_data()
    {
        QTest::addColumn<int>("output");
        for (int k = 1; k <= 8; ++k)
            QTest::newRow(qPrintable(QStringLiteral("SUB%1").arg(k))) << k;
    }

    // One page of the output stack with its strip.
    void output()
    {
        // Counts from 1 like the names; the stack, the table and the meters count from 0, hence
        // the output - 1 in this slot.
        QFETCH(int, output);
        const QString o = QStringLiteral("SUB%1").arg(output);
        // Column k of this output's table row: 0 page layout, 1 strip frame, 2 meter holder, 3 and
        // 4 the fillers.
        auto t = [output](int k) { return QLatin1String(kOutputs[output - 1][k]); };
        QWidget *pageWidget = ui.stackedWidget->widget(output - 1);
        // widget() returns null for an index past the last page, so a missing page is reported
        // here and not dereferenced below.
        QVERIFY(pageWidget);
        QCOMPARE(pageWidget->objectName(), QStringLiteral("page_") + o);
        // The page has no sheet of its own; the stack around it sets rules for frames and labels,
        // which stack() checks.
        QCOMPARE(pageWidget->styleSheet(), QString());
        auto *pageLayout = qobject_cast<QVBoxLayout *>(pageWidget->layout());
        QVERIFY(pageLayout);
        QCOMPARE(pageLayout->objectName(), t(0));
        QCOMPARE(pageLayout->spacing(), 0);
        QCOMPARE(pageLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(pageLayout->count(), 1);
        auto *frame = qobject_cast<QFrame *>(pageLayout->itemAt(0)->widget());
        QVERIFY(frame);
        QCOMPARE(frame->objectName(), t(1));
        QCOMPARE(frame->parentWidget(), pageWidget);
        QCOMPARE(frame->minimumSize(), QSize(80, 280));
        QCOMPARE(frame->maximumSize(), QSize(80, MAX));
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        const QString frameLook = squeeze(frame->styleSheet());
        QVERIFY(frameLook.contains(QLatin1String("background-color:rgb(40,40,40)")));
        QVERIFY(frameLook.contains(QLatin1String("border-top:0px")));
        QVERIFY(frameLook.contains(QLatin1String("border-left:2pxsolidrgb(80,80,80)")));

        auto *layout = qobject_cast<QVBoxLayout *>(frame->layout());
        QVERIFY(layout);
        QCOMPARE(layout->spacing(), 8);
        QCOMPARE(layout->contentsMargins(), QMargins(8, 8, 8, 8));
        // Four controls, a spacer, the level label and the fader grid.
        QCOMPARE(layout->count(), 7);
        const QStringList top{QStringLiteral("label_T_") + o, QStringLiteral("toolButton_enter_") + o,
                              QStringLiteral("toolButton_mute_") + o, QStringLiteral("toolButton_PFL_") + o};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(layout->itemAt(i)->widget()->objectName(), top.at(i));
        // An output strip has no 48 V button and no send box. The expanding spacer takes their
        // place and keeps the level label and fader at the bottom of the strip.
        QSpacerItem *spacer = layout->itemAt(4)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(20, 40));
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(layout->itemAt(5)->widget()->objectName(), QStringLiteral("label_") + o);
        auto *grid = qobject_cast<QGridLayout *>(layout->itemAt(6)->layout());
        QVERIFY(grid);

        checkTitle(named<QLabel>(top.at(0)));
        checkButton(named<QToolButton>(top.at(1)), QStringLiteral("rgb(0,47,83)"));
        checkButton(named<QToolButton>(top.at(2)), QStringLiteral("rgb(229,74,74)"));
        checkButton(named<QToolButton>(top.at(3)), QStringLiteral("rgb(223,223,89)"));
        checkLevel(named<QLabel>(QStringLiteral("label_") + o));
        // Searched by the name such a button would have, to make sure that none was created for an
        // output.
        QVERIFY(!named<QWidget>(QStringLiteral("toolButton_48V_") + o));
        auto *fader = named<DSlider>(QStringLiteral("horizontalSlider_") + o);
        checkFader(fader, 180);
        QCOMPARE(cell(grid, fader), (QVector<int>{0, 0, 1, 1}));

        auto *holder = named<QWidget>(t(2));
        QVERIFY(holder);
        QCOMPARE(holder->parentWidget(), frame);
        QCOMPARE(cell(grid, holder), (QVector<int>{0, 1, 1, 1}));
        checkHolder(holder, QStringLiteral("vumeter_out_L_%1").arg(output - 1), t(3), t(4));
        // Output 7 is the only one with a right meter. Its grid has no spacing and three items:
        // the fader at column 0, the left holder at 1 and the right one at 2. The other outputs
        // keep the style's spacing and a single meter.
        if (output == 7) {
            QCOMPARE(grid->spacing(), 0);
            QCOMPARE(grid->count(), 3);
            QCOMPARE(cell(grid, ui.gridWidget_59), (QVector<int>{0, 2, 1, 1}));
            QCOMPARE(ui.gridWidget_59->parentWidget(), frame);
            checkHolder(ui.gridWidget_59, QStringLiteral("vumeter_out_R_6"), QStringLiteral("widget_172"),
                        QStringLiteral("widget_173"));
            QCOMPARE(frame->findChildren<Vumeter2 *>().size(), 2);
        } else {
            QVERIFY(grid->spacing() != 0);
            QCOMPARE(grid->count(), 2);
            QCOMPARE(frame->findChildren<Vumeter2 *>().size(), 1);
        }
    }

    void stack()
    {
        QStackedWidget *stack = ui.stackedWidget;
        QCOMPARE(stack->parentWidget(), page.get());
        QCOMPARE(stack->count(), 8);
        // The page at index i belongs to output i + 1; code that switches pages by index depends
        // on this order.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(stack->widget(i)->objectName(), QStringLiteral("page_SUB%1").arg(i + 1));
        QCOMPARE(stack->currentIndex(), 0);
        QCOMPARE(stack->currentWidget(), ui.page_SUB1);
        // The fixed width of 80 equals that of an output frame, so switching pages cannot move the
        // columns beside the stack.
        QCOMPARE(stack->minimumSize(), QSize(80, 0));
        QCOMPARE(stack->maximumSize(), QSize(80, MAX));
        const QString look = squeeze(stack->styleSheet());
        QVERIFY(look.contains(QLatin1String("QFrame{border:0px")));
        QVERIFY(look.contains(QLatin1String("QLabel{color:rgb(255,255,255)")));
        // The digit in the pattern picks the meters by number. Exactly one may match on the whole
        // page: the right meter of output 7, vumeter_out_R_6.
        QCOMPARE(page->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^vumeter_out_R_\\d"))).size(), 1);
    }

    // The output selectors: eight plain buttons above a spacer.
    void sendPanel()
    {
        QScrollArea *area = ui.scrollArea_send;
        QCOMPARE(area->parentWidget(), page.get());
        // Minimum and maximum width are equal. Together with the scroll bar that is always shown,
        // this keeps the space for the buttons the same at every window height.
        QCOMPARE(area->minimumSize(), QSize(55, 100));
        QCOMPARE(area->maximumSize(), QSize(55, MAX));
        QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(area->widgetResizable());
        QCOMPARE(area->widget(), ui.scrollAreaWidgetContents_2);
        QVERIFY(squeeze(area->styleSheet()).contains(QLatin1String("border-left:1pxsolidrgb(80,80,80)")));
        const QString list = squeeze(ui.scrollAreaWidgetContents_2->styleSheet());
        QVERIFY(list.contains(QLatin1String("QWidget#scrollAreaWidgetContents_2{background-color:rgb(40,40,40)")));
        QVERIFY(list.contains(QLatin1String("QToolButton:hover{color:rgb(220,220,220);border-bottom:2pxsolid")));

        QVBoxLayout *column = ui.verticalLayout_144;
        QCOMPARE(column->spacing(), 0);
        QCOMPARE(column->contentsMargins(), QMargins(0, 0, 0, 0));
        // Eight buttons and a spacer, which pushes them to the top when there is height to spare.
        QCOMPARE(column->count(), 9);
        for (int i = 0; i < 8; ++i) {
            auto *button = qobject_cast<QToolButton *>(column->itemAt(i)->widget());
            QVERIFY(button);
            QCOMPARE(button->objectName(), QStringLiteral("toolButton_SUB%1_S").arg(i + 1));
            QCOMPARE(button->parentWidget(), ui.scrollAreaWidgetContents_2);
            // The buttons of outputs 7 and 8 (i = 6 and 7) have a minimum width of 46, the first
            // six 40.
            QCOMPARE(button->minimumSize(), QSize(i >= 6 ? 46 : 40, 33));
            QCOMPARE(button->maximumSize(), QSize(50, 33));
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(button->font().pointSize(), 9);
            // The buttons get their look, hover included, from the sheet of the widget around
            // them. That is why sheets() does not count them.
            QCOMPARE(button->styleSheet(), QString());
            QVERIFY(!button->isCheckable());
            // No translator is installed for the shared page, so the text is in the source
            // language, with the number on a second line.
            QCOMPARE(button->text(), QStringLiteral("输出\n%1").arg(i + 1));
        }
        QCOMPARE(column->itemAt(8)->spacerItem()->sizeHint(), QSize(20, 40));
        QCOMPARE(column->itemAt(8)->spacerItem()->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void mainMeter()
    {
        QCOMPARE(ui.frame_LR->parentWidget(), page.get());
        QCOMPARE(ui.frame_LR->minimumSize(), QSize(55, 360));
        QCOMPARE(ui.frame_LR->maximumSize(), QSize(55, 360));
        QCOMPARE(ui.frame_LR->frameShape(), QFrame::NoFrame);
        QCOMPARE(ui.horizontalLayout_21->spacing(), 2);
        // Of the fixed 55 pixels the side margins take 20 and the spacing 2, which leaves 33 for
        // the two columns.
        QCOMPARE(ui.horizontalLayout_21->contentsMargins(), QMargins(10, 0, 10, 0));
        QCOMPARE(ui.horizontalLayout_21->itemAt(0)->widget(), ui.progressBar_L);
        QCOMPARE(ui.horizontalLayout_21->itemAt(1)->widget(), ui.progressBar_R);
        zptest::checkMainMeterSegments(ui, {false, true});
        // In spite of their names, these two members are plain frames that hold the layouts of the
        // meter columns; the QProgressBar objects are separate widgets.
        for (QFrame *column : {ui.progressBar_L, ui.progressBar_R}) {
            QCOMPARE(column->layout()->spacing(), 0);
            QCOMPARE(column->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
        }
    }

    // Every sheet parses, and the catalogue reaches the number of widgets it names.
    void sheets()
    {
        // Throws away whatever earlier slots have left, so that only the warnings caused below are
        // counted.
        zptest::takeFaultWarnings();
        QWidget broken;
        // The closing brace is left out on purpose to provoke one parse warning.
        broken.setStyleSheet(QStringLiteral("QLabel{color: rgb(1, 2, 3)"));
        // A style sheet is parsed when the widget is polished. Asking for it directly avoids
        // having to show the widget.
        broken.ensurePolished();
        // Taking the warning also clears it, so the empty list expected for the real form further
        // down starts from nothing.
        QCOMPARE(zptest::takeFaultWarnings().size(), 1);   // the guard sees a sheet that does not parse

        QWidget fresh;
        Ui_Slaveselectview form;
        form.setupUi(&fresh);
        // Counts widgets by the exact text of their sheet, so two sheets that differ in a single
        // space count as different ones.
        QHash<QString, int> uses;
        // findChildren() does not return the page itself; the final total adds 1 for it.
        for (QWidget *w : fresh.findChildren<QWidget *>()) {
            if (!w->styleSheet().isEmpty())
                ++uses[w->styleSheet()];
            w->ensurePolished();
        }
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());

        auto usesOf = [&](QWidget *w) { return uses.value(w->styleSheet()); };
        // Eight send buttons on each of 17 strips, the 16 inputs and the digital channel: 8 x 17 =
        // 136.
        QCOMPARE(usesOf(form.toolButton_CH1_SUB1), 136);
        // 16 inputs, 3 returns and 8 outputs make 27 strips, and each one uses the same sheet for
        // title, enter button, level label and fader.
        for (QWidget *w : QVector<QWidget *>{form.label_T_CH1, form.toolButton_enter_SUB1, form.label_CH3,
                                             form.horizontalSlider_EFF2})
            QCOMPARE(usesOf(w), 27);
        // All 27 strips but channel 1, which has its own PFL sheet. For mute, channels 1 and 2
        // differ, which leaves 25.
        QCOMPARE(usesOf(form.toolButton_PFL_CH2), 26);
        QCOMPARE(usesOf(form.toolButton_mute_CH3), 25);
        QCOMPARE(usesOf(form.frame_3), 19);
        // The boxes of the 16 inputs and the digital strip. The two effect returns share the
        // transparent variant, checked below.
        QCOMPARE(usesOf(form.frame_sned), 17);
        QCOMPARE(usesOf(form.toolButton_48V_CH2), 15);
        QCOMPARE(usesOf(form.frame_23), 8);
        QCOMPARE(usesOf(form.label_18), 3);
        QCOMPARE(usesOf(form.frame_sned_35), 2);
        QCOMPARE(usesOf(form.progressBar_L), 2);
        for (QWidget *w : QVector<QWidget *>{form.toolButton_mute_CH1, form.toolButton_PFL_CH1,
                                             form.toolButton_48V_CH1, form.toolButton_mute_CH2})
            QCOMPARE(usesOf(w), 1);
        // Guards against sheets that no check above names. The counts above add up to 365 and the
        // page itself is 1 more, so 13 widgets carry other sheets, the divider and the output
        // stack among them.
        int total = 0;
        for (int n : qAsConst(uses))
            total += n;
        QCOMPARE(total + 1, 379);   // and the page itself; the selectors' empty sheets are not counted
    }

    // The frame keeps its fixed widths at every window width, and every
    // meter shows under Fusion.
    void widths_data()
    {
        QTest::addColumn<int>("width");
        // The stack and the right column take 135 pixels, so the strip area gets 1186, 765 and
        // 2265 in the three rows. The first two are below 1586 and must scroll, the last must not.
        QTest::newRow("1321") << 1321;
        QTest::newRow("900") << 900;
        QTest::newRow("2400") << 2400;
    }

    void widths()
    {
        QFETCH(int, width);
        QWidget window;
        Ui_Slaveselectview form;
        form.setupUi(&window);
        window.resize(width, 653);
        window.show();
        // Positions and sizes are only final once the window is on screen and the pending layout
        // events have been handled.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(form.stackedWidget->width(), 80);
        QCOMPARE(form.scrollArea_send->width(), 55);
        QCOMPARE(form.frame_LR->size(), QSize(55, 360));
        QCOMPARE(form.scrollArea->width() + 80 + 55, width);
        QCOMPARE(form.label_13->width(), 20);
        // The pattern leaves out the send boxes, whose names go on with letters after frame_, and
        // the labels, which are QFrames as well. That leaves the 19 strips of the row.
        const QList<QFrame *> strips = form.scrollAreaWidgetContents->findChildren<QFrame *>(
            QRegularExpression(QStringLiteral("^frame_\\d+$")), Qt::FindDirectChildrenOnly);
        QCOMPARE(strips.size(), 19);
        for (QFrame *strip : strips)
            QCOMPARE(strip->width(), 80);
        QCOMPARE(form.frame_3->x(), 3);   // spare width goes to the spacer at the end
        // the row is 1586 pixels wide: a narrower strip area scrolls
        QCOMPARE(form.scrollArea->horizontalScrollBar()->maximum() > 0, width - 80 - 55 < 1586);

        // The width limit is the holder's 7 pixels less 1 for the margin on each side. The lower
        // bound catches a meter that the layout has squeezed to nothing.
        for (Vumeter2 *meter : form.scrollAreaWidgetContents->findChildren<Vumeter2 *>()) {
            QCOMPARE(meter->height(), 160);
            QVERIFY2(meter->width() > 0 && meter->width() <= 5, qPrintable(meter->objectName()));
        }
        for (DSlider *fader : form.scrollAreaWidgetContents->findChildren<DSlider *>())
            QVERIFY(fader->height() >= 140 && fader->height() <= 250);
        // A page that has never been current has not been laid out, so each one is shown before it
        // is measured. Counting down from 7 makes the very first step a real change, since the
        // stack starts on page 0.
        for (int p = 7; p >= 0; --p) {
            form.stackedWidget->setCurrentIndex(p);
            QCoreApplication::processEvents();
            for (Vumeter2 *meter : form.stackedWidget->widget(p)->findChildren<Vumeter2 *>()) {
                QCOMPARE(meter->height(), 160);
                QVERIFY2(meter->width() > 0 && meter->width() <= 5, qPrintable(meter->objectName()));
            }
            QCOMPARE(form.stackedWidget->width(), 80);
        }
        // The loop ended on page 0; output 7 must be current again before the positions of its
        // holders are compared.
        form.stackedWidget->setCurrentIndex(6);
        QCoreApplication::processEvents();
        QVERIFY(form.gridWidget_58->x() < form.gridWidget_59->x());   // output 7: its L meter left of its R meter

        // Hidden, the digital strip leaves the first effect return right after the divider.
        form.frame_18->setVisible(false);
        QCoreApplication::processEvents();
        // right() of a QRect is the last pixel inside it, so + 1 gives the first pixel after the
        // divider and + 2 adds the row spacing. The divider starts at 3 + 16 x 82 = 1315 and ends
        // at 1334, so the strip is expected at 1337. The layout drops a hidden strip together with
        // its spacing.
        QCOMPARE(form.frame_20->x(), form.label_13->geometry().right() + 1 + 2);
        form.frame_18->setVisible(true);
        QCoreApplication::processEvents();
        QCOMPARE(form.frame_18->x(), form.label_13->geometry().right() + 1 + 2);
    }

    void texts_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("no translation") << int(Source);
        QTest::newRow("English") << int(English);
        QTest::newRow("Chinese") << int(Chinese);
    }

    // Initial texts through each catalogue.
    void texts()
    {
        QFETCH(int, language);
        const bool english = language == English;
        QTranslator translator;
        if (language != Source) {
            // A catalogue missing from the resources stops the row here, before any text is
            // compared.
            QVERIFY(translator.load(english ? QStringLiteral(":/translations/en.qm")
                                            : QStringLiteral(":/translations/ch.qm")));
            // Has to come before setupUi(), which looks up the texts while it builds the form.
            QCoreApplication::installTranslator(&translator);
        }
        QWidget pageWidget;
        Ui_Slaveselectview form;
        form.setupUi(&pageWidget);
        // The widgets already hold their texts, so the translator can go at once; the comparisons
        // and later rows then run without it.
        QCoreApplication::removeTranslator(&translator);
        // The Chinese catalogue is expected to give the same texts as the source language, so only
        // the English row uses the second argument.
        auto pick = [english](const char *source, const char *translation) {
            return QString::fromUtf8(english ? translation : source);
        };

        QCOMPARE(pageWidget.windowTitle(), QStringLiteral("Form"));
        // Channel titles and 48V are expected to be the same in all three languages, so they are
        // compared without pick().
        for (int n = 1; n <= 16; ++n) {
            QCOMPARE(pageWidget.findChild<QLabel *>(QStringLiteral("label_T_CH%1").arg(n))->text(),
                     QStringLiteral("通道%1").arg(n));
            QCOMPARE(pageWidget.findChild<QToolButton *>(QStringLiteral("toolButton_48V_CH%1").arg(n))->text(),
                     QStringLiteral("48V"));
        }
        QCOMPARE(form.label_T_Digital->text(), pick("数字通道", "DIGITAL"));
        QCOMPARE(form.label_T_Fx1->text(), pick("效果1", "Fx1"));
        QCOMPARE(form.label_T_Fx2->text(), pick("效果2", "Fx2"));
        // Only the title of output 1 has an English text to check; those of outputs 2 to 8 are
        // expected in the source language in every row.
        QCOMPARE(form.label_T_SUB1->text(), pick("输出1", "OUT1"));
        for (int k = 2; k <= 8; ++k)
            QCOMPARE(pageWidget.findChild<QLabel *>(QStringLiteral("label_T_SUB%1").arg(k))->text(),
                     QStringLiteral("输出%1").arg(k));

        int enters = 0, mutes = 0, pfls = 0, sends = 0;
        // The order of the tests matters. toolButton_enter_SUB1 and toolButton_SUB1_S also contain
        // _SUB, so the send buttons can only be told apart after the prefixes and the _S ending
        // have been ruled out. The 48 V buttons match no branch; they were checked above.
        for (QToolButton *b : pageWidget.findChildren<QToolButton *>()) {
            const QString n = b->objectName();
            if (n.startsWith(QLatin1String("toolButton_enter_"))) {
                ++enters;
                QCOMPARE(b->text(), pick("进入", "ENTER"));
            } else if (n.startsWith(QLatin1String("toolButton_mute_"))) {
                ++mutes;
                QCOMPARE(b->text(), pick("静音", "MUTE"));
            } else if (n.startsWith(QLatin1String("toolButton_PFL_"))) {
                ++pfls;
                QCOMPARE(b->text(), pick("监听", "PFL"));
            } else if (n.endsWith(QLatin1String("_S"))) {
                // Character 14 is the output number: toolButton_ takes positions 0 to 10 and SUB
                // 11 to 13.
                QCOMPARE(b->text(), QStringLiteral("输出\n") + n.mid(14, 1));
            } else if (n.contains(QLatin1String("_SUB"))) {
                ++sends;
                // The last character of the name is the output number, so toolButton_CH16_SUB3
                // must read S3.
                QCOMPARE(b->text(), QStringLiteral("S") + n.right(1));
            }
        }
        // The counts make sure that the name tests above really matched. Without them, a renamed
        // button would simply go unchecked.
        QCOMPARE(enters, 27);
        QCOMPARE(mutes, 27);
        QCOMPARE(pfls, 27);
        QCOMPARE(sends, 136);

        // Value labels, the divider and the fillers stay empty; the segments draw no text.
        int empty = 0;
        for (QLabel *label : pageWidget.findChildren<QLabel *>()) {
            // Titles are the only labels with a text, and they were compared above.
            if (label->objectName().startsWith(QLatin1String("label_T_")))
                continue;
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
            ++empty;
        }
        // 27 level labels, the divider and the 3 fillers: 31 labels.
        QCOMPARE(empty, 27 + 1 + 3);
        // An empty format stops a progress bar from drawing its percentage.
        for (QProgressBar *bar : pageWidget.findChildren<QProgressBar *>())
            QCOMPARE(bar->format(), QString());
    }
};

// The class is declared in this source file and not in a header, so its meta-object code has to be
// included after it; without that line the program does not link.
ZP_TEST_MAIN(TestSlaveselectviewForm)
#include "tst_slaveselectviewform.moc"
