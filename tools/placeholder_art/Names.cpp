/*
 * Builds the list of sprites to draw, each entry a collection plus a name, from two sources. One
 * walks the game's enum tables and a set of fixed name patterns and returns a fresh list; the
 * other reads a text file and appends to a list the caller already holds. Entries keep the order
 * in which they are produced, and nothing here removes duplicates, so a name that comes from both
 * sources appears twice.
 */
#include "Names.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/data/generated/Vocabularies.h"

namespace art {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// substr clamps the length, so a string shorter than the prefix simply compares unequal instead of
// throwing.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The braces fill SpriteName by position, collection first and name second, so reordering those
// members would swap them. Size and border are left at their defaults.
void Add(std::vector<SpriteName>& out, const std::string& collection, std::string name) {
    out.push_back({collection, std::move(name)});
}

}  // namespace

// Enum-driven loops pick up new enum entries by themselves; the literal lists and number ranges
// have to be extended by hand when a new name pattern or a higher number is needed.
std::vector<SpriteName> NamesFromTables() {
    std::vector<SpriteName> out;

    // Map objects: the member name in lower case (resource piles, pits, stones, swamps, woods and
    // the other obstacles), which templates also use for the kinds without sprite rules.
    for (const auto& e : game::EnumTraits<game::ObjectType>::Entries()) {
        if (e.value == game::ObjectType::Obj_None || e.value == game::ObjectType::Obj_MaxIndex) {
            continue;
        }
        const std::string name = Lower(e.name);
        Add(out, "objects", name);
        // Looks that finished work gives: an engulfed pit, a swamp with a bridge over it.
        if (StartsWith(name, "obst_pit")) Add(out, "objects", name + "_engulf");
        if (StartsWith(name, "obst_swamp")) Add(out, "objects", name + "_bridge");
    }
    for (const char* bridge :
         {"obst_bridge01", "obst_bridge02", "obst_bridge03", "obst_bridge04", "obst_bridge05"}) {
        for (const char* side : {"_left", "_right"}) {
            Add(out, "objects", std::string(bridge) + side + "_broken");
            Add(out, "objects", std::string(bridge) + side);
        }
    }
    for (const char* burning : {"obst_bridgeburning01", "obst_bridgeburning02"}) {
        // Here the side comes last, after the state, as in "obst_bridgeburning01_state2_left"; the
        // bridges above put the side before "_broken".
        for (int state = 1; state <= 3; ++state) {
            for (const char* side : {"_left", "_right"}) {
                Add(out, "objects", std::string(burning) + "_state" + std::to_string(state) + side);
            }
        }
    }
    for (const char* stairs :
         {"obst_stairs", "obst_stairs01", "obst_stairs02", "obst_stairs03", "obst_inv_it13"}) {
        // The empty side yields the bare name, so "obst_stairs" gives "obst_stairs" and
        // "obst_stairs_engulf" before the sided ones, eight names per entry.
        for (const char* side : {"", "_left", "_right", "_up"}) {
            Add(out, "objects", std::string(stairs) + side);
            Add(out, "objects", std::string(stairs) + side + "_engulf");
        }
    }
    // The empty colour keeps the underscore of the prefix, giving "portal_" and "portal__disabled"
    // with two underscores.
    for (const char* colour : {"blue", "green", "violet", ""}) {
        Add(out, "objects", std::string("portal_") + colour);
        Add(out, "objects", std::string("portal_") + colour + "_disabled");
    }
    for (const auto& e : game::EnumTraits<game::FarmType>::Entries()) {
        // Unlike the map objects above, the enum name keeps its case here.
        Add(out, "objects", "farm_" + std::string(e.name));
    }
    for (int n = 0; n <= 4; ++n) {
        const std::string well = "water_column_" + std::to_string(n);
        for (const char* tail : {"", "_destroyed", "_nw"}) Add(out, "objects", well + tail);
    }
    for (int n = 0; n <= 6; ++n) {
        Add(out, "objects", "garden_tress_burnen_" + std::to_string(n));
        Add(out, "objects", "garden_tress_" + std::to_string(n));
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        for (const std::string& name :
             {"beehive_" + k, "beehive_" + k + "_destroy", "bees_" + k, "barn_" + k,
              "barn_" + k + "_destroy", "magiclamp_" + k, "magiclamp_" + k + "_destroy",
              "stonehenge_part_" + k + "_broken", "stonehenge_part_" + k + "_norm"}) {
            Add(out, "objects", name);
        }
    }
    for (int n = 1; n <= 30; ++n) {
        const std::string k = std::to_string(n);
        Add(out, "objects", "artefact_" + k);
        // The artefact panel's picture before the artefact is found, and the artefacts window's.
        Add(out, "objects", "artefact_" + k + "_uncolored");
        // This one goes to the "gui" collection, not "objects".
        Add(out, "gui", "artefact_gui_" + k);
    }
    // Gap pieces by their number, and the ivy of an overgrown chest in its three looks.
    for (int stage = 1; stage <= 4; ++stage) {
        for (int n = 1; n <= 6; ++n) {
            Add(out, "objects", "gapr_stage_" + std::to_string(stage) + "_" + std::to_string(n));
        }
    }
    for (const char* version : {"v1", "v2", "v3"}) {
        for (int i = 0; i <= 10; ++i) {
            Add(out, "objects", "ivy_" + std::to_string(i) + "_" + version);
        }
    }
    for (const char* side : {"left", "right"}) {
        for (int n = 1; n <= 3; ++n) {
            Add(out, "units", "guardian_idle_" + std::string(side) + "_" + std::to_string(n));
        }
    }
    // Staged quest objects show "<prefix><stage>" for stages 1 to 5.
    std::vector<std::string> staged = {
        "rock_pass_stage_", "obelisk_stage_", "flyship_stage_", "gap_stage_",    "crystals_stage_",
        "def_tower_stage_", "kuvshin_stage_", "rudnik_stage_",  "tables_stage_", "wall_stage_"};
    // Each prefix must end in an underscore, because the loop below appends the bare stage number:
    // q = 7 and stage 3 give "uniqobjquest_q7_stage_3".
    for (int q = 1; q <= 25; ++q)
        staged.push_back("uniqobjquest_q" + std::to_string(q) + "_stage_");
    for (const std::string& prefix : staged) {
        for (int stage = 1; stage <= 5; ++stage)
            Add(out, "objects", prefix + std::to_string(stage));
    }

    // Scenery: the EnvironmentType name without "Env_".
    for (const auto& e : game::EnumTraits<game::EnvironmentType>::Entries()) {
        // The prefix test also guards the substr(4) below, which would throw on a name shorter
        // than four characters.
        if (!StartsWith(e.name, "Env_") || e.value == game::EnvironmentType::Env_None) continue;
        Add(out, "scenery", std::string(e.name.substr(4)));
    }

    // Hexagonal ground: the type's prefix and the six-digit index of bordering sides.
    for (const char* prefix : {"road", "water", "ground", "limestone", "grbase", "grsnow",
                               "riverbase", "riverfrozen", "rdbase", "rdfrozen"}) {
        // Six sides, each bordering or not, make 64 combinations per prefix.
        for (int bits = 0; bits < 64; ++bits) {
            std::string digits;
            // Side 5 is written first and side 0 last, so the digits read as the binary form of
            // bits: 5 becomes "000101" and the road piece is "road000101". Reversing the loop
            // would mirror every index.
            for (int side = 5; side >= 0; --side) digits += (bits >> side & 1) ? '1' : '0';
            Add(out, "ground", prefix + digits);
        }
    }

    // Icons of resource slots and inventory items.
    for (const char* name : {"resurses_food_1", "resurses_wood_1", "resurses_stone_1",
                             "resurses_cristall_1", "ico_head_builder", "ico_head_firefighter",
                             "ico_head_mage", "ico_head_humorist", "ico_head_healer2"}) {
        Add(out, "icons", name);
    }
    for (const auto& e : game::EnumTraits<game::ResourceType>::Entries()) {
        Add(out, "icons", "ico_res_" + std::string(e.name));
    }
    return out;
}

// Each line holds a collection and a name, then optionally width, height and border, separated by
// whitespace. False means only that the file could not be opened; a malformed line is reported on
// stderr with its number and skipped, and the rest is still read.
bool ReadNameList(const std::filesystem::path& path, std::vector<SpriteName>& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '#' starts a comment wherever it stands, even inside a word, so a name cannot contain
        // one.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        // Declared afresh for each line, so values from an earlier line never carry over to one
        // that omits them.
        SpriteName n;
        // Blank and comment-only lines end up here and are passed over without a message.
        if (!(words >> n.collection)) continue;
        if (!(words >> n.name)) {
            std::fprintf(stderr, "%s:%d: a collection without a name; skipped\n",
                         path.string().c_str(), number);
            continue;
        }
        if (words >> n.width) {
            // The height is read before it is tested, and a width without a height is rejected:
            // "64" alone or "64 0" skips the line, while "1024 1024" passes.
            if (!(words >> n.height) || n.width <= 0 || n.height <= 0 || n.width > 1024 ||
                n.height > 1024) {
                std::fprintf(stderr,
                             "%s:%d: the size must be two numbers from 1 to 1024; skipped\n",
                             path.string().c_str(), number);
                continue;
            }
            // The border is optional: when the line ends after the height, the read fails without
            // touching the field and the default stays.
            words >> n.border;
        }
        out.push_back(std::move(n));
    }
    return true;
}

}  // namespace art
