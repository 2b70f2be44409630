/*
 * Joins a post into one text that the sheet both shows and copies, so the player sees exactly what
 * will be pasted.
 */
#include "platform/desktop/services/ClipboardShare.h"

namespace platform {
namespace {

constexpr LocalizedText title{"Share", "シェア"};
constexpr LocalizedText advice{"Copy this and paste it wherever you like.",
                               "コピーして、好きな場所に貼り付けてください。"};

}  // namespace

void ClipboardShare::show(const Post& post) {
  std::string text = post.message;
  // Each address gets a line below the message; an empty one leaves no blank line.
  for (const std::string& url : post.urls) {
    if (!url.empty()) text += '\n' + url;
  }
  desk_.sheets.show({.title = desk_.say(title),
                     .message = desk_.say(advice),
                     .quotation = text,
                     .buttons = {desk_.copyButton(text), desk_.closeButton()}});
}

}  // namespace platform
