#include "platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QtEndian>

namespace {

// A font file whose name table is replaced by one that gives it a family of
// its own (the new table goes at the end; the directory points to it).
QByteArray withFamilyName(QByteArray font, const QString &family, const QString &style)
{
    if (font.size() < 12)
        return QByteArray();
    const auto u16 = [&](int at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const int tables = u16(4);
    int record = -1;
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i)
        if (font.mid(12 + 16 * i, 4) == "name")
            record = 12 + 16 * i;
    if (record < 0)
        return QByteArray();

    const QList<QPair<int, QString>> names = {
        {1, family}, {2, style}, {4, family + QLatin1Char(' ') + style},
        {6, QString(family + QLatin1Char('-') + style).remove(QLatin1Char(' '))}};
    QByteArray head, strings;
    const auto put16 = [](QByteArray &to, int v) {
        to.append(char(v >> 8)).append(char(v & 0xFF));
    };
    put16(head, 0);
    put16(head, names.size());
    put16(head, 6 + 12 * names.size());
    for (const auto &n : names) {
        QByteArray text;
        for (QChar c : n.second)
            put16(text, c.unicode());
        for (int v : {3, 1, 0x409, n.first, text.size(), strings.size()})
            put16(head, v);
        strings += text;
    }
    while (font.size() % 4)
        font.append('\0');
    const quint32 offset = quint32(font.size());
    const QByteArray table = head + strings;
    font += table;
    qToBigEndian<quint32>(offset, font.data() + record + 8);
    qToBigEndian<quint32>(quint32(table.size()), font.data() + record + 12);
    return font;
}

// "Arial Black" has only its black face, so the forms' sheets ask it for any
// weight ("font: 87 14pt" is weight 10 to a style sheet). The bold face of an
// installed sans, registered as a family with that one face, shows heavy at
// every weight, where its own family would answer weight 10 with its
// extra-light face.
QString heavyFamily()
{
    static const QString family = [] {
        QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
        dirs << QStringLiteral("/usr/share/fonts") << QStringLiteral("/usr/local/share/fonts");
        const QStringList files = {QStringLiteral("DejaVuSans-Bold.ttf"), QStringLiteral("LiberationSans-Bold.ttf"),
                                   QStringLiteral("FreeSansBold.ttf")};
        for (const QString &file : files) {
            for (const QString &dir : dirs) {
                QDirIterator it(dir, {file}, QDir::Files, QDirIterator::Subdirectories);
                if (!it.hasNext())
                    continue;
                QFile f(it.next());
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray font = withFamilyName(f.readAll(), QStringLiteral("ZP Heavy"),
                                                       QStringLiteral("Bold"));
                const int id = font.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(font);
                const QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty())
                    return families.first();
            }
        }
        return QString();
    }();
    return family;
}

// The room a message box keeps for its title.
class TitleSpacer : public QSpacerItem
{
public:
    using QSpacerItem::QSpacerItem;
};

// A message box is as wide as its text; a short one ("conn err!") left the
// window manager room for "Z…" of its title. The box's grid gets a spacer
// as wide as the title bar needs, in the row of its buttons.
class TitleRoom : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                makeRoom(box);
        return false;
    }

private:
    static void makeRoom(QMessageBox *box)
    {
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        auto *buttons = box->findChild<QDialogButtonBox *>();
        const int at = grid && buttons ? grid->indexOf(buttons) : -1;
        if (at < 0)
            return;
        const QMargins m = grid->contentsMargins();
        const int width = qMax(0, titleBarWidth(box->windowTitle()) - m.left() - m.right());
        for (int i = 0; i < grid->count(); ++i)
            if (auto *room = dynamic_cast<TitleSpacer *>(grid->itemAt(i))) {
                room->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
                grid->invalidate();
                return;
            }
        int row, column, rows, columns;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        grid->addItem(new TitleSpacer(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), row, 0, 1,
                      grid->columnCount());
    }
};

} // namespace

int titleBarWidth(const QString &title)
{
    // Title bars here draw a bold face a little larger than the program's
    // text; an icon and three buttons take about 32 px each.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(11);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 32;
}

void preparePlatform()
{
    // A point is 1/72 inch of the screen's logical resolution; X servers
    // often report 100 dpi or more, which makes every caption wider and
    // higher than the fixed-size widgets the forms give it.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}

void installPlatformLayer()
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    static QPointer<TitleRoom> titleRoom;
    if (!titleRoom) {
        titleRoom = new TitleRoom(qApp);
        qApp->installEventFilter(titleRoom);
    }

    // Families named by the forms and painting code, mapped to installed ones.
    const QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC"),
                             QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("DejaVu Sans")};
    const char *const cjkNames[] = {"Microsoft Yahei", "Microsoft YaHei",
                                    "\u5FAE\u8F6F\u96C5\u9ED1", "\u65B9\u6B63\u5170\u4EAD\u9ED1\u7B80\u4F53"};
    for (const char *name : cjkNames)
        QFont::insertSubstitutions(QString::fromUtf8(name), cjk);
    // The forms' fixed-size captions and buttons were laid out for a desktop
    // font whose Latin letters are narrower than the default sans here, which
    // cut "RESET", "AttackTime：" and the like; the condensed cut of the same
    // family is as high as before and holds most of them.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Condensed"), 9));
    // "Microsoft YaHe" (the M/EX button and label) shows Latin letters only:
    // a Latin family keeps their line height, so the title row and the status
    // bar leave the pages the height the forms were laid out for (with the CJK
    // family the main output page needed a vertical scroll bar at 1050 x 700).
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHe"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QStringList heavy = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    if (!heavyFamily().isEmpty())
        heavy.prepend(heavyFamily());
    QFont::insertSubstitutions(QStringLiteral("Arial Black"), heavy);
    QFont::insertSubstitutions(QStringLiteral("Norasi"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("DejaVu Sans")});
}
