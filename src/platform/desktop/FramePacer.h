// Says how many of the game's fixed frames are due by the wall clock.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/time/Duration.h"

namespace platform {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration frameTime =
      Clock::duration(std::chrono::seconds(1)) / engine::framesPerSecond;
  // After a longer hitch the game carries on from where it was, instead of leaping ahead.
  static constexpr long mostAtOnce = 4;

  explicit FramePacer(Clock::time_point start) : nextDue_(start) {}

  Clock::time_point nextDue() const { return nextDue_; }

  long takeDueFrames(Clock::time_point now) {
    if (now < nextDue_) return 0;
    // A 60 Hz display wakes the loop a little early or late each time. Counting the second frame
    // only when it is well overdue keeps that from turning into an uneven 0, 2, 0, 2.
    const long due = std::max<long>(1, (now - nextDue_ + frameTime / 2) / frameTime);
    nextDue_ = due > mostAtOnce ? now + frameTime : nextDue_ + due * frameTime;
    return std::min(due, mostAtOnce);
  }

 private:
  Clock::time_point nextDue_;
};

}  // namespace platform
