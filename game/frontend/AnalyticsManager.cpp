/*
 * Keeps one analytics behaviour alive across scenes and turns reported events into JSON lines in
 * the save folder. Each event first joins a static in-memory record; two stored preferences, the
 * consent and the collection switch, then decide whether it is also appended to disk. Sending
 * needs no live instance, since it works on static state and preferences alone. The text events at
 * the end are fixed names for a separate in-memory record that does not reach the sink.
 */
#include "game/frontend/AnalyticsManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"

namespace game {

namespace {

engine::Ref<AnalyticsManager>& Stored() {
    static engine::Ref<AnalyticsManager> stored;
    return stored;
}

}  // namespace

AnalyticsManager* AnalyticsManager::I() {
    return Stored().Get();
}

// The first instance to wake is kept; a later one destroys its own object and leaves the stored
// reference alone.
void AnalyticsManager::Awake() {
    AnalyticsManager* live = Stored().Get();
    if (live != nullptr && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    Stored() = engine::Ref<AnalyticsManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void AnalyticsManager::Start() {
    if (Stored().Get() != this) return;
    // Without consent nothing is collected; the consent window calls ConsentGiven itself.
    if (engine::Prefs::GetInt(kConsentKey, 0) == 1) ConsentGiven();
}

void AnalyticsManager::OnDestroy() {
    // Only the stored instance clears the reference, otherwise a dying duplicate would wipe out
    // the one still in use.
    if (Stored().Get() == this) Stored() = engine::Ref<AnalyticsManager>();
}

void AnalyticsManager::ConsentGiven() {
    if (!CollectionEnabled()) return;
    engine::Log::Message("Start Data collection");
}

void AnalyticsManager::SetCollectionEnabled(bool enabled) {
    // Stored inverted, so that a missing key, read as 0, means collection is on.
    engine::Prefs::SetInt(kCollectionOffKey, enabled ? 0 : 1);
    engine::Prefs::Save();
}

bool AnalyticsManager::CollectionEnabled() {
    return engine::Prefs::GetInt(kCollectionOffKey, 0) == 0;
}

bool AnalyticsManager::IsRecording() {
    return engine::Prefs::GetInt(kConsentKey, 0) == 1 && CollectionEnabled();
}

void AnalyticsManager::Send(const std::string& name, const Params& params) {
    sent_.emplace_back(name, params);
    if (!IsRecording()) return;
    nlohmann::json line = {{"event", name}};
    // Made an object explicitly, so an event without parameters writes {} and not null.
    // LevelCompleted(3, 2) gives {"event":"LevelCompleted","params":{"levelNumber":3,"stars":2}}.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : params) values[key] = value;
    line["params"] = values;
    const auto path = engine::Paths::SaveFolder() / kSinkFile;
    // Append mode keeps the lines of earlier events and earlier runs.
    std::ofstream out(path, std::ios::app);
    // A report that cannot be written is lost; the game goes on.
    if (!out) {
        engine::Log::Warning("Cannot write the analytics event to " + path.string());
        return;
    }
    out << line.dump() << '\n';
    out.flush();
}

const std::string& AnalyticsEvents::m_StartGame() {
    static const std::string s = "Start Game";
    return s;
}
const std::string& AnalyticsEvents::m_LevelStars() {
    static const std::string s = "Level - Stars: ";
    return s;
}
const std::string& AnalyticsEvents::m_RestartLevel() {
    static const std::string s = "Restart Level: ";
    return s;
}
const std::string& AnalyticsEvents::m_PlayingOnLevel() {
    static const std::string s = "Playing On Level: ";
    return s;
}
const std::string& AnalyticsEvents::m_ZoomUsed() {
    static const std::string s = "Zoom Used";
    return s;
}

}  // namespace game
