// Stand-ins of what the level's frame calls from later work: the story dialog, tutorials, the
// common confirm and settings windows. Each
// is the least form that runs and can be observed; the real ones replace them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/gui/vhWindowCustomClip.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

// No level has a story dialog yet: showing it opens the start message at once.
class DialogsManager : public vhLocalSingletonBehaviour<DialogsManager> {
public:
    void ShowDialog();
    bool DialogIsActive() const { return false; }
    static inline bool DialogActive = false;
    int showDialogCount = 0;
};

// No level has a tutorial yet.
class TutorialsManager {
public:
    static bool HasImplementationForLevel(int level) { return false; }
};

// The texts and callbacks of the shared confirmation window; an opener fills them, then shows
// the window.
class GUIPanelsParams {
public:
    static inline std::string confirmTitle;
    static inline std::string confirmBody;
    static inline std::function<void()> OnConfirmYes;
    static inline std::function<void()> OnConfirmNo;
};

// The confirmation window: the texts of GUIPanelsParams, Yes and No.
class ConfirmPanel : public vhWindowCustomClip {
public:
    engine::Ref<toolkit::TextMesh> title;
    engine::Ref<toolkit::TextMesh> body;
    void OnButtonYes_Click(toolkit::TouchItem* item);
    void OnButtonNo_Click(toolkit::TouchItem* item);

protected:
    void OnEnable() override;
};

// The settings window opened from the pause window; its Back returns there.
class SettingsPanel : public vhWindowCustomClip {
public:
    void OnButtonBack_Click(toolkit::TouchItem* item);
};

}  // namespace game
