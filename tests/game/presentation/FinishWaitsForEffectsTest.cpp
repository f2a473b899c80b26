// The level's finish waits for every effect that forbids it: a product still in the air lands
// before the fireworks start, and the finish window opens when they have ended.
#include <gtest/gtest.h>

#include "game/gui/LevelFrameSupport.h"
#include "game/presentation/EffectItemFly.h"
#include "game/presentation/EffectManager.h"

namespace {

using game::EffectType;

class FinishWaitsForEffectsTest : public frametest::FrameTest {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(1));
        ASSERT_TRUE(WaitShown("StartPanel"));
        ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
        ASSERT_TRUE(PassStory());
        ASSERT_TRUE(WaitShown("StartMessage"));
        ASSERT_TRUE(TapButton("StartMessage/Content/ButtonOk"));
    }
    static int FinishEffects() {
        int n = 0;
        for (EffectType t : game::EffectManager::I()->createdEffects) {
            n += t == EffectType::kEffect_LevelFinish ? 1 : 0;
        }
        return n;
    }
};

TEST_F(FinishWaitsForEffectsTest, AProductInTheAirHoldsTheFinishUntilItLands) {
    Open();
    auto* flight = dynamic_cast<game::EffectItemFly*>(game::EffectManager::I()->CreateEffect(
        EffectType::kEffect_ItemFly, engine::Vector3{}, nullptr, false));
    ASSERT_NE(flight, nullptr);
    game::AppTimer::I()->SetGuiTimeScale(0.0f);  // the flight hangs where it is
    flight->Play({0, 0, 0}, {300, 0, 0}, game::ObjectType::Obj_None);
    game::ResourcesAmount add;
    add.Setwood(5);
    player().AddResources(add, engine::Vector3{});
    EXPECT_FALSE(WaitShown("FinishPanel", 8));
    EXPECT_EQ(FinishEffects(), 0) << "no fireworks while it is in the air";

    game::AppTimer::I()->SetGuiTimeScale(1.0f);
    ASSERT_TRUE(h.StepUntil([] { return FinishEffects() == 1; }, 2));
    EXPECT_FALSE(Shown("FinishPanel")) << "the window waits for the fireworks";
    EXPECT_TRUE(WaitShown("FinishPanel", 8));
}

}  // namespace
