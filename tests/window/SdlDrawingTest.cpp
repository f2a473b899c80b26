// The SDL backend draws what the toolkit hands it: atlas sprites tinted, turned and mirrored,
// sliced sprites, text with colour codes, placeholders, render targets; and the mouse is touch 0.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "WindowTestSupport.h"
#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/frontend/ImageFile.h"
#include "game/presentation/BackgroundPrerender.h"
#include "support/TempDir.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using windowtest::Near;
using windowtest::WindowTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

template <class T = toolkit::Sprite>
T* Make(const char* sprite, Vector3 at) {
    GameObject* go = GameObject::Create(sprite);
    go->transform()->SetPosition(at);
    T* s = go->AddComponent<T>();
    s->SetSprite(toolkit::SpriteCollection::Load("test"), sprite);
    return s;
}

TEST_F(WindowTest, SpritesAreDrawnFromTheirAtlasTintedTurnedAndMirrored) {
    ASSERT_TRUE(backend);
    Make("halves", {-200, 100});
    Make("halves", {-200, 0})->SetFlipX(true);
    Make("halves", {-200, -100})->SetColor({1, 1, 1, 0.5f});
    Make("halves", {0, 100})->transform()->SetLocalEulerAngles({0, 0, 90});
    Make("halves", {0, -100})->SetColor({0, 1, 1, 1});  // red times cyan is black
    Frame();
    Save("sprites");
    EXPECT_TRUE(Near(At(-216, 100), kRed));
    EXPECT_TRUE(Near(At(-184, 100), kBlue));
    EXPECT_TRUE(Near(At(-216, 0), kBlue));  // mirrored
    EXPECT_TRUE(Near(At(-184, 0), kRed));
    EXPECT_TRUE(Near(At(-216, -100), {0.5f, 0, 0, 1}));  // half seen through, over black
    // A quarter turn counter-clockwise: the left half goes down.
    EXPECT_TRUE(Near(At(0, 84), kRed));
    EXPECT_TRUE(Near(At(0, 116), kBlue));
    EXPECT_TRUE(Near(At(-20, 100), kBlack));  // 32 wide now
    EXPECT_TRUE(Near(At(-16, -100), kBlack));
    EXPECT_TRUE(Near(At(16, -100), kBlue));
    EXPECT_TRUE(Near(At(250, 150), kBlack));  // the background
}

TEST_F(WindowTest, ASlicedSpriteKeepsItsBorderWidthAtAnySize) {
    ASSERT_TRUE(backend);
    auto* panel = Make<toolkit::SlicedSprite>("frame", {100, 0});
    panel->SetDimensions({160, 100});
    Frame();
    Save("sliced");
    EXPECT_TRUE(Near(At(100, 0), kYellow));
    EXPECT_TRUE(Near(At(24, 0), kGreen));   // 4 px inside the left edge
    EXPECT_TRUE(Near(At(32, 0), kYellow));  // 12 px inside: past the 8-pixel border
    EXPECT_TRUE(Near(At(100, 46), kGreen));
    EXPECT_TRUE(Near(At(100, 38), kYellow));
    EXPECT_TRUE(Near(At(176, 0), kGreen));
    EXPECT_TRUE(Near(At(184, 0), kBlack));
}

TEST_F(WindowTest, TextIsDrawnWithItsColourCodesWhereItsBoundsSay) {
    ASSERT_TRUE(backend);
    GameObject* go = GameObject::Create("label");
    go->transform()->SetPosition({0, 0});
    auto* text = go->AddComponent<toolkit::TextMesh>();
    text->SetFontSize(48);
    text->SetText("^cF00FMMMM^c0F0FMMMM");
    const engine::Bounds b = text->GetBounds();
    EXPECT_GT(b.extents.x, 60.0f);  // measured by the font, not by a fixed advance
    EXPECT_LT(b.extents.x, 200.0f);
    const engine::SdlImage& image = Frame();
    Save("text");
    int red = 0, green = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color c = image.Pixel(x, y);
            const float wx = static_cast<float>(x) - image.width / 2.0f;
            const float wy = image.height / 2.0f - static_cast<float>(y);
            const bool inside = std::fabs(wx - b.center.x) <= b.extents.x + 1 &&
                                std::fabs(wy - b.center.y) <= b.extents.y + 1;
            if (c.r > 0.5f && c.g < 0.3f) red += wx < 0 ? 1 : -1000;
            if (c.g > 0.5f && c.r < 0.3f) green += wx > 0 ? 1 : -1000;
            if (!inside && (c.r > 0.1f || c.g > 0.1f || c.b > 0.1f)) ++outside;
        }
    }
    EXPECT_GT(red, 200);    // the red half on the left only
    EXPECT_GT(green, 200);  // the green half on the right only
    EXPECT_EQ(outside, 0);
}

TEST_F(WindowTest, AMissingSpriteIsALabelledBoxAndIsLoggedOnce) {
    ASSERT_TRUE(backend);
    engine::LogCapture log;
    Make("no_such_sprite", {0, 0});
    Frame(3);
    Save("placeholder");
    EXPECT_FALSE(Near(At(0, 0), kBlack, 0.05f));
    EXPECT_FALSE(Near(At(-40, 40), kBlack, 0.05f));  // the 96-unit box
    EXPECT_TRUE(Near(At(-60, 0), kBlack, 0.05f));
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "\"no_such_sprite\" is not in collection \"test\""),
        1);
}

TEST_F(WindowTest, ThePlaceholderArtOfTheBuildIsDrawnFromItsAtlas) {
    ASSERT_TRUE(backend);
    engine::LogCapture log;
    // Packaged art is missing from this test's data folder; the build's generated art serves.
    engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
    const auto objects = toolkit::SpriteCollection::Load("objects");
    ASSERT_GE(objects->GetSpriteIdByName("obj_house01"), 0);
    ASSERT_GE(objects->GetSpriteIdByName("res_food"), 0);
    GameObject* go = GameObject::Create("house");
    auto* house = go->AddComponent<toolkit::Sprite>();
    house->SetSprite(objects, "obj_house01");
    auto* tile = GameObject::Create("tile")->AddComponent<toolkit::Sprite>();
    tile->SetSprite(toolkit::SpriteCollection::Load("ground"), "road011011");
    tile->transform()->SetPosition({-200, 0});
    Frame(2);
    Save("generated_art");
    EXPECT_FALSE(Near(At(0, -10), kBlack, 0.05f));
    EXPECT_FALSE(Near(At(-200, 0), kBlack, 0.05f));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "placeholder"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

// Shows a render texture as a sprite would.
class ShowTexture : public engine::Renderer {
public:
    int texture = -1;
    void CollectDraw(engine::DrawList& list) override {
        engine::DrawItem item;
        item.renderTexture = texture;
        item.position = transform()->position();
        item.size = {64, 64};
        list.Add(item);
    }
};

// A 64 x 64 texture, its camera far to the right seeing only layer 3 with a red square on it,
// and a quad showing the texture at (-100, -100) on the screen, whose camera leaves layer 3 out.
struct TexturedScene {
    int texture = -1;
    engine::Camera* camera = nullptr;
    GameObject* parts[3] = {};

    TexturedScene(engine::Camera& screen, Color background) {
        texture = engine::Graphics::CreateRenderTexture(64, 64);
        GameObject* eye = GameObject::Create("texture camera");
        eye->transform()->SetPosition({1000, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetTargetTexture(texture, 64, 64);
        camera->SetOrthographicSize(32);
        camera->SetCullingMask(1 << 3);
        camera->SetBackgroundColor(background);
        screen.SetCullingMask(~(1 << 3));
        GameObject* red = Make("red", {1000, 0})->gameObject();
        red->SetLayer(3);
        GameObject* shown = GameObject::Create("shown");
        shown->transform()->SetPosition({-100, -100});
        shown->AddComponent<ShowTexture>()->texture = texture;
        parts[0] = eye, parts[1] = red, parts[2] = shown;
    }
    ~TexturedScene() {
        for (GameObject* go : parts) engine::DestroyImmediate(go);
        engine::Graphics::ReleaseRenderTexture(texture);
    }
};

// The texture shows what its camera drew over that camera's background; where the background was
// left see-through, what lies below the texture on the screen shows.
TEST_F(WindowTest, ACameraDrawsIntoATextureThatTheScreenShows) {
    ASSERT_TRUE(backend);
    struct Case {
        Color textureBackground;
        Color screenBackground;
        Color corner;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, kBlack, kBlue},
        {{0, 0, 1, 1}, kGreen, kBlue},
        {{0, 0, 1, 0}, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "texture background alpha " << c.textureBackground.a
                                        << ", screen green " << c.screenBackground.g);
        const TexturedScene scene(*camera, c.textureBackground);
        ASSERT_GE(scene.texture, 0);
        camera->SetBackgroundColor(c.screenBackground);
        Frame();
        Save("render_texture");
        EXPECT_TRUE(Near(At(-100, -100), kRed));  // the sprite in the middle of the texture
        EXPECT_TRUE(Near(At(-128, -128), c.corner));
        EXPECT_TRUE(Near(At(0, 0), c.screenBackground));  // the screen camera does not see layer 3
    }
}

// The same busy frame drawn twice, once with the software renderer's direct blits and once all
// through SDL_Renderer: pictures of the build's art with soft edges, mirrored, turned, tinted and
// faded ones between them in depth, and a missing sprite's box, alike to the pixel; labels below
// them, which the renderer stretches the pixel or two their boxes are off and the blits centre
// instead, with as much of their colours.
TEST_F(WindowTest, DirectBlitsDrawWhatTheRendererWould) {
    ASSERT_TRUE(backend);
    ASSERT_EQ(backend->RendererName(), "software");
    engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
    const auto objects = toolkit::SpriteCollection::Load("objects");
    const char* names[] = {"obj_house01", "res_wood", "obst_stone01", "obj_mill01"};
    for (int k = 0; k < 24; ++k) {
        GameObject* go = GameObject::Create("object");
        go->transform()->SetPosition(
            {-280.0f + 25.5f * k, (k % 3 - 1) * 70.0f + 0.25f * k, static_cast<float>(k % 5)});
        auto* s = go->AddComponent<toolkit::Sprite>();
        s->SetSprite(objects, names[k % 4]);
        if (k % 4 == 1) s->SetFlipX(true);
        if (k % 6 == 2) go->transform()->SetLocalEulerAngles({0, 0, 30});
        if (k % 7 == 3) s->SetColor({1, 0.5f, 0.5f, 1});
        if (k % 9 == 4) s->SetColor({1, 1, 1, 0.5f});
    }
    Make("no_such_sprite", {250, 120, -1});
    for (int k = 0; k < 3; ++k) {
        GameObject* go = GameObject::Create("label");
        go->transform()->SetPosition({-150.0f + 150.0f * k, -165.0f, -2});
        auto* t = go->AddComponent<toolkit::TextMesh>();
        t->SetFontSize(18);
        t->SetText("^cFF0FWood^c0FFF " + std::to_string(k * 111));
    }
    const engine::SdlImage direct = Frame(2);
    Save("direct_blits");
    backend->SetDirectBlits(false);
    const engine::SdlImage drawn = Frame(2);
    ASSERT_EQ(direct.rgba.size(), drawn.rgba.size());
    // The labels' rows: world y from -180 to -152; the pictures end above them.
    const auto inLabels = [&](std::size_t i) {
        const int row = static_cast<int>(i / 4) / drawn.width;
        return row >= drawn.height / 2 + 152 && row <= drawn.height / 2 + 180;
    };
    int apart = 0, lit = 0, yellowDirect = 0, yellowDrawn = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
        const auto yellow = [&](const engine::SdlImage& image) {
            return image.rgba[i] > 200 && image.rgba[i + 1] > 200 && image.rgba[i + 2] < 60;
        };
        if (inLabels(i)) {
            yellowDirect += yellow(direct) ? 1 : 0;
            yellowDrawn += yellow(drawn) ? 1 : 0;
            continue;
        }
        for (std::size_t c = i; c < i + 4; ++c) {
            if (std::abs(int{direct.rgba[c]} - int{drawn.rgba[c]}) > 3) ++apart;
            if (c != i + 3 && drawn.rgba[c] > 16) ++lit;
        }
    }
    EXPECT_GT(lit, 50000);
    EXPECT_EQ(apart, 0);
    EXPECT_GT(yellowDrawn, 60);
    EXPECT_NEAR(yellowDirect, yellowDrawn, yellowDrawn / 6);
}

// A camera's colour filter changes its whole picture, on the screen and in a texture alike; the
// software renderer's direct blits are filtered as well.
TEST_F(WindowTest, ACamerasColourFilterTonesItsWholePicture) {
    ASSERT_TRUE(backend);
    const engine::ColorMatrix sepia = game::SepiaCameraEffect::Sepia();
    const Color toned = sepia.Apply(kRed);
    const TexturedScene scene(*camera, kBlue);
    ASSERT_GE(scene.texture, 0);
    scene.camera->SetColorFilter(sepia);
    Make("red", {100, 100});
    Frame();
    EXPECT_TRUE(Near(At(100, 100), kRed, 0.02f));  // the screen's camera has no filter
    EXPECT_TRUE(Near(At(-100, -100), toned, 0.02f));
    EXPECT_TRUE(Near(At(-128, -128), sepia.Apply(kBlue), 0.02f));
    camera->SetColorFilter(sepia);
    Frame();
    Save("colour_filter");
    EXPECT_TRUE(Near(At(100, 100), toned, 0.02f));
    EXPECT_TRUE(Near(At(250, 150), kBlack, 0.02f));
}

TEST_F(WindowTest, TheMouseIsTouchZeroForTouchItems) {
    ASSERT_TRUE(backend);
    GameObject* go = GameObject::Create("button");
    go->transform()->SetPosition({100, 50});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({40, 40});
    auto* item = go->AddComponent<toolkit::TouchItem>();
    int clicks = 0;
    item->OnClick.Add([&] { ++clicks; });
    Frame();
    // World (100, 50) is window pixel (420, 130) from the top left.
    windowtest::PushMouseButton(true, 420, 130);
    Frame();
    EXPECT_TRUE(item->IsPressed());
    windowtest::PushMouseButton(false, 420, 130);
    Frame();
    EXPECT_EQ(clicks, 1);
    windowtest::PushMouseButton(true, 10, 10);
    Frame();
    windowtest::PushMouseButton(false, 10, 10);
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, AScreenshotIsAPngOfTheFrame) {
    ASSERT_TRUE(backend);
    Make("blue", {0, 0});
    Frame();
    const auto path = root / "shot.png";
    ASSERT_TRUE(backend->LastCapture().SavePng(path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, windowtest::kWidth);
    EXPECT_EQ(back->h, windowtest::kHeight);
    SDL_FreeSurface(back);
}

TEST(OffscreenTest, DrawsWithoutAnyDisplay) {
    const auto root =
        std::filesystem::temp_directory_path() / ("offscreen_" + std::to_string(::getpid()));
    windowtest::WriteTestAtlas(root / "data");
    engine::Paths::SetDataFolder(root / "data");
    toolkit::SpriteCollection::ClearCache();
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(200, 100, error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(backend->RendererName(), "software");
    {
        engine::Engine engine(*backend);
        GameObject* go = GameObject::Create("camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<engine::Camera>()->SetOrthographicSize(50);
        Make("red", {-50, 0});
        backend->RequestCapture();
        engine.Frame();
        const engine::SdlImage& image = backend->LastCapture();
        ASSERT_EQ(image.width, 200);
        EXPECT_TRUE(Near(image.Pixel(50, 50), kRed));
        EXPECT_TRUE(Near(image.Pixel(150, 50), kBlack));
        // No audio device: sounds play nothing.
        EXPECT_EQ(backend->PlaySound({"click"}), 0);
    }
    toolkit::SpriteCollection::ClearCache();
    engine::Paths::ResetOverrides();
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

// A picture whose header is sound and whose body is damaged is skipped, with a warning.
TEST_F(WindowTest, ADamagedPictureIsSkippedWithAWarning) {
    ASSERT_TRUE(backend);
    testsupport::TempDir data;
    engine::Paths::SetDataFolder(data.path());
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0,
                                  13,   'I', 'H', 'D', 'R',  0,    0,    0,    64, 0, 0,
                                  0,    64,  8,   6,   0,    0,    0,    1,    2,  3, 4};
    std::ofstream(data / "damaged.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(head), sizeof head);
    engine::LogCapture log;
    EXPECT_EQ(game::ImageFile::AsCollection("damaged.png", "p"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "does not decode"), 1);

    engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
    EXPECT_NE(game::ImageFile::AsCollection("GUI/cursor.png", "p"), nullptr);
}

}  // namespace
