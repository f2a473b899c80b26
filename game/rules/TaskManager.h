// The running level's goals: each task slot counts one resource slot or one object type, from the
// stock, the level's object events and the special goals map objects report; when every slot is
// met the level is won.
#pragma once

#include <array>
#include <map>

#include "engine/Event.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"

namespace game {

class BaseObject;

class TaskManager : public vhLocalSingletonBehaviour<TaskManager> {
public:
    static constexpr int maxNumTasks = 6;
    static constexpr int maxNumUniqRes = 6;

    // Star time limits in seconds of level time; the getters take the hard-mode reduction off.
    int endConditionAmountTotal() const { return Limit(endConditionAmountTotal_); }
    void SetendConditionAmountTotal(int value) { endConditionAmountTotal_ = value; }
    int endCodtitionAmount03() const { return Limit(endCodtitionAmount03_); }
    void SetendCodtitionAmount03(int value) { endCodtitionAmount03_ = value; }
    int endCodtitionAmount02() const { return Limit(endCodtitionAmount02_); }
    void SetendCodtitionAmount02(int value) { endCodtitionAmount02_ = value; }
    int endCodtitionAmount01() const { return Limit(endCodtitionAmount01_); }
    void SetendCodtitionAmount01(int value) { endCodtitionAmount01_ = value; }
    // The 3-, 2- and 1-star limits as stored, before the hard-mode reduction.
    std::array<int, 3> StoredStarLimits() const {
        return {endCodtitionAmount03_, endCodtitionAmount02_, endCodtitionAmount01_};
    }

    std::array<int, maxNumTasks> taskType{};
    // The amount asked; 0 from the moment the slot is first found met.
    std::array<int, maxNumTasks> taskAmount{};
    std::array<int, maxNumTasks> taskHaveAmount{};
    std::array<int, maxNumUniqRes> uniqResType{};
    std::array<int, maxNumUniqRes> uniqAmount{};
    std::map<int, ResourceType> resoursesIndexes;
    std::map<int, ObjectType> objectsIndexes;
    int i = 0;

    engine::Event<> event_tasksCompleted;
    engine::Event<> event_taskChanged;

    void LoadData(const LDStartCondition& start_condition, const LDEndCondition& end_condition,
                  const std::vector<LDTask>& level_tasks,
                  const std::vector<LDUniqResType>& level_uniqresources);
    void ClearAll();
    // True when every slot is met; then raises event_tasksCompleted, once per level.
    bool CheckIfTasksCompleted();
    void TaskSpecial(ObjectType objType);
    void CheckTaskSpecial(BaseObject* ob);
    void CheckTaskSpecial(ObjectType objType);
    void Edt_ForceWin() { event_tasksCompleted.Raise(); }

    // Whether the level's completion was already announced.
    bool IsCompleted() const { return completed_; }

    void Handleevent_resourcesAmountChanged(const ResourcesAmount& amount);
    void Handleevent_afterObjectCreated(BaseObject* obj);
    void Handleevent_beforeObjectDestroyed(BaseObject* obj);

protected:
    void DoDestroy() override;

private:
    int Limit(int stored) const;
    void AddToDictionaries(int slot, int type);
    void CountObject(ObjectType type);
    void ScheduleCheck();
    void RaiseTaskChanged();
    void Subscribe();
    void Unsubscribe();

    int endConditionAmountTotal_ = 0;
    int endCodtitionAmount03_ = 0;
    int endCodtitionAmount02_ = 0;
    int endCodtitionAmount01_ = 0;
    bool subscribed_ = false;
    bool completed_ = false;
};

}  // namespace game
