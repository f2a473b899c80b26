// The route preview: the dots along the blocked routes to a tapped object, their colours per
// route, the blinking obstacles and the shrinking that ends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/AppTimer.h"
#include "game/gui/PathesUtility.h"
#include "game/objects/Obstacle.h"
#include "game/units/UnitTestLevel.h"

namespace game {
namespace {

using O = ObjectType;

class RoutePreviewTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level{7};

    PathesHighlighter& Highlighter() { return *PathesHighlighter::I(); }
    // A house on point 1, a stone on 2 and a wood pile on 4; the stone's sprite.
    toolkit::Sprite* StoneInTheWay() {
        level.Add<House>(O::Obj_House01, 1);
        auto* stone = level.Add<Obstacle>(O::Obst_Stone01, 2);
        pile = level.Add(O::Res_Wood, 4, 0, 1);
        return stone->GetComponent<toolkit::Sprite>();
    }
    BaseMapObject* pile = nullptr;
    // The dots in sight beyond x, and how many of them are red.
    std::pair<int, int> DotsBeyond(float x) {
        int shown = 0, red = 0;
        for (const auto& ref : Highlighter().pathPoints) {
            const toolkit::Sprite* dot = ref.Get();
            if (!dot || !dot->gameObject()->activeSelf() || dot->transform()->position().x <= x) {
                continue;
            }
            ++shown;
            if (dot->spriteName().find("red") != std::string::npos) ++red;
        }
        return {shown, red};
    }
};

TEST(RoutePreviewDots, ASegmentGetsADotPerHexRoundedHalfToEven) {
    const struct {
        float length;
        int dots;
    } cases[] = {{90, 2}, {150, 2}, {20, 1}, {0, 1}, {30, 1}, {210, 4}, {200, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(PathesHighlighter::DotsForLength(c.length), c.dots) << c.length;
    }
}

// A house on point 1, a stone on 2 and a wood pile on 4: the route's dots are green up to the
// stone and red from there; a second house on 6 reaches the pile unblocked and stays green.
TEST_F(RoutePreviewTest, EachRouteTurnsRedFromItsOwnFirstObstacle) {
    StoneInTheWay();
    level.Add<House>(O::Obj_House01, 6);
    ASSERT_NE(pile, nullptr);
    PathesUtility::HighlightPathesForObject(pile);
    EXPECT_TRUE(Highlighter().IsAnimating());
    const auto [before, redBefore] = DotsBeyond(-1.0f);
    EXPECT_GT(before, 0);
    // The first segment, from the house to the stone, is green.
    int greenNearHouse = 0;
    for (const auto& ref : Highlighter().pathPoints) {
        const toolkit::Sprite* dot = ref.Get();
        if (dot && dot->gameObject()->activeSelf() && dot->transform()->position().x < 199.0f) {
            EXPECT_NE(dot->spriteName().find("green"), std::string::npos);
            ++greenNearHouse;
        }
    }
    EXPECT_EQ(greenNearHouse, 3);
    EXPECT_GT(redBefore, 0) << "red from the stone on";
    const auto [secondRoute, secondRed] = DotsBeyond(850.0f);
    EXPECT_GT(secondRoute, 0);
    EXPECT_EQ(secondRed, 0) << "the other house's route has no obstacle of its own";
    ASSERT_EQ(Highlighter().curObstacles.size(), 1u);
}

TEST_F(RoutePreviewTest, ObstaclesBlinkThreeTimesAndTheDotsShrinkAwayInTwoSeconds) {
    toolkit::Sprite* sprite = StoneInTheWay();
    const engine::Color own = sprite->color();
    PathesUtility::HighlightPathesForObject(pile);
    int blinks = 0;
    bool wasRed = false;
    float lastScale = 1.0f;
    bool shrinking = true;
    level.StepUntil(
        [&] {
            const bool red = sprite->color().g < 0.5f;
            if (red && !wasRed) ++blinks;
            wasRed = red;
            for (const auto& ref : Highlighter().pathPoints) {
                const toolkit::Sprite* dot = ref.Get();
                if (!dot || !dot->gameObject()->activeSelf()) continue;
                const float s = dot->transform()->localScale().x;
                if (s > lastScale + 1e-4f) shrinking = false;
                lastScale = s;
                break;
            }
            return !Highlighter().IsAnimating();
        },
        3.0);
    EXPECT_EQ(blinks, 3);
    EXPECT_TRUE(shrinking);
    EXPECT_EQ(Highlighter().ShownDots(), 0);
    EXPECT_EQ(sprite->color(), own) << "its own colour back";
}

TEST_F(RoutePreviewTest, ATrollInTheWayTurnsTheDotsRedAsItClosesThePath) {
    level.Add<House>(O::Obj_House01, 1);
    level.Add(O::Obst_Troll, 3);
    BaseMapObject* pile = level.Add(O::Res_Wood, 5, 0, 1);
    PathesUtility::HighlightPathesForObject(pile);
    EXPECT_GT(Highlighter().ShownRedDots(), 0);
    EXPECT_EQ(Highlighter().curObstacles.size(), 1u);
}

TEST_F(RoutePreviewTest, ANewPreviewRestoresTheBlinkAndStartsAtFullSizeAndNoneClears) {
    toolkit::Sprite* sprite = StoneInTheWay();
    const engine::Color own = sprite->color();
    PathesUtility::HighlightPathesForObject(pile);
    level.StepSeconds(0.15);
    ASSERT_FALSE(sprite->color() == own);
    PathesUtility::HighlightPathesForObject(pile);
    for (const auto& ref : Highlighter().pathPoints) {
        if (ref && ref->gameObject()->activeSelf()) {
            EXPECT_FLOAT_EQ(ref->transform()->localScale().x, 1.0f);
        }
    }
    PathesUtility::HighlightPathesForObject(nullptr);
    EXPECT_EQ(sprite->color(), own);
    EXPECT_EQ(Highlighter().ShownDots(), 0);
    EXPECT_FALSE(Highlighter().IsAnimating());
}

TEST_F(RoutePreviewTest, AnObjectNoHouseOfItsKindCouldReachShowsNoDots) {
    level.Add<House>(O::Obj_FiremanHouse01, 1);  // the pile wants a worker
    level.Add<Obstacle>(O::Obst_Stone01, 2);
    BaseMapObject* pile = level.Add(O::Res_Wood, 4, 0, 1);
    PathesUtility::HighlightPathesForObject(pile);
    EXPECT_EQ(Highlighter().ShownDots(), 0);
    EXPECT_TRUE(Highlighter().curObstacles.empty());
}

TEST_F(RoutePreviewTest, APausedGameHoldsThePreview) {
    StoneInTheWay();
    PathesUtility::HighlightPathesForObject(pile);
    AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(3.0);
    EXPECT_TRUE(Highlighter().IsAnimating());
    AppTimer::I()->SetGameTimeScale(1.0f);
    level.StepSeconds(2.2);
    EXPECT_FALSE(Highlighter().IsAnimating());
}

}  // namespace
}  // namespace game
