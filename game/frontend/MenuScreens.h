// What the menu scenes (the main menu and the map) do alike: open the shared windows from their
// buttons, and fade their shade in and out with the bottom bar.
#pragma once

#include <functional>
#include "engine/Ref.h"
#include "engine/Routine.h"

#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"

namespace game::menu {

// Shows a window of the scene's manager over the scene; nothing without a manager.
void Show(vhWindowManager* windows, const char* window);
void OpenTrophies(vhWindowManager* windows);
void OpenArtefacts(vhWindowManager* windows);
void OpenSettings(vhWindowManager* windows);

// Asks in "ConfirmPanel" whether to delete the selected profile: Yes runs `yes`, No goes back to
// "PlayersPanel". Nothing while fewer than two profiles exist.
void AskToDeleteSelectedProfile(std::function<void()> yes);

// The scene's black shade at alpha; nothing without one.
void SetShade(toolkit::Sprite* shade, float alpha);
// The start of a fade either way: the shade shown at alpha and the bar's clip playing.
void StartFade(toolkit::Sprite* shade, vhClipAnimation* bar, float alpha, const char* clip);

// The scene's fades on the frame clock: in, from black to clear at 1.5 a second after a delay,
// the bar sliding in, the shade hidden at the end; out, from clear to black at 2 a second, the
// bar sliding out, the shade left black.
inline constexpr float kFadeInSpeed = 1.5f;
inline constexpr float kFadeOutSpeed = 2.0f;
engine::Routine FadeIn(engine::Ref<toolkit::Sprite> shade, engine::Ref<vhClipAnimation> bar,
                       float delay = 0.0f);
engine::Routine FadeOut(engine::Ref<toolkit::Sprite> shade, engine::Ref<vhClipAnimation> bar);

}  // namespace game::menu
