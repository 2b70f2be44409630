/*
 * Makes the batter answer a contact with his swinging frame and a sound, then go back to waiting
 * after 200 ms.
 */
#include "game/mechanics/Batter.h"

#include <algorithm>

#include "game/mechanics/BodyName.h"

namespace game {
namespace {

constexpr int waiting = 1;
constexpr int swinging = 2;
constexpr Duration swingTime = 200ms;

}  // namespace

void batterSwing(Scope& scope, FrameAnimation& batter, const SwingRule& rule) {
  batter.myName = BodyName::batter;
  batter.onCollision([&scope, &batter, rule](const Collision& hit) {
    if (!rule.swingsAt.empty() && std::ranges::count(rule.swingsAt, hit.other.myName) == 0) return;
    batter.stopAtFrame(swinging);
    // Holds a Ref because the batter may be removed before the time is up.
    scope.timers.after(swingTime, [batter = Ref(batter)] {
      if (batter) batter->stopAtFrame(waiting);
    });
    scope.sounds.play(rule.sound);
  });
}

}  // namespace game
