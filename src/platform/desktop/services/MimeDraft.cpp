#include "platform/desktop/services/MimeDraft.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/Utf8.h"

namespace platform {
namespace {

// Every part is in base 64, which has no '-' or '_', so this cannot turn up inside one.
constexpr std::string_view boundary = "krumholt_part";
// What fits into a line of 76 characters: alone, and as an encoded word after "Subject: ".
constexpr std::size_t bytesPerLine = 57;
constexpr std::size_t bytesPerWord = 39;

std::string base64(std::string_view bytes) {
  constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    unsigned bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i)
      bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
    for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? digits[(bits >> (18 - 6 * i)) & 63] : '=';
  }
  return text;
}

// A header's text in any language. No character may be split between two words.
std::string encodedWords(std::string_view text) {
  std::vector<std::string> words(1);
  for (const char32_t character : engine::decodeUtf8(text)) {
    std::string bytes;
    engine::appendUtf8(bytes, character);
    if (words.back().size() + bytes.size() > bytesPerWord) words.emplace_back();
    words.back() += bytes;
  }
  for (std::string& word : words) word = fmt::format("=?UTF-8?B?{}?=", base64(word));
  return fmt::format("{}", fmt::join(words, "\r\n "));
}

// A line break would begin a header of its own.
std::string oneLine(std::string text) {
  std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
  return text;
}

std::string part(std::string_view headers, std::string_view content) {
  std::string text =
      fmt::format("--{}\r\n{}\r\nContent-Transfer-Encoding: base64\r\n\r\n", boundary, headers);
  for (std::size_t start = 0; start < content.size(); start += bytesPerLine) {
    text += base64(content.substr(start, bytesPerLine)) + "\r\n";
  }
  return text;
}

}  // namespace

std::string mimeDraft(const Letter& letter, const std::optional<std::string>& attached, const std::tm& date) {
  std::string draft = fmt::format("X-Unsent: 1\r\nDate: {:%a, %d %b %Y %H:%M:%S %z}\r\n", date);
  if (!letter.to.empty()) draft += fmt::format("To: {}\r\n", oneLine(letter.to));
  draft += fmt::format("Subject: {}\r\n", encodedWords(letter.subject));
  draft +=
      fmt::format("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n", boundary);

  draft += part(fmt::format("Content-Type: text/{}; charset=UTF-8", letter.isBodyHtml ? "html" : "plain"),
                letter.body);
  if (attached) {
    draft += part(fmt::format("Content-Type: application/octet-stream\r\n"
                              "Content-Disposition: attachment; filename=\"{}\"",
                              oneLine(letter.attachment.name)),
                  *attached);
  }
  return draft + fmt::format("--{}--\r\n", boundary);
}

}  // namespace platform
