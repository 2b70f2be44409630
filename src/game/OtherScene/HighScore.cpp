#include "game/OtherScene/HighScore.h"

namespace game {

HighScore::HighScore(Scope& /*scope*/, const Context& /*context*/) {}

}  // namespace game
