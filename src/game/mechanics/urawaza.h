// The hidden corner of the sound board and the instructions: a double tap on it unlocks every ball.
#pragma once

#include "game/shell/Context.h"

namespace game {

// Lays the corner over all that the scene holds so far. The logo gives the trick away with a squash.
void addUrawaza(Scope& scope, const Context& context, Node& logo);

}  // namespace game
