// A first level played in a window with the mouse, as a person plays it: the level scene as the
// game executable runs it, its start through the goal window and the start message, clicks at the
// map objects' places on screen, a refusal popup and a long press's information popup, and
// screenshots at the start, of the popups, in the middle and at the end, checked for what they
// must show: every map object drawn between the bars, every text inside its frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "WindowTestSupport.h"
#include "app/LevelOnScreen.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/TasksPanel.h"
#include "game/objects/BaseObject.h"
#include "game/presentation/BackgroundPrerender.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/scenes/LevelHud.h"
#include "game/units/Unit.h"
#include "support/FrameChecks.h"
#include "toolkit/Sprite.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using engine::Color;

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr double kFrame = 1.0 / 30.0;

class LevelOnScreenTest : public ::testing::Test {
protected:
    ~LevelOnScreenTest() override {
        engine.reset();
        backend.reset();
        toolkit::SpriteCollection::ClearCache();
        engine::Paths::ResetOverrides();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The game as its executable starts it, on level 1 of the data folder.
    bool StartGame(const std::filesystem::path& data, int level = 1, bool audio = false) {
        root = std::filesystem::temp_directory_path() /
               ("level_on_screen_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        engine::Paths::SetDataFolder(data);
        engine::Paths::SetSaveFolder(root);
        backend = windowtest::OpenWindow(kWidth, kHeight, kFrame, audio);
        if (!backend) return false;
        engine = std::make_unique<engine::Engine>(*backend);
        game::Player& player = game::Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        // These plays click the map themselves, without the first levels' tutorials.
        player.SelectedPlayerData().tutorialEnabled = false;
        app::StartLevel(level);
        Frames(3);
        return game::ObjectsManager::Inited() && !game::ObjectsManager::I()->objectsList.empty();
    }

    void Frames(int n) { windowtest::RunFrames(*engine, n); }
    // Frames until done holds or seconds of game time passed; whether it held.
    bool Until(const std::function<bool()>& done, double seconds) {
        return windowtest::RunUntil(*engine, done, seconds, kFrame);
    }
    // Frames until done holds or 3 s passed on the clock on the wall, which times a long press
    // and the information popup's going.
    void UntilOnTheWall(const std::function<bool()>& done) {
        const Uint32 end = SDL_GetTicks() + 3000;
        while (!done() && SDL_GetTicks() < end) {
            SDL_Delay(10);
            Frames(1);
        }
    }
    // Where a world point shows, in window pixels from the top left.
    static SDL_Point WindowPoint(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {static_cast<int>(std::lround(s.x)), kHeight - static_cast<int>(std::lround(s.y))};
    }
    void Click(SDL_Point at) {
        for (const bool down : {true, false}) {
            windowtest::PushMouseButton(down, at.x, at.y);
            Frames(1);
        }
    }
    game::BaseObject* Object(int id) const { return game::ObjectsManager::I()->GetObjectById(id); }
    // Clicks the object where it shows and plays until its job is over and `home` holds (the
    // reward is credited when the unit is back); false when there is no such object or that did
    // not happen within a minute of game time.
    bool Play(int id, const std::function<bool()>& home) {
        game::BaseObject* o = Object(id);
        if (!o) return false;
        Click(WindowPoint(o->transform()->position()));
        const auto* q = game::ActionsQueueManager::I();
        return Until(
            [&] { return q->actionsQueue.empty() && q->actionsInProgress.empty() && home(); },
            60.0);
    }
    static int Stock(game::ResourceType slot) { return game::Player::I().resourcesHave[slot]; }
    const engine::SdlImage& Shot(const std::string& name) {
        backend->RequestCapture();
        Frames(1);
        backend->LastCapture().SavePng(windowtest::ScreenshotFolder() / (name + ".png"));
        return backend->LastCapture();
    }
    // The resource bar's counters as they read now.
    static std::string Counters() {
        const auto* panel = engine::FindObjectOfType<game::ResourcesHavePanel>();
        if (!panel) return "";
        return panel->valueFood->text() + " " + panel->valueWood->text() + " " +
               panel->valueStone->text() + " " + panel->valueGem->text();
    }
    static bool Shown(const char* window) {
        if (!game::GameGUIManager::Inited()) return false;
        const game::vhWindowManager* windows = game::GameGUIManager::I()->windowManager.Get();
        const game::vhWindow* w = windows ? windows->FindWindow(window) : nullptr;
        for (const auto& shown : windows->showedWndList) {
            if (w && shown == w) return true;
        }
        return false;
    }
    // Where an interface object shows, in window pixels from the top left.
    static SDL_Point InterfacePoint(const std::string& path) {
        engine::GameObject* go = engine::Find("GUI/" + path);
        engine::GameObject* eye = engine::Find("GUI Camera");
        if (!go || !eye) return {-1, -1};
        const engine::Vector3 s =
            eye->GetComponent<engine::Camera>()->WorldToScreenPoint(go->transform()->position());
        return {static_cast<int>(std::lround(s.x)), kHeight - static_cast<int>(std::lround(s.y))};
    }
    // The level's start as a player makes it: the goal window's OK, then the start message's.
    bool StartThroughTheWindows(const std::string& shot = "level1_goal_window") {
        if (!Until([] { return Shown("StartPanel"); }, 10.0)) return false;
        // A click beside the window starts nothing.
        Click({kWidth / 2, kHeight - 40});
        Frames(5);
        EXPECT_EQ(game::AppTimer::I()->gameTimeScale(), 0.0f);
        Shot(shot);
        EXPECT_EQ(TextsOutside("StartPanel"), "");
        Click(InterfacePoint("StartPanel/ButtonOk"));
        // The story, line by line, with clicks anywhere.
        const auto story = [] {
            return game::DialogsManager::Inited() && game::DialogsManager::I()->DialogIsActive();
        };
        Until([&] { return story() || Shown("StartMessage"); }, 10.0);
        for (int line = 0; story() && line < 40; ++line) {
            Click({kWidth / 2, kHeight / 2});
            Frames(3);
        }
        if (!Until([] { return Shown("StartMessage"); }, 10.0)) return false;
        EXPECT_EQ(TextsOutside("StartMessage"), "");
        Click(InterfacePoint("StartMessage/Content/ButtonOk"));
        return Until([] { return game::AppTimer::I()->gameTimeScale() > 0.0f; }, 5.0);
    }
    // The texts of a window (or popup) shown now that reach past its background.
    static std::string TextsOutside(const std::string& path) {
        engine::GameObject* go = engine::Find(path);
        if (!go) go = engine::Find("GUI/" + path);
        return go ? testsupport::TextsOutside(*go) : "no " + path;
    }

    // The places of the objects now: id to window point.
    std::map<int, SDL_Point> Places() const {
        std::map<int, SDL_Point> out;
        for (const auto& ref : game::ObjectsManager::I()->objectsList) {
            if (const game::BaseObject* o = ref.Get()) {
                out[o->ObjectID()] = WindowPoint(o->transform()->position());
            }
        }
        return out;
    }

    std::filesystem::path root;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

// The grass the map's camera clears to.
bool IsGrass(Color c) {
    return windowtest::Near(c, {0.33f, 0.52f, 0.28f, 1.0f}, 0.03f);
}

// Something other than grass is drawn within a few pixels of the point.
bool DrawnNear(const engine::SdlImage& image, SDL_Point at) {
    for (int dy = -12; dy <= 12; dy += 4) {
        for (int dx = -12; dx <= 12; dx += 4) {
            if (!IsGrass(image.Pixel(at.x + dx, at.y + dy))) return true;
        }
    }
    return false;
}

// How many pixels of the box differ between two frames.
int Changed(const engine::SdlImage& a, const engine::SdlImage& b, SDL_Rect box) {
    int n = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            if (!windowtest::Near(a.Pixel(x, y), b.Pixel(x, y), 0.02f)) ++n;
        }
    }
    return n;
}

int GrassShare(const engine::SdlImage& image) {
    int grass = 0;
    for (int y = 0; y < image.height; y += 8) {
        for (int x = 0; x < image.width; x += 8) grass += IsGrass(image.Pixel(x, y)) ? 1 : 0;
    }
    return grass * 100 / ((image.height / 8) * (image.width / 8));
}

// The room the map objects show in: below the top bars, above the bottom bar.
constexpr int kTopBarBottom = static_cast<int>(game::kTopBarOffset + game::kTopBarHeight / 2.0f);
constexpr int kBottomBarTop = kHeight - static_cast<int>(game::kBottomBarHeight);
// The resource bar's counters, at the top left.
constexpr SDL_Rect kCounters{20, 10, 360, 60};

TEST_F(LevelOnScreenTest, TheFirstLevelIsPlayedToItsEndWithTheMouse) {
    ASSERT_TRUE(StartGame(std::filesystem::path(GAME_FIXTURES_DIR) / "levels"));
    const std::string countersAtStart = Counters();
    ASSERT_TRUE(StartThroughTheWindows());
    Frames(30);  // the bars slide in and the window shadow goes
    const engine::SdlImage start = Shot("level1_start");
    EXPECT_LT(GrassShare(start), 95) << "the start frame is (nearly) blank";
    EXPECT_GT(GrassShare(start), 20) << "the map does not show";
    for (const char* bar : {"BottomPanelAnchor/BottomPanel", "ResourcesPanelAnchor/ResourcesPanel",
                            "TimerPanelAnchor/TimerPanel"}) {
        EXPECT_EQ(TextsOutside(bar), "") << bar;
    }
    const std::map<int, SDL_Point> places = Places();
    ASSERT_EQ(places.size(), 6u);
    for (const auto& [id, at] : places) {
        EXPECT_TRUE(DrawnNear(start, at))
            << "object " << id << " is not drawn at " << at.x << ", " << at.y;
        EXPECT_GT(at.y - 40, kTopBarBottom) << "object " << id << " is under the top bars";
        EXPECT_LT(at.y + 40, kBottomBarTop) << "object " << id << " is under the bottom bar";
    }

    // The stone pile lies behind the stone: no way, and the popup says so over it.
    const game::ResourcesAmount stock = game::Player::I().resourcesHave;
    Click(places.at(5));
    Frames(2);
    const engine::GameObject* popup = game::ActionPanelsManager::I()->ShownPanelObject();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "NoWayPanel");
    const engine::SdlImage refused = Shot("level1_refusal_popup");
    const SDL_Point over = WindowPoint(popup->transform()->position());
    EXPECT_GT(Changed(start, refused, {over.x - 60, over.y - 20, 120, 40}), 500)
        << "the popup does not show";
    EXPECT_EQ(testsupport::TextsOutside(*game::ActionPanelsManager::I()->ShownPanelObject()), "");
    EXPECT_EQ(game::Player::I().resourcesHave, stock);
    Until([] { return game::ActionPanelsManager::I()->ShownPanelObject() == nullptr; }, 3.0);

    // A long press on the building site: what it costs and what it gives.
    windowtest::PushMouseButton(true, places.at(4).x, places.at(4).y);
    UntilOnTheWall([] { return game::InfoPanelManager::I()->currShowedPanel.Get() != nullptr; });
    Frames(2);
    const game::InfoPanel* info = game::InfoPanelManager::I()->currShowedPanel.Get();
    ASSERT_NE(info, nullptr) << "no information popup";
    const engine::SdlImage informed = Shot("level1_info_panel");
    const SDL_Point infoAt = WindowPoint(info->transform()->position());
    EXPECT_GT(Changed(start, informed, {infoAt.x - 100, infoAt.y - 40, 200, 80}), 1000)
        << "the information popup does not show";
    EXPECT_EQ(testsupport::TextsOutside(*info->gameObject()), "");
    windowtest::PushMouseButton(false, places.at(4).x, places.at(4).y);
    UntilOnTheWall([] { return game::InfoPanelManager::I()->currShowedPanel.Get() == nullptr; });
    EXPECT_EQ(game::InfoPanelManager::I()->currShowedPanel.Get(), nullptr);

    using R = game::ResourceType;
    EXPECT_TRUE(Play(2, [] { return Stock(R::Res_Wood) == 5; }));  // the wood pile
    EXPECT_NE(Counters(), countersAtStart);
    EXPECT_GT(Changed(start, Shot("level1_wood"), kCounters), 30)
        << "the counters on screen did not change";
    // The building site takes the wood and becomes a house with one more worker.
    EXPECT_TRUE(Play(4, [] { return Stock(R::Res_Worker) == 2; }));
    const engine::SdlImage middle = Shot("level1_middle");
    const SDL_Point site = places.at(4);
    EXPECT_GT(Changed(start, middle, {site.x - 40, site.y - 40, 80, 80}), 200)
        << "the site does not show the house built on it";

    // The stone in the way: a unit walks out to it, and is drawn where it walks.
    ASSERT_NE(Object(6), nullptr);
    Click(WindowPoint(Object(6)->transform()->position()));
    ASSERT_TRUE(Until([] { return !engine::FindObjectsOfType<game::Unit>().empty(); }, 5.0));
    // Halfway to the stone, clear of the house it came from.
    ASSERT_TRUE(Until(
        [] {
            const auto walking = engine::FindObjectsOfType<game::Unit>();
            return !walking.empty() && walking.front()->transform()->position().x < -100.0f;
        },
        5.0));
    const auto units = engine::FindObjectsOfType<game::Unit>();
    ASSERT_FALSE(units.empty());
    const engine::SdlImage walking = Shot("level1_walking");
    EXPECT_TRUE(DrawnNear(walking, WindowPoint(units.front()->transform()->position())));
    EXPECT_TRUE(Until([] { return Stock(R::Res_Stone) == 3; }, 60.0));
    // The stone pile behind it meets the last goal: the wood goal, met by the first pile, stays
    // met though the house took that wood.
    EXPECT_TRUE(Play(5, [] { return Stock(R::Res_Stone) == 7; }));
    EXPECT_TRUE(Until([] { return game::TaskManager::I()->IsCompleted(); }, 5.0));
    const engine::SdlImage end = Shot("level1_end");
    EXPECT_FALSE(DrawnNear(end, places.at(6))) << "the removed stone is still drawn";
    EXPECT_TRUE(Until([] { return Shown("FinishPanel"); }, 15.0));
    Frames(30);
    Shot("level1_finish_window");
    EXPECT_EQ(TextsOutside("FinishPanel"), "");
    EXPECT_EQ(game::Player::I().currStarsAmount, 3);
    EXPECT_EQ(game::Player::I().MaxAvailableLevel(), 2);
}

// A few seconds of the first level with sound: the mixer plays the level's track, the tap's
// sound and the work's, from the clips generated at build time.
TEST_F(LevelOnScreenTest, TheFirstLevelIsHeard) {
    ASSERT_TRUE(StartGame(std::filesystem::path(GAME_FIXTURES_DIR) / "levels", 1, true));
    if (!backend->AudioOpen()) GTEST_SKIP() << "no audio device here";
    ASSERT_TRUE(StartThroughTheWindows());
    using R = game::ResourceType;
    EXPECT_TRUE(Play(2, [] { return Stock(R::Res_Wood) == 5; }));  // the wood pile
    const std::vector<std::string>& played = backend->PlayedClips();
    const auto heard = [&played](const char* clip) {
        return std::find(played.begin(), played.end(), clip) != played.end();
    };
    EXPECT_TRUE(heard("music_01")) << "the level's track";
    EXPECT_TRUE(heard("sound_worker_start_walk")) << "the tap that sends a worker";
    EXPECT_TRUE(heard("sound_resources_picked")) << "the work done on the pile";
}

TEST_F(LevelOnScreenTest, TheShippedFirstLevelShowsAndTakesClicks) {
    ASSERT_TRUE(StartGame(GAME_CONTENT_DIR));
    const std::string countersAtStart = Counters();
    ASSERT_TRUE(StartThroughTheWindows());
    Frames(30);
    const engine::SdlImage start = Shot("content_level1_start");
    for (const auto& [id, at] : Places()) {
        EXPECT_TRUE(DrawnNear(start, at))
            << "object " << id << " is not drawn at " << at.x << ", " << at.y;
        EXPECT_GT(at.y, kTopBarBottom) << "object " << id << " is under the top bars";
        EXPECT_LT(at.y, kBottomBarTop) << "object " << id << " is under the bottom bar";
    }
    // The bridge is mended and the sawmill built, as the level's goals ask.
    using R = game::ResourceType;
    EXPECT_TRUE(Play(6, [] { return Stock(R::Res_Wood) == 20; }));
    EXPECT_TRUE(Play(7, [] { return game::TaskManager::I()->taskHaveAmount[2] == 1; }));
    EXPECT_NE(Counters(), countersAtStart);
    ASSERT_NE(Object(7), nullptr);
    EXPECT_EQ(Object(7)->GetObjectType(), game::ObjectType::Obj_Sawmill01);
    Shot("content_level1_built");
}

class ShippedLevelOnScreen : public LevelOnScreenTest, public ::testing::WithParamInterface<int> {};

// Each first level shows every map object between the bars, and its bars keep their texts.
TEST_P(ShippedLevelOnScreen, ShowsItsMapBetweenTheBars) {
    const int level = GetParam();
    const std::string name = "content_level" + std::to_string(level);
    ASSERT_TRUE(StartGame(GAME_CONTENT_DIR, level));
    ASSERT_TRUE(StartThroughTheWindows(name + "_goal_window"));
    Frames(30);
    const engine::SdlImage start = Shot(name + "_start");
    for (const auto& [id, at] : Places()) {
        EXPECT_TRUE(DrawnNear(start, at))
            << "object " << id << " is not drawn at " << at.x << ", " << at.y;
        EXPECT_GT(at.y, kTopBarBottom) << "object " << id << " is under the top bars";
        EXPECT_LT(at.y, kBottomBarTop) << "object " << id << " is under the bottom bar";
    }
    for (const char* bar : {"BottomPanelAnchor/BottomPanel", "ResourcesPanelAnchor/ResourcesPanel",
                            "TimerPanelAnchor/TimerPanel"}) {
        EXPECT_EQ(TextsOutside(bar), "") << bar;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ShippedLevelOnScreen, ::testing::Range(2, 6),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Chapter4, ShippedLevelOnScreen, ::testing::Values(38, 49),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class ShippedLevelCamera : public LevelOnScreenTest, public ::testing::WithParamInterface<int> {
protected:
    static void Wheel(float steps, SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(steps);
        e.wheel.preciseY = steps;
        e.wheel.mouseX = at.x;
        e.wheel.mouseY = at.y;
        SDL_PushEvent(&e);
    }
    static void Motion(SDL_Point at, SDL_Point by) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.xrel = by.x;
        e.motion.yrel = by.y;
        e.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&e);
    }
};

// The ground's roads join the objects; the wheel brings the map closer and a held drag pans it.
TEST_P(ShippedLevelCamera, TheWheelZoomsAndADragPans) {
    const int level = GetParam();
    const std::string name = "content_level" + std::to_string(level);
    ASSERT_TRUE(StartGame(GAME_CONTENT_DIR, level));
    ASSERT_TRUE(StartThroughTheWindows());
    Frames(30);
    // The still ground shows as the pre-rendered texture.
    EXPECT_TRUE(game::BackgroundRenderTexture::I()->Shows(level));
    Shot(name + "_ground");
    engine::Camera* map = engine::Camera::main();
    ASSERT_NE(map, nullptr);
    const float fullSize = map->orthographicSize();
    const SDL_Point middle{kWidth / 2, kHeight / 2};
    for (int k = 0; k < 6; ++k) {
        Wheel(1.0f, middle);
        Frames(3);
    }
    Frames(10);
    EXPECT_LT(map->orthographicSize(), fullSize * 0.8f);
    Shot(name + "_zoomed");
    // Held for longer than a flick lasts, then moved to the right: the view goes left.
    const float x0 = map->transform()->position().x;
    windowtest::PushMouseButton(true, middle.x, middle.y);
    Frames(8);
    SDL_Point at = middle;
    for (int k = 0; k < 6; ++k) {
        at.x += 10;
        Motion(at, {10, 0});
        Frames(1);
    }
    windowtest::PushMouseButton(false, at.x, at.y);
    Frames(10);
    EXPECT_LT(map->transform()->position().x, x0 - 50.0f);
    Shot(name + "_panned");
    // The same drag from the bottom bar up onto the map belongs to the bar: the view stays.
    const engine::Vector3 panned = map->transform()->position();
    at = {middle.x, kHeight - 12};
    windowtest::PushMouseButton(true, at.x, at.y);
    Frames(8);
    for (int k = 0; k < 6; ++k) {
        at.y -= 30;
        Motion(at, {0, -30});
        Frames(1);
    }
    windowtest::PushMouseButton(false, at.x, at.y);
    Frames(10);
    EXPECT_NEAR(map->transform()->position().x, panned.x, 0.5f);
    EXPECT_NEAR(map->transform()->position().y, panned.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ShippedLevelCamera, ::testing::Values(1, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The first level of each chapter whose file is there.
std::vector<int> ChapterFirstLevels() {
    std::vector<int> levels;
    for (const levelcheck::Chapter& chapter : levelcheck::kChapters) {
        char name[32];
        std::snprintf(name, sizeof name, "/Levels/level_%02d.txt", chapter.first);
        if (std::filesystem::exists(std::string(GAME_CONTENT_DIR) + name)) {
            levels.push_back(chapter.first);
        }
    }
    return levels;
}

// The colours of the room between the bars, each channel in steps of 1/16.
std::map<int, int> MapColours(const engine::SdlImage& image) {
    std::map<int, int> colours;
    const auto step = [](float v) { return std::clamp(static_cast<int>(v * 16.0f), 0, 15); };
    for (int y = kTopBarBottom + 10; y < kBottomBarTop - 10; y += 6) {
        for (int x = 0; x < image.width; x += 6) {
            const Color c = image.Pixel(x, y);
            ++colours[step(c.r) * 256 + step(c.g) * 16 + step(c.b)];
        }
    }
    return colours;
}

class ChapterStartOnScreen : public LevelOnScreenTest, public ::testing::WithParamInterface<int> {};

// The start of a chapter's first level: the map shows, drawn over the chapter's own ground and
// under its own horizon.
TEST_P(ChapterStartOnScreen, ShowsTheMapOnTheChaptersGround) {
    const int level = GetParam();
    const int chapter = levelcheck::ChapterOf(level) + 1;
    char name[64];
    std::snprintf(name, sizeof name, "chapter%d_level%02d_start", chapter, level);
    ASSERT_TRUE(StartGame(GAME_CONTENT_DIR, level));
    ASSERT_TRUE(StartThroughTheWindows(std::string(name) + "_goal_window"));
    Frames(30);
    const engine::SdlImage start = Shot(name);

    const std::map<int, int> colours = MapColours(start);
    int samples = 0;
    int commonest = 0;
    for (const auto& [colour, n] : colours) {
        samples += n;
        commonest = std::max(commonest, n);
    }
    EXPECT_GE(colours.size(), 8u) << "the map room is (nearly) one colour";
    EXPECT_LT(commonest * 100, samples * 90) << "one colour covers nine tenths of the map room";

    const auto* background = engine::FindObjectOfType<game::Background>();
    ASSERT_NE(background, nullptr);
    const toolkit::Sprite* ground = background->backSprite.Get();
    ASSERT_NE(ground, nullptr);
    const std::string own = "ground_" + std::to_string(chapter);
    const bool ownDrawn =
        background->backAtlas && background->backAtlas->GetSpriteIdByName(own) >= 0;
    // The first chapter falls back to the old ground when the art has none of its own.
    EXPECT_EQ(ground->spriteName(), chapter == 1 && !ownDrawn ? "grounda" : own);
    for (const auto& ref : background->topImageSprite) {
        if (const toolkit::Sprite* horizon = ref.Get()) {
            EXPECT_EQ(horizon->spriteName(), "background_" + std::to_string(chapter));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterStartOnScreen, ::testing::ValuesIn(ChapterFirstLevels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
