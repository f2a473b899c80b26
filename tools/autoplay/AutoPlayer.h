// The autoplayer: plays one level of a level session like a patient player. Whenever a unit is
// free and no job waits, it repairs a broken building or heals a sick unit first; otherwise it taps
// the object whose action is available, affordable and advances an unmet task the most (ties by
// object id); when nothing advances a task it gathers what such an action still lacks; otherwise
// it waits. It stops when the tasks are met or a game-time limit
// passes, and says how the level went.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"
#include "game/data/ResourcesAmount.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/BoostsPanel.h"
#include "game/gui/Dialogs.h"
#include "game/gui/FinishPanel.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/gui/Tutorials.h"
#include "game/gui/vhWindowManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/House.h"
#include "game/objects/QuestObject.h"
#include "game/objects/WaterColumn.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/Chest.h"
#include "game/units/Gremlin.h"
#include "game/units/Unit.h"
#include "tools/autoplay/LevelSession.h"

namespace autoplay {

struct LevelResult {
    int level = 0;
    bool won = false;
    double seconds = 0.0;  // level time at the end
    int stars = 0;
    int finishWindowStars = -1;  // the stars the finish window showed; -1 when it never showed
    int slowestStarLimit = 0;    // seconds; 0 when the level sets none
    std::string blocked;         // why the level was not won

    std::string Line() const {
        char time[32];
        std::snprintf(time, sizeof time, "%.0f", seconds);
        if (won) {
            return "level " + std::to_string(level) + ": won in " + time + " s, " +
                   std::to_string(stars) + " stars";
        }
        return "level " + std::to_string(level) + ": not won after " + time + " s: " + blocked;
    }
};

class AutoPlayer {
public:
    explicit AutoPlayer(LevelSession& session) : session_(session) {}

    // Told of every tap, for a trace of the play.
    std::function<void(const std::string&)> onTap;
    // Told of each tutorial step as it is read, just before its button is pressed.
    std::function<void(engine::GameObject& step)> onTutorialStep;

    // Loads and plays the level. A time limit of 0 allows twice the slowest star limit (or ten
    // minutes on a level without one).
    LevelResult Play(int level, double timeLimitSeconds = 0.0) {
        LevelResult result;
        result.level = level;
        if (!session_.Load(level)) {
            result.blocked = "the level did not load";
            return result;
        }
        return PlayLoaded(level, timeLimitSeconds);
    }

    // Plays the level scene that is already loaded, by the front end say, as Play does once it
    // has loaded the level; a level whose clock already runs is taken over as it stands.
    LevelResult PlayLoaded(int level, double timeLimitSeconds = 0.0) {
        LevelResult result;
        result.level = level;
        AnswerStartWindows();
        game::TaskManager& tasks = *game::TaskManager::I();
        result.slowestStarLimit = tasks.endConditionAmountTotal();
        const double limit = timeLimitSeconds > 0.0        ? timeLimitSeconds
                             : result.slowestStarLimit > 0 ? 2.0 * result.slowestStarLimit
                                                           : 600.0;
        // Level time stands still if the timer does; frames bound the play all the same.
        const long maxFrames = static_cast<long>(limit / session_.FrameTime()) + 600;
        long lookAgain = 0;  // a player who found nothing to do looks again a little later
        for (long frame = 0; frame < maxFrames && !Won() && LevelTime() < limit; ++frame) {
            // A tutorial step is read, then its button pressed; while it holds the level, the
            // level waits.
            if (FollowTutorial(frame)) {
                session_.Step();
                continue;
            }
            if (frame % kEnemyWatchFrames == 0) {
                FaceEnemies();
                CatchArtefact();
            }
            if (frame >= lookAgain && ReadyToTap()) {
                if (const std::optional<Choice> choice = Choose()) {
                    TapChoice(*choice);
                } else {
                    lookAgain = frame + kLookAgainFrames;
                }
            }
            session_.Step();
        }
        // The check that ends the level runs a moment after the last counted change.
        if (!Won() && AllTasksMet()) session_.StepUntil([] { return Won(); }, 0.5);
        result.won = Won();
        result.seconds = LevelTime();
        result.stars = game::Player::I().currStarsAmount;
        if (result.won) result.finishWindowStars = FinishWindowStars(result.stars);
        if (!result.won) result.blocked = WhatBlocks();
        return result;
    }

    // Presses the finish window's Continue once the window is shown, as a player leaving a won
    // level does; false when there is no such window or button.
    bool PressContinue() {
        const auto shown = [] {
            const auto* panel = engine::FindObjectOfType<game::FinishPanel>();
            return panel != nullptr && panel->IsShowed() && WindowShown("FinishPanel");
        };
        if (!session_.StepUntil(shown, 15.0)) return false;
        const auto* panel = engine::FindObjectOfType<game::FinishPanel>();
        const engine::GameObject* group = panel ? panel->buttonGroupExpert.Get() : nullptr;
        const bool expert = group != nullptr && group->activeSelf();
        return PressWhenShown("FinishPanel", std::string("FinishPanel/") +
                                                 (expert ? "ButtonsExpert" : "ButtonsNormal") +
                                                 "/ButtonContinue");
    }

private:
    using A = game::ActionType;
    // A player reads a step or a line for about this long before going on.
    static constexpr double kReadingSeconds = 0.8;
    static constexpr int kMostStoryLines = 40;
    engine::Ref<engine::GameObject> stepSeen_;
    long readFrom_ = 0;
    using R = game::ResourceType;

    // Why an object's action cannot be ordered now; Ready when it can.
    enum class Refusal { Ready, Cost, NoWay, TooFewUnits };

    struct Choice {
        game::BaseObject* obj = nullptr;
        A action = A::Act_None;
        double advance = 0.0;  // the most it advances one unmet task, as a share of the task
        double net = 0.0;      // the sum over all tasks, spending counted against them
    };

    // What finishing an action on an object brings: resources (net of its price) and the object
    // kinds the tasks count, created or taken off the map.
    struct Effect {
        game::ResourcesAmount gain;
        std::vector<game::ObjectType> counted;
    };

    // Presses the goal window's OK and then the start message's button through the interface
    // camera and the touch path, as a player does. A level scene without its frame windows
    // (a data folder without the interface) is started directly instead.
    void AnswerStartWindows() {
        if (game::AppTimer::I()->gameTimeScale() > 0.0f) return;
        if (PressWhenShown("StartPanel", "StartPanel/ButtonOk") && ReadStory() &&
            PressWhenShown("StartMessage", "StartMessage/Content/ButtonOk") &&
            session_.StepUntil([] { return game::AppTimer::I()->gameTimeScale() > 0.0f; }, 5.0)) {
            return;
        }
        engine::Log::Message("autoplay: no start windows to press; the level is started directly");
        session_.DismissStart();
    }

    // Waits for the finish window and its stars to come up, and counts the stars it shows.
    int FinishWindowStars(int expected) {
        auto shownStars = [] {
            const auto* panel = engine::FindObjectOfType<game::FinishPanel>();
            if (panel == nullptr) return -1;
            int n = 0;
            for (const auto& star : panel->stars) {
                if (const engine::GameObject* go = star.Get(); go && go->activeSelf()) ++n;
            }
            return n;
        };
        if (!session_.StepUntil(
                [&] { return WindowShown("FinishPanel") && shownStars() >= expected; }, 15.0)) {
            return WindowShown("FinishPanel") ? shownStars() : -1;
        }
        return shownStars();
    }

    static bool WindowShown(const char* name) {
        if (!game::GameGUIManager::Inited()) return false;
        const game::vhWindowManager* windows = game::GameGUIManager::I()->windowManager.Get();
        if (windows == nullptr) return false;
        const game::vhWindow* w = windows->FindWindow(name);
        if (w == nullptr) return false;
        for (const auto& shown : windows->showedWndList) {
            if (shown == w) return true;
        }
        return false;
    }

    // Waits (engine time, the game clock stands still before the start) until the window is
    // fully shown, then taps the button at its place on the screen.
    // Taps through the level's story dialog line by line, once it opens after the goal window;
    // true when it was closed or there was none.
    bool ReadStory() {
        const auto dialogOpen = [] {
            return game::DialogsManager::Inited() && game::DialogsManager::I()->DialogIsActive();
        };
        session_.StepUntil([&] { return dialogOpen() || WindowShown("StartMessage"); }, 10.0);
        for (int line = 0; dialogOpen(); ++line) {
            if (line > kMostStoryLines) return false;
            session_.StepSeconds(kReadingSeconds);
            TapInterface(engine::Vector3{0.0f, 0.0f, 0.0f});
        }
        return true;
    }

    // Presses the shown tutorial step's button once it has been read. True while the tutorial
    // holds the level (a step shown with the level blocked), so the level is left alone.
    bool FollowTutorial(long frame) {
        if (!game::TutorialsManager::Inited()) return false;
        game::TutorialImplementation* tutorial = game::TutorialsManager::I()->implementation.Get();
        engine::GameObject* step = tutorial ? tutorial->CurrentStep() : nullptr;
        const bool blocked = game::GameGUIManager::I()->IsBlockUI();
        if (step != stepSeen_.Get()) {
            stepSeen_ = step;
            readFrom_ = frame;
            if (onTap && step) {
                char at[32];
                std::snprintf(at, sizeof at, "%7.1f s: ", LevelTime());
                onTap(at + std::string("tutorial step ") + step->name());
            }
        }
        if (step == nullptr || tutorial->ZoomPending()) return blocked;
        if (frame - readFrom_ < static_cast<long>(kReadingSeconds / session_.FrameTime())) {
            return blocked;
        }
        if (toolkit::TouchItem* button = StepButton(step->transform())) {
            readFrom_ = frame;
            if (onTutorialStep) onTutorialStep(*step);
            if (onTap) onTap("         press " + button->gameObject()->name());
            TapInterface(button->transform()->position());
            return true;
        }
        // A step without a button waits for the player to do what it says; a boost it asks for
        // is pressed as soon as it is ready.
        if (PressReadyBoost()) {
            readFrom_ = frame;
            return true;
        }
        return blocked;
    }

    // Taps the first boost button of the bar whose boost is ready; false when none is.
    bool PressReadyBoost() {
        for (game::UIBoostItem* item : engine::FindObjectsOfType<game::UIBoostItem>()) {
            const game::BoostsManager::Boost* boost = item->boost();
            if (boost == nullptr || !boost->isReadyToUse()) continue;
            if (onTap) onTap("         press the boost " + item->gameObject()->name());
            TapInterface(item->transform()->position());
            return true;
        }
        return false;
    }

    // The first active button of a step.
    static toolkit::TouchItem* StepButton(engine::Transform* t) {
        auto* item = t->gameObject()->GetComponent<toolkit::TouchItem>();
        if (item && t->gameObject()->activeInHierarchy()) return item;
        for (int k = 0; k < t->childCount(); ++k) {
            if (toolkit::TouchItem* found = StepButton(t->GetChild(k))) return found;
        }
        return nullptr;
    }

    // A tap on a point of the interface, through its camera and the touch path.
    void TapInterface(engine::Vector3 at) {
        engine::GameObject* cameraObject = engine::Find("GUI Camera");
        const auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        if (camera == nullptr) return;
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        session_.TapScreen({screen.x, screen.y});
        session_.Step();
    }

    bool PressWhenShown(const char* window, const std::string& button) {
        if (!session_.StepUntil([window] { return WindowShown(window); }, 10.0)) return false;
        engine::GameObject* go = engine::Find("GUI/" + button);
        engine::GameObject* cameraObject = engine::Find("GUI Camera");
        if (go == nullptr || cameraObject == nullptr) return false;
        const auto* camera = cameraObject->GetComponent<engine::Camera>();
        if (camera == nullptr) return false;
        const engine::Vector3 screen = camera->WorldToScreenPoint(go->transform()->position());
        session_.TapScreen({screen.x, screen.y});
        session_.Step();
        return true;
    }

    static bool Won() {
        return game::TaskManager::I()->IsCompleted() ||
               game::GameGUIManager::I()->IsLevelFinished();
    }
    static bool AllTasksMet() {
        const game::TaskManager& tasks = *game::TaskManager::I();
        for (int slot = 0; slot < game::TaskManager::maxNumTasks; ++slot) {
            if (tasks.taskHaveAmount[slot] < tasks.taskAmount[slot]) return false;
        }
        return true;
    }
    static double LevelTime() { return game::TimerPanel::I()->levelTime; }

    static bool ReadyToTap() {
        if (!game::ActionsQueueManager::I()->actionsQueue.empty()) return false;
        for (const auto& house : game::ObjectsManager::I()->housesList) {
            if (house && house->haveFreeWorkers()) return true;
        }
        return false;
    }

    // The action a tap on the object asks for, as the level controller works it out.
    static A TapAction(game::BaseObject& obj) {
        game::GameLogicManager& logic = *game::GameLogicManager::I();
        A action = logic.GetAvailableAction(&obj, true);
        auto* building = dynamic_cast<game::BaseBuilding*>(&obj);
        auto* house = dynamic_cast<game::House*>(&obj);
        if (obj.IsProductionBuilding() && building && action != A::Act_Obj_Upgrade) {
            return building->isBroken ? A::Act_Obj_RepairBuilding : A::Act_Obj_SpeedUpProduction;
        }
        if (obj.IsHealerHouse() && house && house->isNeedRestore) return A::Acr_Obj_Enable;
        if (house && house->workerDiseased()) return A::Act_Obj_HealWorker;
        return logic.GetAvailableAction(&obj, false);
    }

    static Refusal Check(game::BaseObject& obj, A action) {
        game::GameLogicManager& logic = *game::GameLogicManager::I();
        const game::ResourcesAmount cost = logic.GetResourcesAmountForAction(action, &obj);
        if (!game::Player::I().resourcesHave.IsEnoughResources(cost, false)) return Refusal::Cost;
        if (!logic.PathExists(action, &obj)) return Refusal::NoWay;
        if (!logic.EnoughHealthWorkers(action, &obj)) return Refusal::TooFewUnits;
        return Refusal::Ready;
    }

    static Effect EffectOf(game::BaseObject& obj, A action) {
        game::GameLogicManager& logic = *game::GameLogicManager::I();
        Effect effect;
        effect.gain = logic.GetReward(action, &obj);
        game::ResourcesAmount cost = logic.GetResourcesAmountForAction(action, &obj);
        cost.ResetWorkers();  // units come back
        // Counts from the level file and the action table may stand at the 32-bit limits: the
        // sums here are made in 64 bits and kept within a count.
        for (int slot = 0; slot < game::kResourceSlots; ++slot) {
            effect.gain[slot] = game::SaturatedCount(std::int64_t{effect.gain[slot]} - cost[slot]);
        }
        const game::ObjectType type = obj.GetObjectType();
        // A garden tree planted for quest 10 grows into that quest.
        if (obj.IsGardenTree() && obj.GetComponent<game::QuestObject>()) {
            effect.counted.push_back(game::ObjectType::Obj_uniqobjquest_q10);
        }
        if (const auto* chest = dynamic_cast<const game::ChestProduct*>(&obj);
            chest && action == A::Acr_Obj_Enable) {
            // What lies inside comes home once the piles it drops are gathered (the automat
            // hands its item over at once).
            if (!obj.IsWoodAutomat()) effect.gain.AddResources(chest->GetResourcesAmount());
            if (chest->typefrom2active || obj.IsWoodAutomat())
                effect.gain[chest->product_type2] += 1;
        }
        switch (action) {
            case A::Act_Obst_Remove:
            case A::Act_Res_Take:
                if (!obj.IsHall()) effect.counted.push_back(type);
                break;
            case A::Act_Obj_Build:
                if (auto* place = dynamic_cast<game::BuildingArea*>(&obj)) {
                    effect.counted.push_back(place->objToBuild);
                } else {
                    effect.counted.push_back(type);
                }
                break;
            case A::Acr_Obj_Enable:
                // A stage of a tree or a seasonal object; a chest brings its loot instead, and
                // the pipes and mechanisms mend the quests that wait for them.
                if (!game::ChestProduct::IsChestKind(type)) effect.counted.push_back(type);
                for (game::ObjectType quest : QuestsMovedOnBy(type))
                    effect.counted.push_back(quest);
                if (type == game::ObjectType::Obj_chest08_mechanism && !AnyWellGivesWater()) {
                    for (game::ObjectType waiting : WaitingForWater())
                        effect.counted.push_back(waiting);
                }
                break;
            case A::Act_Obj_Upgrade:
                if (dynamic_cast<const game::QuestObject*>(&obj)) {
                    // A stage of a quest, which may move on the quests chained to it.
                    effect.counted.push_back(type);
                    for (game::ObjectType next : QuestsMovedOnBy(type)) {
                        effect.counted.push_back(next);
                    }
                } else if (obj.IsFarm()) {
                    effect.counted.push_back(game::ObjectType::Obj_Farm01);
                } else {
                    // The old building leaves the map and the next level's takes its place.
                    effect.counted.push_back(type);
                    effect.counted.push_back(
                        static_cast<game::ObjectType>(static_cast<int>(type) + 1));
                }
                break;
            // What the level's goals count of mending, as the building and the house report it.
            case A::Act_Obj_RepairBuilding:
                effect.counted.push_back(game::ObjectType::Obj_Buildings);
                break;
            case A::Act_Obj_HealWorker:
                effect.counted.push_back(game::ObjectType::Obj_Units);
                break;
            default:
                break;
        }
        return effect;
    }

    // The quests that another object's job moves on, by the kind of that object: a patient
    // player works the partner of a quest that waits.
    static std::vector<game::ObjectType> QuestsMovedOnBy(game::ObjectType type) {
        using O = game::ObjectType;
        switch (type) {
            case O::Obj_chest09_pipe:
                // The great trees of level 13 drink from the pipe too.
                return {O::Obj_uniqobjquest_q8,  O::Obj_uniqobjquest_q22, O::Obj_uniqobjquest_q23,
                        O::Obj_uniqobjquest_q24, O::Obj_uniqobjquest_q17, O::Obj_KOMTree};
            case O::Obj_chest08_mechanism:
                return {O::Obj_uniqobjquest_q6};
            case O::Obj_uniqobjquest_q2:
                return {O::Obst_inv_it5};  // the raccoons leave an item pickup
            case O::Obj_BridgeBurning02:
                return {O::Obj_BridgeBurning01};  // a mended second bridge counts as the first
            case O::Obj_uniqobjquest_q9:
                return {O::Obj_uniqobjquest_q16};
            case O::Obj_uniqobjquest_q16:
                return {O::Obj_uniqobjquest_q9};
            case O::Obj_uniqobjquest_q22:
                return {O::Obj_uniqobjquest_q23, O::Obj_uniqobjquest_q24, O::Obj_uniqobjquest_q17};
            case O::Obj_uniqobjquest_q23:
                return {O::Obj_uniqobjquest_q22, O::Obj_uniqobjquest_q24, O::Obj_uniqobjquest_q17};
            default:
                return {};
        }
    }

    // Whether some well of the level is whole and filled.
    static bool AnyWellGivesWater() {
        for (const auto& ref : game::ObjectsManager::I()->waterColumnsList) {
            const auto* well = dynamic_cast<const game::WaterColumn*>(ref.Get());
            if (well && well->IsUsable()) return true;
        }
        return false;
    }

    // The objects that will want water from a well at one of their stages, by the kind a goal
    // counts them as: while the wells stand empty, what fills them moves these on.
    static std::vector<game::ObjectType> WaitingForWater() {
        using O = game::ObjectType;
        static constexpr O kWatered[] = {
            O::Obj_GardenTree,      O::Obj_JackLantern,    O::Obj_MagicTree,
            O::Obj_NimbusTree,      O::Obj_Quest_tables,   O::Obst_gapr,
            O::Obj_Christmas_Ball,  O::Obj_Barn,           O::Obj_uniqobjquest_q1,
            O::Obj_BridgeBurning01, O::Obj_BridgeBurning02};
        std::vector<O> kinds;
        for (const auto& ref : game::ObjectsManager::I()->objectsList) {
            const game::BaseObject* obj = ref.Get();
            if (!obj) continue;
            const O type = obj->GetObjectType();
            if (std::find(std::begin(kWatered), std::end(kWatered), type) == std::end(kWatered))
                continue;
            kinds.push_back(type);
            if (obj->IsGardenTree() && obj->GetComponent<game::QuestObject>())
                kinds.push_back(O::Obj_uniqobjquest_q10);
        }
        return kinds;
    }

    // Kinds of one family count as one (a second stone is a stone), as the tasks count them.
    static bool SameKind(game::ObjectType counted, game::ObjectType task) {
        if (counted == task) return true;
        if (!game::GameConsts::IsObstacle(counted)) return false;
        auto family = [](game::ObjectType t) {
            std::string name(game::EnumName(t));
            while (!name.empty() && name.back() >= '0' && name.back() <= '9') name.pop_back();
            return name;
        };
        return family(counted) == family(task);
    }

    // What each task slot still lacks once the jobs under way have brought theirs.
    std::vector<int> Remaining() const {
        game::TaskManager& tasks = *game::TaskManager::I();
        std::vector<int> left(game::TaskManager::maxNumTasks, 0);
        std::vector<Effect> pending;
        game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
        for (const auto* list : {&queue.actionsQueue, &queue.actionsInProgress}) {
            for (const auto& job : *list) {
                if (job && job->target) pending.push_back(EffectOf(*job->target, job->action));
            }
        }
        game::ResourcesAmount carried;
        for (game::Unit* unit : engine::FindObjectsOfType<game::Unit>()) {
            if (unit->IsCarryingReward()) carried.AddResources(unit->currReward);
        }
        for (int slot = 0; slot < game::TaskManager::maxNumTasks; ++slot) {
            std::int64_t need = std::int64_t{tasks.taskAmount[slot]} - tasks.taskHaveAmount[slot];
            if (auto r = tasks.resoursesIndexes.find(slot); r != tasks.resoursesIndexes.end()) {
                need -= carried[r->second];
                for (const Effect& e : pending) need -= std::max(0, e.gain[r->second]);
            } else if (auto o = tasks.objectsIndexes.find(slot); o != tasks.objectsIndexes.end()) {
                for (const Effect& e : pending) {
                    for (game::ObjectType t : e.counted) need -= SameKind(t, o->second) ? 1 : 0;
                }
            }
            left[static_cast<std::size_t>(slot)] = game::SaturatedCount(need);
        }
        return left;
    }

    // How far the effect takes each task slot, as a share of the task (negative: spends what a
    // resource task holds).
    std::vector<double> Advances(const Effect& effect, const std::vector<int>& left) const {
        game::TaskManager& tasks = *game::TaskManager::I();
        std::vector<double> shares(game::TaskManager::maxNumTasks, 0.0);
        for (int slot = 0; slot < game::TaskManager::maxNumTasks; ++slot) {
            const int amount = tasks.taskAmount[slot];
            const int need = left[static_cast<std::size_t>(slot)];
            if (amount <= 0) continue;
            int delta = 0;
            int product = -1;  // the resource slot a resource task counts
            if (auto r = tasks.resoursesIndexes.find(slot); r != tasks.resoursesIndexes.end()) {
                product = static_cast<int>(r->second);
                delta = effect.gain[product];
            } else if (auto o = tasks.objectsIndexes.find(slot); o != tasks.objectsIndexes.end()) {
                for (game::ObjectType t : effect.counted) delta += SameKind(t, o->second) ? 1 : 0;
            }
            if (delta > 0) delta = std::min(delta, std::max(0, need));
            shares[static_cast<std::size_t>(slot)] = static_cast<double>(delta) / amount;
            if (delta == 0 && need > 0 && product >= 0) {
                shares[static_cast<std::size_t>(slot)] = IngredientShare(effect, product) / amount;
            }
        }
        return shares;
    }

    // The inventory crafts its recipes by itself once their items are held, so an item that a
    // recipe of the wanted product takes (or a recipe of one of its items) brings that product
    // half a step nearer, while the item is not held or on its way already.
    static double IngredientShare(const Effect& effect, int product) {
        for (int slot = 0; slot < game::kResourceSlots; ++slot) {
            if (slot == product || effect.gain[slot] <= 0) continue;
            if (FeedsRecipeOf(slot, product, 0) && Coming(slot) <= 0) return 0.5;
        }
        return 0.0;
    }

    static bool FeedsRecipeOf(int item, int product, int depth) {
        if (depth > 3) return false;
        game::GameLogicManager& logic = *game::GameLogicManager::I();
        for (const auto& recipe : game::InventoryResourcesManager::Recipes()) {
            if (logic.GetRecipeReward(recipe.product)[product] <= 0) continue;
            const game::ResourcesAmount cost = logic.GetRecipeCost(recipe.product);
            for (int slot = 0; slot < game::kResourceSlots; ++slot) {
                if (cost[slot] <= 0 || slot == product) continue;
                if (slot == item || FeedsRecipeOf(item, slot, depth + 1)) return true;
            }
        }
        return false;
    }

    // What the stock holds of a slot, with what units carry home and the jobs under way bring.
    static std::int64_t Coming(int slot) {
        std::int64_t have = game::Player::I().resourcesHave[slot];
        for (game::Unit* unit : engine::FindObjectsOfType<game::Unit>()) {
            if (unit->IsCarryingReward()) have += unit->currReward[slot];
        }
        game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
        for (const auto* list : {&queue.actionsQueue, &queue.actionsInProgress}) {
            for (const auto& job : *list) {
                if (job && job->target)
                    have += std::max(0, EffectOf(*job->target, job->action).gain[slot]);
            }
        }
        return have;
    }

    // Whether a finger could reach the object: a switched-off touch item or colliders all
    // switched off (a filled pit, a mended bridge) take no taps.
    static bool Tappable(const game::BaseObject& obj) {
        // The pumpkin's own touch item stays off; a touch area of its own takes the taps.
        if (obj.IsJackLantern()) return true;
        if (obj.uiItem && !obj.uiItem->enabled()) return false;
        const std::vector<engine::Collider2D*> colliders = obj.GetComponents<engine::Collider2D>();
        return colliders.empty() ||
               std::any_of(colliders.begin(), colliders.end(),
                           [](const engine::Collider2D* c) { return c->enabled(); });
    }

    // The object that answers taps on the listed one's scene object: a garden tree grown into
    // its quest, a quest turned into a market or a chest hands over to the part now switched on.
    static game::BaseObject* TakenOver(game::BaseObject* listed) {
        if (!listed || listed->enabled()) return listed;
        for (game::BaseObject* other : listed->GetComponents<game::BaseObject>()) {
            if (other->enabled()) return other;
        }
        return listed;
    }

    // The objects of the level that offer an action now, in id order.
    static std::vector<std::pair<game::BaseObject*, A>> Offers() {
        std::vector<std::pair<game::BaseObject*, A>> offers;
        game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
        for (const auto& ref : game::ObjectsManager::I()->objectsList) {
            game::BaseObject* obj = TakenOver(ref.Get());
            if (!obj || !obj->gameObject()->activeInHierarchy()) continue;
            if (queue.HasActionFor(obj)) continue;  // a second tap would cancel it
            if (!Tappable(*obj)) continue;
            const A action = TapAction(*obj);
            if (action != A::Act_None) offers.emplace_back(obj, action);
        }
        std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
            return a.first->ObjectID() < b.first->ObjectID();
        });
        return offers;
    }

    std::optional<Choice> Choose() {
        const std::vector<int> left = Remaining();
        std::optional<Choice> best;
        auto consider = [&best](const Choice& c) {
            if (c.advance <= 0.0) return;
            if (!best || c.advance > best->advance ||
                (c.advance == best->advance && c.net > best->net)) {
                best = c;
            }
        };
        // What the actions that would advance a task, but are not affordable, still lack.
        std::vector<game::ResourcesAmount> lacking;
        // Offers that advance no task, checked only when gathering is wanted: on a big map the
        // checks cost more than the rest of the choice.
        std::vector<Choice> others;
        for (const auto& [obj, action] : Offers()) {
            if (Refused(*obj)) continue;
            // A broken building makes nothing and a sick unit works for nobody: mending comes
            // before anything else the player could order.
            if ((IsMending(action) || RestoresALab(*obj, action)) &&
                Check(*obj, action) == Refusal::Ready)
                return Choice{obj, action, 1.0, 0.0};
            const std::vector<double> shares = Advances(EffectOf(*obj, action), left);
            Choice c{obj, action, *std::max_element(shares.begin(), shares.end()), 0.0};
            for (double s : shares) c.net += s;
            if (c.advance <= 0.0) {
                others.push_back(c);
                continue;
            }
            const Refusal refusal = Check(*obj, action);
            if (refusal == Refusal::Ready) {
                consider(c);
            } else if (refusal == Refusal::Cost) {
                lacking.push_back(Lacking(*obj, action));
            }
        }
        if (best || lacking.empty()) return best;
        std::vector<Choice> ready;
        for (const Choice& c : others) {
            if (Check(*c.obj, c.action) == Refusal::Ready) ready.push_back(c);
        }
        // Nothing advances a task: gather for the cheapest-to-cover action that would.
        for (Choice& c : ready) {
            const Effect effect = EffectOf(*c.obj, c.action);
            c.advance = 0.0;
            for (const game::ResourcesAmount& need : lacking) {
                std::int64_t covered = 0, total = 0;
                for (int slot = 0; slot < game::kResourceSlots; ++slot) {
                    if (need[slot] <= 0) continue;
                    total += need[slot];
                    covered += std::clamp(effect.gain[slot], 0, need[slot]);
                }
                if (total > 0)
                    c.advance = std::max(c.advance,
                                         static_cast<double>(covered) / static_cast<double>(total));
            }
            consider(c);
        }
        return best;
    }

    // A laboratory found in ruins is set up again as soon as it can be, like a broken building.
    static bool RestoresALab(const game::BaseObject& obj, A action) {
        return obj.IsAlchemylab() && action == A::Act_Obj_Build;
    }

    static bool IsMending(A action) {
        return action == A::Act_Obj_RepairBuilding || action == A::Act_Obj_HealWorker;
    }

    // What the stock and the rewards on their way home lack of the action's price.
    static game::ResourcesAmount Lacking(game::BaseObject& obj, A action) {
        game::ResourcesAmount need =
            game::GameLogicManager::I()->GetResourcesAmountForAction(action, &obj);
        need.ResetWorkers();
        std::array<std::int64_t, game::kResourceSlots> lack{};
        const game::ResourcesAmount& stock = game::Player::I().resourcesHave;
        for (int slot = 0; slot < game::kResourceSlots; ++slot) {
            lack[slot] = std::int64_t{need[slot]} - stock[slot];
        }
        for (game::Unit* unit : engine::FindObjectsOfType<game::Unit>()) {
            if (!unit->IsCarryingReward()) continue;
            for (int slot = 0; slot < game::kResourceSlots; ++slot) {
                lack[slot] -= unit->currReward[slot];
            }
        }
        for (int slot = 0; slot < game::kResourceSlots; ++slot) {
            need[slot] = game::SaturatedCount(lack[slot]);
        }
        return need;
    }

    // A patient player keeps an eye on the enemies: a running chest is tapped until it is
    // caught, and a fireman is sent at a gremlin as soon as one can go.
    void FaceEnemies() {
        for (game::Chest* chest : engine::FindObjectsOfType<game::Chest>()) {
            if (chest->IsCaught() || !TouchAreaOn(*chest)) continue;
            Trace("tap the running chest");
            session_.TapObject(*chest);
        }
        game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
        for (game::Gremlin* gremlin : engine::FindObjectsOfType<game::Gremlin>()) {
            if (gremlin->IsGone() || gremlin->isWaitingForFireman || !TouchAreaOn(*gremlin))
                continue;
            if (queue.HasActionFor(gremlin)) continue;
            if (Check(*gremlin, TapAction(*gremlin)) != Refusal::Ready) continue;
            Trace("tap the gremlin");
            session_.TapObject(*gremlin);
            if (!queue.HasActionFor(gremlin)) game::GameLogicManager::I()->ResetSelectedObject();
        }
    }

    // The artefact the level reveals shows for a while; a patient player taps it then.
    void CatchArtefact() {
        if (!artefacts_) artefacts_ = engine::FindObjectOfType<game::ArtefactsManager>();
        game::ArtefactsManager* manager = artefacts_.Get();
        if (!manager || !manager->isArtefactShow || manager->artefacts.empty()) return;
        engine::GameObject* shown = manager->artefacts.front().Get();
        auto* artefact = shown ? shown->GetComponent<game::BaseObject>() : nullptr;
        if (!artefact) return;
        Trace("tap the artefact");
        session_.TapObject(*artefact);
    }

    // A walker's touch area lies on a child of its own, switched off once it takes no taps.
    static bool TouchAreaOn(const game::BaseObject& walker) {
        const engine::Behaviour* item = walker.uiItem.Get();
        if (!item || !item->gameObject()->activeInHierarchy()) return false;
        const auto* box = item->gameObject()->GetComponent<engine::BoxCollider2D>();
        return box && box->enabled();
    }

    void Trace(const std::string& what) {
        if (!onTap) return;
        char at[32];
        std::snprintf(at, sizeof at, "%7.1f s: ", LevelTime());
        onTap(at + what);
    }

    void TapChoice(const Choice& choice) {
        const int id = choice.obj->ObjectID();
        const std::string what = "tap " + std::to_string(id) + " " +
                                 std::string(game::EnumName(choice.obj->GetObjectType())) + " " +
                                 std::string(game::EnumName(choice.action));
        if (onTap) {
            char at[32];
            std::snprintf(at, sizeof at, "%7.1f s: ", LevelTime());
            onTap(at + what);
        }
        session_.Tap(id);
        // A tap the level turned down (a popup instead of a job) is not tried again until the
        // level has changed a little.
        game::BaseObject* obj = TakenOver(session_.Object(id));
        if (obj && !game::ActionsQueueManager::I()->HasActionFor(obj)) {
            if (onTap) onTap("         refused: " + RefusalShown(*obj));
            refused_.push_back({id, LevelTime() + kRefusalPause});
            game::GameLogicManager::I()->ResetSelectedObject();
        }
    }

    // The popup the refused tap opened on the object, or what else was selected instead.
    static std::string RefusalShown(const game::BaseObject& obj) {
        using Kind = game::ActionPanelsManager::PanelKind;
        const auto& panels = game::ActionPanelsManager::I()->shownPanels;
        if (!panels.empty() && panels.back().object.Get() == &obj) {
            switch (panels.back().kind) {
                case Kind::NotEnoughResources:
                    return "not enough resources";
                case Kind::NeededUnits:
                    return "too few units";
                case Kind::NoWay:
                    return "no way";
                case Kind::NoWell:
                    return "no well";
            }
        }
        const game::BaseObject* selected = game::GameLogicManager::I()->SelectedObject();
        if (selected && selected != &obj) {
            return "the tap reached object " + std::to_string(selected->ObjectID());
        }
        return "no popup";
    }

    bool Refused(const game::BaseObject& obj) {
        const double now = LevelTime();
        refused_.erase(std::remove_if(refused_.begin(), refused_.end(),
                                      [now](const auto& r) { return r.second <= now; }),
                       refused_.end());
        return std::any_of(refused_.begin(), refused_.end(),
                           [&obj](const auto& r) { return r.first == obj.ObjectID(); });
    }

    // One line on what kept the level from being won: each unmet task, and why the actions
    // that would advance it cannot be ordered.
    std::string WhatBlocks() const {
        game::TaskManager& tasks = *game::TaskManager::I();
        const std::vector<int> left = Remaining();
        const std::vector<int> anyNeed(game::TaskManager::maxNumTasks, 1 << 20);
        const auto offers = Offers();
        std::string text;
        for (int slot = 0; slot < game::TaskManager::maxNumTasks; ++slot) {
            if (tasks.taskHaveAmount[slot] >= tasks.taskAmount[slot]) continue;
            const auto type = static_cast<game::TaskType>(tasks.taskType[slot]);
            std::string line = std::string(game::EnumName(type)) + " " +
                               std::to_string(tasks.taskHaveAmount[slot]) + "/" +
                               std::to_string(tasks.taskAmount[slot]);
            std::string why;
            game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
            for (const auto* list : {&queue.actionsQueue, &queue.actionsInProgress}) {
                for (const auto& job : *list) {
                    if (!job || !job->target) continue;
                    const Effect effect = EffectOf(*job->target, job->action);
                    if (Advances(effect, anyNeed)[static_cast<std::size_t>(slot)] <= 0.0) continue;
                    if (!why.empty()) why += "; ";
                    why += "object " + std::to_string(job->target->ObjectID()) + " " +
                           std::string(game::EnumName(job->target->GetObjectType())) +
                           " is under way";
                }
            }
            for (const auto& [obj, action] : offers) {
                const std::vector<double> shares = Advances(EffectOf(*obj, action), left);
                if (shares[static_cast<std::size_t>(slot)] <= 0.0) continue;
                if (!why.empty()) why += "; ";
                why += "object " + std::to_string(obj->ObjectID()) + " " +
                       std::string(game::EnumName(obj->GetObjectType())) + " " +
                       Explain(*obj, action);
            }
            line +=
                " (" + (why.empty() ? std::string("nothing on the map advances it") : why) + ")";
            text += (text.empty() ? "" : ", ") + line;
        }
        return text.empty() ? "the tasks are met but the level did not end" : text;
    }

    static std::string Explain(game::BaseObject& obj, A action) {
        switch (Check(obj, action)) {
            case Refusal::Cost: {
                std::string need;
                const game::ResourcesAmount lack = Lacking(obj, action);
                for (int slot = 0; slot < game::kResourceSlots; ++slot) {
                    if (lack[slot] <= 0) continue;
                    need += (need.empty() ? "" : " ") + std::to_string(lack[slot]) + " " +
                            std::string(game::EnumName(static_cast<R>(slot)));
                }
                return "needs " + (need.empty() ? std::string("units") : need);
            }
            case Refusal::NoWay:
                return "has no way from a house";
            case Refusal::TooFewUnits:
                return "needs more healthy units";
            case Refusal::Ready:
                break;
        }
        return "could be ordered";
    }

    static constexpr double kRefusalPause = 5.0;
    static constexpr long kLookAgainFrames = 6;
    // How often the enemies on the map are looked for: a scan of the whole scene.
    static constexpr long kEnemyWatchFrames = 30;

    LevelSession& session_;
    engine::Ref<game::ArtefactsManager> artefacts_;
    std::vector<std::pair<int, double>> refused_;  // object id, level time it may be tried again
};

}  // namespace autoplay
