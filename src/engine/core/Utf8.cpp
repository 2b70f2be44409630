/*
 * Decoding takes one character at a time off the front of the bytes, and encoding appends one.
 * Both rely on followersOf() for the length of a character's encoding.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

// By the number of bytes that follow the first.
constexpr std::array<char32_t, 4> smallestCharacter{0, 0x80, 0x800, 0x10000};
constexpr std::array<char32_t, 4> firstByteMark{0, 0xC0, 0xE0, 0xF0};

std::size_t followersOf(char32_t character) {
  // Searches down from the longest form and stops at 0 at the latest, as no character is below it.
  std::size_t followers = smallestCharacter.size() - 1;
  while (character < smallestCharacter[followers]) --followers;
  return followers;
}

std::optional<char32_t> firstCharacter(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes.front());
  // The leading ones give the length: 0xE2 is 11100010, so three bytes. A single one marks a byte
  // that may only follow another.
  const auto length = static_cast<std::size_t>(std::countl_one(first));
  if (length == 0) return first;
  if (length == 1 || length > 4 || length > bytes.size()) return std::nullopt;

  char32_t character = first & (0x7FU >> length);
  for (const char byte : bytes.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  // 0xC0 0x80 would decode to 0, which fits in one byte, so it is refused.
  const bool overlong = character < smallestCharacter[length - 1];
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (overlong || surrogate || character > 0x10FFFF) return std::nullopt;
  return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
  std::u32string characters;
  while (!bytes.empty()) {
    const std::optional<char32_t> character = firstCharacter(bytes);
    characters += character.value_or(replacementCharacter);
    // With overlong forms refused, followersOf() matches the length just read. A failure skips one
    // byte only, so a good character right after it is kept.
    bytes.remove_prefix(character ? followersOf(*character) + 1 : 1);
  }
  return characters;
}

void appendUtf8(std::string& bytes, char32_t character) {
  std::size_t followers = followersOf(character);
  // U+20AC has two followers: 0xE0 | 2 gives 0xE2, then come 0x82 and 0xAC.
  bytes += static_cast<char>(firstByteMark[followers] | character >> 6 * followers);
  while (followers-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * followers & 0x3F));
}

}  // namespace engine
