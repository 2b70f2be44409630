// The pictures and fonts of one game, as far as they can be known without a window. Each is looked
// up when first used; one that is missing or broken throws a ResourceError.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Resources.h"
#include "engine/display/Metrics.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Bitmap;

class Assets : public Metrics {
 public:
  // The catalogue's faces must be a constant table.
  Assets(Resources resources, const FontCatalogue& fonts);
  ~Assets() override;
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  const Resources& resources() const { return resources_; }

  Vec2 pictureSize(std::string_view file) override;
  Vec2 textSize(std::string_view text, const TextFormat& format) override;
  TextLayout layOut(std::string_view text, const TextFormat& format);
  // One file of a picture, ready for filtering: see Bitmap::bleed.
  Bitmap decode(const std::filesystem::path& file);

  // Starts to decode these files of pictures ("clouds@2x.png") and to list the fonts, on other threads,
  // so that the time in which a window opens is put to use.
  void prefetch(std::span<const std::string_view> files);

 private:
  Resources resources_;
  std::unique_ptr<Fonts> fonts_;
  std::map<std::string, Vec2, std::less<>> pictureSizes_;
  std::map<std::filesystem::path, std::future<Bitmap>> prefetched_;
};

}  // namespace engine
