// The gremlin, the level's resource thief: it walks its enemy path out and back, grabs the first
// food, wood, stone or gem pile it touches that the player has not claimed, and runs home with
// it. A tap sends a fireman: the gremlin waits, the fireman honks, and the gremlin drops its loot
// to the player and runs home. A gremlin that found nothing leaves after one trip out and back.
#pragma once

#include <array>

#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/objects/Obstacle.h"
#include "game/units/EnemyWalker.h"
#include "game/units/FigureAnimator.h"
#include "game/units/UnitTrigger.h"
#include "toolkit/Sprite.h"

namespace game {

class Fireman;
class Gremlin;

// The gremlin's steal trigger: it reacts to the piles of the kinds a gremlin takes.
class GremlinCollider : public UnitTrigger {
public:
    std::array<ObjectType, 4> m_AllowedTypes{ObjectType::Res_Food, ObjectType::Res_Wood,
                                             ObjectType::Res_Stone, ObjectType::Res_Gem};
    engine::Ref<Gremlin> m_TargetUnit;

protected:
    bool Watches(const BaseMapObject& obj) const override;
    void OnTriggerEnter(BaseMapObject* obj) override;
    void OnTriggerExit(BaseMapObject*) override {}
};

// Relays the pick-up animation's event to the gremlin.
class GremlinAnimationEvents : public AnimationEventRelay {
public:
    engine::Ref<Gremlin> m_TargetUnit;

protected:
    void OnAnimationEvent(const std::string& name) override;
};

class Gremlin : public EnemyWalker {
public:
    static constexpr const char* kRunAnimationName = "Run";
    static constexpr const char* kIdleAnimationName = "Idle";
    static constexpr const char* kPickUpAnimationName = "PickUp";
    static constexpr const char* kReturnToSpawnAnimationName = "ReturnToSpawn";
    // Engine seconds from the grab to the run home.
    static constexpr float kGrabSeconds = 0.9f;

    engine::Ref<GremlinCollider> aCollider;
    engine::Ref<toolkit::Sprite> m_ResourceIcon;
    engine::Ref<engine::AudioSource> m_GremlinAudio;
    // A fireman is on its way or has arrived.
    bool isWaitingForFireman = false;
    bool m_IsCanTakeResource = true;
    bool m_IsResourcePickUp = false;
    engine::Ref<Obstacle> m_CurrentResource;

    bool IsHaveResource() const { return static_cast<bool>(m_CurrentResource); }
    bool IsCanTakeResource() const { return !IsHaveResource() && m_IsCanTakeResource; }
    // A fireman's horn has been blown at it: only then does its going count as driven off.
    bool IsHonkedAt() const { return honkedAt_; }
    // It has left the level (it is destroyed a little later).
    bool IsGone() const { return gone_; }

    void temp() override;
    // A fireman was sent: the gremlin stops and waits.
    virtual void PrepareForFireman();
    // The fireman stands at the gremlin: it honks, and the gremlin takes no more taps.
    virtual void FiremanReached(Fireman* fireman);
    // Home to its spawn point and off the level; honked at, it drops its loot first.
    virtual void RunToSpawnPoint();
    void TakeResource(Obstacle* resource);
    void PickUpResource();
    void DropResource();
    void DestroyResource();
    bool DeInit(bool destroy, float destroyDelay) override;

    // What the player gets for a pile a gremlin drops: what a unit would carry home from it.
    static ResourcesAmount LootOf(const Obstacle& pile);

protected:
    void Start() override;
    engine::AudioSource* OwnSound() const override { return m_GremlinAudio.Get(); }
    void PlayStanding() override { PlayAnimation(ActionType::Act_None, kRunAnimationName); }
    bool LeavesPath() const override { return isWaitingForFireman; }
    const char* FrozenStateName() const override { return kIdleAnimationName; }
    void OnPathEnd() override { RunToSpawnPoint(); }

private:
    engine::Routine GrabRoutine();
    void RunHome();
    // The pile goes back onto the map as it lay, takeable again.
    void LetPileGo();

    engine::RoutineHandle grab_;
    // Where the pile lay, for a pile that goes back onto the map.
    engine::Ref<engine::Transform> pileParent_;
    engine::Vector3 pilePosition_;
    bool honkedAt_ = false;
    bool gone_ = false;
};

}  // namespace game
