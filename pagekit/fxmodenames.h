#pragma once
// Names of the effect modes by id, shared by the effect page and the
// effect-mode dialog: 1..20 the preset modes, 21..40 the user modes 1..20.
#include <QString>

namespace FxModeNames {

constexpr int PresetModes = 20;
constexpr int UserModes = 20;

// The untranslated source text of a preset id; "房间 1" for any id outside 1..20.
const char *presetSource(int id);
// The translated name of a preset id (context "QLabel").
QString presetModeName(int id);
// The text shown for a record's mode id: user modes above 20, presets otherwise.
QString modeName(int id);

} // namespace FxModeNames
