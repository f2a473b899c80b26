/*
 * Runs the level-selection map as a view of the player's profile. A click on an open level's
 * button writes the current level into the profile, then the manager's UpdateButtons raises
 * OnMapButtonUpdate, and the buttons and scenery that subscribed in Start read the profile afresh.
 * A change to the profile therefore has to come before UpdateButtons, or the map goes on showing
 * the old state. The ways out meet in Leave, which fades to black before the next scene is picked
 * and loaded.
 */
#include "game/frontend/MetaMap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/frontend/Loader.h"
#include "game/frontend/MenuScreens.h"
#include "game/presentation/AudioManager.h"

namespace game {

namespace {
constexpr float kFadeInDelay = 0.1f;

// The best result of a level, -1 for a level out of the profile's range.
int StarsOf(int levelNum) {
    const auto& stars = Player::I().levelStars();
    // Level 1 reads stars[0]; with 100 entries level 101 gives -1. A 0 means a level in range
    // without stars, which UpdateButton tells apart from -1.
    if (levelNum < Player::MIN_LEVEL || levelNum > static_cast<int>(stars.size())) return -1;
    return stars[static_cast<std::size_t>(levelNum - 1)];
}
}  // namespace

// ---- the map ----

void MetaMapManager::OnEnable() {
    AudioManager::I()->PlayMusic(AudioClipId::music_main_menu);
    if (engine::GameObject* change = changeMapButton.Get()) change->SetActive(true);
    if (engine::GameObject* t = trophyButton.Get(); t && !ProjectSettings::I()->isTrophiesEnabled)
        t->SetActive(false);
}

void MetaMapManager::Start() {
    const bool second = Player::I().CurrentLevel() >= kSecondHalfLevel;
    if (engine::GameObject* m = Map1.Get()) m->SetActive(!second);
    if (engine::GameObject* m = Map2.Get()) m->SetActive(second);
    if (second) {
        // The button's captions name the half it leads to.
        if (engine::GameObject* l = changeMapButtonLabel1.Get()) l->SetActive(false);
        if (engine::GameObject* l = changeMapButtonLabel2.Get()) l->SetActive(true);
    }
    StartRoutine(FadeIn());
}

engine::Routine MetaMapManager::FadeIn() {
    co_await menu::FadeIn(shadowScene, bottomPanelAnim, kFadeInDelay);
}

void MetaMapManager::Update() {
    if (CheatKeyEnabled() && !leaving_ && engine::Input::GetKeyDown(engine::Key::O)) {
        OpenAllLevels();
        UpdateButtons();
    }
}

bool MetaMapManager::CheatKeyEnabled() {
#ifdef NDEBUG
    return false;
#else
    return ProjectSettings::I()->isCheatEnabled;
#endif
}

void MetaMapManager::OpenAllLevels() {
    Player& player = Player::I();
    player.SetMaxAvailableLevel(Player::MAX_LEVEL);
    auto& stars = player.levelStars();
    // Index 47 is level 48, the last to get three stars; from level 49 on it is one star.
    for (std::size_t k = 0; k < stars.size(); ++k) stars[k] = k < 48 ? 3 : 1;
}

void MetaMapManager::UpdateButtons() {
    if (engine::GameObject* marker = selectEffect.Get(); marker && !marker->activeSelf())
        marker->SetActive(true);
    OnMapButtonUpdate.Raise();
}

void MetaMapManager::ChangeMap(toolkit::TouchItem*) {
    // This is a swap only while one of each pair is active and the other is not, as Start leaves
    // the two maps.
    for (const auto* ref : {&Map1, &Map2, &changeMapButtonLabel1, &changeMapButtonLabel2}) {
        if (engine::GameObject* go = ref->Get()) go->SetActive(!go->activeSelf());
    }
    // The marker stands at the current level's button, which may be on the half just hidden, so it
    // stays away until the next UpdateButtons.
    if (engine::GameObject* marker = selectEffect.Get()) marker->SetActive(false);
}

void MetaMapManager::Show(const char* window) {
    menu::Show(windowManager.Get(), window);
}

void MetaMapManager::OpenAchievementsPanel(toolkit::TouchItem*) {
    menu::OpenTrophies(windowManager.Get());
}

void MetaMapManager::OpenSettingsPanel(toolkit::TouchItem*) {
    menu::OpenSettings(windowManager.Get());
}

void MetaMapManager::OpenArtefactsPanel(toolkit::TouchItem*) {
    menu::OpenArtefacts(windowManager.Get());
}

void MetaMapManager::MoveToMainMenu(toolkit::TouchItem*) {
    Leave(kToMainMenu);
}

void MetaMapManager::MoveToGame(toolkit::TouchItem*) {
    Leave(kToGame);
}

void MetaMapManager::MoveToCollection(toolkit::TouchItem*) {
    Leave(kToCollection);
}

void MetaMapManager::Leave(Mode mode) {
    // One way out: a second press while fading changes nothing.
    if (leaving_) return;
    leaving_ = true;
    if (vhWindowManager* w = windowManager.Get()) w->HideAll(true);
    StartRoutine(FadeOut(mode));
}

// More than a query, since it can change and save the profile. At level 50 with shown[5] at 0, the
// first Play marks the comic and gives "Comics06", the next one "Game_temp". At level 51 the comic
// is passed over even if unseen. The size test keeps a shorter list from being read past its end.
std::string MetaMapManager::ChooseSceneForPlay() {
    Player& player = Player::I();
    auto& shown = player.comicsShowed();
    if (shown.size() > 5 && shown[5] == 0 && player.CurrentLevel() == kSecondHalfLevel) {
        shown[5] = 1;
        player.Save();
        return "Comics06";
    }
    AnalyticsManager::LevelStarted(player.CurrentLevel());
    return "Game_temp";
}

engine::Routine MetaMapManager::FadeOut(Mode mode) {
    co_await menu::FadeOut(shadowScene, bottomPanelAnim);
    std::string next;
    switch (mode) {
        case kToMainMenu:
            next = "MainMenu";
            break;
        case kToCollection:
            next = "Collection";
            break;
        case kToGame:
            // Asked after the fade and for Play alone, because the call can mark the comic as
            // shown.
            next = ChooseSceneForPlay();
            break;
    }
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_PlayingOnLevel() +
                               std::to_string(Player::I().CurrentLevel()));
    Loader::MoveTo(next);
}

// ---- a level's button ----

const char* MapLevelButton::SpotFor(int levelNum, int maxAvailable, int current, int stars) {
    // The order of the tests decides. With levels open to 10 and level 7 current, level 11 gives
    // spot_1, level 7 gives spot_2 however many stars it has, and level 3 with two stars gives
    // spot_4. An open level with 0 or -1 falls through to spot_2, like the current one.
    if (levelNum > maxAvailable) return "spot_1";
    if (levelNum == current) return "spot_2";
    if (stars >= 3) return "spot_5";
    if (stars == 2) return "spot_4";
    if (stars == 1) return "spot_3";
    return "spot_2";
}

void MapLevelButton::Start() {
    toolkit::TouchItem* item = gameObject()->GetComponent<toolkit::TouchItem>();
    uiItem = item;
    if (item != nullptr) {
        item->OnClick.Add(this, &MapLevelButton::OnClick);
        item->OnDownItem.Add(this, &MapLevelButton::Refresh);
        item->OnReleaseItem.Add(this, &MapLevelButton::Refresh);
    }
    if (MetaMapManager::Inited()) {
        // The manager is remembered so that OnDestroy takes the handler off the same one it was
        // added to; a button that found none removes nothing.
        subscribedTo_ = MetaMapManager::I();
        subscribedTo_->OnMapButtonUpdate.Add(this, &MapLevelButton::UpdateButton);
    }
    UpdateButton();
}

void MapLevelButton::OnDestroy() {
    if (MetaMapManager* m = subscribedTo_.Get())
        m->OnMapButtonUpdate.Remove(this, &MapLevelButton::UpdateButton);
}

void MapLevelButton::UpdateButton() {
    Player& player = Player::I();
    const int top = player.MaxAvailableLevel();
    const int current = player.CurrentLevel();
    const int s = StarsOf(levelNum);
    if (toolkit::Sprite* sprite = buttonSprite.Get()) {
        const char* spot = SpotFor(levelNum, top, current, s);
        if (mapButtonAtlas) {
            sprite->SetSprite(mapButtonAtlas, spot);
        } else {
            sprite->SetSprite(spot);
        }
    }
    const bool isCurrent = levelNum <= top && levelNum == current;
    if (engine::GameObject* f = flag.Get()) f->SetActive(isCurrent);
    if (engine::GameObject* group = starsGroup.Get()) group->SetActive(isCurrent && s >= 0);
    if (isCurrent) {
        for (std::size_t k = 0; k < stars.size(); ++k) {
            if (engine::GameObject* star = stars[k].Get()) star->SetActive(static_cast<int>(k) < s);
        }
        if (MetaMapManager::Inited()) {
            if (engine::GameObject* marker = MetaMapManager::I()->selectEffect.Get()) {
                const engine::Vector3 at = transform()->position();
                const engine::Vector3 was = marker->transform()->position();
                // Only x and y follow the button; z stays the marker's own, so its depth in the
                // scene does not change.
                marker->transform()->SetPosition({at.x, at.y, was.z});
            }
        }
    }
}

void MapLevelButton::OnClick() {
    Player& player = Player::I();
    // A locked level leaves the profile as it is. The level is set before UpdateButtons because
    // the buttons read it during the event.
    if (levelNum >= Player::MIN_LEVEL && levelNum <= player.MaxAvailableLevel())
        player.SetCurrentLevel(levelNum);
    if (MetaMapManager::Inited()) MetaMapManager::I()->UpdateButtons();
}

// ---- scenery ----

void MapEnvironmentObject::Start() {
    if (MetaMapManager::Inited()) {
        subscribedTo_ = MetaMapManager::I();
        subscribedTo_->OnMapButtonUpdate.Add(this, &MapEnvironmentObject::UpdateObject);
    }
    UpdateObject();
    if (engine::GameObject* env = envObject.Get()) env->SetActive(true);
}

void MapEnvironmentObject::OnDestroy() {
    if (MetaMapManager* m = subscribedTo_.Get())
        m->OnMapButtonUpdate.Remove(this, &MapEnvironmentObject::UpdateObject);
}

void MapEnvironmentObject::UpdateObject() {
    // Scenery of level 30 stays still while 29 is the highest open level.
    if (Player::I().MaxAvailableLevel() < levelNum || !anim) return;
    // An update restarts the animation even if it was playing; the random wait of up to two
    // seconds keeps the pieces from moving in step.
    StartRoutine(Restart(engine::Random::Range(0.0f, 2.0f)));
}

engine::Routine MapEnvironmentObject::Restart(float delay) {
    if (toolkit::SpriteAnimator* a = anim.Get()) a->Stop();
    co_await engine::WaitSeconds(delay);
    // Fetched again, since the animator may be gone after the wait.
    if (toolkit::SpriteAnimator* a = anim.Get()) a->Play();
}

}  // namespace game
