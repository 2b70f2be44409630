// Turns the mouse and the fingers on a touch screen into the game's touches.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"

namespace platform {

class Pointers {
 public:
  Pointers(engine::Input& input, engine::Vec2 viewSize) : input_(input), viewSize_(viewSize) {}

  // Ignores events of other kinds.
  void handle(const SDL_Event& event, engine::Vec2 windowSize);
  void cancelAll();

 private:
  using Source = std::pair<SDL_TouchID, SDL_FingerID>;

  void send(engine::Touch::Phase phase, Source source, engine::Vec2 inWindow, engine::Vec2 windowSize);

  engine::Input& input_;
  engine::Vec2 viewSize_;
  std::map<Source, int> down_;  // the game's number for each finger that is down
  int nextFinger_ = 0;
};

}  // namespace platform
