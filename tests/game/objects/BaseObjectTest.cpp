// Map object bases: the path point an object stands on, its look and parameters, its end on the
// map, buildings' levels and the choice of a work point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/objects/BaseMapObject.h"
#include "game/units/PathGraph.h"
#include "game/units/Unit.h"

namespace game {
namespace {

using OT = ObjectType;

// A renderer that draws nothing; DeInit and Init only switch it.
class NullRenderer : public engine::Renderer {
public:
    void CollectDraw(engine::DrawList&) override {}
};

// Counts calls of the virtual hook, so a test can tell a real change of point from a repeated call
// with the same one.
class Watched : public BaseMapObject {
public:
    int pointChanges = 0;
    void OnPathPointChanged() override { ++pointChanges; }
};

// Shared ground for the map object tests: an engine, two path points 100 units apart, and helpers
// that build objects without any template. Parts a test relies on, such as renderers and
// colliders, must therefore be added explicitly.
class MapObjectTest : public ::testing::Test {
protected:
    engine::HeadlessEngine eng{0.1};
    PathPointPtr a = std::make_shared<PathPoint>(1, engine::Vector3{0, 0, 0});
    PathPointPtr b = std::make_shared<PathPoint>(2, engine::Vector3{100, 0, 0});

    // Writes the kind and parameters straight into the fields and does not call Init, so a test
    // chooses when Init runs, or leaves it out. T lets the same helper build subclasses such as
    // Watched or BaseBuilding.
    template <class T = BaseMapObject>
    T* Make(OT type, int info1 = 0, int info2 = 0, const char* name = "obj") {
        engine::GameObject* go = engine::GameObject::Create(name);
        T* obj = go->AddComponent<T>();
        obj->additionalInfo_1 = info1;
        obj->additionalInfo_2 = info2;
        obj->objectType = type;
        return obj;
    }
    // An object with the parts DeInit switches: a renderer, a collider, a box collider.
    BaseMapObject* MakeFull(OT type, int info1 = 0) {
        BaseMapObject* obj = Make(type, info1);
        obj->gameObject()->AddComponent<NullRenderer>();
        obj->gameObject()->AddComponent<engine::CircleCollider2D>();
        obj->gameObject()->AddComponent<engine::BoxCollider2D>();
        // Init comes last, so the renderer and both colliders already exist when it sets the
        // object up.
        obj->Init(type);
        return obj;
    }
};

TEST_F(MapObjectTest, AnObjectStandsOnOnePointListedOnceAndLeavesThePointItLeaves) {
    Watched* obj = Make<Watched>(OT::Obst_Stone01);
    obj->SetObjectPathPoint(a);
    // Setting the same point again must neither list the object twice nor call the hook, so the
    // count stays at 1.
    obj->SetObjectPathPoint(a);
    EXPECT_EQ(obj->pointChanges, 1);
    ASSERT_EQ(a->PointObjects().size(), 1u);
    EXPECT_TRUE(a->IsObstaclePoint());

    obj->SetObjectPathPoint(b);
    EXPECT_EQ(obj->pointChanges, 2);
    EXPECT_FALSE(a->ContainsObject(obj));
    EXPECT_FALSE(a->IsObstaclePoint());
    EXPECT_TRUE(b->ContainsObject(obj));

    // A null point takes the object off the map. It counts as a change too, the third after a and
    // b.
    obj->SetObjectPathPoint(nullptr);
    EXPECT_FALSE(b->IsObjectPoint());
    EXPECT_EQ(obj->pointChanges, 3);
}

// Covers both ways an object can end: DestroyImmediate, which acts within the call, and Destroy,
// which takes effect by the next engine step. In both cases the point has to forget the object
// without anyone calling SetObjectPathPoint(nullptr).
TEST_F(MapObjectTest, ADestroyedObjectIsNeverFoundOnItsPoint) {
    BaseMapObject* later = Make(OT::Obst_Stone01, 0, 0, "later");
    BaseMapObject* now = Make(OT::Obst_Wood01, 0, 0, "now");
    later->SetObjectPathPoint(a);
    now->SetObjectPathPoint(b);
    // A handle kept elsewhere must not make the point still count the object.
    const engine::Ref<BaseObject> kept = later;

    engine::DestroyImmediate(now->gameObject());
    EXPECT_FALSE(b->IsObjectPoint());
    EXPECT_TRUE(b->PointObjects().empty());

    engine::Destroy(later->gameObject());
    eng.Step();
    // The Ref tests false once its object is destroyed, even though the variable itself lives on.
    EXPECT_FALSE(kept);
    EXPECT_FALSE(a->IsObstaclePoint());
    EXPECT_FALSE(a->IsObjectPoint());
}

// Values below 2, zero and negatives included, are stored as 1, so the multiplier can't cancel or
// reverse a reward; 2 and 7 pass unchanged.
TEST_F(MapObjectTest, RewardMultiplierBelowTwoStoresOne) {
    BaseMapObject* obj = Make(OT::Res_Food);
    for (const auto& [given, stored] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {-5, 1}, {2, 2}, {7, 7}}) {
        obj->SetRewardMultiplier(given);
        EXPECT_EQ(obj->RewardMultiplier(), stored) << given;
    }
}

// GetSpriteName is static and works from the kind and two numbers alone, so this test needs no
// fixture or engine. What info1 means depends on the kind: bridges read 0 as left and the tested 1
// and 3 as right, while stairs read 0, 1 and 2 as left, right and up and drop the suffix for 5.
TEST(BaseObjectSprites, SpriteNamesByKindAndParameters) {
    struct Case {
        OT type;
        int info1, info2;
        const char* name;
    };
    // Portals take their colour from info2 and their disabled suffix from info1. An info2 of 7 has
    // no colour, so the colour part stays empty and two underscores meet in portal__disabled.
    // Kinds without a rule, such as Obj_Hall, give an empty name, which Init uses as the sign to
    // keep the template's sprite.
    const Case cases[] = {
        {OT::Res_Food, 0, 0, "res_food"},
        {OT::Res_inv_it2_metal_ingot, 0, 0, "res_inv_it2_metal_ingot"},
        {OT::Obst_Bridge04, 0, 0, "obst_bridge04_left_broken"},
        {OT::Obst_Bridge03, 1, 0, "obst_bridge03_right_broken"},
        {OT::Obst_Bridge02, 0, 0, "obst_bridge02_left_broken"},
        {OT::Obst_Bridge05, 3, 0, "obst_bridge05_right_broken"},
        {OT::Obst_Bridge01, 0, 0, "obst_bridge01_left_broken"},
        {OT::Obj_BridgeBurning01, 0, 0, "obst_bridgeburning01_state1_left"},
        {OT::Obj_BridgeBurning02, 1, 0, "obst_bridgeburning02_state1_right"},
        {OT::Obst_Stairs01, 0, 0, "obst_stairs01_left"},
        {OT::Obst_Stairs02, 1, 0, "obst_stairs02_right"},
        {OT::Obst_Stairs03, 2, 0, "obst_stairs03_up"},
        {OT::Obst_Stairs01, 5, 0, "obst_stairs01"},
        {OT::Obst_inv_it13, 2, 0, "obst_inv_it13_up"},
        {OT::Obst_Waterlily, 1, 0, "water_leaf_1"},
        {OT::Obst_Pit01, 0, 0, "obst_pit01"},
        {OT::Obst_Stone02, 0, 0, "obst_stone02"},
        {OT::Obst_Swamp03, 0, 0, "obst_swamp03"},
        {OT::Obst_Wood01, 0, 0, "obst_wood01"},
        {OT::Obst_BigPit01, 0, 0, "obst_bigpit01"},
        {OT::Obst_octopus, 0, 0, "obst_octopus"},
        {OT::Obst_obelus, 0, 0, "obst_obelus"},
        {OT::Obj_Portal, 0, 0, "portal_blue"},
        {OT::Obj_Portal, 0, 1, "portal_green"},
        {OT::Obj_Portal, 1, 2, "portal_violet_disabled"},
        {OT::Obj_Portal, 1, 7, "portal__disabled"},
        {OT::Obj_Farm01, 0, 0, "farm_strawberry"},
        {OT::Obj_Farm04, 0, 0, "farm_pumpkin"},
        {OT::kObject_Obj_Lantern01, 0, 0, "lantern"},
        {OT::kObject_Obj_Lantern01, 1, 0, "lantern_destroyed"},
        {OT::Obj_WaterColumn, 0, 3, "water_column_3"},
        {OT::Obj_WaterColumn, 1, 2, "water_column_2_destroyed"},
        {OT::Obj_DeadTree, 4, 0, "garden_tress_burnen_4"},
        {OT::Obj_DeadMTree, 2, 0, "garden_tress_burnen_2"},
        {OT::Obj_NimbusTree, 0, 0, "nimbustree"},
        {OT::Obj_BuildingPlace, 0, 0, "building_place01"},
        {OT::Obj_Hall, 0, 0, ""},
        {OT::Obst_Troll, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BaseObject::GetSpriteName(c.type, c.info1, c.info2), c.name)
            << EnumName(c.type) << " " << c.info1 << " " << c.info2;
    }
}

TEST_F(MapObjectTest, InitStoresTheKindSetsTheSpriteAndMakesTheFallbackWorkPoint) {
    BaseMapObject* pile = Make(OT::Obj_None);
    pile->spriteName = "template_sprite";
    auto* renderer = pile->gameObject()->AddComponent<NullRenderer>();
    // Disabled first, so the later check shows that Init enables the renderer rather than finding
    // it on already.
    renderer->SetEnabled(false);
    pile->Init(OT::Res_Wood);
    EXPECT_EQ(pile->GetObjectType(), OT::Res_Wood);
    EXPECT_EQ(pile->spriteName, "res_wood");
    EXPECT_TRUE(renderer->enabled());

    // Init creates the fallback work point as a child at the object's own position, so an object
    // without listed work points still has a place to send a worker.
    ASSERT_NE(pile->fakeWorkPoint, nullptr);
    engine::Transform* spot = pile->fakeWorkPoint->visualPoint.Get();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->gameObject()->name(), "fakeWorkPoint");
    EXPECT_EQ(spot->parent(), pile->transform());
    EXPECT_EQ(spot->localPosition(), (engine::Vector3{0, 0, 0}));

    // A kind without sprite rules keeps the template's sprite; Obj_None hides the object.
    BaseMapObject* hall = Make(OT::Obj_None);
    hall->spriteName = "hall_sprite";
    hall->Init(OT::Obj_Hall);
    EXPECT_EQ(hall->spriteName, "hall_sprite");
    BaseMapObject* none = Make(OT::Obj_Hall);
    auto* hidden = none->gameObject()->AddComponent<NullRenderer>();
    // The renderer is enabled when it is added, so its being off afterwards is the work of Init
    // with Obj_None.
    none->Init(OT::Obj_None);
    EXPECT_FALSE(hidden->enabled());
    // Without a main sprite the name is left alone.
    BaseMapObject* bare = Make(OT::Obj_None);
    // With spriteObject false, Init skips the sprite name even for Res_Food, which otherwise has a
    // rule.
    bare->spriteObject = false;
    bare->Init(OT::Res_Food);
    EXPECT_EQ(bare->spriteName, "");
}

// DeInit returns false for each of these kinds, meaning the object stays on the map in a changed
// look. The table gives, for each kind, the sprite afterwards and which of collider, box and
// renderer remain enabled. The circle collider goes off in every row, whereas the box collider
// depends on the kind.
TEST_F(MapObjectTest, DeInitChangesTheLookOfKindsThatStayAndRemovesTheRest) {
    struct Case {
        OT type;
        int info1;
        const char* spriteAfter;  // nullptr: unchanged
        bool colliderOn, boxOn, rendererOn;
    };
    // The new name is built differently from kind to kind. A broken bridge loses its broken suffix
    // but keeps its side, stairs keep their side before the engulf suffix, and Obst_inv_it13 drops
    // its side and ends as obst_inv_it13_engulf.
    const Case cases[] = {
        {OT::Obst_Bridge02, 1, "obst_bridge02_right", false, true, true},
        {OT::Obst_Pit02, 0, "obst_pit02_engulf", false, true, true},
        {OT::Obst_Stairs01, 0, "obst_stairs01_left_engulf", false, false, true},
        {OT::Obj_MagicTree, 0, nullptr, false, true, true},
        {OT::Obj_KOMTree, 0, nullptr, false, true, true},
        {OT::Obj_NimbusTree, 0, nullptr, false, true, true},
        {OT::Obj_DeadMTree, 1, nullptr, false, true, true},
        {OT::Obst_BigPit01, 0, nullptr, false, false, false},
        {OT::Obst_inv_it62, 0, "obst_inv_it62_engulf", false, false, true},
        {OT::Obst_inv_it67, 0, "obst_inv_it67_engulf", false, false, true},
        {OT::Obst_inv_it13, 1, "obst_inv_it13_engulf", false, false, true},
        {OT::Obj_Quest_tables, 0, nullptr, false, true, true},
        {OT::Obst_Swamp01, 0, "obst_swamp01_bridge", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        BaseMapObject* obj = MakeFull(c.type, c.info1);
        // These two get a starting name by hand: the enum name with its first letter made lower
        // case, so Obst_inv_it62 becomes obst_inv_it62. DeInit then has a base to which the engulf
        // suffix belongs.
        if (c.type == OT::Obst_inv_it62 || c.type == OT::Obst_inv_it67) {
            obj->spriteName = std::string(EnumName(c.type)).replace(0, 1, "o");
        }
        // Taken after the name is settled, because rows with a null spriteAfter compare against
        // it.
        const std::string before = obj->spriteName;
        obj->SetObjectPathPoint(a);
        EXPECT_FALSE(obj->DeInit(true, 0.0f));
        EXPECT_EQ(obj->spriteName, c.spriteAfter ? std::string(c.spriteAfter) : before);
        EXPECT_EQ(obj->GetComponent<engine::CircleCollider2D>()->enabled(), c.colliderOn);
        EXPECT_EQ(obj->GetComponent<engine::BoxCollider2D>()->enabled(), c.boxOn);
        EXPECT_EQ(obj->GetComponent<NullRenderer>()->enabled(), c.rendererOn);
        // Even an object that stays visible gives up its path point, so the way is clear for
        // units.
        EXPECT_FALSE(a->ContainsObject(obj));
        // A few steps give any deferred destruction the chance to happen before the object is
        // checked.
        eng.Step(3);
        EXPECT_FALSE(obj->IsDestroyed());
    }
}

// The same call does two different things, depending on additionalInfo_1. With 1, the first DeInit
// removes the kraken, sets the parameter to 0 and leaves the lily on its point with its collider
// on. The second call then finds 0, plays a plant animation and frees the point.
TEST_F(MapObjectTest, AWaterLilyWithAKrakenLosesTheKrakenAndKeepsItsPlace) {
    BaseMapObject* lily = MakeFull(OT::Obst_Waterlily, 1);
    engine::GameObject* kraken = engine::GameObject::Create("kraken");
    kraken->transform()->SetParent(lily->transform(), false);
    // Hidden beforehand to show that losing the kraken makes the lily visible again.
    lily->GetComponent<NullRenderer>()->SetEnabled(false);
    lily->SetObjectPathPoint(a);

    EXPECT_FALSE(lily->DeInit(true, 0.0f));
    EXPECT_EQ(lily->additionalInfo_1, 0);
    EXPECT_TRUE(lily->GetComponent<NullRenderer>()->enabled());
    EXPECT_TRUE(lily->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_TRUE(a->ContainsObject(lily));
    // The child is looked up only after a step, since its removal need not be complete when DeInit
    // returns.
    eng.Step();
    EXPECT_EQ(lily->transform()->Find("kraken"), nullptr);

    // Without its kraken the lily plants itself and opens.
    engine::Random::InitState(3);
    // The animation is one of three picked at random. The seed makes the run repeatable, but the
    // check accepts all three, so it doesn't depend on the generator's sequence.
    EXPECT_FALSE(lily->DeInit(true, 0.0f));
    EXPECT_TRUE(lily->spriteAnimation == "plant1" || lily->spriteAnimation == "plant2" ||
                lily->spriteAnimation == "plant3")
        << lily->spriteAnimation;
    EXPECT_FALSE(lily->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FALSE(a->ContainsObject(lily));
}

TEST_F(MapObjectTest, RaccoonAndBearCubObstaclesHideTheirFirstChild) {
    for (OT type : {OT::Obst_Raccoon, OT::Obst_Bearsmall}) {
        BaseMapObject* obj = MakeFull(type);
        // Init made the fallback work point the first child; the template's figure comes first.
        engine::GameObject* figure = engine::GameObject::Create("figure");
        figure->transform()->SetParent(obj->transform(), false);
        // DeInit hides child 0, so the figure has to be moved in front of the work point that Init
        // added earlier.
        figure->transform()->SetSiblingIndex(0);
        EXPECT_FALSE(obj->DeInit(true, 0.0f));
        EXPECT_FALSE(figure->activeSelf());
        EXPECT_FALSE(obj->GetComponent<engine::BoxCollider2D>()->enabled());
    }
    // A template without children or colliders is no fault.
    BaseMapObject* bare = Make(OT::Obst_Raccoon);
    EXPECT_FALSE(bare->DeInit(true, 0.0f));
}

// The first argument of DeInit decides whether the object goes, the second how long it lingers. A
// true result tells the caller that destruction is scheduled.
TEST_F(MapObjectTest, OrdinaryKindsAreDestroyedAfterTheirDelayOfGameTimeNeverWhilePaused) {
    BaseMapObject* kept = MakeFull(OT::Obst_Stone01);
    kept->SetObjectPathPoint(a);
    // With false the colliders stay on and nothing is destroyed, yet the path point is released
    // all the same.
    EXPECT_FALSE(kept->DeInit(false, 0.0f));
    EXPECT_TRUE(kept->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_FALSE(a->ContainsObject(kept));
    eng.Step(5);
    EXPECT_FALSE(kept->IsDestroyed());

    BaseMapObject* gone = MakeFull(OT::Obst_Wood01);
    // The Ref shows when the object ends; the raw pointer must not be used after that.
    const engine::Ref<BaseMapObject> handle = gone;
    AppTimer::I()->SetGameTimeScale(0.0f);
    EXPECT_TRUE(gone->DeInit(true, 0.5f));
    // The collider goes off at once, not at the end of the delay, so the object can't be hit while
    // it waits.
    EXPECT_FALSE(gone->GetComponent<engine::CircleCollider2D>()->enabled());
    // Two seconds of engine time pass at game time scale 0, and none of them counts towards the
    // 0.5 s delay.
    eng.StepSeconds(2.0);
    EXPECT_TRUE(handle);
    AppTimer::I()->SetGameTimeScale(1.0f);
    // After resuming, 0.35 s of game time is short of the 0.5 s delay; a further 0.3 s makes 0.65
    // s and passes it.
    eng.StepSeconds(0.35);
    EXPECT_TRUE(handle);
    eng.StepSeconds(0.3);
    EXPECT_FALSE(handle);
}

// Init derives the level from the number that ends the kind's name: Obj_Mill03 gives 3. Kinds
// without such a number get 1, except Obj_Statue, which keeps the level already set. Obj_Farm03
// also gets 1, as its number tells farms apart and is no level.
TEST_F(MapObjectTest, BuildingsTakeTheirLevelFromTheirKind) {
    struct Case {
        OT type;
        int level, maxLevel;
    };
    const Case cases[] = {
        {OT::Obj_Statue, 7, 0},  // no level in the name: the template's
        {OT::Obj_House02, 2, 3},         {OT::Obj_House01, 1, 3},
        {OT::Obj_WorkshopHouse02, 2, 0}, {OT::Obj_Mill03, 3, 3},
        {OT::Obj_FiremanHouse03, 3, 3},  {OT::Obj_HumoristHouse01, 1, 3},
        {OT::Obj_HealerHouse, 1, 3},     {OT::Obj_Hall, 1, 1},
        {OT::Obj_Farm03, 1, 1},          {OT::Obj_MetalForge, 1, 1},
        {OT::Obj_AlchemyLab, 1, 1},
    };
    for (const Case& c : cases) {
        BaseBuilding* building = Make<BaseBuilding>(OT::Obj_None);
        // The level of 7 and the broken flag are set in advance, so a value Init fails to write
        // would show up in the checks.
        building->level = 7;
        building->isBroken = true;
        building->Init(c.type);
        EXPECT_EQ(building->level, c.level) << EnumName(c.type);
        EXPECT_EQ(building->maxLevel, c.maxLevel) << EnumName(c.type);
        EXPECT_FALSE(building->isBroken);
    }
}

// Adds helpers for work points and units. The objects are made without Init unless a test calls
// it, so workPoints holds just the spots the test listed.
class WorkPointsTest : public MapObjectTest {
protected:
    // Makes a child object as the visible spot and appends a work point to the owner's list. List
    // and caller share the point, so the test can change it and see the effect through the owner.
    // The order of calls is the order of listing, which decides ties.
    WorkPointPtr Spot(BaseMapObject* owner, engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("spot");
        go->transform()->SetParent(owner->transform(), false);
        go->transform()->SetPosition(at);
        auto point = std::make_shared<WorkPoint>();
        point->visualPoint = go->transform();
        owner->workPoints.push_back(point);
        return point;
    }
    Unit* AUnit() { return engine::GameObject::Create("unit")->AddComponent<Unit>(); }
};

TEST_F(WorkPointsTest, TheNearestFreePointIsChosenAndTiesGoToTheFirstListed) {
    BaseMapObject* house = Make(OT::Obj_House01);
    // Listed first although it is the farthest, so a search that simply took the first free point
    // would fail here.
    const WorkPointPtr far = Spot(house, {300, 0, 0});
    const WorkPointPtr tieFirst = Spot(house, {0, 100, 0});
    const WorkPointPtr tieSecond = Spot(house, {100, 0, 0});
    // Both candidates are 100 units away, so the earlier listed one wins; taking it with a worker
    // passes the choice to the other.
    EXPECT_EQ(house->GetClosestFreeWorkPoint({0, 0, 0}), tieFirst);

    tieFirst->SetCurrentWorker(AUnit());
    EXPECT_EQ(house->GetClosestFreeWorkPoint({0, 0, 0}), tieSecond);
    tieSecond->SetCurrentWorker(AUnit());
    EXPECT_EQ(house->GetClosestFreeWorkPoint({0, 0, 0}), far);
    far->SetCurrentWorker(AUnit());
    EXPECT_EQ(house->GetClosestFreeWorkPoint({0, 0, 0}), nullptr);

    // The base hands out its fallback spot, taken or not.
    house->Init(OT::Obj_House01);
    BaseObject* asBase = house;
    // The qualified name bypasses virtual dispatch and runs the base version, which returns
    // fakeWorkPoint although the house has a list of its own. Init had to run first to create that
    // point.
    EXPECT_EQ(asBase->BaseObject::GetClosestFreeWorkPoint({0, 0, 0}), house->fakeWorkPoint);
}

// IsAllWorkersArrived compares the number of arrived flags with neededWorkers for equality. With
// one flag set, it is false for 0 needed and true for 1; a second flag makes it false again until
// 2 are needed.
TEST_F(WorkPointsTest, ReleasingAPointClearsItsArrivalAndAllArrivedNeedsExactlyTheCount) {
    BaseMapObject* site = Make(OT::Obj_BuildingPlace);
    const WorkPointPtr one = Spot(site, {0, 0, 0});
    const WorkPointPtr two = Spot(site, {10, 0, 0});
    const WorkPointPtr three = Spot(site, {20, 0, 0});
    Unit* worker = AUnit();
    one->SetCurrentWorker(worker);
    EXPECT_FALSE(one->IsFree());
    EXPECT_EQ(one->CurrentWorker(), worker);
    one->isWorkerArrived = true;
    EXPECT_FALSE(site->IsAllWorkersArrived());  // no job needs anyone
    site->neededWorkers = 1;
    EXPECT_TRUE(site->IsAllWorkersArrived());
    // The arrival flag is set with no worker assigned, which shows that the count goes by the
    // flags alone.
    two->isWorkerArrived = true;
    EXPECT_FALSE(site->IsAllWorkersArrived());  // exactly, not at least
    site->neededWorkers = 2;
    EXPECT_TRUE(site->IsAllWorkersArrived());

    // Releasing the worker clears the flag on the point as well. Otherwise the next worker would
    // count as arrived before getting there; here the count drops to 1 of the 2 needed.
    one->SetCurrentWorker(nullptr);
    EXPECT_TRUE(one->IsFree());
    EXPECT_FALSE(one->isWorkerArrived);
    EXPECT_FALSE(site->IsAllWorkersArrived());
    // A destroyed unit frees its point.
    three->SetCurrentWorker(AUnit());
    // No one calls SetCurrentWorker(nullptr) here: the point has to notice by itself that its unit
    // is gone.
    engine::DestroyImmediate(three->CurrentWorker()->gameObject());
    EXPECT_TRUE(three->IsFree());
}

// The family tests read objectType at each call, so changing the field on one object is enough and
// no Init is needed. One kind can belong to several families, as a sawmill is also a production
// building.
TEST_F(MapObjectTest, FamilyTestsFollowTheKind) {
    BaseMapObject* obj = Make(OT::Obj_Sawmill02);
    EXPECT_TRUE(obj->IsSawmill());
    EXPECT_TRUE(obj->IsProductionBuilding());
    obj->objectType = OT::Obst_Troll2;
    EXPECT_TRUE(obj->IsTroll());
    EXPECT_TRUE(obj->IsObstacle());
    EXPECT_FALSE(obj->IsProductionBuilding());
    obj->objectType = OT::Obst_Fern01;
    EXPECT_TRUE(obj->IsFern());
    obj->objectType = OT::Obj_uniqobjquest_q17;
    EXPECT_TRUE(obj->IsObj_uniqobjquest_q17());
    // Guards against matching by prefix: the name for q17 begins with the one for q1.
    EXPECT_FALSE(obj->IsObj_uniqobjquest_q1());
}

}  // namespace
}  // namespace game
