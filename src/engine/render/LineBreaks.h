// Where a line may end: after a space or a hyphen, and between Japanese characters, though never so
// that a closing mark or a small kana starts the next line or an opening bracket ends this one.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Cuts a paragraph into the longest lines that fit, dropping the spaces at each cut. A word that is
// longer than a line is cut between its letters. There is always at least one line.
std::vector<std::u32string_view> wrap(std::u32string_view paragraph,
                                      const std::function<bool(std::u32string_view)>& fits);

}  // namespace engine
