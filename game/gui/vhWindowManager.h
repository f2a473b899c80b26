// The window manager every scene's interface shows its dialogs through: windows by name, opened
// and closed on request, played in and out one after another or together, stacked in depth, with
// a dimming shadow faded in behind them. Requests only queue work; the per-frame step activates,
// shows, hides and deactivates the windows.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/gui/vhWindow.h"
#include "toolkit/Sprite.h"

namespace game {

class vhWindowManager : public engine::Behaviour {
public:
    // Render layers of the shadow: the interface's and the world's default.
    static constexpr int kInterfaceLayer = 5;
    static constexpr int kDefaultLayer = 0;

    // Scene settings, read when the manager is created (windows) or as they are used.
    std::string managerName;
    // Needs a sprite on its object to fade; absent, there is no shadow handling.
    engine::Ref<engine::GameObject> shadow;
    // The array index is the window's index, which ChangeWndTo compares.
    std::vector<engine::Ref<vhWindow>> windows;
    float windowLayer = 900.0f;
    float offWindowLayer = -10.0f;
    bool isShowThenHide = false;
    bool isShowHideTogether = false;
    bool isGroupAnimation = false;
    bool isNeedReverseAnims = false;
    // In the together mode: true removes the shadow at once with the last window, false leaves
    // it as a dim backdrop in the world layer.
    bool hideshadow = true;
    float minShadowAlpha = 0.0f;
    float maxShadowAlpha = 0.4f;
    float shadowEffectSpeed = 2.0f;

    // State.
    std::map<std::string, engine::Ref<vhWindow>, std::less<>> allWindows;
    std::unordered_map<std::uint64_t, int> allWindowsIndex;  // by the window's instance id
    float currWindowLayer = 900.0f;
    std::vector<engine::Ref<vhWindow>> toShowWndList;
    std::vector<engine::Ref<vhWindow>> toHideWndList;
    std::vector<engine::Ref<vhWindow>> showedWndList;  // bottom first
    engine::Ref<vhWindow> currentWindow;
    engine::Color currShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<toolkit::Sprite> shadowSprite;
    bool isHidinfStarted = false;

    // Only opening by an unknown name logs it.
    void ShowWnd(std::string_view wndName, bool isAnimated, bool isReverse, bool showShadow);
    void ShowWnd(vhWindow* wnd, bool isAnimated, bool isReverse, bool showShadow);
    void HideWnd(std::string_view wndName, bool isAnimated, bool isReverse);
    // Queues a shown window to hide, or takes a queued one off the show queue (one whose show has
    // begun hides once that show ends).
    void HideWnd(vhWindow* wnd, bool isAnimated, bool isReverse);
    void HideAll(bool isAnimated);
    // Replaces the top shown window; to the same or a lower index both transitions play
    // reversed (where reverse animations are allowed).
    void ChangeWndTo(std::string_view wndName, bool isAnimatedHide, bool isAnimatedShow,
                     bool showShadow);
    void ChangeWndTo(vhWindow* wnd, bool isAnimatedHide, bool isAnimatedShow, bool showShadow);

    bool isContainersEmpty() const;
    bool isNeedToHideShadow() const;
    bool isAnimatePlaying() const;

    const std::string& ManagerName() const { return managerName; }
    void SetManagerName(std::string name) { managerName = std::move(name); }
    vhWindow* CurrentWindow() const { return currentWindow.Get(); }
    // The registered window of that name, or null.
    vhWindow* FindWindow(std::string_view wndName) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void RegisterWindows();
    int IndexOf(const vhWindow* wnd) const;
    // A window of the show queue that is already on screen (its show under way or done).
    bool HasBegunShowing(const vhWindow& wnd) const;
    // One pass over a queue: visit returns true for an entry that has finished.
    void Pass(std::vector<engine::Ref<vhWindow>>& list,
              const std::function<bool(vhWindow&)>& visit);
    void HandleToShowList();
    void HandleToHideList();
    void RecalculateLayers();
    void InstantShadowRule();
    void BackdropShadowRule();
    void FadeShadowRule();
    void StartShadowFadeIn();
    void StartShadowFadeOut();
    engine::Routine ShadowFadeIn();
    engine::Routine ShadowFadeOut();
    // Stores the shadow's sprite and its colour; false when the shadow has no sprite.
    bool FetchShadowColor();
    void ApplyShadowAlpha(float alpha);

    engine::RoutineHandle fadeIn_;
    engine::RoutineHandle fadeOut_;
};

// The scene's one window manager, for windows that close themselves or switch to a sibling.
class vhSingleWindowManager : public vhLocalSingletonBehaviour<vhSingleWindowManager> {
public:
    // Scene-set; when left empty a manager is added to this object.
    engine::Ref<vhWindowManager> wndManager;

    static vhWindowManager* GetWndManager();
    void DoAwake() override;
};

// The scene's single window manager, for the windows that open each other.
namespace windows {
inline vhWindowManager* Manager() {
    return vhSingleWindowManager::GetWndManager();
}
// Changes to the named window with the usual animations.
inline void SwitchTo(const char* name) {
    if (vhWindowManager* w = Manager()) w->ChangeWndTo(name, true, true, true);
}
// Hides a window with its animation and without bringing the previous one back.
inline void Hide(vhWindow* window) {
    if (vhWindowManager* w = Manager()) w->HideWnd(window, true, false);
}
}  // namespace windows

// Several named window managers in one scene.
class vhMultiWindowManager : public vhLocalSingletonBehaviour<vhMultiWindowManager> {
public:
    std::vector<engine::Ref<vhWindowManager>> managers;
    std::map<std::string, engine::Ref<vhWindowManager>, std::less<>> allManagers;

    // Null (no message) for a name not registered.
    static vhWindowManager* GetWndManager(std::string_view name);
    void DoAwake() override;
};

}  // namespace game
