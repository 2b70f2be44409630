// Text is hard to read against the logo, so the logo dims as a page is scrolled up over it.
#pragma once

#include "engine/scene/Scope.h"
#include "game/shell/config.h"

namespace game::sideScene {

// For as long as `page` lasts.
void dimUnder(Scope& scope, Node& logo, Node& page);

}  // namespace game::sideScene
