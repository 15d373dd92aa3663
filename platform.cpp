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
    const char *const cjkNames[] = {"Microsoft Yahei", "Microsoft YaHei", "Microsoft YaHe",
                                    "\u5FAE\u8F6F\u96C5\u9ED1", "\u65B9\u6B63\u5170\u4EAD\u9ED1\u7B80\u4F53"};
    for (const char *name : cjkNames)
        QFont::insertSubstitutions(QString::fromUtf8(name), cjk);
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Norasi"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("DejaVu Sans")});
}
