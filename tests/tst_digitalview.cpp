// Digital channel page: form, loading, edits to byte-exact commands, the
// debug lines, the chart, sections and the guards for a page without a load.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "detailpage.h"
#include "digitalview.h"
#include "digitalviewform.h"
#include "pagetest.h"
#include "sectionbar.h"
#include "testutil.h"

using A = AllData;
namespace S = DetailStyles;

namespace {

// The page's debug lines and its frames in the order they happen.
QStringList *events = nullptr;
// The handler that was installed before recordDebug, so that messages still reach the normal test
// output. It holds a value only after an EventLog has been constructed.
QtMessageHandler chained = nullptr;
// Qt calls this for every message while an EventLog is alive, so it must be a plain function and
// finds its list through the file-level pointer. It copies only the page's own debug lines and
// then passes each message on, recorded or not.
void recordDebug(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // The prefix has no closing bracket, so "[digitalview.cpp]" matches as well. Warnings and
    // debug lines from other sources stay out of the list, which lets tests compare its exact
    // size.
    if (events && type == QtDebugMsg && msg.startsWith(QLatin1String("[digitalview")))
        events->append("debug " + msg);
    if (chained)
        chained(type, ctx, msg);
}

// Scope guard that records for as long as it lives. Only one may exist at a time: a second one
// would get recordDebug back as the previous handler, store it in chained, and the function would
// then call itself without end.
struct EventLog {
    QStringList list;
    EventLog()
    {
        // The pointer is set before the handler goes in, so the list is ready for the first
        // message. It points into this object, which therefore must not be copied or moved.
        events = &list;
        zptest::turnOnDebugLines();
        chained = qInstallMessageHandler(recordDebug);
    }
    ~EventLog()
    {
        // The old handler goes back first, so no later message can look for a list that is about
        // to be destroyed.
        qInstallMessageHandler(chained);
        events = nullptr;
    }
};

// Read from the store on each call instead of being kept in a constant, because the index depends
// on the model: 32 after fixture() and 24 after fixture(1).
int dig() { return A::digitalChannel; }

// Clearing the record first removes the 1s that fillInputsWithOnes left, so a field that
// fillChannelRecord does not set is 0 here and differs from the other inputs.
void fillDigital(Input_Param &r)
{
    std::memset(&r, 0, sizeof r);
    zptest::fillChannelRecord(r);
}

// Every input filled with 1s, the digital channel with its own values.
void fixture(int model = 0)
{
    // The order counts. The reset comes first because the model decides what dig() returns, then
    // all inputs get their 1s, and only then is the digital record overwritten with its own
    // values.
    zptest::resetStore(model);
    zptest::fillInputsWithOnes();
    fillDigital(A::inputParams[dig()]);
    A::currentChannel = dig();
}

using Page = zptest::PageOf<DigitalView, true>;

using zptest::perform;

} // namespace

// Form checks go through the kept page. Tests that load, edit, resize or delete build a Page of
// their own, so their changes cannot leak into a form row.
class TestDigitalView : public QObject
{
    Q_OBJECT
    zptest::KeptPage<Page> form;

private slots:
    // One fixed style keeps sizes and style-dependent behaviour the same on any desktop. It is set
    // before the first page is built.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    // Qt Test runs init before each test function and again for each data row, so every row starts
    // from the same records, whatever the previous one wrote.
    void init() { fixture(); }
    // Widgets have to be destroyed while the QApplication still exists, so the kept page is
    // released here and not left to the destructor of the test object.
    void cleanupTestCase() { form.reset(); }

    // ---- form ----

    void formSliders_data()
    {
        zptest::sliderColumns();
        using zptest::sliderRow;
        // The largest widget size Qt allows, which means that no maximum is set in that direction.
        const int M = 16777215;
        sliderRow("horizontalSlider_Pan", 0, 200, 50, 1, false, {150, 0}, {208, M}, true);
        sliderRow("horizontalSlider_LCut", 0, 1000, 0, 1, false, {225, 20}, {225, 20}, true);
        sliderRow("horizontalSlider_HCut", 0, 1000, 0, 1, false, {225, 20}, {225, 20}, true);
        // Gain sliders count tenths of a dB around 120, so 0 to 240 covers -12 to +12 dB. For
        // example, 140 is shown as 2.0 and a gain of 6 puts the slider at 180.
        for (int b = 1; b <= 5; ++b)
            sliderRow(QString("horizontalSlider_DB%1").arg(b), 0, 240, 50, 1, true, {0, 200}, {20, 200}, true);
        // The last argument changes within the loop: it is true for sends 1 to 3 and false for
        // sends 4 to 8. All other values are the same for the eight sliders.
        for (int n = 1; n <= 8; ++n)
            sliderRow(QString("horizontalSlider_AUX%1_VOL_SEND").arg(n), 0, 250, 0, 1, false, {210, 20}, {210, 20},
                n <= 3);
        zptest::compressorSliderRows();
    }
    void formSliders()
    {
        zptest::checkSliderRow(form().view);
    }

    void formButtons_data()
    {
        zptest::buttonColumns();
        using zptest::buttonRow;
        zptest::stripButtonRows();
        zptest::compressorButtonRows();
    }
    void formButtons()
    {
        zptest::checkButtonRow(form().view);
    }

    void formLabelsAndFrames_data()
    {
        zptest::widgetColumns();
        using zptest::widgetRow;
        const int M = 16777215;
        const QString clear = S::sheet(S::styleClearLabel), grey = S::sheet(S::styleGreyLabel);
        widgetRow("frame", "QFrame", {0, 36}, {M, 36});
        widgetRow("frame_send_2", "QFrame", {300, 30}, {350, 35}, "", S::sheet(S::styleAssignBar));
        widgetRow("frame_3", "QFrame", {92, 0}, {92, M}, "", S::styleSectionBar("frame_3"));
        widgetRow("scrollArea", "QScrollArea", {0, 295}, {M, M}, "", S::sheet(S::styleScrollLabels));
        widgetRow("scrollAreaWidgetContents", "QWidget", {0, 275}, {M, M}, "", S::sheet(S::styleBlackContents));
        widgetRow("frame_EQ", "QFrame", {858, 0}, {858, M}, "", S::stylePanel("frame_EQ"));
        widgetRow("frame_send", "QFrame", {0, 275}, {448, M}, "", S::stylePanelWithFaders("frame_send"));
        // The minimum width is larger than the maximum. In Qt the minimum wins, so the frame is
        // 544 wide when shown, which formEditorsLayoutsAndSize measures. Swapping or evening out
        // the two numbers would change the layout.
        widgetRow("frame_limiter", "QFrame", {544, 0}, {272, M}, "", S::stylePanelWithFaders("frame_limiter"));
        for (int b = 1; b <= 5; ++b)
            widgetRow(QString("frame_EQ%1").arg(b), "QFrame", {98, 250}, {98, 250}, "",
                S::styleBandFrame(QString("frame_EQ%1").arg(b)));
        widgetRow("pushButton_EQ", "QPushButton", {0, 0}, {M, M}, "均衡器");
        widgetRow("pushButton_send", "QPushButton", {0, 0}, {M, M}, "音量发送");
        widgetRow("pushButton_comp", "QPushButton", {0, 0}, {M, M}, "压限器");
        widgetRow("label_T_PAN", "QLabel", {40, 15}, {150, 15}, "声像：", grey);
        widgetRow("label_PAN", "QLabel", {40, 15}, {150, 15}, "L = R", grey);
        // Minimum and maximum contradict each other here too: the shown label is 80 wide, not 40.
        widgetRow("label_EQ_T", "QLabel", {80, 30}, {40, 30}, "均衡器");
        widgetRow("label_HPF_T", "QLabel", {40, 0}, {40, 20}, "高通：", clear);
        // The text of the bare form. The value labels keep this "100Hz" until a load or an edit
        // replaces it, even those that later show milliseconds or a level.
        widgetRow("label_LCut", "QLabel", {0, 0}, {M, M}, "100Hz", clear);
        widgetRow("label_LPF_T", "QLabel", {40, 0}, {40, 20}, "低通：", clear);
        widgetRow("label_HCut", "QLabel", {0, 0}, {M, M}, "100Hz", clear);
        widgetRow("label_GAIN_T", "QLabel", {0, 0}, {M, M}, "增益（dB）：");
        widgetRow("label_FREQ_T", "QLabel", {0, 0}, {M, M}, "频率（Hz）：");
        widgetRow("label_Q_T", "QLabel", {0, 0}, {M, M}, "Q值：");
        // The band number labels are called 18 to 22 but show 1 to 5, so the name and the digit
        // are paired by position in these two arrays.
        const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", "label_22"};
        const char *digits[5] = {"1", "2", "3", "4", "5"};
        for (int b = 0; b < 5; ++b)
            widgetRow(numbers[b], "QLabel", {30, 30}, {30, 30}, digits[b]);
        widgetRow("label_SEND_T", "QLabel", {0, 30}, {430, 30}, "音量派送", S::sheet(S::styleTitleLabel));
        const char *aux[8] = {"辅助1：", "辅助2：", "辅助3：", "辅助4：", "辅助5：", "辅助6：", "辅助7：", "辅助8："};
        for (int n = 0; n < 8; ++n) {
            widgetRow(QString("label_AUX%1_T").arg(n + 1), "QLabel", {80, 0}, {80, 20}, aux[n], clear);
            widgetRow(QString("label_AUX%1_VOL").arg(n + 1), "QLabel", {0, 20}, {110, 20}, "100Hz", clear);
        }
        widgetRow("label_COMP_T", "QLabel", {150, 30}, {300, 30}, "压限器", S::sheet(S::styleTitleLabel));
        // One line per compressor setting: the caption label, its text, and the label that shows
        // the value. The names follow no common pattern, so they cannot be built from a number.
        const char *rows[5][3] = {
            {"label_Attack_T", "启动时间：", "label_Start_time_Comp"},
            {"label_Release_T", "释放时间：", "label_release_Comp"},
            {"label_Limit_T", "压缩阀值：", "label_Limiter_Comp"},
            {"label_Ratio_T", "压缩比率：", "label_ratio_Comp"},
            {"label_T_OUTGAIN", "输出增益：", "label_Gain_Comp"},
        };
        for (const auto &c : rows) {
            widgetRow(c[0], "QLabel", {80, 0}, {80, 20}, c[1]);
            widgetRow(c[2], "QLabel", {0, 20}, {M, 20}, "100Hz");
        }
    }
    void formLabelsAndFrames()
    {
        zptest::checkWidgetRow(form().view);
    }

    void formEditorsLayoutsAndSize()
    {
        // A page of its own, because the end of this test resizes and shows it.
        Page p;
        for (QComboBox *box : {p.w<QComboBox>("comboBox_L"), p.w<QComboBox>("comboBox_H")}) {
            // The lookup by QComboBox also accepts subclasses, so the class name is what proves
            // that the custom box is in place. It is read from the meta-object and so depends on
            // the subclass having Q_OBJECT.
            QCOMPARE(box->metaObject()->className(), "DComboBox");
            QCOMPARE(box->count(), 7);
            QCOMPARE(box->itemText(0), QString("Bypass"));
            QCOMPARE(box->itemText(6), QString("Lnkwtz-24dB"));
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->minimumSize(), QSize(110, 20));
            QCOMPARE(box->font().pointSize(), 10);
            // StrongFocus takes focus by Tab and by click but not by the mouse wheel.
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->view()->metaObject()->className(), "DListView");
            QCOMPARE(box->view()->styleSheet(), QString(S::styleComboPopup));
        }
        // The two boxes differ on purpose in this check: the high cut box has Qt's default insert
        // policy, the low cut box does not.
        QCOMPARE(p.w<QComboBox>("comboBox_L")->insertPolicy(), QComboBox::InsertAtCurrent);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->sizeAdjustPolicy(),
                 QComboBox::AdjustToMinimumContentsLengthWithIcon);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->insertPolicy(), QComboBox::InsertAtBottom);
        for (int b = 1; b <= 5; ++b) {
            auto *q = p.w<QDoubleSpinBox>(QString("doubleSpinBox_Q%1").arg(b));
            QCOMPARE(q->metaObject()->className(), "DDoubleSpinBox");
            // QCOMPARE compares doubles with a relative tolerance, so fractions such as 0.3 and
            // 0.1 may be written as plain literals.
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->maximum(), 15.0);
            QCOMPARE(q->singleStep(), 0.1);
            QCOMPARE(q->decimals(), 1);
            auto *g = p.w<QLineEdit>(QString("lineEdit_EQ_DB%1").arg(b));
            QCOMPARE(g->maxLength(), 5);
            QVERIFY(g->text().isEmpty());
            QCOMPARE(g->alignment(), Qt::AlignCenter);
            // This is the QLineEdit default, so the form puts no length limit on a frequency.
            // Values out of range can be typed and are brought back to 20 to 20000 by the edit, as
            // the rows of edits() show.
            QCOMPARE(p.w<QLineEdit>(QString("lineEdit_EQ_Freq%1").arg(b))->maxLength(), 32767);
        }
        // Only the outer bands 1 and 5 can switch between shelf and peak, so they carry two tool
        // buttons each, while the middle band checked here has none.
        QCOMPARE(p.w<QFrame>("frame_EQ1")->findChildren<QToolButton *>().size(), 2);
        QCOMPARE(p.w<QFrame>("frame_EQ5")->findChildren<QToolButton *>().size(), 2);
        QCOMPARE(p.w<QFrame>("frame_EQ3")->findChildren<QToolButton *>().size(), 0);
        QCOMPARE(p.w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), QString(S::styleScrollBarH));
        QCOMPARE(p.w<QLabel>("label_EQ_T")->font().pointSize(), 11);
        QVERIFY(p.w<QLabel>("label_EQ_T")->font().bold());
        QCOMPARE(p.w<QLabel>("label_SEND_T")->font().family(), QString::fromUtf8("方正兰亭黑简体"));
        QCOMPARE(p.w<QLabel>("label_COMP_T")->font().family(), QString::fromUtf8("方正兰亭黑简体"));

        // Layouts of the form's own names and margins.
        Ui_DigitalView *ui = p.view.form();
        QCOMPARE(ui->horizontalLayout_24->contentsMargins(), QMargins(0, 2, 2, 2));
        QCOMPARE(ui->horizontalLayout_3->contentsMargins(), QMargins(10, 5, 5, 5));
        QCOMPARE(ui->verticalLayout_6->contentsMargins(), QMargins(2, 2, 0, 2));
        QCOMPARE(ui->verticalLayout_6->spacing(), 15);
        QCOMPARE(ui->horizontalLayout_8->spacing(), 20);
        QCOMPARE(ui->verticalLayout->contentsMargins(), QMargins(3, 3, 3, 3));
        // The parent widget shows which frame a layout fills. A layout attached to the wrong frame
        // would still exist and pass a plain null check.
        QCOMPARE(ui->horizontalLayout_11->parentWidget(), p.w<QWidget>("frame_send_2"));
        QCOMPARE(ui->verticalLayout_31->parentWidget(), p.w<QWidget>("frame_limiter"));
        QCOMPARE(ui->verticalLayout_35->parentWidget(), p.w<QWidget>("frame_send"));
        for (QLayout *l : {ui->verticalLayout_39, ui->verticalLayout_45, ui->horizontalLayout_50, ui->verticalLayout_33,
                           ui->horizontalLayout_26, ui->horizontalLayout_28, ui->verticalLayout_12})
            QVERIFY(l);
        // Four different margins: no common one.
        QCOMPARE(DetailCore::commonMargin(ui->horizontalLayout_24), -1);
        // Four equal margins give their value, unequal ones give -1. That -1 enters the panel
        // positions that sectionBar checks, so changing a margin of the contents can shift where
        // the section buttons scroll to.
        QCOMPARE(DetailCore::commonMargin(ui->verticalLayout), 3);

        // A page that already has a name keeps it.
        QWidget named;
        named.setObjectName("kept");
        Ui_DigitalView().setupUi(&named);
        QCOMPARE(named.objectName(), QString("kept"));

        QCOMPARE(p.view.objectName(), QString("DigitalView"));
        QCOMPARE(p.view.size(), QSize(923, 341));
        QCOMPARE(p.view.minimumSize(), QSize(690, 0));
        QCOMPARE(p.view.maximumSize(), QSize(16777215, 16777215));
        // 690 is the page's minimum width and less than the EQ frame's 858 alone, so the contents
        // cannot fit and the horizontal bar must get a range.
        p.view.resize(690, 341);
        p.view.show();
        // Layouts give their final geometry once the window is shown, so the widths below are read
        // only after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        QCOMPARE(p.w<QFrame>("frame_limiter")->width(), 544);
        QCOMPARE(p.w<QLabel>("label_EQ_T")->width(), 80);
        QCOMPARE(p.w<QFrame>("frame_EQ")->width(), 858);
        QVERIFY(p.w<QScrollArea>("scrollArea")->horizontalScrollBar()->maximum() > 0);
    }

    // Compares the full method list in order, so adding, renaming or moving a signal or slot fails
    // here. Counting starts at methodOffset to leave out what QWidget brings. The signals lead
    // because moc lists them before slots, and each argument count of setSynchronized has an entry
    // of its own.
    void slotsInMetaObjectOrder()
    {
        const QStringList expected = {
            "CommunicationWrite(QByteArray,QByteArray)", "synchronized(int,int,int)", "allButtonType(int)",
            "ScrollBarValueChanged(int)", "allPushButtonSLot(int)",
            "on_horizontalSlider_DB1_valueChanged(int)", "on_horizontalSlider_DB2_valueChanged(int)",
            "on_horizontalSlider_DB3_valueChanged(int)", "on_horizontalSlider_DB4_valueChanged(int)",
            "on_horizontalSlider_DB5_valueChanged(int)", "on_lineEdit_EQ_DB1_editingFinished()",
            "on_lineEdit_EQ_DB2_editingFinished()", "on_lineEdit_EQ_DB3_editingFinished()",
            "on_lineEdit_EQ_DB4_editingFinished()", "on_lineEdit_EQ_DB5_editingFinished()",
            "on_lineEdit_EQ_Freq1_editingFinished()", "on_lineEdit_EQ_Freq2_editingFinished()",
            "on_lineEdit_EQ_Freq3_editingFinished()", "on_lineEdit_EQ_Freq4_editingFinished()",
            "on_lineEdit_EQ_Freq5_editingFinished()", "on_doubleSpinBox_Q1_editingFinished()",
            "on_doubleSpinBox_Q2_editingFinished()", "on_doubleSpinBox_Q3_editingFinished()",
            "on_doubleSpinBox_Q4_editingFinished()", "on_doubleSpinBox_Q5_editingFinished()",
            "on_comboBox_L_currentIndexChanged(int)", "on_comboBox_H_currentIndexChanged(int)",
            "on_horizontalSlider_LCut_valueChanged(int)", "on_horizontalSlider_HCut_valueChanged(int)",
            "allButtonSlot_SW(int)", "on_horizontalSlider_Pan_valueChanged(int)",
            "on_horizontalSlider_Start_time_valueChanged(int)", "on_horizontalSlider_release_valueChanged(int)",
            "on_horizontalSlider_Limiter_valueChanged(int)", "on_horizontalSlider_ratio_valueChanged(int)",
            "setSynchronized(int,int,int,int,int,int,int)", "setSynchronized(int,int,int,int,int,int)",
            "setSynchronized(int,int,int,int,int)", "setSynchronized(int,int,int,int)",
            "setSynchronized(int,int,int)", "on_toolButton_Expand_clicked()",
            "on_horizontalSlider_CompGain_valueChanged(int)"};
        const QMetaObject *mo = &DigitalView::staticMetaObject;
        QStringList methods;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            methods << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(methods, expected);
    }

    // The page is on the heap so that it can be deleted in the middle of the test. The QPointer
    // turns null when the group dies, which shows that the page owned it.
    void groupsBelongToThePage()
    {
        auto *p = new Page;
        QPointer<QButtonGroup> types;
        // The group is found through one of its buttons, so the test does not depend on an object
        // name for it.
        for (QButtonGroup *g : p->view.findChildren<QButtonGroup *>())
            if (g->buttons().contains(p->w<QAbstractButton>("toolButton_compType1")))
                types = g;
        QVERIFY(types);
        QCOMPARE(types->parent(), static_cast<QObject *>(&p->view));
        // Ids count from 0, so type 3 has id 2. The same number is the last byte of the compressor
        // command in the "comp type" row.
        QCOMPARE(types->id(p->w<QAbstractButton>("toolButton_compType3")), 2);
        delete p;
        QVERIFY(!types);
    }

    // ---- loading ----

    void loadShowsTheRecordAndSendsNothing()
    {
        Page p;
        Input_Param copy[A::INPUT_COUNT];
        // A byte copy of all records, compared at the end. It catches a load that writes a rounded
        // or clamped value back, even when no command is sent.
        std::memcpy(copy, A::inputParams, sizeof copy);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Disabled by hand before the load, so the later check can tell "left alone" from "enabled
        // again by the load".
        p.w<QPushButton>("pushButton_comp")->setEnabled(false);
        p.view.loadChannel(dig());
        QCOMPARE(p.view.currentChannelIndex(), dig());
        // The stored gain 140 is 20 steps above the middle, (140 - 120) / 10, hence the text 2.0
        // in the next check.
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->value(), 140);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB3")->text(), QString("2.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq5")->text(), QString("10000"));
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q2")->value(), 2.0);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 1);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 2);
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QString("18000Hz"));
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(100));
        QCOMPARE(p.w<QSlider>("horizontalSlider_AUX8_VOL_SEND")->value(), 120);
        QCOMPARE(p.w<QToolButton>("toolButton_to_L")->styleSheet(), QString(S::styleRouteOn));
        QCOMPARE(p.w<QToolButton>("toolButton_to_R")->styleSheet(), QString(S::styleRouteOff));
        QCOMPARE(p.w<QToolButton>("toolButton_ls5")->styleSheet(), QString(S::styleShelfOn));
        QCOMPARE(p.w<QToolButton>("toolButton_pass1")->styleSheet(), QString(S::styleShelfOn));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QString(ControlKit::switchOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString::fromUtf8("推子前"));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString::fromUtf8("推子后"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->styleSheet(), QString(S::styleCompTypeSelected));
        // The times are not the stored numbers: the record holds 60 for the attack and 70 for the
        // release, as the bytes 3c and 46 in edits() show, and the labels give the milliseconds
        // they stand for.
        QCOMPARE(p.w<QLabel>("label_Start_time_Comp")->text(), QString("236ms"));
        QCOMPARE(p.w<QLabel>("label_release_Comp")->text(), QString("1102ms"));
        QCOMPARE(p.w<QLabel>("label_Gain_Comp")->text(), A::faderText(200));
        // The EQ section is marked; the others keep their state.
        QVERIFY(!p.w<QPushButton>("pushButton_EQ")->isEnabled());
        QVERIFY(!p.w<QPushButton>("pushButton_comp")->isEnabled());
        const GEQ_Data d = p.chart.getGEQData();
        QCOMPARE(d.bandCount, 5);
        QCOMPARE(d.type[4], 127);
        QCOMPARE(p.chart.selectedPoint(), -1);
        // Setting sliders and boxes makes Qt emit their change signals, so a count of 0 shows that
        // the page's handlers hold back while a load is filling the widgets.
        QCOMPARE(sent.count(), 0);
        QVERIFY(zptest::sameInputRecords(copy, A::inputParams));
    }

    // Nothing reaches a record before the digital channel is loaded, and a
    // load of another channel is refused.
    void nothingBeforeALoad()
    {
        Page p;
        Input_Param copy[A::INPUT_COUNT];
        std::memcpy(copy, A::inputParams, sizeof copy);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        // One mono and one stereo input are tried. The index stays -1, so the actions below run on
        // a page that still has no channel.
        p.view.loadChannel(3);
        p.view.loadChannel(A::stereo1Channel);
        QCOMPARE(p.view.currentChannelIndex(), -1);
        // Each action reads as kind, object name and, where needed, value. The list touches each
        // kind of control, since one handler without the guard would be enough to write to a
        // record.
        for (const char *action :
             {"slider:horizontalSlider_Pan:150", "slider:horizontalSlider_DB2:150", "text:lineEdit_EQ_DB1:5",
              "text:lineEdit_EQ_Freq3:800", "spin:doubleSpinBox_Q4:2.4", "combo:comboBox_L:3",
              "slider:horizontalSlider_AUX1_VOL_SEND:77", "click:toolButton_to_L", "click:toolButton_eq_sw",
              "click:toolButton_ls1", "click:toolButton_Phase", "click:toolButton_compType3",
              "slider:horizontalSlider_CompGain:210", "slider:horizontalSlider_ratio:20"})
            perform(p, action);
        GEQ_Param band;
        // A valid band index, so if the call is ignored it is for the missing channel and not for
        // the number.
        band.index = 1;
        band.gain = 3;
        band.q = 1;
        band.freq = 200;
        p.view.setEQParam(band);
        p.view.reloadEQ();
        p.view.updateCutControls();
        // The console's messages of the values stored: the store stays.
        zptest::consoleSays(p.view, {MSG_PAN, dig(), A::inputParams[dig()].pan});
        // The block is built from the present store, so it cannot change a record even if it is
        // applied. What is tested is that the page, still without a channel, answers with no frame
        // and no bridge signal.
        zptest::consoleSays(p.view, zptest::payloadOf({MSG_DATA, DATA_EQ_BLOCK, dig(), 0}) + EqBlock::build(dig()));
        p.view.retranslate();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(bridge.count(), 0);
        QVERIFY(zptest::sameInputRecords(copy, A::inputParams));
    }

    // ---- edits ----

    void edits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("payloads");
        auto row = [](const char *name, const char *action, QStringList payloads) {
            QTest::newRow(name) << QString(action) << payloads;
        };
        // The digital channel of the ZP32 is channel 32 (0x20).
        row("pan", "slider:horizontalSlider_Pan:150", {"10 20 96"});
        // A band command holds the command, channel, band counted from 0, gain, Q in tenths and
        // frequency with the high byte first. Here 01 is band 2, 96 is 150, 14 is a Q of 2.0 and
        // 01 f4 is 500 Hz.
        row("band 2 gain slider", "slider:horizontalSlider_DB2:150", {"09 20 01 96 14 01 f4"});
        // Typed gains move the band's slider, which sends the band again.
        row("band 1 gain typed", "text:lineEdit_EQ_DB1:15", {"09 20 00 f0 0a 00 64", "09 20 00 f0 0a 00 64"});
        row("band 5 gain typed low", "text:lineEdit_EQ_DB5:-20", {"09 20 04 00 32 27 10", "09 20 04 00 32 27 10"});
        row("band 3 freq typed", "text:lineEdit_EQ_Freq3:1234", {"09 20 02 8c 1e 04 d2"});
        // 4e 20 is 20000 and, in the next row, 00 14 is 20: a typed frequency outside the range is
        // sent as the nearer limit and not dropped.
        row("band 3 freq too high", "text:lineEdit_EQ_Freq3:25000", {"09 20 02 8c 1e 4e 20"});
        row("band 3 freq too low", "text:lineEdit_EQ_Freq3:5", {"09 20 02 8c 1e 00 14"});
        row("band 4 Q", "spin:doubleSpinBox_Q4:0.7", {"09 20 03 6e 07 0f a0"});
        row("low cut type", "combo:comboBox_L:3", {"06 20 03"});
        row("high cut type", "combo:comboBox_H:6", {"07 20 06"});
        // Any compressor edit sends the whole set: threshold, ratio, attack, release, gain, type.
        // Only the edited byte differs between these rows, here 3d (61) in place of 3c (60).
        row("comp attack", "slider:horizontalSlider_Start_time:61", {"0b 20 28 32 3d 46 c8 01"});
        row("comp release", "slider:horizontalSlider_release:71", {"0b 20 28 32 3c 47 c8 01"});
        row("comp threshold", "slider:horizontalSlider_Limiter:41", {"0b 20 29 32 3c 46 c8 01"});
        row("comp ratio", "slider:horizontalSlider_ratio:51", {"0b 20 28 33 3c 46 c8 01"});
        row("comp gain", "slider:horizontalSlider_CompGain:210", {"0b 20 28 32 3c 46 d2 01"});
        row("comp type", "click:toolButton_compType3", {"0b 20 28 32 3c 46 c8 02"});
        row("aux send 1", "slider:horizontalSlider_AUX1_VOL_SEND:77", {"14 20 00 4d"});
        row("aux send 8", "slider:horizontalSlider_AUX8_VOL_SEND:250", {"14 20 07 fa"});
        // Switches send the new state, 7f for on and 00 for off. The loaded record has L on and R
        // off, so the same kind of click gives 00 here and 7f in the next row.
        row("assign L", "click:toolButton_to_L", {"12 20 00 00"});
        row("assign R", "click:toolButton_to_R", {"12 20 01 7f"});
        row("SUB1", "click:toolButton_to_SUB1", {"13 20 00 7f"});
        row("SUB2", "click:toolButton_to_SUB2", {"13 20 01 00"});
        row("SUB4", "click:toolButton_to_SUB4", {"13 20 03 7f"});
        row("EQ switch", "click:toolButton_eq_sw", {"08 20 00"});
        row("comp switch", "click:toolButton_comp_sw", {"0a 20 00"});
        row("aux 1 pre/post", "click:toolButton_auxiliary_Fader1", {"15 20 00 00"});
        row("aux 8 pre/post", "click:toolButton_auxiliary_Fader8", {"15 20 07 7f"});
        // The third byte is the end of the band row, 00 low and 01 high, and the last is 7f for
        // shelf or 00 for peak.
        row("low shelf", "click:toolButton_ls1", {"0f 20 00 7f"});
        row("low peak", "click:toolButton_pass1", {"0f 20 00 00"});
        // The loaded record already has the high shelf. These buttons choose a state instead of
        // toggling, so pressing the chosen one sends 7f again.
        row("high shelf again", "click:toolButton_ls5", {"0f 20 01 7f"});
        row("high peak", "click:toolButton_pass5", {"0f 20 01 00"});
        row("phase", "click:toolButton_Phase", {"18 20 7f"});
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(dig());
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The sequence number is raised before it is used, so the first frame after this line
        // carries 42 and any further ones count on from there.
        A::frameSequence = 41;
        perform(p, action);
        zptest::compareSentFrames(sent, payloads, 42);
        // The digital record is the only one allowed to change. A write through a wrong index
        // would show up here even if the frame were right.
        zptest::compareOtherInputs(before, {dig()});
    }

    void afterAClick_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sheet");
        auto row = [](const char *action, const char *widget, const char *text, const QString &sheet) {
            QTest::newRow(action) << QString(action) << QString(widget) << QString::fromUtf8(text) << sheet;
        };
        // The phase button runs against the other switches: a stored 0 has the on style after a
        // load, and the click to 127 gives it the off style. For the EQ and compressor switches,
        // off style means a stored 0.
        row("click:toolButton_Phase", "toolButton_Phase", "反相", ControlKit::switchOffStyle);
        row("click:toolButton_eq_sw", "toolButton_eq_sw", "关", ControlKit::switchOffStyle);
        row("click:toolButton_comp_sw", "toolButton_comp_sw", "关", ControlKit::switchOffStyle);
        row("click:toolButton_auxiliary_Fader2", "toolButton_auxiliary_Fader2", "推子前", ControlKit::flatPreStyle);
        row("click:toolButton_to_R", "toolButton_to_R", "R", S::styleRouteOn);
        row("click:toolButton_pass5", "toolButton_pass5", "P", S::styleShelfOn);
        row("click:toolButton_compType1", "toolButton_compType1", "硬压", S::styleCompTypeSelected);
        // The lowest fader position is shown as minus infinity instead of a number, and the
        // label's own sheet must survive the change of text.
        row("slider:horizontalSlider_AUX5_VOL_SEND:0", "label_AUX5_VOL", "- \u221E", QString(S::styleClearLabel));
    }
    void afterAClick()
    {
        QFETCH(QString, action);
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(QString, sheet);
        Page p;
        p.view.loadChannel(dig());
        perform(p, action);
        QWidget *w = p.w<QWidget>(widget);
        // QWidget has no text(), so the type decides how to read it. Anything that is not a button
        // is cast to QLabel unchecked, so rows may name only buttons and labels.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(b->text(), text);
        else
            QCOMPARE(static_cast<QLabel *>(w)->text(), text);
        QCOMPARE(w->styleSheet(), sheet);
    }

    // The phase click on a ZP24 (digital channel 24): the debug line with the
    // value before the change comes first, then the frame.
    void phaseOnZP24()
    {
        fixture(1);
        // The record is addressed as 24 below, so the test stops here if the model gives another
        // index.
        QCOMPARE(dig(), 24);
        Page p;
        p.view.loadChannel(dig());
        // Created after the load, so debug lines of the load itself cannot enter the list and
        // upset the count of three.
        EventLog log;
        // Acknowledgement and frame go into the same list as the debug lines. That is what makes
        // their order testable, which a separate signal spy could not show.
        connect(&p.view, &DigitalView::CommunicationWrite, this,
                [&log](const QByteArray &ack, const QByteArray &frame) {
                    log.list << "ack " + QString(ack.toHex(' ')) << "frame " + QString(frame.toHex(' '));
                });
        A::frameSequence = 41;
        p.w<QToolButton>("toolButton_Phase")->click();
        QCOMPARE(A::inputParams[24].phaseInvert, 127);
        const QByteArray frame = QByteArray::fromHex("c56b373334322a000418187faf");
        // Checks the helper against the literal bytes, so a mistake in makeFrame cannot hide
        // behind tests that use it on both sides. The payload is command 18, channel 18 (24) and
        // 7f.
        QCOMPARE(frame, zptest::makeFrame(42, QByteArray::fromHex("18187f")));
        const QStringList expected = {QString::fromUtf8("debug [digitalview.cpp]"), "ack 65 82 48 2a",
                                      "frame " + QString(frame.toHex(' '))};
        // The size is checked first because the list is indexed below. On failure the message
        // prints all recorded entries.
        QVERIFY2(log.list.size() == 3, qPrintable(log.list.join(" / ")));
        // Only the start and the end of the line are compared, so the text between them may change
        // freely.
        QVERIFY2(log.list[0].startsWith(expected[0]), qPrintable(log.list[0]));
        QVERIFY2(log.list[0].endsWith(QString::fromUtf8("相位数值：0")), qPrintable(log.list[0]));
        QCOMPARE(log.list[1], expected[1]);
        QCOMPARE(log.list[2], expected[2]);
    }

    void outputGainDebugLine()
    {
        Page p;
        p.view.loadChannel(dig());
        EventLog log;
        // The value must differ from the loaded 200, since a slider emits valueChanged only on a
        // real change.
        p.w<QSlider>("horizontalSlider_CompGain")->setValue(222);
        // Here the whole text is compared, including the number in brackets. value(0) gives an
        // empty string when nothing was recorded, so a missing line fails the comparison instead
        // of crashing.
        QCOMPARE(log.list.value(0), QString::fromUtf8("debug [digitalview.cpp][1964]输出增益：222"));
    }

    void outputGainOfALinkedChannel_data()
    {
        QTest::addColumn<int>("partner");
        QTest::addColumn<bool>("written");
        // 100 is the value for no partner. Of the others only real input records may be written:
        // the rows with -1, 77 and -5 expect no write, which guards the array index.
        QTest::newRow("none") << 100 << false;
        QTest::newRow("a stereo input") << A::stereo2Channel << true;
        QTest::newRow("a mono input") << 3 << true;
        QTest::newRow("itself") << -1 << false;
        QTest::newRow("beyond the records") << 77 << false;
        QTest::newRow("negative") << -5 << false;
    }
    void outputGainOfALinkedChannel()
    {
        QFETCH(int, partner);
        QFETCH(bool, written);
        zptest::checkOutputGainOfALinkedChannel<Page>(dig(), partner, written);
    }

    // A line edit can emit editingFinished on Return and again when it loses focus, so one edit
    // could be sent twice. The rows give the keys to type and the number of frames they may cause.
    void typedFieldsSendOncePerEdit_data() { zptest::typedFieldRows(); }
    void typedFieldsSendOncePerEdit()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, frames);
        zptest::checkTypedField<Page>(dig(), field, keys, frames);
    }

    void cutSlidersWaitForTheChartsAxis_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("low cut") << 0;
        QTest::newRow("high cut") << 1;
    }
    void cutSlidersWaitForTheChartsAxis()
    {
        QFETCH(int, which);
        Page p;
        p.view.loadChannel(dig());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSlider *slider = p.w<QSlider>(which ? "horizontalSlider_HCut" : "horizontalSlider_LCut");
        // Picks a value that surely differs from the present one, or no signal would come. The
        // first call moves to 500, and the same expression further down then moves to 501.
        slider->setValue(slider->value() == 500 ? 501 : 500);
        // The slider has moved, but without the chart's axis there is no frequency for its
        // position, so neither a frame nor a change in the record may follow.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[dig()].lowCutFreq, 100);
        QCOMPARE(A::inputParams[dig()].highCutFreq, 18000);

        p.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.chart));
        A::frameSequence = 41;
        slider->setValue(slider->value() == 500 ? 501 : 500);
        QCOMPARE(sent.count(), 1);
        const Input_Param &r = A::inputParams[dig()];
        const int hz = which ? r.highCutFreq : r.lowCutFreq;
        // Strictly inside the limits, so the value comes from the axis and is not merely an end of
        // the range.
        QVERIFY(hz > 20 && hz < 20000);
        // The chart numbers its points 0 to 4 for the bands, 100 for the low cut and 200 for the
        // high cut.
        QCOMPARE(p.chart.selectedPoint(), which ? 200 : 100);
        QCOMPARE(p.w<QLabel>(which ? "label_HCut" : "label_LCut")->text(), QString::number(hz) + "Hz");
        // Command 04 is the low cut and 05 the high cut, followed by the channel and the frequency
        // with the high byte first. 1000 Hz, for example, would end in 03 e8.
        const QByteArray payload =
            QByteArray::fromHex(which ? "05" : "04") + char(dig()) + char(hz >> 8) + char(hz & 0xFF);
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(42, payload));
    }

    void chartDragsAndFocus()
    {
        Page p;
        p.view.loadChannel(dig());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        GEQ_Param band;
        band.index = 2;
        band.gain = 6;
        band.q = 1.29f;
        band.freq = 2500;
        p.view.setEQParam(band);
        // One call gives three frames with the same contents and rising sequence numbers. The
        // bytes are band 02, gain b4 (180), Q 0c and frequency 09 c4 (2500).
        QCOMPARE(sent.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sent.at(i).at(1).toByteArray(), zptest::makeFrame(42 + i, QByteArray::fromHex("092002b40c09c4")));
        // Q is stored in tenths and cut off, not rounded: 1.29 becomes 12.
        QCOMPARE(A::inputParams[dig()].eqQ[2], 12);
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->value(), 180);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq3")->text(), QString("2500"));
        // Bands run from 0 to 4, so 5 is the first index out of range and must send nothing.
        band.index = 5;
        p.view.setEQParam(band);
        QCOMPARE(sent.count(), 3);

        // Keyboard focus needs an active window, and the focus event may arrive later, so the
        // checks after a focus change retry for a while.
        p.activate();
        p.view.focusBand(3);
        QTRY_COMPARE(p.chart.selectedPoint(), 3);
        // There is no band 7: the request is ignored and the earlier selection stays.
        p.view.focusBand(7);
        QCOMPARE(p.chart.selectedPoint(), 3);
        p.w<QSlider>("horizontalSlider_HCut")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(p.chart.selectedPoint(), 200);
        QCOMPARE(sent.count(), 3);
    }

    // ---- section bar ----

    void sectionBar()
    {
        Page p;
        p.view.loadChannel(dig());
        p.view.resize(900, 341);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        QScrollBar *bar = p.w<QScrollArea>("scrollArea")->horizontalScrollBar();
        QPushButton *eq = p.w<QPushButton>("pushButton_EQ"), *send = p.w<QPushButton>("pushButton_send"),
                    *comp = p.w<QPushButton>("pushButton_comp");
        // Read after the window is exposed, because the frames have no final position before that.
        const int sendX = p.w<QFrame>("frame_send")->x(), compX = p.w<QFrame>("frame_limiter")->x();
        // If the bar ended earlier it would clamp the scroll value, and the exact comparison after
        // the click would fail for the wrong reason.
        QVERIFY(bar->maximum() > sendX + 1);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The contents' margins differ: the panel positions count with -1.
        send->click();
        // The position is x minus the common margin, and with -1 that comes to x + 1. A disabled
        // button marks the current section, so exactly one of the three is disabled.
        QCOMPARE(bar->value(), sendX + 1);
        QVERIFY(eq->isEnabled());
        QVERIFY(!send->isEnabled());
        QVERIFY(comp->isEnabled());
        comp->click();
        // The compressor is the last panel and may not reach the left edge, in which case the bar
        // stops at its maximum.
        QCOMPARE(bar->value(), qMin(compX + 1, bar->maximum()));
        QVERIFY(!comp->isEnabled());
        eq->click();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!eq->isEnabled());
        // Scrolling marks the section in view.
        bar->setValue(sendX);
        // The border is exact: at sendX the EQ is still the current section, and one pixel further
        // it is the send panel.
        QVERIFY(!eq->isEnabled());
        bar->setValue(sendX + 1);
        QVERIFY(!send->isEnabled());
        // Depending on the width, the compressor's position may lie at or beyond the end of the
        // bar. It can then not be reached by position, and only the check at the maximum applies.
        if (compX + 1 < bar->maximum()) {
            bar->setValue(compX + 1);
            QVERIFY(!comp->isEnabled());
            QVERIFY(send->isEnabled());
        }
        // At the far end the compressor is marked even if its own position was out of reach, so
        // the last section can be selected by scrolling at any width.
        bar->setValue(bar->maximum());
        QVERIFY(!comp->isEnabled());
        QCOMPARE(sent.count(), 0);
    }
};

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
ZP_TEST_MAIN(TestDigitalView)
#include "tst_digitalview.moc"
