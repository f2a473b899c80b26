// The game's analytics reports. There is no analytics service here: each event becomes one JSON
// object a line in "analytics.jsonl" in the save folder, written at once (our flush), and only
// once the player has given consent; a player who switched collection off stays off.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"

namespace game {

class AnalyticsManager : public engine::Behaviour {
public:
    static constexpr const char* kSinkFile = "analytics.jsonl";
    // The preference that holds the consent (1 once given).
    static constexpr const char* kConsentKey = "PrivacyAcceptedKey";
    // The preference that keeps collection off across runs (1 when switched off).
    static constexpr const char* kCollectionOffKey = "AnalyticsCollectionOff";

    // The stored instance, or null.
    static AnalyticsManager* I();

    static void TrophyPanelOpened() { Send("ScreenTrophiesOpened", {}); }
    static void SettingsPanelOpened() { Send("ScreenSettingsOpened", {}); }
    static void MapOpened() { Send("ScreenMapOpened", {}); }
    static void AllTrophiesWon() { Send("AllTrophiesWon", {}); }
    static void LevelStarted(int levelNumber) {
        Send("LevelStarted", {{"levelNumber", levelNumber}});
    }
    static void LevelRestarted(int levelNumber) {
        Send("LevelRestarted", {{"levelNumber", levelNumber}});
    }
    static void LevelCompleted(int levelNumber, int stars) {
        Send("LevelCompleted", {{"levelNumber", levelNumber}, {"stars", stars}});
    }

    // Starts collection (unless the player switched it off) and logs it.
    static void ConsentGiven();
    // Collection on or off; off is remembered and stays off until switched on again.
    static void SetCollectionEnabled(bool enabled);
    static bool CollectionEnabled();
    // Whether an event would reach the sink now: consent stored and collection on.
    static bool IsRecording();

    // An event by name alone (the level camera's first zoom).
    static void SendEvent(const std::string& name) { Send(name, {}); }

    using Params = std::vector<std::pair<std::string, int>>;
    // Every event asked for this run, written or not (tests and the log read it).
    static const std::vector<std::pair<std::string, Params>>& Sent() { return sent_; }
    static void ResetRecord() { sent_.clear(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Send(const std::string& name, const Params& params);
    static inline std::vector<std::pair<std::string, Params>> sent_;
};

// The older text events: still called from several screens, they send nothing.
class AnalyticsEvents {
public:
    static const std::string& m_StartGame();
    static const std::string& m_LevelStars();
    static const std::string& m_RestartLevel();
    static const std::string& m_PlayingOnLevel();
    static const std::string& m_ZoomUsed();
    // They reach no service; the texts are kept so that what a screen reports can be seen.
    static void SendEvent(const std::string& eventName) { texts_.push_back(eventName); }
    static const std::vector<std::string>& Texts() { return texts_; }
    static void ResetRecord() { texts_.clear(); }

private:
    static inline std::vector<std::string> texts_;
};

}  // namespace game
