// Game time. It advances in fixed frames, whatever the display does.
#pragma once

#include <chrono>

namespace engine {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

inline constexpr int framesPerSecond = 60;
inline constexpr float secondsPerFrame = 1.0f / framesPerSecond;

// The frames that must pass before `duration` has: at least one, so that nothing fires inside the
// call that started it.
constexpr long framesIn(Duration duration) {
  const long frames = (duration.count() * framesPerSecond + 999) / 1000;
  return frames < 1 ? 1 : frames;
}

}  // namespace engine
