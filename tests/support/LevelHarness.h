// Runs the level scene headless (the autoplayer's level session) in a fresh save folder, with
// reads of the stock, queue, units and tasks.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/GameGUIManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/House.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/Unit.h"
#include "support/LevelPrinting.h"
#include "support/TempDir.h"
#include "tools/autoplay/LevelSession.h"

namespace testsupport {

inline std::filesystem::path FixtureLevels() {
    return std::filesystem::path(GAME_FIXTURES_DIR) / "levels";
}

// The session's own save folder is a fresh temporary one, gone with the harness.
class LevelHarness : private TempDir, public autoplay::LevelSession {
public:
    explicit LevelHarness(std::filesystem::path dataFolder = FixtureLevels())
        : autoplay::LevelSession(dataFolder, TempDir::path()) {
        // The rules' play-throughs tap the map themselves; the tutorials' tests turn it on.
        game::Player::I().SelectedPlayerData().tutorialEnabled = false;
    }

    game::BaseMapObject* MapObject(int id) const {
        return dynamic_cast<game::BaseMapObject*>(Object(id));
    }

    static engine::Vector2 ScreenOf(const game::BaseObject& obj) {
        return engine::Camera::main()->WorldToScreenPoint(obj.transform()->position()).xy();
    }
    game::ResourcesAmount& Stock() const { return game::Player::I().resourcesHave; }
    game::ActionsQueueManager& Queue() const { return *game::ActionsQueueManager::I(); }
    game::TaskManager& Tasks() const { return *game::TaskManager::I(); }
    game::ActionPanelsManager& Panels() const { return *game::ActionPanelsManager::I(); }
    game::AudioManager& Audio() const { return *game::AudioManager::I(); }
    // The units out of their houses (at home they are switched off).
    std::vector<game::Unit*> Units() const { return engine::FindObjectsOfType<game::Unit>(); }
    // Every unit of the level's houses, at home or out.
    std::vector<game::Unit*> AllUnits() const {
        std::vector<game::Unit*> units;
        for (const auto& house : game::ObjectsManager::I()->housesList) {
            if (!house) continue;
            for (const auto& unit : house->workers) {
                if (unit) units.push_back(unit.Get());
            }
        }
        return units;
    }
    // Touch 0 held on the object for that many seconds, then lifted: a long press shows its
    // information popup while held. False when there is no such object.
    bool Press(int id) {
        game::BaseObject* obj = Object(id);
        if (!obj) return false;
        Engine().backend.TouchDown(ScreenOf(*obj));
        Step();
        return true;
    }
    bool Lift(int id) {
        game::BaseObject* obj = Object(id);
        if (!obj) return false;
        Engine().backend.TouchUp(ScreenOf(*obj));
        Step();
        return true;
    }
    // Taps the object and plays until no job waits or runs and wanted holds; whether that came
    // within maxSeconds (false too when there is no such object).
    bool TapAndWait(int id, const std::function<bool()>& wanted, double maxSeconds) {
        if (!Tap(id)) return false;
        return StepUntil([&] { return Idle() && wanted(); }, maxSeconds);
    }
    bool Idle() const { return Queue().actionsQueue.empty() && Queue().actionsInProgress.empty(); }
};

}  // namespace testsupport
