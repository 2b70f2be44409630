// Keeps one of SDL's subsystems started. SDL counts its users, so several may exist at once.
#pragma once

#include <SDL.h>

#include <stdexcept>

namespace engine {

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 subsystem) : subsystem_(subsystem) {
    if (SDL_InitSubSystem(subsystem_) != 0) throw std::runtime_error(SDL_GetError());
  }
  ~SdlSubsystem() { SDL_QuitSubSystem(subsystem_); }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  Uint32 subsystem_;
};

}  // namespace engine
