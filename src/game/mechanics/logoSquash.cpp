/*
 * Runs the logo's pulse as a chain of three tweens, a squash, a stretch and a return to scale 1,
 * 800 ms in all. `answerTrick` enters the same chain from the end of an empty tween.
 */
#include "game/mechanics/logoSquash.h"

namespace game {
namespace {

struct Pulse {
  TweenTarget squashed{};
  TweenTarget stretched{};
};

constexpr Pulse normalPulse{.squashed = {.xScale = 1.1f, .yScale = 0.8f},
                            .stretched = {.xScale = 0.9f, .yScale = 1.2f}};
constexpr Pulse strongPulse{.squashed = {.xScale = 1.5f, .yScale = 0.8f},
                            .stretched = {.xScale = 0.4f, .yScale = 1.6f}};

}  // namespace

void logoSquash(Scope& scope, Node& logo, std::string_view sound, Squash form) {
  const Pulse& pulse = form == Squash::strong ? strongPulse : normalPulse;
  // The sound hangs on the first tween, 200 ms in. Its callback holds `scope` by reference and
  // `sound` as a view, so both must outlive the chain.
  scope.tweens.chain(logo,
                     {{pulse.squashed, 200ms, Ease::outExpo, [&scope, sound] { scope.sounds.play(sound); }},
                      {pulse.stretched, 100ms, Ease::outExpo},
                      {{.scale = 1}, 500ms, Ease::outExpo}});
}

void answerTrick(Scope& scope, Node& logo, std::string_view sound, Squash form) {
  scope.tweens.to(logo, {}, 0ms, Ease::linear,
                  [&scope, &logo, sound, form] { logoSquash(scope, logo, sound, form); });
}

}  // namespace game
