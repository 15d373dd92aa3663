#pragma once
// Fixtures of the detail-page tests: a page with its chart, edits played on
// named widgets, the frames a page sent, focus, and the form tables the
// channel pages share.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "consolestandin.h"
#include "detailstyles.h"
#include "framespy.h"
#include "testutil.h"

namespace zptest {

// A page built on its own chart (sized as on the home page, unless told
// otherwise). w<T>() finds a named child; with WarnMissing a missing one is
// said in a warning.
template <class View, bool WarnMissing = false>
struct PageOf {
    Chartview chart;
    View view{&chart};
    explicit PageOf(bool sizedChart = true)
    {
        if (sizedChart)
            chart.resize(800, 250);
    }
    template <typename T>
    T *w(const QString &name) const
    {
        T *p = view.template findChild<T *>(name);
        if (!p && WarnMissing)
            qWarning("no widget %s", qPrintable(name));
        return p;
    }
    // Shows the page as the active window.
    void activate()
    {
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
    }
    // What a named widget shows: a slider's value, the text of a label, tool
    // button or line edit, a tool button's sheet.
    int slider(const QString &name) const { return w<QSlider>(name)->value(); }
    QString text(const QString &name) const
    {
        if (auto *l = view.template findChild<QLabel *>(name))
            return l->text();
        if (auto *b = view.template findChild<QToolButton *>(name))
            return b->text();
        return w<QLineEdit>(name)->text();
    }
    QString style(const QString &name) const { return w<QToolButton>(name)->styleSheet(); }
    // Gives wd the focus (on an active page).
    void focus(QWidget *wd)
    {
        wd->setFocus();
        QTRY_VERIFY(wd->hasFocus());
    }
};

// A page that records what it sends; load() makes a channel current and
// loads it.
template <class View>
struct SpiedPageOf : PageOf<View, true> {
    QSignalSpy spy{&this->view, SIGNAL(CommunicationWrite(QByteArray,QByteArray))};
    explicit SpiedPageOf(QSize viewSize) { this->view.resize(viewSize); }
    void load(int ch)
    {
        AllData::currentChannel = ch;
        this->view.loadChannel(ch);
    }
    QList<QByteArray> sent() const { return sentPayloads(spy); }
};

// One page made on first use and kept for a test's form tables.
template <class P>
struct KeptPage {
    std::unique_ptr<P> page;
    P &operator()()
    {
        if (!page)
            page.reset(new P);
        return *page;
    }
    void reset() { page.reset(); }
};

// Plays one edit "kind:name[:arg]" on the page: slider, click, text and spin
// (each typed field then finishes its edit), combo.
template <class P>
void perform(P &p, const QString &action)
{
    const QStringList part = action.split(':');
    const QString kind = part.value(0), name = part.value(1), arg = part.value(2);
    if (kind == "slider") {
        p.template w<QSlider>(name)->setValue(arg.toInt());
    } else if (kind == "click") {
        p.template w<QAbstractButton>(name)->click();
    } else if (kind == "text") {
        QLineEdit *e = p.template w<QLineEdit>(name);
        e->setText(arg);
        QMetaObject::invokeMethod(e, "editingFinished");
    } else if (kind == "spin") {
        QDoubleSpinBox *s = p.template w<QDoubleSpinBox>(name);
        s->setValue(arg.toDouble());
        QMetaObject::invokeMethod(s, "editingFinished");
    } else if (kind == "combo") {
        p.template w<QComboBox>(name)->setCurrentIndex(arg.toInt());
    } else {
        QFAIL(qPrintable("unknown action " + action));
    }
}

// ---- store ----

// Every input record with each field 1 and unlinked.
inline void fillInputsWithOnes()
{
    for (Input_Param &r : AllData::inputParams) {
        int *f = reinterpret_cast<int *>(&r);
        for (size_t i = 0; i < sizeof r / sizeof(int); ++i)
            f[i] = 1;
        r.linkPartner = 100;
    }
}

// The fields the channel pages' edit tests start from (pan, cuts, five EQ
// bands, compressor, aux sends, L and SUB2 assigned, unlinked), offset by k
// where the pages tell two records apart; the other fields stay as they are.
inline void fillChannelRecord(Input_Param &r, int k = 0)
{
    r.pan = 100 + k;
    r.lowCutFreq = 100 + k;
    r.highCutFreq = 18000;
    r.lowCutType = 1;
    r.highCutType = 2;
    r.eqOn = 127;
    const int gain[5] = {120, 130, 140, 110, 100}, q[5] = {10, 20, 30, 40, 50},
              freq[5] = {100, 500, 1000, 4000, 10000};
    for (int i = 0; i < 5; ++i) {
        r.eqGain[i] = gain[i] + k;
        r.eqQ[i] = q[i];
        r.eqFreq[i] = freq[i];
    }
    r.highShelf = 127;
    r.compThreshold = 40;
    r.compRatio = 50;
    r.compAttack = 60;
    r.compRelease = 70;
    r.compOn = 127;
    r.compGain = 200;
    r.compType = 1;
    for (int i = 0; i < 8; ++i) {
        r.auxPreFader[i] = i == 0 ? 127 : 0;
        r.auxSendLevel[i] = 50 + 10 * i + k;
    }
    r.assignLeft = 127;
    r.subAssign[1] = 127;
    r.linkPartner = 100;
}

// The gate fields of the channel pages' edit tests.
inline void fillGate(Input_Param &r)
{
    r.gateThreshold = 10;
    r.gateAttack = 20;
    r.gateHold = 30;
    r.gateRelease = 40;
}

// The fields the pages' console-change tests start from (unlinked).
inline void fillSyncRecord(Input_Param &r)
{
    r.linkPartner = 100;
    r.pan = 100;
    r.lowCutFreq = 100;
    r.highCutFreq = 18000;
    r.eqOn = 127;
    for (int i = 0; i < 5; ++i) {
        r.eqGain[i] = 120;
        r.eqQ[i] = 10;
        r.eqFreq[i] = 1000;
    }
    r.highShelf = 127;
    r.compOn = 127;
    r.compGain = 190;
    for (int &v : r.auxSendLevel)
        v = 100;
}

// Changes an input record the way the dispatcher would have, by the name of
// a change the console-change tables use.
inline void mutateInput(const QString &m, Input_Param &r)
{
    if (m == "lowCutFreq") r.lowCutFreq = 2000;
    else if (m == "highCutFreq") r.highCutFreq = 5000;
    else if (m == "lowCutType") r.lowCutType = 5;
    else if (m == "highCutType") r.highCutType = 6;
    else if (m == "badCutType") r.lowCutType = 9;
    else if (m == "eqOn") r.eqOn = 0;
    else if (m == "band3") r.eqGain[2] = 200;
    else if (m == "compOn") r.compOn = 0;
    else if (m == "compressor") { r.compAttack = 127; r.compType = 2; }
    else if (m == "compType3") r.compType = 3;
    else if (m == "gateOn") r.gateOn = 127;
    else if (m == "gate") r.gateHold = 99;
    else if (m == "lowShelf") r.lowShelf = 127;
    else if (m == "highShelf") r.highShelf = 0;
    else if (m == "pan") r.pan = 0;
    else if (m == "assignR") r.assignRight = 127;
    else if (m == "sub3") r.subAssign[2] = 127;
    else if (m == "aux7") r.auxSendLevel[6] = 0;
    else if (m == "auxPre3") r.auxPreFader[2] = 127;
    else if (m == "phase") r.phaseInvert = 127;
    else if (m == "inputGain") r.inputGain = 50;
    else if (m == "auxRow") for (int &v : r.auxSendLevel) v = 0;
    else if (m == "eqBlock") for (int &v : r.eqGain) v = 240;
    else if (m == "delay") r.delay = 100;
    else if (m == "fx2") r.fxSendLevel[1] = 0;
    else if (m == "sub1") r.subAssign[0] = 127;
    else if (m == "aux1") r.auxSendLevel[0] = 0;
    else if (m == "phantom") r.phantom48V = 127;
    else if (m == "feedback") r.feedBackSelect = 4;
    else if (m == "fxRow") for (int &v : r.fxSendLevel) v = 0;
    else if (m == "link") r.linkPartner = 100;
    else QFAIL(qPrintable("unknown change " + m));
}

// A cleared bus record with the fields the output pages' tests start from:
// 31 EQ bands of their own, cuts at 50 Hz and 16 kHz, EQ on, a compressor.
inline void fillOutputRecord(Output_Param &r)
{
    std::memset(&r, 0, sizeof r);
    for (int b = 0; b < 31; ++b) {
        r.eqGain[b] = 120 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 100 * (b + 1);
    }
    r.lowCutFreq = 50;
    r.highCutFreq = 16000;
    r.eqOn = 127;
    r.compThreshold = 40;
    r.compRatio = 50;
    r.compAttack = 60;
    r.compRelease = 70;
    r.compGain = 200;
    r.compType = 1;
}

inline bool sameInputRecords(const Input_Param *a, const Input_Param *b)
{
    return std::memcmp(a, b, sizeof(Input_Param) * AllData::INPUT_COUNT) == 0;
}

// Every input record but the ones in skip is as in before.
inline void compareOtherInputs(const Input_Param *before, std::initializer_list<int> skip)
{
    for (int ch = 0; ch < AllData::INPUT_COUNT; ++ch) {
        if (std::find(skip.begin(), skip.end(), ch) != skip.end())
            continue;
        QVERIFY2(std::memcmp(&before[ch], &AllData::inputParams[ch], sizeof(Input_Param)) == 0,
                 qPrintable(QString("input %1 changed").arg(ch)));
    }
}

// ---- frames ----

// The acknowledgement the console answers a parameter frame of a sequence with.
inline QByteArray ackAt(int sequence)
{
    return QByteArray::fromHex("658248") + char(sequence);
}

// The spy on CommunicationWrite(QByteArray,QByteArray) saw exactly these
// payloads (hex), as whole frames from firstSequence on, each with its ack
// (unless withAcks is false).
inline void compareSentFrames(const QSignalSpy &sent, const QStringList &payloads, int firstSequence,
                              bool withAcks = true)
{
    QCOMPARE(sent.count(), payloads.size());
    for (int i = 0; i < payloads.size(); ++i) {
        const QByteArray frame = sent.at(i).at(1).toByteArray();
        QCOMPARE(frame.toHex(' '),
                 makeFrame(firstSequence + i, QByteArray::fromHex(payloads[i].toLatin1())).toHex(' '));
        if (withAcks)
            QCOMPARE(sent.at(i).at(0).toByteArray(), ackAt(firstSequence + i));
    }
}

// ---- behaviour the channel pages share ----

// Types keys into a field of a loaded, active page and presses Return: the
// field gives up the focus, and the page sent frames in all (its second
// editingFinished sends nothing).
template <class P>
void checkTypedField(int channel, const QString &field, const QString &keys, int frames)
{
    P p;
    p.view.loadChannel(channel);
    p.activate();
    QWidget *w = p.template w<QWidget>(field);
    p.focus(w);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else
        static_cast<QDoubleSpinBox *>(w)->selectAll();
    QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QTest::keyClicks(w, keys);
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(!w->hasFocus());
    QCOMPARE(sent.count(), frames);
}

// Rows field, keys, frames of checkTypedField: a band's gain (its field
// moves the band slider, which sends the band too), frequency and Q.
inline void typedFieldRows()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("frames");
    QTest::newRow("gain") << "lineEdit_EQ_DB2" << "5" << 2;
    QTest::newRow("frequency") << "lineEdit_EQ_Freq2" << "800" << 1;
    QTest::newRow("Q") << "doubleSpinBox_Q2" << "3.5" << 1;
}

// The output gain of channel own, linked with partner (-1: itself), is
// written to the partner too when written, and to no other record; other
// edits stay on the channel itself.
template <class P>
void checkOutputGainOfALinkedChannel(int own, int partner, bool written)
{
    if (partner == -1)
        partner = own;
    AllData::inputParams[own].linkPartner = partner;
    P p;
    p.view.loadChannel(own);
    Input_Param before[AllData::INPUT_COUNT];
    std::memcpy(before, AllData::inputParams, sizeof before);
    QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    p.template w<QSlider>("horizontalSlider_CompGain")->setValue(222);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(AllData::inputParams[own].compGain, 222);
    for (int ch = 0; ch < AllData::INPUT_COUNT; ++ch) {
        if (ch == own)
            continue;
        Input_Param expected = before[ch];
        if (written && ch == partner)
            expected.compGain = 222;
        QVERIFY2(std::memcmp(&expected, &AllData::inputParams[ch], sizeof expected) == 0,
                 qPrintable(QString::number(ch)));
    }
    p.template w<QSlider>("horizontalSlider_Limiter")->setValue(9);
    if (written)
        QCOMPARE(AllData::inputParams[partner].compThreshold, before[partner].compThreshold);
}

// ---- texts ----

// The aux send titles of the channel pages by console model (0 ZP32, 1 ZP24,
// 2 ZP20), in Chinese or English.
inline QStringList auxTitles(int model, bool english)
{
    const QString aux = english ? QStringLiteral("AUX") : QString::fromUtf8("辅助");
    const QString colon = QString::fromUtf8("：");
    QStringList t;
    if (model == 0) {
        for (int n = 1; n <= 6; ++n)
            t << aux + QString::number(n) + colon;
        t << aux + "7/8" + colon << aux + "9/10" + colon;
    } else {
        for (int n = 1; n <= (model == 1 ? 9 : 7); n += 2)
            t << aux + QString("%1/%2").arg(n).arg(n + 1) + colon;
    }
    return t;
}

// Rows model, chinese, english: the aux titles of each model.
inline void auxTitleRowsByModel()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("chinese");
    QTest::addColumn<QStringList>("english");
    const char *tags[3] = {"ZP32", "ZP24", "ZP20"};
    for (int model = 0; model < 3; ++model)
        QTest::newRow(tags[model]) << model << auxTitles(model, false) << auxTitles(model, true);
}

// ---- form tables of the channel pages ----
// Each row names a widget of the page; check*Row() fetches the row and
// compares the widget found below root.

inline void sliderColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<bool>("ownSheet");
}
inline void sliderRow(const QString &n, int lo, int hi, int v, int step, bool vert, QSize mn, QSize mx, bool sheet)
{
    QTest::newRow(qPrintable(n)) << n << lo << hi << v << step << vert << mn << mx << sheet;
}
inline void checkSliderRow(const QWidget &root)
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, singleStep);
    QFETCH(bool, vertical);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(bool, ownSheet);
    QSlider *s = root.findChild<QSlider *>(name);
    QVERIFY2(s, qPrintable("no widget " + name));
    QCOMPARE(s->metaObject()->className(), "DSlider");
    QCOMPARE(s->minimum(), minimum);
    QCOMPARE(s->maximum(), maximum);
    QCOMPARE(s->value(), value);
    QCOMPARE(s->singleStep(), singleStep);
    QCOMPARE(s->pageStep(), singleStep == 0 ? 1 : 10);
    QCOMPARE(s->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
    QCOMPARE(s->minimumSize(), minSize);
    QCOMPARE(s->maximumSize(), maxSize);
    QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
    QCOMPARE(!s->styleSheet().isEmpty(), ownSheet);
}

inline void buttonColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
}
inline void buttonRow(const QString &n, QSize s, const char *t, const char *sheet)
{
    QTest::newRow(qPrintable(n)) << n << s << QString::fromUtf8(t) << QString::fromLatin1(sheet);
}
// notCheckable: the button is no toggle either.
inline void checkButtonRow(const QWidget &root, bool notCheckable = false)
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    QToolButton *b = root.findChild<QToolButton *>(name);
    QVERIFY2(b, qPrintable("no widget " + name));
    QCOMPARE(b->minimumSize(), size);
    QCOMPARE(b->maximumSize(), size);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->styleSheet(), sheet);
    if (notCheckable)
        QVERIFY(!b->isCheckable());
}

// Rows both channel pages hold: the compressor's sliders, the strip's
// buttons (phase, assigns, EQ switch and shelves, aux pre/post) and the
// compressor's buttons.
inline void compressorSliderRows()
{
    sliderRow("horizontalSlider_Start_time", 0, 127, 0, 0, false, {250, 20}, {300, 20}, false);
    sliderRow("horizontalSlider_release", 0, 127, 0, 1, false, {250, 20}, {300, 20}, false);
    sliderRow("horizontalSlider_Limiter", 0, 56, 0, 1, false, {250, 20}, {300, 20}, false);
    sliderRow("horizontalSlider_ratio", 0, 100, 0, 1, false, {250, 20}, {300, 20}, false);
    sliderRow("horizontalSlider_CompGain", 190, 250, 190, 1, false, {250, 20}, {300, 20}, false);
}
inline void stripButtonRows()
{
    namespace S = DetailStyles;
    buttonRow("toolButton_Phase", {60, 30}, "正相", S::styleGreenButton6);
    buttonRow("toolButton_to_L", {50, 30}, "L", S::styleGreenButton6);
    buttonRow("toolButton_to_R", {50, 30}, "R", S::styleGreenButton6);
    for (int n = 1; n <= 4; ++n)
        buttonRow(QString("toolButton_to_SUB%1").arg(n), {50, 30}, qPrintable(QString("SUB%1").arg(n)),
            S::styleGreenButton6);
    buttonRow("toolButton_Expand", {50, 30}, "扩展", S::styleExpandButton);
    buttonRow("toolButton_eq_sw", {50, 30}, "开", S::styleGreenButton6);
    buttonRow("toolButton_pass1", {30, 30}, "P", S::styleGreenButton3);
    buttonRow("toolButton_pass5", {30, 30}, "P", S::styleGreenButton3);
    buttonRow("toolButton_ls1", {30, 30}, "LS", S::styleLightButton);
    buttonRow("toolButton_ls5", {30, 30}, "HS", S::styleLightButton);
    for (int n = 1; n <= 8; ++n)
        buttonRow(QString("toolButton_auxiliary_Fader%1").arg(n), {50, 20}, "推子前", S::styleGreenButton3);
}
inline void compressorButtonRows()
{
    namespace S = DetailStyles;
    buttonRow("toolButton_compType1", {50, 30}, "硬压", S::styleGreenButton3);
    buttonRow("toolButton_compType2", {50, 30}, "中等", S::styleGreenButton3);
    buttonRow("toolButton_compType3", {50, 30}, "软压", S::styleGreenButton3);
    buttonRow("toolButton_comp_sw", {50, 30}, "开", S::styleGreenButton3);
}

inline void widgetColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("minSize");
    QTest::addColumn<QSize>("maxSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sheet");
}
inline void widgetRow(const QString &n, const char *cls, QSize mn, QSize mx, const char *t = "",
                      const QString &sheet = QString())
{
    QTest::newRow(qPrintable(n)) << n << QString(cls) << mn << mx << QString::fromUtf8(t) << sheet;
}
// Labels and push buttons also compare their text.
inline void checkWidgetRow(const QWidget &root)
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QSize, minSize);
    QFETCH(QSize, maxSize);
    QFETCH(QString, text);
    QFETCH(QString, sheet);
    QWidget *w = root.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable("no widget " + name));
    QCOMPARE(QString(w->metaObject()->className()), className);
    QCOMPARE(w->minimumSize(), minSize);
    QCOMPARE(w->maximumSize(), maxSize);
    QCOMPARE(w->styleSheet(), sheet);
    if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), text);
}

} // namespace zptest
