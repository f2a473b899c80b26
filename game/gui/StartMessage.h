// The start message "StartMessage", the last window before play: closing it starts the game
// clock and the level's incident and artefact managers.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/TouchItem.h"

namespace game {

// Unlike the other windows it is placed active, its content switched off until it first shows,
// so that tools which play a level without its opening find it and call Dismiss.
class StartMessage : public vhWindowCustomClip {
public:
    engine::Ref<TimerPanel> m_TimerPanel;
    // What the message shows; off while the window has never shown.
    engine::Ref<engine::GameObject> content;
    // Set once the game has started.
    bool gamestart = false;

    void OnButtonOk_Click(toolkit::TouchItem* item);
    // Plays the level without its opening, as if the goal window's OK and this message's OK had
    // been pressed at once: for tools and tests that drive the level's rules.
    void Dismiss();

    void Show() override;
    // A hide without a clip raises no notification: the game starts here then.
    void Hide() override;

protected:
    void OnStartHide() override;

private:
    void StartGame();
    bool hideStarted_ = false;
};

}  // namespace game
