/*
 * Gives the worker its tools, poses, reward display and clicks on top of the unit's job cycle. The
 * pose method picks an animation from the action and the goal's lowercased type name, showing the
 * matching prop on the way. When the work ends, OnWorkComplete works out the reward, shows it as
 * icon and bag, and decides whether the worker must walk home before handing over to the base
 * step. Tool strikes come in as animation events, which the relay turns into an effect at the tool
 * and a sound.
 */
#include "game/units/Worker.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/data/EnumNames.h"
#include "game/data/Player.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/GameLogicManager.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

std::string LowerName(ObjectType type) {
    std::string out(EnumName(type));
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Matches anywhere in the name, so a short part such as inv_it5 also matches a longer name such as
// inv_it52.
bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

bool HasAny(const std::string& text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](std::string_view p) { return Has(text, p); });
}

// The collection items a worker strikes with its axe.
bool IsAxeCollectionItem(const std::string& n) {
    return HasAny(
        n, {"coll_crystal_ball", "coll_figurinegnome", "coll_fortification_book",
            "coll_harpy_helmet", "coll_kraken_tentacle", "coll_magic_coral", "coll_magic_wand",
            "coll_shark_jaws", "coll_standardvictory", "coll_troll_club", "coll_troll_crown",
            "coll_troll_shield", "coll_wizards_hat"});
}

bool IsTakeQuest(const BaseObject& g) {
    return g.IsObj_uniqobjquest_q2() || g.IsObj_uniqobjquest_q4() || g.IsObj_uniqobjquest_q5() ||
           g.IsObj_uniqobjquest_q8() || g.IsObj_uniqobjquest_q9() || g.IsObj_uniqobjquest_q10() ||
           g.IsObj_uniqobjquest_q12() || g.IsObj_uniqobjquest_q14() || g.IsObj_uniqobjquest_q16() ||
           g.IsObj_uniqobjquest_q17() || g.IsObj_uniqobjquest_q19() || g.IsObj_uniqobjquest_q23() ||
           g.IsWoodAutomat();
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void PlaySound(AudioClipId id) {
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(id, 0.0f);
}

}  // namespace

void Worker::Start() {
    Unit::Start();
    Show(pick, false);
    Show(hammer, false);
    Show(axe, false);
    if (toolkit::Sprite* icon = ico_res.Get()) icon->gameObject()->SetActive(false);
    // The three tools join the list of props tied to the current animation, and an unset one is
    // skipped. The bag is not added, since it shows the load rather than the work.
    for (const engine::Ref<engine::GameObject>* tool : {&pick, &hammer, &axe}) {
        if (*tool) animationRelatedObjects.push_back(*tool);
    }
}

void Worker::OnEnable() {
    auto* item = dynamic_cast<toolkit::TouchItem*>(uiItem.Get());
    // The flag keeps a second enable from adding the handler twice, which would run it twice per
    // click.
    if (item && !subscribedClick_) {
        item->OnClick.Add(this, &Worker::HandleOnClick);
        subscribedClick_ = true;
    }
}

void Worker::OnDisable() {
    auto* item = dynamic_cast<toolkit::TouchItem*>(uiItem.Get());
    if (item && subscribedClick_) item->OnClick.Remove(this, &Worker::HandleOnClick);
    // Cleared even when the touch item is gone, so the next enable can subscribe to a new one.
    subscribedClick_ = false;
}

void Worker::StartRunToWorkObject(BaseObject* objTowork) {
    // Hides the icon left from the previous load before the new job begins.
    if (toolkit::Sprite* icon = ico_res.Get()) icon->gameObject()->SetActive(false);
    Unit::StartRunToWorkObject(objTowork);
}

void Worker::HandleOnClick() {
    if (!isProductionBuildingWorker) return;
    if (GameLogicManager* logic = GameLogicManager::I()) logic->SelectObject(this);
    // Keeps the spot where the worker stood when clicked; RewardEffectPosition reads it later,
    // when the worker may have moved on.
    EffectGetResPos = transform()->position();
    IsEndRun = true;
}

engine::Vector3 Worker::RewardEffectPosition() const {
    const engine::Vector3& p = EffectGetResPos;
    // An all-zero vector means that no click has stored a spot yet, and the base position is used
    // instead.
    if (isProductionBuildingWorker && (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f)) return p;
    return Unit::RewardEffectPosition();
}

// The checks run in sequence and a later match replaces the pose in own, so their order decides
// the result. If own is still empty at the end, the base method chooses. Props change along with
// the pose, so calling this also alters what the figure shows.
std::string Worker::GetAnimationNameAndEnableObjects(ActionType action,
                                                     const std::string& animName) {
    const BaseObject* goal = target.Get();
    // Without a goal the name is empty and matches no part, leaving just the action's default
    // pose.
    const std::string n = goal ? LowerName(goal->objectType) : std::string();
    std::string own;
    auto takePose = [&] {
        Show(hammer, false);
        Show(axe, false);
        Show(pick, false);
        Show(bag, true);
        own = "take";
    };
    auto tool = [&](const engine::Ref<engine::GameObject>& which, const char* anim) {
        Show(which, true);
        own = anim;
    };
    // For a name with inv_it5 the first check shows the axe, then takePose hides it again and the
    // pose ends as take.
    auto commonTail = [&] {
        if (Has(n, "coll_anchor") || Has(n, "inv_it")) tool(axe, "Hammer");
        if (Has(n, "inv_it5")) takePose();
        if (IsAxeCollectionItem(n)) tool(axe, "Hammer");
    };
    switch (action) {
        case A::Act_Obj_Build:
        case A::Act_Obj_Upgrade:
            tool(hammer, "Hammer_2");
            // The building makes nothing while it is being built on.
            if (auto* building = dynamic_cast<ProductionBuilding*>(target.Get())) {
                // OnWorkComplete clears this again on the same goal.
                building->LOCKD = true;
            }
            if (goal && (goal->IsWoodAutomat() || goal->IsFlyship())) tool(pick, "Pick");
            if (goal && IsTakeQuest(*goal)) takePose();
            if (goal && (goal->IsMagicTree() || goal->IsDeadMTree() || goal->IsKOMTree() ||
                         goal->IsNimbusTree())) {
                takePose();
            }
            break;
        case A::Act_Obj_Work:
            if (Has(n, "wood")) {
                tool(axe, "Hammer");
            } else if (Has(n, "stone")) {
                tool(pick, "Pick");
            } else {
                // Sets the pose alone: unlike takePose, it neither hides the tools nor shows the
                // bag.
                own = "take";
                if (HasAny(n, {"swamp", "pit", "bridge"})) tool(hammer, "Hammer_2");
            }
            commonTail();
            break;
        case A::Acr_Obj_Enable:
            Show(hammer, true);
            if (Has(n, "wood")) {
                tool(axe, "Hammer");
            } else if (Has(n, "stone")) {
                tool(pick, "Pick");
            } else {
                own = "Hammer_2";
            }
            commonTail();
            break;
        case A::Act_Res_Take:
            if ((goal && (goal->IsDeadMTree() || goal->IsNimbusTree())) || Has(n, "inv_it")) {
                takePose();
            }
            break;
        case A::Act_Obst_Remove:
            if (Has(n, "wood")) {
                tool(axe, "Hammer");
            } else if (Has(n, "stone")) {
                tool(pick, "Pick");
            } else if (HasAny(n, {"swamp", "pit", "bridge", "stairs"})) {
                tool(hammer, "Hammer_2");
            }
            if (Has(n, "coll_anchor") || Has(n, "inv_it")) tool(axe, "Hammer");
            if (Has(n, "inv_it5")) takePose();
            if (IsAxeCollectionItem(n)) tool(axe, "Hammer");
            // Stands last because it must override the axe. A name with inv_it65 gets the axe from
            // the inv_it check above, and here switches to take with the tools hidden.
            if ((goal && goal->IsDeadMTree()) ||
                HasAny(n, {"inv_it9", "inv_it65", "chest01_cimplechest", "chest08_mechanism",
                           "chest06_hiding_place", "chest05_pilefoliage", "chest07_nest",
                           "chest09_pipe", "chest011_pond"})) {
                takePose();
            }
            break;
        case A::Act_Obj_RepairBuilding:
            tool(hammer, "Hammer_2");
            break;
        default:
            break;
    }
    if (own.empty()) return Unit::GetAnimationNameAndEnableObjects(action, animName);
    return own;
}

void Worker::OnWorkComplete() {
    BaseObject* goal = target.Get();
    if (auto* building = dynamic_cast<ProductionBuilding*>(goal)) building->LOCKD = false;
    ResourcesAmount amount;
    // A resource pile with its own count pays that count; other goals ask the game logic. With
    // neither, the amount stays empty and the worker carries nothing.
    if (goal && goal->additionalInfo_3 > 0 && goal->IsResource()) {
        amount = PileAmount(*goal);
    } else if (GameLogicManager* logic = GameLogicManager::I()) {
        amount = logic->GetReward(currentAction, goal);
    }
    Player& player = Player::I();
    // On level 36, a reward holding inv_it24 also brings one inv_it23 while the player has at most
    // 2 of inv_it24: with 2 in stock the gift is given, with 3 it is not. It is credited here at
    // once, not carried home.
    if (player.CurrentLevel() == 36 && amount.inv_it24() > 0 &&
        player.resourcesHave.inv_it24() <= 2) {
        ResourcesAmount gift;
        gift.Setinv_it23(1);
        player.AddResources(gift, engine::Vector3{});
    }
    if (goal && goal->IsResource()) PlaySound(AudioClipId::sound_resources_picked);
    const bool chest = goal && IsChestKind(*goal);
    const bool carries = amount.haveResources();
    if (carries) {
        // The icon shows one kind, the first found in the order food, wood, stone. A load of 5
        // wood and 2 stone shows wood; a load with none of the three, such as inventory items
        // alone, shows the gem.
        const char* sprite = amount.food() != 0    ? "res_food"
                             : amount.wood() != 0  ? "res_wood"
                             : amount.stone() != 0 ? "res_stone"
                                                   : "res_gem";
        if (toolkit::Sprite* icon = ico_res.Get()) {
            icon->SetSprite(sprite);
            icon->gameObject()->SetActive(true);
        }
        if (!chest) Show(bag, true);
        needToReturnHomeAfterWork = true;
    } else {
        needToReturnHomeAfterWork = false;
    }
    // The chest is emptied after its reward has been worked out, so the state change cannot affect
    // the amount.
    if (chest) {
        if (auto* box = dynamic_cast<ChestProduct*>(goal))
            box->SetState(ChestProduct::State::empty);
        isLocked = true;
    }
    // Work on the worker's own house sends it home even without a reward, overriding the false set
    // above. The test on goal keeps a missing goal and a missing house, both null, from counting
    // as a match.
    if (goal && goal == static_cast<BaseObject*>(objectHouse.Get()))
        needToReturnHomeAfterWork = true;
    Unit::OnWorkComplete();
    // Shown again after the base step, so the bag is visible on the way home whatever that step
    // did to the props.
    if (carries && !chest) Show(bag, true);
}

void Worker::SpawnToolEffect(const engine::Ref<engine::Transform>& spot, EffectType type) {
    const engine::Transform* at = spot.Get();
    // Without a marker for the tool the effect appears at the worker's own position.
    const engine::Vector3 p = at ? at->position() : transform()->position();
    effectPos = {p.x, p.y, p.z - 20.0f};
    if (EffectManager* effects = EffectManager::I()) {
        effects->CreateEffect(type, effectPos, nullptr, true);
    }
}

void Worker::Spawn_PickEffect() {
    SpawnToolEffect(pickEffectTransform, EffectType::kEffect_StoneDestruction);
}

void Worker::Spawn_HummerEffect() {
    SpawnToolEffect(hummerEffectTransform, EffectType::kEffect_WorkSpark);
}

void Worker::Spawn_AxeEffect() {
    SpawnToolEffect(axeEffectTransform, EffectType::kEffect_WoodDestruction);
}

void WorkerAnimationEvents::Spawn_PickEffect() {
    // The sound plays even if the worker is gone; only the effect needs it. The hammer and axe
    // events work the same way.
    if (Worker* worker = target.Get()) worker->Spawn_PickEffect();
    PlaySound(AudioClipId::sound_worker_mine);
}

void WorkerAnimationEvents::Spawn_HummerEffect() {
    if (Worker* worker = target.Get()) worker->Spawn_HummerEffect();
    PlaySound(AudioClipId::sound_worker_build);
}

void WorkerAnimationEvents::Spawn_AxeEffect() {
    if (Worker* worker = target.Get()) worker->Spawn_AxeEffect();
    PlaySound(AudioClipId::sound_worker_cut);
}

void WorkerAnimationEvents::Spawn_TakeEffect() {
    PlaySound(AudioClipId::sound_farming_resources);
}

}  // namespace game
