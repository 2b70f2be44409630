/*
 * Makes a pane that breaks once. Its rule ignores knocks up to and including breakingForce,
 * whatever the other body is; the first harder one removes the rule and calls shatter(), which
 * plays the crash, fades out a shard, hides the pane and adds the points.
 */
#include "game/stages/contraptions/glass.h"

#include "game/mechanics/FadeAway.h"

namespace game {
namespace {

constexpr BodyDef paneBody{.material = {.density = 10, .bounce = 0.1f, .friction = 0.5f}};
constexpr float breakingForce = 2.5f;
constexpr int crashBonus = 100;

constexpr Vec2 shardSize{21, 11};
constexpr float shardDrop = 20;
constexpr Duration shardTime = 1000ms;

void shatter(StageHost& host, Node& pane) {
  const StageHost::Ready scene = host.ready();
  Tweens& tweens = scene.scope.tweens;
  scene.scope.sounds.play("crash.wav");

  auto& shard =
      scene.worldGroup.add<Image>({.file = "crash_B.png", .size = shardSize, .at = pane.position()});
  fadeAway(tweens, shard, {.y = pane.y() + shardDrop, .xScale = 1.5f, .yScale = 4.5f}, shardTime,
           Ease::outExpo);
  // shatter() runs inside a collision callback, so the body is switched off from the tween's
  // completion callback and not directly here. The pane is shrunk to nothing and not removed.
  tweens.to(pane, {.alpha = 0, .scale = 0}, 0ms, Ease::linear, [&pane] { pane.body()->setActive(false); });
  host.addBonus(crashBonus);
}

}  // namespace

void glass(Stage& stage, Vec2 at, float side) {
  Node& pane =
      stage.picture({.file = "crash.png", .size = {side, side}, .at = at}, paneBody, BodyName::crash);
  pane.onPostCollision([&host = stage.host, &pane](const PostCollision& knock) {
    if (knock.force <= breakingForce) return;
    pane.onPostCollision({});  // the same step may hold more hard knocks
    shatter(host, pane);
  });
}

}  // namespace game
