// The bodies of the fuzz targets, shared by the libFuzzer entry points (built by the "fuzz"
// preset) and by the replay test that runs their corpora and kept crash inputs in every build.
// Each one feeds the bytes to a parser of packaged or saved data and returns whether what must
// hold for any input held; the entry points abort when it did not, which the fuzzer reports.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Opener.h"
#include "game/data/ConfigParser.h"
#include "game/data/GameData.h"
#include "game/data/LevelRecords.h"
#include "game/data/LinkSettings.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ProjectSettings.h"
#include "game/data/ResourcesAmount.h"
#include "game/frontend/StoreLinks.h"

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

namespace detail {

inline game::ResourcesAmount Filled(std::int32_t value) {
    game::ResourcesAmount v;
    v.Resources().fill(value);
    return v;
}

// Whatever amounts a data file gives, the stock's arithmetic keeps to the limits of a count:
// adding what is not negative never lowers a slot, taking it never raises one, and nothing a
// stock lacks is negative.
inline bool CountsStayCounts(const game::ResourcesAmount& amounts) {
    for (const std::int32_t start : {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                     std::numeric_limits<std::int32_t>::max()}) {
        game::ResourcesAmount added = Filled(start);
        added.AddResources(amounts);
        game::ResourcesAmount taken = Filled(start);
        taken.DecreaseResources(amounts, true);
        const game::ResourcesAmount lack = Filled(start).ShortfallOf(amounts);
        for (int slot = 0; slot < game::kResourceSlots; ++slot) {
            const bool up = amounts[slot] >= 0;
            if (up ? added[slot] < start : added[slot] > start) return false;
            if (up ? taken[slot] > start : taken[slot] < start) return false;
            if (lack[slot] < 0) return false;
        }
    }
    return true;
}

inline bool Finite(float value) {
    return std::isfinite(value);
}

}  // namespace detail

// The action table: both sides always hold the same rows; no kept row asks for fewer than no
// units or lasts less than no time; the stock's sums over any row stay counts.
inline bool ActionTable(std::string_view text) {
    const game::ConfigData table = game::ConfigParser::GetConfigData(text);
    if (table.costs.actions_resources.size() != table.gives.actions_resources.size()) return false;
    for (const game::ODActionResources& cost : table.costs.actions_resources) {
        const game::ResourcesAmount& a = cost.amounts;
        if (cost.time < 0 || a.worker() < 0 || a.fireman() < 0 || a.wizard() < 0 ||
            a.humorist() < 0 || a.healer() < 0) {
            return false;
        }
        if (!detail::CountsStayCounts(a)) return false;
    }
    for (const game::ODActionResources& reward : table.gives.actions_resources) {
        if (!detail::CountsStayCounts(reward.amounts)) return false;
    }
    return true;
}

// The level file's JSON filling: malformed text gives no record, never a crash; a record holds
// no infinite position or time, and the stock's sums over its starting stock stay counts.
inline bool LevelFile(std::string_view text) {
    const std::optional<game::LDLevel> level = game::ParseLevelRecord(text);
    if (!level) return true;
    const game::LDStartCondition& start = level->start_condition;
    for (float f : {start.crash_minTime, start.crash_maxTime, start.disease_minTime,
                    start.disease_maxTime, start.startArtefact_Time, start.showArtefact_Time}) {
        if (!detail::Finite(f)) return false;
    }
    for (const game::LDPathPoint& p : level->path_points) {
        if (!detail::Finite(p.pos_x) || !detail::Finite(p.pos_y)) return false;
    }
    for (const game::LDObject& o : level->objects) {
        if (!detail::Finite(o.pos_x) || !detail::Finite(o.pos_y)) return false;
        for (const auto& v : {o.spawnPoint, o.spawnPoint2}) {
            if (v && !(detail::Finite(v->x) && detail::Finite(v->y) && detail::Finite(v->z)))
                return false;
        }
    }
    for (const game::LDEnvObject& e : level->env_objects) {
        if (!detail::Finite(e.pos_x) || !detail::Finite(e.pos_y)) return false;
    }
    game::ResourcesAmount stock;
    stock.Setfood(start.food);
    stock.Setwood(start.wood);
    stock.Setstone(start.stone);
    stock.Setgem(start.gem);
    stock.Setcoll_anchor(start.coll_anchor);
    stock.Setcoll_wizards_hat(start.coll_wizards_hat);
    for (const game::LDUniqResType& r : level->level_uniqresources) {
        stock.AddToSlot(game::kFirstInventorySlot + r.uniqRes_name - 1, r.uniqRes_amount);
    }
    return detail::CountsStayCounts(stock);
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

// The link settings: any text gives values of one line each, never a crash.
inline bool LinkSettingsFile(std::string_view text) {
    game::LinkSettings links;
    links.Parse(text);
    for (const char* key : {game::LinkSettings::kStorePage, game::LinkSettings::kFeedbackMail}) {
        if (links.Get(key).find('\n') != std::string::npos) return false;
    }
    return true;
}

// The portal's website file: whatever it holds, the button gets a web address it may open, of
// under the portal's limit, or none.
inline bool PortalLink(std::string_view text) {
    const std::string url = game::Quorvelbutton::ParseWebsiteFile(text);
    if (url.empty()) return true;
    std::string scheme = url.substr(0, 8);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool web = scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
    return web && engine::Opener::IsOpenable(url) &&
           url.size() < game::Quorvelbutton::kMaxAddressLength;
}

// Keeps the parsers' warnings about bad input off the console while fuzzing.
struct QuietLog {
    QuietLog() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
};

}  // namespace fuzz
