// The effect engine controls on a built engine panel: parameter rows, block
// switches, types, algorithm presets and enabling, refreshes and console
// changes, for the master and the slave panel.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include "alldata.h"
#include "dcombobox.h"
#include "dslider.h"
#include "effectengines.h"
#include "effectpanel.h"
#include "framespy.h"
#include "receiveapplication.h"
#include "testutil.h"

namespace EE = EffectEngines;
using A = AllData;

// A page that carries the engine panel the way the effect pages do: its
// slots are one-line wrappers over the engine controls.
class EnginePage : public QWidget
{
    Q_OBJECT
public:
    // The order of these steps matters: the widgets must exist before the controls look them up,
    // and connecting slots by name comes last, so that filling the algorithm selectors while the
    // panel is built cannot run the selector slots.
    explicit EnginePage(const EffectPanelOptions &options)
    {
        setupEffectPanel(ui, this, options);
        retranslateEffectPanel(ui, options);
        // The controls get the address of sendEnabled, not its value, so the page opens and closes
        // the guard for them just by writing its own flag. The lambda hands over the acknowledge
        // part first and the frame second, the order of the signal's arguments.
        controls.reset(new EE::Controls(EE::EngineWidgets::find(this), &sendEnabled,
                                        [this](const FramePair &p) { emit CommunicationWrite(p.ack, p.frame); }));
        groups = controls->connectSlots(this);
        // Qt connects here the slots named on_<object>_<signal>, which are the two selector slots.
        // It searches the children that exist at the time of the call, so it would find nothing
        // before the panel is set up.
        QMetaObject::connectSlotsByName(this);
    }

    // Points the controls at a record and its channel, then draws it. The pair has to belong
    // together: setEngine with another return's channel leaves no record loaded.
    void load(EFF_Param *record, int channel)
    {
        controls->setEngine(record, channel);
        // Drawing moves sliders and selectors, whose signals run the same slots as a user's edit.
        // With the flag cleared those slots neither store nor send, so a value clamped by a slider
        // does not overwrite the record.
        sendEnabled = false;
        controls->refresh();
        sendEnabled = true;
    }

    Ui_EffectPanel ui;
    // Created in the constructor body instead of the initialiser list, because the widget lookup
    // needs the finished panel.
    std::unique_ptr<EE::Controls> controls;
    EE::SlotGroups groups;
    // The guard shared with the controls by address: edits take effect only while it is true. Its
    // initialiser runs before the constructor body, so the controls start with it set.
    bool sendEnabled = true;
    // Counts runs of both selector slots, even those the controls then ignore, so a test can tell
    // whether building the panel triggered one.
    int selectorSlotRuns = 0;

signals:
    // Carries the acknowledge part and then the frame. The spies find this signal by its text
    // signature, so a change of the argument types has to be made in each SIGNAL() string too.
    void CommunicationWrite(QByteArray, QByteArray);

public slots:
    void allWahWahSlot_vol(int n) { controls->storeParam(EE::WahWah, n); }
    void allDistortionSlot_vol(int n) { controls->storeParam(EE::Distortion, n); }
    void allPitchShiftSlot_vol(int n) { controls->storeParam(EE::PitchShift, n); }
    void allReverbDelaySlot_vol(int n) { controls->storeParam(EE::ReverbDelay, n); }
    void allModeFxSlot_vol(int n) { controls->storeParam(EE::ModFx, n); }
    void allButtonSlot_Mode_SW(int b) { controls->toggleBlock(b); }
    // The slot names do not tell the block: Mode carries the distortion types and Type, below, the
    // wah-wah types.
    void CheckBoxSlot_Mode(int t) { controls->storeType(EE::Distortion, t); }
    void CheckBoxSlot_Type(int t) { controls->storeType(EE::WahWah, t); }
    void on_comboBox_Reverb_currentIndexChanged(int k)
    {
        ++selectorSlotRuns;
        controls->selectAlgorithm(EE::ReverbDelay, k);
    }
    void on_comboBox_Mode_currentIndexChanged(int k)
    {
        ++selectorSlotRuns;
        controls->selectAlgorithm(EE::ModFx, k);
    }
    // The engine redrawn from the store, as the effect pages redraw it.
    void redrawFromStore()
    {
        // The same guarded drawing as in load, but without setEngine, so the record and channel
        // already loaded stay in place.
        sendEnabled = false;
        controls->refresh();
        sendEnabled = true;
    }
};

namespace {

// Searches the whole widget tree by object name and gives null when nothing matches; most callers
// dereference the result directly, so a renamed widget stops the test there.
QSlider *slider(EnginePage &p, const char *name)
{
    return p.findChild<QSlider *>(QString::fromLatin1(name));
}

QLabel *label(EnginePage &p, const char *name)
{
    return p.findChild<QLabel *>(QString::fromLatin1(name));
}

// Each int is narrowed to one byte, so a payload can be written as plain numbers: {0x20, 117, 3,
// 1, 64} becomes 20 75 03 01 40.
QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray out;
    for (int b : v)
        out.append(char(b));
    return out;
}

// Gives a reference into the record itself, so tests can both set and read a byte. Index 0 is the
// block's on/off switch and parameters start at 1. There is no range check: the block must be 0 to
// 4 and e below the block's size.
quint8 &element(EFF_Param &r, int block, int e)
{
    return fxBlockBytes(r, block).bytes[e];
}

// Sliders of a block that are enabled, as '1'/'0' by element 1...
QString enabledMask(EnginePage &p, int block)
{
    QString mask;
    // The walk ends at the first element that has no slider row. In the wah-wah block that is
    // element 4, the filter type, so its mask has three characters. Without a loaded record each
    // character is '0'.
    for (int e = 1; EE::rowIndex(block, e) >= 0; ++e)
        mask += p.controls->record() && slider(p, EE::rows[EE::rowIndex(block, e)].slider)->isEnabled() ? '1' : '0';
    return mask;
}

} // namespace

class TestEffectEngines : public QObject
{
    Q_OBJECT

    std::unique_ptr<EnginePage> page;
    // Points into the store's effect records and is not owned. It has to name the engine the page
    // has loaded, since the tests change the store through it and then reload the page.
    EFF_Param *fx = nullptr;
    int ch = 0;

    // Derives record and channel from one index, which keeps them a matching pair: engine 1 is
    // effParams[1] on channel effChannel1 + 1.
    void loadMaster(int engine = 0)
    {
        fx = &A::effParams[engine];
        ch = A::effChannel1 + engine;
        page->load(fx, ch);
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no case sees another's
    // edits. The store is reset first because loading the page reads from it.
    void init()
    {
        zptest::resetStore(0);
        page.reset(new EnginePage(masterEffectPanel()));
        loadMaster();
    }

    // Building and wiring the panel runs no slot and sends nothing.
    void buildingRunsNoSlot()
    {
        EnginePage fresh(masterEffectPanel());
        // A spy can attach only once the constructor has finished, so this counter is what shows
        // that no selector slot ran during building; the spy below covers the loading.
        QCOMPARE(fresh.selectorSlotRuns, 0);
        QSignalSpy sent(&fresh, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        fresh.load(&A::effParams[1], A::effChannel1 + 1);
        QCOMPARE(sent.count(), 0);
        QVERIFY(fresh.controls->record() == &A::effParams[1]);
    }

    void everyRowStoresLabelsAndSends_data()
    {
        QTest::addColumn<QString>("sliderName");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, int b, int e, int v, const char *text) {
            QTest::addRow("%s=%d", name, v) << QString::fromLatin1(name) << b << e << v << QString::fromUtf8(text);
        };
        // The Hz and percent texts here mostly agree with the value scaled over 127 and cut to a
        // whole number: 64 gives 8000 * 64 / 127 = 4031.4, shown as 4031 Hz, and 100 * 64 / 127 =
        // 50.3, shown as 50.00 %. By the same rule 1 gives 0.00 %.
        row("horizontalSlider_WahWah_Filter", 0, 1, 64, "4031 Hz");
        row("horizontalSlider_WahWah_AutoWah", 0, 2, 64, "50.00 %");
        row("horizontalSlider_WahWah_Resonance", 0, 3, 127, "100.00 %");
        row("horizontalSlider_Distortion_PreGain", 1, 1, 64, "50.00 %");
        row("horizontalSlider_Distortion_Filter", 1, 2, 127, "8000 Hz");
        row("horizontalSlider_Distortion_Resonance", 1, 3, 1, "0.00 %");
        row("horizontalSlider_Distortion_RC_LPF", 1, 4, 64, "4775 Hz");
        row("horizontalSlider_Distortion_PostGain", 1, 5, 127, "100.00 %");
        // The tone is shown as semitones around 64, so 70 reads as 6, while the fine tuning below
        // shows the raw value.
        row("horizontalSlider_Pitch_Tone", 2, 1, 70, "6");
        row("horizontalSlider_Pitch_FineOne", 2, 2, 100, "100");
        row("horizontalSlider_Pitch_Filter", 2, 3, 64, "4031 Hz");
        row("horizontalSlider_Pitch_Resonance", 2, 4, 64, "50.00 %");
        row("horizontalSlider_Pitch_Dry_Wat_Mix", 2, 5, 64, "50.00 %");
        row("horizontalSlider_Reverb_LevelRev", 3, 1, 64, "50.00 %");
        row("horizontalSlider_Reverb_PreHP", 3, 2, 64, "604.00 Hz");
        row("horizontalSlider_Reverb_PreDelay", 3, 3, 64, "64 ms");
        row("horizontalSlider_Reverb_TimeRev", 3, 4, 64, "100 %");
        row("horizontalSlider_Reverb_HDamp", 3, 5, 64, "50.00 %");
        row("horizontalSlider_Reverb_Tone", 3, 6, 64, "0.00 dB");
        row("horizontalSlider_Reverb_ToneFreq", 3, 7, 83, "83");
        row("horizontalSlider_Reverb_LevelDel", 3, 8, 64, "50.00 %");
        row("horizontalSlider_Reverb_PreLP", 3, 9, 127, "8000 Hz");
        row("horizontalSlider_Reverb_TimeDel", 3, 10, 64, "613 ms");
        row("horizontalSlider_Reverb_Feedback", 3, 11, 64, "50.00 %");
        row("horizontalSlider_Mod_Level", 4, 1, 64, "50.00 %");
        row("horizontalSlider_Mod_DelTime", 4, 2, 64, "10.41 ms");
        row("horizontalSlider_Mod_Feedback", 4, 3, 64, "50.00 %");
        row("horizontalSlider_Mod_PreHP", 4, 4, 127, "1200.00 Hz");
        row("horizontalSlider_Mod_HDamp", 4, 5, 64, "50.00 %");
        row("horizontalSlider_Mod_Rate", 4, 6, 127, "5.80 Hz");
        row("horizontalSlider_Mod_Depth", 4, 7, 64, "50.00 %");
        row("horizontalSlider_Mod_TremShape", 4, 8, 64, "50.00 %");
    }

    // Slider to record element to frame to label, for every parameter row.
    void everyRowStoresLabelsAndSends()
    {
        QFETCH(QString, sliderName);
        QFETCH(int, block);
        QFETCH(int, element);
        QFETCH(int, value);
        QFETCH(QString, text);
        const int row = EE::rowIndex(block, element);
        QVERIFY(row >= 0);
        // Looks the row up by block and element and compares its slider name with the expected
        // one, so two swapped entries in the table fail here even if each works by itself.
        QCOMPARE(QString::fromLatin1(EE::rows[row].slider), sliderName);
        QSlider *s = slider(*page, EE::rows[row].slider);
        QVERIFY(s);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        // QSlider emits valueChanged only when its value really changes, so a data row needs a
        // value other than the one the reset record put on the slider.
        s->setValue(value);
        // The leading :: is needed: QFETCH declared a local int called element, which hides the
        // helper function of that name.
        QCOMPARE(int(::element(*fx, block, element)), value);
        QCOMPARE(label(*page, EE::rows[row].valueLabel)->text(), text);
        // Comparing the whole list also proves that exactly one frame went out. Its bytes are the
        // code 0x20, the channel, the block, the element and the value.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x20, ch, block, element, value})});
    }

    // Every row maps to the record element it names; the table holds 32
    // distinct parameters, and a refresh shows every element.
    void refreshShowsEveryElement()
    {
        for (int b = 0; b < FX_BLOCK_COUNT; ++b) {
            const FxBlockBytes blk = fxBlockBytes(*fx, b);
            // The sum gives neighbouring elements different values, from 61 to 74, so a shifted
            // index shows. It also keeps the pitch tone at 60 + 2 + 1 = 63, inside its slider's
            // range of 52 to 76, where nothing is clamped.
            for (int e = 1; e < blk.size; ++e)
                blk.bytes[e] = quint8(60 + b + e);
        }
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        page->load(fx, ch);
        for (const EE::ParamRow &r : EE::rows) {
            const int v = 60 + r.block + r.element;
            QCOMPARE(slider(*page, r.slider)->value(), v);
            // The expected text comes from the row's own converter, so this checks that the right
            // label was filled; the conversions themselves are checked against literal texts in
            // the test above.
            QCOMPARE(label(*page, r.valueLabel)->text(), r.text(v));
        }
        QCOMPARE(sent.count(), 0);
        QVERIFY(page->sendEnabled);
    }

    void algorithmsWriteDefaultsEnableAndSendOnlyTheSelector_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QByteArray>("defaults");
        // Character k of a mask, counted from 0, stands for element k + 1. Elements 1 to 7 go
        // together and so do 8 to 11; algorithms 8 and 9 enable both groups.
        const char *const reverbMasks[] = {"11111110000", "11111110000", "11111110000", "11111110000",
                                           "11111110000", "11111110000", "00000001111", "00000001111",
                                           "11111111111", "11111111111", "00000001111", "00000001111"};
        // Byte k of a row is the default of element k + 1. The rows cover disabled elements too:
        // algorithm 6 enables only elements 8 to 11, yet its first seven values are written and
        // shown as well.
        const QByteArray reverbRows[] = {
            bytes({64, 0, 60, 65, 64, 100, 64, 64, 0, 64, 0}),   bytes({64, 0, 39, 65, 64, 113, 83, 64, 0, 64, 0}),
            bytes({64, 1, 68, 78, 64, 113, 83, 64, 0, 64, 0}),   bytes({64, 1, 68, 89, 64, 113, 83, 64, 0, 64, 0}),
            bytes({81, 1, 68, 68, 64, 113, 83, 64, 0, 64, 0}),   bytes({61, 1, 59, 68, 64, 113, 83, 64, 0, 64, 0}),
            bytes({61, 1, 59, 68, 64, 113, 83, 64, 88, 30, 65}), bytes({61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}),
            bytes({61, 1, 59, 68, 64, 113, 83, 25, 88, 23, 65}), bytes({61, 1, 59, 68, 64, 113, 83, 25, 88, 37, 74}),
            bytes({61, 1, 59, 68, 64, 113, 83, 64, 88, 68, 65}), bytes({61, 1, 59, 68, 64, 113, 83, 64, 88, 6, 82}),
        };
        for (int k = 0; k < 12; ++k)
            QTest::addRow("reverb %s", EE::reverbAlgorithmNames[k]) << 3 << k << reverbMasks[k] << reverbRows[k];
        // Same layout as the reverb masks, with eight elements: "00000110" leaves just elements 6
        // and 7, the rate and the depth, enabled.
        const char *const modMasks[] = {"11111110", "11111110", "00000111", "00100110",
                                        "11111110", "00000111", "00100110", "00000110"};
        const QByteArray modRows[] = {
            bytes({70, 41, 18, 45, 44, 65, 64, 0}),  bytes({104, 20, 64, 0, 0, 14, 63, 0}),
            bytes({127, 20, 69, 0, 0, 76, 127, 64}), bytes({127, 20, 64, 0, 0, 111, 64, 0}),
            bytes({70, 127, 39, 11, 0, 39, 26, 0}),  bytes({127, 20, 69, 0, 0, 60, 90, 64}),
            bytes({127, 20, 117, 0, 0, 28, 113, 0}), bytes({71, 20, 42, 1, 0, 17, 39, 0}),
        };
        for (int k = 0; k < 8; ++k)
            QTest::addRow("mod %s", EE::modFxAlgorithmNames[k]) << 4 << k << modMasks[k] << modRows[k];
    }

    // Choosing an algorithm writes its defaults, shows them without sending,
    // sends the selector frame alone and enables the algorithm's sliders;
    // each enabled slider then stores, labels and sends its own frame.
    void algorithmsWriteDefaultsEnableAndSendOnlyTheSelector()
    {
        QFETCH(int, block);
        QFETCH(int, algorithm);
        QFETCH(QString, mask);
        QFETCH(QByteArray, defaults);
        QComboBox *box = block == 3 ? page->ui.comboBox_Reverb : page->ui.comboBox_Mode;
        // Start from another algorithm so the choice is a change.
        const int other = algorithm == 0 ? 1 : 0;
        // A combo box emits nothing when its current index is set again, and the loaded record
        // already shows 0. So algorithm 0 is reached from 1, and the spy is created only
        // afterwards to leave that first choice out of the count.
        box->setCurrentIndex(other);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        box->setCurrentIndex(algorithm);

        QCOMPARE(int(fx->modeSelect[block]), algorithm);
        // Writing the defaults moves up to eleven sliders, and each move runs a parameter slot. A
        // single 0x1E frame in the list shows that those moves were guarded.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x1E, ch, block, algorithm})});
        QCOMPARE(enabledMask(*page, block), mask);
        for (int e = 1; e <= defaults.size(); ++e) {
            const int row = EE::rowIndex(block, e);
            const int v = quint8(defaults.at(e - 1));
            QCOMPARE(int(element(*fx, block, e)), v);
            QCOMPARE(slider(*page, EE::rows[row].slider)->value(), v);
            QCOMPARE(label(*page, EE::rows[row].valueLabel)->text(), EE::rows[row].text(v));
        }
        QVERIFY(page->sendEnabled);

        for (int e = 1; e <= defaults.size(); ++e) {
            QSlider *s = slider(*page, EE::rows[EE::rowIndex(block, e)].slider);
            // A disabled QSlider still accepts setValue from code, so the sliders a user could not
            // move have to be skipped explicitly.
            if (!s->isEnabled())
                continue;
            sent.clear();
            // Picks 5, or 6 when the slider already stands at 5, so that valueChanged fires in
            // either case.
            const int v = s->value() == 5 ? 6 : 5;
            s->setValue(v);
            QCOMPARE(int(element(*fx, block, e)), v);
            QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x20, ch, block, e, v})});
        }
    }

    void choosingStereoDelayReverbShowsItsDelayTime()
    {
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        page->ui.comboBox_Reverb->setCurrentIndex(9);
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x1E, ch, 3, 9})});
        // The stored 37 gives 18 + 37 * 1182 / 127 = 362.3, cut to 362 ms; the scale runs from 18
        // ms at 0 to 1200 ms at 127.
        QCOMPARE(page->ui.label_Reverb_TimeDel_V->text(), QStringLiteral("362 ms")); // 37
        QCOMPARE(page->ui.label_Reverb_Feedback_V->text(), QStringLiteral("58.00 %")); // 74
        QCOMPARE(enabledMask(*page, 3), QStringLiteral("11111111111"));
        page->ui.comboBox_Mode->setCurrentIndex(7);
        QCOMPARE(enabledMask(*page, 4), QStringLiteral("00000110"));
        QVERIFY(page->ui.horizontalSlider_Mod_Rate->isEnabled());
        QVERIFY(page->ui.horizontalSlider_Mod_Depth->isEnabled());
    }

    // The delay time runs 18 ms .. 1200 ms; a drag sends one frame per step.
    void delayTimeDragSendsOneFramePerStep()
    {
        // Writing to the record does not move any widget, so the page is loaded again to bring the
        // slider to the start of its range.
        element(*fx, 3, 10) = 0;
        page->load(fx, ch);
        QSlider *s = page->ui.horizontalSlider_Reverb_TimeDel;
        QCOMPARE(page->ui.label_Reverb_TimeDel_V->text(), QStringLiteral("18 ms"));
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        // From 0, 127 single steps reach 127 with one valueChanged each, so the payload at
        // position v - 1 must carry the value v.
        for (int i = 0; i < 127; ++i)
            s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QList<QByteArray> payloads = zptest::sentPayloads(sent);
        QCOMPARE(payloads.size(), 127);
        for (int v = 1; v <= 127; ++v)
            QCOMPARE(payloads.at(v - 1), bytes({0x20, ch, 3, 10, v}));
        QCOMPARE(int(fx->reverbDelayParam[10]), 127);
        QCOMPARE(page->ui.label_Reverb_TimeDel_V->text(), QStringLiteral("1200 ms"));
        // The reverb time has its own element and label; it still shows the reset value, so the
        // delay slider did not write to its neighbour.
        QCOMPARE(page->ui.label_Reverb_TimeRev_V->text(), QStringLiteral("0 %"));
    }

    void semitoneLabels_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("52") << 52 << 52 << "-12";
        QTest::newRow("64") << 64 << 64 << "0";
        QTest::newRow("76") << 76 << 76 << "12";
        // The slider runs from 52 to 76, which is 64 minus and plus 12 semitones. It clamps before
        // it emits, so the store receives 52 or 76 and not the value asked for.
        QTest::newRow("below clamps") << 10 << 52 << "-12";
        QTest::newRow("above clamps") << 100 << 76 << "12";
    }

    void semitoneLabels()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(QString, text);
        // The reset record holds 0, which leaves the slider at its minimum of 52. Without this
        // step, setting 52, or 10 clamped to 52, would be no change and the slot would not run.
        page->ui.horizontalSlider_Pitch_Tone->setValue(60);
        page->ui.horizontalSlider_Pitch_Tone->setValue(value);
        QCOMPARE(page->ui.horizontalSlider_Pitch_Tone->value(), shown);
        QCOMPARE(int(fx->pitchShiftParam[1]), shown);
        QCOMPARE(page->ui.label_Pitch_Tone_V->text(), text);
    }

    // A record value outside the slider's range: the slider clamps, the
    // label shows the converter's text of the stored byte.
    void refreshOfOutOfRangeToneShowsZero()
    {
        fx->pitchShiftParam[1] = 100;
        page->load(fx, ch);
        QCOMPARE(page->ui.horizontalSlider_Pitch_Tone->value(), 76);
        QCOMPARE(page->ui.label_Pitch_Tone_V->text(), QStringLiteral("0"));
        // The slider moved to 76 during the refresh, but the guard kept that clamped value from
        // being written back over the stored 100.
        QCOMPARE(int(fx->pitchShiftParam[1]), 100);
    }

    void typeButtons_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type");
        // A type of -1 marks a case where no frame is expected, because the clicked button is the
        // one the stored value already selects.
        QTest::newRow("wah-wah BPF again") << 0 << 1 << "radioButton_BPF" << -1;
        QTest::newRow("wah-wah LPF") << 0 << 1 << "radioButton_LPF" << 0;
        QTest::newRow("distortion Tube3 again") << 1 << 4 << "radioButton_Tubel3" << -1;
        QTest::newRow("distortion Raw") << 1 << 4 << "radioButton_Raw" << 0;
        QTest::newRow("distortion Parabolic2") << 1 << 0 << "radioButton_Parabolic2" << 6;
    }

    // Clicking the selected type sends nothing; another type stores and
    // sends one frame with index 4 (wah-wah) or 6 (distortion).
    void typeButtons()
    {
        QFETCH(int, block);
        QFETCH(int, stored);
        QFETCH(QString, button);
        QFETCH(int, type);
        const int e = block == 0 ? 4 : 6;
        element(*fx, block, e) = quint8(stored);
        page->load(fx, ch);
        QRadioButton *b = page->findChild<QRadioButton *>(button);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        // Clicking a checked radio button leaves it checked but still emits clicked, so staying
        // silent for the current type has to come from the controls, not from Qt.
        b->click();
        QVERIFY(b->isChecked());
        if (type < 0) {
            QCOMPARE(sent.count(), 0);
            QCOMPARE(int(element(*fx, block, e)), stored);
        } else {
            QCOMPARE(int(element(*fx, block, e)), type);
            QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x20, ch, block, e, type})});
        }
    }

    // A refresh checks the stored types; a value without a button checks
    // none, as a page loaded anew shows it.
    void refreshShowsTypes()
    {
        fx->wahWahParam[4] = 1;
        fx->distortionParam[6] = 5;
        page->load(fx, ch);
        QVERIFY(page->ui.radioButton_BPF->isChecked());
        QVERIFY(page->ui.radioButton_Parabolic1->isChecked());
        // The first load checked one button in each group, so this second load has something to
        // clear. The values lie one past the last button: wah-wah types end at 1 and distortion
        // types at 6.
        fx->wahWahParam[4] = 2;
        fx->distortionParam[6] = 7;
        page->load(fx, ch);
        for (QRadioButton *b : page->findChildren<QRadioButton *>())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    }

    void blockSwitches_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        QTest::newRow("wah-wah on") << 0 << 0 << 127 << "开";
        QTest::newRow("distortion off") << 1 << 127 << 0 << "关";
        // Any non-zero switch byte counts as on, so a stored 1 turns off to 0. Turning a block on
        // writes 127.
        QTest::newRow("pitch imported 1") << 2 << 1 << 0 << "关";
        QTest::newRow("reverb off") << 3 << 127 << 0 << "关";
        QTest::newRow("mod-fx on") << 4 << 0 << 127 << "开";
    }

    void blockSwitches()
    {
        QFETCH(int, block);
        QFETCH(int, stored);
        QFETCH(int, after);
        QFETCH(QString, text);
        element(*fx, block, 0) = quint8(stored);
        page->load(fx, ch);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        page->findChild<QToolButton *>(EE::switchNames[block])->click();
        QCOMPARE(int(element(*fx, block, 0)), after);
        QCOMPARE(page->findChild<QToolButton *>(EE::switchNames[block])->text(), text);
        // A switch frame has no element byte: it is the code 0x1D, the channel, the block and the
        // new state.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{bytes({0x1D, ch, block, after})});
    }

    // A stored algorithm without an item: the selector shows none, the
    // enabling stays as it was, nothing is sent. A choice of such an
    // algorithm changes nothing.
    void outOfRangeAlgorithmsLeaveThePanel()
    {
        // Starts from algorithms whose masks differ from those of algorithm 0, so the later
        // comparison would notice if the panel fell back to the first item's enabling.
        page->ui.comboBox_Reverb->setCurrentIndex(7);
        page->ui.comboBox_Mode->setCurrentIndex(3);
        const QString reverbMask = enabledMask(*page, 3);
        const QString modMask = enabledMask(*page, 4);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        // One past the end of each list: reverb algorithms run from 0 to 11 and modulation
        // algorithms from 0 to 7.
        fx->modeSelect[3] = 12;
        fx->modeSelect[4] = 8;
        page->load(fx, ch);
        QCOMPARE(page->ui.comboBox_Reverb->currentIndex(), -1);
        QCOMPARE(page->ui.comboBox_Mode->currentIndex(), -1);
        QCOMPARE(enabledMask(*page, 3), reverbMask);
        QCOMPARE(enabledMask(*page, 4), modMask);
        QCOMPARE(sent.count(), 0);

        const QByteArray before(reinterpret_cast<const char *>(fx->reverbDelayParam), 12);
        // Called directly with the guard open, so each false is a refusal by the controls: an
        // index past the end, a negative index, and a block that has no algorithms.
        QVERIFY(!page->controls->selectAlgorithm(3, 12));
        QVERIFY(!page->controls->selectAlgorithm(4, -1));
        QVERIFY(!page->controls->selectAlgorithm(2, 0));
        QCOMPARE(int(fx->modeSelect[3]), 12);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(fx->reverbDelayParam), 12), before);
        QCOMPARE(enabledMask(*page, 3), reverbMask);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!EE::applyDefaults(*fx, 3, 12));
        QVERIFY(!EE::applyDefaults(*fx, 1, 0));
    }

    // What the console reports reaches the store through the dispatcher; the
    // page refreshes and sends nothing back.
    void consoleChangesRefreshAndSendNothing()
    {
        zptest::DispatchWindow linked;
        fx->reverbDelayParam[0] = 127;
        page->load(fx, ch);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        // The window's redraw of the page on show.
        connect(&linked.window.receiveApplication(), &ReceiveApplication::pagesRedrawn, page.get(),
                [this] { page->redrawFromStore(); });

        // The dispatcher stores the byte and the redraw signal runs the page's refresh within the
        // same call, so the label can be checked at once without an event loop.
        QCOMPARE(linked.dispatch.dispatch(bytes({0x1D, ch, 3, 0})), ReceiveDispatch::Handled);
        QCOMPARE(int(fx->reverbDelayParam[0]), 0);
        QCOMPARE(page->ui.toolButton_Reverb_SW->text(), QStringLiteral("关"));

        QCOMPARE(linked.dispatch.dispatch(bytes({0x20, ch, 4, 6, 127})), ReceiveDispatch::Handled);
        QCOMPARE(int(fx->modeFxParam[6]), 127);
        QCOMPARE(page->ui.horizontalSlider_Mod_Rate->value(), 127);
        QCOMPARE(page->ui.label_Mode_Rate_V->text(), QStringLiteral("5.80 Hz"));

        // Another engine's change leaves this panel alone.
        QCOMPARE(linked.dispatch.dispatch(bytes({0x1D, ch + 1, 3, 127})), ReceiveDispatch::Handled);
        QCOMPARE(page->ui.toolButton_Reverb_SW->text(), QStringLiteral("关"));
        QCOMPARE(sent.count(), 0);
        QVERIFY(page->sendEnabled);

        // A reported block outside 0..4 is ignored.
        page->controls->showSwitch(5);
        page->controls->showSwitch(-1);
        QCOMPARE(sent.count(), 0);
    }

    // Nothing acts before an engine is loaded.
    void nothingActsWithoutAnEngine()
    {
        // Replaces the page from init, which already has an engine loaded. The guard is open on
        // the new one, so only the absent record can hold the edits back.
        page.reset(new EnginePage(masterEffectPanel()));
        const EFF_Param before = A::effParams[0];
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        page->ui.horizontalSlider_Reverb_LevelRev->setValue(40);
        page->ui.toolButton_WahWah_SW->click();
        page->ui.radioButton_BPF->click();
        page->ui.comboBox_Reverb->setCurrentIndex(5);
        page->controls->refresh();
        page->controls->showSwitch(0);
        QCOMPARE(sent.count(), 0);
        // Still the text the panel was built with: the slider moved to 40, but without a record
        // its label is not updated.
        QCOMPARE(page->ui.label_Reverb_LevelRev_V->text(), QStringLiteral("100Hz"));
        QVERIFY(memcmp(&before, &A::effParams[0], sizeof before) == 0);

        // A record with a channel that is not its effect return loads nothing.
        page->controls->setEngine(&A::effParams[0], A::effChannel1 + 1);
        QVERIFY(!page->controls->record());
        page->controls->setEngine(&A::effParams[0], 0);
        QVERIFY(!page->controls->record());
        // The slave records follow the same pairing, index 1 with slaveEffChannel1 + 1, so this
        // pair is accepted.
        page->controls->setEngine(&A::slaveEffParams[1], A::slaveEffChannel1 + 1);
        QVERIFY(page->controls->record());

        // Controls over a panel with widgets missing never act.
        bool guard = true;
        int sends = 0;
        EE::Controls broken(EE::EngineWidgets{}, &guard, [&sends](const FramePair &) { ++sends; });
        QCOMPARE(broken.connectSlots(page.get()).blockSwitchGroup, nullptr);
        // This pair is valid and init loads the very same one, so the empty record below comes
        // from the absent widgets alone.
        broken.setEngine(&A::effParams[0], A::effChannel1);
        QVERIFY(!broken.record());
        broken.refresh();
        QVERIFY(!broken.toggleBlock(0));
        QCOMPARE(sends, 0);
    }

    // Edits made while the page's guard is cleared change nothing.
    void guardedEditsDoNothing()
    {
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray, QByteArray)));
        page->sendEnabled = false;
        page->ui.horizontalSlider_Reverb_LevelRev->setValue(40);
        page->ui.radioButton_BPF->click();
        page->ui.comboBox_Reverb->setCurrentIndex(5);
        // The flag is set again before the checks, which also shows that guarded edits are dropped
        // and not kept for later. The widgets have moved by now, while the record still holds its
        // reset zeros.
        page->sendEnabled = true;
        QCOMPARE(sent.count(), 0);
        QCOMPARE(int(fx->reverbDelayParam[1]), 0);
        QCOMPARE(int(fx->wahWahParam[4]), 0);
        QCOMPARE(int(fx->modeSelect[3]), 0);
    }

    // The slave panel: the same controls on channel 117.
    void slavePanelExamples()
    {
        EnginePage slave(slaveEffectPanel());
        EFF_Param &sfx = A::slaveEffParams[0];
        // The reverb starts switched on and the distortion at type 4, so the switch click below
        // turns the block off and the click on Raw is a real change of type.
        sfx.reverbDelayParam[0] = 127;
        sfx.distortionParam[6] = 4;
        slave.load(&sfx, A::slaveEffChannel1);
        QSignalSpy sent(&slave, SIGNAL(CommunicationWrite(QByteArray, QByteArray)));

        slave.ui.horizontalSlider_Reverb_LevelRev->setValue(64);
        QCOMPARE(int(sfx.reverbDelayParam[1]), 64);
        QCOMPARE(slave.ui.label_Reverb_LevelRev_V->text(), QStringLiteral("50.00 %"));
        slave.ui.toolButton_Reverb_SW->click();
        QCOMPARE(slave.ui.toolButton_Reverb_SW->text(), QStringLiteral("关"));
        slave.ui.radioButton_Raw->click();
        slave.ui.comboBox_Reverb->setCurrentIndex(7);
        // One frame per edit, in the order made; 0x75 is channel 117. In turn they set reverb
        // element 1 to 64, switch block 3 off, set distortion element 6 to type 0 and select
        // reverb algorithm 7.
        QCOMPARE(zptest::sentPayloads(sent),
                 (QList<QByteArray>{QByteArray::fromHex("2075030140"), QByteArray::fromHex("1d750300"),
                                    QByteArray::fromHex("2075010600"), QByteArray::fromHex("1e750307")}));
        // The + 1 skips the switch byte at index 0. Choosing algorithm 7 has replaced the 64
        // stored a moment ago in element 1 with its default of 61.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sfx.reverbDelayParam + 1), 11),
                 bytes({61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}));
        QCOMPARE(enabledMask(slave, 3), QStringLiteral("00000001111"));
        QCOMPARE(slave.ui.horizontalSlider_Pitch_FineOne->minimum(), 0);
        slave.ui.horizontalSlider_Pitch_FineOne->setValue(100);
        QCOMPARE(slave.ui.label_Pitch_FineOne_V->text(), QStringLiteral("100"));
    }

    // The accessor the store, the command builder and the dispatcher share.
    void blockBytesAccessor()
    {
        EFF_Param r{};
        // The sizes count the switch at index 0, so a loop over parameters runs from 1 to size -
        // 1: reverb-delay has 12 bytes for eleven parameters.
        const struct {
            int block;
            const quint8 *bytes;
            int size;
        } want[] = {{0, r.wahWahParam, 5},
                    {1, r.distortionParam, 9},
                    {2, r.pitchShiftParam, 6},
                    {3, r.reverbDelayParam, 12},
                    {4, r.modeFxParam, 9}};
        for (const auto &w : want) {
            QCOMPARE(fxBlockBytes(r, w.block).bytes, w.bytes);
            QCOMPARE(fxBlockBytes(r, w.block).size, w.size);
        }
        // A block outside 0 to 4 gives a null pointer and size 0, so a caller that loops up to
        // size does nothing, but one that indexes the bytes must check first.
        QVERIFY(!fxBlockBytes(r, 5).bytes);
        QVERIFY(!fxBlockBytes(r, -1).bytes);
        QCOMPARE(fxBlockBytes(r, 5).size, 0);
        // Frames for an element past a block's end or a block past 4 are not built.
        QVERIFY(A::buildCommandFrame(CMD_FX_PARAM, A::effChannel1, 0, 4).isEmpty());
        QVERIFY(A::buildCommandFrame(CMD_FX_BLOCK_SWITCH, A::effChannel1, 5, -1).isEmpty());
        // Extra 10 is accepted for block 3 while extra 4 is refused for block 0, which fits an
        // index counted from zero: element 11 is the last of twelve bytes, and element 5 lies past
        // the end of five.
        QVERIFY(!A::buildCommandFrame(CMD_FX_PARAM, A::effChannel1, 3, 10).isEmpty());
    }
};

ZP_TEST_MAIN(TestEffectEngines)
#include "tst_effectengines.moc"
