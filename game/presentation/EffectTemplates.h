// The builders of the sixteen effect templates, registered under the manager's default names.
#pragma once

namespace game {

// Registers every effect template once; later calls change nothing.
void RegisterEffectTemplates();

}  // namespace game
