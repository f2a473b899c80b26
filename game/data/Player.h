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
    void AddPlayer(const std::string& name);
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

    // Lifetime counters, kept within 0 .. 100 (the wizard counter falls back to 50 above 100).
    int HumoristFullCount() { return SelectedPlayerData().humoristFullCount; }
    void SetHumoristFullCount(int value) {
        SetCounter(SelectedPlayerData().humoristFullCount, value, 100);
    }
    int WorkerFullCount() { return SelectedPlayerData().workerFullCount; }
    void SetWorkerFullCount(int value) {
        SetCounter(SelectedPlayerData().workerFullCount, value, 100);
    }
    int HealerFullCount() { return SelectedPlayerData().healerFullCount; }
    void SetHealerFullCount(int value) {
        SetCounter(SelectedPlayerData().healerFullCount, value, 100);
    }
    int gardentreeFullCount() { return SelectedPlayerData().gardentreeFullCount; }
    void SetgardentreeFullCount(int value) {
        SetCounter(SelectedPlayerData().gardentreeFullCount, value, 100);
    }
    int repairbuildingFullCount() { return SelectedPlayerData().repairbuildingFullCount; }
    void SetrepairbuildingFullCount(int value) {
        SetCounter(SelectedPlayerData().repairbuildingFullCount, value, 100);
    }
    int TrollFullCount() { return SelectedPlayerData().trollFullCount; }
    void SetTrollFullCount(int value) {
        SetCounter(SelectedPlayerData().trollFullCount, value, 100);
    }
    int GremlinFullCount() { return SelectedPlayerData().gremlinFullCount; }
    void SetGremlinFullCount(int value) {
        SetCounter(SelectedPlayerData().gremlinFullCount, value, 100);
    }
    int WizardFullCount() { return SelectedPlayerData().wizardFullCount; }
    void SetWizardFullCount(int value) {
        SetCounter(SelectedPlayerData().wizardFullCount, value, 50);
    }

    // The running level's modifiers and the resource progress of the finish window.
    int crashbuildEnabled() { return SelectedPlayerData().crashbuildenabled; }
    void SetcrashbuildEnabled(int value) { SelectedPlayerData().crashbuildenabled = value; }
    float crash_minTime() { return SelectedPlayerData().crash_minTime; }
    void Setcrash_minTime(float value) { SelectedPlayerData().crash_minTime = value; }
    float crash_maxTime() { return SelectedPlayerData().crash_maxTime; }
    void Setcrash_maxTime(float value) { SelectedPlayerData().crash_maxTime = value; }
    int diseaseEnabled() { return SelectedPlayerData().diseaseEnabled; }
    void SetdiseaseEnabled(int value) { SelectedPlayerData().diseaseEnabled = value; }
    float disease_minTime() { return SelectedPlayerData().disease_minTime; }
    void Setdisease_minTime(float value) { SelectedPlayerData().disease_minTime = value; }
    float disease_maxTime() { return SelectedPlayerData().disease_maxTime; }
    void Setdisease_maxTime(float value) { SelectedPlayerData().disease_maxTime = value; }
    int artefactEnabled() { return SelectedPlayerData().artefactEnabled; }
    void SetartefactEnabled(int value) { SelectedPlayerData().artefactEnabled = value; }
    float startArtefact_Time() { return SelectedPlayerData().startArtefact_Time; }
    void SetstartArtefact_Time(float value) { SelectedPlayerData().startArtefact_Time = value; }
    float showArtefact_Time() { return SelectedPlayerData().showArtefact_Time; }
    void SetshowArtefact_Time(float value) { SelectedPlayerData().showArtefact_Time = value; }
    int resource1_level() { return SelectedPlayerData().resource1_level; }
    void Setresource1_level(int value) { SelectedPlayerData().resource1_level = value; }
    int resource2_level() { return SelectedPlayerData().resource2_level; }
    void Setresource2_level(int value) { SelectedPlayerData().resource2_level = value; }
    int resource3_level() { return SelectedPlayerData().resource3_level; }
    void Setresource3_level(int value) { SelectedPlayerData().resource3_level = value; }
    int resource4_level() { return SelectedPlayerData().resource4_level; }
    void Setresource4_level(int value) { SelectedPlayerData().resource4_level = value; }
    int resource1_value() { return SelectedPlayerData().resource1_value; }
    void Setresource1_value(int value) { SelectedPlayerData().resource1_value = value; }
    int resource2_value() { return SelectedPlayerData().resource2_value; }
    void Setresource2_value(int value) { SelectedPlayerData().resource2_value = value; }
    int resource3_value() { return SelectedPlayerData().resource3_value; }
    void Setresource3_value(int value) { SelectedPlayerData().resource3_value = value; }
    int resource4_value() { return SelectedPlayerData().resource4_value; }
    void Setresource4_value(int value) { SelectedPlayerData().resource4_value = value; }

    // ---- the running level's stock ----
    ResourcesAmount& ResourcesHave() { return resourcesHave; }
    // Adds every slot, raises the change event and, away from the origin, lets the amounts rise
    // from effPos, or from the map object (none for a null one).
    void AddResources(const ResourcesAmount& resources, const engine::Vector3& effPos);
    void AddResources(const ResourcesAmount& resources, const engine::Component* obj) {
        AddResources(resources, PositionOf(obj));
    }
    // Subtracts every slot whether or not the stock covers it (callers that mind test first),
    // raises the change event and lets the amounts fall at effPos. False, with a warning, when
    // the stock did not cover it and a slot went below zero.
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease,
                           const engine::Vector3& effPos);
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease,
                           const engine::Component* obj) {
        return DecreaseResources(resourcesToDecrease, PositionOf(obj));
    }

    // Plays the flying amounts of a change of the stock; the effects installs it. Without one
    // nothing is shown.
    static inline std::function<void(const ResourcesAmount& amounts, const engine::Vector3& effPos,
                                     bool added)>
        resourcesEffectHandler;

    // ---- progress and persistence ----
    // Keeps the best stars of the running level (and the hard-mode mark) and saves.
    void SaveLevelData();
    void Load();
    bool Save() { return profile_.Save(); }

    const std::string& NextScene() const { return nextScene; }
    void SetNextScene(const std::string& scene) { nextScene = scene; }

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
    GameData& data() { return profile_.data; }
    const GameData& data() const { return profile_.data; }
    static void SetCounter(int& counter, int value, int aboveHundred);
    static engine::Vector3 PositionOf(const engine::Component* obj);

    PlayerProfile& profile_;
    PlayerData scratch_;  // stands in when no profile is selected
};

}  // namespace game
