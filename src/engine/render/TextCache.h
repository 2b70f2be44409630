// The textures of the texts, in white, each rasterised for the scale at which it appears. While a
// text's scale is changing it makes do with a nearby one, and it is rasterised again once it rests.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

class TextCache {
 public:
  struct Raster {
    float scale = 1;    // pixels to one of the text's units
    Texture texture{};  // null for a text with no ink
    Texture gleam{};    // of an embossed text: the part of that copy which its letters leave uncovered
    Box box{};          // where the texture lies, in its own pixels, about the text's centre
    long lastUsed = 0;
  };

  TextCache(SDL_Renderer& device, Assets& assets) : device_(device), assets_(assets) {}

  // Drops what has not been drawn for some seconds. No texture is freed at any other time. Answers
  // whether any was, since a new texture may then take the place of a freed one.
  bool startFrame(long frame);
  // The answer is good until the next call.
  const Raster& rasterFor(const Text& text, float scale);

 private:
  struct Request {
    float scale = 0;
    long frame = 0;
  };
  struct Entry {
    std::vector<Raster> rasters{};
    std::vector<Request> recentRequests{};
  };
  using Key = std::tuple<std::string, std::string_view, float, float, Align, bool>;

  bool isChangingScale(Entry& entry, float scale) const;
  Raster rasterise(const Text& text, float scale) const;

  SDL_Renderer& device_;
  Assets& assets_;
  std::map<Key, Entry, std::less<>> entries_;
  long frame_ = 0;
};

}  // namespace engine
