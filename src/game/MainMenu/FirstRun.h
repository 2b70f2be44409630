// The title menu alone writes the first settings: at the first launch, and after the data reset.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"
#include "game/shell/Settings.h"

namespace game {

// The stored settings, with their mute and status bar put into force. On a first run they are made
// afresh, and a hint in `hintGroup` points the player to the Settings button.
Settings takeOverSettings(Scope& scope, const Context& context, Group& hintGroup);

}  // namespace game
