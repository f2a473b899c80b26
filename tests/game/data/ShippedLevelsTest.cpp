// What every shipped level must hold that can be judged without playing it: its goal text, the
// story lines the dialog reads, the cast its tutorial script looks for, and, across the levels,
// the artefact slots and the chapter ends. Each check runs on whichever level files exist, and
// each is also held to a small data folder with one fault of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/LevelRecords.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/TutorialScripts.h"
#include "game/gui/Tutorials.h"
#include "game/objects/ChestProduct.h"
#include "game/scenes/TutorialLayout.h"
#include "game/templates/Templates.h"
#include "support/TempDir.h"
#include "tools/levelcheck/LevelCheck.h"

namespace game {
namespace {

using OT = ObjectType;
using GC = GameConsts;
using Findings = std::vector<std::string>;

// Compared as a whole string, so a goal text that merely contains this sentence is not reported.
constexpr const char* kPlaceholderGoal = "Meet every goal before the time runs out.";
// Each entry is also a folder suffix, as in "Localization_en". English is the one the other
// languages are compared with.
constexpr const char* kLanguages[] = {"en", "ru", "fr", "de", "cz", "pl"};
// The ids a story line's speaker is named by; the dialog finds its figure and name by them.
const std::set<std::string> kSpeakers = {
    "Worker",  "Qeene_of_gnomes", "Mountain_king", "Orc_leader", "Queen_harpies",
    "Fireman", "Neptyn",          "Goblin",        "Whitch",     "Elf_queen"};

// Level numbers are padded alike in file names, string keys and test names: 7 becomes "07", 59
// stays "59".
std::string TwoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// A data folder's levels and string tables.
class Content {
public:
    // String tables are read once here, while level files are read anew on each call. A language
    // without a file gets no entry, which HasLanguage reports and the speaker check skips.
    explicit Content(std::filesystem::path folder) : folder_(std::move(folder)) {
        for (const char* language : kLanguages) {
            const auto text = engine::Files::ReadAll(
                folder_ / ("Localization_" + std::string(language)) / "string_table.csv");
            if (text) tables_[language] = LocalizationManager::ParseStringTable(*text);
        }
    }

    std::filesystem::path LevelPath(int n) const {
        return folder_ / "Levels" / ("level_" + TwoDigits(n) + ".txt");
    }
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (int n = 1; n <= levelcheck::kLastLevel; ++n) {
            // The list may have gaps and is in ascending order, so callers must go by the numbers
            // in it and not by position.
            if (std::filesystem::exists(LevelPath(n))) levels.push_back(n);
        }
        return levels;
    }
    std::optional<LDLevel> Level(int n) const {
        const auto text = engine::Files::ReadAll(LevelPath(n));
        if (!text) return std::nullopt;
        // Takes up what the parser logs; it has to be alive until the record has been built, which
        // the return below ensures.
        engine::LogCapture quiet;
        return ParseLevelRecord(*text);
    }
    // The text of a key in a language; none when the table or the key is missing.
    std::optional<std::string> Text(const std::string& language, const std::string& key) const {
        const auto table = tables_.find(language);
        if (table == tables_.end()) return std::nullopt;
        const auto it = table->second.find(key);
        if (it == table->second.end()) return std::nullopt;
        return it->second;
    }
    // Throws std::out_of_range when the folder has no English table, so the story line check needs
    // that table to be present.
    const LocalizationManager::Table& English() const { return tables_.at("en"); }
    bool HasLanguage(const std::string& language) const { return tables_.contains(language); }

private:
    std::filesystem::path folder_;
    std::map<std::string, LocalizationManager::Table> tables_;
};

// ---- the goal text ----

Findings GoalTextFindings(const Content& content, int n) {
    const std::string key = "start_txt_level" + TwoDigits(n);
    const auto text = content.Text("en", key);
    if (!text) return {key + " is not in the English table"};
    if (*text == kPlaceholderGoal) return {key + " is still the placeholder \"" + *text + "\""};
    return {};
}

// ---- the story lines ----

// The suffixes the dialog reads, group by group: "_01" to "_09", then "_10" to "_19" on levels
// below 10 and "_10" alone from level 10 on. A group ends at its first missing line.
std::vector<std::vector<std::string>> DialogGroups(int n) {
    std::vector<std::string> first;
    for (int i = 1; i <= 9; ++i) first.push_back("_0" + std::to_string(i));
    std::vector<std::string> second;
    // Level 9 can therefore show up to 19 lines and level 10 at most 10.
    if (n < 10) {
        for (int i = 0; i <= 9; ++i) second.push_back("_1" + std::to_string(i));
    } else {
        second.push_back("_10");
    }
    return {first, second};
}

Findings DialogFindings(const Content& content, int n) {
    Findings findings;
    const std::string prefix = "start_txt_level" + TwoDigits(n);
    // Holds the keys the dialog would reach; the sweep over the English table at the end reports
    // what is not in here.
    std::set<std::string> read;
    for (const auto& group : DialogGroups(n)) {
        for (const std::string& suffix : group) {
            const auto line = content.Text("en", prefix + suffix);
            // Leaves this group only. With "_04" missing, "_05" to "_09" go unread, but the second
            // group is still tried from "_10".
            if (!line) break;
            // A line that contains "start_txt" ends the group like a missing one. It is not added
            // to the read keys, so the sweep below reports the same key a second time; the
            // fixture's level 8 expects both findings.
            if (line->find("start_txt") != std::string::npos) {
                findings.push_back(prefix + suffix + " says \"" + *line +
                                   "\", which the dialog takes for a missing line");
                break;
            }
            read.insert(prefix + suffix);
            const std::string speakerKey = "char_info_level" + TwoDigits(n) + suffix;
            for (const char* language : kLanguages) {
                // A language without a table is passed over as a whole; otherwise each line of a
                // folder that holds only English would give five findings.
                if (!content.HasLanguage(language)) continue;
                const auto speaker = content.Text(language, speakerKey);
                if (!speaker) {
                    findings.push_back(speakerKey + " is missing in " + language);
                } else if (!kSpeakers.contains(*speaker)) {
                    findings.push_back(speakerKey + " in " + language + " is \"" + *speaker +
                                       "\", which is no speaker id");
                } else if (*speaker != content.Text("en", speakerKey).value_or("")) {
                    // English compared with itself never gets here. If the English speaker is
                    // missing, the empty fallback differs from every valid id, so the other
                    // languages are reported as well.
                    findings.push_back(speakerKey + " in " + language + " names another speaker");
                }
            }
        }
    }
    // A line after a gap, or beyond the last the dialog asks for, is never shown.
    for (const auto& [key, text] : content.English()) {
        // The underscore keeps the goal text out, since its key is the bare prefix.
        if (key.starts_with(prefix + "_") && !read.contains(key)) {
            findings.push_back(key + " is never read by the dialog");
        }
    }
    // Sorting makes the result independent of the order in which the checks ran: "char_info"
    // findings come before "start_txt" ones. The fixture's expected lists are written in this
    // order.
    std::sort(findings.begin(), findings.end());
    return findings;
}

// ---- the casts of the tutorial levels ----

int CountOf(const LDLevel& level, const std::function<bool(const LDObject&)>& matches) {
    return static_cast<int>(std::count_if(level.objects.begin(), level.objects.end(), matches));
}
bool Has(const LDLevel& level, const std::function<bool(const LDObject&)>& matches) {
    return CountOf(level, matches) > 0;
}
std::function<bool(const LDObject&)> OfType(OT type) {
    // The type is captured by value, because the predicate is used after this call has returned.
    return [type](const LDObject& o) { return o.type == static_cast<int>(type); };
}
std::function<bool(const LDObject&)> Site(int building) {
    return [building](const LDObject& o) {
        // For a building place, additionalInfo_1 is the number of the building it is for, so
        // Site(6) matches a sawmill site. Other kinds use the same field differently, which is why
        // the type is checked with it.
        return o.type == static_cast<int>(OT::Obj_BuildingPlace) && o.additionalInfo_1 == building;
    };
}
std::function<bool(const LDObject&)> Either(std::function<bool(const LDObject&)> a,
                                            std::function<bool(const LDObject&)> b) {
    // Both predicates are copied into the result, so it can be nested: Either(Either(a, b), c)
    // holds when one of the three does.
    return [a, b](const LDObject& o) { return a(o) || b(o); };
}
// Takes a plain function pointer, so a lambda passed here must not capture anything.
bool IsKind(const LDObject& o, bool (*kind)(OT)) {
    return kind(static_cast<OT>(o.type));
}
bool Boost(const LDLevel& level, int boost) {
    const auto& boosts = level.start_condition.availableBoosts;
    return std::find(boosts.begin(), boosts.end(), boost) != boosts.end();
}
bool Gremlins(const LDLevel& level) {
    // Enemies are kept in a list of their own, so the object helpers above cannot find them.
    return std::any_of(level.enemies.begin(), level.enemies.end(), [](const LDEnemyInfo& e) {
        return e.objectType == static_cast<int>(OT::kObject_Enemy_Gremlin);
    });
}
// A production building standing, or a site of one (quarry 0, mill 1, mine 3, sawmill 6).
bool Production(const LDLevel& level) {
    return Has(level, [](const LDObject& o) {
        return IsKind(o, [](OT t) { return GC::IsProductionBuilding(t); }) ||
               (o.type == static_cast<int>(OT::Obj_BuildingPlace) &&
                (o.additionalInfo_1 == 0 || o.additionalInfo_1 == 1 || o.additionalInfo_1 == 3 ||
                 o.additionalInfo_1 == 6));
    });
}
std::function<bool(const LDObject&)> AtX(OT type, float x) {
    return [type, x](const LDObject& o) {
        // The tolerance absorbs rounding of the stored float: 589.8995 still matches 589.899,
        // while 589.95 does not. Only x is compared, so moving the object along another axis does
        // not fail the check.
        return o.type == static_cast<int>(type) && std::fabs(o.pos_x - x) < 0.001f;
    };
}

// The text is written to follow "the tutorial needs ", so it starts with an article or a noun and
// has no full stop.
struct Need {
    const char* what;
    std::function<bool(const LDLevel&)> holds;
};

// What each level's tutorial script looks for on the map, by the level of its row.
const std::map<int, std::vector<Need>>& TutorialNeeds() {
    // Built on the first call and kept, so the references and iterators that callers take from it
    // stay valid. A level that has no entry here has no needs.
    static const std::map<int, std::vector<Need>> needs = {
        {1,
         {{"exactly one house, a worker house",
           [](const LDLevel& l) {
               // The kind is settled by elimination: one object is a house, and none is a fireman,
               // wizard, humorist or healer house.
               return CountOf(l, [](const LDObject& o) { return IsKind(o, GC::IsHouse); }) == 1 &&
                      CountOf(l, [](const LDObject& o) {
                          return IsKind(o, [](OT t) {
                              return GC::IsFiremanHouse(t) || GC::IsWizardHouse(t) ||
                                     GC::IsHumoristHouse(t) || GC::IsHealerHouse(t);
                          });
                      }) == 0;
           }},
          {"a destroyed Obj_Farm01",
           [](const LDLevel& l) {
               return Has(l, [](const LDObject& o) {
                   // On a farm the value 1 in this field stands for destroyed, unlike on a
                   // building place, where it would name a mill.
                   return o.type == static_cast<int>(OT::Obj_Farm01) && o.additionalInfo_1 == 1;
               });
           }},
          {"an Obst_Bridge01", [](const LDLevel& l) { return Has(l, OfType(OT::Obst_Bridge01)); }},
          {"a sawmill site and no production building before it",
           [](const LDLevel& l) {
               // A production building fails this need wherever it stands in the object list, not
               // just ahead of the site.
               return Has(l, Site(6)) && !Has(l, [](const LDObject& o) {
                          return IsKind(o, [](OT t) { return GC::IsProductionBuilding(t); });
                      });
           }}}},
        {2,
         {{"a building site",
           [](const LDLevel& l) { return Has(l, OfType(OT::Obj_BuildingPlace)); }},
          {"a production building or its site", Production}}},
        {3,
         {{"a destroyed Obj_WaterColumn",
           [](const LDLevel& l) {
               return Has(l, [](const LDObject& o) {
                   // As with the farm of level 1, the value 1 marks the column as destroyed.
                   return o.type == static_cast<int>(OT::Obj_WaterColumn) &&
                          o.additionalInfo_1 == 1;
               });
           }},
          {"a worker house",
           [](const LDLevel& l) {
               return Has(l, [](const LDObject& o) { return IsKind(o, GC::IsHouse); });
           }},
          {"two piles to tap",
           [](const LDLevel& l) {
               // Piles of different kinds add up here, so one wood and one gem pile would do if
               // IsResource accepts both.
               return CountOf(l, [](const LDObject& o) { return IsKind(o, GC::IsResource); }) >= 2;
           }}}},
        {4,
         {{"a market", [](const LDLevel& l) { return Has(l, OfType(OT::Obj_Hall)); }},
          {"a building site",
           [](const LDLevel& l) { return Has(l, OfType(OT::Obj_BuildingPlace)); }}}},
        {5,
         {{"an Obj_DeadMTree",
           [](const LDLevel& l) { return Has(l, OfType(OT::Obj_DeadMTree)); }}}},
        {6, {{"a gremlin", Gremlins}}},
        {7, {{"availableBoosts with 2", [](const LDLevel& l) { return Boost(l, 2); }}}},
        {8,
         {{"an Obst_Stone01", [](const LDLevel& l) { return Has(l, OfType(OT::Obst_Stone01)); }},
          {"a gremlin", Gremlins},
          {"an Obst_Swamp01 at x 589.899",
           [](const LDLevel& l) { return Has(l, AtX(OT::Obst_Swamp01, 589.899f)); }},
          {"a humorist house site", [](const LDLevel& l) { return Has(l, Site(7)); }},
          {"a sawmill site", [](const LDLevel& l) { return Has(l, Site(6)); }},
          {"a fireman house or its site",
           [](const LDLevel& l) {
               return Has(l, Either([](const LDObject& o) { return IsKind(o, GC::IsFiremanHouse); },
                                    Site(5)));
           }}}},
        {9, {{"a wood pile", [](const LDLevel& l) { return Has(l, OfType(OT::Res_Wood)); }}}},
        {10, {{"a market", [](const LDLevel& l) { return Has(l, OfType(OT::Obj_Hall)); }}}},
        {11,
         {{"an alchemy lab or its site",
           [](const LDLevel& l) { return Has(l, Either(OfType(OT::Obj_AlchemyLab), Site(25))); }}}},
        {12,
         {{"breakdowns with their times",
           [](const LDLevel& l) {
               const LDStartCondition& s = l.start_condition;
               // Being enabled is not enough: with a longest time of 0 the need counts as unmet.
               return s.crashbuildenabled > 0 && s.crash_maxTime > 0;
           }},
          {"a production building or its site", Production},
          {"no standing workshop",
           [](const LDLevel& l) { return !Has(l, OfType(OT::Obj_WorkshopHouse01)); }}}},
        {13,
         {{"a wood pile", [](const LDLevel& l) { return Has(l, OfType(OT::Res_Wood)); }},
          {"a metal ingot to come by",
           [](const LDLevel& l) {
               // One way is enough: the ingot lying on the map, a forge already standing, or a
               // site with number 26.
               return Has(l, Either(Either(OfType(OT::Res_inv_it2_metal_ingot),
                                           OfType(OT::Obj_MetalForge)),
                                    Site(26)));
           }},
          {"a gem to come by",
           [](const LDLevel& l) {
               // As with the ingot, one of three is enough: the gem itself, a mine site, or a
               // standing mine of a kind that IsMine accepts.
               return Has(l, Either(Either(OfType(OT::Res_Gem), Site(3)),
                                    [](const LDObject& o) { return IsKind(o, GC::IsMine); }));
           }}}},
        {14,
         {{"availableBoosts with 3", [](const LDLevel& l) { return Boost(l, 3); }},
          {"an Obj_HealerHouse",
           [](const LDLevel& l) { return Has(l, OfType(OT::Obj_HealerHouse)); }},
          {"an Obj_FiremanHouse01",
           [](const LDLevel& l) { return Has(l, OfType(OT::Obj_FiremanHouse01)); }}}},
        {15,
         {{"a market", [](const LDLevel& l) { return Has(l, OfType(OT::Obj_Hall)); }},
          {"an Obst_Wood01 at x -820.7994",
           [](const LDLevel& l) { return Has(l, AtX(OT::Obst_Wood01, -820.7994f)); }}}},
        {16,
         {{"a chest",
           [](const LDLevel& l) {
               return Has(l, [](const LDObject& o) {
                   return ChestProduct::IsChestKind(static_cast<OT>(o.type));
               });
           }}}},
        {19, {{"availableBoosts with 1", [](const LDLevel& l) { return Boost(l, 1); }}}},
        {22, {{"availableBoosts with 1", [](const LDLevel& l) { return Boost(l, 1); }}}},
        {38,
         {{"diseases with their times",
           [](const LDLevel& l) {
               const LDStartCondition& s = l.start_condition;
               // Follows the same rule as the breakdowns of level 12: switched on and with a
               // longest time above 0.
               return s.diseaseEnabled > 0 && s.disease_maxTime > 0;
           }},
          {"a healer house or its site",
           [](const LDLevel& l) { return Has(l, Either(OfType(OT::Obj_HealerHouse), Site(8))); }},
          {"a humorist house site", [](const LDLevel& l) { return Has(l, Site(7)); }}}},
    };
    return needs;
}

Findings CastFindings(const LDLevel& level, int n) {
    Findings findings;
    const auto needs = TutorialNeeds().find(n);
    // A level without an entry passes with no findings. That a level with a tutorial row does have
    // one is held by EveryTutorialRowHasItsCastListed.
    if (needs == TutorialNeeds().end()) return findings;
    for (const Need& need : needs->second) {
        if (!need.holds(level)) findings.push_back("the tutorial needs " + std::string(need.what));
    }
    return findings;
}

Findings ArtefactFindings(const Content& content) {
    std::map<int, int> slots;
    for (int n : content.Levels()) {
        // A level that cannot be read, or that carries no artefact, simply stays out of the map.
        if (const auto level = content.Level(n)) {
            if (const auto slot = levelcheck::ArtefactSlot(*level)) slots[n] = *slot;
        }
    }
    // The flag is true only when all the levels are there. The broken folder holds two, so it
    // passes false, and its expected findings concern only the slot those two carry.
    return levelcheck::CheckArtefactSlots(
        slots, static_cast<int>(content.Levels().size()) == levelcheck::kLastLevel);
}

std::string Joined(const Findings& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

const Content& Shipped() {
    // A local static is built on first use. That matters because the list of level parameters is
    // drawn from it before any test body runs.
    static const Content content(GAME_CONTENT_DIR);
    return content;
}

// ---- the shipped levels ----

class ShippedLevelContent : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelContent, HasItsOwnGoalText) {
    // Comparing whole lists, rather than asking for emptiness, makes a failure print each finding.
    EXPECT_EQ(GoalTextFindings(Shipped(), GetParam()), Findings{});
}

TEST_P(ShippedLevelContent, HasOnlyStoryLinesTheDialogReads) {
    EXPECT_EQ(DialogFindings(Shipped(), GetParam()), Findings{});
}

TEST_P(ShippedLevelContent, HoldsTheCastOfItsTutorial) {
    const auto level = Shipped().Level(GetParam());
    // Stops before the dereference below when the level file could not be read.
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(CastFindings(*level, GetParam()), Findings{});
}

// The kinds the arrows and buttons of the level's tutorial steps stand over; a kind a site
// builds counts as there.
Findings PointerFindings(const LDLevel& level, int n) {
    Findings findings;
    const auto& table = ShippedTutorialTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [n](const auto& r) { return r.targetLevel == n; });
    // A level without a tutorial row has no pointers to check.
    if (row == table.end()) return findings;
    // A script borrowed by a later level (level 11 enters level 5's from its laboratory) points at
    // the map of the level it was written for.
    const bool borrowed = std::any_of(table.begin(), table.end(), [&](const auto& r) {
        // Only rows of lower levels count, so the level the script was written for is still
        // checked itself.
        return r.targetPrefab == row->targetPrefab && r.targetLevel < n;
    });
    if (borrowed) return findings;
    // Declared outside the inner block so that the folder outlives the engine. The save folder is
    // set before the engine exists and reset after it is gone; moving either step inside would let
    // the engine run without the override.
    testsupport::TempDir saves;
    engine::Paths::SetSaveFolder(saves.path());
    {
        engine::HeadlessEngine engine;
        RegisterTemplates();
        RegisterTutorialTemplates();
        // Built under an inactive holder, so that the script never starts.
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        // Has to come before the script is instantiated, or the script would be created under an
        // active parent.
        holder->SetActive(false);
        engine::GameObject* script = engine::Instantiate(row->targetPrefab, holder->transform());
        // A set, so several pointers at one kind give a single finding, and findings come in enum
        // order.
        std::set<OT> kinds;
        if (script == nullptr) findings.push_back("no template " + row->targetPrefab);
        // When the template is missing, the finding above is recorded and an empty list is walked
        // instead, so the null script is never used.
        for (const auto* pointer : script ? script->GetComponentsInChildren<TutorialPointer>(true)
                                          : std::vector<TutorialPointer*>{}) {
            // Obj_None marks a pointer without a kind to stand over, so the level owes it nothing.
            if (pointer->targetType != OT::Obj_None) kinds.insert(pointer->targetType);
        }
        for (OT kind : kinds) {
            const bool there = Has(level, [kind](const LDObject& o) {
                const auto t = static_cast<OT>(o.type);
                if (t == kind) return true;
                if (t != OT::Obj_BuildingPlace) return false;
                const auto built = levelcheck::detail::SiteBuilding(o.additionalInfo_1);
                // A site number without a known building gives an empty result and counts as no
                // match.
                return built && *built == kind;
            });
            if (!there)
                findings.push_back("the tutorial points at " + ToString(kind) +
                                   ", which the level lacks");
        }
    }
    engine::Paths::ResetOverrides();
    return findings;
}

TEST_P(ShippedLevelContent, HoldsWhatItsTutorialPointsAt) {
    const auto level = Shipped().Level(GetParam());
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(PointerFindings(*level, GetParam()), Findings{});
}

// Gives one test per level found, with names such as "Level07". A level whose file is missing has
// no test here; AllFiftyNineLevelsExist reports it.
INSTANTIATE_TEST_SUITE_P(Present, ShippedLevelContent, ::testing::ValuesIn(Shipped().Levels()),
                         [](const auto& info) { return "Level" + TwoDigits(info.param); });

// Every row of the game's tutorial table has its needs written down here, so a new row is not
// left unchecked.
TEST(ShippedLevels, EveryTutorialRowHasItsCastListed) {
    for (const auto& row : ShippedTutorialTable()) {
        // The check runs one way: an entry in the needs without a tutorial row is not reported,
        // though its needs are still applied to that level.
        EXPECT_TRUE(TutorialNeeds().contains(row.targetLevel))
            << "level " << row.targetLevel << " (" << row.targetPrefab << ")";
    }
}

TEST(ShippedLevels, ArtefactSlotsAcrossTheLevelsPresent) {
    EXPECT_EQ(ArtefactFindings(Shipped()), Findings{});
}

// The last level of each chapter, once it is there, leads to the chapter's comic, and no other
// level present leads to one.
TEST(ShippedLevels, ChapterEndsLeadToTheirComics) {
    testsupport::TempDir saves;
    // The override comes before the player is loaded and is lifted after the engine's block ends,
    // as in PointerFindings.
    engine::Paths::SetSaveFolder(saves.path());
    {
        engine::HeadlessEngine engine;
        Player& player = Player::I();
        player.Load();
        player.AddPlayer("Reader");
        player.SelectPlayer("Reader");
        // Indexed by chapter from 0, so the first chapter's last level expects "Comics02". The
        // list has to be as long as the number of chapters; a sixth chapter would read past its
        // end.
        const char* comics[] = {"Comics02", "Comics03", "Comics04", "Comics05", "Comics07"};
        for (int n : Shipped().Levels()) {
            const int chapter = levelcheck::ChapterOf(n);
            const bool last = levelcheck::kChapters[chapter].last == n;
            // A level that is not the last of its chapter must give "MetaMap", so a comic set one
            // level early fails as well.
            EXPECT_EQ(GameGUIManager::NextSceneAfterLevel(n), last ? comics[chapter] : "MetaMap")
                << "level " << n;
        }
    }
    engine::Paths::ResetOverrides();
}

// The game has its fifty-nine levels.
TEST(ShippedLevels, AllFiftyNineLevelsExist) {
    std::vector<int> missing;
    for (int n = 1; n <= levelcheck::kLastLevel; ++n) {
        // Missing numbers are collected first, so one failure lists them all.
        if (!std::filesystem::exists(Shipped().LevelPath(n))) missing.push_back(n);
    }
    EXPECT_EQ(missing, std::vector<int>{});
}

// ---- the checks held to a level with faults ----

// The fixture's level 7 keeps the placeholder goal text, has a story line after a gap and one
// whose speaker is no id, lacks the boost its tutorial presses, and shares its artefact slot with
// level 8, which also carries it in the wrong chapter.
TEST(BrokenFixtureLevel, EachCheckFindsItsFault) {
    const Content broken(std::filesystem::path(GAME_FIXTURES_DIR) / "levels/broken");
    // The cases below are written for exactly these two levels, so a change in the folder stops
    // the test here.
    ASSERT_EQ(broken.Levels(), (std::vector<int>{7, 8}));
    const auto seven = broken.Level(7);
    ASSERT_TRUE(seven.has_value());
    // Each pair holds what a check found and what it must find, in order. Level 7's "_05" is
    // unread because its group stops at the gap before it. Level 8 has a "_01" line but no goal
    // text, and that line repeats its own key, hence two findings for it. Slot 9 gives one finding
    // for each level outside 14-25 and one for being shared.
    const std::pair<Findings, Findings> cases[] = {
        {GoalTextFindings(broken, 7),
         {"start_txt_level07 is still the placeholder \"Meet every goal before the time runs "
          "out.\""}},
        {GoalTextFindings(broken, 8), {"start_txt_level08 is not in the English table"}},
        {DialogFindings(broken, 7),
         {"char_info_level07_02 in en is \"Miller\", which is no speaker id",
          "start_txt_level07_05 is never read by the dialog"}},
        {DialogFindings(broken, 8),
         {"start_txt_level08_01 is never read by the dialog",
          "start_txt_level08_01 says \"start_txt_level08_01\", which the dialog takes for a "
          "missing line"}},
        {CastFindings(*seven, 7), {"the tutorial needs availableBoosts with 2"}},
        {ArtefactFindings(broken),
         {"level 7 carries artefact slot 9, which belongs to levels 14-25",
          "level 8 carries artefact slot 9, which belongs to levels 14-25",
          "artefact slot 9 is on levels 7, 8"}},
    };
    for (const auto& [found, expected] : cases) EXPECT_EQ(found, expected) << Joined(found);
}

}  // namespace
}  // namespace game
