// The level checker: everything about a level file that can be judged without playing it. Ids
// and indexes that point nowhere, object kinds whose actions the action table lacks, goals the
// start condition makes impossible, star limits out of order, and objects no house can reach
// or that a pile cuts off. Each finding is one line of text; an empty list means the level is
// sound. Used by the content tests and by the levelcheck tool.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/LevelRecords.h"
#include "game/data/ObjectsDataManager.h"
#include "game/objects/ChestProduct.h"
#include "game/rules/IncidentInterval.h"

namespace levelcheck {

// What the checker cannot know by itself. A test left empty is skipped.
struct Knowledge {
    // Whether the game has a template for the kind (the object registry's choice).
    std::function<bool(game::ObjectType)> hasTemplate;
    // Whether the task counts a resource or an object type (the task manager's mapping).
    std::function<bool(game::TaskType)> taskHasMapping;
    // The object type a task counts, if it counts one (the same mapping).
    std::function<std::optional<game::ObjectType>(game::TaskType)> taskObject;
    // Seconds the hard difficulty takes off every star limit (settings.txt).
    int hardDelta = 0;
    // Whether trophies are on (settings.txt): the gremlins driven off are counted for them.
    bool trophies = true;
};

// The level numbers of the chapters, first and last.
struct Chapter {
    // Both ends belong to the chapter, so {1, 13} is thirteen levels.
    int first;
    int last;
};
// The ranges follow one another without a gap and end at kLastLevel. CheckArtefactSlots uses a
// slot's chapter as an index into this table, so it needs an entry for each group of six slots: 30
// / 6 = 5.
inline constexpr Chapter kChapters[] = {{1, 13}, {14, 25}, {26, 37}, {38, 49}, {50, 59}};
inline constexpr int kLastLevel = 59;
inline constexpr int kArtefactSlots = 30;
inline constexpr int kArtefactsPerChapter = 6;
// A level contributes one slot to the artefact check, so placing all 30 slots takes at least 30
// levels.
inline constexpr int kArtefactLevelsAtLeast = 30;
inline constexpr int kMaxTasks = 6;
inline constexpr int kMaxUniqueItems = 6;

// The chapter a level is in, counted from 0; -1 for a number outside the game.
inline int ChapterOf(int level) {
    // Level 14 fails the first range (1 to 13) and matches the second, giving 1. Levels 0 and 60
    // match none and give -1, which callers must test before indexing kChapters.
    for (int k = 0; k < static_cast<int>(std::size(kChapters)); ++k) {
        if (level >= kChapters[k].first && level <= kChapters[k].last) return k;
    }
    return -1;
}

namespace detail {

using game::ObjectType;
using game::ResourceType;
using Raw = game::Act_Type_Raw;
using GC = game::GameConsts;

// The building a site becomes, by its additionalInfo_1.
inline std::optional<ObjectType> SiteBuilding(int info) {
    // The codes are not continuous: 10 to 24 and anything above 26 name no building, which
    // CheckActions reports. CheckQuests tests code 25 directly for the laboratory, so a
    // renumbering has to be made there as well.
    switch (info) {
        case 0:
            return ObjectType::Obj_Quarry01;
        case 1:
            return ObjectType::Obj_Mill01;
        case 2:
            return ObjectType::Obj_House01;
        case 3:
            return ObjectType::Obj_Mine01;
        case 4:
            return ObjectType::Obj_WizardHouse01;
        case 5:
            return ObjectType::Obj_FiremanHouse01;
        case 6:
            return ObjectType::Obj_Sawmill01;
        case 7:
            return ObjectType::Obj_HumoristHouse01;
        case 8:
            return ObjectType::Obj_HealerHouse;
        case 9:
            return ObjectType::Obj_WorkshopHouse01;
        case 25:
            return ObjectType::Obj_AlchemyLab;
        case 26:
            return ObjectType::Obj_MetalForge;
        default:
            return std::nullopt;
    }
}

// These houses are the starting points of the reach check. Workshops are not among them, so a
// level with only a workshop counts as having no house.
inline bool IsUnitHouse(ObjectType t) {
    return GC::IsHouse(t) || GC::IsFiremanHouse(t) || GC::IsWizardHouse(t) ||
           GC::IsHumoristHouse(t) || GC::IsHealerHouse(t);
}

// The start-condition limit of a levelled building family, and the level of the type; none for
// types the limits do not cover.
inline std::optional<std::pair<int, int>> LimitAndLevel(const game::LDStartCondition& start,
                                                        ObjectType t) {
    // Works on the numeric values of the object types: a family is three consecutive values, one
    // for each level. Value 13 falls in the family starting at 12, so its level is 13 - 12 + 1 = 2
    // and its limit is start.mill01. Inserting or reordering types in the enumeration would break
    // this mapping.
    const int v = static_cast<int>(t);
    auto in = [v](int first) { return v >= first && v <= first + 2; };
    const auto of = [v](int limit, int first) { return std::make_pair(limit, v - first + 1); };
    if (in(3)) return of(start.house01, 3);
    if (in(6)) return of(start.magichouse01, 6);
    if (in(9)) return of(start.barracks01, 9);
    if (in(12)) return of(start.mill01, 12);
    if (in(15)) return of(start.sawmill01, 15);
    if (in(18)) return of(start.quarry01, 18);
    if (in(21)) return of(start.mine01, 21);
    if (in(70)) return of(start.humoristhouse01, 70);
    if (in(110)) return of(start.workshophouse01, 110);
    // The healer house has a single level, so it is compared by equality and not as a family of
    // three.
    if (t == ObjectType::Obj_HealerHouse) return std::make_pair(start.healerhouse, 1);
    return std::nullopt;
}

// The building type a build task asks for ("build_mill02" -> Obj_Mill02).
inline std::optional<ObjectType> BuiltByTask(game::TaskType task) {
    // Pairs the start of a task name with the start of a type name; the two-digit level at the end
    // is carried over unchanged. A new levelled building needs an entry here before its goals are
    // compared with the start condition.
    static const std::pair<std::string_view, std::string_view> families[] = {
        {"build_worker_house", "Obj_House"},
        {"build_wizard_house", "Obj_WizardHouse"},
        {"build_fireman_house", "Obj_FiremanHouse"},
        {"build_mill", "Obj_Mill"},
        {"build_sawmill", "Obj_Sawmill"},
        {"build_quarry", "Obj_Quarry"},
        {"build_mine", "Obj_Mine"},
        {"build_humorist_house", "Obj_HumoristHouse"},
        {"build_workshophouse", "Obj_WorkshopHouse"}};
    const std::string_view name = game::EnumName(task);
    for (const auto& [prefix, type] : families) {
        // Exactly two characters must follow the prefix. "build_mill02" has 12 characters, 10 of
        // them the prefix, so "02" is appended to "Obj_Mill". A longer name that merely begins the
        // same way does not match.
        if (name.size() == prefix.size() + 2 && name.starts_with(prefix)) {
            return game::EnumFromName<ObjectType>(std::string(type) +
                                                  std::string(name.substr(prefix.size())));
        }
    }
    return std::nullopt;
}

// The kinds whose jobs a fireman does with water from a well (in some or all of their stages).
inline bool NeedsWater(ObjectType t) {
    return GC::IsGardenTree(t) || GC::IsMagicTree(t) || GC::IsNimbusTree(t) || GC::IsBarn(t) ||
           GC::IsQuest_tables(t) || GC::IsObst_gapr(t) || GC::IsJackLantern(t) ||
           GC::IsChristmasTree(t) || GC::IsChristmasBall(t) || GC::IsObj_BridgeBurning01(t) ||
           GC::IsObj_BridgeBurning02(t) || GC::IsObj_uniqobjquest_q1(t);
}

// Looks only at the worker slots of a cost. A cost made of resources alone gives false, which Job
// reports as a job nobody can do.
inline bool NamesUnits(const game::ResourcesAmount& cost) {
    for (int slot = 0; slot < game::kResourceSlots; ++slot) {
        if (game::ResourcesAmount::IsWorkerSlot(slot) && cost[slot] > 0) return true;
    }
    return false;
}

// The counterpart of NamesUnits: worker slots are ignored, so a reward that only fills those
// counts as giving nothing.
inline bool GivesSomething(const game::ResourcesAmount& reward) {
    for (int slot = 0; slot < game::kResourceSlots; ++slot) {
        if (!game::ResourcesAmount::IsWorkerSlot(slot) && reward[slot] > 0) return true;
    }
    return false;
}

// Made for a single run over one level. It keeps references to the level, the table and the
// knowledge, so these must outlive it. The methods share the path graph built first and append
// their findings to one list.
class Checker {
public:
    // `number` is the level's number, 0 when the file is not one of the game's levels; the
    // rules tied to a level number are then left out.
    Checker(const game::LDLevel& level, game::ObjectsDataManager& table, const Knowledge& know,
            int number)
        : level_(level), table_(table), know_(know), number_(number) {}

    // CheckPointsAndJoints has to come first: it fills points_ and neighbours_, which the later
    // checks read. The order of the others only sets the order of the findings. Run is for one
    // call: a second would find points_ already filled and report each path point as given twice.
    std::vector<std::string> Run() {
        CheckPointsAndJoints();
        CheckObjects();
        CheckTasks();
        CheckStars();
        CheckOthers();
        CheckIncidents();
        CheckReach();
        CheckWells();
        CheckPairs();
        CheckQuests();
        CheckEnemiesAmongObjects();
        CheckGremlins();
        CheckBreakdownsAndDiseases();
        CheckArtefact();
        return std::move(problems_);
    }

private:
    static std::string Name(ObjectType t) { return game::ToString(t); }
    std::string Obj(const game::LDObject& o) const {
        return "object " + std::to_string(o.id) + " (" + Name(static_cast<ObjectType>(o.type)) +
               ")";
    }
    void Report(std::string text) { problems_.push_back(std::move(text)); }

    // Builds the path graph for the other checks while it tests it. Only joints between two known,
    // different points get into neighbours_, so a search never steps onto a point that does not
    // exist.
    void CheckPointsAndJoints() {
        for (const game::LDPathPoint& p : level_.path_points) {
            // emplace keeps the first record of an id and refuses the later one, so a duplicate is
            // reported and otherwise ignored.
            if (!points_.emplace(p.id, &p).second) {
                Report("path point " + std::to_string(p.id) + " is given twice");
            }
        }
        std::set<std::pair<int, int>> edges;
        for (const game::LDPathJoint& j : level_.path_joints) {
            const std::string joint = "joint " + std::to_string(j.id);
            // Both ends are tested before the joint is given up, so one with two missing points
            // yields two findings.
            bool known = true;
            for (int id : {j.point_id01, j.point_id02}) {
                if (!points_.contains(id)) {
                    Report(joint + " names path point " + std::to_string(id) +
                           ", which does not exist");
                    known = false;
                }
            }
            if (!known) continue;
            if (j.point_id01 == j.point_id02) {
                Report(joint + " joins point " + std::to_string(j.point_id01) + " to itself");
                continue;
            }
            // The smaller id goes first, so a joint 5-3 and a joint 3-5 both become (3, 5) and the
            // second is found to be a repeat. The repeat still enters neighbours_, where it only
            // offers the search a point it has already seen.
            if (!edges
                     .emplace(std::min(j.point_id01, j.point_id02),
                              std::max(j.point_id01, j.point_id02))
                     .second) {
                Report(joint + " repeats the joint between points " + std::to_string(j.point_id01) +
                       " and " + std::to_string(j.point_id02));
            }
            // A joint can be walked both ways, so each end lists the other.
            neighbours_[j.point_id01].push_back(j.point_id02);
            neighbours_[j.point_id02].push_back(j.point_id01);
        }
    }

    void CheckObjects() {
        std::set<int> ids;
        for (const game::LDObject& o : level_.objects) {
            // Object types are stored as plain integers in the level record; the cast does not
            // check them, and a kind the game does not know is caught by the template test below.
            const auto type = static_cast<ObjectType>(o.type);
            if (!ids.insert(o.id).second)
                Report("object id " + std::to_string(o.id) + " is given twice");
            // Only reported here. CheckReach and FiremanPoints test the point again and pass over
            // such an object, so it does not cause further findings there.
            if (!points_.contains(o.object_pointId)) {
                Report(Obj(o) + " stands on path point " + std::to_string(o.object_pointId) +
                       ", which does not exist");
            }
            if (know_.hasTemplate && !know_.hasTemplate(type)) {
                Report(Obj(o) + ": the game has no template for " + Name(type));
            }
            CheckActions(o, type);
        }
    }

    // The row of a job: it must exist and name the units that do the job.
    void Job(const game::LDObject& o, ObjectType type, game::ActionType action,
             std::string_view what) {
        // Takes two steps: the type and action give a row name, and the name gives the cost row. A
        // gap in either has its own message. The type may differ from the object's own: a site
        // passes the building it becomes, an upgrade the next level.
        const Raw name = table_.getRawActType(type, action);
        if (name == Raw::ACT_NONE) {
            Report(Obj(o) + ": no action-table name for " + std::string(what) + " " + Name(type));
            return;
        }
        const auto row = table_.acts_costs().find(name);
        // Only reached when the row exists. The unit test needs the row's cost, so a missing row
        // gets one finding and not two.
        if (row == table_.acts_costs().end()) {
            Report(Obj(o) + ": the action table lacks " + game::ToString(name));
        } else if (!NamesUnits(row->second)) {
            Report(Obj(o) + ": " + game::ToString(name) + " names no unit to do the job");
        }
    }

    // A pile that gives nothing is still worth gathering when a goal of the level counts it.
    bool CountedByATask(ObjectType type) const {
        // Without the mapping no pile counts as a goal, so the "gives nothing" finding is then
        // made from the table alone.
        if (!know_.taskObject) return false;
        return std::any_of(
            level_.level_tasks.begin(), level_.level_tasks.end(), [&](const game::LDTask& t) {
                // The mapping returns an optional; an empty one equals no type, so tasks that
                // count a resource never match here.
                return know_.taskObject(static_cast<game::TaskType>(t.task_type)) == type;
            });
    }

    // A production row: a cycle that takes time and a product worth gathering.
    void Production(const game::LDObject& o, ObjectType type) {
        // Needs both a time row and a product row under the same name. If either is missing there
        // is nothing to compare and one finding covers it; with both present, the time and the
        // product are judged separately and can each be reported.
        const Raw name = table_.getRawActType(type, game::ActionType::Act_Res_Product);
        const auto time = table_.acts_time().find(name);
        const auto gives = table_.acts_gives().find(name);
        if (name == Raw::ACT_NONE || time == table_.acts_time().end() ||
            gives == table_.acts_gives().end()) {
            Report(Obj(o) + ": the action table lacks the production of " + Name(type));
            return;
        }
        if (time->second <= 0) Report(Obj(o) + ": " + game::ToString(name) + " has no cycle time");
        if (!GivesSomething(gives->second)) {
            Report(Obj(o) + ": " + game::ToString(name) + " produces nothing");
        }
    }

    void Upgrade(const game::LDObject& o, ObjectType type) {
        // Silent for a building that cannot go up: one outside the limits, at the top of its
        // family, or already at the level allowed. A level 1 mill under a limit of 1 stops here
        // because 1 < 2; under a limit of 2 the job is checked.
        const auto limit = LimitAndLevel(level_.start_condition, type);
        const ObjectType next = GC::GetUpgradeType(type);
        if (!limit || next == ObjectType::Obj_None || limit->first < limit->second + 1) return;
        // The upgrade row is looked up under the type being upgraded to, not the one standing
        // there.
        Job(o, next, game::ActionType::Act_Obj_Upgrade, "upgrading to");
    }

    // The first matching branch decides which rows of the action table the object needs. Several
    // branches ask for a job only when a parameter marks the object as broken or inactive; kinds
    // that match no branch have no row checked.
    void CheckActions(const game::LDObject& o, ObjectType type) {
        using AT = game::ActionType;
        if (GC::IsBuildingPlace(type)) {
            const auto building = SiteBuilding(o.additionalInfo_1);
            if (!building) {
                // Without a building there is no type to look up, so the check of this site ends
                // here.
                Report(Obj(o) + ": additionalInfo_1 = " + std::to_string(o.additionalInfo_1) +
                       " names no building");
                return;
            }
            Job(o, *building, AT::Act_Obj_Build, "building");
        } else if (IsUnitHouse(type)) {
            Upgrade(o, type);
        } else if (GC::IsProductionBuilding(type)) {
            Production(o, type);
            Upgrade(o, type);
        } else if (GC::IsFarm(type)) {
            Production(o, type);
            if (o.additionalInfo_1 == 1) Job(o, type, AT::Act_Obj_Upgrade, "restoring");
        } else if (GC::IsResource(type)) {
            Job(o, type, AT::Act_Res_Take, "gathering");
            const Raw name = table_.getRawActType(type, AT::Act_Res_Take);
            const auto gives = table_.acts_gives().find(name);
            // Any one of three things makes a pile worth gathering: a positive additionalInfo_3, a
            // goal that counts it, or a reward in the table. The finding needs all three to be
            // absent.
            if (o.additionalInfo_3 <= 0 && !CountedByATask(type) &&
                (gives == table_.acts_gives().end() || !GivesSomething(gives->second))) {
                Report(Obj(o) + ": gathering it gives nothing");
            }
        } else if (GC::IsObstacle(type)) {
            Job(o, type, AT::Act_Obst_Remove, "removing");
        } else if (GC::IsHall(type)) {
            CheckMarket(o);
        } else if (GC::IsWaterColumn(type) && o.additionalInfo_1 == 1) {
            Job(o, type, AT::Act_Obj_Build, "restoring");
        } else if (GC::IsPortal(type) && o.additionalInfo_1 == 1) {
            Job(o, type, AT::Act_Obj_Build, "activating");
        } else if (GC::IsCableway(type) && o.additionalInfo_2 != 1) {
            // The far station takes no taps: the near one's job restores the pair.
            Job(o, type, AT::Act_Obj_Build, "restoring");
        } else if (game::ChestProduct::IsChestKind(type)) {
            CheckChest(o, type);
        }
        if (NeedsWater(type) && !HasWell()) {
            Report(Obj(o) + " needs water from a well, and the level has no well");
        }
    }

    // A chest's products: each one given must name a pile, and opening it must give something.
    void CheckChest(const game::LDObject& o, ObjectType type) {
        using C = game::ChestProduct;
        // Only the last three digits tell whether a first product is given: 2005 leaves 5 and is
        // decoded, while 2000 leaves 0 and counts as no product. The whole number is handed to the
        // decoder.
        const bool first = o.additionalInfo_2 % 1000 > 0;
        const bool firstMade = first && C::DecodeFirstProduct(o.additionalInfo_2).has_value();
        const bool second = o.additionalInfo_3 > 0;
        const bool secondMade = second && C::DecodeSecondProduct(type, o.additionalInfo_3);
        // A product that was given but cannot be decoded is reported by itself. If nothing else
        // decodes either, the "gives nothing" finding follows, so one wrong code can produce two
        // lines.
        if (first && !firstMade) {
            Report(Obj(o) + ": the first product additionalInfo_2 = " +
                   std::to_string(o.additionalInfo_2) + " names no pile");
        }
        if (second && !secondMade) {
            Report(Obj(o) + ": the second product additionalInfo_3 = " +
                   std::to_string(o.additionalInfo_3) + " names no pile");
        }
        if (!firstMade && !secondMade) Report(Obj(o) + ": opening it gives nothing");
        // These kinds are priced by the rules themselves, by their parameters.
        if (GC::IsChestProduct(type) || GC::IsChestPond13(type) || GC::IsHidingPlace(type) ||
            GC::IsMechanism(type)) {
            return;
        }
        Job(o, type, game::ActionType::Acr_Obj_Enable, "opening");
    }

    // The kinds with a stage that a fireman waters with water fetched from a well.
    static bool NeedsWater(ObjectType t) {
        return GC::IsGardenTree(t) || t == ObjectType::Obj_uniqobjquest_q10 || GC::IsMagicTree(t) ||
               GC::IsNimbusTree(t) || GC::IsQuest_tables(t) || GC::IsObst_gapr(t) ||
               GC::IsBarn(t) || GC::IsJackLantern(t) || GC::IsChristmasTree(t) ||
               GC::IsChristmasBall(t) || GC::IsObj_uniqobjquest_q1(t) ||
               GC::IsObj_BridgeBurning01(t) || GC::IsObj_BridgeBurning02(t);
    }
    // Asks only whether a well is placed at all. Whether it can be mended and reached is judged in
    // CheckWells.
    bool HasWell() const {
        return std::any_of(level_.objects.begin(), level_.objects.end(), [](const auto& o) {
            return GC::IsWaterColumn(static_cast<ObjectType>(o.type));
        });
    }

    // The market's recipe: a resource slot times 1000 plus an amount, on either side.
    void CheckMarket(const game::LDObject& o) {
        for (const auto& [side, value] :
             {std::pair<std::string_view, int>{"pays", o.additionalInfo_1},
              std::pair<std::string_view, int>{"gives", o.additionalInfo_2}}) {
            // 2050 means slot 2 and an amount of 50. A value of 2000 has a proper slot but an
            // amount of 0, so it is reported as paying or giving nothing.
            const int slot = value / 1000;
            // The sign is tested on the value itself: integer division turns -500 / 1000 into 0,
            // which would pass for slot 0.
            if (value < 0 || slot >= game::kResourceSlots ||
                game::ResourcesAmount::IsWorkerSlot(slot)) {
                Report(Obj(o) + ": the market " + std::string(side) + " slot " +
                       std::to_string(slot) + ", which is no resource");
            } else if (value % 1000 == 0) {
                Report(Obj(o) + ": the market " + std::string(side) + " nothing");
            }
        }
    }

    void CheckTasks() {
        const auto& tasks = level_.level_tasks;
        if (tasks.empty()) Report("the level has no task, so it cannot be won");
        // The tasks beyond the limit are still checked one by one below.
        if (static_cast<int>(tasks.size()) > kMaxTasks) {
            Report("the level lists " + std::to_string(tasks.size()) + " tasks; only " +
                   std::to_string(kMaxTasks) + " are counted");
        }
        const auto& items = level_.level_uniqresources;
        if (static_cast<int>(items.size()) > kMaxUniqueItems) {
            Report("the level lists " + std::to_string(items.size()) + " unique items; only " +
                   std::to_string(kMaxUniqueItems) + " are used");
        }
        for (size_t k = 0; k < tasks.size(); ++k) {
            const auto task = static_cast<game::TaskType>(tasks[k].task_type);
            const std::string name =
                "task " + std::to_string(k + 1) + " (" + game::ToString(task) + ")";
            // MAX is refused even though it is a member of the enumeration. The loop moves on at
            // once, because the later tests only make sense for a real goal.
            if (!game::IsDefined(task) || task == game::TaskType::MAX) {
                Report(name + " is no task type");
                continue;
            }
            if (tasks[k].task_amount <= 0) Report(name + " asks for nothing");
            // A gathering goal counts the stock, and a goal once met stays met: one the start
            // stock already meets is done before the level begins and shows as 0.
            if (const auto stock = StartStock(task);
                stock && tasks[k].task_amount > 0 && *stock >= tasks[k].task_amount) {
                // Food 60 at the start against a goal of 50 is reported, and so is exactly 50.
                // Goals of 0 or less are kept out, as the line above has already reported them.
                Report(name + " is met by the start stock (" + std::to_string(*stock) + " of " +
                       std::to_string(tasks[k].task_amount) + ")");
            }
            // The known reasons are asked first and the mapping only when none applies, so a goal
            // that cannot advance gets one finding, with the more precise text.
            if (const auto why = NeverAdvances(task)) {
                Report(name + " never advances: " + *why);
            } else if (know_.taskHasMapping && !know_.taskHasMapping(task)) {
                Report(name + " has no mapping: it never advances");
            }
            // build_mill03 gives a level 3 mill. With a start limit of 2 the pair is (2, 3), and 2
            // < 3 is reported; tasks that build nothing, or a type without a limit, have no pair
            // and pass.
            const auto built = BuiltByTask(task);
            const auto limit = built ? LimitAndLevel(level_.start_condition, *built) : std::nullopt;
            if (limit && limit->first < limit->second) {
                Report(name + " asks for a level the start condition does not allow (" +
                       std::to_string(limit->first) + ")");
            }
        }
    }

    // What the level starts with of the resource a gathering goal counts; none for other goals.
    std::optional<int> StartStock(game::TaskType task) const {
        const auto& start = level_.start_condition;
        // Only the four goals that count a stocked resource have a start value. Others return
        // none, which keeps them out of the "met by the start stock" test.
        switch (task) {
            case game::TaskType::gather_food:
                return start.food;
            case game::TaskType::gather_wood:
                return start.wood;
            case game::TaskType::gather_stone:
                return start.stone;
            case game::TaskType::gather_gem:
                return start.gem;
            default:
                return std::nullopt;
        }
    }

    // The goals that no play can move on, with the reason.
    std::optional<std::string> NeverAdvances(game::TaskType task) const {
        using T = game::TaskType;
        const std::string_view name = game::EnumName(task);
        // Matched by the beginning of the name, so each numbered variant of the chest goal is
        // covered without a case of its own.
        if (name.starts_with("open_chest")) return "opening a chest raises no event";
        switch (task) {
            case T::build_tables:
                return "the tables never complete";
            case T::build_uniqobjquest_q2:
                return "the quest changes its type before it is done";
            case T::build_uniqobjquest_q21:
                return "the quest has no job";
            case T::build_artefact:
                return "an artefact is collected by a tap, with no stage";
            case T::build_heaven_forge:
                // With number 0 the level is unknown, so the rule tied to level 10 is not applied
                // and the goal passes.
                if (number_ != 0 && number_ != 10) {
                    return "the heaven forge is a market on every level but 10";
                }
                return std::nullopt;
            case T::remove_gremlins:
                if (!know_.trophies) return "gremlins are only counted while trophies are on";
                return std::nullopt;
            case T::move_big_stone:
            case T::feed_fire:
            case T::plant_tree01:
            case T::plant_tree02:
            case T::plant_tree03:
            case T::plant_tree04:
            case T::plant_tree05:
            case T::plant_tree06:
            case T::plant_tree07:
            case T::restore_lotus:
            case T::plant_big_tree:
            case T::turn_on_scene:
            case T::gather_table:
            case T::remove_table:
                return "nothing the game counts is mapped to it";
            default:
                return std::nullopt;
        }
    }

    void CheckStars() {
        const game::LDEndCondition& e = level_.end_condition;
        // The limits are times, so fewer seconds earn more stars. 60, 90 and 120 pass; 90, 90 and
        // 120 fail, because equal limits would leave no time at which exactly two stars are
        // earned.
        if (!(0 < e.end_condition_amount03 && e.end_condition_amount03 < e.end_condition_amount02 &&
              e.end_condition_amount02 < e.end_condition_amount01)) {
            Report("star limits are not ordered 0 < three stars < two stars < one star (" +
                   std::to_string(e.end_condition_amount03) + ", " +
                   std::to_string(e.end_condition_amount02) + ", " +
                   std::to_string(e.end_condition_amount01) + ")");
        }
        const int delta = know_.hardDelta;
        for (const auto& [stars, limit] :
             {std::pair<const char*, int>{"three-star", e.end_condition_amount03},
              std::pair<const char*, int>{"two-star", e.end_condition_amount02},
              std::pair<const char*, int>{"one-star", e.end_condition_amount01}}) {
            // A limit of 30 s with an allowance of 30 s leaves 0 s on hard, so equality is
            // reported too. Limits of 0 or less are left to the ordering test above, and a delta
            // of 0 turns this test off.
            if (limit > 0 && delta > 0 && limit <= delta) {
                Report(std::string("the ") + stars + " limit " + std::to_string(limit) +
                       " s is not above the hard difficulty's allowance of " +
                       std::to_string(delta) + " s");
            }
        }
        if (e.end_condition_total > e.end_condition_amount01) {
            Report("end_condition_total " + std::to_string(e.end_condition_total) +
                   " raises the one-star limit " + std::to_string(e.end_condition_amount01));
        }
    }

    void CheckIncidents() {
        const game::LDStartCondition& start = level_.start_condition;
        // The interval is judged only when the incident is switched on, so unused times in a level
        // file cause no finding. The same test serves breakdowns and diseases, each with its own
        // pair of times.
        const auto check = [this](int enabled, float min, float max, const char* incidents) {
            if (enabled > 0 && !game::IsIncidentInterval(min, max)) {
                Report(std::string(incidents) + " come between " + Seconds(min) + " and " +
                       Seconds(max) + " seconds, which is no interval");
            }
        };
        check(start.crashbuildenabled, start.crash_minTime, start.crash_maxTime, "breakdowns");
        check(start.diseaseEnabled, start.disease_minTime, start.disease_maxTime, "diseases");
    }
    // The stream writes 2.5 as "2.5", where std::to_string would write "2.500000".
    static std::string Seconds(float s) {
        std::ostringstream text;
        text << s;
        return text.str();
    }

    void CheckOthers() {
        for (const game::LDEnvObject& env : level_.env_objects) {
            if (!game::IsDefined(static_cast<game::EnvironmentType>(env.type))) {
                Report("scenery " + std::to_string(env.id) + " has unknown kind " +
                       std::to_string(env.type));
            }
        }
        for (int boost : level_.start_condition.availableBoosts) {
            if (boost < 1 || boost > 3)
                Report("boost " + std::to_string(boost) + " does not exist");
        }
        // Gathered once before the loop, because each enemy may wait for several objects to be
        // removed.
        std::set<int> objectIds;
        for (const game::LDObject& o : level_.objects) objectIds.insert(o.id);
        for (const game::LDEnemyInfo& enemy : level_.enemies) {
            const std::string name = "enemy " + std::to_string(enemy.id);
            for (const auto& p : enemy.path.points) {
                // Reported for each unknown point on the path. CheckEnemy then works with the
                // known points alone.
                if (!points_.contains(p.globalPathPoint_id)) {
                    Report(name + " walks to path point " + std::to_string(p.globalPathPoint_id) +
                           ", which does not exist");
                }
            }
            for (const auto& gone : enemy.conditions.objectsToRemove) {
                if (!objectIds.contains(gone.obj_id)) {
                    Report(name + " waits for object " + std::to_string(gone.obj_id) +
                           ", which does not exist");
                }
            }
            CheckEnemy(enemy, name);
        }
    }

    // What an enemy's walk needs: a kind the game sends, two points to walk between, legs that
    // can be walked, and for a bear cub its mother at the end.
    void CheckEnemy(const game::LDEnemyInfo& enemy, const std::string& name) {
        const auto type = static_cast<ObjectType>(enemy.objectType);
        if (type != ObjectType::kObject_Enemy_Gremlin && type != ObjectType::kObject_Enemy_Chest &&
            type != ObjectType::kObject_Enemy_Bearsmall) {
            // The return skips the walking tests, so an enemy of a wrong kind gets this one
            // finding besides those about its points and objects.
            Report(name + " is of kind " + std::to_string(enemy.objectType) +
                   ", which the game never sends");
            return;
        }
        // The walk without its unknown points, which the caller has reported. A path 4, 99, 7 with
        // 99 missing becomes 4, 7, and the leg from 4 to 7 is tested.
        std::vector<int> route;
        for (const auto& p : enemy.path.points) {
            if (points_.contains(p.globalPathPoint_id)) route.push_back(p.globalPathPoint_id);
        }
        if (route.size() < 2) {
            Report(name + " has fewer than two path points to walk between; it never moves");
        }
        for (std::size_t k = 1; k < route.size(); ++k) {
            // The same point twice in a row is a leg of no length, with nothing to walk.
            if (route[k] == route[k - 1]) continue;
            // A leg is searched with piles closed, except at its end: an enemy may walk up to a
            // pile but not through one on the way.
            if (!Reachable({route[k - 1]}, false, route[k]).contains(route[k])) {
                Report(name + " cannot walk from path point " + std::to_string(route[k - 1]) +
                       " to " + std::to_string(route[k]));
            }
        }
        // On level 25 the cub leads the caged wizard away and needs no mother.
        if (type == ObjectType::kObject_Enemy_Bearsmall && number_ != 25) {
            // The mother is looked for among the objects only, as the enemy list holds just the
            // walkers. One is enough for any number of cubs.
            const bool mother = std::any_of(
                level_.objects.begin(), level_.objects.end(), [](const game::LDObject& o) {
                    return static_cast<ObjectType>(o.type) == ObjectType::Obj_uniqobjquest_q3;
                });
            if (!mother) Report(name + " is a bear cub, but the level has no mother for it");
        }
    }

    // A point a unit walks through must be free; piles (and the product that lands on a
    // production building's point) close it. Obstacles close it too, but those are there to be
    // removed, so they do not count here.
    bool HoldsPile(int point) const {
        // Goes through all objects, since several may share a point and one that closes it is
        // enough.
        for (const game::LDObject& o : level_.objects) {
            if (o.object_pointId != point) continue;
            const auto t = static_cast<ObjectType>(o.type);
            if (GC::IsResource(t) || GC::IsProductionBuilding(t)) return true;
            if (GC::IsBuildingPlace(t)) {
                // A site counts like the building it will become, so a route past a future mill is
                // treated as closed from the start.
                const auto b = SiteBuilding(o.additionalInfo_1);
                if (b && GC::IsProductionBuilding(*b)) return true;
            }
        }
        return false;
    }

    // A breadth-first search from all the start points at once. A closed point is entered in seen
    // but not searched further: with joints 1-2-3 and a pile on 2, a search from 1 yields 1 and 2
    // but not 3. The start points are opened whatever stands on them.
    std::set<int> Reachable(const std::set<int>& from, bool throughPiles, int target) const {
        std::set<int> seen(from.begin(), from.end());
        std::queue<int> open;
        for (int p : from) open.push(p);
        while (!open.empty()) {
            const int p = open.front();
            open.pop();
            const auto it = neighbours_.find(p);
            // A point without joints has no entry in neighbours_, so there is nothing to follow
            // from it.
            if (it == neighbours_.end()) continue;
            for (int n : it->second) {
                if (seen.contains(n)) continue;
                seen.insert(n);
                // The target is opened even when it holds a pile, so the result can include points
                // behind it. Callers that keep piles closed therefore look only at the target in
                // the result.
                if (n == target || throughPiles || !HoldsPile(n)) open.push(n);
            }
        }
        return seen;
    }

    void CheckReach() {
        // Houses on unknown points are left out, so a level whose houses all stand on such points
        // is reported as having none.
        std::set<int> houses;
        for (const game::LDObject& o : level_.objects) {
            if (IsUnitHouse(static_cast<ObjectType>(o.type)) &&
                points_.contains(o.object_pointId)) {
                houses.insert(o.object_pointId);
            }
        }
        if (houses.empty()) {
            Report("the level has no house, so no unit can work");
            // Without a starting point each object would be reported as unconnected; the one
            // finding above says it all.
            return;
        }
        // With piles open a single search answers for all objects. The target plays no part then,
        // hence the -1.
        const std::set<int> connected = Reachable(houses, true, -1);
        for (const game::LDObject& o : level_.objects) {
            if (!points_.contains(o.object_pointId)) continue;
            if (!connected.contains(o.object_pointId)) {
                // The joints are judged first and the piles second, so an object gets one of the
                // two findings. The second search is run anew for each object because the target
                // is handled specially.
                Report(Obj(o) + " is not connected to any house");
            } else if (!Reachable(houses, false, o.object_pointId).contains(o.object_pointId)) {
                Report(Obj(o) + " can only be reached past a pile or a production building");
            }
        }
    }

    // Where firemen live or will: their houses and the sites that build one.
    std::set<int> FiremanPoints() const {
        std::set<int> points;
        for (const game::LDObject& o : level_.objects) {
            const auto t = static_cast<ObjectType>(o.type);
            // SiteBuilding is tested before it is dereferenced; a site with an unknown code has no
            // building and is not counted.
            const bool site = GC::IsBuildingPlace(t) && SiteBuilding(o.additionalInfo_1) &&
                              GC::IsFiremanHouse(*SiteBuilding(o.additionalInfo_1));
            if ((GC::IsFiremanHouse(t) || site) && points_.contains(o.object_pointId)) {
                points.insert(o.object_pointId);
            }
        }
        return points;
    }

    // A water job needs a well, and a fireman who can walk to it (past obstacles, which are
    // there to be removed, but not through piles).
    void CheckWells() {
        // Three facts are gathered in one pass: the objects that need water, whether there is any
        // well, and the points of the wells that can give water. The tests after the loop go from
        // the coarsest problem to the finest.
        std::vector<const game::LDObject*> thirsty;
        std::vector<int> wells;
        bool anyWell = false;
        bool mendable = false;
        for (const game::LDObject& o : level_.objects) {
            const auto t = static_cast<ObjectType>(o.type);
            if (NeedsWater(t)) thirsty.push_back(&o);
            // A well on an unknown path point is treated as absent, since nobody could walk to it.
            if (!GC::IsWaterColumn(t) || !points_.contains(o.object_pointId)) continue;
            anyWell = true;
            // A broken well gives water once its build job mends it.
            if (o.additionalInfo_1 == 1 && !HasRow(t, game::ActionType::Act_Obj_Build)) continue;
            mendable = true;
            wells.push_back(o.object_pointId);
        }
        // Wells are only judged when something needs them; a broken or remote well in another
        // level is no finding.
        if (thirsty.empty()) return;
        if (!anyWell) {
            for (const game::LDObject* o : thirsty) {
                // Here each thirsty object is named, while the findings further down name only the
                // first, because the trouble lies with the wells.
                Report(Obj(*o) + " needs water, but the level has no well");
            }
            return;
        }
        if (!mendable) {
            Report(Obj(*thirsty.front()) + " needs water, but every well is broken for good");
            return;
        }
        // Level 27's wells start empty; only a mechanism chest fills them.
        const bool mechanism = std::any_of(
            level_.objects.begin(), level_.objects.end(),
            [](const auto& o) { return GC::IsMechanism(static_cast<ObjectType>(o.type)); });
        // Does not end the method: whether a fireman can reach a well is a separate question and
        // is still answered.
        if (number_ == 27 && !mechanism) {
            Report(
                Obj(*thirsty.front()) +
                " needs water, but the wells start empty here and no mechanism chest fills them");
        }
        const std::set<int> firemen = FiremanPoints();
        // One well that one fireman house can reach is enough. Without any fireman house the test
        // fails for each well, which gives the same finding.
        const bool reached = std::any_of(wells.begin(), wells.end(), [&](int well) {
            return !firemen.empty() && Reachable(firemen, false, well).contains(well);
        });
        if (!reached) {
            Report(Obj(*thirsty.front()) + " needs water, but no fireman house reaches a well");
        }
    }

    bool HasRow(ObjectType type, game::ActionType action) const {
        // Asks the same table as Job but reports nothing and does not look at who does the job, so
        // it can be used as a plain condition.
        const Raw name = table_.getRawActType(type, action);
        return name != Raw::ACT_NONE && table_.acts_costs().contains(name);
    }

    // Portals pair by both parameters, cableway stations by the first (one of the two is the
    // far station, additionalInfo_2 = 1); one left over never carries anyone. A guardian (bees,
    // ifrit, geese) leaves when the landmark with its additionalInfo_2 (beehive, lamp, barn) is
    // restored.
    void CheckPairs() {
        // Portals with the same two parameters belong together. The map keeps each group in file
        // order, so the last entry is the one reported when the group is odd.
        std::map<std::pair<int, int>, std::vector<const game::LDObject*>> portals;
        std::map<int, std::vector<const game::LDObject*>> stations;
        for (const game::LDObject& o : level_.objects) {
            const auto t = static_cast<ObjectType>(o.type);
            if (GC::IsPortal(t)) portals[{o.additionalInfo_1, o.additionalInfo_2}].push_back(&o);
            if (GC::IsCableway(t)) stations[o.additionalInfo_1].push_back(&o);
        }
        // Groups of two, four and so on pass; a group of three is reported once, for its last
        // portal.
        for (const auto& [key, list] : portals) {
            if (list.size() % 2 == 1) Report(Obj(*list.back()) + " is a portal without a partner");
        }
        for (const auto& [key, list] : stations) {
            if (list.size() % 2 == 1) {
                Report(Obj(*list.back()) + " is a cableway station without a partner");
                // An odd group cannot be half near and half far, so the count below is made for
                // even groups only.
                continue;
            }
            const auto far = std::count_if(list.begin(), list.end(), [](const game::LDObject* o) {
                return o->additionalInfo_2 == 1;
            });
            // Exactly half must be far stations: of two stations one, of four stations two. Two
            // near ones or two far ones with the same number are reported.
            if (far * 2 != static_cast<std::ptrdiff_t>(list.size())) {
                Report(Obj(*list.front()) + ": of the cableway stations with additionalInfo_1 = " +
                       std::to_string(key) + ", " + std::to_string(far) + " of " +
                       std::to_string(list.size()) + " are far stations (additionalInfo_2 = 1)");
            }
        }
        for (const auto& [key, list] : portals) {
            // The second half of the key is the colour, so one finding stands for all portals of
            // the group.
            if (key.second < 0 || key.second > 2) {
                Report(Obj(*list.front()) + ": portal colour additionalInfo_2 = " +
                       std::to_string(key.second) + " is none of 0, 1, 2");
            }
        }
        struct Guarded {
            ObjectType landmark;
            ObjectType guardian;
        };
        static constexpr Guarded kGuarded[] = {{ObjectType::Obj_Behives, ObjectType::Obst_Bees},
                                               {ObjectType::Obj_MagicLamp, ObjectType::Obst_Ifrit},
                                               {ObjectType::Obj_Barn, ObjectType::Obst_Geese}};
        // A landmark may stand alone; a guardian without its landmark is never sent off.
        for (const Guarded& g : kGuarded) {
            std::set<int> landmarks;
            for (const game::LDObject& o : level_.objects) {
                // The landmarks' numbers are gathered first, so a guardian finds its landmark
                // whatever order they have in the file. Several guardians may share one landmark.
                if (o.type == static_cast<int>(g.landmark)) landmarks.insert(o.additionalInfo_2);
            }
            for (const game::LDObject& o : level_.objects) {
                if (o.type == static_cast<int>(g.guardian) &&
                    !landmarks.contains(o.additionalInfo_2)) {
                    Report(Obj(o) + " guards no " + Name(g.landmark) + " with additionalInfo_2 = " +
                           std::to_string(o.additionalInfo_2) + ", so it is never sent off");
                }
            }
        }
    }

    // Quests that only another object of the level moves on: without it they never finish.
    void CheckQuests() {
        using O = ObjectType;
        // Reading a kind that was never counted through operator[] gives 0, which is just what the
        // tests below need.
        std::map<ObjectType, int> count;
        int pipes = 0;
        for (const game::LDObject& o : level_.objects) {
            const auto t = static_cast<ObjectType>(o.type);
            ++count[t];
            // Counted apart from the map because IsPipe is a test on the kind, not a single type
            // to look up.
            if (GC::IsPipe(t)) ++pipes;
        }
        for (const game::LDEnemyInfo& enemy : level_.enemies) {
            // Enemies are added to the same counts, since a quest may wait for a walker from the
            // enemy list as well as for a placed object.
            ++count[static_cast<ObjectType>(enemy.objectType)];
        }
        // A site that will become the laboratory is as good as a finished one; 25 is the code
        // SiteBuilding gives for it.
        const bool lab = count[O::Obj_AlchemyLab] > 0 ||
                         std::any_of(level_.objects.begin(), level_.objects.end(), [](auto& o) {
                             return GC::IsBuildingPlace(static_cast<ObjectType>(o.type)) &&
                                    o.additionalInfo_1 == 25;
                         });
        // The cub may come as a walking enemy or stand among the objects as Obst_Bearsmall; either
        // satisfies the quests that wait for one.
        const bool cub = count[O::kObject_Enemy_Bearsmall] > 0 || count[O::Obst_Bearsmall] > 0;
        // Reports only when the partner is absent, so each case below states its condition for
        // being finished.
        auto needs = [this](const game::LDObject& o, bool present, const std::string& partner) {
            if (!present) Report(Obj(o) + " waits for " + partner + ", and the level has none");
        };
        for (const game::LDObject& o : level_.objects) {
            switch (static_cast<ObjectType>(o.type)) {
                case O::Obj_uniqobjquest_q3:
                case O::Obj_uniqobjquest_q7:
                    needs(o, cub, "a bear cub");
                    break;
                case O::Obj_uniqobjquest_q6:
                    needs(o, count[O::Obj_chest08_mechanism] > 0, "a mechanism chest");
                    break;
                case O::Obj_uniqobjquest_q8:
                    // A fountain without a pipe number is repaired when it is placed, but not
                    // on level 24.
                    if (o.additionalInfo_3 % 1000 != 0 || number_ == 24) {
                        // Only the remainder counts as the pipe number: additionalInfo_3 = 3000
                        // leaves 0 and skips this test, except on level 24, while 3002 leaves 2
                        // and needs a pipe chest.
                        needs(o, pipes > 0, "a pipe chest");
                    }
                    break;
                // This quest and Obj_uniqobjquest_q16 need each other, so either one placed alone
                // is reported.
                case O::Obj_uniqobjquest_q9:
                    needs(o, count[O::Obj_uniqobjquest_q16] > 0, "Obj_uniqobjquest_q16");
                    break;
                case O::Obj_uniqobjquest_q16:
                    needs(o, count[O::Obj_uniqobjquest_q9] > 0, "Obj_uniqobjquest_q9");
                    break;
                case O::Obj_uniqobjquest_q19:
                    needs(o, lab, "an alchemy laboratory");
                    break;
                case O::Obj_uniqobjquest_q22:
                    needs(o, count[O::Obj_uniqobjquest_q23] > 0, "Obj_uniqobjquest_q23");
                    // Tested apart from the partner quest, so a level lacking both gets two
                    // findings. Two pipe chests are reported, three or more pass.
                    if (pipes < 3) {
                        Report(Obj(o) + " waits for three valves, and the level has " +
                               std::to_string(pipes) + " pipe chests");
                    }
                    break;
                case O::Obj_uniqobjquest_q23:
                    needs(o, count[O::Obj_uniqobjquest_q22] > 0, "Obj_uniqobjquest_q22");
                    break;
                // A one-way need: this quest requires Obj_uniqobjquest_q23, but that one does not
                // ask for this.
                case O::Obj_uniqobjquest_q24:
                    needs(o, count[O::Obj_uniqobjquest_q23] > 0, "Obj_uniqobjquest_q23");
                    break;
                default:
                    break;
            }
        }
    }

    // The same three kinds that CheckEnemy accepts in the enemy list. A new walking enemy has to
    // be added in both places.
    static bool IsEnemyKind(ObjectType t) {
        return t == ObjectType::kObject_Enemy_Gremlin || t == ObjectType::kObject_Enemy_Chest ||
               t == ObjectType::kObject_Enemy_Bearsmall;
    }

    // Enemies walk from the level's enemy list; placed among the objects they stand still.
    void CheckEnemiesAmongObjects() {
        for (const game::LDObject& o : level_.objects) {
            if (IsEnemyKind(static_cast<ObjectType>(o.type))) {
                Report(Obj(o) + " is an enemy: enemies belong in the enemies list");
            }
        }
    }

    // A gremlin takes only the four plain piles, and only a fireman drives it off.
    void CheckGremlins() {
        static constexpr ObjectType kTaken[] = {ObjectType::Res_Food, ObjectType::Res_Wood,
                                                ObjectType::Res_Stone, ObjectType::Res_Gem};
        // Worked out once before the loop, as the fireman houses are the same for all gremlins.
        const std::set<int> firemen = FiremanPoints();
        for (const game::LDEnemyInfo& enemy : level_.enemies) {
            if (enemy.objectType != static_cast<int>(ObjectType::kObject_Enemy_Gremlin)) continue;
            const std::string name = "enemy " + std::to_string(enemy.id);
            bool reached = false;
            for (const auto& p : enemy.path.points) {
                if (!points_.contains(p.globalPathPoint_id)) continue;
                // One reachable point of the path is enough, because the gremlin passes there.
                // Once reached is true, the search is no longer run for later points.
                reached =
                    reached || (!firemen.empty() && Reachable(firemen, false, p.globalPathPoint_id)
                                                        .contains(p.globalPathPoint_id));
                for (const game::LDObject& o : level_.objects) {
                    const auto t = static_cast<ObjectType>(o.type);
                    if (o.object_pointId != p.globalPathPoint_id || !GC::IsResource(t)) continue;
                    // The kind must equal one of the four. Another pile that IsResource accepts is
                    // reported, since the walk to it would be for nothing.
                    if (std::find(std::begin(kTaken), std::end(kTaken), t) == std::end(kTaken)) {
                        Report(name + " (a gremlin) walks to " + Obj(o) +
                               ", which gremlins never take: they steal only Res_Food, Res_Wood, "
                               "Res_Stone and Res_Gem");
                    }
                }
            }
            if (!reached) Report(name + " (a gremlin) is out of reach of every fireman house");
        }
    }

    bool AnyObject(const std::function<bool(const game::LDObject&)>& matches) const {
        return std::any_of(level_.objects.begin(), level_.objects.end(), matches);
    }
    bool PlacedOrSite(const std::function<bool(ObjectType)>& kind) const {
        // Tests the object's own kind first and then the building its site becomes, so a level
        // that only offers the site still passes.
        return AnyObject([&](const game::LDObject& o) {
            const auto t = static_cast<ObjectType>(o.type);
            if (kind(t)) return true;
            const auto built =
                GC::IsBuildingPlace(t) ? SiteBuilding(o.additionalInfo_1) : std::nullopt;
            return built && kind(*built);
        });
    }

    // Breakdowns need a production building to break, and a standing workshop stops them all;
    // diseases need a family of two units to pick from and a healer to cure them.
    void CheckBreakdownsAndDiseases() {
        const game::LDStartCondition& start = level_.start_condition;
        if (start.crashbuildenabled > 0) {
            // Sites count, because a building the player puts up later can break down as well.
            if (!PlacedOrSite([](ObjectType t) { return GC::IsProductionBuilding(t); })) {
                Report("breakdowns are on, but the level has no production building to break");
            }
            for (const game::LDObject& o : level_.objects) {
                // Only a placed workshop is reported; a site for one is fine, since breakdowns can
                // come until it is built.
                if (o.type == static_cast<int>(ObjectType::Obj_WorkshopHouse01)) {
                    Report(Obj(o) + " stands from the start, so no breakdown ever comes");
                }
            }
        }
        if (start.diseaseEnabled > 0) {
            std::map<int, int> family;  // units by family, named by its first house type
            for (const game::LDObject& o : level_.objects) {
                auto t = static_cast<ObjectType>(o.type);
                if (GC::IsBuildingPlace(t)) {
                    const auto built = SiteBuilding(o.additionalInfo_1);
                    if (!built) continue;
                    t = *built;
                }
                // Both have a limit in LimitAndLevel, so they have to be taken out by name to keep
                // them from being counted as families.
                if (GC::IsHealerHouse(t) || GC::IsWorkshopHouse(t)) continue;
                const auto limit = LimitAndLevel(start, t);
                if (!limit || !IsUnitHouse(t)) continue;
                // The key is the family's first type and the level is taken as the number of
                // units. Type 7 of the family starting at 6 has level 2: the key is 7 - 2 + 1 = 6,
                // and 2 units are added. One level 2 house or two level 1 houses of a family reach
                // the two units needed.
                family[static_cast<int>(t) - limit->second + 1] += limit->second;
            }
            const bool pair = std::any_of(family.begin(), family.end(),
                                          [](const auto& f) { return f.second >= 2; });
            if (!pair) {
                Report("diseases are on, but no family of houses has two units to fall ill");
            }
            if (!PlacedOrSite([](ObjectType t) { return GC::IsHealerHouse(t); })) {
                Report("diseases are on, but the level has no healer house");
            }
        }
    }

    // One artefact a level, shown once: the switch and the showing time must be set, and its
    // slot must be one of the artefact window's.
    void CheckArtefact() {
        const game::LDStartCondition& start = level_.start_condition;
        // Kept in file order, because the first one is the artefact the level shows.
        std::vector<const game::LDObject*> artefacts;
        for (const game::LDObject& o : level_.objects) {
            if (o.type == static_cast<int>(ObjectType::Obj_artefact)) artefacts.push_back(&o);
        }
        if (artefacts.empty()) {
            // The switch and the object must agree in both directions: this side reports a switch
            // without an object, and the lines below an object without the switch.
            if (start.artefactEnabled > 0) {
                Report("artefactEnabled is set, but the level has no Obj_artefact");
            }
            return;
        }
        const game::LDObject& first = *artefacts.front();
        if (artefacts.size() > 1) {
            Report("the level has " + std::to_string(artefacts.size()) +
                   " Obj_artefact objects; only the first is ever shown");
        }
        if (start.artefactEnabled <= 0) Report(Obj(first) + ": artefactEnabled is not set");
        if (start.showArtefact_Time <= 0) Report(Obj(first) + ": showArtefact_Time is not set");
        // Tested for each artefact, not just the first, so a wrong slot is found even on a surplus
        // one.
        for (const game::LDObject* a : artefacts) {
            if (a->additionalInfo_1 < 1 || a->additionalInfo_1 > kArtefactSlots) {
                Report(Obj(*a) +
                       ": artefact slot additionalInfo_1 = " + std::to_string(a->additionalInfo_1) +
                       " is not 1 to " + std::to_string(kArtefactSlots));
            }
        }
    }

    const game::LDLevel& level_;
    game::ObjectsDataManager& table_;
    const Knowledge& know_;
    // 0 means an unknown level. The rules for levels 10, 24, 25 and 27 compare against it, so 0
    // never equals one of them.
    const int number_;
    // The first record of each id. The pointers lead into level_, which is held by reference and
    // not copied.
    std::map<int, const game::LDPathPoint*> points_;
    // Lists the points one joint away, in both directions. It holds only ids that are also in
    // points_.
    std::map<int, std::vector<int>> neighbours_;
    std::vector<std::string> problems_;
};

}  // namespace detail

// The findings for a parsed level; `table` must hold the action table the level is played with,
// and `number` is the level's number in the game (0 for a file that is none of its levels).
inline std::vector<std::string> CheckLevel(const game::LDLevel& level,
                                           game::ObjectsDataManager& table,
                                           const Knowledge& know = {}, int number = 0) {
    // The checker lives for this one expression; its findings are moved out before it is
    // destroyed.
    return detail::Checker(level, table, know, number).Run();
}

// The same for a level file's text; what the parser itself drops or refuses comes first.
inline std::vector<std::string> CheckLevelText(std::string_view text,
                                               game::ObjectsDataManager& table,
                                               const Knowledge& know = {}, int number = 0) {
    std::vector<std::string> problems;
    std::optional<game::LDLevel> level;
    {
        // Catches the parser's log lines so they become findings. The block ends before CheckLevel
        // runs, so only what was logged while parsing is collected.
        engine::LogCapture capture;
        level = game::ParseLevelRecord(text);
        for (const engine::LogEntry& entry : capture.Entries()) {
            // Plain messages are passed over; entries of any other level are taken as problems, in
            // the order they were logged.
            if (entry.level != engine::LogLevel::Message) problems.push_back(entry.text);
        }
    }
    // A text that yields no level cannot be checked further, so the caller gets the parser's lines
    // alone.
    if (!level) return problems;
    for (std::string& p : CheckLevel(*level, table, know, number)) problems.push_back(std::move(p));
    return problems;
}

// The slot of the level's artefact (the first Obj_artefact's additionalInfo_1); none without one.
inline std::optional<int> ArtefactSlot(const game::LDLevel& level) {
    // The first artefact wins, as in CheckArtefact, and its slot is returned without a range
    // check.
    for (const game::LDObject& o : level.objects) {
        if (o.type == static_cast<int>(game::ObjectType::Obj_artefact)) return o.additionalInfo_1;
    }
    return std::nullopt;
}
inline std::optional<int> ArtefactSlotOfText(std::string_view text) {
    // Keeps the parser's messages out of the log; a text that does not parse gives none, just like
    // a level without an artefact.
    engine::LogCapture quiet;
    const auto level = game::ParseLevelRecord(text);
    return level ? ArtefactSlot(*level) : std::nullopt;
}

// The artefacts across the levels: each slot on one level only, the six slots of a chapter on
// its own levels (the artefact window's pages), and, once every level is there, every slot
// placed and at least 30 levels carrying one. `slots` maps level numbers to their slot.
inline std::vector<std::string> CheckArtefactSlots(const std::map<int, int>& slots,
                                                   bool everyLevel) {
    std::vector<std::string> problems;
    // Turns the input round, from slot to levels, so that a slot used twice shows up as a list
    // with more than one entry.
    std::map<int, std::vector<int>> levelsOfSlot;
    for (const auto& [level, slot] : slots) {
        levelsOfSlot[slot].push_back(level);
        const int chapter = ChapterOf(level);
        // Both numbers are used as positions in kChapters further down, so values outside the
        // ranges are skipped. The slot has been noted by then and still takes part in the
        // duplicate test.
        if (slot < 1 || slot > kArtefactSlots || chapter < 0) continue;
        // Slots count from 1, hence the subtraction: slot 13 gives 12 / 6 = 2, the third chapter,
        // levels 26-37. Slot 12 gives 11 / 6 = 1 and belongs to 14-25.
        const int slotChapter = (slot - 1) / kArtefactsPerChapter;
        if (slotChapter != chapter) {
            problems.push_back("level " + std::to_string(level) + " carries artefact slot " +
                               std::to_string(slot) + ", which belongs to levels " +
                               std::to_string(kChapters[slotChapter].first) + "-" +
                               std::to_string(kChapters[slotChapter].last));
        }
    }
    for (const auto& [slot, levels] : levelsOfSlot) {
        if (levels.size() < 2) continue;
        std::string list;
        // A comma goes before each number but the first, so levels 3 and 8 become "3, 8". They
        // come in ascending order because the input map is sorted by level.
        for (int level : levels) list += (list.empty() ? "" : ", ") + std::to_string(level);
        problems.push_back("artefact slot " + std::to_string(slot) + " is on levels " + list);
    }
    // While levels are still being added, an unused slot is expected; the tests for completeness
    // below wait until the caller says the set is whole.
    if (!everyLevel) return problems;
    for (int slot = 1; slot <= kArtefactSlots; ++slot) {
        if (!levelsOfSlot.contains(slot)) {
            problems.push_back("artefact slot " + std::to_string(slot) + " is on no level");
        }
    }
    // The map has one entry for each level with an artefact, so its size is the number of such
    // levels, even when two share a slot.
    if (static_cast<int>(slots.size()) < kArtefactLevelsAtLeast) {
        problems.push_back(std::to_string(slots.size()) + " levels carry an artefact; at least " +
                           std::to_string(kArtefactLevelsAtLeast) + " must");
    }
    return problems;
}

}  // namespace levelcheck
