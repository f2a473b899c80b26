// The templates of the objects that change their look by stage: chests, restorable landmarks with
// their guardians, and the growing and seasonal trees, under the names the registry asks for.
#pragma once

namespace game {

void RegisterStagedTemplates();

}  // namespace game
