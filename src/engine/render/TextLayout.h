// A text cut into lines and into runs of one face, each with its place. It is in content pixels and
// owes nothing to the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Text.h"

namespace engine {

class Fonts;
class Typeface;

struct TextRun {
  std::string text{};  // well-formed, and the typeface has every character of it
  Typeface* typeface = nullptr;
  float em = 0;
  Vec2 pen{};  // the start of the baseline, from the text's top-left corner
  float width = 0;
};

struct TextLayout {
  Vec2 size{};
  std::vector<TextRun> runs{};
};

TextLayout layOutText(std::string_view text, const TextFormat& format, Fonts& fonts);

}  // namespace engine
