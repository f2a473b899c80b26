/*
 * Breaks production buildings in turn, at random intervals of game time, until an unbroken
 * workshop is found. TakeTimes fetches the bounds, draws the first interval and fills the lists;
 * Update then looks for workshops, counts down and runs a round through BreakBuilding.
 * CheckWorkshops raises ActiveWorkshopEnabled and nothing in this class lowers it, so one working
 * workshop ends the breakdowns even if it breaks later, unless the flag is reset from elsewhere.
 */
#include "game/rules/BreakingBuildManager.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/IncidentInterval.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TutorialHooks.h"
#include "game/units/Unit.h"

namespace game {

namespace {

constexpr int kTutorialLevel = 12;

House* WorkshopOf(engine::GameObject* go) {
    House* house = go->GetComponent<House>();
    // Other houses carry the same component, so the object type decides.
    return house && house->GetObjectType() == ObjectType::Obj_WorkshopHouse01 ? house : nullptr;
}

}  // namespace

void BreakingBuildManager::setTime() {
    // Draws from the current bounds, so they must be in place before the call.
    time = engine::Random::Range(timeMin, timeMax);
}

ObjectsManager* BreakingBuildManager::Registry() const {
    if (ObjectsManager* own = objectsManager.Get()) return own;
    return ObjectsManager::Inited() ? ObjectsManager::I() : nullptr;
}

void BreakingBuildManager::Start() {
    StartRoutine(TakeTimes());
}

engine::Routine BreakingBuildManager::TakeTimes() {
    co_await engine::WaitSeconds(0.5f);
    Player& player = Player::I();
    TakeIncidentBounds(player.crashbuildEnabled() > 0, player.crash_minTime(),
                       player.crash_maxTime(), timeMin, timeMax, "breakdowns");
    setTime();
    FillCandidates();
    StartRoutine(FillAgain());
    // Reads workshopHouses, so it has to follow the fill.
    CheckWorkshops();
}

// The level's objects may still be coming in when the first list is made.
engine::Routine BreakingBuildManager::FillAgain() {
    co_await engine::WaitSeconds(2.3f);
    FillCandidates();
}

void BreakingBuildManager::Update() {
    if (gamestart) timerUnlocked = true;
    if (Player::I().crashbuildEnabled() <= 0 || !timerUnlocked || ActiveWorkshopEnabled) return;
    if (!timeCheck) return;
    ScanWorkshops();
    if (time > 0.0f) {
        // The scan just above may have raised the flag in this same call; the clock then stands
        // still at once.
        if (!ActiveWorkshopEnabled) time -= AppTimer::I()->gameDTime();
        return;
    }
    timeCheck = false;
    // Works on the list of the last fill, so the refill must come after it; that one brings in
    // what was built since, for the next round.
    BreakBuilding();
    setTime();
    FillCandidates();
    CheckWorkshops();
    timeCheck = true;
}

void BreakingBuildManager::FillCandidates() {
    buildings.clear();
    workshopHouses.clear();
    ObjectsManager* registry = Registry();
    if (!registry) return;
    const engine::Transform* t = registry->transform();
    for (int k = 0; k < t->childCount(); ++k) {
        engine::GameObject* go = t->GetChild(k)->gameObject();
        if (go->GetComponent<ProductionBuilding>()) buildings.emplace_back(go);
        if (House* workshop = WorkshopOf(go)) workshopHouses.emplace_back(workshop);
    }
}

// A workshop built during play counts as soon as it stands, not only at the next round.
void BreakingBuildManager::ScanWorkshops() {
    ObjectsManager* registry = Registry();
    if (!registry) return;
    const engine::Transform* t = registry->transform();
    for (int k = 0; k < t->childCount(); ++k) {
        House* workshop = WorkshopOf(t->GetChild(k)->gameObject());
        if (!workshop) continue;
        // Takes in only the first workshop while the list is empty; further ones join at the next
        // fill. A broken workshop is listed too but does not raise the flag.
        if (workshopHouses.empty()) workshopHouses.emplace_back(workshop);
        CheckWorkshops();
    }
}

void BreakingBuildManager::CheckWorkshops() {
    for (const auto& ref : workshopHouses) {
        if (const House* house = ref.Get(); house && !house->isBroken) ActiveWorkshopEnabled = true;
    }
}

bool BreakingBuildManager::CandidateVanished() const {
    for (const auto& ref : buildings) {
        // Covers both an object that is gone and one that has lost its production component.
        // Either way the positions in the list can no longer be relied on, so the caller refills
        // and starts again at 0.
        if (!ref || !ref->GetComponent<ProductionBuilding>()) return true;
    }
    return false;
}

void BreakingBuildManager::BreakBuilding() {
    const int n = static_cast<int>(buildings.size());
    if (n > 0) {
        brokeComplete = true;
        // The first two rounds never wrap: a level with a single production building sees
        // only one breakdown until a second one is built.
        const bool skip = brokeIndex < 2 && brokeIndex >= n;
        // With one building, round one breaks index 0 and moves to 1; from then on 1 < 2 and 1 >=
        // 1 skip the round until a second building makes index 1 valid. With two, the rounds break
        // 0 and 1, then 2 wraps to 0.
        if (!skip) {
            if (CandidateVanished()) {
                FillCandidates();
                brokeIndex = 0;
            } else if (brokeIndex >= n) {
                brokeIndex = 0;
            }
        }
        // The rebuilt list may have lost every building.
        if (!skip && brokeIndex < static_cast<int>(buildings.size())) {
            engine::GameObject* go = buildings[static_cast<std::size_t>(brokeIndex)].Get();
            if (auto* building = go ? go->GetComponent<ProductionBuilding>() : nullptr) {
                // Tested before the call, to tell a fresh breakdown from a building that was
                // already broken.
                if (building->isBroken) brokeComplete = false;
                building->SetBroken();
            }
            // Moves on even when the entry gave no building, so one dead entry cannot hold up the
            // turn.
            ++brokeIndex;
            firstbroken = true;
        }
    }
    // firstbroken stays set from the first breakdown on, while a round that met an already broken
    // building has cleared brokeComplete and raises no cue.
    if (Player::I().CurrentLevel() == kTutorialLevel && firstbroken && brokeComplete) {
        brokenBuilding_event.Raise();
        TutorialHooks::Raise(TutorialCue::BuildingBroken);
    }
}

}  // namespace game
