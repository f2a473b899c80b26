// The rectangle an interface is laid out in, in pixels. Nothing sizes it by itself: the scene
// keeps it at the screen's size (or any other) and layouts read it.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

private:
    Vector2 size_;
};

}  // namespace engine
