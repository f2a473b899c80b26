// The level-start story dialog: characters of the story speak one line at a time, on alternating
// sides with their figures and names, before the start message opens. One dialog template serves
// every level; it reads the level's lines from the string tables by their keys.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/Tutorials.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

class DialogImplementation;

class DialogsManager : public vhLocalSingletonBehaviour<DialogsManager> {
public:
    std::vector<TutorialsManager::ImplementationPrefabDescription>
        implementationsPrefabsDescriptions;
    engine::Ref<DialogImplementation> implementation;
    bool gameTimeEventAssociated = false;
    // True while the dialog is open: Continue after a pause leaves the clock stopped then.
    static inline bool DialogActive = false;

    // Opens the dialog after the goal window; without one, the start message.
    void ShowDialog();
    // Whether the dialog's speech panel shows.
    bool DialogIsActive() const;
    static bool HasImplementationForLevel(int) { return true; }
    // The guide button's "next line" while the dialog is open.
    void NextLine();

    void DoAwake() override;
    void DoDestroy() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LevelStarted_handler(int level);
    void GameTimeScaled_handler(float value);
    void DialogEnabledChanged_handler();

    bool levelSubscribed_ = false;
    bool switchSubscribed_ = false;
};

// The page machinery: the template's pages, shown one at a time.
class DialogImplementation : public engine::Behaviour {
public:
    int curDialogIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> dialogs;

    virtual void Launch();
    void Next();
    void NextS() { Next(); }
    void NextStep();
    void HideCurrent();
    void ObjButton_Clicked(toolkit::TouchItem* button);
    engine::GameObject* FirstPage() const;

protected:
    void Awake() override;
    virtual void OnCreate();

private:
    bool created_ = false;
};

// Opens the start message: the dialog is over or there is none.
void OpenStartMessage();

class DialogImplementation01 : public DialogImplementation {
public:
    struct Dialog {
        int Numb = 0;
        std::vector<int> panelsactive;
        std::vector<std::string> localisation;
        int position = 0;
        std::string character = "worker";
    };

    int indexDialog = 0;
    // The level's lines, filled at run time; the pages stay DialogImplementation::dialogs.
    std::vector<Dialog> dialogs;
    std::vector<engine::Ref<engine::GameObject>> dialogPanels;
    engine::Ref<LocalizationItem> localizationItem;
    engine::Ref<engine::GameObject> clickZONE;
    engine::Ref<toolkit::Sprite> CharSprite;
    engine::Ref<LocalizationItem> CharTittle;
    // Whether the lines have been read (two seconds after the level starts).
    bool loaded = false;

    // The next line, or the close after the last.
    void Next();
    // Reads the level's lines unless they are read, and puts the first in the speech panel.
    void EnsureLoaded();
    // Shown to the player: the page is open and the speech panel on.
    bool IsShown() const;
    bool EnabledDialog() const { return enabledDialog; }
    // Closes the dialog without opening the start message.
    void Dismiss();

    // The level's lines as the string tables hold them.
    static std::vector<Dialog> LoadLines(int level);

    // Real seconds before the lines are read.
    static constexpr float kLoadDelay = 2.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Loading();
    void ShowLine(const Dialog& line);
    void Place(int position, const std::string& character);
    void Close();

    bool enabledDialog = true;
};

}  // namespace game
