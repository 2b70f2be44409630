// The data reset: back to the first run. It asks nothing and cannot be cancelled.
#pragma once

#include "game/shell/Context.h"

namespace game {

// Deletes the files at once, shows its progress in `layer` and then leaves for the title menu.
// The scores of stages 33 to 38 and the editor's files are spared on purpose.
void resetGameData(Scope& scope, const Context& context, Group& layer);

}  // namespace game
