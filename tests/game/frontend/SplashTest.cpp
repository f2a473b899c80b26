// The splash: the first start's profile, the pictures one after another with a damaged one left
// out, taps, and the checks on a picture file before it is decoded.
#include <fstream>

#include "FrontendTestSupport.h"
#include "engine/Files.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/ImageFile.h"
#include "game/frontend/Splash.h"

namespace fronttest {
namespace {

namespace fs = std::filesystem;
using game::Player;

// A PNG header claiming a size, and nothing after it.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
    // The eight signature bytes of a PNG file.
    std::string s = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal begins with zero bytes, which would otherwise end
    // the string at once. The bytes are the chunk length 13 and the chunk's name.
    s += std::string("\0\0\0\x0dIHDR", 8);
    // Width, then height, each as four bytes with the highest first: 640 becomes 00 00 02 80.
    for (std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
    }
    // Five zero bytes complete the 13 bytes of the chunk: 4 for the width, 4 for the height and
    // these 5.
    s += std::string(5, '\0');
    return s;
}

class SplashTest : public FrontendTest {
protected:
    // A data folder of the test's own: the packaged one's settings and strings, the given
    // pictures and list.
    void UseData(const std::string& list,
                 const std::vector<std::pair<std::string, std::string>>& files) {
        // A test calls this before it enters the splash scene, so that the scene starts with the
        // new folder.
        const fs::path content = GAME_CONTENT_DIR;
        fs::create_directories(data / "Splash");
        fs::create_directories(data / "Localization_en");
        fs::copy_file(content / "settings.txt", data / "settings.txt");
        fs::copy_file(content / "Localization_en/string_table.csv",
                      data / "Localization_en/string_table.csv");
        // The stream is a temporary that closes at the end of the statement, so the list is fully
        // on disk before the folder is switched below.
        std::ofstream(data / "Splash/splashes.txt") << list;
        for (const auto& [name, bytes] : files)
            std::ofstream(data / "Splash" / name, std::ios::binary) << bytes;
        // Switched last, when the settings, strings, list and pictures are all in place.
        engine::Paths::SetDataFolder(data.path());
    }
    // Gives the paths in the order they came up, by looking at the splash while it steps. A path
    // is added only when it differs from the last one, so a picture that stays for many frames
    // counts once. It ends when the scene changes or the time runs out.
    std::vector<std::string> ShownPictures(double seconds) {
        std::vector<std::string> shown;
        auto* splash = engine::FindObjectOfType<game::SplashManager>();
        StepUntil(
            [&] {
                // Asked before the splash is touched, since the pointer was looked up in the
                // splash scene and is of no use after it.
                if (Scene() != "Splash") return true;
                if (splash && splash->isCanClick &&
                    (shown.empty() || shown.back() != splash->filePath))
                    shown.push_back(splash->filePath);
                return false;
            },
            seconds);
        return shown;
    }
    testsupport::TempDir data;
};

TEST_F(SplashTest, TheFirstStartMakesThePlayerWithItsSettingsSaved) {
    Enter("Splash");
    Player& player = Player::I();
    EXPECT_EQ(player.Ids(), std::vector<std::string>{"Player"});
    EXPECT_EQ(player.SelectedId(), "Player");
    // Straight from the file: the volumes are there at once.
    player.Load();
    EXPECT_EQ(player.SoundVolume(), 100);
    EXPECT_EQ(player.MusicVolume(), 100);
    EXPECT_TRUE(player.DialogEnabled());
    EXPECT_TRUE(player.TutorialEnabled());
    // The line must be logged exactly once, and as a message rather than an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Message, "PLAYER CREATED"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PLAYER CREATED"), 0);
}

TEST_F(SplashTest, APictureThatDoesNotReadIsLeftOutAndTheRestShown) {
    // Two kinds of bad file stand between two good ones: one has no picture signature, the other
    // has a proper header that claims 100000 x 100000. The good one at the end shows that the list
    // goes on after both.
    UseData(R"({"splashes":[{"pic":"a.png","time":0,"clickable":1},
                           {"pic":"broken.png","time":0,"clickable":1},
                           {"pic":"huge.png","time":0,"clickable":1},
                           {"pic":"c.png","time":0,"clickable":1}]})",
            {{"a.png", PngHeader(64, 32)},
             {"broken.png", "not a picture"},
             {"huge.png", PngHeader(100000, 100000)},
             {"c.png", PngHeader(64, 32)}});
    AddProfile("Ann");
    Enter("Splash");
    EXPECT_EQ(ShownPictures(10), (std::vector<std::string>{"Splash/a.png", "Splash/c.png"}));
    EXPECT_TRUE(WaitScene("MainMenu"));
    // The log tells the two refusals apart, by file type and by size.
    EXPECT_TRUE(log.Contains("broken.png is not a PNG or JPEG picture"));
    EXPECT_TRUE(log.Contains("100000 x 100000"));
}

TEST_F(SplashTest, ATapSkipsOnlyAClickablePictureAndNotWhileItFades) {
    // The second picture would stay for 30 seconds, so a menu that comes within 1.5 seconds can
    // only be the work of the tap.
    UseData(R"({"splashes":[{"pic":"a.png","time":1,"clickable":0},
                           {"pic":"b.png","time":30,"clickable":1}]})",
            {{"a.png", PngHeader(64, 32)}, {"b.png", PngHeader(64, 32)}});
    AddProfile("Ann");
    Enter("Splash");
    auto* splash = engine::FindObjectOfType<game::SplashManager>();
    // This turns true for the first picture as well, although its "clickable" is 0. It is the tap
    // itself that has no effect there.
    ASSERT_TRUE(StepUntil([&] { return splash->isCanClick; }, 3));
    splash->OnPointer_Down();
    EXPECT_TRUE(splash->isCanClick) << "the first picture takes no tap";
    // Waits until the second picture is fully opaque, so that the tap does not fall into its fade
    // in.
    ASSERT_TRUE(StepUntil([&] { return splash->index == 1 && splash->alpha >= 1.0f; }, 5));
    splash->OnPointer_Down();
    // An accepted tap clears the flag at once, before the next frame.
    EXPECT_FALSE(splash->isCanClick);
    Step(5);
    // Fading out: a second tap changes nothing, and the menu follows within the fade.
    splash->OnPointer_Down();
    EXPECT_EQ(splash->index, 1);
    EXPECT_TRUE(WaitScene("MainMenu", 1.5));
}

TEST_F(SplashTest, ABadListGivesNoPicturesAndTheMenuFollows) {
    UseData("{ this is not json", {});
    AddProfile("Ann");
    Enter("Splash");
    EXPECT_TRUE(WaitScene("MainMenu", 2));
    EXPECT_TRUE(log.Contains("not an object with a \"splashes\" list"));
}

TEST_F(SplashTest, SettingsThatNeverLoadDoNotHoldTheSplashForEver) {
    AddProfile("Ann");
    game::ProjectSettings* settings = game::ProjectSettings::I();
    // The settings object is shared by the tests, so the flag is put back at the end. The checks
    // in between are EXPECT and not ASSERT, so a failure still reaches that line.
    settings->isInit = false;
    Enter("Splash");
    // The 12 seconds on top of the longest wait leave room for the splash to finish after it has
    // given up on the settings.
    EXPECT_TRUE(WaitScene("MainMenu", game::SplashManager::kSettingsWait + 12));
    EXPECT_TRUE(log.Contains("The project settings are not ready"));
    settings->isInit = true;
}

TEST_F(SplashTest, PictureFilesAreCheckedBeforeTheyAreDecoded) {
    struct Case {
        std::string bytes;
        bool ok;
        int width;
    };
    // A side of 4096 is the largest accepted, and one side too long is enough to refuse: 4097 x 10
    // fails. In the JPEG frame the height comes before the width, so 01 00 is 256 and 02 00 is
    // 512. Its length of 11 is given because the bytes include zeros.
    const Case cases[] = {
        {PngHeader(640, 480), true, 640},
        {PngHeader(4096, 4096), true, 4096},
        {PngHeader(4097, 10), false, 0},
        {PngHeader(0, 10), false, 0},
        // A JPEG whose first frame is 512 x 256.
        {std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x01\x00\x02\x00", 11), true, 512},
        {"\xFF\xD8\xFF", false, 0},
        {"GIF89a", false, 0},
    };
    int k = 0;
    for (const Case& c : cases) {
        // The counter has already moved on when the checks print it, so the first case is reported
        // as 1 though its file is p0.
        const fs::path file = data / ("p" + std::to_string(k++));
        std::ofstream(file, std::ios::binary) << c.bytes;
        int w = 0, h = 0;
        std::string problem;
        EXPECT_EQ(game::ImageFile::ReadSize(file, w, h, problem), c.ok) << k << problem;
        // A refused file must leave the width at 0.
        EXPECT_EQ(w, c.width) << k;
    }
    int w = 0, h = 0;
    std::string problem;
    // A file that does not exist is an ordinary refusal and not an exception.
    EXPECT_FALSE(game::ImageFile::ReadSize(data / "missing.png", w, h, problem));
}

}  // namespace
}  // namespace fronttest
