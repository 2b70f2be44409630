// Two secrets of the demo, each behind a double tap. Nothing on screen hints at them.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"

namespace game {

// The catcher opens the sound board.
void hideCatcherTrick(Node& catcher, SceneManager& scenes);

// The batter steps through the gravity modes of the game scenes and the physics draw modes, and the
// logo answers each step. Every visit starts from the first step.
void hideBatterTrick(Scope& scope, Node& batter, Node& logo, SharedState& shared);

}  // namespace game
