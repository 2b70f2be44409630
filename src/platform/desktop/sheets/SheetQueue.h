// Shows sheets above every scene, one at a time and in the order they were asked for. An open sheet
// takes all touches; the game's clock runs on beneath it.
#pragma once

#include <deque>

#include "engine/scene/Scope.h"
#include "platform/desktop/sheets/Sheet.h"

namespace platform {

class SheetQueue {
 public:
  SheetQueue(engine::Scope& application, engine::Vec2 viewSize)
      : application_(application), viewSize_(viewSize), layer_(application.view.addGroup()) {}

  void show(Sheet sheet);
  // Does what that button of the open sheet does. They are counted from 0.
  void press(std::size_t button);

 private:
  void openFirst();

  engine::Scope& application_;
  engine::Vec2 viewSize_;
  engine::Group& layer_;
  std::deque<Sheet> sheets_;  // the first is open
};

}  // namespace platform
