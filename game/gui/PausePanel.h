// The pause window "PausePanel": the game stands still while it is open; it continues, or leads
// to the settings, or behind a confirmation restarts the level or leaves for the map or the menu.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/TouchItem.h"

namespace game {

class PausePanel : public vhWindowCustomClip {
public:
    // A tap blocker of its own, active while this window or the settings from it are open.
    engine::Ref<engine::GameObject> _uiBlocker;

    void OnButtonContinue_Click(toolkit::TouchItem* item);
    void OnButtonRestart_Click(toolkit::TouchItem* item);
    void OnButtonSettings_Clicked(toolkit::TouchItem* item);
    void OnButtonMap_Clicked(toolkit::TouchItem* item);
    void OnButtonMenu_Clicked(toolkit::TouchItem* item);
    // The trophies and the artefacts of the profile; their windows lead back here.
    void OnButtonTrophies_Clicked(toolkit::TouchItem* item);
    void OnButtonArtefacts_Clicked(toolkit::TouchItem* item);

    void OnRestartConfirmYes_Clicked();
    void OnMapConfirmYes_Clicked();
    void OnMenupConfirmYes_Clicked();
    void OnConfirmNo_Clicked();

protected:
    void OnEnable() override;

private:
    void Confirm(const char* titleKey, const char* bodyKey, void (PausePanel::*onYes)());
    void HideSelf();
};

}  // namespace game
