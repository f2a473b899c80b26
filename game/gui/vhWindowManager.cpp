/*
 * Runs dialogs through three lists: requests put a window in the show or hide queue, and Update
 * works the queues off, moving a window to the shown list once its show has ended and deactivating
 * it once it is hidden. Each accepted show takes one depth step from currWindowLayer, and that
 * step must be given back exactly once, either when a waiting request is dropped or when the
 * window has gone. The shadow follows the same lists: it fades in with a request that wants it and
 * is dealt with when the last window is hiding. At the end, two scene singletons give access to
 * one manager or to several by name.
 */
#include "game/gui/vhWindowManager.h"

#include <algorithm>
#include <functional>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

namespace {

using WindowList = std::vector<engine::Ref<vhWindow>>;

bool Contains(const WindowList& list, const vhWindow* wnd) {
    return std::any_of(list.begin(), list.end(),
                       [wnd](const engine::Ref<vhWindow>& w) { return w == wnd; });
}

void Erase(WindowList& list, const vhWindow* wnd) {
    std::erase_if(list, [wnd](const engine::Ref<vhWindow>& w) { return w == wnd; });
}

}  // namespace

// ---- registration and lookups ----

void vhWindowManager::Awake() {
    RegisterWindows();
}

void vhWindowManager::RegisterWindows() {
    currWindowLayer = windowLayer;
    // The index is the place in the array, so an empty entry is skipped but still counts: in {A,
    // empty, C} the window C has index 2.
    for (std::size_t k = 0; k < windows.size(); ++k) {
        vhWindow* wnd = windows[k].Get();
        if (!wnd) continue;
        if (wnd->WindowName().empty() && wnd->gameObject()) {
            wnd->SetWindowName(wnd->gameObject()->name());
        }
        // Of two windows with the same name the later one is found by name; both keep their own
        // index, which goes by instance id.
        allWindows[wnd->WindowName()] = wnd;
        allWindowsIndex[wnd->GetInstanceID()] = static_cast<int>(k);
    }
}

vhWindow* vhWindowManager::FindWindow(std::string_view wndName) const {
    const auto it = allWindows.find(wndName);
    return it == allWindows.end() ? nullptr : it->second.Get();
}

int vhWindowManager::IndexOf(const vhWindow* wnd) const {
    if (!wnd) return -1;
    const auto it = allWindowsIndex.find(wnd->GetInstanceID());
    return it == allWindowsIndex.end() ? -1 : it->second;
}

bool vhWindowManager::isContainersEmpty() const {
    return toShowWndList.empty() && toHideWndList.empty() && showedWndList.empty();
}

bool vhWindowManager::isNeedToHideShadow() const {
    // True only while the very last window is on its way out: nothing waits to show, nothing stays
    // shown and one entry is left to hide.
    return toShowWndList.empty() && toHideWndList.size() == 1 && showedWndList.empty();
}

bool vhWindowManager::isAnimatePlaying() const {
    // Counts requests still waiting in a queue as well as animations under way.
    return !toShowWndList.empty() || !toHideWndList.empty();
}

// ---- requests ----

void vhWindowManager::ShowWnd(std::string_view wndName, bool isAnimated, bool isReverse,
                              bool showShadow) {
    vhWindow* wnd = FindWindow(wndName);
    if (!wnd) {
        engine::Log::Message("Cant find window with name " + std::string(wndName));
        return;
    }
    ShowWnd(wnd, isAnimated, isReverse, showShadow);
}

void vhWindowManager::ShowWnd(vhWindow* wnd, bool isAnimated, bool isReverse, bool showShadow) {
    // Cleared by every request, even one refused below; the show pass sets it again when a window
    // really starts to show.
    currentWindow = nullptr;
    if (!wnd) return;
    // The depth is set even for a request refused below.
    wnd->SetLayer(currWindowLayer);
    const bool queued = Contains(toShowWndList, wnd);
    const bool hiding = Contains(toHideWndList, wnd);
    const bool shown = Contains(showedWndList, wnd);
    // A window that is hiding may be queued to show again, except in the together mode while its
    // animation still runs.
    if (queued || (shown && !hiding) || (wnd->IsAnimatePlaying() && isShowHideTogether)) return;

    wnd->isAnimated = isAnimated;
    wnd->isReverse = isReverse && isNeedReverseAnims;
    toShowWndList.push_back(wnd);
    // With the default settings the first window gets depth 900, the next 890, and currWindowLayer
    // then stands at 880.
    currWindowLayer += offWindowLayer;

    engine::GameObject* shade = shadow.Get();
    if (!shade) return;
    if (showShadow) {
        if (!shade->activeSelf()) {
            StartShadowFadeIn();
            // One unit behind the first window: 901 for a windowLayer of 900.
            shade->transform()->SetPosition({0.0f, 0.0f, windowLayer + 1.0f});
        }
    } else {
        StartShadowFadeOut();
    }
}

void vhWindowManager::HideWnd(std::string_view wndName, bool isAnimated, bool isReverse) {
    if (vhWindow* wnd = FindWindow(wndName)) HideWnd(wnd, isAnimated, isReverse);
}

void vhWindowManager::HideWnd(vhWindow* wnd, bool isAnimated, bool isReverse) {
    currentWindow = nullptr;
    if (!wnd || Contains(toHideWndList, wnd)) return;
    if (Contains(showedWndList, wnd)) {
        // A shown window in the middle of an animation ignores the request; the caller has to ask
        // again.
        if (wnd->IsAnimatePlaying()) return;
        wnd->isAnimated = isAnimated;
        wnd->isReverse = isReverse && isNeedReverseAnims;
        // The depth step is not returned here, since the window is still on screen;
        // HandleToHideList does that when it is gone.
        Erase(showedWndList, wnd);
        toHideWndList.push_back(wnd);
    } else if (Contains(toShowWndList, wnd)) {
        Erase(toShowWndList, wnd);
        if (HasBegunShowing(*wnd)) {
            // Already on screen: it finishes its show, then hides, and gives its depth step
            // back once it is gone, as HideAll treats it.
            wnd->isAnimated = isAnimated;
            wnd->isReverse = isReverse && isNeedReverseAnims;
            toHideWndList.push_back(wnd);
        } else {
            // It never showed: its depth step is free again at once.
            currWindowLayer -= offWindowLayer;
        }
    }
}

bool vhWindowManager::HasBegunShowing(const vhWindow& wnd) const {
    // A window in the hide queue may be animating because of its hide, so a new show request for
    // it counts as still waiting.
    return !Contains(toHideWndList, &wnd) && (wnd.IsAnimatePlaying() || wnd.IsShowed());
}

void vhWindowManager::HideAll(bool isAnimated) {
    // Windows whose show has begun are active on screen: they are hidden like the shown ones
    // (after their show ends) and give their depth step back when they are gone. Windows still
    // waiting to show are dropped and give theirs back at once.
    WindowList begun;
    for (const engine::Ref<vhWindow>& ref : toShowWndList) {
        vhWindow* wnd = ref.Get();
        if (!wnd) continue;
        if (HasBegunShowing(*wnd)) {
            begun.push_back(ref);
        } else {
            currWindowLayer -= offWindowLayer;
        }
    }
    // Emptied before the hide queue is filled, so that the show pass cannot move a begun window to
    // the shown list while it waits to hide.
    toShowWndList.clear();
    for (const WindowList* list : {&showedWndList, &begun}) {
        for (const engine::Ref<vhWindow>& ref : *list) {
            vhWindow* wnd = ref.Get();
            if (!wnd || Contains(toHideWndList, wnd)) continue;
            // Only the animated flag changes; each window keeps the reverse flag of its last
            // request.
            wnd->isAnimated = isAnimated;
            toHideWndList.push_back(ref);
        }
    }
    showedWndList.clear();
}

void vhWindowManager::ChangeWndTo(std::string_view wndName, bool isAnimatedHide,
                                  bool isAnimatedShow, bool showShadow) {
    if (vhWindow* wnd = FindWindow(wndName)) {
        ChangeWndTo(wnd, isAnimatedHide, isAnimatedShow, showShadow);
    }
}

void vhWindowManager::ChangeWndTo(vhWindow* wnd, bool isAnimatedHide, bool isAnimatedShow,
                                  bool showShadow) {
    const int n = IndexOf(wnd);
    if (n < 0) {
        engine::Log::Error("ChangeWndTo: the window is not one of this manager's windows");
        return;
    }
    vhWindow* top = showedWndList.empty() ? nullptr : showedWndList.back().Get();
    const int topIndex = top ? IndexOf(top) : -1;
    bool reverse = false;
    // With windows A, B, C at indices 0, 1, 2 and C on top, going to A gives 0 <= 2 and plays
    // reversed; going from A to C plays forward. The same window counts as backward, so it hides
    // and shows again.
    if (top && n <= topIndex) {
        reverse = true;
        HideWnd(top, isAnimatedHide, true);
    } else if (top) {
        HideWnd(top, isAnimatedHide, false);
    }
    ShowWnd(wnd, isAnimatedShow, reverse, showShadow);
}

// ---- per-frame step ----

void vhWindowManager::Update() {
    // Together mode works both queues every frame. Otherwise one queue must be empty before the
    // other moves: the show queue first with isShowThenHide, else the hide queue.
    if (isShowHideTogether) {
        HandleToShowList();
        HandleToHideList();
        if (hideshadow) {
            InstantShadowRule();
        } else {
            BackdropShadowRule();
        }
        return;
    }
    if (isShowThenHide) {
        if (!toShowWndList.empty()) {
            HandleToShowList();
        } else {
            HandleToHideList();
        }
    } else if (!toHideWndList.empty()) {
        HandleToHideList();
    } else {
        HandleToShowList();
    }
    FadeShadowRule();
}

void vhWindowManager::Pass(WindowList& list, const std::function<bool(vhWindow&)>& visit) {
    if (list.empty()) return;
    // A window's Show or Hide may queue requests of its own; the pass works on the entries it
    // started with and removes its finished ones by identity afterwards.
    const std::size_t count = isGroupAnimation ? list.size() : 1;
    const WindowList pass(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
    WindowList finished;
    for (const engine::Ref<vhWindow>& ref : pass) {
        vhWindow* wnd = ref.Get();
        // A window its scene destroyed is simply dropped.
        if (!wnd || visit(*wnd)) finished.push_back(ref);
    }
    for (const engine::Ref<vhWindow>& ref : finished) {
        const auto it = std::find(list.begin(), list.end(), ref);
        if (it != list.end()) list.erase(it);
    }
    std::erase_if(list, [](const engine::Ref<vhWindow>& w) { return !w; });
}

void vhWindowManager::HandleToShowList() {
    Pass(toShowWndList, [this](vhWindow& wnd) {
        // An entry is visited over several frames: the first starts the show, later ones wait
        // while it plays, and the one that finds it shown moves it to the shown list.
        if (wnd.IsShowed()) {
            showedWndList.emplace_back(&wnd);
            RecalculateLayers();
            return true;
        }
        if (!wnd.IsAnimatePlaying()) {
            // Must come before Show: a vhWindowCustomClip starts no clip on an inactive object.
            wnd.gameObject()->SetActive(true);
            wnd.Show();
            currentWindow = &wnd;
        }
        return false;
    });
}

void vhWindowManager::HandleToHideList() {
    Pass(toHideWndList, [this](vhWindow& wnd) {
        if (wnd.IsHidden()) {
            wnd.gameObject()->SetActive(false);
            // Subtracting the negative offset moves the next free depth back, for example from 870
            // to 880.
            currWindowLayer -= offWindowLayer;
            RecalculateLayers();
            return true;
        }
        // A window taken over from the show queue may still be playing its show; Hide waits until
        // that has ended.
        if (!wnd.IsAnimatePlaying()) wnd.Hide();
        return false;
    });
}

// Closes the gap a hidden window leaves: with windows at 900, 890 and 880, losing the first moves
// the other two to 900 and 890.
void vhWindowManager::RecalculateLayers() {
    float layer = windowLayer;
    for (const engine::Ref<vhWindow>& ref : showedWndList) {
        if (vhWindow* wnd = ref.Get()) wnd->SetLayer(layer);
        layer += offWindowLayer;
    }
}

// ---- shadow ----

void vhWindowManager::OnDisable() {
    // The fades stop with the object; a fade-out cut short must not block the next one.
    isHidinfStarted = false;
}

void vhWindowManager::InstantShadowRule() {
    engine::GameObject* shade = shadow.Get();
    if (!shade) return;
    if (shade->layer() != kInterfaceLayer) {
        shade->SetLayer(kInterfaceLayer);
        const engine::Vector3 p = shade->transform()->localPosition();
        shade->transform()->SetLocalPosition({p.x, p.y, 0.0f});
    }
    if (isNeedToHideShadow()) {
        shade->SetActive(false);
        // The shadow is already invisible; the fade, which runs on the manager, brings its alpha
        // down so that the next fade-in starts from the minimum.
        StartShadowFadeOut();
    }
}

// Leaves the shadow active and its alpha untouched; only its depth and render layer change while
// the last window hides.
void vhWindowManager::BackdropShadowRule() {
    engine::GameObject* shade = shadow.Get();
    if (!shade || !isNeedToHideShadow()) return;
    engine::Transform* t = shade->transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y, 67.0f});
    if (shade->layer() != kDefaultLayer) shade->SetLayer(kDefaultLayer);
}

void vhWindowManager::FadeShadowRule() {
    // Holds on every frame of the last window's hide; isHidinfStarted keeps this from starting a
    // second fade beside the first.
    if (shadow && isNeedToHideShadow()) StartShadowFadeOut();
}

bool vhWindowManager::FetchShadowColor() {
    engine::GameObject* shade = shadow.Get();
    shadowSprite = shade ? shade->GetComponent<toolkit::Sprite>() : nullptr;
    if (!shadowSprite) return false;
    // Fades start from the colour the sprite has now, so one that interrupts another goes on
    // without a jump.
    currShadowColor = shadowSprite->color();
    return true;
}

void vhWindowManager::ApplyShadowAlpha(float alpha) {
    currShadowColor.a = alpha;
    if (toolkit::Sprite* sprite = shadowSprite.Get()) sprite->SetColor(currShadowColor);
}

void vhWindowManager::StartShadowFadeIn() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // Two fade-ins at once would both raise the alpha and double the speed.
    StopRoutine(fadeIn_);
    fadeIn_ = StartRoutine(ShadowFadeIn());
}

void vhWindowManager::StartShadowFadeOut() {
    // One fade-out at a time: a second request ends at once and must not take the handle of
    // the running one.
    if (isHidinfStarted || !gameObject() || !gameObject()->activeInHierarchy()) return;
    fadeOut_ = StartRoutine(ShadowFadeOut());
}

engine::Routine vhWindowManager::ShadowFadeIn() {
    if (engine::GameObject* shade = shadow.Get()) shade->SetActive(true);
    StopRoutine(fadeOut_);
    // The stopped fade-out never reaches the line that clears its flag, and a flag left set would
    // block later fade-outs.
    isHidinfStarted = false;
    if (!FetchShadowColor()) co_return;
    // The exact comparison ends because std::min lands on maxShadowAlpha itself. At speed 2 the
    // way from 0 to 0.4 takes about 0.2 s; a sprite that starts at alpha 1 drops to 0.4 in one
    // step.
    while (currShadowColor.a != maxShadowAlpha) {
        ApplyShadowAlpha(std::min(currShadowColor.a + shadowEffectSpeed * engine::Time::deltaTime(),
                                  maxShadowAlpha));
        co_await engine::NextFrame();
    }
}

engine::Routine vhWindowManager::ShadowFadeOut() {
    isHidinfStarted = true;
    StopRoutine(fadeIn_);
    // Without a sprite there is nothing to fade: the shadow goes at once.
    const bool hasSprite = FetchShadowColor();
    while (hasSprite && currShadowColor.a != minShadowAlpha) {
        ApplyShadowAlpha(std::max(currShadowColor.a - shadowEffectSpeed * engine::Time::deltaTime(),
                                  minShadowAlpha));
        co_await engine::NextFrame();
    }
    // Deactivated only after the fade, which also lets ShowWnd start a fade-in again, as it does
    // so only for an inactive shadow.
    if (engine::GameObject* shade = shadow.Get()) shade->SetActive(false);
    isHidinfStarted = false;
}

// ---- the scene's managers ----

vhWindowManager* vhSingleWindowManager::GetWndManager() {
    vhSingleWindowManager* single = I();
    return single ? single->wndManager.Get() : nullptr;
}

void vhSingleWindowManager::DoAwake() {
    // A manager set in the scene is kept, together with its own name; only an added one is named
    // after this object.
    if (wndManager) return;
    engine::GameObject* go = gameObject();
    if (!go) return;
    wndManager = go->AddComponent<vhWindowManager>();
    if (wndManager) wndManager->managerName = go->name();
}

vhWindowManager* vhMultiWindowManager::GetWndManager(std::string_view name) {
    vhMultiWindowManager* multi = I();
    if (!multi) return nullptr;
    const auto it = multi->allManagers.find(name);
    return it == multi->allManagers.end() ? nullptr : it->second.Get();
}

void vhMultiWindowManager::DoAwake() {
    for (const engine::Ref<vhWindowManager>& ref : managers) {
        vhWindowManager* manager = ref.Get();
        if (!manager) continue;
        if (manager->managerName.empty() && manager->gameObject()) {
            manager->managerName = manager->gameObject()->name();
        }
        // The first manager of a name stays registered, since emplace does not replace an existing
        // entry; RegisterWindows does the opposite for windows.
        allManagers.emplace(manager->managerName, ref);
    }
}

}  // namespace game
