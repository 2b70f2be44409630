#include "game/EditStage/EditStage.h"

namespace game {

EditStage::EditStage(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
