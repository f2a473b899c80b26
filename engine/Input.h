// This frame's touches and keys, as the backend delivered them.
//
// A touch lives from Began to Ended or Cancelled; frames in between without news of it show it
// as Stationary. One touch changes phase at most once per frame: a touch that begins and ends
// between two frames (a quick tap) shows Began in one frame and Ended in the next, so every tap
// is seen going down and coming up. Keys work the same way.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 deltaPosition;  // since the previous frame
};

enum class Key {
    Unknown,
    Escape,
    Return,
    Backspace,
    Tab,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Plus,
    Minus,
    Count
};

class Input {
public:
    static int touchCount();
    // Touches in the order they began. Out of range: an error in the log and an ended touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static bool GetKey(Key key);      // held
    static bool GetKeyDown(Key key);  // went down this frame
    static bool GetKeyUp(Key key);    // came up this frame
    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // Wheel or pinch steps this frame; positive zooms in.
    static float scrollDelta();
    // Where the mouse was last seen (screen pixels), and whether it was seen at all: touch
    // screens have no pointer between touches.
    static Vector2 mousePosition();
    static bool mousePresent();
};

}  // namespace engine
