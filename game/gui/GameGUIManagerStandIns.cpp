#include "game/gui/GameGUIManagerStandIns.h"

#include "game/gui/GameGUIManager.h"

namespace game {

void DialogsManager::ShowDialog() {
    ++showDialogCount;
    if (!GameGUIManager::Inited()) return;
    if (vhWindowManager* windows = GameGUIManager::I()->windowManager.Get()) {
        windows->ShowWnd("StartMessage", true, false, false);
    }
}

void ConfirmPanel::OnEnable() {
    if (toolkit::TextMesh* t = title.Get()) t->SetText(GUIPanelsParams::confirmTitle);
    if (toolkit::TextMesh* b = body.Get()) b->SetText(GUIPanelsParams::confirmBody);
}

void ConfirmPanel::OnButtonYes_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (GUIPanelsParams::OnConfirmYes) GUIPanelsParams::OnConfirmYes();
}

void ConfirmPanel::OnButtonNo_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (GUIPanelsParams::OnConfirmNo) GUIPanelsParams::OnConfirmNo();
}

void SettingsPanel::OnButtonBack_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (vhWindowManager* windows = vhSingleWindowManager::GetWndManager()) {
        windows->ChangeWndTo("PausePanel", true, true, true);
    }
}

}  // namespace game
