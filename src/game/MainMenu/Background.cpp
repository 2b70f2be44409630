/*
 * Draws the menu's backdrop into a group, with the sky first and then, in the normal look,
 * mountains and clouds. The sky is a gradient whose two ends are picked at random each time. The
 * clouds keep moving through frame listeners on the scope, and the rest stays as built.
 */
#include "game/MainMenu/Background.h"

#include "engine/display/Image.h"
#include "game/mechanics/cloudDrift.h"

namespace game {
namespace {

struct Sky {
  Box box{};
  Color darkestTop{};
};

constexpr Sky scenerySky{.box = {-720, -50, 3000, 400}, .darkestTop = {210, 210, 140}};
constexpr Sky plainSky{.box = {-100, -100, 1000, 2000}, .darkestTop = {210, 210, 240}};
constexpr Color lightestTop{220, 220, 250};
constexpr Color darkestBottom = grey(70);
constexpr Color lightestBottom = grey(220);

// The second of each pair is flipped and stands one picture width on, 20 + 650 = 670, so equal
// edges meet without a visible seam.
constexpr Vec2 mirrored{-1, 1};
constexpr auto mountains = std::to_array<Image::Def>({
    {.file = "mountainBack.png", .size = {650, 220}, .at = {20, 150}},
    {.file = "mountainBack.png", .size = {650, 220}, .at = {670, 150}, .scale = mirrored},
    {.file = "mountainFront.png", .size = {650, 400}, .at = {120, 330}},
    {.file = "mountainFront.png", .size = {650, 400}, .at = {770, 330}, .scale = mirrored},
});

struct Cloud {
  Vec2 at{};
  float driftPerFrame = 0;
};

constexpr auto clouds = std::to_array<Cloud>({
    {.at = {-10, -70}, .driftPerFrame = 0.13f},
    {.at = {440, 50}, .driftPerFrame = 0.12f},
});

// The top colour lies between the sky's own `darkestTop` and the shared `lightestTop`: blue may
// fall to 140 behind the mountains, but no lower than 240 in the plain look.
void addSky(Group& group, Random& random, const Sky& sky) {
  group.add<Rect>({.box = sky.box,
                   .fill = Gradient{.from = random.color(sky.darkestTop, lightestTop),
                                    .to = random.color(darkestBottom, lightestBottom)}});
}

void addCloud(Scope& scope, Group& group, const Cloud& cloud) {
  auto& picture = group.add<Image>(
      {.file = "clouds.png", .size = contentSize, .at = cloud.at, .alpha = 0.9f, .scale = {1.3f, 1.7f}});
  // Holds the picture by reference, so it must stay in the group while the scope still runs this.
  scope.onFrame([&picture, step = cloud.driftPerFrame] { cloudDrift(picture, step); });
}

}  // namespace

void buildBackground(Scope& scope, Group& backgroundGroup, Look look) {
  addSky(backgroundGroup, scope.random, look == Look::normal ? scenerySky : plainSky);
  if (look == Look::simple) return;
  for (const Image::Def& mountain : mountains) backgroundGroup.add<Image>(mountain);
  for (const Cloud& cloud : clouds) addCloud(scope, backgroundGroup, cloud);
}

}  // namespace game
