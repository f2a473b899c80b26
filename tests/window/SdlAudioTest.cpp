// Sound through SDL_mixer on SDL's silent audio driver: clips by name, lengths, stop and pause;
// a missing clip plays nothing and says so once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "WindowTestSupport.h"
#include "engine/Log.h"

namespace {

// Half a second of 16-bit mono silence at 22050 Hz.
void WriteWav(const std::filesystem::path& path) {
    // 11025 samples of two bytes each: 22050 bytes of sound.
    const std::uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header, 8 for the data chunk's header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The length of the format chunk's body, the six fields below: 2 + 2 + 4 + 4 + 2 + 2.
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::string silence(bytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

TEST(SdlAudioTest, ClipsPlayByNameAndAMissingOneIsLoggedOnce) {
    windowtest::ChooseDisplay();
    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto root =
        std::filesystem::temp_directory_path() / ("sdl_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Audio");
    WriteWav(root / "Audio" / "click.wav");
    engine::Paths::SetDataFolder(root);
    {
        auto backend = windowtest::OpenWindow(64, 64, 0.0, true);
        ASSERT_TRUE(backend);
        if (!backend->AudioOpen()) GTEST_SKIP() << "no audio device here";
        engine::LogCapture log;
        const int id = backend->PlaySound({"click", 0.5f});
        EXPECT_GT(id, 0);
        EXPECT_TRUE(backend->IsSoundPlaying(id));
        // 11025 samples at 22050 Hz last 0.5 s.
        EXPECT_NEAR(backend->ClipLength("click", false), 0.5f, 0.02f);
        backend->PauseSound(id, true);
        backend->PauseSound(id, false);
        backend->StopSound(id);
        EXPECT_FALSE(backend->IsSoundPlaying(id));
        // Two tracks at once, as a cross-fade needs.
        const int first = backend->PlaySound({"click", 1.0f, false, true});
        const int second = backend->PlaySound({"click", 0.0f, false, true});
        EXPECT_TRUE(backend->IsSoundPlaying(first));
        EXPECT_TRUE(backend->IsSoundPlaying(second));
        // One entry for the first play and two for the pair of tracks; checked before the missing
        // clips are asked for.
        EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"click", "click", "click"}));

        EXPECT_EQ(backend->PlaySound({"nothing_here"}), 0);
        EXPECT_EQ(backend->PlaySound({"nothing_here"}), 0);
        // Two requests for the same missing name, one warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"nothing_here\" not found"), 1);
        EXPECT_EQ(backend->PlaySound({"no_music", 1.0f, true, true}), 0);
        // 0 is what a failed play returns, so asking about it must be harmless.
        EXPECT_FALSE(backend->IsSoundPlaying(0));
    }
    engine::Paths::ResetOverrides();
    std::filesystem::remove_all(root);
}

}  // namespace

namespace {

TEST(SdlAudioTest, WithoutADeviceOneWarningAndEverySoundPlaysNothing) {
    windowtest::ChooseDisplay();
    // Copied into a string because the setenv below may invalidate the pointer getenv returns.
    const std::string before = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    // Must be set before the window opens, so that opening audio fails while the window itself
    // still comes up.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        engine::LogCapture log;
        auto backend = windowtest::OpenWindow(64, 64, 0.0, true);
        ASSERT_TRUE(backend);
        EXPECT_FALSE(backend->AudioOpen());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(backend->PlaySound({"click"}), 0);
        // Counted over the opening and all three plays together.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no sound: "), 1);
        EXPECT_TRUE(backend->PlayedClips().empty());
    }
    // A variable that was unset or empty becomes "dummy", SDL's silent driver, for whatever runs
    // later in this process.
    setenv("SDL_AUDIODRIVER", before.empty() ? "dummy" : before.c_str(), 1);
}

}  // namespace
