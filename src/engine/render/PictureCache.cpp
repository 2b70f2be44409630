#include "engine/render/PictureCache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int doubleSize = -1;
constexpr int mostHalvings = 5;
// A copy may be stretched by this much before it looks softer than the next larger one looks rough.
constexpr float mostStretch = 1.2f;

int halvingsFor(float scale) {
  int halvings = doubleSize;
  while (halvings < mostHalvings && std::ldexp(scale, halvings + 1) <= mostStretch) ++halvings;
  return halvings;
}

}  // namespace

const PictureCache::Copy& PictureCache::copyFor(const std::string& file, Vec2 pixels) {
  const Vec2 own = assets_.pictureSize(file);
  const int halvings = halvingsFor(std::max(pixels.x / own.x, pixels.y / own.y));
  Copy& copy = copies_[file][halvings];
  if (!copy.texture) {
    const Bitmap bitmap = load(file, halvings);
    copy = {upload(device_, bitmap), InkMap::of(bitmap)};
  }
  return copy;
}

Bitmap PictureCache::load(const std::string& file, int halvings) const {
  const std::filesystem::path doubled = assets_.resources().doubledPicture(file);
  if (halvings == doubleSize && std::filesystem::exists(doubled)) return assets_.decode(doubled);
  Bitmap bitmap = assets_.decode(assets_.resources().picture(file));
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.halved();
  if (halvings > 0) bitmap.bleed();
  return bitmap;
}

}  // namespace engine
