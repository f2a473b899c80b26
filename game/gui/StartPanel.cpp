/*
 * Fills the goal window whenever its object is enabled, and gets the level under way on OK.
 * OnEnable writes the title, text and picture for the current level, then the goal rows, then
 * passes the starting items to the player and the inventory. The goals and items are read from
 * TaskManager; without one the rows stay hidden and nothing is handed over. OK hides the window,
 * shows the game panel and starts the timer.
 */
#include "game/gui/StartPanel.h"

#include <cstdio>
#include <string>

#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/ResourcesAmount.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/gui/TimerPanel.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/TaskManager.h"

namespace game {

// The first bound is exclusive and the others inclusive: level 13 still gives sp_world01, 14 and
// 25 give sp_world02, 26 gives sp_world03, and 50 upwards gives sp_world05.
const char* StartPanel::WorldPicture(int level) {
    if (level < 14) return "sp_world01";
    if (level <= 25) return "sp_world02";
    if (level <= 37) return "sp_world03";
    if (level <= 49) return "sp_world04";
    return "sp_world05";
}

void StartPanel::OnEnable() {
    const int level = Player::I().CurrentLevel();
    if (toolkit::TextMesh* title = textTitle.Get()) {
        title->SetText(LocalizedFormat("goal_txt_header", level));
    }
    if (toolkit::TextMesh* text = startLevelText.Get()) {
        char key[32];
        // The number is padded to two digits: level 7 looks up "start_txt_level07", level 12
        // "start_txt_level12". Even the longest int leaves room in the 32 bytes.
        std::snprintf(key, sizeof key, "start_txt_level%02d", level);
        text->SetText(LocalizationManager::GetLocalizedString(key));
    }
    if (toolkit::Sprite* picture = startPictureSprite.Get()) {
        picture->SetSprite(startPicturesAtlas, WorldPicture(level));
    }
    FillGoals();
    HandOverStartingItems();
    // The hint is drawn only while the level hides an artefact not yet found.
    if (engine::GameObject* hint = artefactInfoLabel.Get()) {
        engine::Transform* text =
            hint->transform()->childCount() > 1 ? hint->transform()->GetChild(1) : nullptr;
        const auto* artefacts = engine::FindObjectOfType<ArtefactsManager>();
        if (text) text->gameObject()->SetActive(artefacts && artefacts->IsArtefactEnabled());
    }
}

void StartPanel::FillGoals() {
    const TaskManager* taskManager = TaskManager::Inited() ? TaskManager::I() : nullptr;
    for (i = 0; i < kGoalSlots; ++i) {
        toolkit::TextMesh* row = tasks[static_cast<std::size_t>(i)].Get();
        if (!row) continue;
        engine::Transform* rowObject = row->transform()->parent();
        // Hidden before anything is checked, so a slot without a goal, or a missing task manager,
        // leaves no row from an earlier opening on view.
        if (rowObject) rowObject->gameObject()->SetActive(false);
        if (!taskManager) continue;
        const int type = taskManager->taskType[static_cast<std::size_t>(i)];
        if (type == static_cast<int>(TaskType::NONE)) continue;
        const std::string goal =
            LocalizationManager::GetLocalizedString(GameConsts::TaskToString(type));
        row->SetText("^c620F" + goal + "^c00DF (" +
                     std::to_string(taskManager->taskAmount[static_cast<std::size_t>(i)]) + ")");
        row->Commit();
        if (rowObject) rowObject->gameObject()->SetActive(true);
    }
}

void StartPanel::HandOverStartingItems() {
    if (!TaskManager::Inited()) return;
    const TaskManager* taskManager = TaskManager::I();
    ResourcesAmount items;
    // The two lists run in parallel: uniqAmount is read at the index of uniqResType, so it must be
    // at least as long.
    for (std::size_t k = 0; k < taskManager->uniqResType.size(); ++k) {
        // Inventory item N is resource slot 27 + N.
        const int slot = taskManager->uniqResType[k] - 1 + kFirstInventorySlot;
        // The item number comes from the level file: one that names no slot adds nothing.
        if (slot < 0 || slot >= kResourceSlots) continue;
        items.AddToSlot(slot, taskManager->uniqAmount[k]);
    }
    Player& player = Player::I();
    // The stock comes first, because the inventory is then filled from player.resourcesHave and
    // would otherwise miss the new items.
    player.AddResources(items, engine::Vector3{});
    if (InventoryResourcesManager* inventory = InventoryResourcesManager::Find()) {
        inventory->SelectResourcesToInventory(player.resourcesHave);
    }
}

void StartPanel::OnButtonOk_Click(toolkit::TouchItem*) {
    // A second tap while the window goes would set the level going twice.
    if (!IsShowed() || !GameGUIManager::Inited()) return;
    GameGUIManager* gui = GameGUIManager::I();
    vhWindowManager* windows = gui->windowManager.Get();
    // Set before HideWnd, so that the flag is already in place when the hide begins.
    if (windows && Player::I().DialogEnabled()) windows->hideshadow = false;
    if (windows) windows->HideWnd(this, true, false);
    gui->ShowGamePanel();
    if (TimerPanel::Inited()) {
        TimerPanel* timer = TimerPanel::I();
        // TimerStep takes no star until this flag is set, even if a limit has passed. The routine
        // started next ends at once when the selected player's complexity is 0.
        timer->_levelstart = true;
        timer->StartRoutine(timer->IE_UpdateTimer());
    }
}

}  // namespace game
