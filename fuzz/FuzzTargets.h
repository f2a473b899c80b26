// The bodies of the fuzz targets, shared by the libFuzzer entry points (built by the "fuzz"
// preset) and by the replay test that runs their corpora and kept crash inputs in every build.
// Each one feeds the bytes to a parser of packaged or saved data and checks what must hold for
// any input; a failed check aborts, which the fuzzer reports as a crash.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/data/ConfigParser.h"
#include "game/data/GameData.h"

namespace fuzz {

inline void Check(bool condition) {
    if (!condition) std::abort();
}

// The save reader: whatever reads must write back, read again and write the same bytes again
// (bytes rather than data, since a NaN never equals itself).
inline void SaveFile(std::string_view bytes) {
    std::string error;
    const std::optional<game::GameData> data = game::ReadGameData(bytes, error);
    Check(data.has_value() == error.empty());
    if (!data) return;
    const std::optional<std::string> written = game::WriteGameData(*data);
    Check(written.has_value());
    const std::optional<game::GameData> again = game::ReadGameData(*written, error);
    Check(again.has_value());
    Check(game::WriteGameData(*again) == written);
}

// The action table: both sides always hold the same rows.
inline void ActionTable(std::string_view text) {
    const game::ConfigData table = game::ConfigParser::GetConfigData(text);
    Check(table.costs.actions_resources.size() == table.gives.actions_resources.size());
}

// Keeps the parsers' warnings about bad input off the console while fuzzing.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
};

}  // namespace fuzz
