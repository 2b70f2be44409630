/*
 * Hands an address to the computer to open, and speaks to the player only if that cannot be done.
 */
#include "platform/desktop/services/SystemBrowser.h"

namespace platform {
namespace {

constexpr LocalizedText noSuchPage{"This build has no such page.",
                                   "このビルドには該当するページがありません。"};
constexpr LocalizedText notOpened{"The page could not be opened", "ページを開けませんでした"};

}  // namespace

void SystemBrowser::openUrl(std::string_view url) {
  const std::string address(url);
  if (address.empty()) {
    desk_.notices.show(desk_.say(noSuchPage));
  } else if (!desk_.computer.open(address)) {
    // A sheet rather than a notice, which would fade before the player could copy the address.
    desk_.sheets.show({.title = desk_.say(notOpened),
                       .quotation = address,
                       .buttons = {desk_.copyButton(address), desk_.closeButton()}});
  }
}

}  // namespace platform
