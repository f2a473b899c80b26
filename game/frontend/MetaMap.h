// The level-selection map: a button per level along the road over two map halves, the marker on
// the current level, scenery that comes to life as its level opens, and the ways on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TouchItem.h"

namespace game {

class MetaMapManager : public vhLocalSingletonBehaviour<MetaMapManager> {
public:
    static constexpr int kSecondHalfLevel = 50;

    using LevelsDataChanged = engine::Event<>;
    LevelsDataChanged OnMapButtonUpdate;

    engine::Ref<vhWindowManager> windowManager;
    engine::Ref<vhClipAnimation> bottomPanelAnim;
    engine::Ref<toolkit::Sprite> shadowScene;
    engine::Ref<engine::GameObject> trophyButton;
    engine::Ref<engine::GameObject> changeMapButton;
    engine::Ref<engine::GameObject> changeMapButtonLabel1;
    engine::Ref<engine::GameObject> changeMapButtonLabel2;
    engine::Ref<engine::GameObject> selectEffect;
    engine::Ref<engine::GameObject> Map1;
    engine::Ref<engine::GameObject> Map2;

    void MoveToMainMenu(toolkit::TouchItem* item = nullptr);
    void MoveToGame(toolkit::TouchItem* item = nullptr);
    void MoveToCollection(toolkit::TouchItem* item = nullptr);
    void ChangeMap(toolkit::TouchItem* item = nullptr);
    void OpenAchievementsPanel(toolkit::TouchItem* item = nullptr);
    void OpenSettingsPanel(toolkit::TouchItem* item = nullptr);
    void OpenArtefactsPanel(toolkit::TouchItem* item = nullptr);
    void UpdateButtons();

    // Play's target: the sixth comic once before level 50, else the level; marks and saves.
    static std::string ChooseSceneForPlay();
    // The developer's shortcut: every level open with stars. Only a debug build with cheats on
    // in the settings offers it, since it rewrites the profile's progress.
    static bool CheatKeyEnabled();
    static void OpenAllLevels();

    bool IsLeaving() const { return leaving_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    enum Mode { kToMainMenu = 0, kToGame = 1, kToCollection = 2 };
    engine::Routine FadeIn();
    engine::Routine FadeOut(Mode mode);
    void Leave(Mode mode);
    void Show(const char* window);
    bool leaving_ = false;
};

class MapLevelButton : public engine::Behaviour {
public:
    int levelNum = 1;
    std::shared_ptr<const toolkit::SpriteCollection> mapButtonAtlas;
    engine::Ref<toolkit::Sprite> buttonSprite;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<engine::GameObject> starsGroup;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<toolkit::TouchItem> uiItem;

    // The spot sprite a level shows for its state.
    static const char* SpotFor(int levelNum, int maxAvailable, int current, int stars);

    void UpdateButton();
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(toolkit::TouchItem*) { UpdateButton(); }
    engine::Ref<MetaMapManager> subscribedTo_;
};

class MapEnvironmentObject : public engine::Behaviour {
public:
    int levelNum = 1;
    engine::Ref<engine::GameObject> envObject;
    engine::Ref<toolkit::SpriteAnimator> anim;

    void UpdateObject();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Restart(float delay);
    engine::Ref<MetaMapManager> subscribedTo_;
};

}  // namespace game
