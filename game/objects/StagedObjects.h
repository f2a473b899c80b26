// Objects that grow or are rebuilt in steps, one job a step: the magic-tree family (the magic,
// dead magic, KOM and nimbus trees), the garden tree (which hands over to a quest object it
// carries once grown), the dead tree, the seasonal pumpkin, fir and tree toy, and the quest
// tables. The stage never moves by itself: finished work calls the stage operation, and the level
// controller reads the stage to choose the job a tap asks for and whether it needs water.
#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/objects/BaseMapObject.h"

namespace toolkit {
class Sprite;
class TextMesh;
}  // namespace toolkit

namespace game {

class BuildingAnimation;
class QuestObject;

class MagicTree : public BaseBuilding {
public:
    enum class State { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    bool isRestore = false;
    engine::Ref<engine::GameObject> leafParticles;
    engine::Ref<engine::GameObject> tradePanel;  // the hint shown on a long press
    engine::Ref<toolkit::TextMesh> lbl_title;
    engine::Ref<toolkit::TextMesh> lbl_textNeeded;
    engine::Ref<toolkit::TextMesh> lbl_textGived;
    bool IsPipeRestore = false;  // a pipe chest has mended the KOM tree's water
    State state = State::stage1;
    engine::Ref<BuildingAnimation> m_Animator;  // played when the tree is restored

    void Init(ObjectType objType) override;
    void SetState(State newState);
    void SetNextState();
    void RestorePipe() { IsPipeRestore = true; }
    void Restore();
    void ShowInfoPanel();
    void HideInfoPanel();

protected:
    void ShowOwnOrCommonInfo() override;
    void HideOwnOrCommonInfo() override;

private:
    bool HasOwnPanel() const;
    // The sprite of the fourth child, the crown the later stages show.
    void SetCrown(const char* name);
    engine::Routine PipeRoutine();
    engine::Routine FlowerRoutine();
};

class GardenTree : public BaseMapObject {
public:
    enum class State { bed = 0, sprout = 1, tree = 2 };

    State state = State::bed;
    int treeNum = 0;  // the grown tree's look; the level controller copies additionalInfo_2 here
    engine::Ref<engine::GameObject> bed;

    void Init(ObjectType objType) override;
    void SetState(State newState);

private:
    // A grown tree placed for quest 10 becomes the quest object on the same scene object.
    void HandOver(QuestObject& quest);
};

class DeadTree : public BaseMapObject {
public:
    enum class State { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    bool isRestored = false;
    engine::Ref<engine::GameObject> sprite_flowers;
    engine::Ref<engine::GameObject> leafParticles;
    State state = State::stage1;

    void Init(ObjectType objType) override;
    void SetState(State newState);
    // The build job has finished: the leaves fly and the tree stands green 0.6 s later.
    void Restore();

private:
    engine::Routine Restoring();
};

// The pumpkin, the fir and the tree toy share their stages and glow.
class SeasonalObject : public BaseMapObject {
public:
    enum class State { bed = 0, sprout = 1, tree = 2, enable = 3 };

    State state = State::bed;
    int treeNum = 0;
    engine::Ref<engine::GameObject> bed;
    engine::Ref<toolkit::Sprite> shinwSprite;  // the glow

    void Init(ObjectType objType) override;
    virtual void SetState(State newState) = 0;

protected:
    // The main sprite's look and alpha.
    void Look(const char* name, float alpha);
    // The soil bed and the sprout the fir and the toy start as; false for the later stages.
    bool PlantedLook(State newState);
};

class JackLantern : public SeasonalObject {
public:
    void SetState(State newState) override;
    // Selects the pumpkin, whose own touch item is off in every stage.
    void HandleOnClick();

protected:
    // Instead of the common popup timing: the first item of the harvest selects the pumpkin.
    void Update() override;

private:
    engine::Routine AutoSelect();
    void SelectThroughOwnItem();
    bool IsClick = false;
};

class ChristmasTree : public SeasonalObject {
public:
    void SetState(State newState) override;
};

class ChristmasBall : public SeasonalObject {
public:
    void SetState(State newState) override;
};

class QuestTables : public BaseMapObject {
public:
    enum class State { bed = 0, sprout = 1, tree = 2 };

    State state = State::bed;
    int treeNum = 0;
    int NumbGapr = 1;
    engine::Ref<engine::GameObject> bed;
    engine::Ref<QuestObject> Rock_pass;
    engine::Ref<QuestObject> Gap;

    void Init(ObjectType objType) override;
    void SetState(State newState);
    void ShowGap();
    // The table is laid: it becomes no kind, its light goes out and it leaves its path point.
    void ShowTablesLight();

private:
    engine::Routine StartLater();
    void SetChildSprite(int index, const char* name);
};

}  // namespace game
