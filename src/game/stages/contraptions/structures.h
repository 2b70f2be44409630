// Pieces of layout that several stages share.
#pragma once

#include "game/stages/Stage.h"

namespace game {

inline constexpr Sky daySky{.from = {20, 160, 225}, .to = {0, 180, 180}, .backdrop = {160, 160, 120, 60}};
inline constexpr Sky nightSky{
    .from = {10, 0, 30}, .to = {50, 10, 0}, .backdrop = {0, 0, 0, 80}, .darkClouds = true};
inline constexpr Sky summerSky{.from = {10, 110, 230}, .to = {150, 210, 220}, .darkClouds = true};
// A quirk kept on purpose: the tables of stages 32, 34, 35, 36 and 38 and of the unselected builder give
// this sky's first colour a green channel of 1110, beyond the range of a channel. It is drawn as 110,
// which makes it the summer sky of stage 33.
inline constexpr Sky overflowingSummerSky = summerSky;

constexpr Sky withBackdrop(Sky sky, Color backdrop) {
  sky.backdrop = backdrop;
  return sky;
}

inline constexpr OpeningCamera stepBack{
    .to = {80, 100}, .scale = 0.6f, .form = OpeningCamera::Form::scaleOnly};

inline constexpr Ground namedGround{.myName = BodyName::ground};
inline constexpr Material roughSlope{.density = 0.9f, .bounce = 0.3f, .friction = 1.5f};
inline constexpr Material shelfBody{.density = 1, .bounce = 0, .friction = 0.2f};
inline constexpr Polygon smallTriangle{{0, -17.5f}, {18.5f, 15}, {-18.5f, 15}};

// Two columns of posts with a board on each, and a column of bare posts that closes them.
struct Shelves {
  int top = 0;  // the first and the last level
  int bottom = 0;
  float postHeight = 40;
  Wood frames{};
  Wood endPosts{};
};
void shelves(Stage& stage, const Shelves& layout);

// Ten small pieces of wood in two storeys, which settle on a floor at y 263.
void looseStack(Stage& stage);

// Three blocks that leave an open shaft for the catcher to fall down.
void openShaft(Stage& stage);

}  // namespace game
