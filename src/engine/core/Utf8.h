// The passage between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Takes any bytes: each one that is not part of a well-formed character becomes `replacementCharacter`.
std::u32string decodeUtf8(std::string_view bytes);
void appendUtf8(std::string& bytes, char32_t character);

}  // namespace engine
