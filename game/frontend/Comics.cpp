/*
 * Runs two ways of telling a comic and picks the scene that follows. In the strip, a next press
 * either slides the holder on by one panel in a coroutine or, on the last panel, fades out and
 * hands over to the loader. In the other, ChangeComics closes the current panel and opens the next
 * with its caption, raising m_OnComicsFinished once none is left; ChangeScene does the leaving. A
 * panel's animator eases towards the state its flag asks for. In both forms leaving_ lets the
 * departure begin only once.
 */
#include "game/frontend/Comics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/frontend/Loader.h"
#include "game/frontend/MenuScreens.h"
#include "game/presentation/AudioManager.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

void SetToolkitInput(bool on) {
    if (toolkit::InputManager* input = toolkit::InputManager::Instance()) input->SetEnabled(on);
}

bool ValidIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

// ---- a panel's animator ----

void ComicsPanelAnimator::SetBool(std::string_view name, bool value) {
    // The map's transparent comparison looks up a string_view without building a string, so one is
    // made only when a flag is first set.
    const auto found = flags_.find(name);
    if (found != flags_.end()) {
        found->second = value;
    } else {
        flags_.emplace(std::string(name), value);
    }
}

bool ComicsPanelAnimator::GetBool(std::string_view name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

void ComicsPanelAnimator::Update() {
    const float target = GetBool(ComicsController::kIsOpenedBoolName) ? 1.0f : 0.0f;
    // Exact comparison works because the step below is clamped to the target, so openness lands on
    // 0 or 1 itself. A panel at rest then leaves its sprites' colours alone.
    if (openness_ == target) return;
    const float step = engine::Time::unscaledDeltaTime() / kOpenSeconds;
    openness_ = target > openness_ ? std::min(target, openness_ + step)
                                   : std::max(target, openness_ - step);
    Apply();
}

void ComicsPanelAnimator::Apply() {
    // Half open gives a scale of 0.925 and an alpha of 0.5. The alpha replaces whatever the child
    // sprites had.
    const float s = 0.85f + 0.15f * openness_;
    transform()->SetLocalScale({s, s, 1.0f});
    for (toolkit::Sprite* sprite : gameObject()->GetComponentsInChildren<toolkit::Sprite>()) {
        engine::Color c = sprite->color();
        c.a = openness_;
        sprite->SetColor(c);
    }
}

// ---- the page turn ----

void ComicsNextButton::Update() {
    bool turn = engine::Input::GetKeyDown(engine::Key::Space) ||
                engine::Input::GetKeyDown(engine::Key::Return) ||
                engine::Input::GetKeyDown(engine::Key::Right);
    for (const engine::Touch& touch : engine::Input::touches()) {
        // The first finger to land is followed until it lifts and others are ignored meanwhile, so
        // a second finger cannot turn another page. A cancelled touch frees the slot without
        // turning.
        if (touch.phase == engine::TouchPhase::Began && finger_ < 0) finger_ = touch.fingerId;
        if (touch.fingerId != finger_) continue;
        if (touch.phase == engine::TouchPhase::Ended) turn = true;
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Cancelled)
            finger_ = -1;
    }
    if (turn) OnClick.Raise();
}

// ---- the sliding strip ----

void ComicsManager::Start() {
    if (panels.size() >= 2) {
        engine::GameObject* first = panels[0].Get();
        engine::GameObject* second = panels[1].Get();
        if (first != nullptr && second != nullptr) {
            // The spacing of the first two panels serves as the step for the whole strip. With
            // panels at x 0 and 1200 it is -1200, so adding it to the holder's position moves the
            // strip left.
            offPos = {
                first->transform()->localPosition().x - second->transform()->localPosition().x,
                0.0f, 0.0f};
        }
    }
    AudioManager::I()->PlayMusic(AudioClipId::music_comics);
    StartRoutine(FadeIn());
}

engine::Routine ComicsManager::FadeIn() {
    co_await menu::FadeIn(shadowScene, bottomPanelAnim);
    if (Player::I().SelectedId().empty()) menu::Show(windowManager.Get(), "NewPlayerPanel");
}

void ComicsManager::OnButton_Next(toolkit::TouchItem*) {
    // A press during a slide is dropped, not queued: two Scroll routines at once would both write
    // currPos and nextPos.
    if (isAnimate || leaving_) return;
    if (currIndex < static_cast<int>(panels.size()) - 1) {
        isAnimate = true;
        StartRoutine(Scroll());
        return;
    }
    // Set before the fade starts, so that presses during it cannot start a second one.
    leaving_ = true;
    if (vhWindowManager* w = windowManager.Get()) w->HideAll(true);
    StartRoutine(FadeOut());
}

engine::Routine ComicsManager::Scroll() {
    ++currIndex;
    engine::GameObject* holder = panelsHolder.Get();
    currPos = holder != nullptr ? holder->transform()->localPosition() : engine::Vector3{};
    nextPos = currPos + offPos;
    // The strip slides left and stops exactly on the next panel, however long a frame was.
    while (currPos.x != nextPos.x) {
        // At 1600 units a second, a step of 1200 takes 0.75 seconds of interface time. The clamp
        // is also what lets the loop's exact comparison end.
        currPos.x = std::max(currPos.x - kScrollSpeed * AppTimer::I()->guiDTime(), nextPos.x);
        if (engine::GameObject* h = panelsHolder.Get()) h->transform()->SetLocalPosition(currPos);
        co_await engine::NextFrame();
    }
    isAnimate = false;
}

engine::Routine ComicsManager::FadeOut() {
    co_await menu::FadeOut(shadowScene, bottomPanelAnim);
    Loader::MoveTo(NextScene());
}

std::string ComicsManager::NextScene() {
    Player& player = Player::I();
    if (player.MaxAvailableLevel() == 1 || player.CurrentLevel() == 49) return "MetaMap";
    return "Game_temp";
}

// ---- panels opening one after the other ----

void ComicsController::Awake() {
    if (engine::SceneManager::activeSceneName().find("Comics") != std::string::npos)
        AudioManager::I()->PlayMusic(AudioClipId::music_comics);
}

void ComicsController::Start() {
    if (ComicsPanelAnimator* first = Panel(m_CurrentComics)) {
        OpenPanel(first);
        ShowCaption(m_CurrentComics);
    }
}

ComicsPanelAnimator* ComicsController::Panel(int index) const {
    if (!ValidIndex(index, m_ComicsObjects.size())) return nullptr;
    return m_ComicsObjects[static_cast<std::size_t>(index)].Get();
}

void ComicsController::ShowCaption(int index) {
    engine::GameObject* text = comicsText.Get();
    if (text == nullptr) return;
    LocalizationItem* item = text->GetComponent<LocalizationItem>();
    if (item == nullptr) return;
    // A comic with fewer captions than panels shows no caption under the extra ones.
    item->ChangeText(ValidIndex(index, comicsLocalisation_id.size())
                         ? comicsLocalisation_id[static_cast<std::size_t>(index)]
                         : std::string());
    if (toolkit::TextMesh* mesh = text->GetComponent<toolkit::TextMesh>())
        mesh->SetText(item->shownText);
}

void ComicsController::OpenPanel(ComicsPanelAnimator* animator) {
    if (animator == nullptr) return;
    if (!animator->gameObject()->activeInHierarchy()) animator->gameObject()->SetActive(true);
    animator->SetBool(kIsOpenedBoolName, true);
    SetToolkitInput(false);
}

void ComicsController::ClosePanel(ComicsPanelAnimator* animator) {
    if (animator == nullptr) return;
    animator->SetBool(kIsOpenedBoolName, false);
    SetToolkitInput(true);
}

void ComicsController::ChangeComics() {
    if (ValidIndex(m_CurrentComics, m_ComicsObjects.size())) {
        // ClosePanel turns the toolkit's input on and the OpenPanel below turns it off again, so
        // the order matters: reversed, touches would stay on under an open panel.
        ClosePanel(Panel(m_CurrentComics));
        ++m_CurrentComics;
    }
    if (ValidIndex(m_CurrentComics, m_ComicsObjects.size())) {
        OpenPanel(Panel(m_CurrentComics));
        ShowCaption(m_CurrentComics);
        return;
    }
    // The index now rests at the size of the list, so every further call comes straight here and
    // raises the event again.
    m_OnComicsFinished.Raise();
}

void ComicsController::OnButtonClick() {
    AudioManager::I()->PlaySound(AudioClipId::sound_btn_click);
}

std::string ComicsController::NextScene(std::string_view sceneName) {
    Player& player = Player::I();
    const int current = player.CurrentLevel();
    if (player.MaxAvailableLevel() == 1 || current == 14 || current == 26 || current == 37)
        return "MetaMap";
    // At level 50 the profile's sixth comic mark decides: the map while it is 0, otherwise
    // Game_temp.
    if (current == 50) return player.comicsShowed()[5] == 0 ? "MetaMap" : "Game_temp";
    return sceneName == "Comics07" ? "MetaMap" : "Game_temp";
}

void ComicsController::ChangeScene() {
    // The end of the comic may be reported again (a further page turn while the loader comes
    // up); the scene changes once.
    if (leaving_) return;
    leaving_ = true;
    const std::string& scene = engine::SceneManager::activeSceneName();
    engine::Log::Message("Leaving the comic scene " + scene);
    const std::string next = NextScene(scene);
    SetToolkitInput(true);
    Loader::MoveTo(next);
}

}  // namespace game
