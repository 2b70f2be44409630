/*
 * Makes white textures of texts and keeps them by wording, format and embossing, with a raster for
 * each scale that needed its own. startFrame sets the frame number, which rasterFor stamps on each
 * raster it hands out, and drops those whose stamp is too old. rasterFor prefers a raster of the
 * wanted scale, then a nearby one while the scale is changing, and otherwise has rasterise merge
 * the text's runs into one bitmap and upload it.
 */
#include "engine/render/TextCache.h"

#include <algorithm>

#include "engine/render/Embossing.h"
#include "engine/render/Typeface.h"
#include "engine/time/Duration.h"

namespace engine {
namespace {

constexpr long framesKeptUnused = framesIn(5s);
// Frames may be skipped, so "the frame before" reaches this far back.
constexpr long recentFrames = 6;

// How far a raster may be stretched or shrunk while its text's scale is changing.
constexpr float mostStretch = 1.3f;
constexpr float mostShrink = 2;

// In pixels. Beyond these a text is stretched, so that no zoom can ask for a huge texture.
constexpr float largestTexture = 4096;
constexpr float largestLetter = 512;

bool isSameScale(float a, float b) { return std::abs(a - b) <= 0.001f * a; }

struct PlacedLettering {
  Bitmap bitmap;
  Vec2 corner;
};

// Letterings may overlap, so the higher alpha wins and one run's clear pixels cannot erase its
// neighbour's ink. The loop bounds clip the source to the target: with top at -3, rows start at 3.
void overlay(Bitmap& target, const Bitmap& source, Vec2 corner) {
  const int left = static_cast<int>(corner.x);
  const int top = static_cast<int>(corner.y);
  for (int y = std::max(0, -top); y < std::min(source.height(), target.height() - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(source.width(), target.width() - left); ++x) {
      std::uint8_t& alpha = target.at(left + x, top + y).a;
      alpha = std::max(alpha, source.at(x, y).a);
    }
  }
}

Box inkBoundsOf(const PlacedLettering& lettering) {
  const Bitmap& bitmap = lettering.bitmap;
  Box bounds;
  for (int y = 0; y < bitmap.height(); ++y) {
    int left = 0;
    int right = bitmap.width();
    while (left < right && bitmap.at(left, y).a == 0) ++left;
    while (left < right && bitmap.at(right - 1, y).a == 0) --right;
    // In a row without ink the first scan runs to the end, which gives a box of width 0.
    bounds =
        enclosure(bounds, {lettering.corner.x + static_cast<float>(left),
                           lettering.corner.y + static_cast<float>(y), static_cast<float>(right - left), 1});
  }
  return bounds;
}

// What sticks out from under the letters of a copy that lies `shift` right of and below them. The
// rest of it would show through translucent letters.
Bitmap rimOf(const Bitmap& letters, Vec2 shift) {
  const int right = static_cast<int>(shift.x);
  const int down = static_cast<int>(shift.y);
  Bitmap rim(letters.width(), letters.height(), {255, 255, 255, 0});
  for (int y = 0; y < rim.height(); ++y) {
    for (int x = 0; x < rim.width(); ++x) {
      const bool isInside = x + right < rim.width() && y + down < rim.height();
      const int cover = isInside ? letters.at(x + right, y + down).a : 0;
      // A pixel of alpha 200 under a letter of alpha 80 keeps 120, and one under a denser letter
      // keeps 0.
      rim.at(x, y).a = static_cast<std::uint8_t>(std::max(0, letters.at(x, y).a - cover));
    }
  }
  return rim;
}

}  // namespace

bool TextCache::startFrame(long frame) {
  frame_ = frame;
  bool freed = false;
  for (auto& [key, entry] : entries_) {
    freed |= std::erase_if(entry.rasters, [&](const Raster& raster) {
               return frame - raster.lastUsed > framesKeptUnused;
             }) > 0;
    std::erase_if(entry.recentRequests,
                  [&](const Request& request) { return frame - request.frame > recentFrames; });
  }
  std::erase_if(entries_, [](const auto& item) { return item.second.rasters.empty(); });
  return freed;
}

const TextCache::Raster& TextCache::rasterFor(const Text& text, float scale) {
  const TextFormat& format = text.format();
  // A text 1024 units wide in size 64 is capped at scale 4 by its width, though its letters alone
  // would allow 8. Capping before the lookup lets all larger scales share one raster.
  const float largestScale =
      std::min(largestTexture / std::max(text.size().x, text.size().y), largestLetter / format.size);
  scale = std::min(scale, largestScale);

  Entry& entry =
      entries_[{text.text(), format.font, format.size, format.wrapWidth, format.align, text.isEmbossed()}];
  // Needed on every call, even when a raster fits, because it also notes the request that later
  // frames compare with.
  const bool changing = isChangingScale(entry, scale);
  auto raster =
      std::ranges::find_if(entry.rasters, [&](const Raster& r) { return isSameScale(r.scale, scale); });
  // While changing, a raster of scale 2 serves scales from 1 to 2.6.
  if (raster == entry.rasters.end() && changing) {
    raster = std::ranges::find_if(entry.rasters, [&](const Raster& r) {
      return scale <= r.scale * mostStretch && scale >= r.scale / mostShrink;
    });
  }
  if (raster == entry.rasters.end()) {
    // Made larger than needed, a raster lasts longer as the text grows: at scale 1 it is made at
    // 1.3 and then serves up to 1.69.
    const float headroom = changing ? mostStretch : 1;
    raster = entry.rasters.insert(raster, rasterise(text, std::min(scale * headroom, largestScale)));
  }
  raster->lastUsed = frame_;
  return *raster;
}

// It is if the text was drawn just before, but not at this scale.
bool TextCache::isChangingScale(Entry& entry, float scale) const {
  bool drawnBefore = false;
  bool atThisScale = false;
  bool noted = false;
  // A text drawn at 1 in one frame and at 1.1 in the next is changing; at 1.1 again in the frame
  // after, it is at rest. Two copies that keep different scales each find their own among the
  // earlier requests, so neither counts as changing.
  for (const Request& request : entry.recentRequests) {
    const bool isEarlier = request.frame < frame_;
    drawnBefore |= isEarlier;
    (isEarlier ? atThisScale : noted) |= request.scale == scale;
  }
  if (!noted) entry.recentRequests.push_back({scale, frame_});
  return drawnBefore && !atThisScale;
}

TextCache::Raster TextCache::rasterise(const Text& text, float scale) const {
  const TextLayout layout = assets_.layOut(text.text(), text.format());
  std::vector<PlacedLettering> letterings;
  Box ink;
  for (const TextRun& run : layout.runs) {
    Typeface::Lettering lettering = run.typeface->rasterise(run.text, run.em * scale);
    if (!lettering.surface) continue;
    // Placed about the text's centre and in whole pixels, so that the casts in overlay lose
    // nothing.
    const Vec2 pen = rounded((run.pen - layout.size / 2) * scale);
    letterings.push_back({Bitmap(std::move(lettering.surface)), pen - lettering.pen});
    ink = enclosure(ink, inkBoundsOf(letterings.back()));
  }
  // Even without a texture the raster is stored, so a blank text is not laid out again on each
  // call.
  if (ink.isEmpty()) return {.scale = scale};

  // A clear pixel all round keeps the edges smooth when the text is turned.
  const Box box{ink.left - 1, ink.top - 1, ink.width + 2, ink.height + 2};
  Bitmap bitmap(static_cast<int>(box.width), static_cast<int>(box.height), {255, 255, 255, 0});
  for (const auto& [letters, corner] : letterings) overlay(bitmap, letters, corner - Vec2{box.left, box.top});
  Raster raster{.scale = scale, .texture = upload(device_, bitmap), .box = box};
  if (text.isEmbossed()) {
    const Vec2 shift = rounded(embossing::gleam.offsetFor(text.format().size) * scale);
    raster.gleam = upload(device_, rimOf(bitmap, shift));
  }
  return raster;
}

}  // namespace engine
