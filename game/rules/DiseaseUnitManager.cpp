/*
 * Counts down in game time and, whenever the count runs out, has one house take a disease. Start
 * launches a routine that takes the level's bounds, draws the first interval and lists the
 * candidate houses; Update counts only after gamestart has been seen and while the player's data
 * enables diseases. Before each round the candidates are listed afresh from the registry's scene
 * children, and brokeIndex carries the turn from one round to the next. The healthy-unit counts
 * that filter the candidates can also be asked for on their own.
 */
#include "game/rules/DiseaseUnitManager.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/rules/IncidentInterval.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

// The first house type of a unit kind's family.
ObjectType FamilyOf(ResourceType unittype) {
    switch (unittype) {
        case ResourceType::Res_Fireman:
            return ObjectType::Obj_FiremanHouse01;
        case ResourceType::Res_Humorist:
            return ObjectType::Obj_HumoristHouse01;
        case ResourceType::Res_Wizard:
            return ObjectType::Obj_WizardHouse01;
        default:
            return ObjectType::Obj_House01;
    }
}

// A type outside the four families matches nothing, not even itself, so counting for it gives 0.
bool SameFamily(ObjectType a, ObjectType b) {
    using G = GameConsts;
    return (G::IsHouse(a) && G::IsHouse(b)) || (G::IsWizardHouse(a) && G::IsWizardHouse(b)) ||
           (G::IsFiremanHouse(a) && G::IsFiremanHouse(b)) ||
           (G::IsHumoristHouse(a) && G::IsHumoristHouse(b));
}

House* HouseOf(engine::GameObject* go) {
    return go ? go->GetComponent<House>() : nullptr;
}

int CountFamily(const ObjectsManager* registry, ObjectType objtype) {
    if (!registry) return 0;
    int count = 0;
    const engine::Transform* t = registry->transform();
    for (int k = 0; k < t->childCount(); ++k) {
        const House* house = HouseOf(t->GetChild(k)->gameObject());
        // A level 3 house with one diseased unit adds 2 to the count.
        if (house && SameFamily(house->GetObjectType(), objtype))
            count += house->level - house->countDiseased;
    }
    return count;
}

ObjectsManager* SceneRegistry() {
    return ObjectsManager::Inited() ? ObjectsManager::I() : nullptr;
}

}  // namespace

int DiseaseUnitManager::getCountFreeUnit(ObjectType objtype) const {
    return CountFamily(Registry(), objtype);
}

int DiseaseUnitManager::getCountFreeUnit(ResourceType unittype) const {
    return getCountFreeUnit(FamilyOf(unittype));
}

int DiseaseUnitManager::CountHealthyUnits(ResourceType unittype) {
    return CountFamily(SceneRegistry(), FamilyOf(unittype));
}

void DiseaseUnitManager::setTime() {
    time = engine::Random::Range(timeMin, timeMax);
}

ObjectsManager* DiseaseUnitManager::Registry() const {
    if (ObjectsManager* own = objectsManager.Get()) return own;
    return SceneRegistry();
}

void DiseaseUnitManager::Start() {
    StartRoutine(TakeTimes());
}

engine::Routine DiseaseUnitManager::TakeTimes() {
    co_await engine::WaitSeconds(0.5f);
    Player& player = Player::I();
    TakeIncidentBounds(player.diseaseEnabled() > 0, player.disease_minTime(),
                       player.disease_maxTime(), timeMin, timeMax, "diseases");
    // The draw reads timeMin and timeMax, so it has to follow the call that is handed both bounds.
    setTime();
    FillCandidates();
    StartRoutine(FillAgain());
}

// The level's objects may still be coming in when the first list is made.
engine::Routine DiseaseUnitManager::FillAgain() {
    co_await engine::WaitSeconds(2.3f);
    FillCandidates();
}

void DiseaseUnitManager::Update() {
    // This latches: clearing gamestart later does not stop the countdown.
    if (gamestart) timerUnlocked = true;
    if (Player::I().diseaseEnabled() <= 0 || !timerUnlocked || !timeCheck) return;
    // The update that brings time to zero or below still returns, and the round runs on the next
    // one. The overshoot is dropped, because setTime overwrites time.
    if (time > 0.0f) {
        time -= AppTimer::I()->gameDTime();
        return;
    }
    timeCheck = false;
    setTime();
    FillCandidates();
    MakeIll();
    timeCheck = true;
}

void DiseaseUnitManager::FillCandidates() {
    buildings.clear();
    buffbuildings.clear();
    ObjectsManager* registry = Registry();
    if (!registry) return;
    const engine::Transform* t = registry->transform();
    for (int k = 0; k < t->childCount(); ++k) {
        engine::GameObject* go = t->GetChild(k)->gameObject();
        const House* house = HouseOf(go);
        if (!house) continue;
        const ObjectType type = house->GetObjectType();
        if (type == ObjectType::Obj_HealerHouse || type == ObjectType::Obj_WorkshopHouse01)
            continue;
        buffbuildings.emplace_back(go);
    }
    // A house stays only if its family has more than one healthy unit and it has one itself. With
    // two level 1 worker houses, one of them diseased, the family count is 1 and neither is
    // listed.
    for (const auto& ref : buffbuildings) {
        const House* house = HouseOf(ref.Get());
        if (!house) continue;
        if (getCountFreeUnit(house->GetObjectType()) > 1 &&
            house->level - house->countDiseased >= 1)
            buildings.push_back(ref);
    }
}

void DiseaseUnitManager::MakeIll() {
    if (buildings.empty()) return;
    // The index is a position in a list that is rebuilt every round, not a particular house. If it
    // stands at 3 and only two houses qualify now, it starts again at 0.
    if (brokeIndex >= static_cast<int>(buildings.size())) brokeIndex = 0;
    if (House* house = HouseOf(buildings[static_cast<std::size_t>(brokeIndex)].Get()))
        house->SetDisease();
    ++brokeIndex;
    firstdiseased = true;
}

}  // namespace game
