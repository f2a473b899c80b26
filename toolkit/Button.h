// Buttons on a touch item: one that shows its pressed look while held, and a toggle that flips
// between on and off at each click.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "toolkit/TouchItem.h"

namespace toolkit {

// Shows upStateObject while its item is not pressed and downStateObject while it is, and scales
// scaleTarget by pressedScale while pressed. The item is the one on the same object (added when
// missing).
class Button : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> upStateObject;
    engine::Ref<engine::GameObject> downStateObject;
    engine::Ref<engine::Transform> scaleTarget;
    engine::Vector3 pressedScale{1.0f, 1.0f, 1.0f};

    TouchItem* item() const { return item_.Get(); }
    bool IsDown() const { return down_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Down() { Apply(true); }
    void Up() { Apply(false); }
    void Apply(bool down);

    engine::Ref<TouchItem> item_;
    engine::Vector3 restScale_{1.0f, 1.0f, 1.0f};
    bool down_ = false;
};

// A click on its item flips it; onStateObject shows while on, offStateObject while off.
class ToggleButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> onStateObject;
    engine::Ref<engine::GameObject> offStateObject;

    bool IsOn() const { return on_; }
    // Raises OnToggle when the state changes.
    void SetIsOn(bool on);
    engine::Event<ToggleButton*> OnToggle;

    TouchItem* item() const { return item_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked() { SetIsOn(!on_); }
    void Show();

    engine::Ref<TouchItem> item_;
    bool on_ = false;
};

// The touch item on the object, added when it has none.
TouchItem* ItemOn(engine::GameObject* go);

}  // namespace toolkit
