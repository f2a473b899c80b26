#include "game/gui/WorkPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void WorkPanel::UpdateFill(float fullTimeSec, float elapsedTimeSec) {
    toolkit::FilledSprite* fill = imageFill.Get();
    if (!fill) return;
    if (elapsedTimeSec <= 0.0f) {
        fill->SetFillValue(0.0f);
    } else {
        // A job of no length is done as soon as any time has passed.
        fill->SetFillValue(fullTimeSec > 0.0f ? elapsedTimeSec / fullTimeSec : 1.0f);
    }
}

float WorkPanel::Fill() const {
    const toolkit::FilledSprite* fill = imageFill.Get();
    return fill ? fill->fillValue() : 0.0f;
}

void WorkPanel::UpdateTimer(std::chrono::duration<double> t) {
    // The components of the span, as a clock shows them: whole minutes of the hour, whole
    // seconds of the minute.
    const long long total = static_cast<long long>(std::floor(std::max(t.count(), 0.0)));
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    engine::Log::Message(" " + std::to_string(minutes) + " " + std::to_string(seconds));
    // The clock rounds up to the next whole second, carried into the minutes, so 59.4 s reads
    // "01:00" rather than "00:60".
    const long long shown = total + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (shown / 60) % 60, shown % 60);
    if (toolkit::TextMesh* label = timerLabel.Get()) label->SetText(text);
}

void WorkPanel::Show() {
    gameObject()->SetActive(true);
}

void WorkPanel::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
