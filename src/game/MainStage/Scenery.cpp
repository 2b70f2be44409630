/*
 * The constructor places the mountains and clouds on the camera's parallax layers and keeps a
 * pointer to each picture, through which the other methods tint them or move the clouds. In simple
 * mode both lists stay empty, so those methods can still be called and do nothing.
 */
#include "game/MainStage/Scenery.h"

#include <array>

#include "game/mechanics/cloudDrift.h"

namespace game {
namespace {

struct Mountain {
  int layer = 0;
  Image::Def picture{};
};

struct CloudDef {
  int layer = 0;
  Vec2 at{};
  Vec2 scale{};
  float drift = 0;  // pixels a frame, to the left
};

// Each stands beside its mirror image, so that the pair joins without a seam.
constexpr auto mountains = std::to_array<Mountain>({
    {.layer = 2, .picture = {.file = "mountainFront.png", .size = {650, 500}, .at = {120, 370}}},
    {.layer = 3, .picture = {.file = "mountainBack.png", .size = {650, 320}, .at = {20, 150}}},
});

constexpr auto clouds = std::to_array<CloudDef>({
    {.layer = 3, .at = {120, 100}, .scale = {1.3f, 1.7f}, .drift = 0.05f},
    {.layer = 1, .at = {640, 20}, .scale = {1.2f, 1.8f}, .drift = 0.04f},
});

}  // namespace

Scenery::Scenery(const Camera& camera, std::optional<bool> simpleModeFlag) {
  // An empty optional also compares unequal to false, so an unknown setting counts as simple mode.
  if (simpleModeFlag != false) return;

  for (const auto& [layer, picture] : mountains) {
    // The copy moves one picture width to the right and is flipped: the front mountain at x 120
    // gets its twin at 770.
    Image::Def mirrored = picture;
    mirrored.at.x += picture.size.x;
    mirrored.scale.x = -1;
    for (const Image::Def& half : {picture, mirrored})
      mountains_.push_back(&camera.parallaxLayer(layer).add<Image>(half));
  }
  for (const CloudDef& cloud : clouds) {
    auto& picture =
        camera.parallaxLayer(cloud.layer)
            .add<Image>({.file = "clouds.png", .size = {480, 320}, .at = cloud.at, .scale = cloud.scale});
    // The drift is kept beside the picture because driftClouds applies it anew on each call: at
    // 0.05, 20 calls make one pixel.
    clouds_.push_back({&picture, cloud.drift});
  }
}

void Scenery::tintMountains(Color tint) {
  for (Image* mountain : mountains_) mountain->setFill(tint);
}

void Scenery::tintClouds(Color tint) {
  for (const Cloud& cloud : clouds_) cloud.picture->setFill(tint);
}

void Scenery::driftClouds() {
  for (const auto& [picture, drift] : clouds_) cloudDrift(*picture, drift);
}

}  // namespace game
