// What a throw can launch. Each game scene has a table of its own with the ten kinds' values.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/physics/BodyDef.h"
#include "game/shell/config.h"

namespace game {

// The values from 1 on are the ids of the picker's buttons.
enum class BallKind {
  hammer,
  normalBall,
  ironBall,
  grenadeBall,
  painShot,
  grenadeShotGunBall,
  bouncyBall,
  bouncyShotGunBall,
  ironShotGunBall,
  lazerBall,
};

constexpr bool isGrenade(BallKind kind) {
  return kind == BallKind::grenadeBall || kind == BallKind::grenadeShotGunBall;
}

// One colour is drawn for each throw, channel by channel, with both bounds included.
struct TintRange {
  Color low = white;
  Color high = white;
};

// Two more pellets fly beside the first: one with these added to both axes, one with them taken off.
struct Scatter {
  float offset = 0;
  float force = 0;
};

struct BallDef {
  BallKind kind = BallKind::hammer;
  std::string_view file{};
  Vec2 size{};
  float radius = 0;  // or else the polygon
  Polygon polygon{};
  Material material{};
  float gravityScale = 1;
  // A pellet's force is the throw's times the factor, with the bias added to both axes.
  float forceFactor = 1;
  float forceBias = 0;
  bool pushedAtCentre = false;
  std::optional<Scatter> scatter{};
  TintRange tint{};
  float alpha = 1;
};

// A constant table with one row for each kind, in any order.
using BallTable = std::span<const BallDef>;

inline constexpr Polygon hammerOutline{{-4, -3}, {4, -3}, {4, 3}, {0, 10}, {-4, 3}};

}  // namespace game
