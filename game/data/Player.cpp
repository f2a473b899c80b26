/*
 * Keeps the player's settings, save profiles, selected profile and the running level's stock
 * behind one shared object, and raises events when some of them change. Settings and profiles live
 * in the GameData reached through data(), while the stock and the current star count are held
 * apart from it, and the stars reach the profile only through SaveLevelData. Access to a profile
 * goes through SelectedId, which repairs a stale selection first. Setters change memory only;
 * AddPlayer and SaveLevelData also call Save.
 */
#include "game/data/Player.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

namespace {

bool IsMobile() {
    const engine::RuntimePlatform p = engine::Application::Platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// Compares the squared length, so 1e-10 means within 0.00001 units of the origin. Callers treat
// such a position as "no place given" and skip the resource effect.
bool IsOrigin(const engine::Vector3& p) {
    return p.x * p.x + p.y * p.y + p.z * p.z < 1e-10f;
}

}  // namespace

// Built on the first call, which also loads the profile through the constructor.
Player& Player::I() {
    static Player instance(PlayerProfile::I());
    return instance;
}

Player::Player(PlayerProfile& profile) : profile_(profile) {
    Load();
}

void Player::Load() {
    profile_.Load();
    // Passing the loaded value back through the setter applies it to the window; on mobile the
    // setter returns at once.
    SetFullscreen(data().fullscreen);
}

// ---- settings ----

void Player::SetMusicVolume(int value) {
    data().musicVolume = std::clamp(value, 0, 100);
    event_music_volume_changed.Raise();
}

void Player::SetSoundVolume(int value) {
    data().soundVolume = std::clamp(value, 0, 100);
    event_sound_volume_changed.Raise();
}

void Player::SetFullscreen(bool value) {
    // On mobile the stored value stays as it was and the handler isn't called.
    if (IsMobile()) return;
    data().fullscreen = value;
    if (screenModeHandler) screenModeHandler(value, kWindowedWidth, kWindowedHeight);
}

void Player::SetSystemCursor(bool value) {
    if (IsMobile()) return;
    data().systemCursor = value;
}

void Player::SetLevelsCountToShowRatePanel(int value) {
    data().LevelsCountToShowRatePanel = std::max(value, 0);
}

// ---- profiles ----

const std::string& Player::SelectedId() {
    GameData& d = data();
    // A selected id that is not among the profiles is replaced by the last key, and the change is
    // kept. This raises no event, unlike SetSelectedId. With no profiles the old id is returned as
    // it stands.
    if (!d.ids.Contains(d.selectedId) && !d.ids.Empty()) d.selectedId = *d.ids.LastKey();
    return d.selectedId;
}

void Player::SetSelectedId(const std::string& name) {
    data().selectedId = name;
    event_selectedIdChanged.Raise(data().selectedId);
}

bool Player::AddPlayer(const std::string& name) {
    // The profile panel refuses a taken name and a profile past the save's limit; if one gets
    // here anyway, nothing changes. A seventh profile would make every later save unreadable,
    // so the saves would stop.
    if (data().ids.Count() >= MAX_IDS) {
        engine::Log::Error("Cannot add the player profile \"" + name + "\": a save holds at most " +
                           std::to_string(MAX_IDS) + " profiles");
        return false;
    }
    if (!data().ids.Add(name, PlayerData())) {
        engine::Log::Error("A player profile named \"" + name + "\" exists already");
        return false;
    }
    SetSelectedId(name);
    // False here means the save failed; the profile is by then already added and selected in
    // memory.
    return Save();
}

void Player::DeletePlayer() {
    GameData& d = data();
    d.ids.Remove(SelectedId());
    // Asked after the removal, so the deleted profile can't be chosen again. With none left the
    // selection becomes an empty string.
    const std::string* last = d.ids.LastKey();
    SetSelectedId(last ? *last : std::string());
}

PlayerData& Player::SelectedPlayerData() {
    if (PlayerData* p = data().ids.Find(SelectedId())) return *p;
    engine::Log::Error("No player profile is selected");
    // Reset on every such call, so writes made without a profile are dropped and never leak into
    // the next caller.
    scratch_ = PlayerData();
    return scratch_;
}

// ---- the selected profile ----

void Player::SetCurrentLevel(int value) {
    SelectedPlayerData().currentLevel = std::clamp(value, MIN_LEVEL, MAX_LEVEL);
    // Gets the unclamped value, which is harmless because SetMaxAvailableLevel clamps what it
    // stores.
    SetMaxAvailableLevel(value);
}

// Only ever raises the stored level: with 7 stored, a value of 5 leaves 7. The clamp also pulls an
// out-of-range stored value back.
void Player::SetMaxAvailableLevel(int value) {
    int& stored = SelectedPlayerData().maxAvailableLevel;
    if (value > stored) stored = value;
    stored = std::clamp(stored, MIN_LEVEL, MAX_LEVEL);
}

void Player::SetTutorialEnabled(bool value) {
    SelectedPlayerData().tutorialEnabled = value;
    event_tutorial_enabled_changed.Raise();
}

void Player::SetDialogEnabled(bool value) {
    SelectedPlayerData().dialogEnabled = value;
    event_dialog_enabled_changed.Raise();
}

// Negative values become 0 and values over 100 become aboveHundred, so the caller decides whether
// the counter caps or restarts; 100 itself is kept.
void Player::SetCounter(int& counter, int value, int aboveHundred) {
    counter = value < 0 ? 0 : (value > 100 ? aboveHundred : value);
}

// ---- the running level's stock ----

void Player::AddResources(const ResourcesAmount& resources, const engine::Vector3& effPos) {
    resourcesHave.AddResources(resources);
    event_resourcesAmountChanged.Raise(resourcesHave);
    if (!IsOrigin(effPos) && resourcesEffectHandler)
        resourcesEffectHandler(resources, effPos, true);
}

engine::Vector3 Player::PositionOf(const engine::Component* obj) {
    const engine::Transform* t = obj ? obj->transform() : nullptr;
    return t ? t->position() : engine::Vector3();
}

// Charges the stock even when it is too small, and returns false if any demanded slot fell short.
// reportShortfall controls only the warning.
bool Player::DecreaseResources(const ResourcesAmount& resourcesToDecrease,
                               const engine::Vector3& effPos, bool reportShortfall) {
    std::string shortfall;
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        const long long demand = resourcesToDecrease[slot];
        // Worked out before the subtraction below, in long long so that it can't overflow int.
        // Having 3 with a demand of 5 gives -2, which goes into the warning.
        const long long left = resourcesHave[slot] - demand;
        // A slot with no demand is not counted as short, even if it is already negative.
        if (demand > 0 && left < 0) {
            shortfall +=
                " " + ToString(static_cast<ResourceType>(slot)) + " " + std::to_string(left);
        }
    }
    resourcesHave.DecreaseResources(resourcesToDecrease, true);
    if (!shortfall.empty() && reportShortfall) {
        engine::Log::Warning("The level's stock went below zero:" + shortfall);
    }
    event_resourcesAmountChanged.Raise(resourcesHave);
    if (!IsOrigin(effPos) && resourcesEffectHandler)
        resourcesEffectHandler(resourcesToDecrease, effPos, false);
    return shortfall.empty();
}

// ---- progress ----

bool Player::SaveLevelData() {
    PlayerData& p = SelectedPlayerData();
    if (p.currentLevel < MIN_LEVEL || p.currentLevel > MAX_LEVEL) {
        // Its setter and loading keep it in range; only a direct write can get here.
        engine::Log::Error("Cannot record level " + std::to_string(p.currentLevel));
        return false;
    }
    // Levels count from 1 and the arrays from 0, so level 1 uses slot 0.
    const auto index = static_cast<std::size_t>(p.currentLevel - 1);
    // Keeps the best result: replaying a 3-star level for 1 star changes nothing.
    if (p.levelStars[index] < currStarsAmount) p.levelStars[index] = currStarsAmount;
    if (currStarsAmount == 3 && p.complexity == 2) {
        p.maxComplexityStarslevels[index] = 1;
        engine::Log::Message("level " + std::to_string(p.currentLevel - 1) + "  complexity " +
                             std::to_string(p.complexity));
    }
    return Save();
}

}  // namespace game
