// The templates of chests, landmarks, guardians and trees carry what their classes look up: a
// touch item and work spots, the look their stage rules start from, and the parts they show.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Landmarks.h"
#include "game/objects/StagedObjects.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/rules/ObjectsManager.h"
#include "game/templates/Templates.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {
namespace {

// Unlike the fixtures that place objects on a level, this one creates bare instances without Init
// or a path point, so its checks concern the templates alone.
class StagedTemplatesTest : public ::testing::Test {
protected:
    // A member, so the engine exists before SetUp registers the templates and outlives the objects
    // a test creates.
    engine::HeadlessEngine eng;
    void SetUp() override { RegisterTemplates(); }

    // Makes one instance and checks what the kinds here share: a registered name, the expected
    // component, a touch item and at least three work spots. The template name goes with each
    // failure, because one test covers many kinds.
    template <class T>
    T* Make(ObjectType type) {
        const std::string name = ObjectsManager::I()->GetPrefab(type);
        EXPECT_TRUE(engine::Templates::IsRegistered(name)) << name;
        engine::GameObject* go = engine::Instantiate(name, {});
        // A failed instantiation ends as a null component, so both failures are reported by the
        // one check below.
        T* obj = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(obj, nullptr) << name;
        if (!obj) return nullptr;
        EXPECT_NE(dynamic_cast<toolkit::TouchItem*>(obj->uiItem.Get()), nullptr) << name;
        EXPECT_GE(obj->workPoints.size(), 3u) << name;
        return obj;
    }
};

TEST_F(StagedTemplatesTest, EveryChestKindHasItsClosedLookAndHintPanel) {
    for (int t = 0; t < static_cast<int>(ObjectType::Obj_MaxIndex); ++t) {
        const auto type = static_cast<ObjectType>(t);
        // Numbers in the enum range that name no kind, and kinds that are not chests, are skipped
        // before a template is looked up.
        if (!IsDefined(type) || !ChestProduct::IsChestKind(type)) continue;
        auto* chest = Make<ChestProduct>(type);
        // Make has already reported the failure, so the loop moves on and the other chest kinds
        // are still checked.
        if (!chest) continue;
        EXPECT_FALSE(chest->spriteName.empty()) << t;
        EXPECT_TRUE(chest->tradePanel && chest->lbl_title && chest->lbl_textNeeded) << t;
        EXPECT_GE(chest->transform()->childCount(), 3) << t;  // child 2: the mended mechanism
    }
    // This kind was in the loop too, but it needs extra parts: a stage object and exactly ten
    // tentacles.
    auto* overgrown = Make<ChestProduct>(ObjectType::Obj_chest012_closed);
    EXPECT_TRUE(overgrown->stage);
    EXPECT_EQ(overgrown->tentacles.size(), 10u);
}

// Each line asks for the one part that the class shows or drives, on top of the shared checks
// inside Make.
TEST_F(StagedTemplatesTest, LandmarksAndGuardiansCarryThePartsTheyShow) {
    EXPECT_TRUE(Make<Lantern>(ObjectType::kObject_Obj_Lantern01)->shinwSprite);
    EXPECT_TRUE(Make<Castle>(ObjectType::Obj_Castle)->m_Particles);
    EXPECT_TRUE(Make<Beehives>(ObjectType::Obj_Behives)->bees);
    EXPECT_TRUE(Make<Statue>(ObjectType::Obj_Statue)->signal);
    EXPECT_TRUE(Make<Tower>(ObjectType::Obj_Tower)->signal);
    EXPECT_TRUE(Make<Stoneheadge>(ObjectType::Obj_Stoneheadge)->sparkleParticles);
    EXPECT_TRUE(Make<MagicLamp>(ObjectType::Obj_MagicLamp)->effect);
    EXPECT_EQ(Make<Barn>(ObjectType::Obj_Barn)->effects.size(), 2u);
    // The wharf and the fish net have no extra part to look for, so the checks inside Make are the
    // real content of these two lines.
    EXPECT_NE(Make<Wharf>(ObjectType::Obj_Wharf), nullptr);
    EXPECT_NE(Make<FishNet>(ObjectType::Obj_FishNet), nullptr);
    EXPECT_TRUE(Make<Bees>(ObjectType::Obst_Bees)->beesParticles);
    EXPECT_TRUE(Make<Ifrit>(ObjectType::Obst_Ifrit)->animator);
    EXPECT_TRUE(Make<Geese>(ObjectType::Obst_Geese)->animator);
}

TEST_F(StagedTemplatesTest, TreesAndSeasonalObjectsCarryTheirStageParts) {
    // Four kinds share the MagicTree class, so each of their templates has to meet the same
    // layout.
    for (ObjectType type : {ObjectType::Obj_MagicTree, ObjectType::Obj_DeadMTree,
                            ObjectType::Obj_KOMTree, ObjectType::Obj_NimbusTree}) {
        auto* tree = Make<MagicTree>(type);
        // Stops before GetChild(3) is read if the child is absent. More than 3 children means that
        // index 3 exists, the place of the crown's sprite.
        ASSERT_GT(tree->transform()->childCount(), 3);
        EXPECT_NE(tree->transform()->GetChild(3)->gameObject()->GetComponent<toolkit::Sprite>(),
                  nullptr);
        EXPECT_TRUE(tree->tradePanel && tree->m_Animator);
    }
    EXPECT_TRUE(Make<GardenTree>(ObjectType::Obj_GardenTree)->bed);
    EXPECT_TRUE(Make<DeadTree>(ObjectType::Obj_DeadTree)->sprite_flowers);
    for (ObjectType type : {ObjectType::Obj_JackLantern, ObjectType::Obj_Christmas_Tree,
                            ObjectType::Obj_Christmas_Ball}) {
        // Looked up by the type these kinds have in common, which is enough to reach the glow
        // sprite.
        EXPECT_TRUE(Make<SeasonalObject>(type)->shinwSprite);
    }
    for (ObjectType type :
         {ObjectType::Obj_Quest_tables, ObjectType::Obst_gapr, ObjectType::Obst_crystalr}) {
        auto* tables = Make<QuestTables>(type);
        // Index 1 must exist before it is read. The child there is asked for a Renderer of
        // whatever type, not for a Sprite in particular.
        ASSERT_GT(tables->transform()->childCount(), 1);
        EXPECT_NE(tables->transform()->GetChild(1)->gameObject()->GetComponent<engine::Renderer>(),
                  nullptr);
    }
}

}  // namespace
}  // namespace game
