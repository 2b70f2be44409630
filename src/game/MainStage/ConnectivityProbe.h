// One web request at the start of a stage. If it fails an alert says so, and play goes on under it.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/Context.h"

namespace game {

// Does nothing in a build without a probe address.
void probeConnectivity(const Scope& scope, const Context& context);

}  // namespace game
