// The root of everything placed on a level: its kind, id and level parameters, the path point it
// stands on, its look, the family tests over its kind, and its start and end on the map. Also the
// work point, the spot where one unit stands while it works.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/data/GameConsts.h"
#include "game/data/Types.h"
#include "game/units/PathGraph.h"

namespace game {

class Unit;

// One spot beside a map object; a plain record shared by the object and the unit holding it.
class WorkPoint {
public:
    engine::Ref<engine::Transform> visualPoint;
    bool isWorkerArrived = false;

    Unit* CurrentWorker() const;
    // Setting none also clears isWorkerArrived.
    void SetCurrentWorker(Unit* worker);
    bool IsFree() const { return CurrentWorker() == nullptr; }

private:
    engine::Ref<Unit> currentWorker_;
};
using WorkPointPtr = std::shared_ptr<WorkPoint>;

class BaseObject : public engine::Behaviour {
public:
    // The look. Until the sprite toolkit is wired in, the main sprite is its name: spriteName
    // is what the sprite shows, spriteAnimation the last sprite clip played on it.
    std::string objectsAtlas;
    bool spriteObject = true;  // the object has a main sprite (templates without one clear it)
    std::string spriteName;
    std::string spriteAnimation;
    engine::Ref<engine::Behaviour> uiItem;  // the touch item that delivers taps

    int objectID = 0;
    ObjectType objectType = ObjectType::Obj_None;
    int additionalInfo_1 = 0;
    int additionalInfo_2 = 0;
    int additionalInfo_3 = 0;
    engine::Vector3 spawnPoint;
    engine::Vector3 spawnPoint2;
    ActionType currentAction_passive = ActionType::Act_None;
    WorkPointPtr fakeWorkPoint;

    int ObjectID() const { return objectID; }
    void SetObjectID(int id) { objectID = id; }
    ObjectType GetObjectType() const { return objectType; }
    void SetObjectType(ObjectType type) { objectType = type; }
    int RewardMultiplier() const { return m_RewardMultiplier; }
    // Any value below 2 stores 1.
    void SetRewardMultiplier(int value) { m_RewardMultiplier = value < 2 ? 1 : value; }

    const PathPointPtr& ObjectPathPoint() const { return objectPathPoint; }
    // The object moves to the new point's list and leaves the old one's (a point query must
    // never find an object that stands elsewhere or is gone). Runs OnPathPointChanged only on a
    // real change.
    void SetObjectPathPoint(PathPointPtr value);

    virtual void OnPathPointChanged() {}
    // Stores the kind, sets the sprite, creates fakeWorkPoint.
    virtual void Init(ObjectType objType);
    // Takes the object off the map when finished work removes or replaces it. True only when it
    // scheduled its own destruction; kinds that stay on the map in a changed look return false.
    virtual bool DeInit(bool destroy, float destroyDelay);
    // The base hands out fakeWorkPoint, the single spot of objects that walk or have no list.
    virtual WorkPointPtr GetClosestFreeWorkPoint(engine::Vector3 workerPosition);

    // Cancels a pending scheduled DestroySelf of this object, then destroys its scene object.
    void DestroySelf();

    // The sprite name of a kind with its parameters; empty leaves the template's sprite.
    static std::string GetSpriteName(ObjectType objType, int additionalInfo1, int additionalInfo2);

    void SetSprite(std::string name) { spriteName = std::move(name); }
    // The look of a new stage or state. A name that is empty, or that the sprite collections the
    // object draws from lack, keeps the current look (one warning per name): a missing picture
    // never leaves the object without one. False when the look was kept.
    bool SetStageSprite(const std::string& name);
    // Sizes the main sprite's collider to the sprite again, when it keeps one.
    void RebuildSpriteCollider();
    void PlaySpriteAnimation(std::string clip) { spriteAnimation = std::move(clip); }

    // Family tests over objectType, each the GameConsts test of the same name.
#define GAME_FAMILY(name)                    \
    bool name() const {                      \
        return GameConsts::name(objectType); \
    }
    GAME_FAMILY(IsBuildingPlace)
    GAME_FAMILY(IsHouse)
    GAME_FAMILY(IsFiremanHouse)
    GAME_FAMILY(IsWizardHouse)
    GAME_FAMILY(IsChestProduct)
    GAME_FAMILY(IsSimpleChest)
    GAME_FAMILY(IsChestinChains)
    GAME_FAMILY(IsChestPadlock)
    GAME_FAMILY(IsBox)
    GAME_FAMILY(IsPileFoliage)
    GAME_FAMILY(IsHidingPlace)
    GAME_FAMILY(IsNest)
    GAME_FAMILY(IsMechanism)
    GAME_FAMILY(IsChestPond)
    GAME_FAMILY(IsChestPond13)
    GAME_FAMILY(IsChestClosed)
    GAME_FAMILY(IsPipe)
    GAME_FAMILY(IsWoodAutomat)
    GAME_FAMILY(IsCollectionItem)
    GAME_FAMILY(IsInventoryItem)
    GAME_FAMILY(IsHumoristHouse)
    GAME_FAMILY(IsHealerHouse)
    GAME_FAMILY(IsWorkshopHouse)
    GAME_FAMILY(IsMill)
    GAME_FAMILY(IsSawmill)
    GAME_FAMILY(IsQuarry)
    GAME_FAMILY(IsMine)
    GAME_FAMILY(IsFarm)
    GAME_FAMILY(IsLantern)
    GAME_FAMILY(IsObstacle)
    GAME_FAMILY(IsResource)
    GAME_FAMILY(IsDeadTree)
    GAME_FAMILY(IsDeadMTree)
    GAME_FAMILY(IsGardenTree)
    GAME_FAMILY(IsNimbusTree)
    GAME_FAMILY(IsQuest_tables)
    GAME_FAMILY(IsObst_gapr)
    GAME_FAMILY(IsObst_crystalr)
    GAME_FAMILY(IsStoneheadge)
    GAME_FAMILY(IsMagicTree)
    GAME_FAMILY(IsKOMTree)
    GAME_FAMILY(IsObst_Bees)
    GAME_FAMILY(IsBeeHives)
    GAME_FAMILY(IsMagicLamp)
    GAME_FAMILY(IsObst_Ifrit)
    GAME_FAMILY(IsBarn)
    GAME_FAMILY(IsObst_Geese)
    GAME_FAMILY(IsFishNet)
    GAME_FAMILY(IsTower)
    GAME_FAMILY(IsCastle)
    GAME_FAMILY(IsStatue)
    GAME_FAMILY(IsWharf)
    GAME_FAMILY(IsWaterlily)
    GAME_FAMILY(IsPortal)
    GAME_FAMILY(IsCableway)
    GAME_FAMILY(IsAltar)
    GAME_FAMILY(IsWaterColumn)
    GAME_FAMILY(IsHall)
    GAME_FAMILY(IsMetalforge)
    GAME_FAMILY(IsAlchemylab)
    GAME_FAMILY(IsGremlin)
    GAME_FAMILY(IsBearsmall)
    GAME_FAMILY(IsJackLantern)
    GAME_FAMILY(IsChristmasTree)
    GAME_FAMILY(IsChristmasBall)
    GAME_FAMILY(IsRock_pass)
    GAME_FAMILY(IsTables)
    GAME_FAMILY(IsObelisk)
    GAME_FAMILY(IsFlyship)
    GAME_FAMILY(IsObst_BigPit)
    GAME_FAMILY(IsObj_uniqobjquest_q1)
    GAME_FAMILY(IsObj_uniqobjquest_q2)
    GAME_FAMILY(IsObj_uniqobjquest_q3)
    GAME_FAMILY(IsObj_uniqobjquest_q4)
    GAME_FAMILY(IsObj_uniqobjquest_q5)
    GAME_FAMILY(IsObj_uniqobjquest_q6)
    GAME_FAMILY(IsObj_uniqobjquest_q7)
    GAME_FAMILY(IsObj_uniqobjquest_q8)
    GAME_FAMILY(IsObj_uniqobjquest_q9)
    GAME_FAMILY(IsObj_uniqobjquest_q10)
    GAME_FAMILY(IsObj_uniqobjquest_q11)
    GAME_FAMILY(IsObj_uniqobjquest_q12)
    GAME_FAMILY(IsObj_uniqobjquest_q13)
    GAME_FAMILY(IsObj_uniqobjquest_q14)
    GAME_FAMILY(IsObj_uniqobjquest_q15)
    GAME_FAMILY(IsObj_uniqobjquest_q16)
    GAME_FAMILY(IsObj_uniqobjquest_q17)
    GAME_FAMILY(IsObj_uniqobjquest_q18)
    GAME_FAMILY(IsObj_uniqobjquest_q19)
    GAME_FAMILY(IsObj_uniqobjquest_q20)
    GAME_FAMILY(IsObj_uniqobjquest_q21)
    GAME_FAMILY(IsObj_uniqobjquest_q22)
    GAME_FAMILY(IsObj_uniqobjquest_q23)
    GAME_FAMILY(IsObj_uniqobjquest_q24)
    GAME_FAMILY(IsObj_uniqobjquest_q25)
    GAME_FAMILY(IsObj_artefact)
    GAME_FAMILY(IsObj_BridgeBurning01)
    GAME_FAMILY(IsObj_BridgeBurning02)
    GAME_FAMILY(IsWall)
    GAME_FAMILY(IsDef_tower)
    GAME_FAMILY(IsKuvshin)
    GAME_FAMILY(IsRudnik)
    GAME_FAMILY(IsHeaven_forge)
    GAME_FAMILY(IsCrystals)
#undef GAME_FAMILY
    // These fourteen test through the GameConsts test with the "Obst_" prefix.
#define GAME_OBST_FAMILY(name, test)         \
    bool name() const {                      \
        return GameConsts::test(objectType); \
    }
    GAME_OBST_FAMILY(IsFern, IsObst_Fern)
    GAME_OBST_FAMILY(IsSleepyhead, IsObst_Sleepyhead)
    GAME_OBST_FAMILY(IsTroll, IsObst_Troll)
    GAME_OBST_FAMILY(IsFish, IsObst_Fish)
    GAME_OBST_FAMILY(IsTornado, IsObst_Tornado)
    GAME_OBST_FAMILY(IsBats, IsObst_Bats)
    GAME_OBST_FAMILY(IsStonewall, IsObst_Stonewall)
    GAME_OBST_FAMILY(IsShark, IsObst_Shark)
    GAME_OBST_FAMILY(IsGhost, IsObst_Ghost)
    GAME_OBST_FAMILY(IsWolf, IsObst_Wolf)
    GAME_OBST_FAMILY(IsIdol, IsObst_Idol)
    GAME_OBST_FAMILY(IsBear, IsObst_Bear)
    GAME_OBST_FAMILY(IsStairs, IsObst_Stairs)
    GAME_OBST_FAMILY(IsRaccoon, IsObst_Raccoon)
#undef GAME_OBST_FAMILY
    bool IsProductionBuilding() const {
        return IsMill() || IsMine() || IsQuarry() || IsSawmill();
    }

protected:
    // A destroyed object leaves its point's list, so no route test meets it again.
    void OnDestroy() override;

    PathPointPtr objectPathPoint;
    int m_RewardMultiplier = 1;

private:
    void SwitchColliders(bool collider, bool boxCollider);
};

}  // namespace game
