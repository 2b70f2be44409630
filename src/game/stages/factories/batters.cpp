// The batter who stands firm, and the smaller one who rides a skateboard.
#include "game/mechanics/Batter.h"
#include "game/stages/Stage.h"

namespace game {
namespace {

constexpr Material batterMaterial{.density = 0.5f, .bounce = 1.9f, .friction = 20};
constexpr BodyDef standingBody{.type = BodyType::fixed, .material = batterMaterial, .radius = 50};
constexpr Vec2 standingSize{110, 110};

constexpr auto riderFrames = std::to_array<std::string_view>({"batter1sRED.png", "batter2sRED.png"});
constexpr BodyDef riderBody{.material = batterMaterial, .radius = 20};
constexpr Vec2 riderSize{70, 70};

constexpr BodyDef boardBody{
    .material = {.density = 20, .bounce = 0.4f, .friction = 0},
    .polygon = {{-23, -7}, {23, -7}, {13, 5}, {-13, 5}},
};
constexpr Vec2 boardSize{63.25f, 12.2f};
constexpr Color darkestBoard{210, 110, 110};
constexpr Color palestBoard{255, 155, 155};

}  // namespace

void Stage::makeBatter(float x, float y, float xScale, float rotation) {
  auto& batter = worldGroup.add<FrameAnimation>({.frames = batterFrames, .size = standingSize, .at = {x, y}});
  physics.addBody(batter, standingBody);
  // A quirk kept on purpose: the stages' tables give most batters a horizontal scale of 0, which would
  // draw nothing, and such a batter is drawn at 1. His body is the same either way.
  batter.setXScale(xScale == 0 ? 1 : xScale);
  batter.setRotation(rotation);
  batterSwing(scope, batter);
}

void Stage::makeSkeetBatter(float x, float y, float xScale, float rotation) {
  auto& batter = worldGroup.add<FrameAnimation>({.frames = riderFrames, .size = riderSize, .at = {x, y}});
  physics.addBody(batter, riderBody);
  batter.setXScale(xScale);
  batterSwing(scope, batter, {.sound = "hit.wav"});

  const Color tint = scope.random.color(darkestBoard, palestBoard);
  Image& board =
      picture({.file = "skeet.png", .size = boardSize, .at = {x, y + 20}, .tint = tint}, boardBody);
  physics.addPivot(board, batter, {x - 10, y - 10});
  physics.addPivot(board, batter, {x + 10, y + 10});
  // Each turns about its own centre, and the joints pull them together again.
  batter.setRotation(rotation);
  board.setRotation(rotation);
}

}  // namespace game
