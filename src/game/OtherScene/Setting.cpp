#include "game/OtherScene/Setting.h"

namespace game {

Setting::Setting(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
