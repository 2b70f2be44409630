/*
 * Makes the close and copy buttons in the player's language; copying reports its result as a
 * notice over the open sheet.
 */
#include "platform/desktop/services/Desk.h"

namespace platform {
namespace {

constexpr LocalizedText closeLabel{"Close", "閉じる"};
constexpr LocalizedText copyLabel{"Copy", "コピー"};
constexpr LocalizedText copied{"Copied to the clipboard.", "クリップボードにコピーしました。"};
constexpr LocalizedText notCopied{"The clipboard is not available.", "クリップボードを利用できません。"};

}  // namespace

Sheet::Button Desk::closeButton() const { return {.label = say(closeLabel)}; }

Sheet::Button Desk::copyButton(std::string text) const {
  // The action owns its text but keeps a pointer to this Desk, which must outlive the sheet.
  const auto copy = [this, text = std::move(text)] {
    notices.show(say(computer.copyToClipboard(text) ? copied : notCopied));
  };
  return {.label = say(copyLabel), .action = copy, .closes = false};
}

}  // namespace platform
