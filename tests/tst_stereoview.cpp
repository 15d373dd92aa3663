// Stereo channel page: form, loading, edits to commands, the chart, focus,
// sections and the guards for a page without a channel.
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
#include <QMessageBox>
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
#include "stereoview.h"
#include "stereoviewform.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Filled by colourHandler during pagesShowWithoutColourWarnings, which clears the list first and
// expects it to be empty at the end.
QStringList colourWarnings;
QtMessageHandler chained = nullptr;
// A message handler is a plain function pointer and can capture nothing, which is why its list and
// the previous handler live at namespace scope. Every message is still passed on to the previous
// handler, so the test's normal output is not swallowed while this one is installed.
void colourHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (msg.contains(QLatin1String("QCssParser")) || msg.contains(QLatin1String("color")))
        colourWarnings << msg;
    if (chained)
        chained(type, ctx, msg);
}

int st1() { return A::stereo1Channel; }
int st2() { return A::stereo2Channel; }

// Builds one stereo record from the offset k, so that two channels filled with different offsets
// can be told apart on the page. With k = 0 the input gain is 20, with k = 3 it is 23.
void fillStereo(Input_Param &r, int k)
{
    // Clears the 1s that fixture has put into every input, so a field that the fill functions
    // leave alone is 0 here and not 1.
    std::memset(&r, 0, sizeof r);
    zptest::fillChannelRecord(r, k);
    zptest::fillGate(r);
    r.inputGain = 20 + k;
}

// Every input filled with 1s, ST1 and ST2 with their own values.
void fixture(int model = 0)
{
    // The order matters: the reset comes first, then the 1s go into every input, and only then the
    // two stereo records are written over them. With another order the stereo values would be
    // lost. The 1s give the other inputs a known content, so a write to the wrong channel shows up
    // in a comparison.
    zptest::resetStore(model);
    zptest::fillInputsWithOnes();
    fillStereo(A::inputParams[st1()], 0);
    fillStereo(A::inputParams[st2()], 3);
    A::currentChannel = st1();
}

using Page = zptest::PageOf<StereoView, true>;

using zptest::perform;

} // namespace

// Drives a StereoView as a user, the chart or the console would and checks three things: the
// widgets, the record in AllData and the frames given out through CommunicationWrite. init refills
// the store before every test and row. The table-driven form tests share one kept page that they
// only read, while tests that load, edit, show or resize build a page of their own, so no state
// passes between them. Most tests attach their signal spy after loading, so that it counts only
// what the tested step sends.
class TestStereoView : public QObject
{
    Q_OBJECT
    zptest::KeptPage<Page> form;

private slots:
    // One fixed style keeps the size and layout checks from depending on the platform's own style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() { fixture(); }
    // Destroys the kept page while the application object still exists, because a QWidget must not
    // outlive QApplication.
    void cleanupTestCase() { form.reset(); }

    // ---- form ----

    void formSliders_data()
    {
        zptest::sliderColumns();
        using zptest::sliderRow;
        // This is Qt's own largest widget size, the default maximum, so a row with M says that the
        // form sets no upper limit in that direction.
        const int M = 16777215;
        sliderRow("horizontalSlider_Gain", 0, 63, 0, 1, false, {200, 20}, {300, 20}, true);
        sliderRow("horizontalSlider_Pan", 0, 200, 50, 1, false, {200, 0}, {M, M}, true);
        sliderRow("horizontalSlider_LCut", 0, 1000, 0, 1, false, {225, 20}, {225, 20}, false);
        sliderRow("horizontalSlider_HCut", 0, 1000, 0, 1, false, {225, 20}, {225, 20}, false);
        // The band sliders hold tenths of a decibel around 120: 0 is -12.0 dB, 120 is 0 dB and 240
        // is +12.0 dB. The 50 here is only the form's start value, which loading a channel
        // replaces.
        for (int b = 1; b <= 5; ++b)
            sliderRow(QString("horizontalSlider_DB%1").arg(b), 0, 240, 50, 1, true, {0, 200}, {20, 200}, true);
        for (int n = 1; n <= 8; ++n)
            sliderRow(QString("horizontalSlider_AUX%1_VOL_SEND").arg(n), 0, 250, 0, 1, false, {210, 20}, {210, 20}, false);
        sliderRow("horizontalSlider_Start_time_Gate", 0, 127, 0, 0, false, {250, 20}, {300, 20}, false);
        sliderRow("horizontalSlider_release_Gate", 0, 127, 0, 1, false, {250, 20}, {300, 20}, false);
        sliderRow("horizontalSlider_Limiter_Gate", 0, 32, 0, 1, false, {250, 20}, {300, 20}, false);
        sliderRow("horizontalSlider_Hold", 0, 127, 0, 1, false, {250, 20}, {300, 20}, false);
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
        namespace S = DetailStyles;
        buttonRow("toolButton_48V", {80, 30}, "48V", S::styleGreenButton6);
        zptest::stripButtonRows();
        buttonRow("toolButton_gate_sw", {50, 30}, "开", S::styleGreenButton3);
        zptest::compressorButtonRows();
    }
    void formButtons()
    {
        zptest::checkButtonRow(form().view, true);
    }

    void formLabelsAndFrames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<QSize>("maxSize");
        QTest::addColumn<QString>("text");
        const int M = 16777215;
        // The widget's name doubles as the row's tag, so a failure names the widget. The text is
        // compared only for labels and push buttons, so the frame rows can leave it at its empty
        // default.
        auto row = [](const QString &n, const char *cls, QSize mn, QSize mx, const char *t = "") {
            QTest::newRow(qPrintable(n)) << n << QString(cls) << mn << mx << QString::fromUtf8(t);
        };
        row("frame", "QFrame", {0, 36}, {M, 36});
        row("frame_3", "QFrame", {300, 30}, {350, 35});
        row("frame_4", "QFrame", {92, 0}, {92, M});
        row("scrollArea", "QScrollArea", {0, 295}, {M, M});
        row("scrollAreaWidgetContents", "QWidget", {0, 275}, {M, M});
        row("frame_CH", "QFrame", {230, 275}, {M, M});
        row("frame_EQ", "QFrame", {858, 275}, {858, M});
        row("frame_send", "QFrame", {0, 275}, {448, M});
        row("frame_Gate", "QFrame", {272, 275}, {272, M});
        // The minimum width of 544 is larger than the maximum of 272. Qt lets the minimum win in
        // that case, and formEditorsSheetsAndLayout checks that the shown frame is 544 wide.
        // Making the two agree by lowering the minimum would change the page.
        row("frame_limiter", "QFrame", {544, 0}, {272, M});
        for (int b = 1; b <= 5; ++b)
            row(QString("frame_EQ%1").arg(b), "QFrame", {98, 250}, {98, 250});
        row("pushButton_setting", "QPushButton", {0, 0}, {M, M}, "通道设定");
        row("pushButton_EQ", "QPushButton", {0, 0}, {M, M}, "均衡器");
        row("pushButton_send", "QPushButton", {0, 0}, {M, M}, "信号发送");
        row("pushButton_gate", "QPushButton", {0, 0}, {M, M}, "噪声门");
        row("pushButton_comp", "QPushButton", {0, 0}, {M, M}, "压限器");
        row("label_CH", "QLabel", {80, 30}, {M, M}, "均衡器");
        row("label_T_GAIN_2", "QLabel", {0, 0}, {40, 20}, "增益：");
        row("label_Gain", "QLabel", {0, 20}, {M, 20}, "100dB");
        row("label_T_PAN", "QLabel", {0, 0}, {40, 20}, "声像：");
        row("label_PAN", "QLabel", {0, 20}, {M, 20}, "L = R");
        // Another minimum above its maximum, 80 against 40 in width: the shown label is 80 wide.
        row("label_T_EQ", "QLabel", {80, 30}, {40, 30}, "均衡器");
        row("label_T_HPF", "QLabel", {40, 0}, {40, 20}, "高通：");
        row("label_LCut", "QLabel", {0, 0}, {M, M}, "100Hz");
        row("label_T_LPF", "QLabel", {40, 0}, {40, 20}, "低通：");
        row("label_HCut", "QLabel", {0, 0}, {M, M}, "100Hz");
        row("label_T_GAIN", "QLabel", {0, 0}, {M, M}, "增益（dB）：");
        row("label_T_FREQ", "QLabel", {0, 0}, {M, M}, "频率（Hz）：");
        row("label_T_Q", "QLabel", {0, 0}, {M, M}, "Q值：");
        // The names of the band number labels do not run on from the fourth to the fifth band, so
        // they are listed and not built from the band number.
        const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", "label_31"};
        const char *digits[5] = {"1", "2", "3", "4", "5"};
        for (int b = 0; b < 5; ++b)
            row(numbers[b], "QLabel", {30, 30}, {30, 30}, digits[b]);
        row("label_T_SEND", "QLabel", {0, 30}, {430, 30}, "音量派送");
        const char *aux[8] = {"辅助1：", "辅助2：", "辅助3：", "辅助4：", "辅助5：", "辅助6：", "辅助7：", "辅助8："};
        for (int n = 0; n < 8; ++n) {
            row(QString("label_T_AUX%1").arg(n + 1), "QLabel", {80, 0}, {80, 20}, aux[n]);
            row(QString("label_AUX%1_VOL").arg(n + 1), "QLabel", {10, 20}, {110, 20}, "100Hz");
        }
        row("label_T_GATE", "QLabel", {150, 30}, {300, 30}, "噪声门");
        row("label_T_COMP", "QLabel", {150, 30}, {300, 30}, "压限器");
        // Each entry gives a caption's name, its text and the name of the value label beside it.
        // The value labels all start with the form's placeholder "100Hz", whatever their unit,
        // until a channel is loaded.
        const char *rows[9][3] = {
            {"label_T_ATTACK_2", "启动时间：", "label_Start_time_Gate"},
            {"label_T_RELEASE_2", "释放时间：", "label_release_Gate"},
            {"label_T_LIMIT_2", "阀值：", "label_Limiter_Gate"},
            {"label_T_HOLD", "保持时间：", "label_Hold"},
            {"label_Attack_T", "启动时间：", "label_Start_time_Comp"},
            {"label_Release_T", "释放时间：", "label_release_Comp"},
            {"label_Limit_T", "压缩阀值：", "label_Limiter_Comp"},
            {"label_Ratio_T", "压缩比率：", "label_ratio_Comp"},
            {"label_Gain_T", "输出增益：", "label_Gain_Comp"},
        };
        for (const auto &c : rows) {
            row(c[0], "QLabel", {80, 0}, {80, 20}, c[1]);
            row(c[2], "QLabel", {0, 20}, {M, 20}, "100Hz");
        }
    }
    void formLabelsAndFrames()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QSize, minSize);
        QFETCH(QSize, maxSize);
        QFETCH(QString, text);
        QWidget *w = form().w<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), className);
        QCOMPARE(w->minimumSize(), minSize);
        QCOMPARE(w->maximumSize(), maxSize);
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        if (auto *b = qobject_cast<QPushButton *>(w))
            QCOMPARE(b->text(), text);
    }

    // Uses a page of its own because it shows and resizes it, which would disturb the rows that
    // read the kept page. The first half reads properties of the fresh form, the second half
    // measures the layout once the window is on screen.
    void formEditorsSheetsAndLayout()
    {
        Page p;
        namespace S = DetailStyles;
        for (QComboBox *box : {p.w<QComboBox>("comboBox_L"), p.w<QComboBox>("comboBox_H")}) {
            QCOMPARE(box->metaObject()->className(), "DComboBox");
            QCOMPARE(box->count(), 7);
            QCOMPARE(box->itemText(0), QString("Bypass"));
            QCOMPARE(box->itemText(4), QString("Bwoth-24dB"));
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->minimumSize(), QSize(110, 20));
            QCOMPARE(box->font().pointSize(), 10);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->view()->metaObject()->className(), "DListView");
            QCOMPARE(box->view()->styleSheet(), QString(S::styleComboPopup));
        }
        // The two filter boxes differ in this one property, so they cannot be built by a single
        // loop over both without passing the policy along.
        QCOMPARE(p.w<QComboBox>("comboBox_L")->insertPolicy(), QComboBox::InsertAtCurrent);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->insertPolicy(), QComboBox::InsertAtBottom);
        for (int b = 1; b <= 5; ++b) {
            auto *q = p.w<QDoubleSpinBox>(QString("doubleSpinBox_Q%1").arg(b));
            QCOMPARE(q->metaObject()->className(), "DDoubleSpinBox");
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->maximum(), 15.0);
            QCOMPARE(q->decimals(), 1);
            QCOMPARE(q->focusPolicy(), Qt::StrongFocus);
            auto *g = p.w<QLineEdit>(QString("lineEdit_EQ_DB%1").arg(b));
            // Five characters are just enough for the longest gain the page shows, "-12.0".
            QCOMPARE(g->maxLength(), 5);
            QVERIFY(g->text().isEmpty());
            // 32767 is the QLineEdit default, so the form puts no limit of its own on the
            // frequency's length. Values out of range are corrected after typing instead.
            QCOMPARE(p.w<QLineEdit>(QString("lineEdit_EQ_Freq%1").arg(b))->maxLength(), 32767);
            QCOMPARE(p.w<QFrame>(QString("frame_EQ%1").arg(b))->styleSheet(),
                     S::styleBandFrame(QString("frame_EQ%1").arg(b)));
        }
        // The outer bands carry a shelf and a peak button, the middle ones have none.
        QCOMPARE(p.w<QFrame>("frame_EQ1")->findChildren<QToolButton *>().size(), 2);
        QCOMPARE(p.w<QFrame>("frame_EQ3")->findChildren<QToolButton *>().size(), 0);
        QCOMPARE(p.w<QFrame>("frame_3")->styleSheet(), QString(S::styleAssignBar));
        QCOMPARE(p.w<QFrame>("frame_4")->styleSheet(), S::styleSectionBar("frame_4"));
        QCOMPARE(p.w<QScrollArea>("scrollArea")->styleSheet(), QString(S::styleScrollLabels));
        QCOMPARE(p.w<QWidget>("scrollAreaWidgetContents")->styleSheet(), QString(S::styleBlackContents));
        QCOMPARE(p.w<QFrame>("frame_CH")->styleSheet(), S::stylePanel("frame_CH"));
        for (const char *f : {"frame_EQ", "frame_send", "frame_Gate", "frame_limiter"})
            QCOMPARE(p.w<QFrame>(f)->styleSheet(), S::stylePanelWithFaders(f));
        QCOMPARE(p.w<QLabel>("label_T_SEND")->styleSheet(), QString(S::styleTitleLabel));
        QCOMPARE(p.w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet(), QString(S::styleScrollBarH));
        QCOMPARE(p.w<QLabel>("label_T_EQ")->font().pointSize(), 11);
        QVERIFY(p.w<QLabel>("label_T_GATE")->font().bold());
        // A page that already has a name keeps it.
        Chartview chart;
        // setupUi may name the page only if it has no name yet. The form object is a temporary,
        // but the widgets it creates are children of the page and live as long as that does.
        QWidget named;
        named.setObjectName("kept");
        Ui_StereoView().setupUi(&named);
        QCOMPARE(named.objectName(), QString("kept"));

        QCOMPARE(p.view.objectName(), QString("StereoView"));
        QCOMPARE(p.view.size(), QSize(858, 339));
        QCOMPARE(p.view.minimumSize(), QSize(690, 0));
        QCOMPARE(p.view.maximumHeight(), 380);
        QVERIFY(!p.w<QPushButton>("pushButton_setting")->isEnabled());
        // Asks for more height than the maximum allows: 500 must come out as 380.
        p.view.resize(858, 500);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        QCOMPARE(p.view.height(), 380);
        QCOMPARE(p.w<QFrame>("frame_limiter")->width(), 544);
        QCOMPARE(p.w<QLabel>("label_T_EQ")->width(), 80);
        QCOMPARE(p.w<QFrame>("frame_EQ")->width(), 858);
        // The frames add up to about 2352 pixels with the send frame at its widest (230 + 858 +
        // 448 + 272 + 544), and margins and spacing come on top. The check therefore takes a range
        // and not one exact width.
        const int contents = p.w<QWidget>("scrollAreaWidgetContents")->width();
        QVERIFY2(contents > 2300 && contents < 2420, qPrintable(QString::number(contents)));
        QVERIFY(p.w<QScrollArea>("scrollArea")->horizontalScrollBar()->maximum() > 0);
        // The AUX 2 slider and the AUX 3 line are 1 pixel apart.
        const int aux2Bottom = p.w<QSlider>("horizontalSlider_AUX2_VOL_SEND")->geometry().bottom();
        // QRect's bottom is top + height - 1, the last row inside the widget. A difference of 2
        // thus means exactly one free pixel row between the two.
        QCOMPARE(p.w<QLabel>("label_T_AUX3")->geometry().top() - aux2Bottom, 2);
        QVERIFY(zptest::takeFaultWarnings().isEmpty());
    }

    void formLayouts()
    {
        Page p;
        Ui_StereoView *ui = p.view.form();
        const QList<QLayout *> all = p.view.findChildren<QLayout *>();
        int named = 0;
        // findChildren also goes down into the dialogs that belong to the page, so layouts whose
        // widget sits in another window are left out of the count.
        for (QLayout *l : all) {
            if (l->parentWidget() && l->parentWidget()->window() != &p.view)
                continue; // the dialogs the page owns have forms of their own
            // Adds 1 for a layout with one of the form's two name prefixes and 0 otherwise, so
            // unnamed layouts inside composite widgets do not count.
            named += l->objectName().startsWith("verticalLayout") || l->objectName().startsWith("horizontalLayout");
        }
        QCOMPARE(named, 79);
        QCOMPARE(ui->verticalLayout_3->spacing(), 0);
        QCOMPARE(ui->verticalLayout_3->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(ui->horizontalLayout_25->spacing(), 20);
        QCOMPARE(ui->horizontalLayout_25->contentsMargins(), QMargins(10, 0, 10, 0));
        QCOMPARE(ui->horizontalLayout_10->spacing(), 1);
        QCOMPARE(ui->verticalLayout_6->spacing(), 15);
        QCOMPARE(ui->verticalLayout_6->contentsMargins(), QMargins(2, 2, 0, 2));
        QCOMPARE(ui->horizontalLayout_24->spacing(), 2);
        QCOMPARE(ui->verticalLayout_14->spacing(), 13);
        QCOMPARE(ui->verticalLayout_14->contentsMargins().bottom(), 9);
        QCOMPARE(ui->horizontalLayout_23->spacing(), 6);
        QCOMPARE(ui->verticalLayout_35->spacing(), 6);
        QCOMPARE(ui->horizontalLayout_37->spacing(), 5);
        QCOMPARE(ui->verticalLayout->spacing(), 1);
        QCOMPARE(ui->verticalLayout_11->spacing(), 0);
        // The AUX 3 row sits inside the AUX 2 row.
        QCOMPARE(ui->verticalLayout_31->parent(), ui->verticalLayout_28);
        QCOMPARE(ui->verticalLayout_28->parent(), ui->verticalLayout_13);
        QCOMPARE(ui->verticalLayout_41->parent(), ui->verticalLayout_30);
        // A layout set directly on a frame has that frame as its parent widget. The nested ones
        // above have another layout as their parent, which is why those lines compare parent().
        QCOMPARE(ui->horizontalLayout_17->parentWidget(), p.w<QWidget>("frame_EQ1"));
        QCOMPARE(ui->horizontalLayout_40->parentWidget(), p.w<QWidget>("frame_EQ5"));
        QCOMPARE(ui->verticalLayout_24->parent(), ui->horizontalLayout_11);
        QCOMPARE(ui->horizontalLayout_4->indexOf(p.w<QWidget>("toolButton_ls1")), 1);
        QCOMPARE(ui->horizontalLayout_7->indexOf(p.w<QWidget>("toolButton_pass1")), 1);
    }

    // Pins the number and order of the page's own signals and slots. moc numbers signals first and
    // then slots, each in the order of declaration, so a slot added in the middle shifts every
    // later index and both the count and the positions here have to follow.
    void signalsAndSlotsInOrder()
    {
        const QMetaObject &mo = StereoView::staticMetaObject;
        QCOMPARE(mo.methodCount() - mo.methodOffset(), 47);
        // Takes an index relative to methodOffset, which skips what QWidget and QObject declare.
        // The signature includes the parameter types, so the two overloads of setSynchronized at
        // 40 and 44 can be told apart.
        auto at = [&](int i) { return QString::fromLatin1(mo.method(mo.methodOffset() + i).methodSignature()); };
        QCOMPARE(at(0), QString("CommunicationWrite(QByteArray,QByteArray)"));
        QCOMPARE(mo.method(mo.methodOffset()).methodType(), QMetaMethod::Signal);
        QCOMPARE(at(1), QString("synchronized(int,int,int)"));
        QCOMPARE(at(2), QString("allButtonType(int)"));
        QCOMPARE(at(4), QString("allPushButtonSLot(int)"));
        QCOMPARE(at(5), QString("on_horizontalSlider_DB1_valueChanged(int)"));
        QCOMPARE(at(24), QString("on_doubleSpinBox_Q5_editingFinished()"));
        QCOMPARE(at(29), QString("allButtonSlot_SW(int)"));
        QCOMPARE(at(39), QString("on_horizontalSlider_Hold_valueChanged(int)"));
        QCOMPARE(at(40), QString("setSynchronized(int,int,int,int,int,int,int)"));
        QCOMPARE(at(44), QString("setSynchronized(int,int,int)"));
        QCOMPARE(at(45), QString("on_toolButton_Expand_clicked()"));
        QCOMPARE(at(46), QString("on_horizontalSlider_CompGain_valueChanged(int)"));
    }

    // The page is made with new, so that the test can delete it and watch what goes with it. The
    // spy is an object of its own and can still be read after its sender is gone.
    void constructionOwnsItsGroupsAndSendsNothing()
    {
        Chartview chart;
        auto *view = new StereoView(&chart);
        QSignalSpy sent(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QCOMPARE(view->currentChannelIndex(), -1);
        // The switch and compressor-type groups are children of the page.
        QCOMPARE(view->findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
        // Children are listed in the order they were added, so last() is the group created second.
        // QPointer turns null when its object is destroyed, which shows that the page owned the
        // group.
        QPointer<QButtonGroup> types = view->findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly).last();
        delete view;
        QVERIFY(types.isNull());
        QCOMPARE(sent.count(), 0);
    }

    // ---- loading ----

    void loadSetsEveryWidgetAndSendsNothing()
    {
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Input_Param *before = A::inputParams;
        Input_Param copy[A::INPUT_COUNT];
        std::memcpy(copy, before, sizeof copy);
        p.view.loadChannel(st1());
        QCOMPARE(sent.count(), 0);
        QVERIFY(zptest::sameInputRecords(copy, A::inputParams));
        QCOMPARE(p.view.currentChannelIndex(), st1());
        // isHidden tells whether the button itself was hidden. isVisible would be false for every
        // widget here, since the page was never shown.
        QVERIFY(p.w<QToolButton>("toolButton_48V")->isHidden());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(p.w<QLabel>("label_Gain")->text(), A::inputGainText(20));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 100);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(100));
        // The slider holds 140 and the field shows (140 - 120) / 10 = 2.0. Band 4 holds 110 and
        // shows -1.0.
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->value(), 140);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB3")->text(), QString("2.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB4")->text(), QString("-1.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq5")->text(), QString("10000"));
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q2")->value(), 2.0);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 1);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 2);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QString("100Hz"));
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QString("18000Hz"));
        // A cut slider's position depends on the chart's width, so it is compared with the chart's
        // own answer and not with a fixed number.
        QCOMPARE(p.w<QSlider>("horizontalSlider_LCut")->value(), p.chart.cutSliderPos(0));
        QCOMPARE(p.w<QSlider>("horizontalSlider_AUX8_VOL_SEND")->value(), 120);
        QCOMPARE(p.w<QLabel>("label_AUX8_VOL")->text(), A::faderLabelText(120));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString::fromUtf8("推子前"));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString::fromUtf8("推子后"));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->styleSheet(), QString(ControlKit::flatPostStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_to_L")->styleSheet(), QString(DetailStyles::styleRouteOn));
        QCOMPARE(p.w<QToolButton>("toolButton_to_R")->styleSheet(), QString(DetailStyles::styleRouteOff));
        QCOMPARE(p.w<QToolButton>("toolButton_to_SUB2")->styleSheet(), QString(DetailStyles::styleRouteOn));
        QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QString(DetailStyles::styleShelfOff));
        QCOMPARE(p.w<QToolButton>("toolButton_pass1")->styleSheet(), QString(DetailStyles::styleShelfOn));
        QCOMPARE(p.w<QToolButton>("toolButton_ls5")->styleSheet(), QString(DetailStyles::styleShelfOn));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
        QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString::fromUtf8("关"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QString(ControlKit::switchOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->styleSheet(),
                 QString(DetailStyles::styleCompTypeSelected));
        QCOMPARE(p.w<QToolButton>("toolButton_compType1")->styleSheet(), QString(DetailStyles::styleCompType));
        // The compressor values in this record are threshold 40, ratio 50, attack 60, release 70
        // and gain 200, as the frames in edits_data show. Attack 60 reads as 236ms and release 70
        // as 1102ms, so the labels are not the raw numbers. The gate's threshold of 10 reads as
        // -105dB.
        QCOMPARE(p.w<QLabel>("label_Start_time_Comp")->text(), QString("236ms"));
        QCOMPARE(p.w<QLabel>("label_release_Comp")->text(), QString("1102ms"));
        QCOMPARE(p.w<QLabel>("label_Gain_Comp")->text(), A::faderText(200));
        QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QString("-105dB"));
        QCOMPARE(p.w<QLabel>("label_Hold")->text(), QString("30ms"));
        // The chart gets real decibels, not slider steps: 2.0 for the stored 140. Type 127 marks
        // band 5 as a shelf, and the second cut type is the one of the high cut box.
        const GEQ_Data d = p.chart.getGEQData();
        QCOMPARE(d.bandCount, 5);
        QCOMPARE(d.gain[2], 2.0f);
        QCOMPARE(d.type[4], 127);
        QCOMPARE(d.cutType[1], 2);
        // Loading a channel leaves no handle selected, only an edit or the focus does that.
        QCOMPARE(p.chart.selectedPoint(), -1);

        // ST2, then ST1 again: each shows its own values.
        p.view.loadChannel(st2());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 23);
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB1")->value(), 123);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QString("103Hz"));
        p.view.loadChannel(st1());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(p.w<QSlider>("horizontalSlider_AUX1_VOL_SEND")->value(), 50);
        QCOMPARE(sent.count(), 0);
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
        // ST1 of the ZP32 is channel 33 (0x21).
        row("input gain", "slider:horizontalSlider_Gain:45", {"19 21 2d"});
        row("pan", "slider:horizontalSlider_Pan:150", {"10 21 96"});
        // Every band edit sends the whole band: index 01, gain 96 (150), Q 14 (20, so 2.0) and the
        // frequency in two bytes, 01 f4 (500). The band index counts from 0.
        row("band 2 gain slider", "slider:horizontalSlider_DB2:150", {"09 21 01 96 14 01 f4"});
        // 15 dB is limited to 12, stored as 240 (f0). A typed gain goes out twice with the same
        // payload, while a typed frequency goes out once. The rows fix both counts, so a change in
        // the number of frames is noticed.
        row("band 1 gain typed", "text:lineEdit_EQ_DB1:15", {"09 21 00 f0 0a 00 64", "09 21 00 f0 0a 00 64"});
        row("band 5 gain typed low", "text:lineEdit_EQ_DB5:-20", {"09 21 04 00 32 27 10", "09 21 04 00 32 27 10"});
        row("band 3 gain typed 3.5", "text:lineEdit_EQ_DB3:3.5", {"09 21 02 9b 1e 03 e8", "09 21 02 9b 1e 03 e8"});
        // The fraction is dropped, not rounded: 1234.9 becomes 1234, or 04 d2. The two rows below
        // are held to the range 20 to 20000, giving 00 14 and 4e 20.
        row("band 3 freq typed", "text:lineEdit_EQ_Freq3:1234.9", {"09 21 02 8c 1e 04 d2"});
        row("band 3 freq too high", "text:lineEdit_EQ_Freq3:25000", {"09 21 02 8c 1e 4e 20"});
        row("band 3 freq too low", "text:lineEdit_EQ_Freq3:10", {"09 21 02 8c 1e 00 14"});
        row("band 4 Q", "spin:doubleSpinBox_Q4:2.4", {"09 21 03 6e 18 0f a0"});
        row("low cut type", "combo:comboBox_L:3", {"06 21 03"});
        row("high cut type", "combo:comboBox_H:6", {"07 21 06"});
        // A gate frame carries threshold, attack, hold and release in this order, whichever of
        // them was moved. The stored 10, 20, 30, 40 are 0a 14 1e 28, and here only the second byte
        // changes, to 19 (25).
        row("gate attack", "slider:horizontalSlider_Start_time_Gate:25", {"0d 21 0a 19 1e 28"});
        row("gate release", "slider:horizontalSlider_release_Gate:50", {"0d 21 0a 14 1e 32"});
        row("gate threshold", "slider:horizontalSlider_Limiter_Gate:20", {"0d 21 14 14 1e 28"});
        row("gate hold", "slider:horizontalSlider_Hold:35", {"0d 21 0a 14 23 28"});
        // A compressor frame carries threshold, ratio, attack, release, gain and type. The six
        // rows from here each change one byte, which fixes that order. The type counts from 0, so
        // the third button sends 02.
        row("comp attack", "slider:horizontalSlider_Start_time:61", {"0b 21 28 32 3d 46 c8 01"});
        row("comp release", "slider:horizontalSlider_release:71", {"0b 21 28 32 3c 47 c8 01"});
        row("comp threshold", "slider:horizontalSlider_Limiter:41", {"0b 21 29 32 3c 46 c8 01"});
        row("comp ratio", "slider:horizontalSlider_ratio:51", {"0b 21 28 33 3c 46 c8 01"});
        row("comp gain", "slider:horizontalSlider_CompGain:210", {"0b 21 28 32 3c 46 d2 01"});
        row("comp type", "click:toolButton_compType3", {"0b 21 28 32 3c 46 c8 02"});
        row("aux send 1", "slider:horizontalSlider_AUX1_VOL_SEND:77", {"14 21 00 4d"});
        row("aux send 8", "slider:horizontalSlider_AUX8_VOL_SEND:250", {"14 21 07 fa"});
        // Switches send 7f for on and 00 for off. A click turns the stored state round: L is on in
        // this record and goes to 00, R is off and goes to 7f.
        row("assign L", "click:toolButton_to_L", {"12 21 00 00"});
        row("assign R", "click:toolButton_to_R", {"12 21 01 7f"});
        row("SUB1", "click:toolButton_to_SUB1", {"13 21 00 7f"});
        row("SUB2", "click:toolButton_to_SUB2", {"13 21 01 00"});
        row("SUB4", "click:toolButton_to_SUB4", {"13 21 03 7f"});
        row("EQ switch", "click:toolButton_eq_sw", {"08 21 00"});
        row("comp switch", "click:toolButton_comp_sw", {"0a 21 00"});
        row("aux 1 pre/post", "click:toolButton_auxiliary_Fader1", {"15 21 00 00"});
        row("aux 8 pre/post", "click:toolButton_auxiliary_Fader8", {"15 21 07 7f"});
        row("low shelf", "click:toolButton_ls1", {"0f 21 00 7f"});
        // Band 1 is already a peak in this record and band 5 already a shelf, yet a click on that
        // button still sends its frame. These buttons set a state and do not toggle it. The byte
        // before the value is 00 for the low band and 01 for the high one.
        row("low peak", "click:toolButton_pass1", {"0f 21 00 00"});
        row("high shelf", "click:toolButton_ls5", {"0f 21 01 7f"});
        row("high peak", "click:toolButton_pass5", {"0f 21 01 00"});
        row("gate switch", "click:toolButton_gate_sw", {"0c 21 7f"});
        row("phase", "click:toolButton_Phase", {"18 21 7f"});
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(st1());
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        // The spy comes after loadChannel, so it holds only the frames of the one action. Setting
        // the sequence to 41 makes the first frame number 42 and the expected bytes predictable.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        perform(p, action);
        zptest::compareSentFrames(sent, payloads, 42);
        // Only ST1's record changed.
        zptest::compareOtherInputs(before, {st1()});
    }

    void wholeFrameOfST1()
    {
        // The input gain of ST1 at sequence 42, byte for byte.
        Page p;
        p.view.loadChannel(st1());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        p.w<QSlider>("horizontalSlider_Gain")->setValue(45);
        QCOMPARE(sent.count(), 1);
        // The payload is command 19, channel 21 (33) and 2d (45). makeFrame wraps it with the
        // sequence number, so the comparison covers the complete frame and not only the payload
        // that the edits rows list.
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(42, QByteArray::fromHex("19212d")));
        QCOMPARE(sent.at(0).at(0).toByteArray(), QByteArray::fromHex("6582482a"));
        QCOMPARE(A::inputParams[st1()].inputGain, 45);
    }

    // A stored gain is 120 + 10 times the decibels, limited to 0 to 240, so 3.5 gives 155. Text
    // that is no number counts as 0 dB and is stored as 120. The field is rewritten with the value
    // really taken, so 15 turns into "12.0".
    void typedValuesAndLaws_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("gain 15") << "text:lineEdit_EQ_DB2:15" << "lineEdit_EQ_DB2" << "12.0" << 240;
        QTest::newRow("gain -20") << "text:lineEdit_EQ_DB2:-20" << "lineEdit_EQ_DB2" << "-12.0" << 0;
        QTest::newRow("gain 3.5") << "text:lineEdit_EQ_DB2:3.5" << "lineEdit_EQ_DB2" << "3.5" << 155;
        QTest::newRow("gain junk") << "text:lineEdit_EQ_DB2:-" << "lineEdit_EQ_DB2" << "0.0" << 120;
        QTest::newRow("freq 10") << "text:lineEdit_EQ_Freq2:10" << "lineEdit_EQ_Freq2" << "20" << 20;
        QTest::newRow("freq 25000") << "text:lineEdit_EQ_Freq2:25000" << "lineEdit_EQ_Freq2" << "20000" << 20000;
        // Q is stored in tenths, 2.4 as 24. The empty field name tells the test to skip the check
        // of a line edit's text.
        QTest::newRow("Q 2.4") << "spin:doubleSpinBox_Q2:2.4" << "" << "" << 24;
    }
    void typedValuesAndLaws()
    {
        QFETCH(QString, action);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        Page p;
        p.view.loadChannel(st1());
        perform(p, action);
        const Input_Param &r = A::inputParams[st1()];
        // The action text decides which field of the record to check. The search is case
        // sensitive, so "DB" is not found in doubleSpinBox_Q2 and that row reaches the last
        // branch.
        if (action.contains("DB"))
            QCOMPARE(r.eqGain[1], stored);
        else if (action.contains("Freq"))
            QCOMPARE(r.eqFreq[1], stored);
        else
            QCOMPARE(r.eqQ[1], stored);
        if (!field.isEmpty())
            QCOMPARE(p.w<QLineEdit>(field)->text(), shown);
        // Every row edits band 2, and each of these edits must select its handle on the chart,
        // point 1.
        QCOMPARE(p.chart.selectedPoint(), 1);
    }

    void typedFieldsGiveUpTheFocusWithoutAnotherFrame_data() { zptest::typedFieldRows(); }
    void typedFieldsGiveUpTheFocusWithoutAnotherFrame()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, frames);
        zptest::checkTypedField<Page>(st1(), field, keys, frames);
    }

    // Calls the page's setEQParam directly with what the chart would report for a moved handle.
    // Indexes 0 to 4 are the bands, 100 is the low cut and 200 the high cut.
    void chartDrags()
    {
        Page p;
        p.view.loadChannel(st1());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        GEQ_Param band;
        band.index = 1;
        band.gain = 3.0f;
        // Q is truncated to tenths, as 2.36 * 10 ends as 23 (17 in hex). Rounding would give 24
        // and fail both the frame and the stored value. Gain 3.0 becomes 150 (96) and 800 Hz
        // becomes 03 20.
        band.q = 2.36f;
        band.freq = 800;
        p.view.setEQParam(band);
        // One call for a band sends three frames that differ only in their sequence number, 42 to
        // 44. The cut further down sends a single one.
        QCOMPARE(sent.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sent.at(i).at(1).toByteArray(), zptest::makeFrame(42 + i, QByteArray::fromHex("09 21 01 96 17 03 20")));
        QCOMPARE(A::inputParams[st1()].eqQ[1], 23); // truncated
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QString("800"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB2")->value(), 150);

        sent.clear();
        A::frameSequence = 41;
        p.chart.setSelectedPoint(100);
        GEQ_Param cut;
        cut.index = 100;
        cut.freq = 250;
        p.view.setEQParam(cut);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(42, QByteArray::fromHex("04 21 00 fa")));
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QString("250Hz"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_LCut")->value(), p.chart.cutSliderPos(0));

        sent.clear();
        // None of these is a band or a cut handle: 5 is just past the last band, 30 and 150 lie
        // between the ranges, and -1 means no selection. Each must be ignored.
        for (int index : {5, 30, 150, -1}) {
            GEQ_Param other;
            other.index = qint16(index);
            p.view.setEQParam(other);
        }
        QCOMPARE(sent.count(), 0);
        // Cut controls follow the chart's new size without sending.
        p.chart.resize(400, 200);
        p.view.updateCutControls();
        QCOMPARE(p.w<QSlider>("horizontalSlider_LCut")->value(), p.chart.cutSliderPos(0));
        QCOMPARE(sent.count(), 0);
    }

    // A cut slider is turned into a frequency through the chart's width. As long as the chart has
    // none, moving the slider must neither send nor store anything, so the record keeps its 100
    // and 18000 Hz.
    void cutSliderBeforeTheChartHasAWidth()
    {
        Chartview chart; // never shown, never resized
        StereoView view(&chart);
        view.loadChannel(st1());
        QSignalSpy sent(&view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        view.findChild<QSlider *>("horizontalSlider_HCut")->setValue(600);
        view.findChild<QSlider *>("horizontalSlider_LCut")->setValue(400);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[st1()].lowCutFreq, 100);
        QCOMPARE(A::inputParams[st1()].highCutFreq, 18000);
    }

    void shelfButtonSelectsItsBand()
    {
        Page p;
        p.view.loadChannel(st1());
        // Selects another band first, so that the change to point 0 can only come from the click.
        p.chart.setSelectedPoint(2);
        p.w<QToolButton>("toolButton_pass1")->click();
        QCOMPARE(p.chart.selectedPoint(), 0);
        QCOMPARE(p.chart.getGEQData().type[0], 0);
        QCOMPARE(p.w<QToolButton>("toolButton_pass1")->styleSheet(), QString(DetailStyles::styleShelfOn));
        p.w<QToolButton>("toolButton_ls5")->click();
        QCOMPARE(p.chart.selectedPoint(), 4);
        QCOMPARE(p.chart.getGEQData().type[4], 127);
    }

    // Needs the window to be active, since a widget in an inactive window gets no focus event and
    // nothing would be selected. The focus only picks the chart's handle and must not send.
    void focusSelectsTheHandle()
    {
        Page p;
        p.view.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.view));
        p.view.loadChannel(st1());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.w<QSlider>("horizontalSlider_HCut")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 200);
        p.w<QSlider>("horizontalSlider_LCut")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 100);
        p.w<QSlider>("horizontalSlider_DB3")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 2);
        p.view.focusBand(4);
        QVERIFY(p.w<QSlider>("horizontalSlider_DB5")->hasFocus());
        QCOMPARE(p.chart.selectedPoint(), 4);
        // Bands outside 0 to 4 are ignored: the focus stays on band 5's slider.
        p.view.focusBand(5);
        p.view.focusBand(-1);
        QVERIFY(p.w<QSlider>("horizontalSlider_DB5")->hasFocus());
        QCOMPARE(sent.count(), 0);
    }

    // ---- the output gain and the link partner ----

    void outputGainOfALinkedChannel_data()
    {
        QTest::addColumn<int>("partner");
        QTest::addColumn<bool>("written");
        QTest::newRow("none") << 100 << false;
        QTest::newRow("the other stereo channel") << A::stereo2Channel << true;
        QTest::newRow("a mono input") << 3 << true;
        QTest::newRow("itself") << -1 << false;
        QTest::newRow("beyond the records") << 77 << false;
        QTest::newRow("negative") << -5 << false;
    }
    void outputGainOfALinkedChannel()
    {
        QFETCH(int, partner);
        QFETCH(bool, written);
        zptest::checkOutputGainOfALinkedChannel<Page>(st1(), partner, written);
    }

    void phantomStaysHiddenAndAsks()
    {
        Page p;
        p.view.loadChannel(st2());
        QToolButton *button = p.w<QToolButton>("toolButton_48V");
        QVERIFY(button->isHidden());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The answer has to be set up before the click, because click() does not return until the
        // message box is closed. A hidden button can still be clicked from code, which is how the
        // question is reached here.
        zptest::answerNextMessageBox(QMessageBox::No);
        button->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QString::fromUtf8("正在操作48V？"));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[st2()].phantom48V, 0);
    }

    // Asked to load a channel it does not serve, the page keeps its stereo
    // channel and 48 V hidden. A Yes to the question sends nothing: the
    // store builds no 48 V frame for a stereo channel.
    void phantomHiddenWhateverIsLoaded()
    {
        // Channel 5 is a mono input, so this page has to refuse it and keep ST1.
        Page p;
        p.view.loadChannel(st1());
        p.view.loadChannel(5);
        QCOMPARE(p.view.currentChannelIndex(), st1());
        QToolButton *button = p.w<QToolButton>("toolButton_48V");
        QVERIFY(button->isHidden());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::answerNextMessageBox(QMessageBox::Yes);
        button->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QString::fromUtf8("正在操作48V？"));
        QCOMPARE(sent.count(), 0);
    }

    // ---- a page without a channel ----

    void nothingBeforeAChannelIsLoaded()
    {
        Page p;
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        // Covers a negative number, a mono input, the channel right after ST2 and the digital
        // input. All are refused, so the index stays at -1.
        for (int ch : {-1, 3, A::stereo2Channel + 1, A::digitalChannel})
            p.view.loadChannel(ch);
        QCOMPARE(p.view.currentChannelIndex(), -1);
        for (const char *b : {"toolButton_eq_sw", "toolButton_compType2", "toolButton_ls1", "toolButton_Phase",
                              "toolButton_to_SUB1", "toolButton_auxiliary_Fader3"})
            p.w<QToolButton>(b)->click();
        // Moves each slider to its far end because setValue emits nothing when the value stays the
        // same. The gain slider, for one, starts at 0 and goes to 63.
        for (const char *s : {"horizontalSlider_Gain", "horizontalSlider_DB1", "horizontalSlider_CompGain",
                              "horizontalSlider_Hold", "horizontalSlider_AUX2_VOL_SEND", "horizontalSlider_LCut"})
            p.w<QSlider>(s)->setValue(p.w<QSlider>(s)->maximum());
        perform(p, "text:lineEdit_EQ_DB1:5");
        perform(p, "combo:comboBox_H:3");
        GEQ_Param band;
        band.index = 0;
        band.gain = 5;
        p.view.setEQParam(band);
        p.view.updateCutControls();
        p.view.reloadEQ();
        p.view.updateControl(100);
        // The console's messages of the values stored: the store stays.
        zptest::consoleSays(p.view, {MSG_INPUT_GAIN, st1(), A::inputParams[st1()].inputGain});
        zptest::consoleSays(p.view, {MSG_GATE_SWITCH, st1(), A::inputParams[st1()].gateOn});
        p.view.retranslate();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(bridge.count(), 0);
        QVERIFY(zptest::sameInputRecords(before, A::inputParams));
    }

    void outOfRangeLoadKeepsTheChannel()
    {
        Page p;
        p.view.loadChannel(st2());
        // Written straight into the store, so the page does not know of it yet. The refused load
        // that follows keeps ST2 but shows its record afresh, and this is why the slider reads 40
        // and not the 23 from the first load.
        A::inputParams[st2()].inputGain = 40;
        p.view.loadChannel(A::lastInputChannel);
        QCOMPARE(p.view.currentChannelIndex(), st2());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 40);
    }

    // ---- sections ----

    void sectionButtonsScroll()
    {
        Page p;
        // Narrower than the contents, so that there is something to scroll.
        p.view.resize(800, 380);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        p.view.loadChannel(st1());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QScrollBar *bar = p.w<QScrollArea>("scrollArea")->horizontalScrollBar();
        QCOMPARE(p.view.sectionButton(2), p.w<QPushButton>("pushButton_send"));
        // Sections count from 0 to 4. An index past the end gives a null pointer, so a caller has
        // to check it.
        QVERIFY(!p.view.sectionButton(5));
        p.w<QPushButton>("pushButton_send")->click();
        // The page scrolls to 2 pixels left of the frame. The button of the section reached is
        // disabled, which is how the current section is marked.
        QCOMPARE(bar->value(), p.w<QFrame>("frame_send")->x() - 2);
        QVERIFY(!p.w<QPushButton>("pushButton_send")->isEnabled());
        p.w<QPushButton>("pushButton_comp")->click();
        // The last section cannot be brought to the left edge, because the bar stops at its
        // maximum. Its button has to be marked all the same.
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!p.w<QPushButton>("pushButton_comp")->isEnabled());
        // Scrolling into the gate section marks no button.
        bar->setValue(p.w<QFrame>("frame_Gate")->x());
        for (const char *b : {"pushButton_setting", "pushButton_EQ", "pushButton_send", "pushButton_gate",
                              "pushButton_comp"})
            QVERIFY2(p.w<QPushButton>(b)->isEnabled(), b);
        bar->setValue(0);
        QVERIFY(!p.w<QPushButton>("pushButton_setting")->isEnabled());
        // click() does nothing on a disabled button, and the scroll to 0 has just disabled this
        // one.
        p.w<QPushButton>("pushButton_setting")->setEnabled(true);
        p.w<QPushButton>("pushButton_setting")->click();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(sent.count(), 0);
    }

    void pagesShowWithoutColourWarnings()
    {
        // Every state of every button is drawn once: on and off, pre and
        // post, shelf and peak, selected and plain types.
        chained = qInstallMessageHandler(colourHandler);
        colourWarnings.clear();
        // One pass with each stereo channel. The first load and the clicks take the buttons
        // through both of their states, and a bad colour in a style sheet is reported only when
        // that sheet is parsed or drawn.
        for (int pass = 0; pass < 2; ++pass) {
            Page p;
            p.view.resize(1400, 380);
            p.view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p.view));
            p.view.loadChannel(pass == 0 ? st1() : st2());
            for (const char *b : {"toolButton_eq_sw", "toolButton_gate_sw", "toolButton_comp_sw", "toolButton_ls1",
                                  "toolButton_pass5", "toolButton_Phase", "toolButton_to_L", "toolButton_to_R",
                                  "toolButton_auxiliary_Fader1", "toolButton_auxiliary_Fader2"})
                p.w<QToolButton>(b)->click();
            for (int i = 0; i < 5; ++i)
                p.view.allPushButtonSLot(i);
            // Renders the page with its children into a pixmap at once, without waiting for a
            // paint event.
            p.view.grab();
        }
        // The previous handler goes back before the verdict, so that a failure message from this
        // test is handled as usual.
        qInstallMessageHandler(chained);
        QVERIFY2(colourWarnings.isEmpty(), qPrintable(colourWarnings.join('\n')));
    }

    void expandOpensTheRoutingDialog()
    {
        Page p;
        p.view.loadChannel(st1());
        p.view.hideExpand();
        QVERIFY(p.w<QToolButton>("toolButton_Expand")->isHidden());
        p.view.showExpand();
        QVERIFY(!p.w<QToolButton>("toolButton_Expand")->isHidden());
        QDialog *seen = nullptr;
        // The click below opens a modal dialog and does not return until it is closed. The timer
        // must therefore be started first. It fires in the dialog's event loop, notes the dialog
        // and rejects it. Without it the test would hang.
        QTimer::singleShot(0, [&seen] { // runs in the dialog's own loop
            seen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (seen)
                seen->reject();
        });
        p.w<QToolButton>("toolButton_Expand")->click();
        QVERIFY(seen);
        // Reads the dialog after it was closed, which works only while the page keeps it alive as
        // its child. A dialog that deletes itself on closing would leave this pointer dangling.
        QCOMPARE(seen->parent(), &p.view);
    }
};

ZP_TEST_MAIN(TestStereoView)
#include "tst_stereoview.moc"
