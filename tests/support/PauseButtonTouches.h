// The ways a touch that began on a scene's pause button, in the top left corner, may go on.
#pragma once

#include <array>

#include "engine/input/Touch.h"

namespace test {

struct PauseButtonTouch {
  const char* phase;
  engine::Touch::Phase next;  // `began`: it is held still
  engine::Vec2 at;
  bool cameraPans;  // afterwards, when another finger has freed the camera in the meantime
};

inline constexpr engine::Vec2 onPauseButton{25, 25};
inline constexpr engine::Vec2 offPauseButton{20, 120};

inline constexpr std::array pauseButtonTouches{
    PauseButtonTouch{"held still", engine::Touch::Phase::began, {}, true},
    PauseButtonTouch{"moved on it", engine::Touch::Phase::moved, onPauseButton, false},
    PauseButtonTouch{"moved off it", engine::Touch::Phase::moved, offPauseButton, false},
    PauseButtonTouch{"released on it", engine::Touch::Phase::ended, onPauseButton, false},
    PauseButtonTouch{"released off it", engine::Touch::Phase::ended, offPauseButton, false},
    PauseButtonTouch{"cancelled", engine::Touch::Phase::cancelled, onPauseButton, false},
};

}  // namespace test
