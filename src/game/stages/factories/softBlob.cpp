// A wobbling blob: a rigid ring of balls, each sprung to one in the middle.
#include <array>
#include <cmath>

#include "game/stages/Stage.h"

namespace game {
namespace {

constexpr std::size_t satelliteCount = 15;
constexpr float satelliteRadius = 30;
constexpr float ringRadius = 70;
constexpr float padding = 5;  // a ball's body is this much smaller than the radius asked for
constexpr Material rubber{.density = 0.1f, .bounce = 1, .friction = 1};
constexpr Color tint{155, 110, 110};
constexpr Spring spoke{.frequency = 3, .dampingRatio = 1};

}  // namespace

void Stage::makeUnko(float x, float y, float radius) {
  const auto ball = [this](Vec2 at, float ballRadius) {
    return &picture({.file = "ironBall.png", .at = at, .tint = tint},
                    {.material = rubber, .radius = ballRadius - padding});
  };
  const auto join = [this](Node* first, Node* second, Spring spring = {}) {
    physics.addDistanceJoint(*first, *second, first->position(), second->position(), spring);
  };

  Node* centre = ball({x, y}, radius);
  std::array<Node*, satelliteCount> ring{};
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const float angle = toRadians(360.0f * static_cast<float>(i + 1) / satelliteCount);
    ring[i] = ball(centre->position() + Vec2{std::cos(angle), std::sin(angle)} * ringRadius, satelliteRadius);
  }
  for (Node* satellite : ring) join(centre, satellite, spoke);
  for (std::size_t i = 1; i < ring.size(); ++i) join(ring[i - 1], ring[i]);
  join(ring.front(), ring.back());
}

}  // namespace game
