#include "game/stages/stageCatalogue.h"

namespace game {

BuiltStage stageDispatcher(StageHost& /*host*/, int /*stageNumber*/) { return {}; }

}  // namespace game
