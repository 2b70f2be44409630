/*
 * Gives a press that begins inside the letterbox a number, and passes its moves and its end to the
 * input under that number. down_ holds the number from press to release, so a mouse moving with no
 * button down, or a press begun on the bars, is dropped.
 */
#include "platform/desktop/Pointers.h"

namespace platform {

using engine::Vec2;
using Phase = engine::Touch::Phase;

void Pointers::handle(const SDL_Event& event, Vec2 windowSize) {
  const auto mouse = [&](Phase phase, const auto& report) {
    if (report.which == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a real finger
    send(phase, {SDL_MOUSE_TOUCHID, 0}, {static_cast<float>(report.x), static_cast<float>(report.y)},
         windowSize);
  };
  const auto finger = [&](Phase phase) {
    // SDL reports fingers as fractions of the window: 0.5 across a window 800 wide becomes 400.
    const SDL_TouchFingerEvent& report = event.tfinger;
    if (report.touchId == SDL_MOUSE_TOUCHID) return;  // and of the mouse
    send(phase, {report.touchId, report.fingerId}, {report.x * windowSize.x, report.y * windowSize.y},
         windowSize);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(Phase::began, event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) mouse(Phase::ended, event.button);
      break;
    case SDL_MOUSEMOTION: mouse(Phase::moved, event.motion); break;
    case SDL_FINGERDOWN: finger(Phase::began); break;
    case SDL_FINGERUP: finger(Phase::ended); break;
    case SDL_FINGERMOTION: finger(Phase::moved); break;
    default: break;
  }
}

// A finger still held is forgotten too: its later moves and release go nowhere until it presses
// again.
void Pointers::cancelAll() {
  down_.clear();
  input_.cancelAll();
}

void Pointers::send(Phase phase, Source source, Vec2 inWindow, Vec2 windowSize) {
  const engine::Letterbox letterbox(viewSize_, windowSize);
  // A drag may run on over the black bars, but what lies clipped under them cannot be touched.
  if (phase == Phase::began && letterbox.box().contains(inWindow)) down_.try_emplace(source, nextFinger_++);
  const auto found = down_.find(source);
  if (found == down_.end()) return;
  // Copied out before the erase below, which leaves found pointing at nothing.
  const int finger = found->second;
  if (phase == Phase::ended) down_.erase(found);
  input_.send(phase, finger, letterbox.toView(inWindow));
}

}  // namespace platform
