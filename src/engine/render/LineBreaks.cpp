/*
 * Wraps greedily: the longest first line is taken off the paragraph until nothing is left. The
 * caller's fits measures each candidate without its trailing spaces. The lines are views of the
 * paragraph's characters, which must outlive them.
 */
#include "engine/render/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

using Characters = std::u32string_view;

constexpr Characters neverFirst =
    U" ,.!?:;)]、。，．・：；！？）」』】〉》ー〜～…‥々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
constexpr Characters neverLast = U"([（「『【〈《";

bool isJapanese(char32_t character) { return character >= U'\u3000' && character <= U'\uFFEF'; }

bool mayBreakBetween(char32_t last, char32_t first) {
  // The bans come first: "-" allows a break, but not before ")". A space may not start a line
  // either, so a run of spaces breaks only after its last.
  if (neverLast.find(last) != Characters::npos || neverFirst.find(first) != Characters::npos) return false;
  return last == U' ' || last == U'-' || isJapanese(last) || isJapanese(first);
}

// For nothing but spaces, npos + 1 wraps to 0 and the line is empty.
Characters withoutTrailingSpaces(Characters line) { return line.substr(0, line.find_last_not_of(U' ') + 1); }

std::size_t firstLineLength(Characters text, const std::function<bool(Characters)>& fits) {
  const auto fitsUpTo = [&](std::size_t end) { return fits(withoutTrailingSpaces(text.substr(0, end))); };
  std::size_t length = 0;
  for (std::size_t end = 1; end <= text.size(); ++end) {
    if (end < text.size() && !mayBreakBetween(text[end - 1], text[end])) continue;
    if (!fitsUpTo(end)) break;
    length = end;
  }
  if (length > 0) return length;

  while (length < text.size() && fitsUpTo(length + 1)) ++length;
  // One character is taken even if it does not fit, or wrap would never end.
  return std::min(std::max<std::size_t>(length, 1), text.size());
}

}  // namespace

std::vector<Characters> wrap(Characters paragraph, const std::function<bool(Characters)>& fits) {
  std::vector<Characters> lines;
  do {
    const std::size_t length = firstLineLength(paragraph, fits);
    lines.push_back(withoutTrailingSpaces(paragraph.substr(0, length)));
    paragraph.remove_prefix(length);
  } while (!paragraph.empty());
  return lines;
}

}  // namespace engine
