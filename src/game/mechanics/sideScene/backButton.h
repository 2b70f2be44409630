// The button in the lower left corner of every side scene, which leads back to the title menu.
#pragma once

#include "engine/widgets/PushButton.h"
#include "game/shell/Context.h"

namespace game::sideScene {

// `beforeLeaving` runs first, on the release.
PushButton& addBackButton(Group& layer, Scope& scope, const Context& context, Action beforeLeaving = {});

}  // namespace game::sideScene
