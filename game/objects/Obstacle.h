// What stands in the units' way or lies on the ground to be picked up: path blockers, resource,
// item and collection piles, the fern gate only a fireman opens, the water lily with its kraken,
// the bear and the raccoon (Obstacle); the yawning trolls, fish and stone wall (Troll); and the
// sleepers lying on a path point (Sleepyhead). Trolls and sleepers fall to a wizard's cast.
#pragma once

#include <string>

#include "engine/Draw.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/objects/BaseMapObject.h"
#include "game/presentation/ModelAnimator.h"
#include "toolkit/SpriteAnimation.h"

namespace game {

class Obstacle : public BaseMapObject {
public:
    // The fern animator's open flag.
    static constexpr const char* kIsOpenedBoolName = "IsOpened";

    engine::Ref<engine::Renderer> renderer_pathBlocker;  // the mark of a blocked point (ferns)
    // The object whose product this pile is; Obj_None for piles the level placed.
    ObjectType creator = ObjectType::Obj_None;
    bool iscollectionitem = false;
    int collectionid = 0;  // 0 .. 13 for a collection item
    // The kind the obstacle was initialised as, after the item substitution.
    ObjectType objectresource = ObjectType::Obj_None;
    bool scalelockd = false;
    int counter = 1;  // the information panel shows the product reward twice from 2 on
    bool isCreatebyChest = false;
    engine::Ref<ModelAnimator> fernAnimator;  // only ferns have one

    void Init(ObjectType objType) override;

    // Whether the fern gate stands open; false for everything that is no fern.
    virtual bool IsOpened() const;
    // Opens the gate for good: it leaves its path point and takes no more taps.
    virtual void FernOpened();
    // Marks the collection item unlocked in the profile when it is not yet.
    void CollectionCheck(int id);

    // The item obstacles whose sprite is replaced at Init, and the kind each is initialised as.
    struct ItemLook {
        const char* sprite;
        ObjectType initialisedAs;
    };
    static const ItemLook* FindItemLook(ObjectType objType);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void InitFern();
    void InitWaterlily();
    engine::Routine ShowBear(float delay);

    bool isOpened_ = false;  // a fern without its model remembers its opening here
};

class Troll : public BaseMapObject {
public:
    engine::Ref<toolkit::SpriteAnimator> animator;
    double yawn_time = 0.0;
    static constexpr engine::Vector3 spriteOffset{0.0f, 0.0f, -50.0f};
    engine::Ref<engine::Renderer> render;  // hidden when the troll is defeated
    // The cycle yawns when yawn_time equals yawn_condtion exactly, and otherwise steps by
    // yawn_plus: from 0 every third clip is a yawn.
    double yawn_condtion = 3.4;
    double yawn_plus = 1.7;
    float yawn_delay = 0.0f;  // upper bound of the pause before each clip
    std::string oldanimationname = "Troll_stand_left";

    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;
    // The wizard's cast has hit the troll.
    void PlayDeathAnim();
    // Chooses and plays the next idle clip each time one completes.
    void PlayNextClip(toolkit::SpriteAnimator* anim, const toolkit::SpriteAnimationClip* clip);

private:
    engine::Routine PlayClipAfter(float delay, std::string clipName);
    engine::Routine Vanish();
    bool subscribed_ = false;
};

class Sleepyhead : public BaseMapObject {
public:
    engine::Ref<ModelAnimator> animator;
    engine::Ref<engine::Transform> modelPivot;  // the figure, turned to face spawnPoint
    engine::Ref<engine::Renderer> renderer_pathBlocker;

    void Init(ObjectType objType) override;
    // Always takes 10 s to go, whatever delay the caller asks for.
    bool DeInit(bool destroy, float destroyDelay) override;
    // The wizard's cast has hit the sleeper.
    void PlayDeathAnim();
};

// Collider and touch item of a map object switched off, so it takes no more taps.
void DisableTaps(BaseObject& obj);

}  // namespace game
