/*
 * Builds shared pieces of layout at fixed stage coordinates; only the shelves vary, by their
 * levels, post height and wood.
 */
#include "game/stages/contraptions/structures.h"

namespace game {

void shelves(Stage& stage, const Shelves& layout) {
  const std::vector<float> levels = series(layout.top, layout.bottom, 48);
  const Vec2 post{7, layout.postHeight};
  const auto makePlatform = [&](float x, float y) {
    stage.wood({x + 3.5f, y + 7}, post, layout.frames);
    stage.wood({x + 26.5f, y - 20}, {53, 7}, layout.frames);
  };
  // Boards are 53 wide and columns 50 apart, so the board from x 340 reaches 393, over the next
  // column's post.
  for (const float x : {340, 390}) {
    for (const float y : levels) makePlatform(x, y);
  }
  for (const float y : levels) stage.wood({440, y}, post, layout.endPosts);
}

void looseStack(Stage& stage) {
  for (const float x : {370, 400}) stage.wood({x, 235}, {30, 5});
  for (const float x : {355, 385, 415}) stage.wood({x, 245}, {5, 10});
  for (const float x : {365, 405, 385}) stage.wood({x, 230}, {5, 8});
  for (const float x : {375, 395}) stage.wood({x, 220}, {20, 5});
}

void openShaft(Stage& stage) {
  // The shaft lies between x 200, where the next block ends, and x 475, where this one begins.
  stage.ground({515, 100}, {80, 200});
  stage.ground({75, 80}, {250, 100});
  stage.ground({-15, 313}, {270, 100});  // under the pitcher
  for (const float x : {485, 540}) stage.makeCoin(x, 210);
}

}  // namespace game
