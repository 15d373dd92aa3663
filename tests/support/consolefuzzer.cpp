/*
 * Collects the text of Qt's warnings during a run, and judges and builds console messages.
 * install() puts a counting handler in front of the one already set, take() hands over and empties
 * the shared list, and remove() puts the earlier handler back. changedDump() alters the global
 * store, serialises it, then loads the earlier state again.
 */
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
    // Once per remove(): a second call would get countingHandler itself back as passOn, and it
    // would call itself without end.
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
    // Through quint8, since a signed char holding 0xFC would compare as -4 and match no code.
    const int code = quint8(m[0]);
    return code == 0xFC || code == 0xF6 || code == 0xFB || code == 0xF3
           || (code == 0xF2 && m.size() > 1 && quint8(m[1]) == 0x00);
}

QByteArray changedDump()
{
    const QByteArray held = AllData::buildAllDataItems();
    auto flip = [](int &v) { v = v != 0 ? 0 : 1; };
    for (Input_Param &r : AllData::inputParams) {
        flip(r.mute), flip(r.pfl), flip(r.phantom48V), flip(r.assignLeft), flip(r.assignRight), flip(r.eqOn);
        flip(r.compOn), flip(r.gateOn), flip(r.lowShelf), flip(r.highShelf);
        for (int &v : r.subAssign)
            flip(v);
        for (int &v : r.auxPreFader)
            flip(v);
        // A gain in 0..23 stays there and always changes: 20 becomes 2.
        for (int &v : r.eqGain)
            v = (v + 6) % 24;
        r.fader = (r.fader + 60) % 200;
        r.pan = (r.pan + 20) % 100;
        r.compType = (r.compType + 1) % 3;
    }
    for (EFF_Param &r : AllData::effParams) {
        flip(r.mute), flip(r.pfl), flip(r.eqOn);
        r.fader = (r.fader + 60) % 200;
    }
    for (Output_Param &r : AllData::outputParams) {
        flip(r.mute), flip(r.pfl), flip(r.eqOn), flip(r.assignLeft), flip(r.assignRight);
        r.fader = (r.fader + 60) % 200;
    }
    // Must come before the parse below, which overwrites the changed records.
    const QByteArray changed = AllData::buildAllDataItems();
    QByteArray restore = held;
    AllData::parseDataItems(restore);
    return changed;
}

} // namespace zptest
