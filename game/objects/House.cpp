/*
 * Keeps a house's units, its share of the unit stock and its icons in step. Init enters the stock
 * and sets workerType, which InitWorkers then stamps on the units it moves over or makes;
 * SendWorker and HandleWorkerReturnedHome flip isAtHome as units go and come. Disease is kept as
 * the number countDiseased, not as a mark on a unit, and it lowers the free count, tints icons and
 * blocks the upgrade mark. RefreshIcons draws all this from the present state, so a change shows
 * only after its next call.
 */
#include "game/objects/House.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/data/Player.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kDiseased{64.0f / 255.0f, 132.0f / 255.0f, 1.0f, 1.0f};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void Play(AudioClipId id) {
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(id, 0.0f);
}

ResourcesAmount One(ResourceType type) {
    ResourcesAmount amount;
    amount[type] = 1;
    return amount;
}

}  // namespace

// Takes busy and diseased units off level: at level 3 with one unit out and one diseased, 1 is
// free. While tentacles bind the healer house on level 14 the answer is 0.
int House::freeWorkersCount() const {
    if (IsHealerHouse() && isNeedRestore && Player::I().CurrentLevel() == 14) return 0;
    const auto busy = std::count_if(workers.begin(), workers.end(),
                                    [](const engine::Ref<Unit>& u) { return u && !u->isFree; });
    return level - static_cast<int>(busy) - countDiseased;
}

int House::workersAtHomeCount() const {
    return static_cast<int>(
        std::count_if(workers.begin(), workers.end(),
                      [](const engine::Ref<Unit>& u) { return u && u->isAtHome; }));
}

void House::SetCurrentHealer(Unit* healer) {
    m_CurrentHealer = healer;
    SetShown(m_ActiveHealerIcon, healer != nullptr);
}

// Init adds this amount and DeInit takes it away, so level must not change between the two calls:
// entered at level 2 and removed at level 3, the stock would end one unit short.
ResourcesAmount House::UnitsAmount() const {
    ResourcesAmount amount;
    if (IsHouse()) {
        amount[ResourceType::Res_Worker] = level;
    } else if (IsFiremanHouse()) {
        amount[ResourceType::Res_Fireman] = level;
    } else if (IsWizardHouse()) {
        amount[ResourceType::Res_Wizard] = level;
    } else if (IsHumoristHouse()) {
        amount[ResourceType::Res_Humorist] = level;
    } else if (IsHealerHouse()) {
        amount[ResourceType::Res_Healer] = 1;
    }
    return amount;
}

void House::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    if (BuildingAnimation* anim = anim_workerAtHome.Get()) anim->Play();
    if (IsHouse()) {
        workerType = ResourceType::Res_Worker;
    } else if (IsFiremanHouse()) {
        workerType = ResourceType::Res_Fireman;
    } else if (IsWizardHouse()) {
        workerType = ResourceType::Res_Wizard;
    } else if (IsHumoristHouse()) {
        workerType = ResourceType::Res_Humorist;
    } else if (IsHealerHouse()) {
        workerType = ResourceType::Res_Healer;
        const int current = Player::I().CurrentLevel();
        if (current != 47 && current != 50) Play(AudioClipId::healer_house);
    } else if (IsWorkshopHouse()) {
        Play(AudioClipId::workshop);
    }
    Player::I().AddResources(UnitsAmount(), engine::Vector3{});
    // Runs after the stock entry above, because the tentacles take the healer out again: the
    // healer house adds 1, SetTentaclesSpecialForLevel14 removes 1, and the restore later gives it
    // back.
    if (Player::I().CurrentLevel() == 14) {
        if (objType == ObjectType::Obj_FiremanHouse01) SetDiseaseSpecialForLevel14();
        if (IsHealerHouse()) SetTentaclesSpecialForLevel14();
    }
}

bool House::DeInit(bool destroy, float destroyDelay) {
    Player::I().DecreaseResources(UnitsAmount(), engine::Vector3{});
    return BaseBuilding::DeInit(destroy, destroyDelay);
}

std::string House::UnitTemplate() const {
    const ObjectsManager* registry = ObjectsManager::I();
    if (!registry) return "prefab_worker";
    if (IsWizardHouse()) return registry->prefab_wizard;
    if (IsFiremanHouse()) return registry->prefab_fireman;
    if (IsHumoristHouse()) return registry->prefab_humorist;
    if (IsHealerHouse()) return registry->prefab_healer;
    return registry->prefab_worker;
}

void House::InitWorkers(House* fromHouse) {
    std::vector<engine::Ref<Unit>> list;
    if (fromHouse && fromHouse != this) {
        for (const engine::Ref<Unit>& ref : fromHouse->workers) {
            if (ref) list.push_back(ref);
        }
        // The old house must let go of the units, or both houses would list and count them.
        fromHouse->workers.clear();
    }
    for (const engine::Ref<Unit>& ref : list) {
        ref->objectHouse = this;
        ref->unitType = workerType;
    }
    const std::string unitTemplate = UnitTemplate();
    const PathPointPtr& home = ObjectPathPoint();
    const engine::Vector3 at =
        (home ? home->PointPosition() : transform()->position()) + BaseMoveableObject::WorkersLayer;
    // The units are the level's, not the house's: they move on to the next level's house.
    engine::Transform* parent = transform()->parent();
    // Fills the list only up to level: a level 2 house that took over one unit makes one more, and
    // one that took over two makes none.
    while (static_cast<int>(list.size()) < level) {
        engine::GameObject* made = engine::Instantiate(unitTemplate, at, parent);
        Unit* unit = made ? made->GetComponent<Unit>() : nullptr;
        if (!unit) {
            if (made) {
                engine::Log::Error("The unit template " + unitTemplate + " has no unit on it");
                engine::DestroyImmediate(made);
            }
            // Without this exit a template that fails would be tried again without end; the house
            // keeps the units it has so far.
            break;
        }
        unit->objectHouse = this;
        unit->unitType = workerType;
        list.emplace_back(unit);
        // A new unit waits at home hidden; SendWorker shows it and reads the hidden state to pick
        // its starting point.
        made->SetActive(false);
        unit->isAtHome = true;
        unit->SetObjectPathPoint(home);
    }
    workers = std::move(list);
    RefreshIcons();
}

Unit* House::SendWorker(BaseObject* objToWork, ActionType action) {
    Unit* unit = nullptr;
    for (const engine::Ref<Unit>& ref : workers) {
        if (ref && ref->IsFree()) {
            unit = ref.Get();
            break;
        }
    }
    if (!unit) {
        engine::Log::Warning(name() + " has no free unit to send");
        return nullptr;
    }
    // A unit hidden in the house, or one with no path point, starts from the house's point. One
    // that is free but still visible keeps its own point, so it is not put back to the house
    // first.
    if (!unit->ObjectPathPoint() || !unit->gameObject()->activeSelf()) {
        unit->SetObjectPathPoint(ObjectPathPoint());
    }
    unit->gameObject()->SetActive(true);
    unit->currentAction = action;
    unit->StartRunToWorkObject(objToWork);
    unit->isAtHome = false;
    // Asked after the run has started, so that the unit just sent can already count as busy.
    if (BuildingAnimation* anim = anim_workerAtHome.Get(); anim && freeWorkersCount() == 0) {
        anim->Stop();
    }
    RefreshIcons();
    return unit;
}

void House::HandleWorkerReturnedHome(Unit* worker) {
    if (BuildingAnimation* anim = anim_workerAtHome.Get()) anim->Play();
    // Set before RefreshIcons, which counts the units with isAtHome.
    if (worker) worker->isAtHome = true;
    RefreshIcons();
}

void House::RefreshIcons() {
    const int atHome = workersAtHomeCount();
    const bool allShown =
        objectType == ObjectType::Obj_FiremanHouse01 && Player::I().CurrentLevel() == 14;
    const int icons = static_cast<int>(iconUnit.size());
    for (int i = 0; i < icons; ++i) {
        toolkit::Sprite* icon = iconUnit[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        icon->gameObject()->SetActive(i < atHome || allShown);
        // White comes first, so an icon loses the tint of a unit healed since the last call.
        icon->SetColor(kWhite);
        // The tint fills from the first icon: one diseased tints icon 0, two tint icons 0 and 1
        // where the house has two or three icons, and three or more tint them all.
        const bool tinted = (countDiseased == 1 && i == 0) ||
                            (countDiseased == 2 && (icons == 2 || icons == 3) && i < 2) ||
                            countDiseased >= 3;
        if (tinted) icon->SetColor(kDiseased);
    }
    const engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        if (!child || child->gameObject()->name() != "upgradeableIcon") continue;
        auto* sprite = child->gameObject()->GetComponent<toolkit::Sprite>();
        if (!sprite) continue;
        GameLogicManager* logic = GameLogicManager::I();
        const bool canUpgrade = countDiseased == 0 && logic &&
                                logic->CheckIfActionCanBeDone(ActionType::Act_Obj_Upgrade, this);
        sprite->SetSprite(canUpgrade ? "building_enough_resources_to_upgrade"
                                     : "building_not_enough_resources_to_upgrade");
    }
}

void House::SetDisease() {
    if (isHealing) return;
    // The count stops at level: at level 2 with two diseased, a further call only redraws the
    // icons.
    if (countDiseased + 1 <= level) {
        ++countDiseased;
        SetShown(m_HealerIcon, true);
    }
    RefreshIcons();
}

void House::HealWorker() {
    if (countDiseased <= 0) {
        countDiseased = 0;
        SetShown(m_HealerIcon, false);
        RefreshIcons();
        return;
    }
    --countDiseased;
    if (TaskManager* tasks = TaskManager::I()) tasks->TaskSpecial(ObjectType::Obj_Units);
    Player::I().Save();
    Play(engine::Random::Range(0, 2) == 0 ? AudioClipId::healer_0 : AudioClipId::healer_1);
    if (countDiseased == 0) SetShown(m_HealerIcon, false);
    RefreshIcons();
}

// Undoes SetTentaclesSpecialForLevel14 and must follow it once: each call adds a healer to the
// stock and takes 1 off countDiseased with no lower bound here.
void House::RestoreTentaclesSpecialForLevel14() {
    Player::I().AddResources(One(ResourceType::Res_Healer), engine::Vector3{});
    if (TaskManager* tasks = TaskManager::I()) tasks->TaskSpecial(ObjectType::Obj_HealerHouse);
    SetShown(effects, true);
    isNeedRestore = false;
    --countDiseased;
    SetShown(tentacles, false);
}

// Unlike SetDisease, this tests neither isHealing nor level, so the count rises in any case.
void House::SetDiseaseSpecialForLevel14() {
    ++countDiseased;
    SetShown(m_HealerIcon, true);
    RefreshIcons();
}

void House::SetTentaclesSpecialForLevel14() {
    ++countDiseased;
    Player::I().DecreaseResources(One(ResourceType::Res_Healer), engine::Vector3{});
    isNeedRestore = true;
    SetShown(tentacles, true);
}

}  // namespace game
