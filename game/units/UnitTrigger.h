// The trigger volume a healer or humorist carries: a circle around the figure that tells when it
// starts and stops overlapping the touch area of a map object (a house or a production building).
// The engine has no trigger callbacks of its own, so the volume looks each frame; when the figure
// goes out of play (home, gone) it leaves whatever it overlapped.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace game {

class BaseMapObject;

class UnitTrigger : public engine::Behaviour {
public:
    float radius = 40.0f;

    // Whether the figure's volume overlaps the object's touch area (an enabled box collider).
    bool Overlaps(const BaseMapObject& obj) const;
    const std::vector<engine::Ref<BaseMapObject>>& Overlapping() const { return overlapping_; }

protected:
    // The objects this volume reacts to.
    virtual bool Watches(const BaseMapObject& obj) const = 0;
    virtual void OnTriggerEnter(BaseMapObject* obj) = 0;
    virtual void OnTriggerExit(BaseMapObject* obj) = 0;
    // Every frame after the enters and exits.
    virtual void OnTriggerStay() {}

    void Update() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<BaseMapObject>> overlapping_;
};

}  // namespace game
