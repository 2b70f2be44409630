// Where sound goes. A sound is named as Resources::sound takes it and loaded when first used.
#pragma once

#include <optional>
#include <string_view>

#include "engine/time/Duration.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // On a free channel, over whatever is playing. A limit cuts the sound short.
  virtual void play(std::string_view file, std::optional<Duration> limit) = 0;
  // Streams the file, over and over.
  virtual void loop(std::string_view file) = 0;
  virtual void stopAll() = 0;
  virtual Duration lengthOf(std::string_view file) = 0;

  // From 0 to 1. It outlasts scenes.
  virtual void setMasterVolume(float volume) = 0;
  // Lets the sound of other programs go on beside ours.
  virtual void mixWithOtherApps() = 0;
};

}  // namespace engine
