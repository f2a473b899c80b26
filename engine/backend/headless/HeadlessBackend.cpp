/*
 * Stands in for a platform with plain containers. Injected input waits in pending_, in call order,
 * until PollInput hands it over, and the clock moves only in BeginFrame, by the set frame time.
 * Draws and sound calls are recorded, while playing_ and paused_ hold the current state of each
 * sound id.
 */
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

void HeadlessBackend::InjectFocus(bool focused) {
    InputEvent e;
    e.type = InputEvent::Type::Focus;
    e.focused = focused;
    pending_.push_back(std::move(e));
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

// Real time is simulated: three frames at 0.1 advance it by 0.3 however long they take to run.
double HeadlessBackend::BeginFrame() {
    realTime_ += frameTime_;
    return frameTime_;
}

// Appends behind what the caller already has; the clear drops the moved-from events so none is
// delivered twice.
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
    return FixedAdvanceMetrics(size, text, kAdvance);
}

// Ids start at 1, leaving 0 to mean that nothing plays. Any clip name is accepted, since there are
// no files to miss.
int HeadlessBackend::PlaySound(const SoundRequest& request) {
    played_.push_back(request);
    playing_.push_back(++nextSoundId_);
    return nextSoundId_;
}

// The call is recorded even for an id that is not playing. Clearing the pause as well keeps a
// stopped sound from reading as paused.
void HeadlessBackend::StopSound(int id) {
    stopped_.push_back(id);
    std::erase(playing_, id);
    std::erase(paused_, id);
}

bool HeadlessBackend::IsSoundPlaying(int id) const {
    return std::find(playing_.begin(), playing_.end(), id) != playing_.end();
}

// Records the request without checking that the id plays.
void HeadlessBackend::SetSoundVolume(int id, float volume) {
    volumes_.push_back({id, volume});
}

void HeadlessBackend::PauseSound(int id, bool paused) {
    // Removing first keeps an id in the list at most once, so one resume undoes repeated pauses. A
    // paused sound still counts as playing.
    std::erase(paused_, id);
    if (paused && IsSoundPlaying(id)) paused_.push_back(id);
}

bool HeadlessBackend::IsSoundPaused(int id) const {
    return std::find(paused_.begin(), paused_.end(), id) != paused_.end();
}

float HeadlessBackend::ClipLength(std::string_view clip, bool) {
    const auto it = lengths_.find(clip);
    return it == lengths_.end() ? 0.0f : it->second;
}

int HeadlessBackend::CreateRenderTexture(int width, int height) {
    renderTextures_.push_back({width, height});
    // The id is the index of the new entry, so the first texture gets 0.
    return static_cast<int>(renderTextures_.size()) - 1;
}

void HeadlessBackend::ReleaseRenderTexture(int id) {
    if (id >= 0 && id < static_cast<int>(renderTextures_.size())) {
        // Blanks the entry instead of erasing it, which would shift the ids of later textures. Ids
        // are therefore not reused.
        renderTextures_[static_cast<std::size_t>(id)] = {};
    }
}

void HeadlessBackend::MovePointer(Vector2 position) {
    InputEvent e;
    e.type = InputEvent::Type::Pointer;
    e.position = position;
    pending_.push_back(std::move(e));
}

}  // namespace engine
