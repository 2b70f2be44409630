// All that makes one editor stage. Positions other than the camera's are centres in the world, and
// rotations are never wrapped.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/physics/BodyDef.h"
#include "game/edit_objects/Figure.h"
#include "game/shell/config.h"

namespace game {

inline constexpr std::size_t blockCount = 22;
inline constexpr float smallestBlockSide = 2;

struct CameraLayout {
  Vec2 at{};
  Vec2 scale{1, 1};
};

struct PitcherLayout {
  Vec2 at{};
  Facing facing = Facing::asDrawn;
  Vec2 touchCircle{};
  Vec2 shotOrb{};
  Vec2 mound{};
};

struct CatcherLayout {
  FigureLayout figure{};
  float gravityScale = 1;
};

struct BlockLayout {
  std::string_view name{};  // a constant, and the stem of the block's keys in a stage file
  Vec2 at{};
  Vec2 size{};
  float rotation = 0;
  BodyType type = BodyType::fixed;
  Color color = white;
};

struct StageLayout {
  CameraLayout camera{};
  PitcherLayout pitcher{};
  CatcherLayout catcher{};
  FigureLayout batter{};
  std::array<BlockLayout, blockCount> blocks{};
  Gradient background{};
  bool LockFlag = false;
};

}  // namespace game
