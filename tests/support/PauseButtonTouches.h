// The ways a touch that began on a scene's pause button, in the top left corner, may go on.
#pragma once

#include <array>

#include "engine/input/Touch.h"

namespace test {

struct PauseButtonTouch {
  const char* phase;
  engine::Touch::Phase next;  // `began`: it is held still
  engine::Vec2 at;
  // Whether the camera pans afterwards, when another finger has freed it in the meantime. In the
  // editor every phase holds it; in the play scene only the press and a release on the button do.
  bool pansInPlay;
  bool pansInEditor;
};

inline constexpr engine::Vec2 onPauseButton{25, 25};
inline constexpr engine::Vec2 offPauseButton{20, 120};

inline constexpr std::array pauseButtonTouches{
    PauseButtonTouch{"held still", engine::Touch::Phase::began, {}, true, true},
    PauseButtonTouch{"moved on it", engine::Touch::Phase::moved, onPauseButton, true, false},
    PauseButtonTouch{"moved off it", engine::Touch::Phase::moved, offPauseButton, true, false},
    PauseButtonTouch{"released on it", engine::Touch::Phase::ended, onPauseButton, false, false},
    PauseButtonTouch{"released off it", engine::Touch::Phase::ended, offPauseButton, true, false},
    PauseButtonTouch{"cancelled", engine::Touch::Phase::cancelled, onPauseButton, true, false},
};

}  // namespace test
