/*
 * Answers questions about action, object, task and trophy values without keeping state of its own.
 * Table lookups turn the enum value into an index and check its bounds first, so a value outside
 * gets 0 or an empty text. The obstacle, resource and upgrade questions go by member names
 * instead, so renaming a member can change their answers. Store links are passed on from the link
 * settings.
 */
#include "game/data/GameConsts.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "game/data/LinkSettings.h"
#include "game/data/generated/KeyTables.h"

namespace game {

std::string GameConsts::InGameConstants::OtherGamesURL_Android() {
    return LinkSettings::I().Get(LinkSettings::kOtherGamesAndroid);
}
std::string GameConsts::InGameConstants::OtherGamesURL_IOS() {
    return LinkSettings::I().Get(LinkSettings::kOtherGamesIos);
}
std::string GameConsts::InGameConstants::OtherGamesURL_MAC() {
    return LinkSettings::I().Get(LinkSettings::kOtherGamesMac);
}
std::string GameConsts::InGameConstants::RateURL_Android() {
    return LinkSettings::I().Get(LinkSettings::kRateAndroid);
}
std::string GameConsts::InGameConstants::RateURL_IOS() {
    return LinkSettings::I().Get(LinkSettings::kRateIos);
}
std::string GameConsts::InGameConstants::RateURL_MAC() {
    return LinkSettings::I().Get(LinkSettings::kRateMac);
}

namespace {

// Indexed by ActionType; Act_None and the recipe have no default.
constexpr std::array<float, 12> kDefaultActionTimes = {
    0.0f,   // Act_None
    5.0f,   // Act_Obj_Build
    5.0f,   // Act_Obj_Upgrade
    3.0f,   // Act_Obj_Work
    5.0f,   // Act_Obj_Demolish
    0.1f,   // Act_Res_Take
    3.0f,   // Act_Obst_Remove
    0.0f,   // Act_Res_Product
    20.0f,  // Act_Obj_SpeedUpProduction
    5.0f,   // Acr_Obj_Enable
    2.0f,   // Act_Obj_HealWorker
    10.0f,  // Act_Obj_RepairBuilding
};

// Trophy text number by AchievementType.
constexpr std::array<int, 15> kTrophyNumbers = {11, 12, 6, 5, 1, 2, 3, 15, 4, 7, 8, 10, 13, 14, 9};

// Collection tooltip number by collection item (Res_coll_anchor first); the hint table numbers
// the same items differently.
constexpr std::array<int, 14> kCollectionNumbers = {11, 6, 13, 4, 14, 10, 7, 8, 2, 1, 3, 12, 5, 9};

std::string TwoDigits(int n) {
    // Pads to two places: 7 gives "07" and 12 stays "12". The text keys and the numbered member
    // names both depend on that width.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

float GameConsts::GetActionTime(ActionType act) {
    const int i = static_cast<int>(act);
    // Stops values outside the table before the cast to size_t, which would turn a negative one
    // into a huge index. Act_Obst_Remove, entry 6, gives 3 seconds.
    if (i < 1 || i > 11) return 0.0f;
    return kDefaultActionTimes[static_cast<size_t>(i)];
}

ObjectType GameConsts::GetUpgradeType(ObjectType type) {
    // Farms are answered first because they lie outside the ranges below and would otherwise get
    // Obj_None.
    if (IsFarm(type)) return ObjectType::Obj_Farm01;
    const int v = static_cast<int>(type);
    const bool chained = (v >= 3 && v <= 23) || (v >= 70 && v <= 72) || (v >= 110 && v <= 113);
    if (!chained) return ObjectType::Obj_None;
    const std::string name = ToString(type);
    // The level is the last two characters of the member name: a name ending in "01" leads to the
    // same stem with "02". Past the top of a chain the composed name belongs to no member, and the
    // lookup gives Obj_None.
    const std::string_view digits = std::string_view(name).substr(name.size() - 2);
    int level = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Both characters must be digits: from_chars stops after the first one in "1a" and still
    // reports success.
    if (ec != std::errc() || end != digits.data() + digits.size()) return ObjectType::Obj_None;
    const std::string next = name.substr(0, name.size() - 2) + TwoDigits(level + 1);
    return EnumFromName<ObjectType>(next).value_or(ObjectType::Obj_None);
}

bool GameConsts::IsObstacle(ObjectType t) {
    // The listed members carry the Obst_ prefix and would pass the test below, so they are taken
    // out first.
    switch (t) {
        case ObjectType::Obst_Bees:
        case ObjectType::Obst_gapr:
        case ObjectType::Obst_crystalr:
        case ObjectType::Obst_Ifrit:
        case ObjectType::Obst_Geese:
            return false;
        default:
            return EnumName(t).starts_with("Obst_");
    }
}

bool GameConsts::IsResource(ObjectType t) {
    return EnumName(t).starts_with("Res_");
}

std::string_view GameConsts::ObjectTypeToInfoName(ObjectType objType) {
    // The hint table starts at object value 2, so type 5 reads entry 3, while 0 and 1 get an empty
    // text.
    const int i = static_cast<int>(objType) - 2;
    if (i < 0 || i >= static_cast<int>(keytables::kObjectHints.size())) return {};
    return keytables::kObjectHints[static_cast<size_t>(i)];
}

std::string_view GameConsts::TaskToString(TaskType task) {
    // The goal table starts at task value -7: -7 reads entry 0 and 0 reads entry 7.
    const int i = static_cast<int>(task) + 7;
    if (i < 0 || i >= static_cast<int>(keytables::kTaskGoals.size())) return {};
    return keytables::kTaskGoals[static_cast<size_t>(i)];
}

void GameConsts::GetTrophieStrings(AchievementType type, std::string& title, std::string& body) {
    // Cleared before the range check, so an unknown type leaves no text from an earlier call. Type
    // 4 has number 1 and gives "achievements_txt_goal01_name".
    title.clear();
    body.clear();
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(kTrophyNumbers.size())) return;
    const std::string nn = TwoDigits(kTrophyNumbers[static_cast<size_t>(i)]);
    title = "achievements_txt_goal" + nn + "_name";
    body = "achievements_txt_goal" + nn + "_description";
}

void GameConsts::GetCollectionItemStrings(ObjectType type, std::string& title, std::string& body) {
    title.clear();
    body.clear();
    if (!IsCollectionItem(type)) return;
    // The check above keeps the index inside the 14 numbers as long as Res_coll_anchor is the
    // first of that range. Index 1 has number 6 and gives "collinfopanel_title_06".
    const int i = static_cast<int>(type) - static_cast<int>(ObjectType::Res_coll_anchor);
    const std::string nn = TwoDigits(kCollectionNumbers[static_cast<size_t>(i)]);
    title = "collinfopanel_title_" + nn;
    body = "collinfopanel_description_" + nn;
}

}  // namespace game
