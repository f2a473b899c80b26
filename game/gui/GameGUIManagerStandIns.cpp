/*
 * Counts each request for the story dialog and, when the level's interface exists, opens the
 * StartMessage window instead.
 */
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

}  // namespace game
