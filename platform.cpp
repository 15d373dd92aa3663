#include "platform.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void installPlatformLayer()
{
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);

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
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Norasi"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("DejaVu Sans")});
}
