#include "game/stages/Bonus.h"

#include <fmt/core.h>

#include <utility>

#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr Duration fadeTime = 500ms;

void award(StageHost& host, const Bonus& bonus) {
  const StageHost::Ready scene = host.ready();
  scene.scope.sounds.play(bonus.sound);
  auto& text = scene.hudGroup.add<Text>({.text = fmt::format("+ {} Bonus!!", bonus.points),
                                         .font = bonus.font,
                                         .size = bonus.size,
                                         .at = bonus.at,
                                         .fill = bonus.colours});
  scene.scope.tweens.to(text, {.alpha = 0, .scale = 0.5f}, fadeTime, Ease::linear,
                        [&text] { text.remove(); });
  host.addBonus(bonus.points);
}

}  // namespace

void scoreOnHit(StageHost& host, Node& target, const Bonus& bonus, Action react) {
  target.onCollision([&host, bonus, react = std::move(react)](const Collision& hit) {
    if (hit.other.myName != BodyName::ball) return;
    award(host, bonus);
    react();
  });
}

}  // namespace game
