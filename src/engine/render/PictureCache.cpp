/*
 * Picks a rung of a picture's ladder from its size on screen, and decodes, halves and uploads that
 * rung on its first use. Later calls find it in the map, whose entries stay put, so returned
 * copies remain valid as others are added.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int doubleSize = -1;
constexpr int mostHalvings = 5;
// A copy may be stretched by this much before it looks softer than the next larger one looks rough.
constexpr float mostStretch = 1.2f;

// Each halving doubles the stretch, and the last one within the limit wins. At a scale of 0.5, one
// halving gives 1 and two give 2, so the answer is 1. At 1.3 even the plain file is stretched too
// far, so the doubled one is chosen.
int halvingsFor(float scale) {
  int halvings = doubleSize;
  while (halvings < mostHalvings && std::ldexp(scale, halvings + 1) <= mostStretch) ++halvings;
  return halvings;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer& device, Assets& assets)
    : device_(device),
      assets_(assets),
      sides_(isSoftware(device) ? InkMap::Sides::asInked : InkMap::Sides::offPowersOfTwo) {}

const PictureCache::Copy& PictureCache::copyFor(const std::string& file, Vec2 pixels) {
  const Vec2 own = assets_.pictureSize(file);
  // The side that is stretched more decides.
  const int halvings = halvingsFor(std::max(pixels.x / own.x, pixels.y / own.y));
  auto& ladder = copies_[file];
  const auto known = ladder.find(halvings);
  if (known != ladder.end()) return known->second;
  return ladder.emplace(halvings, copyOf(load(file, halvings))).first->second;
}

PictureCache::Copy PictureCache::copyOf(const Bitmap& bitmap) const {
  const InkMap ink = InkMap::of(bitmap, sides_);
  // This empty copy is cached too, so a blank picture is not decoded again.
  if (ink.bounds.isEmpty()) return {};
  return {.texture = upload(device_, bitmap, ink.bounds),
          .extent = inFractionsOf(Box::between({}, bitmap.size()), ink.bounds),
          .ink = ink};
}

Bitmap PictureCache::load(const std::string& file, int halvings) const {
  const std::filesystem::path doubled = assets_.resources().doubledPicture(file);
  // Without a doubled file, the plain one serves for this rung.
  if (halvings == doubleSize && std::filesystem::exists(doubled)) return assets_.decode(doubled);
  Bitmap bitmap = assets_.decode(assets_.resources().picture(file));
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
  if (halvings > 0) bitmap.bleed();
  return bitmap;
}

}  // namespace engine
