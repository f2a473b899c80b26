// The bodies of the fuzz targets, shared by the libFuzzer entry points (built by the "fuzz"
// preset) and by the replay test that runs their corpora and kept crash inputs in every build.
// Each one feeds the bytes to a parser of packaged or saved data and returns whether what must
// hold for any input held; the entry points abort when it did not, which the fuzzer reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/data/ConfigParser.h"
#include "game/data/GameData.h"
#include "game/data/LevelRecords.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ProjectSettings.h"

namespace fuzz {

// The save reader: whatever reads must write back, read again and write the same bytes again
// (bytes rather than data, since a NaN never equals itself).
inline bool SaveFile(std::string_view bytes) {
    std::string error;
    const std::optional<game::GameData> data = game::ReadGameData(bytes, error);
    if (data.has_value() != error.empty()) return false;
    if (!data) return true;
    const std::optional<std::string> written = game::WriteGameData(*data);
    if (!written) return false;
    const std::optional<game::GameData> again = game::ReadGameData(*written, error);
    return again && game::WriteGameData(*again) == written;
}

// The action table: both sides always hold the same rows.
inline bool ActionTable(std::string_view text) {
    const game::ConfigData table = game::ConfigParser::GetConfigData(text);
    return table.costs.actions_resources.size() == table.gives.actions_resources.size();
}

// The level file's JSON filling: malformed text gives no record, never a crash.
inline bool LevelFile(std::string_view text) {
    (void)game::ParseLevelRecord(text);
    return true;
}

// The string tables: any text gives a table, never a crash.
inline bool StringTable(std::string_view text) {
    (void)game::LocalizationManager::ParseStringTable(text);
    return true;
}

// The project settings: any text leaves a usable set of switches, the hard mode's allowance
// within its bound (the star limits are taken less it).
inline bool Settings(std::string_view text) {
    game::ProjectSettings settings;
    settings.ApplySettingsText(text);
    constexpr int bound = game::ProjectSettings::maxComplexityHardDelta;
    return settings.complexityHardDelta >= -bound && settings.complexityHardDelta <= bound;
}

// Keeps the parsers' warnings about bad input off the console while fuzzing.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
};

}  // namespace fuzz
