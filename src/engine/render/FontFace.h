// Which installed font stands behind a name that a text asks for.
#pragma once

#include <span>
#include <string_view>

namespace engine {

struct FontFace {
  std::string_view name{};    // as a Text gives it
  std::string_view family{};  // as fontconfig knows it
  bool bold = false;
  std::string_view package{};  // named in the message when the font is missing
  float scale = 1;             // makes a small-set face read as its nominal size
  bool capitals = false;
};

struct FontCatalogue {
  std::span<const FontFace> faces{};
  FontFace fallback{};  // for the characters that a face lacks
};

}  // namespace engine
