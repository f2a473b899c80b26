// Every chest-like container on a level: one job opens it and it drops up to two products that
// land as piles for the workers to carry home. The first product and its amount come from
// additionalInfo_2 (resource type x 1000 + amount), the second from additionalInfo_3 (a code x
// 1000). The pipe and the mechanism also repair other objects of the level when they open; the
// wood automat hands its product straight to the player and can be used again.
#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/objects/BaseMapObject.h"

namespace toolkit {
class Sprite;
class TextMesh;
}  // namespace toolkit

namespace game {

class ChestProduct : public BaseMapObject {
public:
    enum class State { close = 0, open = 1, empty = 2 };

    State state = State::close;
    ResourcesAmount res_from;  // the first product, its amount at its type
    ResourceType type_from = ResourceType::Res_Food;
    ResourceType type_from2 = ResourceType::Res_Food;
    ObjectType creator = ObjectType::Obj_None;
    engine::Ref<BaseObject> product;  // the product that landed last
    ResourceType product_type = ResourceType::Res_Food;
    ResourceType product_type2 = ResourceType::Res_Food;
    engine::Ref<engine::GameObject> m_ActiveHumoristIcon;
    bool isProductionAnimationPlaying = false;
    engine::Event<> productCreated_event;    // a product starts flying
    engine::Event<> productFlyFinish_event;  // a product has landed
    // The ivy of the ivy-covered chests: ten tentacles around a stage sprite.
    std::vector<engine::Ref<toolkit::Sprite>> tentacles;
    engine::Ref<toolkit::Sprite> stage;
    bool destroyed = false;        // a chest with the flag set makes nothing
    bool typefrom2active = false;  // the second product will be made
    int NumberChest = 0;
    bool OPENCHEST = false;   // opened: the next frames change its look and start production
    bool closeCHEST = false;  // production has started
    engine::Ref<engine::GameObject> effects;     // shown when the padlock chest opens on level 20
    bool Openlock = false;                       // the ivy opening has run
    bool isRust = false;                         // the mechanism shows its rusty look
    engine::Ref<engine::GameObject> tradePanel;  // the hint of a locked hiding place
    engine::Ref<toolkit::TextMesh> lbl_title;
    engine::Ref<toolkit::TextMesh> lbl_textNeeded;
    bool isConditionVar2 = false;  // the hiding place is locked until a pipe opens
    int _test = 0;

    void Init(ObjectType objType) override;
    // empty opens the chest (the wood automat gives its product and closes again).
    void SetState(State newState);

    // What lies in the chest as its first product, for the information panel.
    ResourcesAmount GetResourcesAmount() const;
    bool IsProduct1Enabled() const { return additionalInfo_2 % 1000 > 0; }
    bool IsProduct2Enabled() const { return additionalInfo_3 > 0; }
    // Unlocks a hiding place.
    void ChangeCondition();

    // A quest object that turns into a chest configures it with these.
    void SetAddiotonalInfo(int a1, int a2, int a3);
    void AddSpawnPoints(engine::Vector3 point, engine::Vector3 point2);
    void AddPathPoint();

    void ShowInfoPanel();
    void HideInfoPanel();

    // ---- production, in slot order; unsuffixed for the second product, 1 for the first ----
    virtual bool ShouldProduce();
    virtual engine::Routine playAnim();
    virtual int GetProductionTime();
    virtual void OnProductionFinished();
    virtual void OnProductionFinished1();
    virtual ObjectType GetResType();
    virtual ObjectType GetResType1();
    virtual void OnItemFlyFinish(ObjectType type);
    virtual void OnItemFlyFinish1(ObjectType type);

    // Whether the kind is one of the fourteen chest kinds.
    static bool IsChestKind(ObjectType type);
    // The resource a chest of the kind makes from its additionalInfo_3; none when the code
    // gives no product that exists as a pile.
    static std::optional<ResourceType> DecodeSecondProduct(ObjectType chestType,
                                                           int additionalInfo3);
    // The first product's type from additionalInfo_2; none when it names no pile.
    static std::optional<ResourceType> DecodeFirstProduct(int additionalInfo2);
    // The chest a map object belongs to (itself, or the chest its pile lies in), or null.
    static const ChestProduct* ChestOf(const BaseObject* obj);

protected:
    void Update() override;
    void ShowOwnOrCommonInfo() override;
    void HideOwnOrCommonInfo() override;

private:
    engine::Routine CreationRoutine();
    engine::Routine IvyOpening();
    void ChangeOpenedLook();
    // The repairs an opened pipe or mechanism makes on the level; once per opening.
    void ApplySideEffects();
    void SendProduct(bool second);
    void LandProduct(bool second, ObjectType type);
    void ReadProducts();

    engine::Vector3 landing_[2];  // where each product's flight ends
    bool sideEffectsDone_ = false;
    engine::RoutineHandle production_;
};

}  // namespace game
