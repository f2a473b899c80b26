/*
 * Runs a chest from its level parameters to the piles it leaves on the map. Init decodes up to two
 * products, and SetState(State::empty) opens the chest, which sets OPENCHEST after a short wait.
 * Update then swaps the look, applies the effects on other objects once and starts playAnim as
 * soon as production is allowed. Each product passes through SendProduct, which flies an item to
 * its landing spot, and LandProduct, which spawns the pile there and registers it. The wood
 * automat leaves this path and pays the player directly.
 */
#include "game/objects/ChestProduct.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/EnumNames.h"
#include "game/data/LocalizationManager.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/gui/Inventory.h"
#include "game/objects/ObjectParts.h"
#include "game/objects/Obstacle.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/EffectItemFly.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/ObjectsManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

using namespace parts;

using OT = ObjectType;
using RT = ResourceType;

// The pile kind named like a resource (Res_Wood is both); none for resources without a pile.
std::optional<ObjectType> PileOf(ResourceType type) {
    return EnumFromName<ObjectType>(EnumName(type));
}

struct OpenedLook {
    const char* closed;
    const char* opened;
};

// The look of each kind once opened, by its closed look. The pipe leaks while "open" and is
// mended shut; the foliage pile and the mechanism have cases of their own in ChangeOpenedLook.
constexpr OpenedLook kOpenedLooks[] = {
    {"chest01_simplechest_closed", "chest01_simplechest_open"},
    {"chest02_chestinchains_closed", "chest02_chestinchains_open"},
    {"chest03_chestpadlock_closed", "chest03_chestpadlock_open"},
    {"chest04_box_closed", "chest04_box_open"},
    {"chest06_hiding_place_closed", "chest06_hiding_place_open"},
    {"chest07_nest_closed", "chest07_nest_open"},
    {"chest08_mechanism_closed", "chest08_mechanism_open"},
    {"chest09_pipe_open", "chest09_pipe_closed"},
    {"chest010_woodautomat_closed", "chest010_woodautomat_open"},
    {"chest011_pond", "chest011_pond_open"},
    {"chest012_closed", "chest012_closed_open"},
    {"chest013_pond", "chest011_pond_open"},
};

constexpr std::array<engine::Vector3, 10> kIvyPlaces{{
    {-60.6f, 45.5f, 0.0f},
    {-11.11f, 104.0f, 0.0f},
    {32.11f, 87.1f, 0.0f},
    {72.9f, 42.5f, 0.0f},
    {87.336f, 5.2f, 0.0f},
    {-79.06f, 15.867f, 0.0f},
    {-29.51f, -9.6f, 0.0f},
    {6.957f, 24.1f, 0.0f},
    {40.177f, -23.39f, 0.0f},
    {10.03f, -45.46f, 0.0f},
}};

template <class T>
std::vector<T*> ObjectsOfLevel(bool (*test)(ObjectType)) {
    // The matches are gathered into a separate list, so callers can change the state of objects
    // without walking the registry's own list at the time. An object must pass both the kind test
    // and the cast to T.
    std::vector<T*> found;
    ObjectsManager* registry = ObjectsManager::I();
    for (const auto& ref : registry->objectsList) {
        BaseObject* obj = ref.Get();
        if (!obj || !test(obj->GetObjectType())) continue;
        if (auto* typed = dynamic_cast<T*>(obj)) found.push_back(typed);
    }
    return found;
}

}  // namespace

// ---- kinds and products ----

bool ChestProduct::IsChestKind(ObjectType t) {
    return GameConsts::IsChestProduct(t) || GameConsts::IsSimpleChest(t) ||
           GameConsts::IsChestinChains(t) || GameConsts::IsChestPadlock(t) ||
           GameConsts::IsBox(t) || GameConsts::IsPileFoliage(t) || GameConsts::IsHidingPlace(t) ||
           GameConsts::IsNest(t) || GameConsts::IsMechanism(t) || GameConsts::IsChestPond(t) ||
           GameConsts::IsChestPond13(t) || GameConsts::IsChestClosed(t) || GameConsts::IsPipe(t) ||
           GameConsts::IsWoodAutomat(t);
}

// The thousands give the resource slot and the rest is the amount, which callers read themselves:
// 2005 is slot 2 with an amount of 5. Negative values, slots past the end and resources without a
// pile give no product.
std::optional<ResourceType> ChestProduct::DecodeFirstProduct(int additionalInfo2) {
    const int slot = additionalInfo2 / 1000;
    if (additionalInfo2 < 0 || slot >= kResourceSlots) return std::nullopt;
    const auto type = static_cast<ResourceType>(slot);
    if (!PileOf(type)) return std::nullopt;
    return type;
}

std::optional<ResourceType> ChestProduct::DecodeSecondProduct(ObjectType chestType,
                                                              int additionalInfo3) {
    if (additionalInfo3 <= 0) return std::nullopt;
    const int code = additionalInfo3 / 1000;
    // The thousands are shifted to a slot by an offset that depends on the chest kind. For 3002
    // the code is 3, giving slot 16 for Obj_chest_product and slot 30 for the others; code 79 of
    // Obj_chest_product is mapped by name instead.
    int slot = code + 27;
    if (chestType == OT::Obj_chest_product) {
        slot = code == 79 ? static_cast<int>(RT::Res_inv_it74) : code + 13;
    }
    // Values from 1 to 999 have code 0 and end here, although the offset alone would give them a
    // valid slot.
    if (code <= 0 || slot >= kResourceSlots) return std::nullopt;
    const auto type = static_cast<ResourceType>(slot);
    if (!PileOf(type)) return std::nullopt;
    return type;
}

const ChestProduct* ChestProduct::ChestOf(const BaseObject* obj) {
    if (!obj) return nullptr;
    // The chest may sit on the object itself or on its direct parent; no higher ancestor is
    // searched.
    if (const auto* chest = obj->GetComponent<ChestProduct>()) return chest;
    const engine::Transform* parent = obj->transform()->parent();
    return parent ? parent->gameObject()->GetComponent<ChestProduct>() : nullptr;
}

// ---- start and opening ----

void ChestProduct::ReadProducts() {
    if (const auto first = DecodeFirstProduct(additionalInfo_2)) {
        type_from = *first;
    } else {
        // A value that cannot be decoded is logged only when the first product is enabled; the
        // fallback below applies in both cases.
        if (IsProduct1Enabled()) {
            engine::Log::Error("Chest " + std::to_string(ObjectID()) + ": the first product " +
                               std::to_string(additionalInfo_2) + " names no pile; none is made");
        }
        type_from = RT::Res_Food;
        // Dropping the last three digits makes the amount 0, so playAnim skips the first product.
        // A value of -5 becomes 0 as well.
        additionalInfo_2 -= additionalInfo_2 % 1000;
    }
    res_from = ResourcesAmount();
    res_from[type_from] = std::max(0, additionalInfo_2 % 1000);
    product_type = type_from;
}

void ChestProduct::Init(ObjectType objType) {
    // The name rule of the action table asks which product a chest (or its pile) makes.
    ObjectsDataManager::SetChestProductLookup(
        [](const BaseObject* obj) -> std::optional<ResourceType> {
            // The lookup captures nothing and finds the chest from the object it is given, so it
            // does not depend on the chest whose Init installed it.
            const ChestProduct* chest = ChestOf(obj);
            if (!chest) return std::nullopt;
            return chest->product_type2;
        });
    BaseMapObject::Init(objType);
    RebuildSpriteCollider();
    SetState(State::close);
    ReadProducts();
    typefrom2active = false;
    if (IsProduct2Enabled()) {
        if (const auto second = DecodeSecondProduct(objType, additionalInfo_3)) {
            type_from2 = product_type2 = *second;
            typefrom2active = true;
        } else {
            engine::Log::Error("Chest " + std::to_string(ObjectID()) + ": the second product " +
                               std::to_string(additionalInfo_3) + " names no pile; none is made");
        }
    }
    // A second parameter from 1000 to 1999 locks a hiding place. While isConditionVar2 is set, the
    // hint panel replaces the common info; ChangeCondition, called when a pipe is opened, lifts
    // the lock.
    if (IsHidingPlace() && additionalInfo_2 >= 1000 && additionalInfo_2 <= 1999 &&
        !isConditionVar2) {
        isConditionVar2 = true;
        SetText(lbl_title, "game_hnt_goal_chest06");
        SetText(lbl_textNeeded, "game_hnt_need");
    }
    if (IsMechanism() && additionalInfo_2 >= 2000 && additionalInfo_2 <= 2999) {
        isRust = true;
        SetStageSprite("chest08_mechanism_rust_closed");
    }
    // Turns the resource into an index counted from Res_coll_anchor. The test below needs its
    // order: typefrom2active is true only after decoding found a pile, which is what allows
    // PileOf's result to be dereferenced, and the range checks come before the array access.
    const int item = static_cast<int>(product_type2) - static_cast<int>(RT::Res_coll_anchor);
    const auto& unlocked = Player::I().collectionitemUnlock();
    if (typefrom2active && GameConsts::IsCollectionItem(*PileOf(product_type2)) && item >= 0 &&
        item < static_cast<int>(unlocked.size()) && unlocked[static_cast<std::size_t>(item)] > 0) {
        // An item the player owns already is not made again.
        typefrom2active = false;
    }
}

void ChestProduct::SetState(State newState) {
    state = newState;
    if (newState == State::empty) {
        // The wood automat spawns no pile. One unit of product_type2 goes straight to the player,
        // the products are read again and the state returns to close instead of staying empty.
        if (IsWoodAutomat()) {
            ResourcesAmount gift;
            gift[product_type2] = 1;
            Player::I().AddResources(gift, static_cast<const engine::Component*>(nullptr));
            state = State::close;
            ReadProducts();
            destroyed = false;
            closeCHEST = false;
            product = nullptr;
            if (auto* inventory = engine::FindObjectOfType<InventoryResourcesManager>()) {
                inventory->CheckBlueprints();
            }
        } else {
            StartRoutine(CreationRoutine());
        }
    }
    RebuildSpriteCollider();
}

engine::Routine ChestProduct::CreationRoutine() {
    // The ivy plays alongside and is not awaited, so Update can begin the opening while the
    // tentacles are still moving.
    StartRoutine(IvyOpening());
    co_await engine::WaitSeconds(0.01f);
    OPENCHEST = true;
}

engine::Routine ChestProduct::IvyOpening() {
    // Openlock is set before the check for ivy parts, so the animation is tried once per chest,
    // with or without them.
    if (Openlock) co_return;
    Openlock = true;
    // The count must match because the loop below indexes kIvyPlaces by tentacle; a chest without
    // the full set has no ivy animation.
    if (!stage || tentacles.size() != kIvyPlaces.size()) co_return;
    co_await engine::WaitSeconds(0.01f);
    auto setLooks = [this](const std::string& version) {
        if (toolkit::Sprite* s = stage.Get()) s->SetSprite("ivy_0_" + version);
        for (std::size_t i = 0; i < tentacles.size(); ++i) {
            if (toolkit::Sprite* t = tentacles[i].Get()) {
                // Sprite names count from 1, so tentacles[0] shows "ivy_1_v2".
                t->SetSprite("ivy_" + std::to_string(i + 1) + "_" + version);
            }
        }
    };
    setLooks("v2");
    co_await engine::WaitSeconds(0.3f);
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        toolkit::Sprite* t = tentacles[i].Get();
        if (!t) continue;
        t->transform()->SetLocalPosition(kIvyPlaces[i]);
        if (t->transform()->childCount() > 0) {
            t->transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    }
    setLooks("v3");
}

void ChestProduct::Update() {
    BaseMapObject::Update();
    // This part repeats each frame from OPENCHEST until closeCHEST, for example while the game
    // clock stands still. Repeats do little: a swapped look no longer matches a closed one, and
    // the side effects have their own flag.
    if (!OPENCHEST || closeCHEST) return;
    ChangeOpenedLook();
    ApplySideEffects();
    if (ShouldProduce()) {
        // Set before the routine starts, so that the next Update cannot start a second production.
        closeCHEST = true;
        production_ = StartRoutine(playAnim());
    }
}

void ChestProduct::ChangeOpenedLook() {
    // This is a reference to the live name, which SetStageSprite can change. Each branch therefore
    // returns after its swap instead of comparing the new name with further looks.
    const std::string& current = spriteName;
    const int level = Player::I().CurrentLevel();
    if (current == "chest05_pilefoliage_closed") {
        SetStageSprite(additionalInfo_3 != 0 ? "pond" : "chest05_pilefoliage_open");
        return;
    }
    if (current == "chest08_mechanism_rust_closed") {
        isRust = false;
        // On level 27 the rusty look stays and the third child is shown instead, which is why more
        // than two children are required.
        if (level == 27) {
            if (transform()->childCount() > 2)
                transform()->GetChild(2)->gameObject()->SetActive(true);
        } else {
            SetStageSprite("chest08_mechanism_open");
        }
        return;
    }
    for (const OpenedLook& look : kOpenedLooks) {
        if (current != look.closed) continue;
        if (objectType == OT::Obj_chest03_chestpadlock && level == 20) SetActive(effects, true);
        if (current == std::string("chest08_mechanism_closed")) isRust = false;
        SetStageSprite(look.opened);
        return;
    }
}

void ChestProduct::ApplySideEffects() {
    // The opening repairs the level once, however long production waits for the clock to run.
    if (sideEffectsDone_) return;
    sideEffectsDone_ = true;
    const int level = Player::I().CurrentLevel();
    using S = QuestObject::State;
    if (IsPipe()) {
        if (level == 13) {
            for (MagicTree* tree : ObjectsOfLevel<MagicTree>(GameConsts::IsKOMTree)) {
                // A tree in stage1 takes the pipe as it is, while one in stage2 has to advance a
                // state first; trees in other states are left alone.
                if (tree->state == MagicTree::State::stage1) {
                    tree->RestorePipe();
                } else if (tree->state == MagicTree::State::stage2) {
                    tree->SetNextState();
                    tree->RestorePipe();
                }
            }
        }
        if (level == 24) {
            for (QuestObject* q : ObjectsOfLevel<QuestObject>(GameConsts::IsObj_uniqobjquest_q8)) {
                if (q->state == S::stage1) {
                    q->RestoreMech();
                    q->SetNextState();
                    q->RestoreMech();
                }
                // The state is read again here, so an object that the branch above moved to stage2
                // is handled by this test in the same pass.
                if (q->state == S::stage2) q->RestoreMech();
            }
        }
        // One opened pipe unlocks the hiding places of the whole level, not just a nearby one.
        for (ChestProduct* hidingPlace : ObjectsOfLevel<ChestProduct>(GameConsts::IsHidingPlace)) {
            hidingPlace->ChangeCondition();
        }
        // This loop runs on each level. On level 24 the block above comes first, so only objects
        // still in stage1 are changed here.
        for (QuestObject* q : ObjectsOfLevel<QuestObject>(GameConsts::IsObj_uniqobjquest_q8)) {
            if (q->state != S::stage1) continue;
            q->RestoreMech();
            q->SetState(S::stage2);
        }
        for (QuestObject* q : ObjectsOfLevel<QuestObject>(GameConsts::IsObj_uniqobjquest_q22)) {
            q->AddValve();
        }
    }
    if (IsMechanism()) {
        for (QuestObject* q : ObjectsOfLevel<QuestObject>(GameConsts::IsObj_uniqobjquest_q6)) {
            if (q->state != S::stage1) continue;
            q->RestoreMech();
            q->SetNextState();
            q->RestoreMech();
            if (q->state == S::stage2) q->RestoreMech();
        }
        // The mechanism drives the pumps: every well of the level fills again.
        for (WaterColumn* well : ObjectsOfLevel<WaterColumn>(GameConsts::IsWaterColumn)) {
            well->RestoreMechanism();
        }
    }
}

void ChestProduct::ChangeCondition() {
    isConditionVar2 = false;
    // Clearing the parameter also sets the first product's amount to 0, so an unlocked hiding
    // place yields only its second product, if that one is active.
    additionalInfo_2 = 0;
}

ResourcesAmount ChestProduct::GetResourcesAmount() const {
    ResourcesAmount amount;
    // Decodes the current parameter instead of returning res_from, so later changes to
    // additionalInfo_2 show up here. A parameter that cannot be decoded gives an empty amount.
    if (const auto type = DecodeFirstProduct(additionalInfo_2)) {
        amount[*type] = std::max(0, additionalInfo_2 % 1000);
    }
    return amount;
}

void ChestProduct::SetAddiotonalInfo(int a1, int a2, int a3) {
    additionalInfo_1 = a1;
    additionalInfo_2 = a2;
    additionalInfo_3 = a3;
}

void ChestProduct::AddSpawnPoints(engine::Vector3 point, engine::Vector3 point2) {
    spawnPoint = point;
    spawnPoint2 = point2;
}

void ChestProduct::AddPathPoint() {
    // Only a chest that shares its scene object with a QuestObject takes over a path point; for
    // others the call does nothing.
    if (const auto* quest = GetComponent<QuestObject>())
        SetObjectPathPoint(quest->ObjectPathPoint());
}

// ---- the hint of a locked hiding place ----

void ChestProduct::ShowInfoPanel() {
    SetActive(tradePanel, true);
}

void ChestProduct::HideInfoPanel() {
    SetActive(tradePanel, false);
}

void ChestProduct::ShowOwnOrCommonInfo() {
    // HideOwnOrCommonInfo tests the same pair of conditions, so a locked hiding place opens and
    // closes its hint panel and leaves the common info alone.
    if (IsHidingPlace() && isConditionVar2) {
        ShowInfoPanel();
        return;
    }
    BaseMapObject::ShowOwnOrCommonInfo();
}

void ChestProduct::HideOwnOrCommonInfo() {
    if (IsHidingPlace() && isConditionVar2) {
        HideInfoPanel();
        return;
    }
    BaseMapObject::HideOwnOrCommonInfo();
}

// ---- production ----

bool ChestProduct::ShouldProduce() {
    // Production needs no current pile, no production under way and a running game clock; a time
    // scale of 0 holds it back.
    return !product.Get() && !isProductionAnimationPlaying && AppTimer::I()->gameTimeScale() > 0.0f;
}

engine::Routine ChestProduct::playAnim() {
    // This must come before the sends: without a flight effect LandProduct runs inside them and
    // clears the flag, and setting it afterwards would leave it stuck at true.
    isProductionAnimationPlaying = true;
    // The second product is sent first and needs its active flag, which Init clears for an owned
    // collection item. The first needs an amount: 2005 sends a pile, 2000 does not.
    if (additionalInfo_3 > 0 && typefrom2active) OnProductionFinished();
    if (additionalInfo_2 % 1000 > 0) OnProductionFinished1();
    BuildingAnimation* anim = workAnim.Get();
    if (!anim) co_return;
    // Started after the sends because SendProduct stops this animation. The loop then restarts it
    // each time it has run out.
    anim->Play();
    for (;;) {
        co_await engine::NextFrame{};
        if (BuildingAnimation* a = workAnim.Get(); a && !a->isPlaying) a->Play();
    }
}

int ChestProduct::GetProductionTime() {
    ObjectsDataManager* table = ObjectsDataManager::I();
    return table ? table->GetProductionTime(GetObjectType()) : 0;
}

ObjectType ChestProduct::GetResType() {
    // A resource without a pile becomes Obj_None, so the caller still gets a kind to pass on.
    return PileOf(product_type2).value_or(OT::Obj_None);
}

ObjectType ChestProduct::GetResType1() {
    return PileOf(product_type).value_or(OT::Obj_None);
}

void ChestProduct::OnProductionFinished() {
    SendProduct(true);
}

void ChestProduct::OnProductionFinished1() {
    SendProduct(false);
}

void ChestProduct::SendProduct(bool second) {
    if (BuildingAnimation* anim = workAnim.Get()) anim->StopImmediately();
    const ObjectType kind = second ? GetResType() : GetResType1();
    if (!second) engine::Log::Message("resType " + std::string(EnumName(kind)));
    if (!IsChestKind(objectType)) SetState(State::empty);
    const int slot = second ? 1 : 0;
    // Each product has its own landing slot, because both can be in flight at once and LandProduct
    // later reads the spot from here.
    landing_[slot] = LandingSpot(second ? spawnPoint2 : spawnPoint);
    if (destroyed) return;
    engine::Vector3 flightEnd = landing_[slot];
    // Only the flight's end is shifted; landing_ keeps the plain spot and LandProduct applies its
    // own offset. For a spot at z 0 the flight ends at -20 and the pile stands at -9.5.
    flightEnd.z -= 20.0f;
    EffectManager* effects = EffectManager::I();
    EffectBase* effect =
        effects ? effects->CreateEffect(EffectType::kEffect_ItemFly, flightEnd, nullptr, false)
                : nullptr;
    // Without an effect there is no finish to wait for, so the pile is made at once.
    if (!effect) {
        LandProduct(second, kind);
    } else {
        engine::Ref<ChestProduct> self(this);
        // Subscribed before Play, so that an effect finishing immediately is still noticed. The
        // chest is held through a Ref and tested, since it may be gone when the flight ends.
        effect->OnFinishEffect.Add([self, second, kind](EffectBase*) {
            if (ChestProduct* chest = self.Get()) chest->LandProduct(second, kind);
        });
        if (auto* flight = dynamic_cast<EffectItemFly*>(effect)) {
            flight->Play(transform()->position(), flightEnd, kind);
        } else {
            effect->Play();
            effect->Stop();
        }
    }
    // Raised when the product is sent, not when its pile exists; productFlyFinish_event marks
    // that. Without an effect the pile has already landed by this point.
    productCreated_event.Raise();
}

void ChestProduct::OnItemFlyFinish(ObjectType type) {
    // Lands at the spot that SendProduct last stored for the second product, so a send has to come
    // first.
    LandProduct(true, type);
}

void ChestProduct::OnItemFlyFinish1(ObjectType type) {
    LandProduct(false, type);
}

void ChestProduct::LandProduct(bool second, ObjectType type) {
    if (destroyed) return;
    ObjectsManager* registry = ObjectsManager::I();
    engine::Vector3 at = landing_[second ? 1 : 0];
    at.z -= 9.5f;
    BaseObject* pile = registry->SpawnProduct(type, at, *this);
    if (!pile) {
        // A failed spawn ends production without raising productFlyFinish_event. Since closeCHEST
        // stays set, Update does not try again.
        isProductionAnimationPlaying = false;
        return;
    }
    product = pile;
    auto* obstacle = dynamic_cast<Obstacle*>(pile);
    if (second) {
        pile->Init(type);
        if (obstacle) obstacle->creator = objectType;
    } else {
        pile->SetRewardMultiplier(1);
        // The multiplier and the amount are set before Init so that they are in place when it
        // runs; a chest parameter of 2005 gives the pile 5 here.
        pile->additionalInfo_3 = additionalInfo_2 % 1000;
        pile->Init(type);
        if (obstacle) {
            obstacle->isCreatebyChest = true;
            obstacle->creator = objectType;
        }
    }
    // The pile joins the registry's list only after Init and its creator marks, so a scan of that
    // list does not meet it half set up.
    registry->objectsList.emplace_back(pile);
    isProductionAnimationPlaying = false;
    productFlyFinish_event.Raise();
}

}  // namespace game
