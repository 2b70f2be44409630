#include "game/EditStage/BallGauge.h"

#include <algorithm>

#include "engine/display/Image.h"

namespace game {
namespace {

constexpr int ballsPerIcon = 10;

// An icon's alpha, by how many of its balls are left. A spent icon keeps the faintest, and one whose
// balls are all left is fully shown.
constexpr std::array alphas{0.2f, 0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr float fullAlpha = 1;

// One count is a shade fainter than the table says, and stays so.
constexpr int oddCount = 32;
constexpr float oddAlpha = 0.25f;

}  // namespace

BallGauge::BallGauge(Group& hudGroup) {
  Vec2 at{70, 18};
  for (Node*& icon : ballIcons_) {
    icon = &hudGroup.add<Image>({.file = "Ball.png", .size = {6, 6}, .at = at});
    at.x += 10;
  }
}

// The gauge follows the count alone: the icons before the one that is emptying are full, those after
// it are spent.
void BallGauge::show(int ballsLeft) {
  const int left = std::clamp(ballsLeft, 0, capacity);
  const int emptying = left / ballsPerIcon;
  for (int icon = 0; icon < static_cast<int>(ballIcons_.size()); ++icon) {
    float alpha = icon < emptying ? fullAlpha : alphas.front();
    if (icon == emptying)
      alpha = left == oddCount ? oddAlpha : alphas.at(static_cast<std::size_t>(left % ballsPerIcon));
    ballIcons_.at(static_cast<std::size_t>(icon))->setAlpha(alpha);
  }
}

}  // namespace game
