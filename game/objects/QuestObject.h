// A multi-stage quest object: the rock pass, obelisk, flying ship, gap, wall, defence tower, mine,
// forge cart, crystals, tables, jug, the burning bridges, the artefact and the twenty-five unique
// quests of the levels. One class serves them all: entering a stage runs a common frame (sound,
// stage sprite, the type's special operation) around a per-type rule, and a rule may enter
// further stages of this or of other quest objects. Finished jobs, chests, halls, units and
// other quest objects move the stage; it never moves back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/objects/BaseMapObject.h"

namespace toolkit {
class TextMesh;
}  // namespace toolkit

namespace game {

class QuestObject : public BaseMapObject {
public:
    enum class State : int { stage1 = 1, stage2 = 2, stage3 = 3, stage4 = 4, stage5 = 5 };

    State state = State::stage1;
    bool IsMechRestore = false;  // a mechanism or pipe chest (or another quest) has repaired it
    int countValve = 0;          // valves an opened pipe chest has turned
    int countOpenTables = 0;     // quest tables laid next to a gap
    int countOpenGapr = 0;       // gap pieces numbered so far
    engine::Ref<QuestObject> RockPass;
    int crystalNum = 0;  // 1-based place of a crystal in its group
    bool octopusMove = false;
    bool followforOctopus = false;
    bool movementOctopus = false;
    engine::Ref<engine::GameObject> octopus;
    // The stage-sprite prefix of each type; filled by Init.
    std::map<ObjectType, std::string> StageSprites;

    // Parts the template gives.
    bool componentsEnabled = false;
    engine::Ref<engine::GameObject> Components;
    std::vector<engine::Ref<engine::GameObject>> componentsLIst;
    std::vector<engine::Ref<engine::GameObject>> objectList;
    std::vector<std::string> spriteList;  // crystal colours by crystal number
    engine::Ref<engine::GameObject> tradePanel;
    engine::Ref<toolkit::TextMesh> lbl_title;
    engine::Ref<toolkit::TextMesh> lbl_textNeeded;

    // Raised when quest 7 opens the cage of the bear cub; the enemies side releases the cub and
    // its first enemy record.
    static inline engine::Event<QuestObject*> event_cageOpened;

    void Init(ObjectType objType) override;

    // Enters a stage. Re-entrant: a type's rule may enter another stage, which runs to its end
    // before the outer call goes on with the state as it now is.
    void SetState(State newState);
    void SetNextState();
    bool IsComplited() const;
    // The action-name stem of the current stage ("wall_1", "uniqobjquest_q7_2", ...).
    std::string GetActString() const;
    // The obelisk's third stage pays wood.
    bool IsNeedWoodResource() const;
    // The stage sprite of a type in a stage: its prefix and the stage number.
    std::string GetSpriteName(ObjectType type, int stage) const;

    void RestoreMech() { IsMechRestore = true; }
    void AddValve();
    void ShowInfoPanel();
    void HideInfoPanel();
    void ShowOpenGap();
    int getGaprNumb();
    int GetCountTablesLight();
    void CloseHorn();
    // Selects the object as a tap would.
    void HandleOnClick();
    void SetAdditionalInfo(int a1, int a2, int a3);
    void AddPathPoint();
    void UnselectComponent();
    void ChekIsComplited() {}
    void ResWizardP();
    void CrystalCheck();
    void colorCrystal(int num);

    // The work animations the units start when they begin working on the object.
    void qo9_ShowAnimation_1();
    void qo11_ShowAnimation_1();
    void qo12_ShowAnimation_1();
    void qo12_ShowAnimation_2();
    void qo13_ShowAnimation_1();
    void qo15_ShowAnimation_1();
    void qo16_ShowAnimation_1();
    void qo17_ShowAnimation_1();
    void qo19_ShowAnimation_1();

protected:
    void Start() override;
    void Update() override;
    void ShowOwnOrCommonInfo() override;
    void HideOwnOrCommonInfo() override;

private:
    void FillStageSprites();
    void QuestSpecialOperation();
    void PlayStageSound(int stage);
    void StageRule(int stage);
    void ClassicRule(int stage);
    void UniqueRule(int stage);
    void SetStageLook(int stage);
    void SetAlpha(float alpha);
    void SetRendererEnabled(bool enabled);
    void SetCollidersEnabled(bool box, bool other);
    void SetBridgeSprite(int stage);
    void TurnIntoHall();
    void TurnIntoPondChest();
    bool HasOwnPanel() const;
    // Child i of the object's own scene object; null when the template has none there.
    engine::GameObject* Child(int index) const;
    void ShowChild(int index, bool shown) const;
    void SetChildSprite(int index, const std::string& name) const;
    void SetChildAnimatorBool(int index, const char* name, bool value) const;
    void SetAnimatorBool(const char* name, bool value);
    engine::GameObject* ListPart(std::size_t index) const;
    void ShowListPart(std::size_t index, bool shown) const;
    void Pay(ResourceType slot, int amount);
    void TaskSpecial(ObjectType type);
    static std::vector<QuestObject*> QuestsOfType(ObjectType type);

    engine::Routine KuznecWork();
    engine::Routine RacoonDanseC();
    engine::Routine IE_qo3_ShowAnimation_1(float wait);
    engine::Routine IE_qo8_ShowAnimation_1();
    engine::Routine IE_qo9_ShowAnimation_1();
    engine::Routine IE_qo11_ShowAnimation_1();
    engine::Routine IE_qo11_ShowAnimation_2();
    engine::Routine IE_qo12_ShowAnimation_1();
    engine::Routine IE_qo12_ShowAnimation_2();
    engine::Routine IE_qo13_ShowAnimation_1();
    engine::Routine IE_qo15_ShowAnimation_1();
    engine::Routine IE_qo16_ShowAnimation_1();
    engine::Routine IE_qo17_ShowAnimation_1();
    engine::Routine IE_qo19_ShowAnimation_1();
    engine::Routine IE_qo20_ShowAnimation_1();
    engine::Routine IE_qo24_ShowAnimation_1();
    engine::Routine GapAnimation();
    engine::Routine RudnikEffect();
    engine::Routine I_Flyship();
    engine::Routine OctopusRoutine();

    bool q16RoutineEnding_ = false;  // the q16 routine is entering stage 5 itself
};

}  // namespace game
