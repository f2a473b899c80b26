/*
 * Turns the touch item's events into a button state, and the state into one visible face. The
 * touch handlers go through Handle, while other code uses SetButtonState; both store the new state
 * and end in ApplyState, which works out faces and touch item from buttonState alone. The handlers
 * are added on enable and removed on disable through the same method.
 */
#include "game/gui/SpriteButton.h"

namespace game {

// Has no check for the disabled state, unlike Handle, so this is the way out of kDisabled.
void SpriteButton::SetButtonState(eButtonState state) {
    buttonState = state;
    ApplyState();
}

void SpriteButton::OnEnable() {
    Subscribe(true);
    ApplyState();
}

void SpriteButton::OnDisable() {
    Subscribe(false);
    ApplyState();
}

// One list of event and handler pairs serves both adding and removing, so what OnEnable hooks is
// what OnDisable unhooks. A new event needs one more line here.
void SpriteButton::Subscribe(bool add) {
    uiItem = GetComponent<toolkit::TouchItem>();
    toolkit::TouchItem* item = uiItem.Get();
    if (!item) return;
    // Release goes to the same handler as up.
    const auto hook = [this, add](engine::Event<>& event, void (SpriteButton::*fn)()) {
        if (add) {
            event.Add(this, fn);
        } else {
            event.Remove(this, fn);
        }
    };
    hook(item->OnHoverOver, &SpriteButton::HoverOver);
    hook(item->OnHoverOut, &SpriteButton::ToNormal);
    hook(item->OnDown, &SpriteButton::Down);
    hook(item->OnUp, &SpriteButton::ToNormal);
    hook(item->OnRelease, &SpriteButton::ToNormal);
    hook(item->OnClick, &SpriteButton::ToNormal);
}

void SpriteButton::Handle(eButtonState state) {
    if (buttonState == eButtonState::kDisabled) return;
    buttonState = state;
    ApplyState();
}

void SpriteButton::ApplyState() {
    uiItem = GetComponent<toolkit::TouchItem>();
    // Switched on first whatever the state, so leaving kDisabled needs no step of its own; the
    // disabled case switches it off again at the end.
    if (toolkit::TouchItem* item = uiItem.Get()) item->SetEnabled(true);
    // Any value other than hover, pressed and disabled shows the normal face.
    const auto show = [](const engine::Ref<toolkit::Sprite>& face, bool on) {
        if (toolkit::Sprite* s = face.Get()) s->SetEnabled(on);
    };
    show(buttonSpriteNormal, buttonState != eButtonState::kHoverOver &&
                                 buttonState != eButtonState::kPressed &&
                                 buttonState != eButtonState::kDisabled);
    show(buttonSpriteHover, buttonState == eButtonState::kHoverOver);
    show(buttonSpritePressed, buttonState == eButtonState::kPressed);
    show(buttonSpriteDisabled, buttonState == eButtonState::kDisabled);
    if (buttonState == eButtonState::kDisabled) {
        if (toolkit::TouchItem* item = uiItem.Get()) item->SetEnabled(false);
    }
}

}  // namespace game
