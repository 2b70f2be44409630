#include "game/OtherScene/Manual.h"

namespace game {

Manual::Manual(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
