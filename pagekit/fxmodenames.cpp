/*
 * Turns a mode id into display text: ids above PresetModes become a numbered user name, and the
 * others are looked up in a table of source strings. Translation happens at each call, so a new
 * language shows the next time a name is asked for.
 */
#include "fxmodenames.h"

#include <QCoreApplication>

namespace FxModeNames {

namespace {
// The macro only marks the strings for extraction; its context must match the one given to
// translate below.
const char *const presets[PresetModes] = {
    QT_TRANSLATE_NOOP("QLabel", "房间 1"),
    QT_TRANSLATE_NOOP("QLabel", "房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "小房间 1"),
    QT_TRANSLATE_NOOP("QLabel", "小房间 2"),
    QT_TRANSLATE_NOOP("QLabel", "大房间"),
    QT_TRANSLATE_NOOP("QLabel", "厅堂 1"),
    QT_TRANSLATE_NOOP("QLabel", "厅堂 2"),
    QT_TRANSLATE_NOOP("QLabel", "厅堂 3"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 1"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 2"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 3"),
    QT_TRANSLATE_NOOP("QLabel", "混响 + 延时 4"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 5"),
    QT_TRANSLATE_NOOP("QLabel", "混响+延时 6"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 1"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 2"),
    QT_TRANSLATE_NOOP("QLabel", "双延时+混响 3"),
    QT_TRANSLATE_NOOP("QLabel", "专业"),
    QT_TRANSLATE_NOOP("QLabel", "实力"),
    QT_TRANSLATE_NOOP("QLabel", "会议"),
};
} // namespace

const char *presetSource(int id)
{
    return id >= 1 && id <= PresetModes ? presets[id - 1] : presets[0];
}

QString presetModeName(int id)
{
    return QCoreApplication::translate("QLabel", presetSource(id));
}

QString modeName(int id)
{
    // User numbers restart at 1: id 21 gives 1, id 40 gives 20.
    if (id > PresetModes)
        return QCoreApplication::translate("QLabel", "用户 - %1").arg(id - PresetModes);
    return presetModeName(id);
}

} // namespace FxModeNames
