#include "engine/render/Typeface.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// SDL_ttf answers in whole pixels, which are fine enough at this size.
constexpr int measuringSize = 512;

// It also takes only whole point sizes. At this resolution a point is an eighth of a pixel.
constexpr float pointsPerPixel = 8;
constexpr unsigned dotsPerInch = 9;

// Characters that fill a line from top to bottom.
constexpr char32_t fullIdeograph = U'国';
constexpr char32_t fullCapital = U'H';

struct Ink {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

Ink inkOf(TTF_Font& font, char32_t character) {
  Ink ink;
  TTF_GlyphMetrics32(&font, character, &ink.left, &ink.right, &ink.bottom, &ink.top, &ink.advance);
  return ink;
}

// All of SDL_ttf's fonts hang from one list, so games on several threads take turns to open and close them.
std::scoped_lock<std::mutex> takeTurn() {
  static std::mutex library;
  return std::scoped_lock(library);
}

}  // namespace

Typeface::Library::Library() {
  const auto turn = takeTurn();
  TTF_Init();
}

Typeface::Library::~Library() {
  const auto turn = takeTurn();
  TTF_Quit();
}

void Typeface::close(TTF_Font* font) {
  const auto turn = takeTurn();
  TTF_CloseFont(font);
}

Typeface::Typeface(const FontFace& face, std::filesystem::path file)
    : face_(face), file_(std::move(file)), measuring_(open(TTF_HINTING_NONE)) {
  const Ink ink = inkOf(*measuring_, has(fullIdeograph) ? fullIdeograph : fullCapital);
  const Vec2 doubled{static_cast<float>(ink.advance - ink.right - ink.left),
                     static_cast<float>(ink.top + ink.bottom)};
  penOffset_ = doubled / (2 * measuringSize);
}

Typeface::Font Typeface::open(int hinting) const {
  const auto turn = takeTurn();
  Font font(TTF_OpenFont(file_.c_str(), measuringSize));
  if (!font) {
    throw ResourceError(
        fmt::format("The font {} is broken. Install the package {} again.", file_.string(), face_.package));
  }
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

bool Typeface::has(char32_t character) const {
  return TTF_GlyphIsProvided32(measuring_.get(), character) != 0;
}

float Typeface::widthOf(const std::string& text) const {
  int width = 0;
  TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
  return static_cast<float>(width) / measuringSize;
}

Typeface::Lettering Typeface::rasterise(const std::string& text, float pixelsPerEm) {
  // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
  if (!drawing_) drawing_ = open(TTF_HINTING_LIGHT_SUBPIXEL);
  const int points = static_cast<int>(std::lround(std::max(pixelsPerEm, 1.0f) * pointsPerPixel));
  TTF_SetFontSizeDPI(drawing_.get(), points, dotsPerInch, dotsPerInch);

  // The surface grows to hold any ink that lies left of the pen or above the ascent.
  const std::u32string characters = decodeUtf8(text);
  const int overhang = characters.empty() ? 0 : std::max(0, -inkOf(*drawing_, characters.front()).left);
  int ascent = TTF_FontAscent(drawing_.get());
  for (const char32_t character : characters) ascent = std::max(ascent, inkOf(*drawing_, character).top);

  Lettering lettering{.pen = {static_cast<float>(overhang), static_cast<float>(ascent)}};
  lettering.surface.reset(TTF_RenderUTF8_Blended(drawing_.get(), text.c_str(), {255, 255, 255, 255}));
  return lettering;
}

}  // namespace engine
