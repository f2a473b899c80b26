// The level's frame drawn by the SDL backend with the placeholder art, saved as screenshots: the
// goal window, a level in play with its timer bar, the finish window with its stars, a trophy's
// toast and the trophies and artefacts windows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../game/gui/FrameData.h"
#include "WindowTestSupport.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/data/Player.h"
#include "game/frontend/TrophyScreens.h"
#include "game/gui/Dialogs.h"
#include "game/gui/FinishPanel.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/gui/Tutorials.h"
#include "game/rules/AchievementManager.h"
#include "game/scenes/GameScene.h"
#include "game/templates/Templates.h"
#include "support/TempDir.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TouchItem.h"

namespace {

// Each test gets its own data folder, save folder, SDL window and engine, with the game scene
// already asked for but no frame run yet. A test therefore has time to change the player's state
// before the level starts. From then on it advances the game itself: Until and Wait run the
// frames, Click and PassStory press interface items directly, and Shot saves a picture and returns
// one pixel of it to check.
class LevelFrameWindowTest : public ::testing::Test {
protected:
    LevelFrameWindowTest() {
        windowtest::ChooseDisplay();
        // The folders are set before anything reads from them: the sprite cache, the written
        // level, the player's Load and the scene all come later.
        engine::Paths::SetDataFolder(data.path());
        engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        // The cache is static and outlives a test, so it is emptied here and again in the
        // destructor; sprites loaded under other folders must not carry over.
        toolkit::SpriteCollection::ClearCache();
        data.WriteLevel(1, frametest::LevelSpec(2, 300, 400));
        engine::SdlOptions options;
        options.vsync = false;
        options.audio = false;
        std::string error;
        backend = engine::SdlBackend::Create(options, error);
        if (!backend) {
            ADD_FAILURE() << "no window: " << error;
            // ADD_FAILURE does not end the test, and this return leaves engine null. That is why
            // each test begins with ASSERT_TRUE(backend): Until would otherwise call Frame on a
            // null pointer.
            return;
        }
        engine = std::make_unique<engine::Engine>(*backend);
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.SetCurrentLevel(1);
        // The frame's own pictures without the first level's tutorial over them.
        player.SelectedPlayerData().tutorialEnabled = false;
        // The scene is loaded by name, so it is registered before LoadScene asks for it.
        game::RegisterGameScene();
        game::RegisterTemplates();
        engine::SceneManager::LoadScene(game::kGameSceneName);
    }
    ~LevelFrameWindowTest() override {
        // The engine was built on a reference to the backend, so it goes first. Resetting both by
        // hand also ends them before the cache is emptied and the folder overrides are dropped.
        engine.reset();
        backend.reset();
        toolkit::SpriteCollection::ClearCache();
        engine::Paths::ResetOverrides();
    }

    // Frames until done() holds, for at most `seconds` of real time.
    bool Until(const std::function<bool()>& done, float seconds) {
        // The limit is real time, not a number of frames. The condition is tested after each
        // frame, so with a positive limit a frame normally runs even if it already holds; the last
        // call covers a limit that has run out.
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end) {
            engine->Frame();
            if (done()) return true;
        }
        return done();
    }
    void Wait(float seconds) {
        // A condition that is never true makes Until use its whole time, so frames go on being
        // drawn and animations advance during the wait.
        Until([] { return false; }, seconds);
    }
    bool Shown(const char* name) {
        // I() is used only once the manager exists, so this can be polled from the first frame of
        // the scene.
        if (!game::GameGUIManager::Inited()) return false;
        const auto& windows = *game::GameGUIManager::I()->windowManager;
        const game::vhWindow* w = windows.FindWindow(name);
        // Finding a window by name does not mean it is open; it counts as shown only while it is
        // in the list of shown windows.
        for (const auto& r : windows.showedWndList) {
            if (r == w) return true;
        }
        return false;
    }
    bool Click(const std::string& path) {
        // The path is relative to GUI. The item is pressed without a mouse position, so this does
        // not show that the button can be reached on screen. No frame runs here; callers wait for
        // the effect themselves.
        engine::GameObject* go = engine::Find("GUI/" + path);
        auto* item = go ? go->GetComponent<toolkit::TouchItem>() : nullptr;
        if (!item) return false;
        item->SimulateClick();
        return true;
    }
    // Taps through the level's story dialog once it opens.
    bool PassStory() {
        const auto open = [] { return game::DialogsManager::I()->DialogIsActive(); };
        // A level may have no story and go straight to the start message; the loop is then skipped
        // and the result is true. If neither appears in 10 s the result is also true, and the
        // caller's own wait for StartMessage fails instead.
        Until([&] { return open() || Shown("StartMessage"); }, 10);
        // One click and one frame per round. The cap of 40 keeps a dialog that never closes from
        // hanging the test; the final check then returns false.
        for (int line = 0; open() && line < 40; ++line) {
            auto* dialog = dynamic_cast<game::DialogImplementation01*>(
                game::DialogsManager::I()->implementation.Get());
            if (!dialog) return false;
            dialog->clickZONE->GetComponent<toolkit::TouchItem>()->SimulateClick();
            engine->Frame();
        }
        return !open();
    }
    // Captures the next frame and saves it; the colour at the centre of the interface point.
    engine::Color Shot(const std::string& name, engine::Vector2 at) {
        // The request must come before the frame, since it is that frame which gets captured.
        backend->RequestCapture();
        engine->Frame();
        const engine::SdlImage& image = backend->LastCapture();
        image.SavePng(windowtest::ScreenshotFolder() / (name + ".png"));
        // The point is an offset from the centre with y upwards, while pixel rows count down from
        // the top. In a 1366 x 768 image {453, 344} is column 683 + 453 = 1136 and row 384 - 344 =
        // 40.
        return image.Pixel(static_cast<int>(image.width / 2.0f + at.x),
                           static_cast<int>(image.height / 2.0f - at.y));
    }
    // Only nearly black counts as dark: 0.02 in each channel sums to 0.06 and passes. The check
    // tells that something is drawn at the point, not what it is.
    static bool Dark(engine::Color c) { return c.r + c.g + c.b < 0.05f; }

    // Members are destroyed in reverse order, so the log capture and both temporary folders
    // outlast the backend and the engine.
    engine::LogCapture log;
    frametest::FrameData data;
    testsupport::TempDir saves;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(LevelFrameWindowTest, GoalWindowLevelInPlayAndFinishWindow) {
    ASSERT_TRUE(backend);
    ASSERT_TRUE(Until([this] { return Shown("StartPanel"); }, 10));
    EXPECT_FALSE(Dark(Shot("level_goal_window", {0, 0})));

    ASSERT_TRUE(Click("StartPanel/ButtonOk"));
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(Until([this] { return Shown("StartMessage"); }, 10));
    ASSERT_TRUE(Click("StartMessage/Content/ButtonOk"));
    // One second beyond the star's time leaves room for slow frames.
    Wait(3);  // the timer takes the first star at 2 s
    EXPECT_EQ(game::Player::I().currStarsAmount, 2);
    // The timer bar hangs from the top right corner.
    EXPECT_FALSE(Dark(Shot("level_in_play", {683 - 230, 384 - 40})));

    // The wood is handed to the player instead of being gathered; five is enough to end this
    // level, so the finish window must follow.
    game::ResourcesAmount wood;
    wood.Setwood(5);
    game::Player::I().AddResources(wood, engine::Vector3{});
    ASSERT_TRUE(Until([this] { return Shown("FinishPanel"); }, 10));
    Wait(0.8f);
    auto* finish = dynamic_cast<game::FinishPanel*>(
        game::GameGUIManager::I()->windowManager->FindWindow("FinishPanel"));
    ASSERT_NE(finish, nullptr);
    // The indices start at 0: with two stars left, stars[1] is lit and stars[2], the third, is
    // not.
    EXPECT_TRUE(finish->stars[1]->activeSelf());
    EXPECT_FALSE(finish->stars[2]->activeSelf());
    EXPECT_FALSE(Dark(Shot("level_finish_window", {0, 160})));
}

// The first level's story dialog after the goal window, then its tutorial's first step once the
// start message is closed.
TEST_F(LevelFrameWindowTest, StoryDialogAndTheFirstTutorialStep) {
    ASSERT_TRUE(backend);
    // The constructor switched the tutorial off. No frame has run since, so the level starts with
    // it on.
    game::Player::I().SelectedPlayerData().tutorialEnabled = true;
    ASSERT_TRUE(Until([this] { return Shown("StartPanel"); }, 10));
    ASSERT_TRUE(Click("StartPanel/ButtonOk"));
    // Waiting for the dialog itself makes a missing story fail here; PassStory alone would accept
    // it.
    ASSERT_TRUE(Until([] { return game::DialogsManager::I()->DialogIsActive(); }, 10));
    Wait(0.3f);
    // The speech panel stands low in the middle.
    EXPECT_FALSE(Dark(Shot("level_story_dialog", {0, -150})));
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(Until([this] { return Shown("StartMessage"); }, 10));
    ASSERT_TRUE(Click("StartMessage/Content/ButtonOk"));
    const auto stepShown = [] {
        // There may be no tutorial object yet while this is polled, so it is checked before its
        // step.
        const auto* tutorial = game::TutorialsManager::I()->implementation.Get();
        return tutorial && tutorial->CurrentStep() != nullptr;
    };
    ASSERT_TRUE(Until(stepShown, 10));
    Wait(0.3f);
    EXPECT_FALSE(Dark(Shot("tutorial_01_first_step", {0, 170})));
}

// Some trophies and artefacts held: a new trophy's toast, then both screens from the pause window.
TEST_F(LevelFrameWindowTest, TrophyToastAndTheTrophiesAndArtefactsWindows) {
    ASSERT_TRUE(backend);
    game::Player& player = game::Player::I();
    using T = game::AchievementType;
    // Miller is left out on purpose, because it is earned later as a new trophy.
    for (T held : {T::Expert01, T::Sawmiller, T::ClearRoads, T::Healer}) {
        player.achievements()[static_cast<std::size_t>(held)] = 1;
    }
    for (int k : {0, 2, 3, 5}) player.artefacts()[static_cast<std::size_t>(k)] = 1;
    ASSERT_TRUE(Until([this] { return Shown("StartPanel"); }, 10));
    ASSERT_TRUE(Click("StartPanel/ButtonOk"));
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(Until([this] { return Shown("StartMessage"); }, 10));
    ASSERT_TRUE(Click("StartMessage/Content/ButtonOk"));
    Wait(0.5f);

    game::AchievementManager::I()->EarnAchievement(T::Miller);
    // The toast must still be moving after this second, as IsAnimate checks next; a much longer
    // wait could miss it.
    Wait(1.0f);
    game::GameAchievementPanel& toast = *game::AchievementManager::I()->panel;
    ASSERT_TRUE(toast.IsAnimate());
    const engine::Camera* ui = engine::Find("GUI Camera")->GetComponent<engine::Camera>();
    const engine::Vector3 at = ui->WorldToScreenPoint(toast.transform()->position());
    // Screen points count from the bottom left and Shot counts from the centre, so half of 1366 x
    // 768 is taken off: a toast at (683, 600) gives {0, 216}.
    EXPECT_FALSE(Dark(Shot("level_trophy_toast", {at.x - 683.0f, at.y - 384.0f})));

    game::GameGUIManager::I()->OpenPausePanel();
    ASSERT_TRUE(Until([this] { return Shown("PausePanel"); }, 10));
    Wait(0.6f);
    ASSERT_TRUE(Click("PausePanel/ButtonTrophies"));
    ASSERT_TRUE(Until([this] { return Shown("AchievementsPanel"); }, 10));
    Wait(0.8f);
    engine::GameObject* miller = engine::Find("GUI/AchievementsPanel/Trophy12");
    ASSERT_NE(miller, nullptr);
    // The plain name, not miller_dis, shows that the trophy earned a moment ago is already
    // displayed as held.
    EXPECT_EQ(miller->GetComponent<toolkit::Sprite>()->spriteName(), "miller");
    EXPECT_FALSE(Dark(Shot("trophies_window", {0, 0})));
    // The tooltip is up between the press and the release, so the picture is taken between the two
    // calls.
    miller->GetComponent<game::AchievementElement>()->OnButtonAchievement_Down();
    EXPECT_FALSE(Dark(Shot("trophies_window_tooltip", {0, 0})));
    miller->GetComponent<game::AchievementElement>()->OnButtonAchievement_Up();

    ASSERT_TRUE(Click("AchievementsPanel/ButtonOk"));
    ASSERT_TRUE(Until([this] { return Shown("PausePanel"); }, 10));
    Wait(0.6f);
    ASSERT_TRUE(Click("PausePanel/ButtonArtefacts"));
    ASSERT_TRUE(Until([this] { return Shown("ArtefactsPanel"); }, 10));
    Wait(0.8f);
    EXPECT_TRUE(engine::Find("GUI/ArtefactsPanel/World1/Slot3/Picture")->activeSelf());
    EXPECT_FALSE(Dark(Shot("artefacts_window", {0, 0})));

    // Every picture the trophy screens and toasts ask for is in the art made at build time.
    const auto gui = toolkit::SpriteCollection::Load("gui");
    const auto objects = toolkit::SpriteCollection::Load("objects");
    // MAX is the end mark, not a trophy. Each trophy needs two pictures, such as miller and
    // miller_dis; an id of -1 means the name is not in the collection.
    for (int k = 0; k < static_cast<int>(T::MAX); ++k) {
        const std::string base = game::AchievementElement::SpriteBaseName(static_cast<T>(k));
        EXPECT_NE(gui->GetSpriteIdByName(base), -1) << base;
        EXPECT_NE(gui->GetSpriteIdByName(base + "_dis"), -1) << base;
    }
    // The loop walks the enum's values from the anchor to the wizard's hat, both included, so an
    // item added outside that range is not checked.
    for (int v = static_cast<int>(game::ObjectType::Res_coll_anchor);
         v <= static_cast<int>(game::ObjectType::Res_coll_wizards_hat); ++v) {
        const std::string name =
            game::CollectionElement::SpriteName(static_cast<game::ObjectType>(v));
        EXPECT_NE(gui->GetSpriteIdByName(name), -1) << name;
    }
    // Artefact pictures are numbered from 1 and come from two collections: 7 needs artefact_gui_7
    // in gui and artefact_7_uncolored in objects.
    for (int n = 1; n <= 30; ++n) {
        const std::string k = std::to_string(n);
        EXPECT_NE(gui->GetSpriteIdByName("artefact_gui_" + k), -1) << n;
        EXPECT_NE(objects->GetSpriteIdByName("artefact_" + k + "_uncolored"), -1) << n;
    }
}

// Thirteen kinds of items fill the inventory's first column and open its second.
TEST_F(LevelFrameWindowTest, InventoryWithThirteenKinds) {
    ASSERT_TRUE(backend);
    ASSERT_TRUE(Until([this] { return Shown("StartPanel"); }, 10));
    ASSERT_TRUE(Click("StartPanel/ButtonOk"));
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(Until([this] { return Shown("StartMessage"); }, 10));
    ASSERT_TRUE(Click("StartMessage/Content/ButtonOk"));
    game::ResourcesAmount items;
    // Thirteen neighbouring slots get 1 to 13 items, so no kind is empty and each has its own
    // count.
    for (int k = 0; k < 13; ++k) items[game::kFirstInventorySlot + k] = k + 1;
    game::Player::I().AddResources(items, engine::Vector3{});
    Wait(1);
    game::CellsPanel* cells = game::CellsPanel::Find();
    ASSERT_NE(cells, nullptr);
    ASSERT_TRUE(cells->column2CellsPanel->activeSelf());
    const engine::Camera* camera = engine::Find("GUI Camera")->GetComponent<engine::Camera>();
    // Index 12 is the thirteenth cell, the one that needs the second column.
    const engine::Vector3 last =
        camera->WorldToScreenPoint(cells->inventoryCellsList[12]->transform()->position());
    const engine::Vector3 first =
        camera->WorldToScreenPoint(cells->inventoryCellsList[0]->transform()->position());
    // Both columns lie on the screen, between the bars.
    for (const engine::Vector3& cell : {first, last}) {
        EXPECT_GT(cell.x, 0.0f);
        EXPECT_LT(cell.x, 1366.0f);
        // Here y counts from the bottom: a cell's centre must lie above 80 and below 768 - 72 =
        // 696.
        EXPECT_GT(cell.y, 80.0f);
        EXPECT_LT(cell.y, 768.0f - 72.0f);
    }
    EXPECT_FALSE(Dark(Shot("level_inventory", {first.x - 683.0f, first.y - 384.0f})));
}

}  // namespace
