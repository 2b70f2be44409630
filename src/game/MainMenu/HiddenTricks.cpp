/*
 * Puts double-tap actions on two of the menu's figures: the catcher leads to another scene, and
 * the batter steps through a table of draw modes, gravities and sounds.
 */
#include "game/MainMenu/HiddenTricks.h"

#include "game/mechanics/GravityMode.h"
#include "game/mechanics/logoSquash.h"
#include "game/shell/LoadModule/transitNames.h"

namespace game {
namespace {

struct TrickStep {
  DrawMode drawMode = DrawMode::normal;
  int gravity0 = normalGravityMode;
  std::string_view sound{};
  Squash pulse = Squash::normal;
};

// Taken in order, one step for each double tap. The last step brings back normal drawing and
// gravity, so a full round ends where the game normally stands.
constexpr auto batterTrick = std::to_array<TrickStep>({
    {.gravity0 = 1, .sound = "hulk.wav"},
    {.gravity0 = 0, .sound = "close.wav"},
    {.gravity0 = 2, .sound = "EXP.wav"},
    {.gravity0 = 3, .sound = "throw.wav"},
    {.drawMode = DrawMode::hybrid, .gravity0 = 3, .sound = "resize.wav"},
    {.drawMode = DrawMode::debug, .gravity0 = 3, .sound = "coin.wav"},
    {.gravity0 = normalGravityMode, .sound = "star.wav", .pulse = Squash::strong},
});

void onDoubleTap(Node& node, Action action) {
  node.onTap([action = std::move(action)](const Tap& tap) {
    if (tap.count == 2) action();
    return tap.count == 2;
  });
}

}  // namespace

void hideCatcherTrick(Node& catcher, SceneManager& scenes) {
  onDoubleTap(catcher, [&scenes] { scenes.change(LoadModule::loadDjMode); });
}

void hideBatterTrick(Scope& scope, Node& batter, Node& logo, SharedState& shared) {
  // The position lives in the closure and starts at 0 with each new call, while the gravity it has
  // set stays in `shared`.
  onDoubleTap(batter, [&scope, &logo, &shared, gravityTrickState = std::size_t{0}]() mutable {
    const TrickStep& step = batterTrick[gravityTrickState];
    // Seven steps, so after index 6 comes (6 + 1) % 7 = 0.
    gravityTrickState = (gravityTrickState + 1) % batterTrick.size();
    scope.setDrawMode(step.drawMode);
    shared.gravity0 = step.gravity0;
    answerTrick(scope, logo, step.sound, step.pulse);
  });
}

}  // namespace game
