/*
 * Hangs a rule on a node: each collision with something named as the ball plays the sound, adds a
 * fading text to the HUD, credits the points and then runs the target's reaction.
 */
#include "game/stages/Bonus.h"

#include <fmt/core.h>

#include <utility>

#include "game/mechanics/BodyName.h"
#include "game/mechanics/FadeAway.h"

namespace game {
namespace {

constexpr Duration fadeTime = 500ms;

void award(StageHost& host, const Bonus& bonus) {
  const StageHost::Ready scene = host.ready();
  scene.scope.sounds.play(bonus.sound);
  auto& text = scene.hudGroup.add<Text>({.text = fmt::format("+ {} Bonus!!", bonus.points),
                                         .font = bonus.text.font,
                                         .size = bonus.text.size,
                                         .at = bonus.text.at,
                                         .fill = bonus.colours});
  fadeAway(scene.scope.tweens, text, {.scale = 0.5f}, fadeTime);
  host.addBonus(bonus.points);
}

}  // namespace

void scoreOnHit(StageHost& host, Node& target, const Bonus& bonus, Action react) {
  // The handler runs after this call has returned, so it owns copies of the bonus and the
  // reaction. The copied bonus still holds views of its sound and font names, whose characters
  // must last as long.
  target.onCollision([&host, bonus, react = std::move(react)](const Collision& hit) {
    if (hit.other.myName != BodyName::ball) return;
    award(host, bonus);
    react();
  });
}

}  // namespace game
