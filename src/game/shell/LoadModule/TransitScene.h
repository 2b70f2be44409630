// Every scene change passes through an empty scene, which asks for its target one tick later. So a
// scene can restart itself with nothing of the old visit left.
#pragma once

#include <string_view>

#include "engine/scene/SceneManager.h"

namespace game {

class TransitScene : public engine::Scene {
 public:
  TransitScene(engine::Scope& scope, engine::SceneManager& scenes, std::string_view target) {
    scope.timers.after(engine::Duration::zero(), [&scenes, target] { scenes.change(target); });
  }
};

}  // namespace game
