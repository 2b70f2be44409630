// One running game: its display, input, chance, scenes and clock. It owns no window and draws
// nothing, so several can run side by side.
//
// A frame is: touches and system events (sent by the host between frames), the scene change, timers,
// tweens, per-frame listeners, the physics step and its contacts.
#pragma once

#include <cstdint>

#include "engine/scene/SceneManager.h"

namespace engine {

class Engine {
 public:
  Engine(Vec2 viewSize, Metrics& metrics, AudioDevice& audio, std::uint64_t seed);

  void announce(SystemEvent event);
  void advanceFrame();
  long frame() const { return frame_; }

  // Asks the host to end the program.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  const Display& display() const { return display_; }
  Input& input() { return input_; }
  AudioDevice& audio() { return devices_.audio; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  // The scope that lasts as long as the engine. Its view lies above every scene.
  Scope& application() { return application_; }

 private:
  Display display_;
  Input input_{display_};
  Random random_;
  Devices devices_;
  Scope application_{devices_, display_.overlay()};
  SceneManager scenes_{devices_};
  long frame_ = 0;
  bool quitting_ = false;
};

}  // namespace engine
