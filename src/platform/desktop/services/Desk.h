// What the services that speak to the player work with, and the buttons that their sheets share.
#pragma once

#include "platform/Files.h"
#include "platform/SystemInfo.h"
#include "platform/desktop/Computer.h"
#include "platform/desktop/sheets/Notices.h"
#include "platform/desktop/sheets/SheetQueue.h"

namespace platform {

struct Desk {
  Computer& computer;
  Files& files;
  const SystemInfo& system;
  SheetQueue& sheets;
  Notices& notices;

  std::string say(const LocalizedText& text) const { return std::string(system.localizedText(text)); }
  Sheet::Button closeButton() const;
  // Puts `text` on the clipboard, says so, and leaves the sheet open.
  Sheet::Button copyButton(std::string text) const;
};

}  // namespace platform
