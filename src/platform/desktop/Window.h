// The game's window, and the loop that runs a game in it.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "platform/desktop/Presenter.h"

namespace platform {

class NoDisplay : public std::runtime_error {
 public:
  NoDisplay() : std::runtime_error("There is no display to open a window on.") {}
};

// The connection to the display, which must outlast the window. Throws NoDisplay rather than run unseen.
engine::SdlSubsystem startVideo();

class Window {
 public:
  struct Def {
    const char* title = "";
    std::string_view icon{};  // a picture of the resources
    int width = 0;
    int height = 0;
    bool fullScreen = false;
  };
  Window(engine::Assets& assets, const Def& def);

  // Until the window is closed or the game quits.
  void run(engine::Engine& engine);

 private:
  engine::Screen screen_;
  Presenter presenter_;
  engine::Renderer renderer_;
};

}  // namespace platform
