/*
 * Runs timed production and hands the result to the map. Update starts the playAnim routine when
 * ShouldProduce allows it; the routine counts game time, then OnProductionFinished sends the
 * product flying, and the end of the flight calls OnItemFlyFinish, which makes the pile. The flag
 * isProductionAnimationPlaying spans that whole path and product takes over from it, so cycles of
 * one building never overlap. The altar keeps this path and replaces the delay, the resource and
 * the sound, while the farm counts its growth in its own Update.
 */
#include "game/objects/ProductionBuilding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/data/EnumNames.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/EffectItemFly.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/rules/TutorialHooks.h"
#include "game/units/BaseMoveableObject.h"
#include "game/units/Unit.h"
#include "game/units/Worker.h"

namespace game {

namespace {

using OT = ObjectType;
using RT = ResourceType;

// The object kind named like a base resource (Res_Food is both).
ObjectType ObjectOfResource(ResourceType type) {
    return EnumFromName<ObjectType>(EnumName(type)).value_or(OT::Obj_None);
}

engine::Transform* RegistryTransform() {
    ObjectsManager* registry = ObjectsManager::I();
    return registry ? registry->transform() : nullptr;
}

// Does nothing on an empty reference, so a template may leave out its icons.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (engine::GameObject* go = obj.Get()) go->SetActive(active);
}

bool IsShown(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* go = obj.Get();
    return go && go->activeSelf();
}

}  // namespace

// ---- ProductionBuilding ----

int ProductionBuilding::freeWorkersCount() const {
    const auto busy = std::count_if(workers.begin(), workers.end(), [](const auto& ref) {
        const Unit* unit = ref.Get();
        return unit && !unit->isFree;
    });
    return 3 - static_cast<int>(busy);
}

float ProductionBuilding::HumoristBoostScale() const {
    return CurrentHumorist() ? 2.0f : 1.0f;
}

Unit* ProductionBuilding::CurrentHumorist() const {
    return m_CurrentHumorist.Get();
}

void ProductionBuilding::SetCurrentHumorist(Unit* humorist) {
    m_CurrentHumorist = humorist;
    SetActive(m_ActiveHumoristIcon, humorist != nullptr);
}

bool ProductionBuilding::HasOwnWorker(ObjectType type) {
    return type == OT::Obj_Mill03 || type == OT::Obj_Sawmill03 || type == OT::Obj_Quarry03 ||
           type == OT::Obj_Mine03;
}

// Finds the building through the pile's parent transform, so the result depends on the pile
// staying a child of its maker. A pile without a parent, or under an altar or a lower-level
// building, gives null.
ProductionBuilding* ProductionBuilding::PileOwnerWithOwnWorker(const BaseObject* pile) {
    if (!pile) return nullptr;
    const ObjectType type = pile->GetObjectType();
    if (type != OT::Res_Food && type != OT::Res_Wood && type != OT::Res_Stone &&
        type != OT::Res_Gem && type != OT::Res_inv_it2_metal_ingot) {
        return nullptr;
    }
    engine::Transform* parent = pile->transform()->parent();
    if (!parent) return nullptr;
    auto* owner = parent->gameObject()->GetComponent<ProductionBuilding>();
    return owner && HasOwnWorker(owner->GetObjectType()) ? owner : nullptr;
}

void ProductionBuilding::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    isProductionAnimationPlaying = false;
    workerType = RT::Res_Worker;
    // The count is stored because DeInit must take out the same number: level 3 enters 3 units, a
    // negative level none.
    workersAdded_ = std::max(0, level);
    ResourcesAmount units;
    units[workerType] = workersAdded_;
    Player::I().AddResources(units, static_cast<const engine::Component*>(nullptr));
}

bool ProductionBuilding::DeInit(bool destroy, float destroyDelay) {
    // Set first, so that a cycle or a flight still under way finds the mark and leaves no product
    // behind.
    destroyed = true;
    // As many as Init entered: an upgrade then leaves exactly the new level's units.
    ResourcesAmount units;
    units[workerType] = workersAdded_;
    // Cleared once read, so a second DeInit takes nothing more from the stock.
    workersAdded_ = 0;
    if (units[workerType] > 0) {
        Player::I().DecreaseResources(units, static_cast<const engine::Component*>(nullptr));
    }
    return BaseBuilding::DeInit(destroy, destroyDelay);
}

void ProductionBuilding::InitWorkers(House*) {
    workers.clear();
    ObjectsManager* registry = ObjectsManager::I();
    if (!registry) return;
    const engine::Vector3 at =
        (objectPathPoint ? objectPathPoint->PointPosition() : transform()->position()) +
        BaseMoveableObject::WorkersLayer;
    engine::GameObject* go = engine::Instantiate(registry->prefab_worker, at, RegistryTransform());
    Unit* unit = go ? go->GetComponent<Unit>() : nullptr;
    if (!unit) {
        engine::Log::Error("The own worker of " + gameObject()->name() + " could not be made");
        // An object without a Unit is removed at once; workers then stays empty and SendWorker
        // returns null.
        if (go) engine::DestroyImmediate(go);
        return;
    }
    House* home = nullptr;
    for (const auto& ref : registry->housesList) {
        House* house = ref.Get();
        if (!house) continue;
        const ObjectType t = house->GetObjectType();
        if (t == OT::Obj_House01 || t == OT::Obj_House02 || t == OT::Obj_House03) {
            home = house;
            break;
        }
        // Remembers the first house of another kind as a fallback while the search goes on: with
        // such a house first and an Obj_House02 second, the Obj_House02 becomes the home.
        if (!home) home = house;
    }
    unit->objectHouse = home;
    unit->unitType = workerType;
    // The worker waits hidden until SendWorker shows it.
    go->SetActive(false);
    unit->isAtHome = true;
    unit->SetObjectPathPoint(objectPathPoint);
    workers.emplace_back(unit);
}

Unit* ProductionBuilding::SendWorker(BaseObject* objToWork, ActionType action) {
    Unit* unit = nullptr;
    for (const auto& ref : workers) {
        Unit* candidate = ref.Get();
        if (candidate && candidate->isFree) {
            unit = candidate;
            break;
        }
    }
    if (!unit) return nullptr;
    // A hidden worker starts from the building's path point, while one still visible on the map
    // goes on from where it is. The test has to come before SetActive(true), which would make
    // every worker look visible.
    if (!unit->ObjectPathPoint() || !unit->gameObject()->activeSelf()) {
        unit->SetObjectPathPoint(objectPathPoint);
    }
    unit->gameObject()->SetActive(true);
    unit->currentAction = action;
    if (auto* worker = dynamic_cast<Worker*>(unit)) {
        worker->isProductionBuildingWorker = true;
        worker->EffectGetResPos = engine::Vector3{};
    }
    unit->StartRunToWorkObject(objToWork);
    unit->isAtHome = false;
    if (BuildingAnimation* anim = anim_workerAtHome.Get(); anim && freeWorkersCount() == 0) {
        anim->Stop();
    }
    return unit;
}

void ProductionBuilding::Update() {
    BaseBuilding::Update();
    // Keeps the hidden worker on the building's path point.
    if (HasOwnWorker(GetObjectType()) && objectPathPoint) {
        for (const auto& ref : workers) {
            Unit* unit = ref.Get();
            if (unit && !unit->gameObject()->activeSelf()) {
                unit->transform()->SetPosition(objectPathPoint->PointPosition());
            }
        }
    }
    // A running cycle, including the flight of its product, is completed before the breakdown
    // applies.
    if (SetBroke && !locked && !isProductionAnimationPlaying) {
        isBroken = true;
        locked = true;
    }
    if (isBroken) {
        Unit* humorist = CurrentHumorist();
        // Without a humorist the broken look waits for the end of the cycle. With one it comes at
        // once, and the humorist's job is ended first.
        if (!isProductionAnimationPlaying && !humorist) {
            ShowBrokenLook();
            // Must follow ShowBrokenLook, which reads this flag when there is no icon: set
            // earlier, the flag would suppress the crash sound and the stopping of the animation.
            visualBroken = true;
        } else if (humorist) {
            humorist->OnWorkComplete();
            ShowBrokenLook();
            visualBroken = true;
        }
    }
    if (testbroke) {
        ShowBrokenLook();
        isBroken = true;
        locked = true;
    }
    // Comes last, so a breakdown applied earlier in the same frame already prevents a new cycle.
    if (ShouldProduce()) cycle_ = StartRoutine(playAnim());
}

void ProductionBuilding::OnDestroy() {
    // Covers an object that goes away without DeInit.
    destroyed = true;
    BaseBuilding::OnDestroy();
}

void ProductionBuilding::ShowBrokenLook() {
    // Once per breakdown: a template without the icon falls back on the look's own flag.
    const bool shown = brokenIcon.Get() ? IsShown(brokenIcon) : visualBroken;
    if (shown) return;
    static constexpr AudioClipId kCrashes[] = {
        AudioClipId::crash_builds_1, AudioClipId::crash_builds_2, AudioClipId::crash_builds_3,
        AudioClipId::crash_builds_3, AudioClipId::crash_builds_4};
    // The upper bound is exclusive, so the index runs from 0 to 4; crash_builds_3 is listed twice
    // and is heard in two of five cases on average.
    AudioManager::I()->PlaySound(kCrashes[engine::Random::Range(0, 5)], 0.0f);
    if (BuildingAnimation* anim = workAnim.Get()) anim->Stop();
    SetActive(brokenIcon, true);
    SetActive(brokenHeadIcon, true);
    SetActive(m_HumoristIcon, false);
}

bool ProductionBuilding::ShouldProduce() {
    // The pile of the last cycle has to be gone, and no cycle starts while game time stands still.
    return !product.Get() && !isProductionAnimationPlaying &&
           AppTimer::I()->gameTimeScale() > 0.0f && !isBroken;
}

engine::Routine ProductionBuilding::playAnim() {
    isProductionAnimationPlaying = true;
    // Asked once per cycle and kept, because the altar draws a new random delay on each call.
    int seconds = GetProductionTime();
    // A time of 0, which GetProductionTime also returns without a data table, counts as 12
    // seconds.
    const float time = seconds == 0 ? 12.0f : static_cast<float>(seconds);
    if (BuildingAnimation* anim = workAnim.Get()) anim->Play();
    float passed = 0.0f;
    while (true) {
        if (passed >= time) {
            OnProductionFinished();
            co_return;
        }
        // Progress doubles only while a humorist is set and all workers have arrived: a cycle of
        // 12 then takes 6 seconds of game time. The scale is read every frame, so a humorist who
        // comes or goes midway affects just the rest of the cycle.
        passed +=
            AppTimer::I()->gameDTime() * (IsAllWorkersArrived() ? HumoristBoostScale() : 1.0f);
        co_await engine::NextFrame{};
        // Starts the work animation again whenever it has run out before the cycle has.
        if (BuildingAnimation* anim = workAnim.Get(); anim && !anim->isPlaying) anim->Play();
    }
}

int ProductionBuilding::GetProductionTime() {
    ObjectsDataManager* table = ObjectsDataManager::I();
    return table ? table->GetProductionTime(GetObjectType()) : 0;
}

engine::Vector3 ProductionBuilding::LandingPlace(float dz) {
    engine::Vector3 place = LandingSpot(spawnPoint);
    place.z += dz;
    return place;
}

void ProductionBuilding::OnProductionFinished() {
    // The upgrade that set the mark replaces this building; the cycle stays marked as running.
    if (LOCKD) return;
    if (BuildingAnimation* anim = workAnim.Get()) anim->StopImmediately();
    // Asked exactly once per product, since the altar moves on to its next resource with each
    // call. The kind is therefore passed along to OnItemFlyFinish instead of being asked for again
    // there.
    const ObjectType kind = GetResType();
    AudioManager::I()->PlaySound(GetAudioClipId(), 0.0f);
    const engine::Vector3 landing = LandingPlace(-20.0f);
    if (destroyed) return;
    EffectBase* effect =
        EffectManager::I()->CreateEffect(EffectType::kEffect_ItemFly, landing, nullptr, false);
    // Without an effect there is no finish event to wait for, so the product lands at once.
    if (!effect) {
        OnItemFlyFinish(kind);
        return;
    }
    // The flight can outlast the building, so the handler holds a reference that it checks, not a
    // bare pointer.
    engine::Ref<ProductionBuilding> self(this);
    effect->OnFinishEffect.Add([self, kind](EffectBase*) {
        if (ProductionBuilding* building = self.Get()) building->OnItemFlyFinish(kind);
    });
    if (auto* flight = dynamic_cast<EffectItemFly*>(effect)) {
        flight->Play(transform()->position(), landing, kind);
    } else {
        effect->Play();
        effect->Stop();
    }
}

ObjectType ProductionBuilding::GetResType() {
    return ObjectOfResource(product_type);
}

AudioClipId ProductionBuilding::GetAudioClipId() {
    const int type = static_cast<int>(product_type);
    // Relies on the order of both enums: types 0 to 3 map to clips 15 to 18, so type 2 plays clip
    // 17. Other types fall back to clip 0.
    if (type >= 0 && type <= 3) return static_cast<AudioClipId>(15 + type);
    return static_cast<AudioClipId>(0);
}

void ProductionBuilding::OnItemFlyFinish(ObjectType type) {
    // The building may have been de-initialised while the product was in the air.
    if (destroyed) return;
    const engine::Vector3 landing = LandingPlace(-9.5f);
    ObjectsManager* registry = ObjectsManager::I();
    if (!registry) return;
    BaseObject* pile = registry->SpawnProduct(type, landing, *this);
    if (!pile) {
        // Nothing lies on the map, so clearing the flag lets the next cycle start.
        isProductionAnimationPlaying = false;
        return;
    }
    // Set before the flag below is cleared, so ShouldProduce finds a reason to hold back
    // throughout.
    product = pile;
    pile->Init(type);
    // What counts is a humorist present at the landing, not at the start of the cycle.
    if (CurrentHumorist()) pile->SetRewardMultiplier(2);
    if (auto* obstacle = dynamic_cast<Obstacle*>(pile)) obstacle->creator = GetObjectType();
    registry->objectsList.emplace_back(pile);
    isProductionAnimationPlaying = false;
    // Raised last, when the pile is registered and the cycle is closed for listeners.
    productCreated_event.Raise();
}

void ProductionBuilding::RepairBuilding() {
    isBroken = false;
    SetActive(brokenIcon, false);
    SetActive(brokenHeadIcon, false);
    if (TaskManager* tasks = TaskManager::I()) tasks->TaskSpecial(OT::Obj_Buildings);
    locked = false;
    visualBroken = false;
    Player& player = Player::I();
    player.SetrepairbuildingFullCount(player.repairbuildingFullCount() + 1);
    // The raised repair count is saved at once.
    player.Save();
}

// ---- Altar ----

void Altar::ReadConfig(int digits) {
    std::string s = std::to_string(digits);
    // Six characters at the least: a shorter string would leave the cycle empty.
    if (s.size() < 6) s = DEFAULT_CONFIG_STR;
    // The first digit is skipped; thanks to it a delay such as 05 keeps its zero inside an int.
    // The default "11215213" splits into 1, 12, 15 and 213: delays of 12 to 15 seconds and the
    // cycle stone, gem, wood.
    minProductionDelay = std::stoi(s.substr(1, 2));
    maxProductionDelay = std::stoi(s.substr(3, 2));
    productionResources.clear();
    for (std::size_t i = 5; i < s.size(); ++i) {
        switch (s[i]) {
            case '1':
                productionResources.push_back(RT::Res_Gem);
                break;
            case '2':
                productionResources.push_back(RT::Res_Stone);
                break;
            case '3':
                productionResources.push_back(RT::Res_Wood);
                break;
            default:
                productionResources.push_back(RT::Res_Food);
                break;
        }
    }
}

void Altar::Init(ObjectType objType) {
    ProductionBuilding::Init(objType);
    ReadConfig(additionalInfo_2);
    // With 1 the altar works from the start, with 0 it stays broken until Restore. Other values
    // set no sprite here and leave it unrestored.
    if (additionalInfo_1 == 1) SetSprite("altar_normal");
    if (additionalInfo_1 == 0) SetSprite("altar_broken");
    if (additionalInfo_1 == 1) Restored();
}

bool Altar::ShouldProduce() {
    return ProductionBuilding::ShouldProduce() && isRestored;
}

// Drawn anew for each cycle: delays of 12 and 15 give 12, 13, 14 or 15. A drawn 0 becomes 12
// seconds in playAnim.
int Altar::GetProductionTime() {
    // Both ends included.
    return engine::Random::Range(minProductionDelay, maxProductionDelay + 1);
}

// Returns the current resource and steps on, wrapping at the end: stone, gem, wood, then stone
// again. An empty cycle yields food, and an index outside the list starts over at 0.
ObjectType Altar::GetResType() {
    if (productionResources.empty()) return OT::Res_Food;
    if (currentResourceIndex < 0 ||
        currentResourceIndex >= static_cast<int>(productionResources.size())) {
        currentResourceIndex = 0;
    }
    const ResourceType next = productionResources[static_cast<std::size_t>(currentResourceIndex)];
    currentResourceIndex =
        (currentResourceIndex + 1) % static_cast<int>(productionResources.size());
    return ObjectOfResource(next);
}

AudioClipId Altar::GetAudioClipId() {
    return AudioClipId::sound_altar;
}

void Altar::Restore() {
    SetSprite("altar_normal");
    Restored();
}

void Altar::Restored() {
    isRestored = true;
    // A restored altar begins with the first resource of its cycle.
    currentResourceIndex = 0;
}

// ---- Farm ----

void Farm::Init(ObjectType objType) {
    // The kind is the distance from Obj_Farm01, so FarmType must list its values in the same order
    // as the farm object kinds.
    farmType = static_cast<FarmType>(static_cast<int>(objType) - static_cast<int>(OT::Obj_Farm01));
    isDestroyed = additionalInfo_1 == 1;
    productionCompleted = false;
    BaseBuilding::Init(objType);
    if (isDestroyed) {
        SetSprite("farm_destroyed");
    } else {
        InitFarm();
    }
}

void Farm::InitFarm() {
    ObjectsDataManager* table = ObjectsDataManager::I();
    // Without a data table the time is 0 and the crop is ripe at the next Update that counts.
    timeBetweenProduct =
        table ? static_cast<float>(table->GetProductionTime(GetObjectType())) : 0.0f;
    // Starts from zero; growth beyond the previous crop's time is not carried over.
    timeSinceLastProduct = 0.0f;
    productionCompleted = false;
    SetSprite("farm_norn");
}

void Farm::Restore() {
    isDestroyed = false;
    InitFarm();
    // On level 1 the tutorial's next step waits for this.
    if (Player::I().CurrentLevel() == 1) TutorialHooks::Raise(TutorialCue::FarmRestored);
}

void Farm::ProductionCompleted() {
    // Stops the growth in Update until InitFarm starts the next crop.
    productionCompleted = true;
    SetSprite(GetSpriteName(GetObjectType(), additionalInfo_1, additionalInfo_2));
}

void Farm::Update() {
    BaseBuilding::Update();
    if (isDestroyed || productionCompleted) return;
    // Growth counts boosted game time, so a coefficient of 2 halves the wait.
    timeSinceLastProduct += AppTimer::I()->gameDTime() * BoostsManager::I()->WorkSpeedCoeff();
    if (timeSinceLastProduct >= timeBetweenProduct) {
        ProductionCompleted();
        return;
    }
    // With a time of 20 and effTimeOff at 0.5 the effect starts at 19.5. The ripeness test above
    // comes first, so a frame that jumps past the whole last stretch ripens the crop without
    // starting it.
    if (!isEffectPlaying && timeSinceLastProduct >= timeBetweenProduct - effTimeOff) {
        isEffectPlaying = true;
        engine::Vector3 at = transform()->position();
        at.z -= 20.0f;
        EffectBase* grow =
            EffectManager::I()->CreateEffect(EffectType::kEffect_FarmGrow, at, nullptr, true);
        effect = grow;
        if (grow) {
            // The farm may be gone when the effect ends, so the handler checks the reference
            // first.
            engine::Ref<Farm> self(this);
            grow->OnFinishEffect.Add([self](EffectBase*) {
                if (Farm* farm = self.Get()) farm->isEffectPlaying = false;
            });
        }
    }
}

}  // namespace game
