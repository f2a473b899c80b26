// A button that shows one of four faces (normal, hover, pressed, disabled) by the state of the
// touch item on its object; disabled, it also switches the item off.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game {

class SpriteButton : public engine::Behaviour {
public:
    enum class eButtonState {
        kNormal = 0,
        kHoverOver = 1,
        kPressed = 2,
        kDisabled = 3,
        kNumStates = 4
    };

    engine::Ref<toolkit::Sprite> buttonSpriteNormal;
    engine::Ref<toolkit::Sprite> buttonSpriteHover;
    engine::Ref<toolkit::Sprite> buttonSpritePressed;
    // Optional: a disabled button without one shows no face.
    engine::Ref<toolkit::Sprite> buttonSpriteDisabled;
    // The item on this object, fetched again at every change.
    engine::Ref<toolkit::TouchItem> uiItem;

    eButtonState ButtonState() const { return buttonState; }
    // Applied at once.
    void SetButtonState(eButtonState state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HoverOver() { Handle(eButtonState::kHoverOver); }
    void Down() { Handle(eButtonState::kPressed); }
    void ToNormal() { Handle(eButtonState::kNormal); }
    // Touches change nothing while disabled.
    void Handle(eButtonState state);
    void ApplyState();
    void Subscribe(bool add);

    eButtonState buttonState = eButtonState::kNormal;
};

}  // namespace game
