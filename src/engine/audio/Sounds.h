// A scope's sounds. They fall silent when it ends.
#pragma once

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Timers.h"

namespace engine {

class Sounds {
 public:
  Sounds(AudioDevice& device, Timers& timers) : device_(device), timers_(timers) {}
  ~Sounds() { device_.stopAll(); }
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;

  void play(std::string_view file) { device_.play(file, std::nullopt); }
  // The end is told on the game's clock, not the device's, so a game plays the same in silence.
  // Cancelling the handle drops that call.
  Handle play(std::string_view file, Duration limit, Action whenOver) {
    device_.play(file, limit);
    return timers_.after(std::min(limit, device_.lengthOf(file)), std::move(whenOver));
  }
  void loop(std::string_view file) { device_.loop(file); }
  void setMasterVolume(float volume) { device_.setMasterVolume(volume); }

 private:
  AudioDevice& device_;
  Timers& timers_;
};

}  // namespace engine
