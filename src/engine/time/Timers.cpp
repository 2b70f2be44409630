/*
 * Counts each timer down by one per frame and runs its action on the frame where the count reaches
 * zero.
 */
#include "engine/time/Timers.h"

namespace engine {

Handle Timers::after(Duration delay, Action action) {
  return timers_.add({{}, std::move(action), framesIn(delay), 0});
}

Handle Timers::every(Duration interval, Action action) {
  return timers_.add({{}, std::move(action), framesIn(interval), framesIn(interval)});
}

void Timers::advanceFrame() {
  timers_.run([](Timer& timer) {
    if (--timer.framesLeft > 0) return;
    // Both fields are settled before the action runs, so nothing here overwrites what the action
    // does to its own timer.
    timer.framesLeft = timer.interval;
    timer.ended = timer.interval == 0;
    timer.action();
  });
}

}  // namespace engine
