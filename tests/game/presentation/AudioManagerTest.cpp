// The sound pool, delayed sounds, the music's fades, loop and switching over scene changes, and
// the player's volumes, heard through what the headless backend was asked to play.
#include "game/presentation/AudioManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/Player.h"
#include "support/TempDir.h"
#include "toolkit/TouchItem.h"

namespace {

using game::AudioClipId;
using game::AudioManager;

// Length of one engine step in seconds. A fade of one second moves by 0.05 per step, which
// explains the tolerances below: 0.06 allows about one step and 0.11 about two.
constexpr double kFrame = 0.05;

// Each test gets its own save folder, engine and audio manager, with both volumes of the player at
// 100, so that the measured volumes are those of the fades and clips alone.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        // Comes before the player is used here, so that setting the volumes works with the
        // temporary folder and not with real saves.
        engine::Paths::SetSaveFolder(saves.path());
        // The scenes load nothing. Their names are enough for the music rules under test.
        for (const char* name : {"MainMenu", "Loader", "MetaMap", "Game_temp", "Comics02"}) {
            engine::SceneManager::Register(name, [] {});
        }
        game::Player::I().SetMusicVolume(100);
        game::Player::I().SetSoundVolume(100);
        app.Step();
        audio = AudioManager::I();
    }
    // Runs before the members are destroyed, so the override is gone while its folder still
    // exists.
    ~AudioManagerTest() override { engine::Paths::ResetOverrides(); }

    // The scene comes up; the manager has not had its step in it yet, as when a scene's start
    // asks for its music.
    void Enter(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        app.Step();
    }
    // Through the loader, as every scene change but a level's restart goes.
    void GoTo(const char* scene) {
        // The loader stays for two steps, one in Enter and one more here, before the next scene is
        // asked for.
        Enter("Loader");
        app.Step();
        Enter(scene);
    }

    // How many times the clip was started.
    int Starts(const std::string& clip) const {
        int n = 0;
        // The backend's record keeps sounds that have ended, so a restart shows as a second entry
        // and not as a replaced one.
        for (const auto& r : app.backend.playedSounds()) n += r.clip == clip ? 1 : 0;
        return n;
    }
    float MusicVolume() const { return audio->musicSource->volume(); }
    std::optional<AudioClipId> Track() const {
        const game::AudioClipEntity* e = audio->CurrentPlayingMusicClip();
        // No current clip becomes an empty value, which lets a test compare the track without
        // handling null.
        return e ? std::optional<AudioClipId>(e->id) : std::nullopt;
    }

    // The order matters: members are destroyed in reverse, so the engine shuts down before the
    // save folder is removed.
    testsupport::TempDir saves;
    engine::HeadlessEngine app{kFrame};
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, ThreeSoundsAtOnceMakeThreeSourcesThatGoBackToThePool) {
    // Without a set length the end of a clip would depend on the backend's default. At 0.3 s both
    // clips are over after the 0.4 s stepped below.
    app.backend.SetClipLength("sound_btn_click", 0.3f);
    app.backend.SetClipLength("sound_worker_cut", 0.3f);
    audio->PlaySound(AudioClipId::sound_btn_click);
    audio->PlaySound(AudioClipId::sound_worker_cut);
    audio->PlaySound(AudioClipId::sound_btn_click);
    EXPECT_EQ(Starts("sound_btn_click"), 2);
    EXPECT_EQ(Starts("sound_worker_cut"), 1);
    EXPECT_EQ(audio->SoundSourceCount(), 3);
    // All three sources are in use, so none is free.
    EXPECT_TRUE(audio->freeSoundSources.empty());

    app.StepSeconds(0.4);
    EXPECT_EQ(audio->freeSoundSources.size(), 3u);
    EXPECT_EQ(app.backend.stoppedSounds().size(), 3u);
    // The fourth sound takes one of the three free sources, so the number of sources stays at 3.
    audio->PlaySound(AudioClipId::sound_worker_cut);
    EXPECT_EQ(audio->SoundSourceCount(), 3) << "a free source is reused";
    EXPECT_EQ(Starts("sound_worker_cut"), 2);
}

// The sound is asked for with a delay of 0.5 s and checked at 0.45 s and 0.55 s, one step to
// either side.
TEST_F(AudioManagerTest, ADelayedSoundStartsOnTimeWhateverTheGameClock) {
    audio->PlaySound(AudioClipId::sound_firework, 0.5f);
    app.StepSeconds(0.45);
    EXPECT_EQ(Starts("sound_firework"), 0);
    app.StepSeconds(0.1);
    EXPECT_EQ(Starts("sound_firework"), 1);
}

TEST_F(AudioManagerTest, SoundsPlayAtTheirOwnLevelTimesThePlayersSoundVolume) {
    audio->soundAudioClipEntities.push_back({AudioClipId::sound_well, "sound_well", 0.5f});
    // Drops the entry that was already there at full volume, so the one just added at 0.5 is the
    // one found for this id.
    std::erase_if(audio->soundAudioClipEntities, [](const game::AudioClipEntity& e) {
        return e.id == AudioClipId::sound_well && e.volume == 1.0f;
    });
    // The list was edited directly. The catalogue has to be built again before the change counts.
    audio->RebuildCatalogue();
    game::Player::I().SetSoundVolume(40);
    audio->PlaySound(AudioClipId::sound_well);
    ASSERT_EQ(app.backend.playedSounds().size(), 1u);
    // 0.5 from the clip times 40 out of 100 from the player gives 0.2.
    EXPECT_FLOAT_EQ(app.backend.playedSounds()[0].volume, 0.2f);
}

TEST_F(AudioManagerTest, AnIdWithoutACatalogueEntryPlaysNothing) {
    audio->soundAudioClipEntities.clear();
    audio->RebuildCatalogue();
    audio->PlaySound(AudioClipId::sound_btn_click);
    // Two records are compared: the backend's, of sounds really started, and the manager's, of
    // sounds asked for.
    EXPECT_TRUE(app.backend.playedSounds().empty());
    EXPECT_EQ(audio->playedSounds.size(), 1u) << "the request is still on record";
}

// Follows one round of a 5 s clip: up from 0 to 1 in the first second, down from second 4, started
// again at second 5 and up once more.
TEST_F(AudioManagerTest, MusicFadesInOverOneSecondAndLoopsByFadingOutBeforeItsEnd) {
    app.backend.SetClipLength("music_01", 5.0f);
    Enter("Game_temp");
    audio->PlayMusic(AudioClipId::music_01);
    EXPECT_EQ(Starts("music_01"), 1);
    EXPECT_TRUE(app.backend.playedSounds().back().music);
    EXPECT_FALSE(app.backend.playedSounds().back().loop) << "the manager loops it, not the source";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    app.StepSeconds(0.5);
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.06f);
    app.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    // 0.5, 0.5 and 3.5 s add up to 4.5 s, so the fade-out that began at 4 s is half done.
    app.StepSeconds(3.5);  // 4.5 s in: half way through the fade-out
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.11f);
    EXPECT_EQ(Starts("music_01"), 1);
    // Now 5.05 s have passed. The second round has just begun, so the volume is close to 0 again.
    app.StepSeconds(0.55);
    EXPECT_EQ(Starts("music_01"), 2) << "started again from the beginning";
    EXPECT_LT(MusicVolume(), 0.1f);
    app.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(AudioManagerTest, TheMenuTrackLoopsOnTheMapAsItDoesInTheMenu) {
    app.backend.SetClipLength("music_main_menu", 5.0f);
    Enter("MainMenu");
    audio->PlayMusic(AudioClipId::music_main_menu);
    app.StepSeconds(2.0);
    GoTo("MetaMap");
    audio->PlayMusic(AudioClipId::music_main_menu);  // no switch: the track plays on
    EXPECT_EQ(Starts("music_main_menu"), 1);
    // With 2 s in the menu, three steps of scene changes and these 4 s, about 6.15 s have passed:
    // one loop of the 5 s clip and not two.
    app.StepSeconds(4.0);
    EXPECT_EQ(Starts("music_main_menu"), 2) << "and loops as before";
    EXPECT_EQ(Track(), AudioClipId::music_main_menu);
}

TEST_F(AudioManagerTest, TheLevelTrackComesFromTheLevelsBand) {
    // Holds both ends of each band, so a limit moved by one level fails on one side or the other.
    // Levels 0 and 60 lie outside and have no track.
    const std::pair<int, std::optional<AudioClipId>> rows[] = {
        {1, AudioClipId::music_01},  {13, AudioClipId::music_01}, {14, AudioClipId::music_02},
        {25, AudioClipId::music_02}, {26, AudioClipId::music_03}, {37, AudioClipId::music_03},
        {38, AudioClipId::music_04}, {49, AudioClipId::music_04}, {50, AudioClipId::music_05},
        {59, AudioClipId::music_05}, {60, std::nullopt},          {0, std::nullopt}};
    for (const auto& [level, expected] : rows) {
        AudioClipId got{};
        const bool any = AudioManager::GameMusicForLevel(level, got);
        // The value in got counts only when the call returned true. Outside the bands it is left
        // out of the comparison.
        EXPECT_EQ(any ? std::optional<AudioClipId>(got) : std::nullopt, expected)
            << "level " << level;
    }
}

// One route through the scenes, with the track that must be playing at its end.
struct SceneRow {
    const char* name;
    // Scenes entered in turn through the loader (a leading "=" re-enters the same scene directly,
    // as a level's restart does), each asking for its track.
    std::vector<std::pair<std::string, AudioClipId>> path;
    AudioClipId track;
    // It is 1 in each row: the final track was started once, and later requests for it or for a
    // track that was turned down did not start it again.
    int startsOfTrack;
};

// Uses no fixture, because each row needs a fresh engine with an empty record of sounds.
TEST(AudioManagerScenesTest, SceneChangesSwitchTheTrackOnlyWhereTheyShould) {
    const auto menu = AudioClipId::music_main_menu;
    const auto comics = AudioClipId::music_comics;
    const auto level = AudioClipId::music_01;
    // The track depends on where the player comes from as well as on the scene. From a level
    // straight to the map the menu track takes over, but after a comic the map and the menu keep
    // the level's track.
    const SceneRow rows[] = {
        {"level back to the map", {{"Game_temp", level}, {"MetaMap", menu}}, menu, 1},
        {"level to the menu", {{"Game_temp", level}, {"MainMenu", menu}}, menu, 1},
        {"menu to the map keeps the menu track", {{"MainMenu", menu}, {"MetaMap", menu}}, menu, 1},
        {"a comic keeps the level track", {{"Game_temp", level}, {"Comics02", comics}}, level, 1},
        {"map from a comic keeps it",
         {{"Game_temp", level}, {"Comics02", comics}, {"MetaMap", menu}},
         level,
         1},
        {"menu from the map keeps it",
         {{"Game_temp", level}, {"Comics02", comics}, {"MetaMap", menu}, {"MainMenu", menu}},
         level,
         1},
        {"a level's restart keeps its track",
         {{"Game_temp", level}, {"=Game_temp", level}},
         level,
         1},
        {"the next band's level",
         {{"Game_temp", level}, {"Game_temp", AudioClipId::music_02}},
         AudioClipId::music_02,
         1},
    };
    for (const SceneRow& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::TempDir saves;
        engine::Paths::SetSaveFolder(saves.path());
        for (const char* name : {"MainMenu", "Loader", "MetaMap", "Game_temp", "Comics02"}) {
            engine::SceneManager::Register(name, [] {});
        }
        // Made after the save folder is set and the scenes are registered, in the same order as in
        // the fixture.
        engine::HeadlessEngine fresh{kFrame};
        fresh.Step();
        AudioManager* am = AudioManager::I();
        for (const auto& [scene, track] : row.path) {
            if (scene[0] == '=') {
                // Cuts off the leading sign and loads the scene without the loader in between.
                engine::SceneManager::LoadScene(scene.substr(1));
                fresh.Step();
            } else {
                engine::SceneManager::LoadScene("Loader");
                fresh.Step(2);
                engine::SceneManager::LoadScene(scene);
                fresh.Step();
            }
            am->PlayMusic(track);
            // Half a second is shorter than a fade, so the next scene change comes while the last
            // one is still fading.
            fresh.StepSeconds(0.5);
        }
        // Long enough for the last cross-fade to end before the track is read.
        fresh.StepSeconds(1.5);
        ASSERT_NE(am->CurrentPlayingMusicClip(), nullptr);
        EXPECT_EQ(am->CurrentPlayingMusicClip()->id, row.track);
        // The backend records clips by name, so the id has to be turned into its name before the
        // starts are counted.
        const std::string clip(game::AudioClipIdName(row.track));
        int starts = 0;
        for (const auto& r : fresh.backend.playedSounds()) starts += r.clip == clip ? 1 : 0;
        EXPECT_EQ(starts, row.startsOfTrack);
        // Done at the end of each row, while the folder of that row still exists.
        engine::Paths::ResetOverrides();
    }
}

TEST_F(AudioManagerTest, AnotherTrackCrossFadesFromWhereTheOldOneIs) {
    Enter("Game_temp");
    audio->PlayMusic(AudioClipId::music_01);
    app.StepSeconds(0.5);
    // A second level while the first track is still coming up: it goes down from there.
    engine::SceneManager::LoadScene("Game_temp");
    app.Step();
    // The first track has been rising for about half a second and stands near 0.5. The two
    // assertions make sure that it is really in the middle of its fade.
    const float halfway = MusicVolume();
    ASSERT_GT(halfway, 0.3f);
    ASSERT_LT(halfway, 0.7f);
    audio->PlayMusic(AudioClipId::music_02);
    const int oldId = 1;  // the first sound the backend played
    app.Step();
    float oldVolume = -1.0f;
    // Goes through the whole record of changes and keeps the last one for the old track, which is
    // its volume after the step.
    for (const auto& change : app.backend.volumeChanges()) {
        if (change.id == oldId) oldVolume = change.volume;
    }
    // At most the earlier level means no jump up to full volume before the fade. More than 0.3
    // means that it was not cut off either.
    EXPECT_LE(oldVolume, halfway) << "the fade-out starts from the present level";
    EXPECT_GT(oldVolume, 0.3f);
    EXPECT_TRUE(app.backend.IsSoundPlaying(oldId)) << "both tracks sound during the cross-fade";
    // Both fades take one second, so after 1.1 s the old sound has stopped and the new one is at
    // full volume.
    app.StepSeconds(1.1);
    EXPECT_FALSE(app.backend.IsSoundPlaying(oldId));
    EXPECT_EQ(Track(), AudioClipId::music_02);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(AudioManagerTest, APausedTrackHoldsAndResumeContinuesIt) {
    app.backend.SetClipLength("music_01", 5.0f);
    Enter("Game_temp");
    audio->PlayMusic(AudioClipId::music_01);
    app.StepSeconds(2.0);
    audio->PauseMusic();
    EXPECT_TRUE(app.backend.IsSoundPaused(1));
    // Twice the length of the clip. If the loop were timed by a clock that runs on during the
    // pause, the track would have started again.
    app.StepSeconds(10.0);
    EXPECT_EQ(Starts("music_01"), 1) << "a paused track never restarts by itself";
    EXPECT_TRUE(app.backend.IsSoundPaused(1));
    audio->ResumeMusic();
    EXPECT_FALSE(app.backend.IsSoundPaused(1));
    // The track comes back at full volume at once, with no new fade-in.
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    // 2.0 s before the pause and 2.9 s after it make 4.9 s, just short of the end. The next 0.2 s
    // pass the 5 s and bring the second start.
    app.StepSeconds(2.9);
    EXPECT_EQ(Starts("music_01"), 1);
    app.StepSeconds(0.2);
    EXPECT_EQ(Starts("music_01"), 2) << "the loop went on from where it was paused";
}

TEST_F(AudioManagerTest, TheMusicVolumeAppliesAtOnce) {
    Enter("Game_temp");
    audio->PlayMusic(AudioClipId::music_01);
    app.StepSeconds(1.5);
    // No step follows the change, so the new volume must reach the source within the setter's call
    // and not on the next frame.
    game::Player::I().SetMusicVolume(30);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
    game::Player::I().SetMusicVolume(0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
}

TEST_F(AudioManagerTest, AButtonClicksWithItsSound) {
    engine::GameObject* button = engine::GameObject::Create("Button");
    auto* item = button->AddComponent<toolkit::TouchItem>();
    // Added after the touch item on the same object. The click is raised without a step in
    // between, so the sound has to be connected as soon as the component is added.
    button->AddComponent<game::ButtonSound>();
    item->OnClick.Raise();
    ASSERT_EQ(audio->playedSounds.size(), 1u);
    EXPECT_EQ(audio->playedSounds[0], AudioClipId::sound_btn_click);
}

}  // namespace
