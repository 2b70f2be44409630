// A window and the means to draw in it: the graphics card if there is one, else the processor.
#pragma once

#include <SDL.h>

#include "engine/core/Owned.h"
#include "engine/core/SdlSubsystem.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Screen {
 public:
  struct Def {
    const char* title = "";
    int width = 0;
    int height = 0;
    Uint32 windowFlags = 0;
    bool waitsForDisplay = false;  // presents in step with the display's refresh
  };
  explicit Screen(const Def& def);

  SDL_Window& window() const { return *window_; }
  SDL_Renderer& device() const { return *device_; }
  void setIcon(const Bitmap& icon) const { SDL_SetWindowIcon(window_.get(), &icon.surface()); }
  // What has been drawn and not yet presented.
  Bitmap capture() const;

 private:
  SdlSubsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> device_;
};

}  // namespace engine
