// The main menu scene: the menu itself, the profile windows (list, new profile), the greeting,
// the game logo by language and the clouds of the menu's sky.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/core/Singletons.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowCustomClip.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextInput.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// What a profile name may be. Names are shown in text meshes and kept in the save file, so
// they are short, have no control characters, and their carets never start a colour code.
struct ProfileName {
    static constexpr int kMaxLength = 20;  // characters

    // The name as it is kept: surrounding white space removed.
    static std::string Trim(const std::string& typed);
    // The string-table key of what is wrong with a trimmed name, empty when it can be used.
    static std::string Problem(const std::string& name);
    // Makes a text mesh show names as they are: no colour codes.
    static void ShowPlain(toolkit::TextMesh* mesh);
};

class MainMenuManager : public vhLocalSingletonBehaviour<MainMenuManager> {
public:
    engine::Ref<vhWindowManager> windowManager;
    engine::Ref<vhClipAnimation> bottomPanelAnim;
    engine::Ref<toolkit::Sprite> shadowScene;
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::GameObject> trophyButton;
    engine::Ref<engine::GameObject> gameNameText;
    engine::Ref<engine::GameObject> SkecthPanel;
    engine::Ref<engine::GameObject> CollectorsGuidePanel;

    void OpenPlayerPanel(toolkit::TouchItem* item = nullptr);
    void OpenAchievementsPanel(toolkit::TouchItem* item = nullptr);
    void OpenArtefactsPanel(toolkit::TouchItem* item = nullptr);
    void OpenSettingsPanel(toolkit::TouchItem* item = nullptr);
    void OpenBonusPanel(toolkit::TouchItem* item = nullptr);
    void MoveToMap(toolkit::TouchItem* item = nullptr);
    void OnButtonQuit_Click(toolkit::TouchItem* item = nullptr);
    void SetExitButtonActive(bool active);

    // Play's target by the selected profile's progress; marks a comic shown and saves when it
    // picks one.
    static std::string ChooseSceneForPlay();

    bool IsLeaving() const { return leaving_; }

protected:
    void Start() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    void Show(const char* window);
    void OnQuitConfirmed();
    void OnQuitDeclined();
    bool leaving_ = false;
};

class PlayersPanel : public vhWindowCustomClip {
public:
    std::vector<engine::Ref<toolkit::TextMesh>> playersElements;
    std::vector<engine::Ref<engine::GameObject>> elementsBorders;
    engine::Ref<SpriteButton> buttonNew;
    engine::Ref<SpriteButton> buttonDelete;
    // By the instance id of each label's touch item.
    std::map<std::uint64_t, engine::Ref<toolkit::TextMesh>> cachedPlayerLabels;

    void OnPlayerElement_Clicked(toolkit::TouchItem* item);
    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCreate_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonDelete_Clicked(toolkit::TouchItem* item = nullptr);
    void RefreshList();
    void RefreshButtons();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStartShow() override;

private:
    void OnDeleteConfirmed();
};

class NewPlayerPanel : public vhWindowCustomClip {
public:
    engine::Ref<SpriteButton> cancelButton;
    engine::Ref<toolkit::TextInput> nameInput;
    bool isFirstLaunch = false;

    void OnButtonOk_Clicked(toolkit::TouchItem* item = nullptr);
    void OnButtonCancel_Clicked(toolkit::TouchItem* item = nullptr);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStartShow() override;

private:
    void Prepare();
    bool prepared_ = false;
};

class WelcomeLabel : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> label;
    void ShowGreeting();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void NameChanged(const std::string&) { ShowGreeting(); }
    bool subscribed_ = false;
};

class LogoLoader : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> logoRender;
    // The logo file for the current language, under the data folder.
    static std::string LogoPath();
    void LoadLogo();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

class SkyCloud : public engine::Behaviour {
public:
    int index = 1;
    float speed = 30.0f;
    engine::Vector3 pos;

    static float SpeedFor(int index);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
