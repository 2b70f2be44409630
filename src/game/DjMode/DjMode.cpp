#include "game/DjMode/DjMode.h"

namespace game {

DjMode::DjMode(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
