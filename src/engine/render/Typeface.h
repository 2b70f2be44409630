// One font file, measured and rasterised at any size. Lengths are in ems unless they say otherwise.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/FontFace.h"

namespace engine {

class Typeface {
 public:
  // White letters on a transparent ground.
  struct Lettering {
    Surface surface{};  // null when there is nothing to see
    Vec2 pen{};         // the start of the baseline, in the surface's pixels
  };

  Typeface(const FontFace& face, std::filesystem::path file);

  const FontFace& face() const { return face_; }
  bool has(char32_t character) const;
  float widthOf(const std::string& text) const;
  // Where the pen starts, from the left end of a line's middle, so that the ink looks centred in the
  // line. A font's own ascent and descent say little about that, so it is taken from a full letter.
  Vec2 penOffset() const { return penOffset_; }

  Lettering rasterise(const std::string& text, float pixelsPerEm);

 private:
  // SDL_ttf counts its users.
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  static void close(TTF_Font* font);
  using Font = Owned<TTF_Font, close>;

  Font open(int hinting) const;

  Library library_;
  FontFace face_;
  std::filesystem::path file_;
  Font measuring_;  // never resized, so that measures do not depend on what was drawn
  Font drawing_;
  Vec2 penOffset_;
};

}  // namespace engine
