// The trade halls: the market, the metal forge and the alchemy lab. Each holds one recipe read from
// its three level parameters (up to four inputs of one amount, one output); a take job on the hall
// pays the inputs and brings the output. A long press shows the trade panel with each amount
// coloured by whether the stock covers it. Halls blink their lights at random, and the alchemy lab
// of level 11 starts broken until a build job restores it.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/objects/BaseMapObject.h"

namespace toolkit {
class SlicedSprite;
class TextMesh;
}  // namespace toolkit

namespace game {

class GameIconView;

class Hall : public BaseBuilding {
public:
    static constexpr float MinTimeToToggleLight = 5.0f;  // game seconds
    static constexpr float MaxTimeToToggleLight = 15.0f;

    engine::Ref<toolkit::TextMesh> lbl_title;
    engine::Ref<GameIconView> icon_from;
    engine::Ref<GameIconView> icon_from2;
    engine::Ref<GameIconView> icon_from3;
    engine::Ref<GameIconView> icon_from4;
    engine::Ref<toolkit::TextMesh> lbl_from;
    engine::Ref<toolkit::TextMesh> lbl_from2;
    engine::Ref<toolkit::TextMesh> lbl_from3;
    engine::Ref<toolkit::TextMesh> lbl_from4;
    engine::Ref<GameIconView> icon_to;
    engine::Ref<toolkit::TextMesh> lbl_to;
    ResourcesAmount res_from;  // the recipe's inputs, rebuilt by every InitObj
    ResourcesAmount res_to;    // its output
    ResourceType type_from = ResourceType::Res_Food;
    ResourceType type_from2 = ResourceType::Res_Food;
    ResourceType type_from3 = ResourceType::Res_Food;
    ResourceType type_from4 = ResourceType::Res_Food;
    ResourceType type_to = ResourceType::Res_Food;
    engine::Ref<engine::GameObject> tradePanel;
    engine::Color enoughColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color notEnoughColor{1.0f, 0.2f, 0.2f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> lights;
    engine::Ref<engine::Transform> TopPanelLine;  // the lower edge of the screen's top bar
    engine::Ref<toolkit::SlicedSprite> backgroundPanel1;
    engine::Ref<toolkit::SlicedSprite> backgroundPanel2;
    engine::Ref<GameIconView> icon_product;  // a second picture of the output (forge and lab)
    engine::Ref<engine::Transform> resNeed4;
    engine::Ref<engine::Transform> resGive;
    engine::Ref<engine::Transform> arrow;
    bool isRestored = true;  // false only for the broken alchemy lab
    bool isRestoredNOW = false;
    int type_fromCount = 1;  // inputs, 1 to 4

    void Init(ObjectType objType) override;
    // Decodes the recipe, fills the panel and rebuilds res_from and res_to.
    void InitObj(ObjectType objType);
    void ShowInfoPanel();
    void HideInfoPanel();
    // The build job on the broken alchemy lab has finished.
    void Restore();
    void SetAlchemyIsBroken();
    // A unit reached the forge or the lab: its figure works for a moment.
    void ShowKuznecWork();
    void ShowAlchemystWork();
    // A quest object turning into a market hands over its parameters and path point.
    void SetAddiotonalInfo(int a1, int a2);
    void SetAddiotonalInfo(int a1, int a2, int a3);
    void AddPathPoint();

    // The icon of a forge or lab slot.
    static std::string GetIconName(ResourceType type);

    int InputAmount() const { return amount_from_; }
    int OutputAmount() const { return amount_to_; }

private:
    void ToggleLight(engine::Ref<engine::GameObject> light, bool isEnabled);
    // Each decodes its recipe and returns the inputs it names.
    std::vector<ResourceType> DecodeMarket();
    std::vector<ResourceType> DecodeForge();
    std::vector<ResourceType> DecodeLab();
    void FillMarketPanel();
    void FillForgeOrLabPanel();
    void ColourAmounts();
    void SizeBackgrounds();
    engine::GameObject* BrokenOverlay() const;
    engine::GameObject* FigureOf(int child, bool firstChildOfIt) const;
    void SetFigureFlagFor(engine::GameObject* figure, const char* flag, float seconds);

    int amount_from_ = 0;
    int amount_to_ = 0;
};

}  // namespace game
