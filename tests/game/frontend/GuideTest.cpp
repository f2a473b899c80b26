// The menu's walkthrough guide: the worlds and their thumbnails, the full-size pictures paged
// across the worlds, the way back, and the panel's size on screens of other shapes.
#include "FrontendTestSupport.h"
#include "engine/Collider2D.h"
#include "game/frontend/Guide.h"
#include "game/frontend/MainMenu.h"
#include "toolkit/TextMesh.h"

namespace fronttest {
namespace {

using game::CollectorsGuidePanel;
using game::GuideScaler;

// Opens the walkthrough guide over the main menu and checks its three views, which View() numbers
// 0 for the choice of worlds, 1 for a world's thumbnails and 2 for a full-size picture. Tests move
// between them by taps or through the panel's own methods, then read currentPanel,
// currentScreenshot and the sprite's name. ShowWorld counts worlds from 1 while currentPanel keeps
// them from 0; pictures are counted from 1 throughout. The scaler's arithmetic is tested apart,
// without a scene.
class GuideTest : public FrontendTest {
protected:
    CollectorsGuidePanel* OpenGuide() {
        AddProfile("Ann");
        Enter("MainMenu");
        StepSeconds(1.0);
        Windows()->ShowWnd("CollectorsGuidePanel", true, false, true);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(WaitShown("CollectorsGuidePanel"));
        return Window<CollectorsGuidePanel>("CollectorsGuidePanel");
    }
    // Takes the parents into account, so a button on a hidden panel counts as inactive, as does a
    // destroyed one.
    static bool Active(const engine::Ref<engine::GameObject>& go) {
        return go && go->activeInHierarchy();
    }
    static int ThumbsShown(CollectorsGuidePanel* g) {
        int n = 0;
        // The worlds share one set of buttons, and those beyond a world's level count are hidden.
        for (const auto& b : g->screenbuttons) n += Active(b) ? 1 : 0;
        return n;
    }
    // The text is found as the button's third child, so this depends on the order in which a
    // thumbnail's children are built.
    static std::string Caption(CollectorsGuidePanel* g, int k) {
        return g->screenbuttons[static_cast<std::size_t>(k)]
            ->transform()
            ->GetChild(2)
            ->gameObject()
            ->GetComponent<toolkit::TextMesh>()
            ->text();
    }
    // Hides the base fixture's Shown(name) inside this class; WaitShown still uses the base one.
    static std::string Shown(CollectorsGuidePanel* g) {
        return g->FullSizeInstruction->spriteName();
    }
};

TEST_F(GuideTest, EachWorldShowsItsLevelsAndPagesToItsNeighbours) {
    struct Case {
        int world, thumbs, firstLevel;
        bool prev, next;
    };
    // A world's first level is the one before plus its thumbnails: 1 + 13 = 14, 14 + 12 = 26, then
    // 38 and 50. The last ten end at 59.
    const Case cases[] = {
        {1, 13, 1, false, true}, {2, 12, 14, true, true},  {3, 12, 26, true, true},
        {4, 12, 38, true, true}, {5, 10, 50, true, false},
    };
    CollectorsGuidePanel* g = OpenGuide();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->View(), 0);
    for (const Case& c : cases) {
        g->ShowWorld(c.world);
        EXPECT_EQ(g->View(), 1);
        EXPECT_EQ(ThumbsShown(g), c.thumbs) << "world " << c.world;
        EXPECT_EQ(Caption(g, 0), "Level " + std::to_string(c.firstLevel)) << "world " << c.world;
        EXPECT_EQ(Active(g->PrevButton), c.prev) << "world " << c.world;
        EXPECT_EQ(Active(g->NextButton), c.next) << "world " << c.world;
    }
    // The world buttons page the same way.
    g->ShowWorld(1);
    g->OnButtonNext_Clicked();
    EXPECT_EQ(g->currentPanel, 1);
    g->OnButtonPrev_Clicked();
    // One press more than there are worlds to go back; the first world must stay.
    g->OnButtonPrev_Clicked();
    EXPECT_EQ(g->currentPanel, 0);
    for (const int bad : {0, 6, -1}) g->ShowWorld(bad);
    EXPECT_EQ(g->currentPanel, 0);
}

TEST_F(GuideTest, AThumbnailOfTheSecondWorldOpensItsLevelsPicture) {
    CollectorsGuidePanel* g = OpenGuide();
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsGuidePanel/MainPanel/ButtonWorld2"));
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsGuidePanel/LevelsPanel/Thumb2"));
    EXPECT_EQ(g->View(), 2);
    // Thumb2 is the third thumbnail, counted from zero, and the first world's 13 levels come
    // before it, which gives 16.
    EXPECT_EQ(g->currentScreenshot, 13 + 3);
    EXPECT_EQ(Shown(g), "Guide/screenshot_16.png");
}

TEST_F(GuideTest, FullSizePagingCrossesWorldsAndStopsAtBothEnds) {
    CollectorsGuidePanel* g = OpenGuide();
    g->ShowWorld(1);
    g->ShowFullSize(13);
    g->OnFullSizeButtonNext_Clicked();
    EXPECT_EQ(Shown(g), "Guide/screenshot_14.png") << "into the second world";
    g->ShowFullSize(58);
    g->OnFullSizeButtonNext_Clicked();
    EXPECT_EQ(g->currentScreenshot, 59);
    EXPECT_FALSE(Active(g->FullSizeNextButton));
    // The button is hidden by now, but the handler is called directly and must stop at the last
    // picture by itself.
    g->OnFullSizeButtonNext_Clicked();
    EXPECT_EQ(g->currentScreenshot, 59);
    g->ShowFullSize(2);
    g->OnFullSizeButtonPrev_Clicked();
    EXPECT_EQ(Shown(g), "Guide/screenshot_01.png");
    EXPECT_FALSE(Active(g->FullSizePrevButton));
    g->OnFullSizeButtonPrev_Clicked();
    EXPECT_EQ(g->currentScreenshot, 1) << "there is no picture before the first level";
    for (const int bad : {0, 60, -5}) g->ShowFullSize(bad);
    EXPECT_EQ(g->currentScreenshot, 1);
}

TEST_F(GuideTest, BackStepsOutViewByViewAndTheLastStepGivesBackTheQuitButton) {
    CollectorsGuidePanel* g = OpenGuide();
    auto* menu = game::MainMenuManager::I();
    // Switched off first, so that the check on its collider at the end proves that closing the
    // guide turned it on.
    menu->SetExitButtonActive(false);
    g->ShowWorld(3);
    g->ShowFullSize(30);
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsGuidePanel/ButtonBack"));
    EXPECT_EQ(g->View(), 1);
    // Picture 30 lies in the third world, levels 26 to 37, so Back returns to that world's
    // thumbnails.
    EXPECT_EQ(g->currentPanel, 2);
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsGuidePanel/ButtonBack"));
    EXPECT_EQ(g->View(), 0);
    ASSERT_TRUE(Tap("MainMenu/Windows/CollectorsGuidePanel/ButtonBack"));
    StepSeconds(1.0);
    EXPECT_FALSE(g->gameObject()->activeSelf());
    EXPECT_TRUE(menu->exitButton->GetComponent<engine::BoxCollider2D>()->enabled());
    // Closed through the window manager, the guide opens again on its world choice.
    Windows()->ShowWnd("CollectorsGuidePanel", true, false, true);
    ASSERT_TRUE(WaitShown("CollectorsGuidePanel"));
    EXPECT_EQ(g->View(), 0);
    // The guide was left after showing the third world, so the index must have been reset and not
    // just the view.
    EXPECT_EQ(g->currentPanel, 0);
}

TEST_F(GuideTest, ThePanelsSizeFollowsTheScreensShape) {
    struct Case {
        int width, height;
        int view;  // 0 worlds, 2 a picture
        float match;
        bool expand;
    };
    const Case cases[] = {
        {1366, 768, 0, 0.5f, true},
        {1366, 768, 2, 0.3f, false},
        {1440, 960, 2, 0.46f, false},
        {1024, 768, 2, 0.5f, false},  // a square screen leaves the match as the view had it
    };
    CollectorsGuidePanel* g = OpenGuide();
    for (const Case& c : cases) {
        eng.backend.SetScreenSize(c.width, c.height);
        // Going back to the worlds first gives each case the same start. The square screen shows
        // why: it keeps the 0.5 of the worlds view, not the 0.46 of the row before.
        g->CloseFullSizePanel();
        g->CloseLevelPanel();
        if (c.view == 2) g->ShowFullSize(5);
        EXPECT_FLOAT_EQ(g->scaler.matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        EXPECT_EQ(g->scaler.expand, c.expand) << c.width << "x" << c.height;
    }
    eng.backend.SetScreenSize(1366, 768);
}

TEST(GuideScalerTest, MatchingAndExpandingScaleAsACanvasScalerWould) {
    struct Case {
        bool expand;
        float match, aspect, scale;
    };
    const float reference = GuideScaler::kReferenceWidth / GuideScaler::kReferenceHeight;
    // At half the reference aspect, matching the width gives 0.5. Expanding takes the smaller of
    // the two ratios and ignores match: 0.5 on the half-wide screen, and 1 on the double-wide one,
    // where the height is the limit.
    const Case cases[] = {
        {false, 1.0f, 4.0f / 3.0f, 1.0f},     {false, 0.0f, reference / 2.0f, 0.5f},
        {true, 0.5f, reference / 2.0f, 0.5f}, {true, 0.5f, reference * 2.0f, 1.0f},
        {false, 0.5f, reference, 1.0f},
    };
    for (const Case& c : cases) {
        GuideScaler s;
        s.expand = c.expand;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.aspect), c.scale, 1e-5f) << c.aspect;
    }
}

}  // namespace
}  // namespace fronttest
