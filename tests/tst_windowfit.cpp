// The main window at its smallest size, with the program's style and fonts:
// every detail page of the home page gets the height its form needs (no
// vertical scroll bar over its panels), the title row's "M" has a Latin line
// height, and fixed-size buttons hold their texts in both languages.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consoleplayer.h"
#include "auto_mixer.h"
#include "bridge.h"
#include "copyview.h"
#include "dabout.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "load_save.h"
#include "loginwindow.h"
#include "networkdialog.h"
#include "slave_mainview.h"
#include "slave_send.h"
#include "slaveselectview.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "detailpage.h"
#include "loadfxmode.h"
#include "languageguard.h"
#include "linkstatus.h"
#include "mainview.h"
#include "mainwindow.h"
#include "platform.h"
#include "testutil.h"

using A = AllData;

namespace {

// Where a text drawn in rect with the given alignment puts its ink, and its
// advance: a caption is cut when the ink leaves the rectangle or the advance
// is wider than it.
QString textCut(const QFont &font, const QString &text, const QRect &rect, Qt::Alignment align)
{
    const QFontMetrics fm(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    int advance = 0;
    QRect ink;
    for (int i = 0; i < lines.size(); ++i) {
        advance = qMax(advance, fm.horizontalAdvance(lines.at(i)));
        if (!lines.at(i).trimmed().isEmpty())
            ink |= fm.tightBoundingRect(lines.at(i)).translated(0, i * fm.lineSpacing());
    }
    const int block = fm.height() + (lines.size() - 1) * fm.lineSpacing();
    int top = rect.top();
    if (align & Qt::AlignBottom)
        top = rect.bottom() + 1 - block;
    else if (!(align & Qt::AlignTop))
        top = rect.top() + (rect.height() - block) / 2;
    const int baseline = top + fm.ascent();
    if (advance > rect.width())
        return QStringLiteral("needs %1 px of width, has %2").arg(advance).arg(rect.width());
    if (!ink.isNull() && (baseline + ink.top() < rect.top() || baseline + ink.bottom() > rect.bottom()))
        return QStringLiteral("glyphs %1..%2 px high in %3..%4")
            .arg(baseline + ink.top())
            .arg(baseline + ink.bottom())
            .arg(rect.top())
            .arg(rect.bottom());
    return QString();
}

// The rectangle a widget draws its caption in, and the caption; no text
// (an image, rich text, a wrapped label) leaves it unchecked.
bool captionOf(QWidget *w, QString *text, QRect *rect, Qt::Alignment *align)
{
    QStyle *style = w->style();
    *align = Qt::AlignCenter;
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->wordWrap() || l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return false;
        *text = l->text();
        const int m = l->margin() + qMax(0, l->indent());
        *rect = l->contentsRect().adjusted(m, l->margin(), -m, -l->margin());
        *align = l->alignment();
    } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        *text = b->text();
        *rect = style->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    } else if (auto *b = qobject_cast<QRadioButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        *text = b->text();
        *rect = style->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    } else if (auto *b = qobject_cast<QPushButton *>(w)) {
        if (!b->icon().isNull())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        *text = b->text();
        *rect = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    } else if (auto *b = qobject_cast<QToolButton *>(w)) {
        if (!b->icon().isNull() && b->toolButtonStyle() != Qt::ToolButtonTextOnly)
            return false;
        QStyleOptionToolButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.subControls = QStyle::SC_ToolButton;
        *text = b->text();
        const int fw = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        *rect = style->subControlRect(QStyle::CC_ToolButton, &opt, QStyle::SC_ToolButton, b)
                    .adjusted(fw, fw, -fw, -fw);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->isEditable())
            return false;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        *text = c->currentText();
        *rect = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        *align = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        return false;
    }
    text->remove(QLatin1Char('&'));
    return !text->trimmed().isEmpty();
}

// Every caption of root's visible tree that its rectangle cuts. The input
// page's "Delay：" keeps the form's 40 px, which its English text exceeds.
QStringList cutCaptions(QWidget *root, const QString &where)
{
    static const QStringList pinned = {QStringLiteral("label_T_Delay \"Delay：\"")};
    QStringList cut;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        QString text;
        QRect rect;
        Qt::Alignment align;
        if (!captionOf(w, &text, &rect, &align))
            continue;
        const QString why = textCut(w->font(), text, rect, align);
        if (!why.isEmpty() && qobject_cast<QLabel *>(w) && w->parentWidget()
            && w->parentWidget()->objectName() == QLatin1String("frame_CH")
            && pinned.contains(QStringLiteral("%1 \"%2\"").arg(w->objectName(), text)))
            continue;
        if (!why.isEmpty())
            cut << QStringLiteral("%1: %2 %3 \"%4\" %5 (%6 x %7, %8)")
                       .arg(where, QString::fromLatin1(w->metaObject()->className()), w->objectName(), text, why)
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->font().toString() + QStringLiteral(" px%1").arg(QFontInfo(w->font()).pixelSize()));
    }
    return cut;
}

// Controls of a page a user cannot reach: outside what the page shows (and
// not in a scrolling area) or covered by another control.
QStringList unreachableControls(QWidget *page, const QString &where)
{
    QStringList out;
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
                               || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
                               || qobject_cast<QAbstractSpinBox *>(w))
            && !qobject_cast<QScrollBar *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
            && !qobject_cast<QComboBox *>(w->parentWidget()))
            controls << w;
    const auto rectOf = [page](QWidget *w) { return QRect(w->mapTo(page->window(), QPoint(0, 0)), w->size()); };
    for (QWidget *w : controls) {
        // Clipped by each ancestor up to the page or the scrolling area it is in.
        QRect shown = rectOf(w);
        bool scrolls = false;
        for (QWidget *p = w->parentWidget(); p && !scrolls; p = p->parentWidget()) {
            if (qobject_cast<QScrollArea *>(p))
                scrolls = true;
            else
                shown &= rectOf(p);
            if (p == page)
                break;
        }
        if (!scrolls && shown.size() != w->size())
            out << QStringLiteral("%1: %2 shows %3 x %4 of %5 x %6")
                       .arg(where, w->objectName())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(w->width())
                       .arg(w->height());
    }
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls.at(i), *b = controls.at(j);
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (rectOf(a).intersects(rectOf(b)))
                out << QStringLiteral("%1: %2 and %3 overlap").arg(where, a->objectName(), b->objectName());
        }
    return out;
}

// A picture of what a look saw, for the eye, where ZP_SHOTS names a folder;
// a detail page's panels also side by side, those scrolled out of view too.
void shoot(QWidget *root, const QString &where)
{
    const QString dir = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
    if (dir.isEmpty())
        return;
    QString name = QStringLiteral("fit ") + QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char(' ') + where;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    root->window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    for (QScrollArea *area : root->window()->findChildren<QScrollArea *>(QStringLiteral("scrollArea")))
        if (area->isVisible() && area->widget() && area->widget()->width() > area->viewport()->width())
            area->widget()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral("_panels.png"));
}

// The window size of the pictures: ZP_SHOTS_SIZE (for example 1920x1050),
// else the smallest.
QSize shotSize(const QSize &smallest)
{
    const QStringList size = QString::fromLocal8Bit(qgetenv("ZP_SHOTS_SIZE")).split(QLatin1Char('x'));
    if (qEnvironmentVariableIsEmpty("ZP_SHOTS") || size.size() != 2 || size.at(0).toInt() <= 0 || size.at(1).toInt() <= 0)
        return smallest;
    return QSize(size.at(0).toInt(), size.at(1).toInt()).expandedTo(smallest);
}

// A window too narrow for a title bar that shows its title whole.
QString titleCut(QWidget *window, const QString &where)
{
    const int need = titleBarWidth(window->windowTitle());
    if (window->width() >= need)
        return QString();
    return QStringLiteral("%1: title \"%2\" needs a window %3 px wide, has %4")
        .arg(where, window->windowTitle())
        .arg(need)
        .arg(window->width());
}

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installPlatformLayer(); }

    void detailPagesFitTheSmallestWindow_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void detailPagesFitTheSmallestWindow()
    {
        QFETCH(int, model);
        MainWindow *w = zptest::openLinkWindow(model, 1);
        QVERIFY(w);
        // The menus get their texts from the translation; a slave unit shows "EX".
        zptest::LanguageGuard chinese(":/translations/ch.qm");
        QVERIFY(chinese.loaded);
        for (QLabel *l : w->statusBar()->findChildren<QLabel *>())
            if (l->text() == QLatin1String("EX"))
                l->show();
        // The form's 1050 x 700, or the little more the slave container's
        // fixed row needs with this platform's bars.
        QCOMPARE(w->minimumWidth(), 1050);
        QVERIFY2(w->minimumHeight() >= 700 && w->minimumHeight() <= 720, qPrintable(QString::number(w->minimumHeight())));
        w->resize(w->minimumSize());
        QTRY_COMPARE(w->size(), w->minimumSize());

        // "M" and "EX" in their 30 and 20 point bold: a Latin line height.
        auto *mainSlave = w->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
        QVERIFY(mainSlave);
        QVERIFY2(QFontMetrics(mainSlave->font()).height() <= 50,
                 qPrintable(QString::number(QFontMetrics(mainSlave->font()).height())));

        for (int ch : {0, A::stereo1Channel, A::digitalChannel, A::effChannel1, A::subChannel1, A::auxChannel1,
                       A::lastAuxChannel, A::mainChannel}) {
            w->enterInterface(ch);
            QVERIFY(zptest::runQueuedEvents()); // laid out
            DetailPage *page = w->homePage()->pageFor(ch);
            QVERIFY(page);
            QWidget *pw = page->pageWidget();
            QVERIFY(pw->isVisible());
            auto *area = pw->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
            QVERIFY(area);
            QVERIFY2(!area->verticalScrollBar()->isVisible(),
                     qPrintable(QStringLiteral("channel %1: page %2 high, panels want %3")
                                    .arg(ch)
                                    .arg(pw->height())
                                    .arg(area->widget()->minimumSizeHint().height())));
        }
        zptest::closeLinkWindow(w);
    }

    // Texts of fixed-size buttons fit them, in both languages (a wider
    // default sans cut the chart's "RESET").
    void fixedSizeTextsFit_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::newRow("Chinese") << QStringLiteral(":/translations/ch.qm");
        QTest::newRow("English") << QStringLiteral(":/translations/en.qm");
    }
    void fixedSizeTextsFit()
    {
        QFETCH(QString, qm);
        MainWindow *w = zptest::openLinkWindow(0, 1);
        QVERIFY(w);
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        w->enterInterface(A::effChannel1);
        QVERIFY(zptest::runQueuedEvents()); // laid out
        QWidget *page = w->homePage()->pageFor(A::effChannel1)->pageWidget();
        const auto fits = [](QWidget *widget, const QString &text, int room) {
            const int need = QFontMetrics(widget->font()).horizontalAdvance(text);
            return need <= room ? QString()
                                : QStringLiteral("%1: \"%2\" needs %3, has %4 (%5)")
                                      .arg(widget->objectName(), text)
                                      .arg(need)
                                      .arg(room)
                                      .arg(widget->font().toString());
        };
        QStringList cut;
        auto *reset = w->homePage()->findChild<QToolButton *>(QStringLiteral("toolButton_Reset"));
        QVERIFY(reset);
        cut << fits(reset, reset->text(), reset->width());
        auto *modes = page->findChild<LoadFxMode *>();
        QVERIFY(modes);
        for (int i = 0; i < 40; ++i)
            if (QPushButton *b = modes->modeButton(i))
                cut << fits(b, b->text(), b->width() - 2);
        cut.removeAll(QString());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        zptest::closeLinkWindow(w);
    }

    // The model-choice buttons' sheet asks "Arial Black" for weight 10; the
    // face they get is heavy whatever the weight.
    void modelButtonsShowAHeavyFace()
    {
        Loginwindow choice;
        choice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choice));
        const QList<QPushButton *> buttons = choice.findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 3);
        for (QPushButton *b : buttons) {
            b->ensurePolished();
            QCOMPARE(b->font().family(), QStringLiteral("Arial Black"));
            QVERIFY(b->font().weight() < QFont::Light); // the sheet's "87"
            // What the user sees: as much ink at the sheet's weight as at the
            // heaviest (an extra-light face has far less).
            const auto ink = [b](int weight) {
                QFont f = b->font();
                f.setWeight(weight);
                QImage image(400, 80, QImage::Format_Grayscale8);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setFont(f);
                p.setPen(Qt::black);
                p.drawText(image.rect(), Qt::AlignCenter, b->text());
                p.end();
                qint64 sum = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        sum += 255 - qGray(image.pixel(x, y));
                return sum;
            };
            const qint64 asked = ink(b->font().weight()), heaviest = ink(QFont::Black);
            QVERIFY2(asked * 10 >= heaviest * 9,
                     qPrintable(QStringLiteral("%1: %2 of the heaviest face's ink (%3)")
                                    .arg(b->objectName())
                                    .arg(double(asked) / heaviest, 0, 'f', 2)
                                    .arg(QFontInfo(b->font()).family())));
        }
    }

    // Rows a smaller model hides keep their room: every caption the page
    // still shows sits at the height ZP32 puts it (no row slides down under a
    // column's leading spacer), and no dialog keeps an empty cell.
    void smallerModelsKeepRowsInPlace_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void smallerModelsKeepRowsInPlace()
    {
        QFETCH(int, model);
        enum Page { Input, Stereo, Digital, Effect };
        const auto channelOf = [](int page) {
            const int channels[] = {0, A::stereo1Channel, A::digitalChannel, A::effChannel1};
            return channels[page];
        };
        // Where each page's captions sit, by name.
        const auto places = [&](int forModel) {
            QMap<QString, QPoint> at;
            MainWindow *w = zptest::openLinkWindow(forModel, 1);
            if (!w)
                return at;
            // The pages lay out their rows for the model as the translation goes in.
            zptest::LanguageGuard chinese(":/translations/ch.qm");
            for (int page : {Input, Stereo, Digital, Effect}) {
                w->enterInterface(channelOf(page));
                QWidget *pw = w->homePage()->pageFor(channelOf(page))->pageWidget();
                zptest::pumpUntil([pw] { return pw->isVisible(); }, 2000);
                if (pw->layout())
                    pw->layout()->activate();
                QCoreApplication::processEvents();
                for (QLabel *l : pw->findChildren<QLabel *>())
                    if (l->isVisible() && !l->objectName().isEmpty())
                        at.insert(QStringLiteral("%1/%2").arg(page).arg(l->objectName()), l->mapTo(pw, QPoint(0, 0)));
            }
            zptest::closeLinkWindow(w);
            return at;
        };
        const QMap<QString, QPoint> full = places(0);
        QVERIFY(!full.isEmpty());
        const QMap<QString, QPoint> small = places(model);
        QVERIFY(!small.isEmpty());
        // Heights only: a smaller model's captions ("辅助1/2") may be wider.
        QStringList moved;
        for (auto it = small.cbegin(); it != small.cend(); ++it)
            if (full.contains(it.key()) && full.value(it.key()).y() != it.value().y())
                moved << QStringLiteral("%1 at height %2 (ZP32: %3)")
                             .arg(it.key())
                             .arg(it.value().y())
                             .arg(full.value(it.key()).y());
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join('\n')));

        // The DCA dialog: a cell of the returns' row shows something.
        zptest::resetStore(model);
        DCA dca;
        dca.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dca));
        for (const char *name : {"toolButton_FX1", "toolButton_FX2", "toolButton_FX3", "toolButton_FX4"}) {
            auto *b = dca.findChild<QToolButton *>(QString::fromLatin1(name));
            QVERIFY(b);
            QVERIFY2(b->isVisible() || !b->parentWidget()->isVisible(),
                     qPrintable(QStringLiteral("%1 hidden in a shown cell").arg(QLatin1String(name))));
        }
    }

    // Where a wide window leaves room beside the slave pages' panels, the
    // page's background (the forms' rgb(60, 60, 60)) shows, not black: right
    // of the slave overview's last strip and of the slave digital page's
    // compressor.
    void emptyRoomTakesThePageBackground()
    {
        MainWindow *w = zptest::openLinkWindow(0, 1);
        QVERIFY(w);
        w->resize(1920, 1050);
        QTRY_COMPARE(w->size(), QSize(1920, 1050));
        // A slave unit is there.
        A::slavePresent = 1;
        auto *mainSlave = w->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
        QVERIFY(mainSlave);
        A::parseSlaveData(zptest::factorySlaveData(0));
        mainSlave->click(); // from the overview to the slave overview
        QTRY_COMPARE(w->currentPage(), static_cast<QWidget *>(w->slaveOverviewPage()));
        const QColor background(60, 60, 60);
        // What shows 30 px right of beside, half-way down, inside within.
        const auto besides = [w, background](QWidget *beside, QWidget *within, const char *what) {
            if (!zptest::runQueuedEvents() || !beside->isVisible())
                return QStringLiteral("%1: not shown").arg(QLatin1String(what));
            const QPoint at = beside->mapTo(w, QPoint(beside->width() + 30, beside->height() / 2));
            if (!QRect(within->mapTo(w, QPoint(0, 0)), within->size()).contains(at))
                return QStringLiteral("%1: no room beside it").arg(QLatin1String(what));
            const QColor seen = w->grab().toImage().pixelColor(at);
            return seen == background ? QString() : QStringLiteral("%1: %2").arg(QLatin1String(what), seen.name());
        };

        auto *lastStrip = w->slaveOverviewPage()->findChild<QFrame *>(QStringLiteral("frame_21"));
        auto *strips = w->slaveOverviewPage()->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(lastStrip && strips);
        QCOMPARE(besides(lastStrip, strips->viewport(), "slave overview"), QString());

        w->enterInterface(A::slaveDigitalChannel);
        QWidget *digital = w->slaveContainerPage()->pageFor(A::slaveDigitalChannel)->pageWidget();
        QTRY_VERIFY(digital->isVisible());
        auto *compressor = digital->findChild<QFrame *>(QStringLiteral("frame_limiter"));
        auto *panels = digital->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(compressor && panels);
        QCOMPARE(besides(compressor, panels->viewport(), "slave digital page"), QString());

        A::slavePresent = 0;
        zptest::closeLinkWindow(w);
    }

    // Every caption of every page and dialog fits its rectangle, and every
    // control of every detail page can be reached, at the smallest window,
    // with the platform's fonts, in both languages, on every model.
    void everyCaptionFits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("qm");
        const char *const models[] = {"ZP32", "ZP24", "ZP20"};
        for (int model : {0, 1, 2})
            for (const char *language : {"ch", "en"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(models[model]), QLatin1String(language))))
                    << model << QStringLiteral(":/translations/%1.qm").arg(QLatin1String(language));
    }
    void everyCaptionFits()
    {
        QFETCH(int, model);
        QFETCH(QString, qm);
        MainWindow *w = zptest::openLinkWindow(model, 1);
        QVERIFY(w);
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        const QSize size = shotSize(w->minimumSize());
        w->resize(size);
        QTRY_COMPARE(w->size(), size);
        QStringList problems;
        const auto settle = [w] {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (w->layout())
                w->layout()->activate();
            QCoreApplication::processEvents();
        };
        // A slave unit is there: the pages show their Expand buttons.
        A::slavePresent = 1;
        w->homePage()->showAllExpand();
        // What a shown page settles to (captions widen as they are drawn).
        const auto look = [&](QWidget *root, QWidget *page, const QString &where) {
            const auto faults = [&] {
                QStringList f = cutCaptions(root, where);
                if (page)
                    f << unreachableControls(page, where);
                return f;
            };
            zptest::pumpUntil([&] { return faults().isEmpty(); }, 2000);
            problems << faults();
            shoot(root, where);
        };
        settle();
        look(w, nullptr, QStringLiteral("overview"));
        for (int ch : {0, A::stereo1Channel, A::digitalChannel, A::effChannel1, A::subChannel1, A::auxChannel1,
                       A::lastAuxChannel, A::mainChannel}) {
            w->enterInterface(ch);
            settle();
            DetailPage *page = w->homePage()->pageFor(ch);
            QVERIFY(page);
            const QString where = QStringLiteral("channel %1").arg(ch);
            look(w, page->pageWidget(), where);
        }
        // The message boxes, as the window and the pages open them.
        const auto lookAtBox = [&](const QString &where, int answer, const std::function<void()> &open) {
            bool seen = false;
            zptest::answerNextMessageBox(answer, 5000, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || seen)
                    return;
                seen = true;
                shoot(box, where);
                problems << cutCaptions(box, where);
                if (!box->windowTitle().isEmpty())
                    problems << titleCut(box, where);
            });
            open();
            // A box a link event asks for opens from the event loop.
            zptest::pumpUntil([&] { return seen; }, 5000);
            if (!seen)
                problems << where + QStringLiteral(": no box");
        };
        lookAtBox(QStringLiteral("conn err box"), QMessageBox::Ok, [w] { w->CommInitStatus(INIT_NETWORK_FAILED); });
        w->enterInterface(A::effChannel1);
        settle();
        lookAtBox(QStringLiteral("no link box"), QMessageBox::Ok, [w] {
            w->homePage()->pageFor(A::effChannel1)->pageWidget()->findChild<QToolButton *>(
                QStringLiteral("toolButton_LoadMode"))->click();
        });
        lookAtBox(QStringLiteral("quit box"), QMessageBox::No, [w] { w->close(); });
        QVERIFY(w->isVisible());

        // The slave unit's pages, with the slave unit's data a console sends
        // in the store (unlinked, nothing asks for it).
        auto *mainSlave = w->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
        QVERIFY(mainSlave);
        mainSlave->click();
        QTRY_COMPARE(w->currentPage(), static_cast<QWidget *>(w->slaveContainerPage()));
        A::parseSlaveData(zptest::factorySlaveData(model));
        QVERIFY(w->isEnabled());
        w->enterSlaveWindow();
        QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->slaveOverviewPage()));
        settle();
        look(w, nullptr, QStringLiteral("slave overview"));
        for (int ch : {A::slaveInputChannel1, A::slaveDigitalChannel, A::slaveEffChannel1, A::slaveOutputChannel1}) {
            w->enterInterface(ch);
            settle();
            DetailPage *page = w->slaveContainerPage()->pageFor(ch);
            QVERIFY(page);
            const QString where = QStringLiteral("slave channel %1").arg(ch);
            look(w, page->pageWidget(), where);
        }
        // The dialogs: those the window and its pages hold, which took the
        // language and the model's rows as the translation went in, and those
        // the program builds when they are asked for.
        A::currentChannel = 0;
        const auto held = [w](DetailPage *page) { return page ? page->pageWidget() : static_cast<QWidget *>(w); };
        QWidget *inputPage = held(w->homePage()->pageFor(0));
        QWidget *effectPage = held(w->homePage()->pageFor(A::effChannel1));
        QWidget *slaveInputPage = held(w->slaveContainerPage()->pageFor(A::slaveInputChannel1));
        const QList<QPair<QString, QDialog *>> dialogs = {
            {QStringLiteral("DCA"), w->findChild<DCA *>()},
            {QStringLiteral("feedback"), w->findChild<FeedBackDialog *>()},
            {QStringLiteral("automatic mixer"), w->findChild<Auto_Mixer *>()},
            {QStringLiteral("scenes"), w->findChild<Load_Save *>()},
            {QStringLiteral("bridge"), inputPage->findChild<Bridge *>()},
            {QStringLiteral("slave send"), slaveInputPage->findChild<Slave_Send *>()},
            {QStringLiteral("copy"), inputPage->findChild<Copyview *>()},
            {QStringLiteral("effect modes"), effectPage->findChild<LoadFxMode *>()},
        };
        for (const auto &d : dialogs) {
            QVERIFY2(d.second, qPrintable(d.first));
            d.second->show();
            settle();
            look(d.second, nullptr, d.first);
            problems << titleCut(d.second, d.first);
            d.second->hide();
        }
        const QList<QPair<QString, QDialog *>> built = {
            {QStringLiteral("network"), new NetWorkDialog(w)},
            {QStringLiteral("about"), new DAbout(w)},
            {QStringLiteral("model choice"), new Loginwindow},
        };
        for (const auto &d : built) {
            d.second->show();
            settle();
            look(d.second, nullptr, d.first);
            problems << titleCut(d.second, d.first);
            delete d.second;
        }
        A::slavePresent = 0;
        zptest::closeLinkWindow(w);
        problems.removeAll(QString());
        for (const QString &p : problems)
            qInfo("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 captions cut or controls out of reach")
                                                    .arg(problems.size())));
    }
};

ZP_TEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
