#include "engine/render/Assets.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"

namespace engine {

Assets::Assets(Resources resources, const FontCatalogue& fonts)
    : resources_(std::move(resources)), fonts_(std::make_unique<Fonts>(fonts)) {}

Assets::~Assets() = default;

Vec2 Assets::pictureSize(std::string_view file) {
  const auto known = pictureSizes_.find(file);
  if (known != pictureSizes_.end()) return known->second;
  return pictureSizes_.emplace(file, pngSize(resources_.picture(file))).first->second;
}

Vec2 Assets::textSize(std::string_view text, const TextFormat& format) { return layOut(text, format).size; }

TextLayout Assets::layOut(std::string_view text, const TextFormat& format) {
  return layOutText(text, format, *fonts_);
}

}  // namespace engine
