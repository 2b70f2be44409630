// A scene in which the player throws: the play scene or the editor.
#pragma once

#include <optional>

#include "engine/scene/SceneManager.h"
#include "game/shell/ScoreFiles.h"

namespace game {

enum class Outcome { none, cleared, lost };

struct PlayStatus {
  int ballsLeft = 0;
  bool isRunning = false;
  Outcome result = Outcome::none;
  std::optional<Score> runningScore{};  // the editor keeps no score
};

class PlayableScene : public engine::Scene {
 public:
  virtual PlayStatus status() const = 0;
};

}  // namespace game
