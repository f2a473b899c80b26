/*
 * Moves a gremlin through its theft and its flight from a fireman. A touched pile leads through
 * TakeResource and GrabRoutine to RunHome, and DeInit takes the gremlin off the level when that
 * run ends. A fireman's visit goes through PrepareForFireman and FiremanReached, and the end of
 * the honk calls RunToSpawnPoint, which hands the loot to the player. The two can overlap, so
 * m_IsResourcePickUp marks a grab in progress, isWaitingForFireman blocks new thefts, and gone_
 * lets the exit happen once.
 */
#include "game/units/Gremlin.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/Obstacle.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/EnemyManager.h"
#include "game/units/Fireman.h"
#include "game/units/Unit.h"

namespace game {

namespace {

// Does nothing for a null object or one without a box collider.
void SetColliderEnabled(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Behaviour>& item) {
    engine::Behaviour* behaviour = item.Get();
    return behaviour ? behaviour->gameObject() : nullptr;
}

}  // namespace

// ---- the steal trigger ----

bool GremlinCollider::Watches(const BaseMapObject& obj) const {
    return dynamic_cast<const Obstacle*>(&obj) != nullptr &&
           std::find(m_AllowedTypes.begin(), m_AllowedTypes.end(), obj.objectType) !=
               m_AllowedTypes.end();
}

void GremlinCollider::OnTriggerEnter(BaseMapObject* obj) {
    Gremlin* gremlin = m_TargetUnit.Get();
    if (!gremlin || gremlin->IsHaveResource()) return;
    auto* pile = dynamic_cast<Obstacle*>(obj);
    // A pile the player has claimed for a job is left alone.
    if (pile && !pile->IsInTaskQueue()) gremlin->TakeResource(pile);
}

void GremlinAnimationEvents::OnAnimationEvent(const std::string& name) {
    if (name != "PickUpResource") return;
    // GrabRoutine makes the same call after its wait. Whichever comes second repeats the same
    // settings, or returns at once if the pile has gone.
    if (Gremlin* gremlin = m_TargetUnit.Get()) gremlin->PickUpResource();
}

// ---- the walk ----

void Gremlin::Start() {
    if (!m_GremlinAudio) m_GremlinAudio = GetComponent<engine::AudioSource>();
    HandleOnSoundsVolumeChanged();
    if (toolkit::Sprite* icon = m_ResourceIcon.Get()) icon->gameObject()->SetActive(false);
    // The template gives the touch item after the walker was enabled.
    SubscribeTaps();
    EnemyWalker::Start();
    BeginPath();
    temp();
    SpotOnModel();
}

void Gremlin::temp() {
    // While the gremlin waits for a fireman, the base class's step is held back.
    if (isWaitingForFireman) return;
    EnemyWalker::temp();
}

// ---- the fireman ----

void Gremlin::PrepareForFireman() {
    isWaitingForFireman = true;
    StopPathRoutine();
    PlayAnimation(ActionType::Act_None, kIdleAnimationName);
    // Loot already picked up stays with the gremlin here; RunToSpawnPoint drops it after the honk.
    isRunPaused = true;
    // A grab still under way gives the pile up; the grab itself runs on and sends it home.
    if (m_IsResourcePickUp && IsHaveResource()) LetPileGo();
}

void Gremlin::FiremanReached(Fireman* fireman) {
    isWaitingForFireman = true;
    // DeInit reports the gremlin as driven off only with this flag set, so being sent a fireman is
    // not enough.
    honkedAt_ = true;
    StopPathRoutine();
    isRunPaused = true;
    PlayAnimation(ActionType::Act_None, kIdleAnimationName);
    if (fireman) fireman->OnGremlinReached(this);
    // From here it can neither touch another pile nor be tapped again.
    if (GremlinCollider* trigger = aCollider.Get()) trigger->SetEnabled(false);
    SetColliderEnabled(ObjectOf(uiItem), false);
    if (fireman) LookAt(fireman->transform()->position());
}

void Gremlin::RunToSpawnPoint() {
    // A honk can end after the gremlin has already left the level.
    if (gone_) return;
    StopPathRoutine();
    // The end of the path also leads here. Without a fireman the gremlin keeps what it holds, and
    // DeInit destroys it.
    if (isWaitingForFireman) DropResource();
    isRunPaused = false;
    if (GremlinCollider* trigger = aCollider.Get()) trigger->gameObject()->SetActive(false);
    // When the touch item sits on the gremlin's own object, switching it off would hide the whole
    // gremlin before its run home.
    if (engine::GameObject* touch = ObjectOf(uiItem); touch && touch != gameObject()) {
        touch->SetActive(false);
    }
    RunHome();
}

void Gremlin::RunHome() {
    StartRunToObject([this] { DeInit(true, 0.0f); }, GetPathToPoint(SpawnPoint()), nullptr);
    // The run may end inside the call above and take the gremlin off the level; no clip is started
    // then.
    if (!gone_) PlayAnimation(ActionType::Act_None, kReturnToSpawnAnimationName);
}

// ---- the theft ----

void Gremlin::TakeResource(Obstacle* resource) {
    // One waiting for a fireman or in the middle of a grab takes nothing (a pile let go is not
    // taken straight back).
    if (!resource || IsHaveResource() || !m_IsCanTakeResource || gone_ || isWaitingForFireman ||
        m_IsResourcePickUp) {
        return;
    }
    m_CurrentResource = resource;
    // Noted before PickUpResource moves the pile under the gremlin, since DropResource may have to
    // put it back.
    pileParent_ = resource->transform()->parent();
    pilePosition_ = resource->transform()->position();
    SetColliderEnabled(resource->gameObject(), false);
    // The walk along the path is over: the gremlin runs home with its loot.
    StopPathRoutine();
    isRunPaused = true;
    PlayAnimation(ActionType::Act_None, kPickUpAnimationName);
    HandleOnSoundsVolumeChanged();
    if (engine::AudioSource* audio = m_GremlinAudio.Get()) audio->Play();
    m_IsResourcePickUp = true;
    if (grab_) StopRoutine(grab_);
    grab_ = StartRoutine(GrabRoutine());
}

engine::Routine Gremlin::GrabRoutine() {
    co_await engine::WaitSeconds(kGrabSeconds);
    PickUpResource();
    // The pick-up ends the grab even when the pile was let go meanwhile.
    m_IsResourcePickUp = false;
    if (isWaitingForFireman) DropResource();
    isRunPaused = false;
    RunHome();
}

// The pile is hidden and carried along as a child, with the icon shown in its stead. It must stay
// alive, because DropResource still works out the reward from it.
void Gremlin::PickUpResource() {
    Obstacle* pile = m_CurrentResource.Get();
    if (!pile) return;
    pile->gameObject()->SetActive(false);
    pile->transform()->SetParent(transform(), false);
    pile->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (toolkit::Sprite* icon = m_ResourceIcon.Get()) {
        icon->SetSprite(pile->spriteName);
        icon->gameObject()->SetActive(true);
    }
    isRunPaused = false;
    m_IsResourcePickUp = false;
}

// Only gives the collider back. That is enough for a pile not yet picked up; for a carried one,
// DropResource first restores its parent, position and visibility.
void Gremlin::LetPileGo() {
    Obstacle* pile = m_CurrentResource.Get();
    m_CurrentResource = nullptr;
    if (!pile) return;
    SetColliderEnabled(pile->gameObject(), true);
}

ResourcesAmount Gremlin::LootOf(const Obstacle& pile) {
    // Piles made by an altar are paid from the data table by their type, and give an empty amount
    // when there is no table.
    if (pile.creator == ObjectType::Obj_Altar) {
        ObjectsDataManager* table = ObjectsDataManager::I();
        return table ? table->GetAltarReward(pile.objectType) : ResourcesAmount();
    }
    return Unit::RewardOf(const_cast<Obstacle*>(&pile), ActionType::Act_Res_Take,
                          ResourceType::Res_Worker);
}

void Gremlin::DropResource() {
    if (m_IsResourcePickUp || !IsHaveResource()) return;
    Obstacle* pile = m_CurrentResource.Get();
    const ResourcesAmount reward = LootOf(*pile);
    // Set before the reward is checked, so a gremlin that put a worthless pile back does not steal
    // again.
    m_IsCanTakeResource = false;
    if (toolkit::Sprite* icon = m_ResourceIcon.Get()) icon->gameObject()->SetActive(false);
    if (!reward.haveResources() && !reward.haveInventoryResources()) {
        // A pile worth nothing to the player is not taken from the map for nothing.
        engine::Log::Warning(name() + ": the pile " + pile->name() +
                             " gives nothing; it is put back on the map");
        pile->transform()->SetParent(pileParent_.Get(), false);
        pile->transform()->SetPosition(pilePosition_);
        pile->gameObject()->SetActive(true);
        LetPileGo();
        return;
    }
    Player::I().AddResources(reward, this);
    // The pile goes only after its reward has been worked out and paid.
    DestroyResource();
}

void Gremlin::DestroyResource() {
    if (Obstacle* pile = m_CurrentResource.Get()) pile->DeInit(true, 0.0f);
    m_CurrentResource = nullptr;
}

bool Gremlin::DeInit(bool destroy, float) {
    if (gone_) return false;
    // Set before the calls below, so that a call back into DeInit from one of them returns false.
    // The delay passed in is not used; the base class gets 2 s.
    gone_ = true;
    StopPathRoutine();
    DestroyResource();
    const bool scheduled = BaseObject::DeInit(destroy, 2.0f);
    if (ActionsQueueManager::Inited()) {
        // Removes the queued job against this gremlin, which no longer has anything to act on.
        ActionsQueueManager::I()->RemoveAction(ActionType::Act_Obj_Demolish, this);
    }
    if (EnemyManager::Inited()) {
        EnemyManager::I()->HandleEnemyDestroyed(this, isWaitingForFireman && honkedAt_);
    }
    // Hides the gremlin at once, ahead of the delayed destruction.
    gameObject()->SetActive(false);
    return scheduled;
}

}  // namespace game
