// All that the desktop's services do outside the game, so that a headless game can stand in for it.
#pragma once

#include <ctime>
#include <string>

#include "platform/services/Web.h"

namespace platform {

class Computer {
 public:
  virtual ~Computer() = default;

  // Hands a web or file address to the program that the player has chosen for its kind.
  [[nodiscard]] virtual bool open(const std::string& url) = 0;
  [[nodiscard]] virtual bool copyToClipboard(const std::string& text) = 0;
  virtual std::tm localTime() const = 0;
  virtual Http& network() = 0;
};

}  // namespace platform
