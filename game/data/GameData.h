// What the save file holds: the global settings (GameData) and the named player profiles
// (PlayerData), and the reading and writing of "player.dat" as a binary object graph.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Types.h"

namespace game {

// One profile's progress. The initial values are those of a new profile.
struct PlayerData {
    static constexpr std::size_t kLevels = 59;
    static constexpr std::size_t kComics = 7;
    static constexpr std::size_t kAchievements = static_cast<std::size_t>(AchievementType::MAX);
    static constexpr std::size_t kCollectionItems = static_cast<std::size_t>(CollectionType::MAX);
    static constexpr std::size_t kInventoryUnlocks =
        static_cast<std::size_t>(InventoryItemsType::MAX);
    static constexpr std::size_t kInventoryCells = 24;
    static constexpr std::size_t kArtefacts = static_cast<std::size_t>(ArtefactType::MAX);

    PlayerData();

    bool tutorialEnabled = true;
    bool dialogEnabled = true;
    int currentLevel = 1;
    int maxAvailableLevel = 1;
    std::array<int, kLevels> levelStars{};  // -1 = never finished
    std::array<int, kAchievements> achievements{};
    std::array<int, kComics> comicsShowed{};
    std::array<int, kCollectionItems> collectionitemUnlock{};
    std::array<int, kInventoryUnlocks> inventoryitemUnlock{};
    std::array<int, kInventoryCells> inventoryitemOrder{};  // -1 = empty cell
    std::array<int, kLevels> maxComplexityStarslevels{};
    std::array<int, kArtefacts> artefacts{};
    int humoristFullCount = 0;
    int workerFullCount = 0;
    int healerFullCount = 0;
    int gardentreeFullCount = 0;
    int repairbuildingFullCount = 0;
    int trollFullCount = 0;
    int gremlinFullCount = 0;
    int wizardFullCount = 0;
    int complexity = 1;  // 0 easy, 1 normal, 2 hard
    int chestProductOpen = 0;
    int bridgeRestore = 0;
    // The С is the Cyrillic letter: the name is stored that way in the save file.
    int amountResourcesСollected = 0;
    int crashbuildenabled = 0;
    float crash_minTime = 0;
    float crash_maxTime = 0;
    int diseaseEnabled = 0;
    float disease_minTime = 0;
    float disease_maxTime = 0;
    int resource1_level = 0;
    int resource2_level = 0;
    int resource3_level = 0;
    int resource4_level = 0;
    int resource1_value = 0;
    int resource2_value = 0;
    int resource3_value = 0;
    int resource4_value = 0;
    int artefactEnabled = 0;
    float startArtefact_Time = 0;
    float showArtefact_Time = 0;

    bool operator==(const PlayerData&) const = default;
};

// The profiles by name (compared exactly), in the order the player made them, except that a name
// added after deletions takes the place of the most recently deleted one: the order the profile
// list and the save file have always shown.
class PlayerDataDictionary {
public:
    PlayerData* Find(std::string_view name);
    const PlayerData* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // False, changing nothing, when the name is taken.
    bool Add(const std::string& name, const PlayerData& data);
    bool Remove(std::string_view name);
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    std::vector<std::string> Keys() const;
    // The last name in order; nullptr when empty.
    const std::string* LastKey() const;

    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& s : slots_) {
            if (s.used) fn(s.name, s.data);
        }
    }

    bool operator==(const PlayerDataDictionary& other) const;

private:
    struct Slot {
        std::string name;
        PlayerData data;
        bool used = false;
    };
    std::vector<Slot> slots_;
    std::vector<std::size_t> freed_;  // most recently freed last
    int count_ = 0;
};

// The whole save. The initial values are those of a first run.
struct GameData {
    int musicVolume = 15;
    int soundVolume = 15;
    bool fullscreen = true;
    bool systemCursor = false;  // true: the system's cursor; false: the game's cursor image
    std::string selectedId;
    PlayerDataDictionary ids;
    bool isBannerEnabled = true;
    int RatePanelState = 0;
    int LevelsCountToShowRatePanel = 7;

    bool operator==(const GameData&) const = default;
};

// The most profiles a save file may hold.
inline constexpr int kMaxProfiles = 6;

// The save file's bytes; nullopt (with a log line) only if the graph cannot be written.
std::optional<std::string> WriteGameData(const GameData& data);

// The save read back, or nullopt with the reason in `error` when the bytes are not a save file
// of ours: damaged, cut short, other classes or shapes, more than kMaxProfiles profiles.
// The current and highest level and the difficulty, which index tables later, are brought into
// their ranges (with a warning).
std::optional<GameData> ReadGameData(std::string_view bytes, std::string& error);

}  // namespace game
