/*
 * Checks the pictures in the application's resources: that they decode, that the resource folder
 * and kImages name the same files, and that selected ones have the size, transparency or icon
 * frames the widgets need. kImages feeds both the load test and the folder comparison, so a new
 * picture has to be entered there. Tests with a _data twin run once per row and read the row
 * through QFETCH. The last test goes through a real QSlider and its style sheet and compares
 * rendered images instead of files.
 */
#include <QtTest>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSlider>

#include "testutil.h"

namespace {

const QString kImageDir = QStringLiteral(":/new/prefix1/image/");

// Every picture the pages, dialogs and the main window load.
const QStringList kImages = {
    "Fader.png", "Fader_hover .png", "STGEQ_Fader_H.png", "STGEQ_Fader_Red.png", "button2.png",
    "up.png", "down.png", "arrow_sans_down_black.png", "arrow_sans_down.png", "arrow_sans_up_black.png",
    "return.png", "home_horver.png", "panel-16-8.png",
    "play.png", "play_hover.png", "pause.png", "pause_hover.png",
    "skip-previous.png", "skip-previous-hover.png", "skip-next.png", "skip-next_hover.png",
    "record.png", "record_hover.png", "record_stop.png", "record_stop_hover.png",
    "cycle.png", "cycle_hover.png", "repeat.png", "repeat_hover.png", "shuffling.png", "shuffling_hover.png",
    "ic_usb.png", "Wifi-128.png",
    "ZP20.png", "ZP24.png", "ZP32.png", "ZP20_selected.png", "ZP24_selected.png", "ZP32_selected.png",
    "ZP20_unselected.png", "ZP24_unselected.png", "ZP32_unselected.png",
    "button.png", "press.png", "Select.png", "LOGO.png", "LOGIN.png", "ZP32-Logo.jpg",
    "NP32.png", "NP32_2.png", "NP32.ico", "ZP32.ico",
};

// The %1 in the handle block takes one more rule, or an empty string for a handle with no picture.
const char *const kFaderSheet =
    "QSlider::groove:vertical{width:4px;background:rgb(0,0,0);border-radius:2px;margin:20 0px;}"
    "QSlider::handle:vertical{height:40px;width:10px;margin:-20 -11px;%1}";

// Renders a vertical slider without showing it. Range, value and size are fixed, with 125 putting
// the handle midway in 0..250, so two grabs can differ only through handleRule.
QImage grabFader(const QString &handleRule)
{
    QSlider slider(Qt::Vertical);
    slider.setRange(0, 250);
    slider.setValue(125);
    slider.setFixedSize(60, 200);
    slider.setStyleSheet(QString::fromLatin1(kFaderSheet).arg(handleRule));
    return slider.grab().toImage();
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void imageLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kImages)
            QTest::newRow(qPrintable(name)) << name;
    }

    void imageLoads()
    {
        QFETCH(QString, name);
        const QPixmap pixmap(kImageDir + name);
        // QPixmap reports a missing or undecodable file only by being null, so the path goes into
        // the failure text.
        QVERIFY2(!pixmap.isNull(), qPrintable(kImageDir + name));
        QVERIFY(pixmap.width() >= 8 && pixmap.height() >= 8);
    }

    // The resource folder holds exactly the pictures above: a picture added
    // without a user, or one lost from the list, shows up here.
    void folderMatchesTheList()
    {
        QStringList present = QDir(kImageDir).entryList(QDir::Files);
        QStringList expected = kImages;
        // Both lists get the same sort, as kImages is in hand order and QDir sorts by its own
        // rules. A name entered twice in kImages still fails, because the lengths then differ.
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);
    }

    // Sizes the forms are drawn for: the handles are stretched over their
    // boxes, the link icons sit unscaled in a 20-px status-bar label.
    void sizesFitTheWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("maxHeight");
        // A maxHeight of 0 switches the height check off; the icon rows below pass an invalid
        // QSize() to switch off the exact size instead.
        QTest::newRow("fader handle") << "Fader.png" << QSize(46, 80) << 0;
        QTest::newRow("fader handle hovered") << "Fader_hover .png" << QSize(46, 80) << 0;
        QTest::newRow("horizontal EQ handle") << "STGEQ_Fader_H.png" << QSize(32, 16) << 0;
        QTest::newRow("vertical EQ handle") << "STGEQ_Fader_Red.png" << QSize(16, 32) << 0;
        QTest::newRow("usb link icon") << "ic_usb.png" << QSize() << 20;
        QTest::newRow("network link icon") << "Wifi-128.png" << QSize() << 20;
    }

    void sizesFitTheWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, maxHeight);
        const QImage image(kImageDir + name);
        QVERIFY(!image.isNull());
        if (size.isValid())
            QCOMPARE(image.size(), size);
        if (maxHeight > 0)
            QVERIFY2(image.height() <= maxHeight, qPrintable(QString::number(image.height())));
        // drawn on a transparent ground: the widget behind shows at the corners
        QVERIFY(image.hasAlphaChannel());
        // Only the top-left pixel is sampled.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    void windowIconHasEverySize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ZP32.ico") << "ZP32.ico";
        QTest::newRow("NP32.ico") << "NP32.ico";
    }

    void windowIconHasEverySize()
    {
        QFETCH(QString, name);
        QImageReader reader(kImageDir + name);
        QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
        QList<int> sizes;
        // The frame is read before the jump, so the first one is checked too, and sizes holds at
        // least one entry when max_element is dereferenced below.
        do {
            const QImage frame = reader.read();
            QVERIFY2(!frame.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(frame.width(), frame.height());
            QVERIFY(frame.hasAlphaChannel());
            sizes << frame.width();
        } while (reader.jumpToNextImage());
        QVERIFY(sizes.contains(16));
        QVERIFY(sizes.contains(32));
        QVERIFY(*std::max_element(sizes.begin(), sizes.end()) >= 64);
        const QIcon icon(kImageDir + name);
        QVERIFY(!icon.isNull());
        // QIcon shrinks pictures but does not enlarge them, so a width of 16 needs a frame at
        // least that wide.
        QCOMPARE(icon.pixmap(16, 16).width(), 16);
    }

    // The forms name the hovered handle without quotes, blank and all; the
    // style sheet must still find the picture.
    void hoverHandleNameWithBlankResolves()
    {
        const QImage none = grabFader(QString());
        const QImage plain = grabFader("border-image: url(:/new/prefix1/image/Fader.png);");
        const QImage hover = grabFader("border-image: url(:/new/prefix1/image/Fader_hover .png);");
        // The first two checks show that each url changed the drawing compared with a bare handle;
        // the third shows that the hovered name led to its own picture and not to the plain one.
        QVERIFY(plain != none);
        QVERIFY(hover != none);
        QVERIFY(hover != plain);
    }
};

ZP_TEST_MAIN(TestResources)
#include "tst_resources.moc"
