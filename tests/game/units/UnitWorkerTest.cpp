// The worker: the tool and animation for each action and goal, what it carries home from a pile
// or a chest, and the effects and sounds its tool strikes make.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/Player.h"
#include "game/objects/BuildingPlace.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Worker.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;

// Each test gets its own level with one house on point 1 and works with the first worker of that
// house. Some tests set the worker's target and call its animation or strike methods directly, so
// no job has to run. The others send it out through the house and step frames until a condition
// holds. Results are read from the worker's own fields, from the player's stock, and from the
// sound and effect logs of the managers, which are shared by whatever runs in the level.
class UnitWorkerTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
    House* house = nullptr;
    Worker* worker = nullptr;

    void SetUp() override {
        house = level.Add<House>(O::Obj_House01, 1);
        // The cast gives null if the house made another kind of unit; the fatal check below then
        // keeps the test body from running.
        worker = dynamic_cast<Worker*>(house->workers.front().Get());
        ASSERT_NE(worker, nullptr);
        worker->gameObject()->SetActive(true);
        level.Step();  // its start hook runs
    }
    static bool Shown(const engine::Ref<engine::GameObject>& tool) { return tool->activeSelf(); }
};

TEST_F(UnitWorkerTest, TheToolAndAnimationFollowTheActionAndTheGoalsName) {
    // The action alone does not decide the tool: removing an obstacle expects the pick for stone,
    // the axe for wood and the hammer for stairs or swamp.
    struct Case {
        O goal;
        A action;
        const char* anim;
        const char* tool;  // "" for none
    } cases[] = {
        {O::Obst_Stone01, A::Act_Obst_Remove, "Pick", "pick"},
        {O::Obst_Wood01, A::Act_Obst_Remove, "Hammer", "axe"},
        {O::Obst_Stairs01, A::Act_Obst_Remove, "Hammer_2", "hammer"},
        {O::Obst_Swamp01, A::Act_Obst_Remove, "Hammer_2", "hammer"},
        {O::Obj_BuildingPlace, A::Act_Obj_Build, "Hammer_2", "hammer"},
        {O::Obj_House01, A::Act_Obj_Upgrade, "Hammer_2", "hammer"},
        {O::Obj_Mill01, A::Act_Obj_Work, "take", ""},
        {O::Obj_Mill01, A::Act_Obj_RepairBuilding, "Hammer_2", "hammer"},
        {O::Res_Wood, A::Act_Res_Take, "Run", ""},
        {O::Res_Wood, A::Act_None, "Run", ""},
    };
    // Goals cycle through points 2 to 5, keeping off the house on point 1; the fifth case is back
    // on point 2.
    int point = 2;
    for (const Case& c : cases) {
        BaseMapObject* goal = level.Add(c.goal, point);
        point = point == 5 ? 2 : point + 1;
        ASSERT_NE(goal, nullptr);
        // The target must be set before the call, because the expected animation depends on the
        // goal as well as the action.
        worker->target = goal;
        worker->PlayAnimation(c.action, "");
        EXPECT_EQ(worker->animator->CurrentState(), c.anim) << EnumName(c.goal);
        // Held as a std::string so that == below compares text; two const char pointers would
        // compare addresses.
        const std::string tool = c.tool;
        EXPECT_EQ(Shown(worker->pick), tool == "pick") << EnumName(c.goal);
        EXPECT_EQ(Shown(worker->axe), tool == "axe") << EnumName(c.goal);
        EXPECT_EQ(Shown(worker->hammer), tool == "hammer") << EnumName(c.goal);
    }
    // Names given pass through when the action calls for nothing of its own.
    worker->PlayAnimation(A::Act_None, "idle");
    EXPECT_EQ(worker->animator->CurrentState(), "idle");
    EXPECT_FALSE(Shown(worker->hammer));
}

TEST_F(UnitWorkerTest, TakingAnItemShowsTheBagAndHidesTheTools) {
    BaseMapObject* item = level.Add(O::Res_inv_it5, 2);
    ASSERT_NE(item, nullptr);
    worker->target = item;
    worker->PlayAnimation(A::Act_Res_Take, "");
    // The same action on a wood pile expects "Run" in the table above, so the kind of goal makes
    // the difference here.
    EXPECT_EQ(worker->animator->CurrentState(), "take");
    EXPECT_TRUE(Shown(worker->bag));
    EXPECT_FALSE(Shown(worker->pick) || Shown(worker->axe) || Shown(worker->hammer));
}

TEST_F(UnitWorkerTest, AStonePileGoesHomeAsAStoneIconInABag) {
    // The last argument is Add's info3, so the 4 lands in additionalInfo_3; it is the amount
    // expected in the stock below.
    BaseMapObject* pile = level.Add(O::Res_Stone, 3, 0, 4);
    level.Send(house, pile, A::Act_Res_Take);
    // StepUntil gives -1 on a timeout, so any value from 0 up means the job ended. The worker is
    // still away from home at this moment.
    ASSERT_GE(level.StepUntil([&] { return worker->currentAction == A::Act_None; }), 0.0);
    EXPECT_EQ(worker->ico_res->spriteName(), "res_stone");
    EXPECT_TRUE(worker->ico_res->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(worker->bag));
    EXPECT_TRUE(worker->needToReturnHomeAfterWork);
    EXPECT_FALSE(worker->IsFree());
    const auto& played = AudioManager::I()->playedSounds;
    // The level's constructor empties the sound log, so a count over all of it covers this test
    // alone.
    EXPECT_EQ(std::count(played.begin(), played.end(), AudioClipId::sound_resources_picked), 1);
    ASSERT_GE(level.StepUntil([&] { return worker->isAtHome; }), 0.0);
    EXPECT_EQ(level.Stock().stone(), 4);
    // The next job starts without the icon.
    BaseMapObject* next = level.Add(O::Obst_Stone01, 2);
    // No frame is stepped after this, so the icon has to be hidden by the sending itself.
    level.Send(house, next, A::Act_Obst_Remove);
    EXPECT_FALSE(worker->ico_res->gameObject()->activeSelf());
}

TEST_F(UnitWorkerTest, ATappedProductionWorkerArrivesAtOnceAndItsLootRisesWhereItWasTapped) {
    engine::Vector3 risesFrom;
    Player::resourcesEffectHandler = [&risesFrom](const ResourcesAmount&, const engine::Vector3& at,
                                                  bool added) {
        // Only additions are noted, so a call that reports spending cannot overwrite the position.
        if (added) risesFrom = at;
    };
    // Point 5 lies at x = 800, four spacings from the house, so the worker is still on its way
    // after 0.3 seconds, or 18 frames.
    BaseMapObject* pile = level.Add(O::Res_Wood, 5, 0, 2);
    level.Send(house, pile, A::Act_Res_Take);
    level.StepSeconds(0.3);
    ASSERT_TRUE(worker->IsWalking());
    // Copied before any tap, since the worker moves on afterwards and the loot must be compared
    // with this spot.
    const engine::Vector3 tapped = worker->transform()->position();
    worker->HandleOnClick();  // an ordinary worker ignores it
    EXPECT_FALSE(worker->IsEndRun);

    // The same worker is tapped again with only this flag changed, so the different outcome comes
    // from the flag.
    worker->isProductionBuildingWorker = true;
    worker->HandleOnClick();
    level.Step();
    EXPECT_TRUE(worker->workPoint->isWorkerArrived);
    ASSERT_GE(level.StepUntil([&] { return worker->isAtHome; }), 0.0);
    EXPECT_EQ(level.Stock().wood(), 2);
    EXPECT_FLOAT_EQ(risesFrom.x, tapped.x);
    EXPECT_FLOAT_EQ(risesFrom.y, tapped.y);
    Player::resourcesEffectHandler = nullptr;
}

TEST_F(UnitWorkerTest, ToolStrikesMakeTheirEffectsAndSounds) {
    // The strike events sit on the model's object, not on the worker's own.
    auto* events = worker->modelTransfrom->gameObject()->GetComponent<WorkerAnimationEvents>();
    ASSERT_NE(events, nullptr);
    events->Spawn_PickEffect();
    events->Spawn_HummerEffect();
    events->Spawn_AxeEffect();
    events->Spawn_TakeEffect();
    const auto& made = EffectManager::I()->createdEffects;
    // Four calls but three effects: the take event only plays a sound. The check is fatal because
    // the lines below index the list.
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0], EffectType::kEffect_StoneDestruction);
    EXPECT_EQ(made[1], EffectType::kEffect_WorkSpark);
    EXPECT_EQ(made[2], EffectType::kEffect_WoodDestruction);
    const engine::Vector3 axeAt = worker->axeEffectTransform->position();
    // The position left over is that of the axe strike, the last one to make an effect, moved 20
    // units towards the camera at z = -2000.
    EXPECT_FLOAT_EQ(worker->effectPos.z, axeAt.z - 20.0f);
    const auto& played = AudioManager::I()->playedSounds;
    // Only the last four entries are compared, in call order, so sounds played earlier in the
    // level do not matter.
    const std::vector<AudioClipId> sounds(played.end() - 4, played.end());
    EXPECT_EQ(sounds, (std::vector<AudioClipId>{
                          AudioClipId::sound_worker_mine, AudioClipId::sound_worker_build,
                          AudioClipId::sound_worker_cut, AudioClipId::sound_farming_resources}));
}

}  // namespace
}  // namespace game
