// The information popup of a long press and its manager: the object's name, what its next action
// costs (coloured by whether the stock covers it) and the first kind it gives, chosen by the
// object's kind and state.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/gui/GameIconView.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class BaseMapObject;

class InfoPanel : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> textTitle;
    engine::Ref<toolkit::TextMesh> textNeed;
    engine::Ref<toolkit::TextMesh> textGive;
    engine::Ref<engine::GameObject> needGroup;
    engine::Ref<engine::GameObject> giveGroup;
    std::vector<engine::Ref<GameIconView>> needIcons;
    std::vector<engine::Ref<toolkit::TextMesh>> needValues;
    engine::Ref<GameIconView> giveIcons;
    engine::Ref<toolkit::TextMesh> giveValues;
    engine::Color enoughColor{0.1f, 0.45f, 0.1f, 1.0f};
    engine::Color notEnoughColor{0.75f, 0.1f, 0.1f, 1.0f};
    engine::Ref<engine::Transform> TopPanelLine;
    std::string titleLabel;
    std::string needLabel;
    std::string giveLabel;
    ResourcesAmount need;
    ResourcesAmount give;
    bool resourcesChangedEventHandlerAssigned = false;
    float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
    float padding = 1.0f;
    engine::Ref<toolkit::SlicedSprite> background;
    // Switches off keeping the popup inside the camera's borders.
    bool coolpanel = false;

    void Show(const std::string& titleLabel, const std::string& needLabel,
              const std::string& giveLabel, const ResourcesAmount& need,
              const ResourcesAmount& give);
    void Hide();
    void UpdatePanel(const ResourcesAmount& ra);
    // The kinds the cost row lists, in the order shown.
    const std::vector<int>& resIndexes() const { return resIndexes_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadBorders();
    std::vector<int> resIndexes_;
};

// What an information popup is chosen by: the object's kind and the state fields its class
// carries. Classes read by the manager fill their own; classes of later work add a reader.
struct InfoState {
    bool isDestroyed = false;       // farms, lanterns, wells
    bool isRestored = false;        // dead tree, altar, alchemy lab
    bool isRestore = false;         // landmarks, cableways, magic trees
    bool isActivated = false;       // portals
    bool isComplited = false;       // quest objects
    bool isMechanismEmpty = false;  // wells
    bool isBroken = false;          // production buildings
    bool workerDiseased = false;    // houses
    int state = 0;                  // the class's own stage number (trees, quests, chests)
    ObjectType objToBuild = ObjectType::Obj_None;  // building places
    ObjectType creator = ObjectType::Obj_None;     // piles left by a producer
    bool insideChest = false;                      // a pile lying in a chest
    ResourcesAmount chestHolds;                    // what that chest holds
};

class InfoPanelManager : public vhLocalSingletonBehaviour<InfoPanelManager> {
public:
    enum class PanelKind { None, Build, House, Production, Upgrade, Gives, Needs };
    // Fills what it knows of the object's class; false when the object is not of its class.
    using StateReader = bool (*)(const BaseMapObject& obj, InfoState& state);

    engine::Ref<engine::Transform> panelsContainer;
    // Element k - 1 is laid out for k cost kinds.
    std::vector<engine::Ref<InfoPanel>> panels;
    engine::Ref<InfoPanel> currShowedPanel;
    engine::Vector3 panelOffset{0.0f, 150.0f, 0.0f};
    ActionType objAction = ActionType::Act_None;
    ResourcesAmount resNeed;
    ResourcesAmount resGive;
    // The object last asked about, and how often one was.
    engine::Ref<BaseMapObject> shownFor;
    int showCount = 0;

    void ShowInfoPanel(BaseMapObject* obj);
    void HideInfoPanel();

    // The popup the kind in that state gets.
    static PanelKind PanelFor(ObjectType type, const InfoState& state);
    // The state fields of the object, read by the class readers.
    static InfoState StateOf(const BaseMapObject& obj);
    static void AddStateReader(StateReader reader);
    // Title key of a build popup for what a place builds; empty when that building has none.
    static std::string BuildTitle(ObjectType building);

private:
    void Fill(BaseMapObject* obj, const InfoState& state, const std::string& title,
              const std::string& needLabel, const std::string& giveLabel);
};

}  // namespace game
