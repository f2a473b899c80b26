// The level's registry and factory of map objects: makes every object of the level file from the
// template of its kind, keeps the lists through which the other managers find houses, wells and
// paired objects, answers which houses reach an object, and applies the results of finished work.
// Every map object is a child of the manager's scene object.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/units/PathGraph.h"

namespace game {

class BaseObject;
class BaseMapObject;
class House;
class Unit;

class ObjectsManager : public vhLocalSingletonBehaviour<ObjectsManager> {
public:
    // Paths from houses to a target, in the order they were found.
    using HousePaths = std::vector<std::pair<PathInfo, engine::Ref<House>>>;
    using Levels = std::array<std::string, 3>;

    // ---- template names (a name nobody registered falls back to prefab_baseObject) ----
    std::string prefab_baseObject = "prefab_baseObject";
    std::string prefab_worker = "prefab_worker";
    std::string prefab_fireman = "prefab_fireman";
    std::string prefab_wizard = "prefab_wizard";
    std::string prefab_humorist = "prefab_humorist";
    std::string prefab_healer = "prefab_healer";
    Levels prefabs_houses{"prefabs_houses1", "prefabs_houses2", "prefabs_houses3"};
    Levels prefabs_wizardHouses{"prefabs_wizardHouses1", "prefabs_wizardHouses2",
                                "prefabs_wizardHouses3"};
    Levels prefabs_firemanHouses{"prefabs_firemanHouses1", "prefabs_firemanHouses2",
                                 "prefabs_firemanHouses3"};
    Levels prefabs_humoristHouses{"prefabs_humoristHouses1", "prefabs_humoristHouses2",
                                  "prefabs_humoristHouses3"};
    std::string prefab_hall = "prefab_hall";
    Levels prefabs_mills{"prefabs_mills1", "prefabs_mills2", "prefabs_mills3"};
    Levels prefabs_sawmills{"prefabs_sawmills1", "prefabs_sawmills2", "prefabs_sawmills3"};
    Levels prefabs_quarries{"prefabs_quarries1", "prefabs_quarries2", "prefabs_quarries3"};
    Levels prefabs_mines{"prefabs_mines1", "prefabs_mines2", "prefabs_mines3"};
    // Every other kind's template is named "prefab_" + its field name in the rule table
    // (prefab_obstacle, prefab_buildingArea, prefab_farm, ...); see GetPrefab.

    // ---- registered objects ----
    std::vector<engine::Ref<BaseObject>> objectsList;
    std::vector<engine::Ref<House>> housesList;
    std::vector<engine::Ref<BaseMapObject>> waterColumnsList;
    // Paired objects by their additionalInfo_2; the first of a number stays.
    std::map<int, engine::Ref<BaseMapObject>> beehivesList;
    std::map<int, engine::Ref<BaseMapObject>> beesList;
    std::map<int, engine::Ref<BaseMapObject>> magiclampList;
    std::map<int, engine::Ref<BaseMapObject>> ifritList;
    std::map<int, engine::Ref<BaseMapObject>> barnList;
    std::map<int, engine::Ref<BaseMapObject>> geeseList;
    bool QuestObjectContains = false;
    // Collection items unlocked on this level (written by the level controller).
    int idcollectionitem = 0;
    int findCollectItems = 0;
    std::vector<int> collectionItemList;
    bool showCollectItems = false;
    std::vector<engine::Ref<Unit>> firemans;
    std::vector<engine::Ref<BaseMapObject>> hallsList;

    void LoadData(std::vector<LDObject>& objects);
    void ClearAll();
    // The template name for a kind.
    std::string GetPrefab(ObjectType objType) const;
    // A new object of objType in the place of another, with its id and path point.
    BaseMapObject* CreateBuilding(BaseObject* insteadOf, ObjectType objType);
    BaseObject* GetObjectById(int id) const;
    // The id of a new product or chest loot: above every id the level's objects carry and every
    // id handed out before on this level, so a pile taken away never leaves its id to another.
    int NewProductId();
    // A pile a producer or a chest makes: from the registry's template for the kind, a child of
    // its maker at the place, with a new product id and the maker's path point; not yet
    // initialised or listed. Null (and an error in the log) when the template makes no object.
    BaseObject* SpawnProduct(ObjectType type, const engine::Vector3& at, BaseObject& maker);

    // houses null means housesList.
    HousePaths GetHousesWithPathesTo(BaseObject* target,
                                     const std::vector<engine::Ref<House>>* houses,
                                     bool ignoreObstacles);
    HousePaths GetPathesToPerformAction(BaseObject* objToWork,
                                        const std::vector<ResourceType>& neededHouseTypes,
                                        bool ignoreObstacles);
    // Whether the houses that reach the object could ever send these units (busy ones count).
    bool PathExists(BaseObject* objToWork, const ResourcesAmount& workersAmount);
    bool EnoughHealthWorkers(BaseObject* objToWork, const ResourcesAmount& workersAmount);
    ResourcesAmount NeedHealthWorkersList(BaseObject* objToWork,
                                          const ResourcesAmount& workersAmount);

    // Applies the result of a finished job to the level.
    void HandleWorkFinished(BaseMapObject* obj, ActionType action);
    void HandleWorkStarted(BaseMapObject*, ActionType) {}
    // A tap on the level's background.
    void OnBGColliderClicked();
    void DeInitHouses();

private:
    void Register(BaseObject* obj);
    BaseObject* Spawn(ObjectType type, const engine::Vector3& position,
                      engine::Transform* parent = nullptr);
    // Removes obj from objectsList.
    void Unlist(const BaseObject* obj);
    void UnlistHouse(const BaseObject* house);
    void BuildInPlace(BaseMapObject* place);
    void UpgradeBuilding(BaseMapObject* obj);
    void CountBuiltHouse(ObjectType type, bool saveOthers);
    // The build and upgrade jobs' results on the trees, tables and seasonal objects; false when
    // obj is none of them.
    bool GrowByBuild(BaseMapObject* obj);
    bool GrowByUpgrade(BaseMapObject* obj);
    // The build job's result on a landmark; false when obj is none.
    bool RestoreLandmark(BaseMapObject* obj);
    // The guardian paired with a restored landmark leaves: hidden, then removed half a second
    // later.
    template <class G>
    void SendOffGuardian(std::map<int, engine::Ref<BaseMapObject>>& list, int pair,
                         void (G::*hide)());

    int lastProductId_ = 0;
};

}  // namespace game
