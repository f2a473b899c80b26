// The whole road in a window with the mouse and the keyboard, as a player meets the game: the
// splash, the main menu, a new profile named with the keyboard, the meta map, level 1 started
// from its spot and won by the autoplayer's moves, Continue back to the map with level 1's stars
// and level 2 open, the menu, and quit. Screenshots of each scene; the save file afterwards holds
// the profile and the stars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "WindowTestSupport.h"
#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/frontend/MetaMap.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/vhWindowManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/TempDir.h"
#include "toolkit/TouchItem.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr double kFrame = 1.0 / 30.0;

// The objects the autoplayer taps on level 1, in order, played headless first.
std::vector<int> AutoplayerTaps(int level) {
    testsupport::TempDir saves;
    autoplay::LevelSession session(GAME_CONTENT_DIR, saves.path());
    // The taps are replayed on the road with the tutorial off, so they are found without it.
    game::Player::I().SelectedPlayerData().tutorialEnabled = false;
    autoplay::AutoPlayer player(session);
    std::vector<int> taps;
    player.onTap = [&](const std::string& line) {
        const auto at = line.find("tap ");
        if (at != std::string::npos) taps.push_back(std::stoi(line.substr(at + 4)));
        if (line.find("refused") != std::string::npos && !taps.empty()) taps.pop_back();
    };
    const autoplay::LevelResult result = player.Play(level);
    EXPECT_TRUE(result.won) << result.Line();
    return taps;
}

class FrontEndRoadTest : public ::testing::Test {
protected:
    ~FrontEndRoadTest() override {
        engine.reset();
        backend.reset();
        toolkit::SpriteCollection::ClearCache();
        engine::Paths::ResetOverrides();
        engine::Application::ResetQuit();
    }

    bool Open() {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        backend = windowtest::OpenWindow(kWidth, kHeight, kFrame);
        if (!backend) return false;
        engine = std::make_unique<engine::Engine>(*backend);
        game::Player::I().Load();
        game::RegisterFrontendScenes();
        app::RegisterScenes();
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame();
    }
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            engine->Frame();
        }
        return done();
    }
    static const std::string& Scene() { return engine::SceneManager::activeSceneName(); }
    bool WaitScene(const char* name, double seconds = 15) {
        return Until([&] { return Scene() == name; }, seconds);
    }
    static bool Shown(const char* window) {
        game::vhWindowManager* w = game::vhSingleWindowManager::GetWndManager();
        const game::vhWindow* wnd = w ? w->FindWindow(window) : nullptr;
        if (wnd == nullptr || wnd->IsAnimatePlaying()) return false;
        for (const auto& shown : w->showedWndList)
            if (shown == wnd) return true;
        return false;
    }
    bool WaitShown(const char* window) {
        return Until([&] { return Shown(window); }, 5);
    }
    // A click with the mouse where the object shows, through the camera that draws it (the
    // level's interface camera, else the main camera).
    bool Click(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        engine::GameObject* gui = engine::Find("GUI Camera");
        const engine::Camera* camera =
            gui ? gui->GetComponent<engine::Camera>() : engine::Camera::main();
        if (!go || !go->activeInHierarchy() || !camera) {
            ADD_FAILURE() << "cannot click " << path;
            return false;
        }
        ClickAt(camera->WorldToScreenPoint(go->transform()->position()));
        return true;
    }
    void ClickAt(engine::Vector3 screen) {
        const int x = static_cast<int>(std::lround(screen.x));
        const int y = kHeight - static_cast<int>(std::lround(screen.y));
        for (const bool down : {true, false}) {
            windowtest::PushMouseButton(down, x, y);
            Frames(1);
        }
    }
    void TypeText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
        Frames(2);
    }
    void Shot(const std::string& name) {
        backend->RequestCapture();
        Frames(1);
        backend->LastCapture().SavePng(windowtest::ScreenshotFolder() / (name + ".png"));
    }
    // The autoplayer's taps, each when the level is ready for it as the autoplayer waited.
    bool PlayTaps(const std::vector<int>& taps) {
        auto* tasks = game::TaskManager::I();
        for (const int id : taps) {
            const bool ready = Until(
                [] {
                    if (!game::ActionsQueueManager::I()->actionsQueue.empty()) return false;
                    for (const auto& house : game::ObjectsManager::I()->housesList)
                        if (house && house->haveFreeWorkers()) return true;
                    return false;
                },
                120);
            if (!ready) return false;
            game::BaseObject* obj = game::ObjectsManager::I()->GetObjectById(id);
            if (obj == nullptr) continue;
            ClickAt(engine::Camera::main()->WorldToScreenPoint(obj->transform()->position()));
            if (tasks->IsCompleted()) break;
        }
        return true;
    }

    testsupport::TempDir saves;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(FrontEndRoadTest, FromTheSplashThroughALevelAndBackToQuit) {
    const std::vector<int> taps = AutoplayerTaps(1);
    ASSERT_FALSE(taps.empty());
    ASSERT_TRUE(Open());
    engine::SceneManager::LoadScene(game::kSplashSceneName);
    Frames(3);
    ASSERT_EQ(Scene(), "Splash");
    Frames(40);
    Shot("road_1_splash");
    // Both pictures take a click.
    for (int k = 0; k < 2 && Scene() == "Splash"; ++k) {
        Frames(40);
        ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
    }
    ASSERT_TRUE(WaitScene("MainMenu"));
    Frames(45);
    Shot("road_2_menu");

    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonPlayers"));
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/PlayersPanel/ButtonNew"));
    ASSERT_TRUE(WaitShown("NewPlayerPanel"));
    TypeText("Rosa");
    Frames(5);
    Shot("road_3_new_profile");
    ASSERT_TRUE(Click("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    EXPECT_EQ(game::Player::I().SelectedId(), "Rosa");
    Shot("road_4_profiles");
    ASSERT_TRUE(Click("MainMenu/Windows/PlayersPanel/ButtonOk"));
    Frames(20);

    // The road plays the first level by its own taps, with its tutorial switched off.
    game::Player::I().SetTutorialEnabled(false);
    game::Player::I().Save();
    ASSERT_TRUE(Click("MainMenu/ButtonPlay"));
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("road_5_map");
    ASSERT_TRUE(Click("MetaMap/Map1/Level1"));
    ASSERT_TRUE(Click("MetaMap/BottomPanel/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Game_temp", 20));
    ASSERT_TRUE(Until(
        [] { return game::LevelDataManager::Inited() && game::LevelDataManager::I()->IsLoaded(); },
        5));
    ASSERT_TRUE(WaitShown("StartPanel"));
    Shot("road_6_level_start");
    ASSERT_TRUE(Click("GUI/StartPanel/ButtonOk"));
    // The story dialog, line by line.
    const auto story = [] {
        return game::DialogsManager::Inited() && game::DialogsManager::I()->DialogIsActive();
    };
    Until([&] { return story() || Shown("StartMessage"); }, 10);
    for (int line = 0; story() && line < 40; ++line) {
        auto* dialog = dynamic_cast<game::DialogImplementation01*>(
            game::DialogsManager::I()->implementation.Get());
        ASSERT_NE(dialog, nullptr);
        dialog->clickZONE->GetComponent<toolkit::TouchItem>()->SimulateClick();
        Frames(2);
    }
    // The start message follows, unless a click on the level already started it.
    const auto started = [] { return game::AppTimer::I()->gameTimeScale() > 0.0f; };
    ASSERT_TRUE(Until([&] { return Shown("StartMessage") || started(); }, 5));
    if (!started()) ASSERT_TRUE(Click("GUI/StartMessage/Content/ButtonOk"));
    ASSERT_TRUE(Until(started, 5));

    ASSERT_TRUE(PlayTaps(taps));
    ASSERT_TRUE(Until([] { return Shown("FinishPanel"); }, 60)) << "level 1 was not won";
    Frames(30);
    Shot("road_7_level_won");
    const int stars = game::Player::I().levelStars()[0];
    EXPECT_GE(stars, 1);
    const char* group = stars >= 3 ? "ButtonsExpert" : "ButtonsNormal";
    ASSERT_TRUE(Click(std::string("GUI/FinishPanel/") + group + "/ButtonContinue"));
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("road_8_map_after_level");
    auto* level1 = engine::Find("MetaMap/Map1/Level1")->GetComponent<game::MapLevelButton>();
    auto* level2 = engine::Find("MetaMap/Map1/Level2")->GetComponent<game::MapLevelButton>();
    EXPECT_EQ(level1->buttonSprite->spriteName(), "spot_" + std::to_string(2 + stars));
    EXPECT_EQ(level2->buttonSprite->spriteName(), "spot_2");
    EXPECT_TRUE(level2->flag->activeSelf());

    ASSERT_TRUE(Click("MetaMap/BottomPanel/ButtonMenu"));
    ASSERT_TRUE(WaitScene("MainMenu", 20));
    Frames(45);
    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonQuit"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    Shot("road_9_quit");
    ASSERT_TRUE(Click("MainMenu/Windows/ConfirmPanel/ButtonYes"));
    EXPECT_TRUE(engine::Application::IsQuitting());

    // What the save file holds now.
    game::Player& player = game::Player::I();
    player.Load();
    EXPECT_EQ(player.Ids(), (std::vector<std::string>{"Player", "Rosa"}));
    player.SelectPlayer("Rosa");
    EXPECT_EQ(player.levelStars()[0], stars);
    EXPECT_GE(player.MaxAvailableLevel(), 2);
}

}  // namespace
