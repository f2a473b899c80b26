// Stand-ins of what the level's frame calls from later work: the story dialog and tutorials. Each
// is the least form that runs and can be observed; the real ones replace them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/gui/CommonDialogs.h"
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

}  // namespace game
