// Enemies on levels of their own, played through the touch path: gremlins walking their paths,
// stealing a pile and chased off by a fireman, the mimic chest caught by three taps, and the bear
// cub walking to its mother.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "game/objects/Obstacle.h"
#include "game/objects/QuestObject.h"
#include "game/rules/EnemyManager.h"
#include "game/templates/TemplateParts.h"
#include "game/units/BearSmall.h"
#include "game/units/Chest.h"
#include "game/units/Fireman.h"
#include "game/units/Gremlin.h"
#include "support/EnemyLevels.h"
#include "support/StagedLevels.h"

namespace {

using game::ResourceType;
using testsupport::EnemyLevel;
using testsupport::EnemyRecord;
using testsupport::LevelHarness;
using testsupport::RoadObject;

constexpr int kLevel = 44;
constexpr int kWood = 40;  // a wood pile

class EnemiesPlayTest : public ::testing::Test {
protected:
    void Load(const std::string& objects, const std::vector<EnemyRecord>& enemies,
              int number = kLevel) {
        data.WriteLevel(number, EnemyLevel(objects, enemies));
        level = std::make_unique<LevelHarness>(data.path());
        // The mother's own look may not be there yet; any quest object of her kind will do.
        if (!engine::Templates::IsRegistered("prefab_uniqobjquest_q3")) {
            engine::Templates::Register("prefab_uniqobjquest_q3", [](engine::GameObject& root) {
                game::templates::Tappable<game::QuestObject>(root);
                game::templates::Part(root, "reunion");
            });
        }
        ASSERT_TRUE(level->LoadAndStart(number));
    }
    template <class T>
    T* Walker() {
        const std::vector<T*> live = engine::FindObjectsOfType<T>();
        return live.empty() ? nullptr : live.front();
    }
    template <class T>
    T* WaitFor(double seconds = 2.0) {
        level->StepUntil([this] { return Walker<T>() != nullptr; }, seconds);
        return Walker<T>();
    }
    // Whether any path point of the level still lists the object.
    static bool ListedAnywhere(const game::BaseObject* obj) {
        for (const auto& point : game::PathGraph::I()->PathPoints()) {
            if (point && point->ContainsObject(obj)) return true;
        }
        return false;
    }
    int Stock(ResourceType slot) const { return level->Stock()[slot]; }
    // A level whose gremlin walks the road from its far end towards the house past a wood pile
    // of five at the point given; the gremlin once it is out, or none. Counts the gremlins
    // driven off in `driven`.
    game::Gremlin* GremlinPastPile(int pilePoint) {
        Load(RoadObject(3, kWood, pilePoint, 0, 0, 5),
             {{.id = 1, .type = 54, .route = {6, 5, 4, 3, 2}, .delay = 1}});
        game::EnemyManager::I()->gremlinAchievement.Add([this] { ++driven; });
        return WaitFor<game::Gremlin>(3.0);
    }
    int driven = 0;

    testsupport::StagedData data;
    std::unique_ptr<LevelHarness> level;
};

TEST_F(EnemiesPlayTest, AGremlinWalksOutAndBackAndLeavesAtItsStartLeavingNoPointBehind) {
    Load("", {{.id = 1, .type = 54, .route = {3, 5}, .delay = 3}});
    game::Gremlin* gremlin = WaitFor<game::Gremlin>(4.0);
    ASSERT_NE(gremlin, nullptr);
    EXPECT_NEAR(gremlin->transform()->position().x, 400.0f, 0.01f) << "it comes out at A";
    engine::Ref<game::Gremlin> ref(gremlin);
    float farthest = 0.0f;
    ASSERT_TRUE(level->StepUntil(
        [&] {
            if (!ref || !ref->gameObject()->activeSelf()) return true;
            farthest = std::max(farthest, ref->transform()->position().x);
            return false;
        },
        10.0));
    EXPECT_NEAR(farthest, 800.0f, 1.0f) << "it went as far as B";
    if (ref) {
        EXPECT_NEAR(ref->transform()->position().x, 400.0f, 1.0f) << "and left at A";
        EXPECT_EQ(ref->m_CurrentPassCount, 2);
        EXPECT_FALSE(ListedAnywhere(ref.Get()));
    }
    EXPECT_TRUE(game::EnemyManager::I()->enemyInstances.empty());
    EXPECT_NE(WaitFor<game::Gremlin>(4.0), nullptr) << "another comes after the delay";
}

TEST_F(EnemiesPlayTest, APathEndingWhereItBeganIsWalkedForEver) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 4, 3, 2}}});
    game::Gremlin* gremlin = WaitFor<game::Gremlin>();
    ASSERT_NE(gremlin, nullptr);
    level->StepSeconds(30.0);
    EXPECT_TRUE(gremlin->gameObject()->activeSelf());
    EXPECT_EQ(gremlin->m_CurrentPassCount, 0);
}

TEST_F(EnemiesPlayTest, AVisitedOncePointLeavesTheGremlinsCopyButNotTheRecord) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 4}, .oneShot = {3}}});
    game::Gremlin* gremlin = WaitFor<game::Gremlin>();
    ASSERT_NE(gremlin, nullptr);
    ASSERT_TRUE(level->StepUntil([&] { return gremlin->pathPoints.size() == 2; }, 3.0));
    EXPECT_EQ(game::EnemyManager::I()->enemies.front()->path.points.size(), 3u);
}

// Visited-once points that leave fewer than two to walk between end the walk: the walker goes
// home and its record comes again.
struct ShrinkCase {
    const char* name;
    std::vector<int> route;
    std::vector<int> oneShot;
};

class ShrinkingPathTest : public EnemiesPlayTest,
                          public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(ShrinkingPathTest, TheWalkEndsCleanlyAndTheRecordComesAgain) {
    Load("", {{.id = 1,
               .type = 54,
               .route = GetParam().route,
               .delay = 1,
               .oneShot = GetParam().oneShot}});
    game::Gremlin* gremlin = WaitFor<game::Gremlin>();
    ASSERT_NE(gremlin, nullptr);
    engine::Ref<game::Gremlin> first(gremlin);
    ASSERT_TRUE(
        level->StepUntil([&] { return !first || !first->gameObject()->activeSelf(); }, 15.0))
        << "the gremlin stands for ever";
    EXPECT_TRUE(level->StepUntil(
        [&] {
            game::Gremlin* next = Walker<game::Gremlin>();
            return next && next != first.Get();
        },
        3.0));
}

INSTANTIATE_TEST_SUITE_P(Paths, ShrinkingPathTest,
                         ::testing::Values(ShrinkCase{"LastOfTwo", {2, 3}, {3}},
                                           ShrinkCase{"FirstOfTwo", {2, 3}, {2}},
                                           ShrinkCase{"TwoOfThree", {2, 3, 4}, {3, 4}},
                                           ShrinkCase{"AllOfThree", {2, 3, 4}, {2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemiesPlayTest, AGremlinStealsAPileAndTakesItHome) {
    Load(RoadObject(3, kWood, 4, 0, 0, 5), {{.id = 1, .type = 54, .route = {6, 5, 4, 3, 2}}});
    game::Gremlin* gremlin = WaitFor<game::Gremlin>();
    ASSERT_NE(gremlin, nullptr);
    engine::Ref<game::Gremlin> ref(gremlin);
    ASSERT_TRUE(level->StepUntil([&] { return ref && ref->IsHaveResource(); }, 5.0));
    const int wood = Stock(ResourceType::Res_Wood);
    ASSERT_TRUE(level->StepUntil([&] { return !ref || !ref->gameObject()->activeSelf(); }, 10.0));
    level->StepSeconds(1.0);
    EXPECT_EQ(level->Object(3), nullptr) << "the pile went with it";
    EXPECT_EQ(Stock(ResourceType::Res_Wood), wood);
}

TEST_F(EnemiesPlayTest, APileThePlayerHasClaimedIsPassedBy) {
    Load(RoadObject(3, kWood, 4, 0, 0, 5), {{.id = 1, .type = 54, .route = {6, 5, 4, 3, 2}}});
    game::BaseMapObject* pile = level->MapObject(3);
    ASSERT_TRUE(level->Tap(3));
    ASSERT_TRUE(pile->IsInTaskQueue());
    game::Gremlin* gremlin = WaitFor<game::Gremlin>();
    ASSERT_NE(gremlin, nullptr);
    level->StepSeconds(3.0);
    EXPECT_FALSE(gremlin->IsHaveResource());
}

// The fireman's chase: the gremlin steals the pile, a tap sends the fireman, the horn makes it
// drop the loot to the player, and it runs home; its going counts as driven off.
TEST_F(EnemiesPlayTest, AFiremanChasesAGremlinWithItsLootAndThePlayerGetsThePile) {
    game::Gremlin* gremlin = GremlinPastPile(4);
    ASSERT_NE(gremlin, nullptr);
    engine::Ref<game::Gremlin> ref(gremlin);
    ASSERT_TRUE(level->StepUntil(
        [&] { return gremlin->IsHaveResource() && !gremlin->m_IsResourcePickUp; }, 5.0));
    const int wood = Stock(ResourceType::Res_Wood);
    ASSERT_TRUE(testsupport::TapWalker(*level, gremlin));
    ASSERT_TRUE(level->StepUntil([&] { return gremlin->isWaitingForFireman; }, 0.5))
        << "the fireman is sent";
    ASSERT_TRUE(level->StepUntil([&] { return !ref || !ref->gameObject()->activeSelf(); }, 20.0));
    EXPECT_TRUE(ref && ref->IsHonkedAt());
    EXPECT_EQ(Stock(ResourceType::Res_Wood), wood + 5) << "the pile's own five wood";
    EXPECT_EQ(driven, 1);
    EXPECT_TRUE(testsupport::Settle(*level));
    EXPECT_EQ(level->Object(3), nullptr);
}

// A fireman sent during the grab: the pile stays on the map for a worker to bring home, and the
// gremlin, home before the fireman reaches it, is no gremlin driven off.
TEST_F(EnemiesPlayTest, AFiremanSentDuringTheGrabEarnsNoCreditWithoutAHonk) {
    game::Gremlin* gremlin = GremlinPastPile(5);
    ASSERT_NE(gremlin, nullptr);
    engine::Ref<game::Gremlin> ref(gremlin);
    ASSERT_TRUE(level->StepUntil([&] { return gremlin->m_IsResourcePickUp; }, 5.0));
    ASSERT_TRUE(testsupport::TapWalker(*level, gremlin));
    ASSERT_TRUE(level->StepUntil([&] { return gremlin->isWaitingForFireman; }, 0.5));
    ASSERT_TRUE(gremlin->m_IsResourcePickUp) << "still grabbing";
    ASSERT_FALSE(gremlin->IsHaveResource()) << "the pile is let go";
    ASSERT_TRUE(level->StepUntil([&] { return !ref || !ref->gameObject()->activeSelf(); }, 10.0));
    EXPECT_FALSE(ref && ref->IsHonkedAt());
    EXPECT_EQ(driven, 0);
    // The next gremlin comes long after the worker has been.
    game::EnemyManager::I()->enemies.front()->delay = 600;
    ASSERT_TRUE(testsupport::Settle(*level));
    const int wood = Stock(ResourceType::Res_Wood);
    ASSERT_NE(level->Object(3), nullptr) << "the pile is still there";
    EXPECT_TRUE(level->TapAndWait(
        3, [&] { return Stock(ResourceType::Res_Wood) == wood + 5; }, 20.0))
        << "a worker brings it home";
}

TEST_F(EnemiesPlayTest, AMimicChestDiesOnTheThirdTapAndPaysOnce) {
    Load("", {{.id = 1, .type = 73, .route = {2, 3, 4, 3, 2}}});
    game::Chest* chest = WaitFor<game::Chest>();
    ASSERT_NE(chest, nullptr);
    engine::Ref<game::Chest> ref(chest);
    const game::ResourcesAmount before = level->Stock();
    for (int tap = 1; tap <= 2; ++tap) {
        ASSERT_TRUE(testsupport::TapWalker(*level, chest));
        EXPECT_FALSE(chest->IsCaught()) << "tap " << tap;
        ASSERT_FALSE(level->Audio().playedSounds.empty());
        EXPECT_EQ(level->Audio().playedSounds.back(), game::AudioClipId::sound_chest_click);
    }
    ASSERT_TRUE(testsupport::TapWalker(*level, chest));
    EXPECT_TRUE(chest->IsCaught());
    // Taps on the dying chest change nothing.
    level->Step();
    testsupport::TapWalker(*level, chest);
    chest->OnDead();
    chest->OnDead();
    level->StepSeconds(2.0);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy());
    for (ResourceType slot : {ResourceType::Res_Food, ResourceType::Res_Gem,
                              ResourceType::Res_Stone, ResourceType::Res_Wood}) {
        const int got = level->Stock()[slot] - before[slot];
        EXPECT_GE(got, 3) << static_cast<int>(slot);
        EXPECT_LE(got, 6) << static_cast<int>(slot);
    }
}

TEST_F(EnemiesPlayTest, AMimicChestNotCaughtRunsHomeAndPaysNothing) {
    Load("", {{.id = 1, .type = 73, .route = {3, 4}}});
    game::Chest* chest = WaitFor<game::Chest>();
    ASSERT_NE(chest, nullptr);
    engine::Ref<game::Chest> ref(chest);
    const game::ResourcesAmount before = level->Stock();
    ASSERT_TRUE(level->StepUntil([&] { return !ref; }, 10.0));
    EXPECT_EQ(level->Stock(), before);
}

TEST_F(EnemiesPlayTest, ABearCubWalksToItsMotherWhoAdvancesFourStages) {
    Load(RoadObject(3, 394, 5), {{.id = 1, .type = 419, .route = {2, 3, 4, 5}, .delay = 2}});
    game::BearSmall* cub = WaitFor<game::BearSmall>();
    ASSERT_NE(cub, nullptr);
    engine::Ref<game::BearSmall> ref(cub);
    level->StepSeconds(1.5);
    EXPECT_NEAR(cub->transform()->position().x, 200.0f, 0.01f) << "held until its delay";
    auto* mother = dynamic_cast<game::QuestObject*>(level->Object(3));
    ASSERT_NE(mother, nullptr);
    ASSERT_TRUE(level->StepUntil([&] { return cub->IsWalkOver(); }, 10.0));
    EXPECT_EQ(mother->state, game::QuestObject::State::stage5);
    EXPECT_EQ(cub->QuestObjectB.Get(), mother);
    ASSERT_TRUE(level->StepUntil([&] { return !ref || !ref->gameObject()->activeSelf(); }, 5.0));
    EXPECT_FALSE(ListedAnywhere(ref.Get()));
}

// A walker with a single point to its path keeps that post; one without a path stays where it
// was made.
struct PostCase {
    const char* name;
    int type;
    std::vector<int> route;
    float x;  // where it stands
};

class WalkerPostTest : public EnemiesPlayTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(WalkerPostTest, ItStandsWhereItIsPut) {
    Load("", {{.id = 1, .type = GetParam().type, .route = GetParam().route}});
    level->StepSeconds(10.0);
    const std::vector<game::EnemyWalker*> walkers = engine::FindObjectsOfType<game::EnemyWalker>();
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_NEAR(walkers.front()->transform()->position().x, GetParam().x, 0.01f);
    EXPECT_TRUE(walkers.front()->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Walkers, WalkerPostTest,
                         ::testing::Values(PostCase{"GremlinOnOnePoint", 54, {4}, 600.0f},
                                           PostCase{"ChestOnOnePoint", 73, {4}, 600.0f},
                                           PostCase{"ChestWithoutPath", 73, {}, 0.0f},
                                           PostCase{"CubOnOnePoint", 419, {4}, 600.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caged figure is released with its record but stays in its cage until a quest stage opens
// it; it then walks its path and leaves the level at the end.
TEST_F(EnemiesPlayTest, TheCagedFigureWalksOnlyOnceItsCageIsOpen) {
    Load("", {{.id = 1, .type = 419, .route = {2, 3, 4}}}, game::BearSmall::kCagedFigureLevel);
    game::BearSmall* figure = WaitFor<game::BearSmall>();
    ASSERT_NE(figure, nullptr);
    engine::Ref<game::BearSmall> ref(figure);
    level->StepSeconds(3.0);
    EXPECT_TRUE(figure->inCage);
    EXPECT_NEAR(figure->transform()->position().x, 200.0f, 0.01f);
    figure->OpenCage();
    ASSERT_TRUE(level->StepUntil([&] { return figure->IsWalkOver(); }, 5.0));
    EXPECT_FALSE(figure->gameObject()->activeSelf()) << "it leaves at the end";
    EXPECT_FALSE(ListedAnywhere(figure));
    level->StepSeconds(2.5);
    EXPECT_FALSE(ref) << "and is destroyed a little later";
}

// The caged figure's quest opening the cage lets the first record go at once, however long its
// delay, and the figure walks out.
TEST_F(EnemiesPlayTest, TheQuestThatOpensTheCageReleasesTheFigureAtOnce) {
    Load("", {{.id = 1, .type = 419, .route = {2, 3, 4}, .delay = 1000}},
         game::BearSmall::kCagedFigureLevel);
    game::BearSmall* figure = WaitFor<game::BearSmall>();
    ASSERT_NE(figure, nullptr);
    level->StepSeconds(2.0);
    ASSERT_TRUE(figure->inCage);
    game::QuestObject::event_cageOpened.Raise(nullptr);
    EXPECT_FALSE(figure->inCage);
    EXPECT_TRUE(level->StepUntil([&] { return figure->IsWalkOver(); }, 5.0))
        << "released without waiting for its delay";
}

// While the level is paused a walker stands frozen in its idle state and goes nowhere; when the
// clock runs again the state it was in plays on from where it stood.
struct FreezeCase {
    const char* name;
    int type;
    const char* frozen;
};

class WalkerFreezeTest : public EnemiesPlayTest,
                         public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(WalkerFreezeTest, APauseFreezesItAndTheClockRunningAgainResumesIt) {
    Load("", {{.id = 1, .type = GetParam().type, .route = {2, 3, 4, 5, 6}}});
    game::EnemyWalker* walker = WaitFor<game::EnemyWalker>();
    ASSERT_NE(walker, nullptr);
    level->StepSeconds(0.5);
    game::FigureAnimator& animator = *walker->animator;
    const std::string state = animator.CurrentState();
    const float x = walker->transform()->position().x;
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    level->StepSeconds(2.0);
    EXPECT_EQ(animator.CurrentState(), GetParam().frozen);
    EXPECT_NEAR(walker->transform()->position().x, x, 0.01f);
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    EXPECT_EQ(animator.CurrentState(), state);
    level->StepSeconds(0.5);
    EXPECT_GT(walker->transform()->position().x, x + 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Walkers, WalkerFreezeTest,
                         ::testing::Values(FreezeCase{"Gremlin", 54, "Idle"},
                                           FreezeCase{"Chest", 73, "idle"},
                                           FreezeCase{"Cub", 419, "Idle"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
