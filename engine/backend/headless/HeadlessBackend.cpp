#include "engine/backend/headless/HeadlessBackend.h"

#include <algorithm>

namespace engine {

void HeadlessBackend::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::Touch;
    e.fingerId = fingerId;
    e.phase = phase;
    e.position = position;
    pending_.push_back(std::move(e));
}

void HeadlessBackend::TouchDown(Vector2 p, int id) {
    InjectTouch(id, TouchPhase::Began, p);
}
void HeadlessBackend::TouchMove(Vector2 p, int id) {
    InjectTouch(id, TouchPhase::Moved, p);
}
void HeadlessBackend::TouchUp(Vector2 p, int id) {
    InjectTouch(id, TouchPhase::Ended, p);
}

void HeadlessBackend::Tap(Vector2 p, int id) {
    TouchDown(p, id);
    TouchUp(p, id);
}

void HeadlessBackend::InjectKey(Key key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    pending_.push_back(std::move(e));
}

void HeadlessBackend::PressKey(Key key) {
    InjectKey(key, true);
    InjectKey(key, false);
}

void HeadlessBackend::InjectText(std::string text) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::move(text);
    pending_.push_back(std::move(e));
}

void HeadlessBackend::InjectScroll(float steps) {
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.scroll = steps;
    pending_.push_back(std::move(e));
}

void HeadlessBackend::RequestQuit() {
    InputEvent e;
    e.type = InputEvent::Type::Quit;
    pending_.push_back(std::move(e));
}

double HeadlessBackend::BeginFrame() {
    realTime_ += frameTime_;
    return frameTime_;
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& events) {
    for (auto& e : pending_) events.push_back(std::move(e));
    pending_.clear();
}

void HeadlessBackend::Present(const DrawList& list) {
    lastDrawList_ = list;
    ++presentCount_;
}

TextMetrics HeadlessBackend::MeasureText(std::string_view, float size,
                                         std::string_view text) const {
    int lines = 1;
    int widest = 0;
    int current = 0;
    for (const char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // Count code points, not bytes: continuation bytes of UTF-8 add nothing.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++current;
        widest = std::max(widest, current);
    }
    TextMetrics m;
    m.lineHeight = size;
    m.width = static_cast<float>(widest) * size * kAdvance;
    m.height = static_cast<float>(lines) * size;
    return m;
}

int HeadlessBackend::PlaySound(const SoundRequest& request) {
    played_.push_back(request);
    return ++nextSoundId_;
}

}  // namespace engine
