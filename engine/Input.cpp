/*
 * Turns the backend's input events into one snapshot per frame and answers the Input queries from
 * it. ReadInput drops the values that last a single frame, replays the events held over from the
 * previous call, then takes in the newly polled ones. ApplyTouch and ApplyKey refuse a second
 * phase change of the same touch or key within a frame, and refused events go to the deferred list
 * for the next call. The Input functions only read this state and return empty values while there
 * is no world.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {

namespace detail {

namespace {

// Values outside the enum, negative ones included, land in slot 0 (Key::Unknown), so the result
// stays below Key::Count.
std::size_t KeyIndex(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < static_cast<std::size_t>(Key::Count) ? i : 0;
}

// Applies one touch event, or returns false when the touch already changed phase this frame
// and the event must wait for the next one.
bool ApplyTouch(InputState& in, const InputEvent& e) {
    auto it = std::find_if(in.touches.begin(), in.touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    const std::size_t index = static_cast<std::size_t>(it - in.touches.begin());
    const bool known = it != in.touches.end();
    // touchChanges runs parallel to touches, so one index serves both.
    const TouchChange change = known ? in.touchChanges[index] : TouchChange::None;
    switch (e.phase) {
        case TouchPhase::Began:
            // A finger that ended this frame and comes down again waits here; by the next frame
            // its ended entry has been erased and the new touch starts clean.
            if (change != TouchChange::None) return false;
            if (known) {
                // A touch that began again without ending: start it afresh.
                *it = Touch{e.fingerId, TouchPhase::Began, e.position, {}};
                in.touchChanges[index] = TouchChange::Began;
            } else {
                in.touches.push_back(Touch{e.fingerId, TouchPhase::Began, e.position, {}});
                in.touchChanges.push_back(TouchChange::Began);
            }
            return true;
        case TouchPhase::Moved:
            if (!known) return true;  // news of a touch we never saw begin
            // A move right behind Began waits, so the touch shows Began for its whole first frame.
            if (change == TouchChange::Began || change == TouchChange::Ended) return false;
            // Moves within one frame add up.
            it->deltaPosition += e.position - it->position;
            // Moving the base along makes the steps sum up: (10,10) to (12,10) to (15,11) gives
            // (2,0) + (3,1) = (5,1).
            it->position = e.position;
            it->phase = TouchPhase::Moved;
            in.touchChanges[index] = TouchChange::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!known) return true;
            // An end may follow moves in the same frame and then replaces Moved.
            if (change == TouchChange::Began || change == TouchChange::Ended) return false;
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // The entry stays listed with its final position until the next ReadInput erases it.
            it->phase = e.phase;
            in.touchChanges[index] = TouchChange::Ended;
            return true;
        case TouchPhase::Stationary:
            return true;
    }
    return true;
}

bool ApplyKey(InputState& in, const InputEvent& e, bool down) {
    const std::size_t k = KeyIndex(e.key);
    // Must come before the repeat test: with down, up, down in one frame, the second down would
    // otherwise look like a repeat of the held key and be lost.
    if (in.keyChanged[k]) return false;
    if (down == in.held[k]) return true;  // repeats, or a release of a key never pressed
    in.held[k] = down;
    (down ? in.down : in.up)[k] = true;
    in.keyChanged[k] = true;
    return true;
}

}  // namespace

void World::ReadInput() {
    InputState& in = input;
    // Touches that ended last frame are gone; the others stand still until news arrives.
    for (std::size_t i = in.touches.size(); i-- > 0;) {
        const TouchPhase p = in.touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Cancelled) {
            // Going from the back leaves the indices still to visit unchanged, and erase keeps the
            // touches in the order they began.
            in.touches.erase(in.touches.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Touch& t : in.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Sized after the erasing, so entries line up with the surviving touches.
    in.touchChanges.assign(in.touches.size(), TouchChange::None);
    // held is not cleared: a key stays held across frames until its release is applied.
    in.down.fill(false);
    in.up.fill(false);
    in.keyChanged.fill(false);
    in.text.clear();
    in.scroll = 0.0f;

    in.scratch.clear();
    // Held-over events now lead scratch, so PollInput has to append behind them; deferred is empty
    // again, ready for this frame's refusals.
    std::swap(in.scratch, in.deferred);
    backend.PollInput(in.scratch);
    for (InputEvent& e : in.scratch) {
        bool applied = true;
        switch (e.type) {
            case InputEvent::Type::Touch:
                applied = ApplyTouch(in, e);
                break;
            case InputEvent::Type::KeyDown:
                applied = ApplyKey(in, e, true);
                break;
            case InputEvent::Type::KeyUp:
                applied = ApplyKey(in, e, false);
                break;
            case InputEvent::Type::Text:
                in.text += e.text;
                break;
            case InputEvent::Type::Scroll:
                in.scroll += e.scroll;
                break;
            case InputEvent::Type::Quit:
                Application::Quit();
                break;
            case InputEvent::Type::Pointer:
                in.pointer = e.position;
                in.pointerKnown = true;
                break;
            case InputEvent::Type::Focus:
                Application::SetFocused(e.focused);
                break;
        }
        // For a quick tap, Began is applied and Ended lands here. Refused events keep their order.
        if (!applied) in.deferred.push_back(std::move(e));
    }
}

}  // namespace detail

namespace {
// Null while there is no world; callers check before reading.
const detail::InputState* State() {
    const detail::World* w = detail::TryWorld();
    return w ? &w->input : nullptr;
}
}  // namespace

int Input::touchCount() {
    const auto* in = State();
    return in ? static_cast<int>(in->touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
    const auto* in = State();
    if (!in || index < 0 || index >= static_cast<int>(in->touches.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(touchCount()) + " touches)");
        Touch none;
        // A default Touch says Began, which a caller could take for a new touch.
        none.phase = TouchPhase::Ended;
        return none;
    }
    return in->touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // Static, so the returned reference outlives the call.
    static const std::vector<Touch> none;
    const auto* in = State();
    return in ? in->touches : none;
}

bool Input::GetKey(Key key) {
    const auto* in = State();
    return in && in->held[detail::KeyIndex(key)];
}
bool Input::GetKeyDown(Key key) {
    const auto* in = State();
    return in && in->down[detail::KeyIndex(key)];
}
bool Input::GetKeyUp(Key key) {
    const auto* in = State();
    return in && in->up[detail::KeyIndex(key)];
}

const std::string& Input::inputString() {
    static const std::string none;
    const auto* in = State();
    return in ? in->text : none;
}

Vector2 Input::mousePosition() {
    const auto* in = State();
    return in ? in->pointer : Vector2{};
}

bool Input::mousePresent() {
    const auto* in = State();
    return in && in->pointerKnown;
}

float Input::scrollDelta() {
    const auto* in = State();
    return in ? in->scroll : 0.0f;
}

}  // namespace engine
