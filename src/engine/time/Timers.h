// One-shot and repeating timers on the game's clock. They run on while physics is paused.
#pragma once

#include "engine/core/Listener.h"
#include "engine/core/Task.h"
#include "engine/time/Duration.h"

namespace engine {

class Timers {
 public:
  Handle after(Duration delay, Action action);
  // Pausing it from its own action keeps the whole interval for after the resume.
  Handle every(Duration interval, Action action);

  void advanceFrame();

 private:
  struct Timer : Task {
    Action action;
    long framesLeft;
    long interval;  // 0 for a one-shot
  };

  TaskList<Timer> timers_;
};

}  // namespace engine
