#include "game/gui/GameGUIManagerStandIns.h"

#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"

namespace game {

void DialogsManager::ShowDialog() {
    ++showDialogCount;
    if (!GameGUIManager::Inited()) return;
    if (vhWindowManager* windows = GameGUIManager::I()->windowManager.Get()) {
        windows->ShowWnd("StartMessage", true, false, false);
    }
}

void FrameRecords::EarnAchievement(AchievementType type) {
    auto& marks = Player::I().achievements();
    const auto index = static_cast<std::size_t>(type);
    if (index >= marks.size() || marks[index] > 0) return;
    marks[index] = 1;
    achievementsEarned.push_back(type);
}

void FrameRecords::LevelCompleted(int level, int stars) {
    events.push_back("LevelCompleted " + std::to_string(level) + " " + std::to_string(stars));
}

void FrameRecords::Reset() {
    achievementsEarned.clear();
    events.clear();
}

}  // namespace game
