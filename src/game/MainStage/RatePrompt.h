// Now and then a clear asks the player to rate the game. Answering unlocks the ball picker.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"
#include "game/shell/Settings.h"

namespace game {

void offerRatePrompt(Scope& scope, const Context& context, Settings& settings);

}  // namespace game
