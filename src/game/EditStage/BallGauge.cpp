#include "game/EditStage/BallGauge.h"

#include "engine/display/Image.h"

namespace game {
namespace {

// An icon's alpha, by how many of its balls are left.
constexpr std::array alphas{0.2f, 0.2f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};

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

void BallGauge::show(int ballsLeft) {
  const auto count = static_cast<std::size_t>(ballsLeft);
  ballIcons_.at(count / alphas.size())
      ->setAlpha(ballsLeft == oddCount ? oddAlpha : alphas[count % alphas.size()]);
}

}  // namespace game
