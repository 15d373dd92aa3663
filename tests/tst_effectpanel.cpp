// The engine panel of the master and slave effect forms: object names,
// geometry, ranges, first values, sheets and texts.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include "dcombobox.h"
#include "dslider.h"
#include "effectengines.h"
#include "effectpanel.h"
#include "testutil.h"

namespace EE = EffectEngines;

namespace {

// Builds one engine panel under a throwaway parent widget and then sets its texts, in that order,
// because retranslateEffectPanel needs the widgets that setupEffectPanel puts into ui. The texts
// are fixed at construction, so a translator has to be installed before a Panel is created. The
// built widgets hang below parent and go away with it.
struct Panel {
    explicit Panel(const EffectPanelOptions &o) : options(o)
    {
        frame = setupEffectPanel(ui, &parent, o);
        retranslateEffectPanel(ui, o);
    }
    EffectPanelOptions options;
    QWidget parent;
    Ui_EffectPanel ui;
    QFrame *frame;
};

// Turns the place of a parameter row into the group box that should hold it. The left and right
// columns of one effect share a box, so DistortionLeft and DistortionRight both give groupBox_8.
QGroupBox *boxOf(Panel &p, EE::Place place)
{
    switch (place) {
    case EE::Place::DistortionLeft:
    case EE::Place::DistortionRight: return p.ui.groupBox_8;
    case EE::Place::WahWahColumn: return p.ui.groupBox_5;
    case EE::Place::PitchLeft:
    case EE::Place::PitchRight: return p.ui.groupBox_9;
    case EE::Place::ReverbGrid: return p.ui.groupBox;
    case EE::Place::DelayColumn: return p.ui.groupBox_2;
    case EE::Place::ModGrid: return p.ui.groupBox_10;
    case EE::Place::LevelColumn: return p.ui.groupBox_11;
    }
    // Reached when a place has no case above. parameterRows calls through the result without a
    // null check, so a new Place needs its own case here.
    return nullptr;
}

} // namespace

// QtTest runs the private slots and pairs each test with the slot of the same name plus _data.
// variants_data stands outside the slots section, so it is not run as a test itself; the _data
// slots that need both variants forward to it.
class TestEffectPanel : public QObject
{
    Q_OBJECT

    static void variants_data()
    {
        // The column name and type must match the QFETCH(bool, slave) of the tests that use this
        // table.
        QTest::addColumn<bool>("slave");
        QTest::newRow("master") << false;
        QTest::newRow("slave") << true;
    }

private slots:

    void frameTabsAndModeArea_data() { variants_data(); }
    void frameTabsAndModeArea()
    {
        QFETCH(bool, slave);
        Panel p(slave ? slaveEffectPanel() : masterEffectPanel());
        QCOMPARE(p.frame, p.ui.frame_limiter);
        QCOMPARE(p.frame->objectName(), QStringLiteral("frame_limiter"));
        QCOMPARE(p.frame->parentWidget(), &p.parent);
        QCOMPARE(p.frame->minimumSize(), QSize(980, 275));
        // 16777215 is Qt's default maximum widget size, so the master frame has a fixed width but
        // may grow in height, while the slave frame is fixed at 980 x 275.
        QCOMPARE(p.frame->maximumSize(), QSize(980, slave ? 275 : 16777215));
        QVERIFY(p.frame->styleSheet().startsWith(QStringLiteral("QFrame#frame_limiter{")));

        QTabWidget *tabs = p.ui.tabWidget;
        QCOMPARE(tabs->geometry(), QRect(300, 5, 671, 265));
        QCOMPARE(tabs->elideMode(), Qt::ElideLeft);
        QCOMPARE(tabs->count(), 5);
        // The index refers to the page order below: the slave opens on tab_5 (Mod-Fx), the master
        // on tab (Wah-Wah).
        QCOMPARE(tabs->currentIndex(), slave ? 4 : 1);
        // The three arrays run in parallel, in tab order. That order differs from the numbers in
        // the names: tab_2 comes first and tab second.
        const QWidget *pages[] = {p.ui.tab_2, p.ui.tab, p.ui.tab_3, p.ui.tab_4, p.ui.tab_5};
        const char *titles[] = {"Distortion", "Wah-Wah", "Pitch-shift", "Reverb/Delay", "Mod-Fx"};
        const char *names[] = {"tab_2", "tab", "tab_3", "tab_4", "tab_5"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(tabs->widget(i), pages[i]);
            QCOMPARE(pages[i]->objectName(), QString::fromLatin1(names[i]));
            QCOMPARE(tabs->tabText(i), QString::fromLatin1(titles[i]));
        }

        QCOMPARE(p.ui.line_9->geometry(), QRect(5, 55, 291, 3));
        QCOMPARE(p.ui.line_9->frameShape(), QFrame::HLine);
        // The container names shift between the variants: layoutWidget4 is the mode row in the
        // master but the block grid in the slave. A lookup by such a name has to know which
        // variant it works on.
        QCOMPARE(p.ui.modeRowWidget->objectName(), QString::fromLatin1(slave ? "layoutWidget3" : "layoutWidget4"));
        QCOMPARE(p.ui.modeRowWidget->geometry(), QRect(40, 10, 224, 32));
        QCOMPARE(p.ui.blockGridWidget->objectName(), QString::fromLatin1(slave ? "layoutWidget4" : "layoutWidget5"));
        QCOMPARE(p.ui.blockGridWidget->geometry(), QRect(10, 70, 281, 192));
        QCOMPARE(p.ui.label_FxMode_T->text(), QStringLiteral("FxMode"));
        QCOMPARE(p.ui.label_FxMode_T->font().pointSize(), 11);
        QVERIFY(p.ui.label_FxMode_T->font().bold());
        // A variant has one of the two mode selectors, and the pointer to the other one must be
        // null.
        if (slave) {
            QVERIFY(!p.ui.toolButton_LoadMode);
            QCOMPARE(p.ui.comboBox_UserMode->objectName(), QStringLiteral("comboBox_UserMode"));
            QCOMPARE(p.ui.comboBox_UserMode->count(), 20);
            QCOMPARE(p.ui.comboBox_UserMode->itemText(0), QStringLiteral("User-1"));
            QCOMPARE(p.ui.comboBox_UserMode->itemText(19), QStringLiteral("User-20"));
            QCOMPARE(p.ui.comboBox_UserMode->size(), QSize(100, 30));
        } else {
            QVERIFY(!p.ui.comboBox_UserMode);
            QCOMPARE(p.ui.toolButton_LoadMode->objectName(), QStringLiteral("toolButton_LoadMode"));
            QCOMPARE(p.ui.toolButton_LoadMode->text(), QStringLiteral("预置 - 20"));
            QCOMPARE(p.ui.toolButton_LoadMode->minimumSize(), QSize(100, 30));
            QCOMPARE(p.ui.toolButton_LoadMode->maximumSize(), QSize(100, 30));
        }
        QCOMPARE(p.ui.distortionWidget->objectName(), QString::fromLatin1(slave ? "layoutWidget" : "layoutWidget1"));
        QCOMPARE(p.ui.pitchWidget->objectName(), QString::fromLatin1(slave ? "layoutWidget2" : "layoutWidget3"));
    }

    // Every group box of every tab page shows whole below the tab bar, as
    // wide tabs of the bar's sheet would otherwise cut the lowest rows.
    void tabPagesHoldTheirGroupBoxes_data() { variants_data(); }
    void tabPagesHoldTheirGroupBoxes()
    {
        QFETCH(bool, slave);
        Panel p(slave ? slaveEffectPanel() : masterEffectPanel());
        // Larger than the frame's 980 x 275, so the window does not squeeze the panel. The page
        // heights depend on the tab bar's real size, hence the window is shown before anything is
        // measured.
        p.parent.resize(1000, 300);
        p.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.parent));
        QTabWidget *tabs = p.ui.tabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            // The tab widget's stack lays out the page in front, so each page is made current and
            // pending events are processed before its size is read.
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QWidget *page = tabs->widget(i);
            // Direct children only: a nested box has its geometry in its own parent's coordinates,
            // which can't be compared with the page's rectangle.
            const auto boxes = page->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
            // Without this, a page with no group box would pass the loop unchecked.
            QVERIFY(!boxes.isEmpty());
            // bottom() is top + height - 1, so the message adds 1. A box at y 5 with height 230
            // has bottom() 234 and "ends at 235"; the page must then be at least 235 high, which
            // leaves 30 of the tab widget's 265 for the tab bar and margins.
            for (const QGroupBox *box : boxes)
                QVERIFY2(page->rect().contains(box->geometry()),
                         qPrintable(QStringLiteral("%1 ends at %2 on a page %3 high")
                                        .arg(box->objectName())
                                        .arg(box->geometry().bottom() + 1)
                                        .arg(page->height())));
        }
    }

    // The block grid: names, switches and the two algorithm selectors.
    void blockGrid_data() { variants_data(); }
    void blockGrid()
    {
        QFETCH(bool, slave);
        Panel p(slave ? slaveEffectPanel() : masterEffectPanel());
        QGridLayout *g = p.ui.gridLayout_2;
        const char *names[] = {"Distortion", "Wah-Wah", "Pitch-shift", "Reverb/Delay", "Mode-Fx"};
        // Maps a grid row to its index in EE::switchNames. The first two are swapped: row 0
        // (Distortion) uses index 1 and row 1 (Wah-Wah) index 0.
        const int blocks[] = {1, 0, 2, 3, 4};
        for (int r = 0; r < 5; ++r) {
            // Column 0 holds a nested layout with the label as its first item, whereas column 1
            // holds the switch directly.
            QLayout *box = g->itemAtPosition(r, 0)->layout();
            auto *name = qobject_cast<QLabel *>(box->itemAt(0)->widget());
            QCOMPARE(name->text(), QString::fromLatin1(names[r]));
            QCOMPARE(name->size(), QSize(85, 20));
            auto *sw = qobject_cast<QToolButton *>(g->itemAtPosition(r, 1)->widget());
            QCOMPARE(sw->objectName(), QString::fromLatin1(EE::switchNames[blocks[r]]));
            QCOMPARE(sw->text(), QStringLiteral("开"));
            QCOMPARE(sw->minimumSize(), QSize(30, 30));
            QCOMPARE(sw->maximumSize(), QSize(30, 30));
        }
        // Column 2 has a label in row 0 and the selectors in rows 3 and 4. label_3 and label_4 are
        // checked by text alone, not by cell.
        QCOMPARE(g->itemAtPosition(0, 2)->widget(), p.ui.label_5);
        QCOMPARE(p.ui.label_5->text(), QStringLiteral("Distortion"));
        QCOMPARE(p.ui.label_3->text(), QStringLiteral("Auto Wah1"));
        QCOMPARE(p.ui.label_4->text(), QStringLiteral("Light Detune"));
        QCOMPARE(g->itemAtPosition(3, 2)->widget(), p.ui.comboBox_Reverb);
        QCOMPARE(g->itemAtPosition(4, 2)->widget(), p.ui.comboBox_Mode);
        for (DComboBox *box : {p.ui.comboBox_Reverb, p.ui.comboBox_Mode}) {
            QCOMPARE(box->minimumSize(), QSize(140, 30));
            QCOMPARE(box->maximumSize(), QSize(140, 30));
            QCOMPARE(box->font().pointSize(), 8);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->currentIndex(), 0);
        }
        QCOMPARE(p.ui.comboBox_Reverb->count(), 12);
        QCOMPARE(p.ui.comboBox_Reverb->itemText(9), QStringLiteral("Stereo Delay+Reverb"));
        QCOMPARE(p.ui.comboBox_Reverb->itemText(6), QStringLiteral("ping-pong Delay"));
        QCOMPARE(p.ui.comboBox_Mode->count(), 8);
        QCOMPARE(p.ui.comboBox_Mode->itemText(7), QStringLiteral("Vibrato"));
    }

    // Every parameter row: names, range, first value, size, sheet, caption
    // and its group box and grid cell.
    void parameterRows_data()
    {
        QTest::addColumn<int>("row");
        // One test row per table entry, named after its slider, so a new entry in EE::rows is
        // covered without a change here. The index is passed rather than the struct, which spares
        // ParamRow a meta type.
        for (int i = 0; i < EE::RowCount; ++i)
            QTest::addRow("%s", EE::rows[i].slider) << i;
    }

    void parameterRows()
    {
        QFETCH(int, row);
        const EE::ParamRow &r = EE::rows[row];
        Panel p(masterEffectPanel());
        // The widgets are looked up by the names in the table, not through ui, so this also proves
        // that the table and the object names agree.
        auto *s = p.frame->findChild<DSlider *>(QString::fromLatin1(r.slider));
        auto *value = p.frame->findChild<QLabel *>(QString::fromLatin1(r.valueLabel));
        auto *caption = p.frame->findChild<QLabel *>(QString::fromLatin1(r.captionLabel));
        QVERIFY(s && value && caption);
        // Wrapped in QByteArray to compare the characters; == on two plain char pointers would
        // compare addresses. This slider alone runs from 52 to 76 and so starts at 52, the others
        // run from 0 to 127 and start at 0.
        const bool tone = QByteArray(r.slider) == "horizontalSlider_Pitch_Tone";
        QCOMPARE(s->minimum(), tone ? 52 : 0);
        QCOMPARE(s->maximum(), tone ? 76 : 127);
        QCOMPARE(s->value(), s->minimum());
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->minimumSize(), QSize(100, 20));
        QCOMPARE(s->maximumSize(), QSize(210, 20));
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        // Compares two booleans, so it fails both when a Distortion slider lacks the image and
        // when another block's slider has it.
        QCOMPARE(s->styleSheet().contains(QStringLiteral("STGEQ_Fader_H.png")), r.block == EE::Distortion);
        if (r.block != EE::Distortion)
            QVERIFY(s->styleSheet().isEmpty());
        // Every value label starts with this same text, whatever its parameter.
        QCOMPARE(value->text(), QStringLiteral("100Hz"));
        QCOMPARE(value->minimumSize(), QSize(100, 20));
        QCOMPARE(value->maximumSize(), QSize(100, 20));
        // Read as UTF-8 because captions can hold characters outside Latin-1, such as the
        // full-width colon in "1/2 Tone：".
        QCOMPARE(caption->text(), QString::fromUtf8(r.caption));
        QCOMPARE(caption->maximumSize(), QSize(80, 20));
        // Asks for an ancestor, not the direct parent, so containers between box and slider are
        // allowed.
        QVERIFY(boxOf(p, r.place)->isAncestorOf(s));
        // For these two places the row also names a grid cell. The cell holds a nested layout,
        // whose object name must be the row's columnBox.
        if (r.place == EE::Place::ReverbGrid || r.place == EE::Place::ModGrid) {
            QGridLayout *g = r.place == EE::Place::ReverbGrid ? p.ui.gridLayout : p.ui.gridLayout_4;
            QCOMPARE(g->itemAtPosition(r.gridRow, r.gridColumn)->layout()->objectName(),
                     QString::fromLatin1(r.columnBox));
        }
    }

    // Group boxes, type buttons and the unique object names of the panel.
    void groupBoxesAndTypes()
    {
        Panel p(masterEffectPanel());
        const struct {
            QGroupBox *box;
            QRect geometry;
            const char *title;
        } boxes[] = {{p.ui.groupBox_8, {10, 5, 401, 230}, "Distortion"}, {p.ui.groupBox_5, {10, 5, 251, 230}, "Parameter"},
                     {p.ui.groupBox_9, {10, 5, 461, 230}, "Parameters"}, {p.ui.groupBox, {10, 5, 421, 230}, "Reverb"},
                     {p.ui.groupBox_2, {440, 5, 221, 230}, "Delay"},     {p.ui.groupBox_10, {10, 5, 421, 230}, "Parameters"},
                     {p.ui.groupBox_11, {440, 154, 221, 80}, "Level"}};
        for (const auto &b : boxes) {
            QCOMPARE(b.box->geometry(), b.geometry);
            QCOMPARE(b.box->title(), QString::fromLatin1(b.title));
            QCOMPARE(b.box->font().pointSize(), 10);
            QVERIFY(b.box->styleSheet().contains(QStringLiteral("QGroupBox::title")));
        }
        QCOMPARE(p.ui.groupBox_7->title(), QStringLiteral("Type"));
        QCOMPARE(p.ui.groupBox_6->title(), QStringLiteral("Type"));
        // In the order of EE::distortionTypeNames. The loop is bounded by DistortionTypeCount, so
        // a new type needs its text added here.
        const char *texts[] = {"Raw", "Hyperbolic", "Tube1", "Tube2", "Tube3", "Parabolic1", "Parabolic2"};
        for (int t = 0; t < EE::DistortionTypeCount; ++t) {
            auto *b = p.ui.groupBox_7->findChild<QRadioButton *>(QString::fromLatin1(EE::distortionTypeNames[t]));
            QVERIFY(b);
            QCOMPARE(b->text(), QString::fromLatin1(texts[t]));
            QVERIFY(!b->isChecked());
        }
        // The grid position does not follow the type order: Raw is the first type but sits in row
        // 3.
        QCOMPARE(p.ui.gridLayout_3->itemAtPosition(3, 0)->widget(), p.ui.radioButton_Raw);
        QCOMPARE(p.ui.gridLayout_3->itemAtPosition(0, 0)->widget(), p.ui.radioButton_Tubel1);
        QCOMPARE(p.ui.radioButton_LPF->text(), QStringLiteral("LPF"));
        QCOMPARE(p.ui.radioButton_BPF->parentWidget(), p.ui.groupBox_6);
        // Radio buttons of one box exclude each other, not across boxes.
        p.ui.radioButton_LPF->setChecked(true);
        // Checking Raw must clear Tubel2, which shares its box, and leave LPF in the other box
        // checked.
        p.ui.radioButton_Tubel2->setChecked(true);
        p.ui.radioButton_Raw->setChecked(true);
        QVERIFY(p.ui.radioButton_LPF->isChecked());
        QVERIFY(!p.ui.radioButton_Tubel2->isChecked());

        // Names must be unique because findChild returns a single match, and a duplicate could
        // hand back the wrong widget.
        QSet<QString> names;
        const QList<QObject *> all = p.frame->findChildren<QObject *>();
        for (QObject *o : all) {
            // Unnamed objects can't clash, and Qt gives its internal children names starting with
            // qt_ that may repeat from widget to widget.
            if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(!names.contains(o->objectName()), qPrintable(o->objectName()));
            names.insert(o->objectName());
        }
        // The lookup gets the frame alone, without ui, so the widget tree must be enough to find
        // every engine widget.
        QVERIFY(EE::EngineWidgets::find(p.frame).complete());
    }

    // English: the switches read "ON"; the other texts have no English form.
    void englishTexts_data() { variants_data(); }
    void englishTexts()
    {
        QFETCH(bool, slave);
        QTranslator en;
        QVERIFY(en.load(QStringLiteral(":/translations/en.qm")));
        // Installed around the construction only, since that is when the texts are set. They stay
        // English after the removal, as Panel does not retranslate again.
        QCoreApplication::installTranslator(&en);
        Panel p(slave ? slaveEffectPanel() : masterEffectPanel());
        QCoreApplication::removeTranslator(&en);
        QCOMPARE(p.ui.toolButton_Mode_SW->text(), QStringLiteral("ON"));
        QCOMPARE(p.ui.label_Pitch_Tone_T->text(), QStringLiteral("1/2 Tone："));
        QCOMPARE(p.ui.tabWidget->tabText(3), QStringLiteral("Reverb/Delay"));
        QCOMPARE(p.ui.comboBox_Reverb->itemText(0), QStringLiteral("Small Hall"));
        // The slave has no load button, so its pointer is null there.
        if (!slave)
            QCOMPARE(p.ui.toolButton_LoadMode->text(), QStringLiteral("预置 - 20"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included below, after the
// class definition.
ZP_TEST_MAIN(TestEffectPanel)
#include "tst_effectpanel.moc"
