// The engine services the toolkit and the SDL backend added: audio sources, mesh items placed on
// screen, render textures, text metrics, the pointer, the screen and the generated data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Draw.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Screen.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using enginetest::EngineTest;

// The backend keeps a list of the sounds played, the sounds stopped and the volume changes, so
// each call on the source is checked by what reached those lists.
TEST_F(EngineTest, AnAudioSourcePlaysPausesAndStopsItsClip) {
    auto& b = app.backend;
    // The fields are filled in after the component is added, yet they count for playOnAwake: the
    // sound has started by the end of the first step.
    auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->clip = "music_main_menu";
    source->music = true;
    source->loop = true;
    source->playOnAwake = true;
    app.Step();
    ASSERT_EQ(b.playedSounds().size(), 1u);
    EXPECT_EQ(b.playedSounds()[0].clip, "music_main_menu");
    EXPECT_TRUE(b.playedSounds()[0].music);
    EXPECT_TRUE(b.playedSounds()[0].loop);
    EXPECT_TRUE(source->isPlaying());

    source->SetVolume(2.0f);  // clamped, and applied to what plays
    ASSERT_EQ(b.volumeChanges().size(), 1u);
    EXPECT_FLOAT_EQ(b.volumeChanges()[0].volume, 1.0f);
    // Muting reaches the backend as a volume change to 0, not as a stop.
    source->SetMute(true);
    EXPECT_FLOAT_EQ(b.volumeChanges().back().volume, 0.0f);

    // Paused is a state of its own: the source no longer counts as playing, but UnPause can carry
    // on with the same sound.
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Playing again restarts: the old sound stops first.
    source->Play();
    EXPECT_EQ(b.stoppedSounds().size(), 1u);
    // The restart is a second sound for the backend, which takes the volume in force at that
    // moment.
    EXPECT_EQ(b.playedSounds().size(), 2u);
    EXPECT_FLOAT_EQ(b.playedSounds()[1].volume, 0.0f);  // still muted
    // Switched off, it falls silent.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // The second stop belongs to the restarted sound; the first was made by the restart.
    EXPECT_EQ(b.stoppedSounds().size(), 2u);
}

TEST_F(EngineTest, OneShotsAreNotTrackedAndClipLengthsComeFromTheBackend) {
    auto* source = GameObject::Create("sfx")->AddComponent<AudioSource>();
    source->SetVolume(0.5f);
    source->PlayOneShot("click", 0.5f);
    ASSERT_EQ(app.backend.playedSounds().size(), 1u);
    // The source's volume and the one given with the call multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(app.backend.playedSounds()[0].volume, 0.25f);
    // A one-shot leaves the source's own playing state alone, so it cannot be used to wait for the
    // end of such a sound.
    EXPECT_FALSE(source->isPlaying());
    source->clip = "click";
    // A clip whose length the backend was never told counts as 0 seconds long.
    EXPECT_FLOAT_EQ(source->ClipLength(), 0.0f);
    app.backend.SetClipLength("click", 0.4f);
    EXPECT_FLOAT_EQ(source->ClipLength(), 0.4f);
}

// Draws one triangle, 2 units wide and 1 high, with its right-angled corner at the world's origin
// in x and y.
class Triangle : public engine::Renderer {
public:
    void CollectDraw(engine::DrawList& list) override {
        engine::DrawItem item;
        item.kind = engine::DrawKind::Mesh;
        item.position = {0.0f, 0.0f, 1.0f};
        item.vertices = {{{0.0f, 0.0f}, {0, 0}}, {{2.0f, 0.0f}, {1, 0}}, {{0.0f, 1.0f}, {0, 1}}};
        item.indices = {0, 1, 2};
        list.Add(item);
    }
};

TEST_F(EngineTest, MeshCornersArePlacedOnScreenThroughTheCamera) {
    GameObject* eye = GameObject::Create("camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>();  // 768 pixels over 10 units, centred at (512, 384)
    GameObject::Create("mesh")->AddComponent<Triangle>();
    app.Step();
    const auto& list = app.backend.lastDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const auto& v = list.items[0].screenVertices;
    ASSERT_EQ(v.size(), 3u);
    // One unit is 768 / 10 = 76.8 pixels. The corner at x 2 lands at 512 + 153.6 = 665.6 and the
    // one at y 1 at 384 + 76.8 = 460.8, so screen y grows upwards.
    EXPECT_NEAR(v[0].x, 512.0f, 1e-3f);
    EXPECT_NEAR(v[1].x, 512.0f + 2 * 76.8f, 1e-3f);
    EXPECT_NEAR(v[2].y, 384.0f + 76.8f, 1e-3f);
}

TEST_F(EngineTest, RenderTexturesComeFromTheBackendAndBadSizesAreRefused) {
    // Set up before the refused call so that its error is caught and can be counted.
    engine::LogCapture log;
    const int id = engine::Graphics::CreateRenderTexture(128, 64);
    // The first id is 0, a valid one, so callers have to test for -1 and not for zero.
    EXPECT_EQ(id, 0);
    ASSERT_EQ(app.backend.renderTextures().size(), 1u);
    EXPECT_EQ(app.backend.renderTextures()[0].width, 128);
    EXPECT_EQ(engine::Graphics::CreateRenderTexture(0, 64), -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not positive"), 1);
    engine::Graphics::ReleaseRenderTexture(id);
    // Releasing leaves the entry in the backend's list and sets its width to 0, so the list does
    // not shrink.
    EXPECT_EQ(app.backend.renderTextures()[0].width, 0);
}

TEST_F(EngineTest, TextIsMeasuredByTheBackendAndWithoutAnEngineByAFixedAdvance) {
    const engine::TextMetrics m = engine::Graphics::MeasureText("any", 10.0f, "ab\nabcd");
    // Each character advances half the font size. The longer line counts, 4 * 5 = 20, and two
    // lines of 10 make the height 20.
    EXPECT_FLOAT_EQ(m.width, 20.0f);
    EXPECT_FLOAT_EQ(m.height, 20.0f);
}

// Uses no fixture on purpose: with an engine alive the question would go to its backend. Three
// characters give 3 * 5 = 15.
TEST(GraphicsTest, WithoutAnEngineTextHasFixedMetrics) {
    const engine::TextMetrics m = engine::Graphics::MeasureText("any", 10.0f, "abc");
    EXPECT_FLOAT_EQ(m.width, 15.0f);
    EXPECT_FLOAT_EQ(m.lineHeight, 10.0f);
    EXPECT_EQ(engine::Screen::width(), 0);
}

TEST_F(EngineTest, ThePointerIsKnownOnceTheMouseMoved) {
    app.Step();
    EXPECT_FALSE(engine::Input::mousePresent());
    app.backend.MovePointer({30.0f, 40.0f});
    app.Step();
    EXPECT_TRUE(engine::Input::mousePresent());
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{30.0f, 40.0f}));
    EXPECT_EQ(engine::Input::touchCount(), 0);  // hovering is not touching
}

TEST_F(EngineTest, TheScreenReportsTheBackendsSizeAndFullScreenFlag) {
    app.backend.SetScreenSize(800, 600);
    // The new size shows at once, without a step in between.
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_EQ(engine::Screen::height(), 600);
    EXPECT_FALSE(engine::Screen::fullScreen());
    engine::Screen::SetFullScreen(true);
    EXPECT_TRUE(engine::Screen::fullScreen());
}

// The file a.txt lies in both folders, b.txt only in the generated one and c.txt in neither, which
// covers each way the search can end.
TEST(PathsTest, DataIsFoundInThePackagedFolderFirstThenTheGeneratedOne) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("paths_find_" + std::to_string(::getpid()));
    fs::create_directories(root / "packaged" / "Sprites");
    fs::create_directories(root / "made" / "Sprites");
    std::ofstream(root / "packaged" / "Sprites" / "a.txt") << "a";
    std::ofstream(root / "made" / "Sprites" / "a.txt") << "made a";
    std::ofstream(root / "made" / "Sprites" / "b.txt") << "b";
    engine::Paths::SetDataFolder(root / "packaged");
    // A file found nowhere still gives a path, the one in the packaged folder, so a result does
    // not prove that the file exists.
    EXPECT_EQ(engine::Paths::FindData("Sprites/b.txt"), root / "packaged" / "Sprites" / "b.txt");
    engine::Paths::SetGeneratedDataFolder(root / "made");
    EXPECT_EQ(engine::Paths::FindData("Sprites/a.txt"), root / "packaged" / "Sprites" / "a.txt");
    EXPECT_EQ(engine::Paths::FindData("Sprites/b.txt"), root / "made" / "Sprites" / "b.txt");
    EXPECT_EQ(engine::Paths::FindData("Sprites/c.txt"), root / "packaged" / "Sprites" / "c.txt");
    engine::Paths::ResetOverrides();
    // The environment can name a generated folder too, so after the reset an empty path is
    // demanded only when that variable is unset.
    EXPECT_TRUE(engine::Paths::GeneratedDataFolder().empty() ||
                std::getenv("GAME_GENERATED_DATA_DIR") != nullptr);
    // Reached even when a check above fails, because the EXPECT macros do not end the test.
    fs::remove_all(root);
}

}  // namespace
