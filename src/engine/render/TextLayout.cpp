/*
 * Decodes a text into paragraphs, wraps them where the format has a width, and splits each line
 * into runs of one typeface. Typesetter places runs relative to the left end of their line's
 * middle; layOutText then stacks the lines and shifts the runs to measure from the text's top-left
 * corner.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"
#include "engine/render/LineBreaks.h"

namespace engine {
namespace {

// The same in every face, so that a translation takes the room of its original.
constexpr float lineHeightPerSize = 1.2f;
// Shown where no face has the character.
constexpr char32_t standIn = U'?';

struct SetLine {
  std::vector<TextRun> runs{};  // about the left end of the line's middle
  float width = 0;
};

class Typesetter {
 public:
  Typesetter(const TextFormat& format, Fonts& fonts)
      : format_(format), fonts_(fonts), own_(fonts.named(format.font)) {}

  std::vector<SetLine> setLines(std::string_view text) const {
    std::vector<SetLine> lines;
    const auto fits = [this](std::u32string_view line) { return set(line).width <= format_.wrapWidth; };
    for (const std::u32string& paragraph : paragraphsOf(text)) {
      if (format_.wrapWidth > 0) {
        for (const std::u32string_view line : wrap(paragraph, fits)) lines.push_back(set(line));
      } else {
        lines.push_back(set(paragraph));
      }
    }
    return lines;
  }

 private:
  std::vector<std::u32string> paragraphsOf(std::string_view text) const {
    // Starts with one paragraph, so an empty text still has one, and a final newline adds an empty
    // one.
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t character : decodeUtf8(text)) {
      if (character == U'\n') {
        // Other control characters are dropped, such as the carriage return of a Windows line end.
        paragraphs.emplace_back();
      } else if (character >= U' ' || character == U'\t') {
        paragraphs.back() += shownFor(character);
      }
    }
    return paragraphs;
  }

  char32_t shownFor(char32_t character) const {
    if (character == U'\t') return U' ';
    if (character == replacementCharacter) return standIn;  // some faces draw it as a box
    // Applies to unaccented Latin letters alone: "q" becomes "Q", while "é" goes on to the check
    // below.
    if (own_.face().capitals && character >= U'a' && character <= U'z') return character - U'a' + U'A';
    return own_.has(character) || fonts_.fallback().has(character) ? character : standIn;
  }

  SetLine set(std::u32string_view characters) const {
    SetLine line;
    for (const char32_t character : characters) {
      Typeface* typeface = own_.has(character) ? &own_ : &fonts_.fallback();
      if (line.runs.empty() || line.runs.back().typeface != typeface) {
        line.runs.push_back({.typeface = typeface, .em = format_.size * typeface->face().scale});
      }
      appendUtf8(line.runs.back().text, character);
    }
    // Widths are taken from whole runs, so this waits until the runs are complete. Runs 30 and 20
    // wide start at 0 and 30, before their pen offsets.
    for (TextRun& run : line.runs) {
      run.pen = Vec2{line.width, 0} + run.typeface->penOffset() * run.em;
      run.width = run.typeface->widthOf(run.text) * run.em;
      line.width += run.width;
    }
    return line;
  }

  const TextFormat& format_;
  Fonts& fonts_;
  Typeface& own_;
};

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, Fonts& fonts) {
  std::vector<SetLine> lines = Typesetter(format, fonts).setLines(text);
  // Dereferenced unchecked, so there must be at least one line.
  const float widest = std::ranges::max_element(lines, {}, &SetLine::width)->width;
  const float lineHeight = format.size * lineHeightPerSize;

  TextLayout layout{.size = {format.wrapWidth > 0 ? format.wrapWidth : widest, 0}};
  for (SetLine& line : lines) {
    const float indent = format.align == Align::centre ? (layout.size.x - line.width) / 2 : 0;
    for (TextRun& run : line.runs) {
      // The height so far is this line's top. In size 20 lines are 24 high, with middles at 12, 36
      // and so on.
      run.pen = run.pen + Vec2{indent, layout.size.y + lineHeight / 2};
      layout.runs.push_back(std::move(run));
    }
    layout.size.y += lineHeight;
  }
  return layout;
}

}  // namespace engine
