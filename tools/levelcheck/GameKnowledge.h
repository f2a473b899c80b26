// What the level checker learns from the game itself: which template the object registry picks
// for a kind, whether the task manager counts a task, and the data folder's settings (the hard
// difficulty's allowance, trophies). Both managers belong to the active scene, so a running
// engine (a headless one will do) must exist while the answers are asked.
#pragma once

#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "game/data/ProjectSettings.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/templates/Templates.h"
#include "tools/levelcheck/LevelCheck.h"

namespace levelcheck {

inline Knowledge GameKnowledge() {
    game::RegisterTemplates();
    Knowledge know;
    // A kind without a template of its own gets the registry's fallback object, which has no
    // look and no work points.
    know.hasTemplate = [](game::ObjectType type) {
        game::ObjectsManager* registry = game::ObjectsManager::I();
        if (!registry) return true;
        const std::string name = registry->GetPrefab(type);
        return name != registry->prefab_baseObject && engine::Templates::IsRegistered(name);
    };
    // What the task manager makes of a level with this one task: the slot's resource or object.
    const auto mapping = [](game::TaskType task, bool& mapped) -> std::optional<game::ObjectType> {
        game::TaskManager* tasks = game::TaskManager::I();
        mapped = true;
        if (!tasks) return std::nullopt;
        engine::LogCapture quiet;  // an unmapped task is an error line of the task manager's
        tasks->ClearAll();
        tasks->LoadData({}, {}, {game::LDTask{static_cast<int>(task), 1}}, {});
        mapped = tasks->resoursesIndexes.contains(0) || tasks->objectsIndexes.contains(0);
        std::optional<game::ObjectType> object;
        if (tasks->objectsIndexes.contains(0)) object = tasks->objectsIndexes.at(0);
        tasks->ClearAll();
        return object;
    };
    know.taskHasMapping = [mapping](game::TaskType task) {
        bool mapped = true;
        mapping(task, mapped);
        return mapped;
    };
    know.taskObject = [mapping](game::TaskType task) {
        bool mapped = true;
        return mapping(task, mapped);
    };
    // Read into an instance of its own: the game's settings object stays untouched.
    game::ProjectSettings settings;
    if (const auto text = engine::Files::ReadAll(
            engine::Paths::DataFolder() / std::string(game::ProjectSettings::settingsFile))) {
        settings.ApplySettingsText(*text);
    }
    know.hardDelta = settings.complexityHardDelta;
    know.trophies = settings.isTrophiesEnabled;
    return know;
}

}  // namespace levelcheck
