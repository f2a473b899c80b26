// The trophies window and the artefacts window of the selected profile, with the trophy and
// collection-item icons and their press tooltip, which the level's toast shares.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/Types.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

class AchievementElement;
class CollectionElement;

// The tooltip of a pressed trophy or collection-item icon.
class AchievementDescription : public vhLocalSingletonBehaviour<AchievementDescription> {
public:
    static constexpr float ACHIEVEMENT_DESCRIPTION_Y_OFFSET = 180.0f;
    // The special spacing of the one description that needs more lines in its frame.
    static constexpr float kTightLineSpacing = -18.0f;

    static AchievementDescription* Instance() { return I(); }

    void Show(AchievementElement* targetObj, float offsetDirection);
    void Show(CollectionElement* targetObj, float offsetDirection, bool show);
    void Hide();
    // Whether the tooltip is on screen.
    bool IsShown() const;

    engine::Ref<toolkit::TextMesh> titleLabel;
    engine::Ref<toolkit::TextMesh> bodyLabel;
    engine::Ref<engine::GameObject> panel;
    engine::Vector3 targetPos;
    std::string strTitle;
    std::string strBody;
    // The body's own line spacing, put back for every tooltip but the tight one.
    float bodyLineSpacing = 0.0f;

private:
    void MoveTo(engine::Vector3 position);
};

// A trophy icon: coloured when the profile holds the trophy, greyed otherwise; a press shows
// its tooltip until the press ends.
class AchievementElement : public engine::Behaviour {
public:
    // The sprite base name of a trophy; "" for a value outside the trophies.
    static std::string SpriteBaseName(AchievementType type);

    void Init(AchievementType val);
    void OnButtonAchievement_Down(toolkit::TouchItem* item = nullptr);
    void OnButtonAchievement_Up(toolkit::TouchItem* item = nullptr);

    AchievementType type = AchievementType::AllArtefacts;
    std::shared_ptr<const toolkit::SpriteCollection> trophieAtlas;
    engine::Ref<toolkit::Sprite> trophieSprite;
    float offsetDirection = 1.0f;
    std::string suffix;
    bool IsAchivmentPush = true;
    bool Onlevel = false;

protected:
    void OnEnable() override;

private:
    void UpdateGraphics();
};

// A collection-item icon.
class CollectionElement : public engine::Behaviour {
public:
    // The sprite name of a collection item's type; "" for any other type.
    static std::string SpriteName(ObjectType type);

    void Init(int id, ObjectType type);
    void UpdateGraphics(int id, ObjectType type);
    void OnButtonAchievement_Down(toolkit::TouchItem* item = nullptr);
    void OnButtonAchievement_Up(toolkit::TouchItem* item = nullptr);

    ObjectType objType = ObjectType::Obj_None;
    std::shared_ptr<const toolkit::SpriteCollection> collectAtlas;
    engine::Ref<toolkit::Sprite> collectSprite;
    float offsetDirection = 1.0f;
};

// The trophies window "AchievementsPanel".
class AchievementsPanel : public vhWindowCustomClip {
public:
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    // A window to go back to instead of closing (the level's pause window); "" closes.
    std::string backWindow;

protected:
    void OnStartShow() override;
};

// The artefacts window "ArtefactsPanel": a page per world, six artefacts each.
class ArtefactsPanel : public vhWindowCustomClip {
public:
    static constexpr int kPages = 5;
    static constexpr int kSlotsPerPage = 6;

    void OnButtonNext_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonPrev_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    // The page shown from now on: page 1 and redrawn (not the window manager's show).
    void ShowFirstPage();

    std::vector<engine::Ref<engine::GameObject>> artefactsPanel;
    engine::Ref<toolkit::TextMesh> countArtefacts_Label;
    engine::Ref<SpriteButton> PrevButton;
    engine::Ref<SpriteButton> NextButton;
    int currentPanel = 1;
    std::string backWindow;

protected:
    void OnCreate() override;

private:
    void UpdatePanels();
};

}  // namespace game
