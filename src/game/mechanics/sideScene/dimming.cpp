#include "game/mechanics/sideScene/dimming.h"

#include <algorithm>

namespace game::sideScene {
namespace {

constexpr float dimmestLogo = 0.2f;
constexpr float dimmingDistance = 30;

}  // namespace

void dimUnder(Scope& scope, Node& logo, Node& page) {
  scope.onFrame(page, [&] { logo.setAlpha(std::clamp(1 + page.y() / dimmingDistance, dimmestLogo, 1.0f)); });
}

}  // namespace game::sideScene
