// The clip ids as text: the clip files are named after them, so the names are part of the
// data and stay as they are.
#include "game/presentation/AudioClips.h"

#include <array>

namespace game {

namespace {

// A name's position is the numeric value of its AudioClipId, so the order here must follow the
// enumeration exactly; a swapped pair would give two ids each other's clip. The array's size is
// fixed by kAudioClipIdCount: one name too many does not compile, but one too few compiles and
// leaves an empty name at the end. A new id therefore needs its name here and a higher count.
constexpr std::array<std::string_view, kAudioClipIdCount> kNames = {
    "music_main_menu",
    "music_comics",
    "music_01",
    "music_02",
    "music_03",
    "sound_btn_click",
    "sound_worker_start_walk",
    "sound_fireman_start_walk",
    "sound_druid_start_walk",
    "sound_resources_picked",
    "sound_no_enough_resources",
    "sound_farming_resources",
    "sound_building",
    "sound_task_completed",
    "sound_mission_completed",
    "sound_produce_food",
    "sound_produce_wood",
    "sound_produce_stone",
    "sound_produce_crystal",
    "sound_tutorial_appear",
    "sound_tutorial_disappear",
    "sound_clocking",
    "sound_achievement_earn",
    "sound_enemy_appear",
    "sound_druid_cast",
    "sound_fireman_horn",
    "sound_fireman_water",
    "sound_well",
    "sound_portal",
    "sound_altar",
    "sound_enemy",
    "sound_bonus_speed",
    "sound_bonus_work",
    "sound_bonus_freeze",
    "sound_bonus_ready",
    "sound_worker_build",
    "sound_worker_cut",
    "sound_worker_mine",
    "sound_firework",
    "sound_humorist_start_walk",
    "sound_chest_die",
    "sound_fern_opened",
    "sound_chest_click",
    "sound_lantern",
    "sound_jack_lantern_build",
    "sound_jack_lantern_enable",
    "sound_christmas_tree",
    "sound_christmas_toy",
    "music_04",
    "music_05",
    "walls_5_loop",
    "walls_4_loop",
    "walls_3",
    "walls_2",
    "walls_1",
    "tear_tissue_small_3",
    "tear_tissue_small_2",
    "tear_tissue_small",
    "tear_tissue_large_3",
    "tear_tissue_large_2",
    "tear_tissue_large",
    "rock_passage_3",
    "rock_passage_2",
    "rock_passage_1",
    "pitcher_trap_4",
    "pitcher_trap_3",
    "pitcher_trap_2",
    "pitcher_trap_1",
    "mithril_mines_exp",
    "mithril_mines",
    "magic_crystals",
    "Hull_flying_ship_2",
    "Hull_flying_ship",
    "heaven_forge",
    "defensive_towers_2",
    "defensive_towers",
    "ancient_obelisk",
    "ifrit_0",
    "ifrit_1",
    "ifrit_2",
    "ifrit_3",
    "ifrit_4",
    "ifrit_5",
    "healer_0",
    "healer_1",
    "healer_house",
    "angry_guse",
    "crash_builds_1",
    "crash_builds_2",
    "crash_builds_3",
    "crash_builds_4",
    "workshop",
    "meduse",
};

}  // namespace

// The cast turns a negative value into a huge index, so the single comparison rejects values on
// both sides of the table. The returned view points at a string literal and stays valid for the
// whole run.
std::string_view AudioClipIdName(AudioClipId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

// Walks the table from the start and compares whole names, case included, so the position of the
// match is the id. For example, "music_01" is found at position 2.
bool AudioClipIdFromName(std::string_view name, AudioClipId& id) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] != name) continue;
        id = static_cast<AudioClipId>(i);
        return true;
    }
    return false;
}

// The tracks are listed one by one because their ids are not contiguous: the first five names
// stand at 0 to 4, but music_04 and music_05 at 48 and 49. A new track must be added here too, or
// the default catalogue files it among the sounds.
bool IsMusicClip(AudioClipId id) {
    switch (id) {
        case AudioClipId::music_main_menu:
        case AudioClipId::music_comics:
        case AudioClipId::music_01:
        case AudioClipId::music_02:
        case AudioClipId::music_03:
        case AudioClipId::music_04:
        case AudioClipId::music_05:
            return true;
        default:
            return false;
    }
}

}  // namespace game
