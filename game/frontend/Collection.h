// The collection scene: the fourteen items the player can find in the levels, each shown with its
// marker once found, and a panel with the name and the story of the item pressed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/core/Singletons.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game {

class CollectionManager;

class CollectionSceneManager : public vhLocalSingletonBehaviour<CollectionSceneManager> {
public:
    static constexpr float kFadeInDelay = 0.1f;

    using LevelsDataChanged = engine::Event<>;
    LevelsDataChanged OnMapButtonUpdate;

    engine::Ref<vhWindowManager> windowManager;
    engine::Ref<CollectionManager> collectionManager;
    engine::Ref<vhClipAnimation> bottomPanelAnim;
    engine::Ref<toolkit::Sprite> shadowScene;
    engine::Ref<engine::GameObject> selectEffect;
    engine::Ref<engine::Transform> MainPanel;

    void MoveToMainMenu(toolkit::TouchItem* item = nullptr);
    void MoveToMetaMap(toolkit::TouchItem* item = nullptr);
    void UpdateButtons();
    bool IsLeaving() const { return leaving_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    enum Mode { kToMainMenu = 0, kToMetaMap = 1 };
    void Leave(Mode mode);
    engine::Routine FadeOut(Mode mode);
    bool leaving_ = false;
};

class CollectionItem : public engine::Behaviour {
public:
    int id = 0;
    std::string itname;
    bool status = false;

    // Whether the selected profile has found this item; an id outside the profile's marks is
    // never found.
    bool getstatus();
    int getid() const { return id; }
    const std::string& getitname() const { return itname; }
    // Marks the item found in the profile and keeps that in the save file.
    void Open();
};

class CollectionManager : public engine::Behaviour {
public:
    static constexpr int kItems = 14;

    engine::Ref<engine::GameObject> objectscollection;
    std::vector<engine::Ref<CollectionItem>> items;
    std::vector<engine::Ref<engine::Transform>> uiitems;

    // The items of the scene read again, and each shown or hidden by the profile.
    void LoadCollection();

protected:
    void Start() override { LoadCollection(); }

private:
    void Loaditems();
    void Checkitems();
};

class CollectionInfoPanel : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::Transform>, CollectionManager::kItems> objects;
    engine::Ref<LocalizationItem> Title;
    engine::Ref<LocalizationItem> Description;
    std::vector<engine::Ref<engine::GameObject>> bigsizeList;
    std::vector<engine::Ref<engine::GameObject>> mediumsizeList;
    std::vector<engine::Ref<engine::GameObject>> standartizeList;
    int n = 40;

    // The panel beside one item: handler k shows the item of collection id k - 1 (handler 0
    // repeats the harpy helmet's texts at the third item).
    static constexpr int kHandlers = 15;
    void ShowInfo_item(int handler);
    void ShowInfo_item0() { ShowInfo_item(0); }
    void ShowInfo_item1() { ShowInfo_item(1); }
    void ShowInfo_item2() { ShowInfo_item(2); }
    void ShowInfo_item3() { ShowInfo_item(3); }
    void ShowInfo_item4() { ShowInfo_item(4); }
    void ShowInfo_item5() { ShowInfo_item(5); }
    void ShowInfo_item6() { ShowInfo_item(6); }
    void ShowInfo_item7() { ShowInfo_item(7); }
    void ShowInfo_item8() { ShowInfo_item(8); }
    void ShowInfo_item9() { ShowInfo_item(9); }
    void ShowInfo_item10() { ShowInfo_item(10); }
    void ShowInfo_item11() { ShowInfo_item(11); }
    void ShowInfo_item12() { ShowInfo_item(12); }
    void ShowInfo_item13() { ShowInfo_item(13); }
    void ShowInfo_item14() { ShowInfo_item(14); }
    void Hide(toolkit::TouchItem* item = nullptr);

private:
    void SetText(const std::string& title, const std::string& description);
    void ChandgeSize(const std::string& type);
    void ChandgeSize();
};

}  // namespace game
