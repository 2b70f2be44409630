#include "platform/desktop/Window.h"

#include <cstdlib>
#include <thread>

#include "platform/desktop/Environment.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Pointers.h"
#include "platform/desktop/Presenter.h"

namespace platform {
namespace {

using engine::SystemEvent;

Uint32 flagsOf(const Window::Def& def) {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
         (def.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// In the units that the mouse reports, which on a dense display are not pixels.
engine::Vec2 sizeOf(SDL_Window& window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(&window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Passes on to the game what happens to its window.
class Events {
 public:
  Events(SDL_Window& window, engine::Engine& engine, engine::Renderer& renderer, Presenter& presenter)
      : window_(window),
        engine_(engine),
        renderer_(renderer),
        presenter_(presenter),
        pointers_(engine.input(), engine.display().viewSize()) {}

  // While the window is minimised the game is suspended, and this sleeps.
  void deliver() {
    SDL_Event event;
    while (!engine_.isQuitting() && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
      if (event.type == SDL_QUIT) {
        engine_.quit();
      } else if (event.type == SDL_WINDOWEVENT) {
        handle(event.window);
      } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        renderer_.redrawAll();  // the kept frame is gone
      } else {
        pointers_.handle(event, sizeOf(window_));
      }
    }
  }

 private:
  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: pointers_.cancelAll(); break;
      // Resized, or in or out of full screen.
      case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_.redrawAll(); break;
      // What the screen showed of the window is gone, but the frame is still drawn.
      case SDL_WINDOWEVENT_EXPOSED: presenter_.showAll(); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        pointers_.cancelAll();
        engine_.announce(SystemEvent::applicationSuspend);
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        presenter_.showAll();
        break;
      default: break;
    }
  }

  SDL_Window& window_;
  engine::Engine& engine_;
  engine::Renderer& renderer_;
  Presenter& presenter_;
  Pointers pointers_;
  bool minimised_ = false;
};

}  // namespace

// Left to itself, SDL would settle for a driver that shows nothing. So it may try only real
// displays, unless the player has chosen a driver.
engine::SdlSubsystem startVideo() {
  // Without a graphics card, Mesa draws with a thread for each core. Most frames change in small parts,
  // which give each of many threads too little to do, and waking them all costs more than they save:
  // with fifteen, stage 24's blasts cost a fifth more of the processor than with four. Four still draw
  // a whole frame of the window in a few milliseconds. A number that the player has set stands.
  ::setenv("LP_NUM_THREADS", "4", 0);
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    const bool wayland = !processEnvironment("WAYLAND_DISPLAY").empty();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  }
  try {
    return engine::SdlSubsystem(SDL_INIT_VIDEO);
  } catch (const std::runtime_error&) {
    throw NoDisplay();
  }
}

Window::Window(engine::Assets& assets, const Def& def)
    : screen_({.title = def.title,
               .width = def.width,
               .height = def.height,
               .windowFlags = flagsOf(def),
               .waitsForDisplay = true}),
      presenter_(screen_.window(), screen_.device()),
      renderer_(screen_.device(), assets,
                presenter_.showsParts() ? engine::Renderer::Keeping::onScreen
                                        : engine::Renderer::Keeping::inPicture) {
  screen_.setIcon(engine::Bitmap::load(assets.resources().picture(def.icon)));
  SDL_SetWindowMinimumSize(&screen_.window(), def.width / 4, def.height / 4);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that wakes the window counts
  SDL_StopTextInput();                                  // or a Japanese input method would pop up
}

void Window::run(engine::Engine& engine) {
  Events events(screen_.window(), engine, renderer_, presenter_);
  FramePacer pacer(FramePacer::Clock::now());
  for (events.deliver(); !engine.isQuitting(); events.deliver()) {
    for (long due = pacer.takeDueFrames(FramePacer::Clock::now()); due > 0; --due) {
      // A scene that only leads to another is passed at once, or every change would blink.
      do {
        engine.advanceFrame();
      } while (engine.scenes().isChanging());
    }
    if (!presenter_.present(renderer_.draw(engine))) renderer_.redrawAll();
    std::this_thread::sleep_until(pacer.nextDue());
  }
  engine.announce(SystemEvent::applicationExit);
}

}  // namespace platform
