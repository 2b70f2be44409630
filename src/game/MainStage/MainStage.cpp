#include "game/MainStage/MainStage.h"

namespace game {

MainStage::MainStage(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
