// The comics: where each leads on by the player's progress, the page turns, the captions, the
// toolkit's touches while a panel is open, and the sliding strip.
#include "FrontendTestSupport.h"
#include "engine/Input.h"
#include "game/core/AppTimer.h"
#include "game/frontend/Comics.h"
#include "game/presentation/AudioManager.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace fronttest {
namespace {

using game::ComicsController;
using game::ComicsManager;
using game::ComicsPanelAnimator;
using game::Player;

// Drives the comic scenes and the sliding strip headless. A test enters a comic by its scene name
// or puts a bare controller on an object, turns pages by tap, by key or by calling ChangeComics,
// and reads the result from the panels' flags, the caption, the captured log and the next scene
// kept in Player. Where a comic leads depends on that shared Player, so profile and levels are set
// before the question is asked. The strip tests have a second fixture that lays out its own panels
// in an empty scene.
class ComicsTest : public FrontendTest {
protected:
    // Enter steps two frames; the further half second, 30 frames of 1/60 s, passes before a test
    // looks at the first panel.
    void EnterComic(const std::string& scene) {
        Enter(scene);
        StepSeconds(0.5);
    }
    static ComicsController* Controller() { return engine::FindObjectOfType<ComicsController>(); }
    // Asks the animator for its flag, not how far the panel has moved, so the answer is right
    // straight after a turn. The index must name a panel that still exists.
    static bool Opened(int panel) {
        return Controller()->m_ComicsObjects[static_cast<std::size_t>(panel)]->GetBool(
            ComicsController::kIsOpenedBoolName);
    }
    static std::string Caption() {
        return engine::Find("Comics/Caption")->GetComponent<toolkit::TextMesh>()->text();
    }
    // A page turn as the player makes it: a tap anywhere.
    void Turn() {
        eng.Tap({100.0f, 100.0f});
        Step();
    }
    // Counts over the log captured since the fixture was built, so a second leave at a later time
    // would show as 2.
    int Leaves() const { return log.Count("Leaving the comic scene"); }
};

TEST_F(ComicsTest, EachComicLeadsOnByTheProgressTheOtherScreensLeft) {
    // In the last three rows the current level lies behind the furthest one, and that can turn the
    // answer round: Comics02 leads to the map at 14 of 14 but into the level at 13 of 30, and
    // Comics04 does the reverse.
    struct Case {
        const char* comic;
        int maxAvailable, current;
        int sixthShown;
        const char* next;
    };
    // The progress each comic is entered with: a new profile's first Play, the finish of levels
    // 13, 25, 37, 49 (the finish has moved on to the next level) and 59, and Play on level 50.
    const Case cases[] = {
        {"Comics01", 1, 1, 0, "MetaMap"},   {"Comics02", 14, 14, 0, "MetaMap"},
        {"Comics03", 26, 26, 0, "MetaMap"}, {"Comics04", 38, 38, 0, "Game_temp"},
        {"Comics05", 50, 50, 0, "MetaMap"}, {"Comics06", 50, 50, 1, "Game_temp"},
        {"Comics07", 59, 59, 1, "MetaMap"}, {"Comics02", 30, 13, 0, "Game_temp"},
        {"Comics07", 59, 58, 1, "MetaMap"}, {"Comics04", 59, 37, 1, "MetaMap"},
    };
    AddProfile("Ann");
    Player& player = Player::I();
    for (const Case& c : cases) {
        player.SetMaxAvailableLevel(c.maxAvailable);
        player.SetCurrentLevel(c.current);
        // The cases share one player, so this slot (index 5, the sixth comic) is written on every
        // pass; a 1 from an earlier row would otherwise carry over.
        player.comicsShowed()[5] = c.sixthShown;
        EXPECT_EQ(ComicsController::NextScene(c.comic), c.next)
            << c.comic << " at level " << c.current;
    }
}

TEST_F(ComicsTest, TheFirstComicIsTurnedPanelByPanelAndLeadsToTheMap) {
    AddProfile("Ann");
    EnterComic("Comics01");
    ComicsController* comic = Controller();
    ASSERT_NE(comic, nullptr);
    const int panels = static_cast<int>(comic->m_ComicsObjects.size());
    // Opened(1) below indexes the second panel, so a shorter comic has to stop the test here.
    ASSERT_GE(panels, 2);
    EXPECT_TRUE(Opened(0));
    EXPECT_EQ(Caption(), game::LocalizationManager::GetLocalizedString("comics_txt_comic01_1"));
    std::vector<game::AudioClipId>& sounds = game::AudioManager::I()->playedSounds;
    // Emptied so that the comparison after the turn proves exactly one click sound, with nothing
    // left from entering the scene.
    sounds.clear();
    Turn();
    EXPECT_EQ(sounds, std::vector<game::AudioClipId>{game::AudioClipId::sound_btn_click});
    EXPECT_FALSE(Opened(0));
    EXPECT_TRUE(Opened(1));
    EXPECT_EQ(comic->m_CurrentComics, 1);
    EXPECT_EQ(Caption(), game::LocalizationManager::GetLocalizedString("comics_txt_comic01_2"));
    // One turn is already made, so this brings the total to the number of panels; with four
    // panels, 1 + 3 = 4, and the fourth closes the last one and ends the comic.
    for (int k = 1; k < panels; ++k) Turn();
    ASSERT_TRUE(WaitScene("Loader", 1));
    EXPECT_EQ(Player::I().NextScene(), "MetaMap");
    ASSERT_TRUE(WaitScene("MetaMap", 8));
}

TEST_F(ComicsTest, TheComicAfterLevelThirtySevenLeadsIntoLevelThirtyEight) {
    AddProfile("Ann");
    Player::I().SetMaxAvailableLevel(38);
    Player::I().SetCurrentLevel(38);
    EnterComic("Comics04");
    // The comma keeps the key press and its frame together as the loop's body. Space turns a page
    // as a tap does, so one press per panel reaches the end.
    for (std::size_t k = 0; k < Controller()->m_ComicsObjects.size(); ++k)
        eng.backend.PressKey(engine::Key::Space), Step();
    ASSERT_TRUE(WaitScene("Loader", 1));
    EXPECT_EQ(Player::I().NextScene(), "Game_temp");
}

TEST_F(ComicsTest, TheEndOfTheComicChangesTheSceneOnce) {
    AddProfile("Ann");
    EnterComic("Comics02");
    ComicsController* comic = Controller();
    const auto panels = comic->m_ComicsObjects.size();
    // The last turn and a further one in the same frame: the end is reported twice.
    for (std::size_t k = 0; k < panels + 1; ++k) comic->ChangeComics();
    EXPECT_EQ(Leaves(), 1);
    EXPECT_TRUE(comic->IsLeaving());
    ASSERT_TRUE(WaitScene("Loader", 1));
    // Asked again after the change, because a second leave could also have come some frames later.
    EXPECT_EQ(Leaves(), 1);
}

// The event itself is not limited to one report: with a single panel, the first turn closes it and
// reports, and the next has nothing to close and reports again. Changing the scene once is up to
// the leaving side.
TEST_F(ComicsTest, ThePastTheLastPanelEachTurnReportsTheEnd) {
    AddProfile("Ann");
    Enter("MainMenu");
    engine::GameObject* go = engine::GameObject::Create("Strip");
    auto* comic = go->AddComponent<ComicsController>();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<ComicsPanelAnimator>();
    // Has to be in the list before the first frame, as the controller opens its first panel by
    // itself.
    comic->m_ComicsObjects.emplace_back(panel);
    int finished = 0;
    comic->m_OnComicsFinished.Add([&] { ++finished; });
    Step(2);
    EXPECT_TRUE(panel->GetBool(ComicsController::kIsOpenedBoolName));
    comic->ChangeComics();
    EXPECT_FALSE(panel->GetBool(ComicsController::kIsOpenedBoolName));
    EXPECT_EQ(finished, 1);
    comic->ChangeComics();
    EXPECT_EQ(finished, 2);
    // The index rests at the panel count and does not grow with further turns.
    EXPECT_EQ(comic->m_CurrentComics, 1);
}

TEST_F(ComicsTest, CaptionsAndPanelsOutOfStepHarmNothing) {
    AddProfile("Ann");
    EnterComic("Comics03");
    ComicsController* comic = Controller();
    // Fewer captions than panels, and a panel that has gone.
    comic->comicsLocalisation_id.resize(1);
    comic->m_ComicsObjects[1] = nullptr;
    // Moves to index 1, which now has neither a panel nor a caption id; the caption must become
    // empty, not keep the first panel's text.
    comic->ChangeComics();
    EXPECT_EQ(Caption(), "");
    comic->ChangeComics();
    EXPECT_TRUE(Opened(2));
    comic->m_CurrentComics = -4;
    comic->ChangeComics();
    EXPECT_EQ(Leaves(), 1) << "an index outside the panels ends the comic";
}

TEST_F(ComicsTest, TheToolkitsTouchesRestWhileAPanelIsOpen) {
    AddProfile("Ann");
    Enter("MainMenu");
    toolkit::InputManager* input = toolkit::InputManager::I();
    ASSERT_NE(input, nullptr);
    auto* comic = engine::GameObject::Create("Strip")->AddComponent<ComicsController>();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<ComicsPanelAnimator>();
    // Hidden beforehand, so that the check below can tell that OpenPanel activates the object.
    panel->gameObject()->SetActive(false);
    comic->OpenPanel(panel);
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "opening shows the panel";
    EXPECT_FALSE(input->enabled());
    StepSeconds(ComicsPanelAnimator::kOpenSeconds + 0.1);
    EXPECT_FLOAT_EQ(panel->Openness(), 1.0f);
    comic->ClosePanel(panel);
    // Touches are back as soon as the panel is told to close, before a frame of the closing has
    // run.
    EXPECT_TRUE(input->enabled());
    StepSeconds(ComicsPanelAnimator::kOpenSeconds + 0.1);
    EXPECT_FLOAT_EQ(panel->Openness(), 0.0f);
}

// ---- the sliding strip ----

class ComicsStripTest : public FrontendTest {
protected:
    // A strip of panels 1000 units apart, the way a scene lays one out.
    ComicsManager* Strip(int panels) {
        engine::SceneManager::Register("StripOnly", [] {});
        Enter("StripOnly");
        engine::GameObject* root = engine::GameObject::Create("Strip");
        // A component added to an active object wakes at once. Keeping the root inactive holds the
        // manager back until its holder and panels are filled in.
        root->SetActive(false);
        auto* manager = root->AddComponent<ComicsManager>();
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        manager->panelsHolder = holder;
        for (int k = 0; k < panels; ++k) {
            engine::GameObject* p = engine::GameObject::Create("Panel" + std::to_string(k));
            p->transform()->SetParent(holder->transform());
            p->transform()->SetLocalPosition({1000.0f * k, 0.0f, 0.0f});
            manager->panels.emplace_back(p);
        }
        root->SetActive(true);
        Step();
        return manager;
    }
    // The slide moves the holder and the panels ride along as its children, so -1000 means that
    // the second panel stands where the first was.
    static float HolderX(ComicsManager* m) {
        return m->panelsHolder->transform()->localPosition().x;
    }
};

TEST_F(ComicsStripTest, NextSlidesOnePanelAndIgnoresPressesOnTheWay) {
    AddProfile("Ann");
    ComicsManager* strip = Strip(3);
    // The panels stand at 0 and 1000, so the holder must go 1000 to the left to bring the next one
    // into place.
    EXPECT_FLOAT_EQ(strip->offPos.x, -1000.0f);
    strip->OnButton_Next();
    EXPECT_TRUE(strip->isAnimate);
    // Three frames are 0.05 s, still within the slide. currIndex already became 1 on the first
    // press, so a second press that counted would make it 2.
    Step(3);
    strip->OnButton_Next();
    EXPECT_EQ(strip->currIndex, 1) << "a press during the slide";
    StepSeconds(1.0);
    EXPECT_FALSE(strip->isAnimate);
    EXPECT_FLOAT_EQ(HolderX(strip), -1000.0f);
}

TEST_F(ComicsStripTest, ASlowFrameStopsExactlyOnTheNextPanel) {
    AddProfile("Ann");
    ComicsManager* strip = Strip(2);
    // Four frames of 0.3 s cover the slide in a few large jumps; the last one must be cut off at
    // -1000 instead of overshooting.
    eng.backend.SetFrameTime(0.3);
    strip->OnButton_Next();
    Step(4);
    EXPECT_FLOAT_EQ(HolderX(strip), -1000.0f);
    EXPECT_FALSE(strip->isAnimate);
}

TEST_F(ComicsStripTest, ASinglePanelFadesOutOnTheFirstNext) {
    AddProfile("Ann");
    ComicsManager* strip = Strip(1);
    // With one panel there is no neighbour to measure a distance to, so the offset stays zero and
    // the first Next already leaves.
    EXPECT_FLOAT_EQ(strip->offPos.x, 0.0f);
    strip->OnButton_Next();
    EXPECT_TRUE(strip->IsLeaving());
    ASSERT_TRUE(WaitScene("Loader", 1.5));
    EXPECT_EQ(Player::I().NextScene(), "MetaMap") << "a new profile goes to the map";
}

TEST_F(ComicsStripTest, TheStripLeadsToTheMapForANewProfileAndAfterLevelFortyNine) {
    struct Case {
        int maxAvailable, current;
        const char* next;
    };
    // The strip has a rule of its own that takes no comic name: 14 of 14 leads into the level
    // here, while ComicsController sends Comics02 to the map with the same progress.
    const Case cases[] = {{1, 1, "MetaMap"}, {50, 49, "MetaMap"}, {14, 14, "Game_temp"}};
    AddProfile("Ann");
    for (const Case& c : cases) {
        Player::I().SetMaxAvailableLevel(c.maxAvailable);
        Player::I().SetCurrentLevel(c.current);
        EXPECT_EQ(ComicsManager::NextScene(), c.next) << c.current;
    }
}

}  // namespace
}  // namespace fronttest
