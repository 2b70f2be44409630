/*
 * Passes requests straight to SDL and the system clock, turning the zero that SDL returns for
 * success into true.
 */
#include "platform/desktop/ThisComputer.h"

#include <SDL2/SDL.h>
#include <fmt/chrono.h>

namespace platform {

bool ThisComputer::open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool ThisComputer::copyToClipboard(const std::string& text) {
  return SDL_SetClipboardText(text.c_str()) == 0;
}

std::tm ThisComputer::localTime() const { return fmt::localtime(std::time(nullptr)); }

}  // namespace platform
