// The player state everyone else uses: settings, the selected profile and its progress, profile
// management, the running level's stock of resources, and the scene to load next. Setters change
// memory and raise their event; whoever changes something that must last calls Save.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "game/data/GameData.h"
#include "game/data/PlayerProfile.h"
#include "game/data/ResourcesAmount.h"

namespace game {

class Player {
public:
    static constexpr int MAX_IDS = kMaxProfiles;
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 59;
    static constexpr int MAX_STARS = 3;
    static constexpr int MAX_COMICS = 7;
    static constexpr int kWindowedWidth = 1366;
    static constexpr int kWindowedHeight = 768;

    // The process-wide instance over PlayerProfile::I(); created, and loaded, on first use.
    static Player& I();
    static Player& Instance() { return I(); }

    // A player over the given profile holder (tests make their own); runs Load.
    explicit Player(PlayerProfile& profile);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // ---- settings ----
    int MusicVolume() const { return data().musicVolume; }
    void SetMusicVolume(int value);
    int SoundVolume() const { return data().soundVolume; }
    void SetSoundVolume(int value);
    bool IsMuteMusic() const { return MusicVolume() == 0; }
    void SetIsMuteMusic(bool mute) { SetMusicVolume(mute ? 0 : 100); }
    bool IsMuteSound() const { return SoundVolume() == 0; }
    void SetIsMuteSound(bool mute) { SetSoundVolume(mute ? 0 : 100); }
    bool Fullscreen() const { return data().fullscreen; }
    void SetFullscreen(bool value);
    bool SystemCursor() const { return data().systemCursor; }
    void SetSystemCursor(bool value);
    int LevelsCountToShowRatePanel() const { return data().LevelsCountToShowRatePanel; }
    void SetLevelsCountToShowRatePanel(int value);

    // Applies a screen mode: full screen at the display's largest mode, or a window of the given
    // size. The window backend installs it; without one the choice is only stored.
    static inline std::function<void(bool fullscreen, int width, int height)> screenModeHandler;

    // ---- profiles ----
    std::vector<std::string> Ids() const { return data().ids.Keys(); }
    // The selected name; a name that names no profile is first replaced by the last profile's.
    const std::string& SelectedId();
    void SetSelectedId(const std::string& name);
    // Adds, selects and saves a new profile; a taken name or a profile past MAX_IDS is refused
    // with an error and changes nothing. False when refused or when the save failed (the profile
    // then stays in memory for the next save).
    bool AddPlayer(const std::string& name);
    void DeletePlayer();
    void SelectPlayer(const std::string& name) { SetSelectedId(name); }

    // The selected profile, for the fields that have no property of their own (the difficulty).
    // Without a selected profile: an error in the log and a scratch profile that is never saved.
    PlayerData& SelectedPlayerData();

    // ---- the selected profile ----
    int CurrentLevel() { return SelectedPlayerData().currentLevel; }
    void SetCurrentLevel(int value);
    int MaxAvailableLevel() { return SelectedPlayerData().maxAvailableLevel; }
    void SetMaxAvailableLevel(int value);
    bool TutorialEnabled() { return SelectedPlayerData().tutorialEnabled; }
    void SetTutorialEnabled(bool value);
    bool DialogEnabled() { return SelectedPlayerData().dialogEnabled; }
    void SetDialogEnabled(bool value);

    // The profile's own arrays; callers change them in place.
    auto& levelStars() { return SelectedPlayerData().levelStars; }
    auto& achievements() { return SelectedPlayerData().achievements; }
    auto& comicsShowed() { return SelectedPlayerData().comicsShowed; }
    auto& collectionitemUnlock() { return SelectedPlayerData().collectionitemUnlock; }
    auto& inventoryitemUnlock() { return SelectedPlayerData().inventoryitemUnlock; }
    auto& inventoryitemOrder() { return SelectedPlayerData().inventoryitemOrder; }
    auto& maxComplexityStarslevels() { return SelectedPlayerData().maxComplexityStarslevels; }
    auto& artefacts() { return SelectedPlayerData().artefacts; }

    // clang-format off
    // Lifetime counters, kept within 0 .. 100 (the wizard counter falls back to 50 above 100).
#define GAME_PLAYER_COUNTER(name, field, aboveHundred)                                       \
    int name() { return SelectedPlayerData().field; }                                      \
    void Set##name(int value) { SetCounter(SelectedPlayerData().field, value, aboveHundred); }
    GAME_PLAYER_COUNTER(HumoristFullCount, humoristFullCount, 100)
    GAME_PLAYER_COUNTER(WorkerFullCount, workerFullCount, 100)
    GAME_PLAYER_COUNTER(HealerFullCount, healerFullCount, 100)
    GAME_PLAYER_COUNTER(gardentreeFullCount, gardentreeFullCount, 100)
    GAME_PLAYER_COUNTER(repairbuildingFullCount, repairbuildingFullCount, 100)
    GAME_PLAYER_COUNTER(TrollFullCount, trollFullCount, 100)
    GAME_PLAYER_COUNTER(GremlinFullCount, gremlinFullCount, 100)
    GAME_PLAYER_COUNTER(WizardFullCount, wizardFullCount, 50)
#undef GAME_PLAYER_COUNTER

    // The running level's modifiers and the resource progress of the finish window.
#define GAME_PLAYER_FIELD(Type, name, field)           \
    Type name() { return SelectedPlayerData().field; } \
    void Set##name(Type value) { SelectedPlayerData().field = value; }
    GAME_PLAYER_FIELD(int, crashbuildEnabled, crashbuildenabled)
    GAME_PLAYER_FIELD(float, crash_minTime, crash_minTime)
    GAME_PLAYER_FIELD(float, crash_maxTime, crash_maxTime)
    GAME_PLAYER_FIELD(int, diseaseEnabled, diseaseEnabled)
    GAME_PLAYER_FIELD(float, disease_minTime, disease_minTime)
    GAME_PLAYER_FIELD(float, disease_maxTime, disease_maxTime)
    GAME_PLAYER_FIELD(int, artefactEnabled, artefactEnabled)
    GAME_PLAYER_FIELD(float, startArtefact_Time, startArtefact_Time)
    GAME_PLAYER_FIELD(float, showArtefact_Time, showArtefact_Time)
    GAME_PLAYER_FIELD(int, resource1_level, resource1_level)
    GAME_PLAYER_FIELD(int, resource2_level, resource2_level)
    GAME_PLAYER_FIELD(int, resource3_level, resource3_level)
    GAME_PLAYER_FIELD(int, resource4_level, resource4_level)
    GAME_PLAYER_FIELD(int, resource1_value, resource1_value)
    GAME_PLAYER_FIELD(int, resource2_value, resource2_value)
    GAME_PLAYER_FIELD(int, resource3_value, resource3_value)
    GAME_PLAYER_FIELD(int, resource4_value, resource4_value)
#undef GAME_PLAYER_FIELD
    // clang-format on

    // ---- the running level's stock ----
    ResourcesAmount& ResourcesHave() {
        return resourcesHave;
    }
    // Adds every slot, raises the change event and, away from the origin, lets the amounts rise
    // from effPos, or from the map object (none for a null one).
    void AddResources(const ResourcesAmount& resources, const engine::Vector3& effPos);
    void AddResources(const ResourcesAmount& resources, const engine::Component* obj) {
        AddResources(resources, PositionOf(obj));
    }
    // Subtracts every slot whether or not the stock covers it (callers that mind test first),
    // raises the change event and lets the amounts fall at effPos. False, with a warning, when
    // the stock did not cover it and a slot went below zero. A caller whose dip is deliberate
    // and made good at once (a trade's paid-again amount) passes reportShortfall false.
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease,
                           const engine::Vector3& effPos, bool reportShortfall = true);
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease, const engine::Component* obj,
                           bool reportShortfall = true) {
        return DecreaseResources(resourcesToDecrease, PositionOf(obj), reportShortfall);
    }

    // Plays the flying amounts of a change of the stock; the effects installs it. Without one
    // nothing is shown.
    static inline std::function<void(const ResourcesAmount& amounts, const engine::Vector3& effPos,
                                     bool added)>
        resourcesEffectHandler;

    // ---- progress and persistence ----
    // Keeps the best stars of the running level (and the hard-mode mark) and saves; false when
    // nothing could be recorded or the save failed.
    bool SaveLevelData();
    void Load();
    bool Save() {
        return profile_.Save();
    }

    const std::string& NextScene() const {
        return nextScene;
    }
    void SetNextScene(const std::string& scene) {
        nextScene = scene;
    }

    ResourcesAmount resourcesHave;
    engine::Event<const ResourcesAmount&> event_resourcesAmountChanged;
    engine::Event<bool> event_tutorialSkippedChanged;  // nothing raises it
    engine::Event<const std::string&> event_selectedIdChanged;
    engine::Event<> event_sound_volume_changed;
    engine::Event<> event_music_volume_changed;
    engine::Event<> event_tutorial_enabled_changed;
    engine::Event<> event_dialog_enabled_changed;
    std::string nextScene = "Game_temp";
    bool IsNeedCheckRatePanelState = true;
    int currStarsAmount = 0;
    int buildingsRepairCount = 0;

private:
    GameData& data() {
        return profile_.data;
    }
    const GameData& data() const {
        return profile_.data;
    }
    static void SetCounter(int& counter, int value, int aboveHundred);
    static engine::Vector3 PositionOf(const engine::Component* obj);

    PlayerProfile& profile_;
    PlayerData scratch_;  // stands in when no profile is selected
};

}  // namespace game
