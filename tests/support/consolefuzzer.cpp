#include "consolefuzzer.h"

#include <QtGlobal>

namespace zptest {

namespace {
QtMessageHandler passOn = nullptr;
QStringList warnings;

void countingHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtDebugMsg)
        return;
    const bool known = msg.contains(QLatin1String("does not support propagateSizeHints"))
                       || msg.contains(QLatin1String("QCssParser::parseColorValue"));
    if (type != QtInfoMsg && !known)
        warnings << msg;
    if (passOn)
        passOn(type, ctx, msg);
}
} // namespace

void WarningCount::install()
{
    warnings.clear();
    passOn = qInstallMessageHandler(countingHandler);
}

void WarningCount::remove()
{
    qInstallMessageHandler(passOn);
    passOn = nullptr;
}

QStringList WarningCount::take()
{
    const QStringList out = warnings;
    warnings.clear();
    return out;
}

bool refreshesEveryStrip(const QByteArray &m)
{
    if (m.isEmpty())
        return false;
    const int code = quint8(m[0]);
    return code == 0xFC || code == 0xF6 || code == 0xFB || code == 0xF3
           || (code == 0xF2 && m.size() > 1 && quint8(m[1]) == 0x00);
}

} // namespace zptest
