/*
 * Assembles the catcher from separate bodies: an optional leg, the trunk and the mitt, made in
 * that order and then pinned while still upright. Only then is the trunk turned and recorded as
 * the stage's current catcher. Both makeCatcher forms go through placeCatcher and differ only in
 * the way he faces.
 */
#include "game/stages/factories/catcher.h"

#include <array>

#include "game/mechanics/Uniform.h"
#include "game/mechanics/pinMitt.h"

namespace game {
namespace {

// The two legs are not exact mirror images, and stay so.
struct Facing {
  float xScale = 1;
  Vec2 mittOffset{};
  Polygon mitt{};
  Polygon leg{};
};
constexpr Facing facingLeft{
    .xScale = 1,
    .mittOffset = {-12, -6},
    .mitt = {{-7, -3}, {0, -13}, {0, 19}, {-7, 3}},
    .leg = {{-5, 1}, {14, 3}, {14, 7}, {-15, 7}},
};
// Mirroring a polygon reverses its winding, so the points are also listed the other way round,
// which keeps the winding of the left-facing shapes.
constexpr Facing facingRight{
    .xScale = -1,
    .mittOffset = {12, -6},
    .mitt = {{7, -3}, {7, 3}, {0, 19}, {0, -13}},
    .leg = {{5, 1}, {14, 7}, {-15, 7}, {-14, 3}},
};

constexpr BodyDef trunkBody{.material = {.density = 0.7f, .bounce = 0.1f, .friction = 11.3f}, .radius = 15};

constexpr Material mittMaterial{.density = 0.1f, .bounce = 0.1f, .friction = 0.5f};
constexpr Vec2 mittSize{20, 30};

constexpr Material legMaterial{.density = 0.8f, .bounce = 0.1f, .friction = 0.8f};
// The picture is shrunk to almost nothing to hide the leg; its body comes from the polygon
// instead.
constexpr Vec2 legSize{0.001f, 0.001f};
constexpr Vec2 legOffset{0, 10};
constexpr auto legPivots = std::to_array<Vec2>({{-10, 15}, {10, 15}});

constexpr auto groans =
    std::to_array<std::string_view>({"groaning1.wav", "groaning2.wav", "groaning3.wav", "groaning4.wav"});
constexpr float groanForce = 1.5f;
constexpr Duration longestGroan = 30s;

// One groan at a time, and never for a projectile.
void groanWhenKnocked(Scope& scope, Node& catcher) {
  // The handle lives in the closure, hence `mutable`: it carries the last groan from one knock to
  // the next. The scope is held by reference and must outlive this listener.
  catcher.onPostCollision([&scope, groaning = Handle()](const PostCollision& knock) mutable {
    if (knock.force <= groanForce || knock.other.myName == BodyName::ball || groaning.isPending()) return;
    const auto voiceSelect = static_cast<std::size_t>(scope.random.between(1, groans.size()));
    groaning = scope.sounds.play(groans[voiceSelect - 1], longestGroan, [] {});
  });
}

}  // namespace

Node& placeCatcher(Stage& stage, const CatcherPose& pose) {
  const Facing& facing = pose.facesRight ? facingRight : facingLeft;
  // Subtracting from y lifts the mitt, the leg and their joints, but not the trunk. With `at`
  // {400, 200} and a raise of 10, the origin is {400, 190} and a right-hand mitt sits at {412,
  // 184}.
  const Vec2 origin = pose.at - Vec2{0, pose.mittRaise};

  Image* leg = pose.hasLeg ? &stage.picture({.file = "Ball.png", .size = legSize, .at = origin + legOffset},
                                            {.material = legMaterial, .polygon = facing.leg})
                           : nullptr;
  Node& catcher = addCatcherPicture(stage.worldGroup, pose.at, stage.settings);
  catcher.setXScale(facing.xScale);
  stage.physics.addBody(catcher, trunkBody);
  Image& mitt = stage.picture(
      {.file = "shield.png", .size = mittSize, .at = origin + facing.mittOffset, .scale = {facing.xScale, 1}},
      {.material = mittMaterial, .polygon = facing.mitt}, BodyName::mitt);

  pinMitt(stage.physics, mitt, catcher, origin);
  if (leg) {
    // Two pivots, 20 apart, stop the leg from turning on the trunk as it could on one.
    for (const Vec2 pivot : legPivots) stage.physics.addPivot(*leg, catcher, origin + pivot);
    // The leg was made first, so it has to be raised above the trunk and mitt here.
    leg->toFront();
  }

  if (stage.settings.catcherVoiceFlag == true) groanWhenKnocked(stage.scope, catcher);
  catcher.setRotation(pose.rotation);
  stage.currentCatcher = catcher;
  return catcher;
}

void Stage::makeCatcher(float x, float y, float rotation) {
  placeCatcher(*this, {.at = {x, y}, .rotation = rotation});
}

void Stage::makeCatcherR(float x, float y, float rotation) {
  placeCatcher(*this, {.at = {x, y}, .rotation = rotation, .facesRight = true});
}

}  // namespace game
