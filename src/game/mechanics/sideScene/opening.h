// How each side scene opens: the sound board, the instructions, the settings and the score board.
#pragma once

#include "game/shell/Context.h"

namespace game::sideScene {

// Switches multitouch on and the banner off, and gives the layer that the scene's scenery goes in,
// with the backdrop at its back.
Group& open(Scope& scope, const Context& context, const Paint& backdrop);

}  // namespace game::sideScene
