// Touch items and the input manager that feeds them.
//
// The manager hit-tests every touch against the colliders through the cameras, the deepest camera
// first and the nearest collider first; the touch item on the collider's object (or the nearest
// one above it) gets the touch. A collider without an item, or with a disabled one, takes the
// touch and passes it to nothing, so a blocker in front stops taps.
//
// What an item hears, for the touch that went down on it:
//   down        the touch went down on it, or came back over it while held
//   up          it stopped being pressed: the touch moved off it or ended
//   click       the touch ended over it
//   release     the touch that went down on it ended, wherever it was
//   hover over / hover out: the mouse came over it or left it while no touch was held
// An ending over the item raises up, click, release in that order.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace toolkit {

class TouchItem : public engine::Behaviour {
public:
    engine::Event<> OnDown;
    engine::Event<> OnUp;
    engine::Event<> OnClick;
    engine::Event<> OnRelease;
    engine::Event<> OnHoverOver;
    engine::Event<> OnHoverOut;
    // The same, handing over the item.
    engine::Event<TouchItem*> OnDownItem;
    engine::Event<TouchItem*> OnUpItem;
    engine::Event<TouchItem*> OnClickItem;
    engine::Event<TouchItem*> OnReleaseItem;
    engine::Event<TouchItem*> OnHoverOverItem;
    engine::Event<TouchItem*> OnHoverOutItem;

    bool IsPressed() const { return pressed_; }
    bool IsHoverOver() const { return hover_; }
    // Where the touch that holds the item is (screen pixels), and the camera the item was hit
    // through (null when none holds it).
    engine::Vector2 TouchPosition() const { return touchPosition_; }
    engine::Camera* TouchCamera() const { return camera_.Get(); }

    // A tap as a player makes it, without a touch: down, up, click, release.
    void SimulateClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class InputManager;
    void Press(engine::Vector2 at, engine::Camera* camera);
    void Unpress();
    void Click();
    void Release();
    void HoverOver();
    void HoverOut();

    bool pressed_ = false;
    bool hover_ = false;
    engine::Vector2 touchPosition_;
    engine::Ref<engine::Camera> camera_;
};

class InputManager : public engine::Behaviour {
public:
    // The manager of the running scene, made when first asked for; null without an engine.
    static InputManager* I();
    // The manager when one exists, else null (nothing is made).
    static InputManager* Instance();

    // The item under a screen point, the camera it was found through and whether any collider
    // was hit at all; what a touch beginning there would press.
    struct Hit {
        TouchItem* item = nullptr;
        engine::Camera* camera = nullptr;
        bool anyCollider = false;
    };
    static Hit HitTest(engine::Vector2 screenPoint);

    // Lets go of the item a touch pressed without clicking it: the item hears up and release.
    // For a touch that something else has taken over (the map camera's drag).
    void CancelTouch(int fingerId);

    // Every touch that begins, with the item it pressed (null: nothing). Switched off, none.
    engine::Event<TouchItem*> OnAnyPress;

protected:
    void Awake() override;
    void Update() override;
    // Switched off, the touches in progress are dropped: their items hear up (when pressed) and
    // release, but no click.
    void OnDisable() override;

private:
    struct Press {
        int fingerId = 0;
        engine::Ref<TouchItem> item;
        bool over = false;
    };
    void Drop(Press& press);
    void UpdateHover();

    std::vector<Press> presses_;
    engine::Ref<TouchItem> hover_;
};

}  // namespace toolkit
