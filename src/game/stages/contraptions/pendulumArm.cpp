#include "game/stages/contraptions/pendulumArm.h"

namespace game {
namespace {

constexpr Vec2 barSize{220, 2};
constexpr Block barBlock{.material = {.density = 10, .bounce = 0, .friction = 10}, .sensor = true};
constexpr BodyDef pinBody{
    .type = BodyType::fixed, .material = {.density = 2, .bounce = 0, .friction = 3}, .radius = 5};
constexpr Vec2 ballSize{52, 52};
constexpr float ballRadius = 25;

// The wheel joint keeps the ball from spinning on the bar. Its anchor is this point of the world
// wherever the arm stands, on purpose.
constexpr Vec2 wheelAnchor{100, 10};
constexpr Vec2 wheelAxis{0, 10};

}  // namespace

void pendulumArm(Stage& stage, const PendulumArm& arm) {
  const auto side = static_cast<float>(arm.side);
  Node& bar = stage.block(arm.pin + Vec2{side * barSize.x, -barSize.y} / 2, barSize, barBlock);
  Node& pin = stage.disc(arm.pin, pinBody.radius, pinBody);
  Node& ball = stage.picture(
      {.file = "ironBall.png",
       .size = ballSize,
       .at = arm.pin + Vec2{side * arm.ballDistance, 0},
       .tint = arm.ballTint},
      {.material = {.density = arm.ballDensity, .bounce = 0, .friction = 30}, .radius = ballRadius},
      arm.ballName);

  stage.physics.addPivot(bar, pin, arm.pin + Vec2{0, 1});
  stage.physics.addPivot(bar, ball, ball.position() - Vec2{0, 10});
  stage.physics.addWheelJoint(bar, ball, wheelAnchor, wheelAxis);
}

}  // namespace game
