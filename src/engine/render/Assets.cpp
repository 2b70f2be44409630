/*
 * Answers for the sizes of pictures and text and hands out decoded bitmaps. Sizes are read from
 * file headers and remembered, while bitmaps that `prefetch` started wait as futures until
 * `decode` takes them.
 */
#include "engine/render/Assets.h"

#include <SDL_image.h>

#include "engine/core/SdlAsync.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"

namespace engine {
namespace {

Bitmap loadAndBleed(const std::filesystem::path& file) {
  Bitmap bitmap = Bitmap::load(file);
  bitmap.bleed();
  return bitmap;
}

}  // namespace

Assets::Assets(Resources resources, const FontCatalogue& fonts)
    : resources_(std::move(resources)), fonts_(std::make_unique<Fonts>(fonts)) {}

Assets::~Assets() = default;

Vec2 Assets::pictureSize(std::string_view file) {
  const auto known = pictureSizes_.find(file);
  if (known != pictureSizes_.end()) return known->second;
  // If `pngSize` throws, nothing is stored, and the next call tries the file again.
  return pictureSizes_.emplace(file, pngSize(resources_.picture(file))).first->second;
}

Vec2 Assets::textSize(std::string_view text, const TextFormat& format) { return layOut(text, format).size; }

TextLayout Assets::layOut(std::string_view text, const TextFormat& format) {
  return layOutText(text, format, *fonts_);
}

Bitmap Assets::decode(const std::filesystem::path& file) {
  // Taking the entry out means that each prefetched bitmap serves one call, and `get` waits if its
  // thread is still busy. A later call loads the file anew.
  auto ahead = prefetched_.extract(file);
  return ahead ? ahead.mapped().get() : loadAndBleed(file);
}

void Assets::prefetch(std::span<const std::string_view> files) {
  IMG_Init(IMG_INIT_PNG);  // or the threads would race to do it
  for (const std::string_view name : files) {
    const std::filesystem::path file = resources_.picture(name);
    prefetched_[file] = sdlAsync([file] { return loadAndBleed(file); });
  }
  fonts_->prefetch();
}

}  // namespace engine
