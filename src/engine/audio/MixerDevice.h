// The computer's sound device. Where there is none, the game plays on in silence.
#pragma once

#include <future>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"

namespace engine {

// SDL_mixer has one set of channels for the whole program, so only one of these may exist at a time.
class MixerDevice : public AudioDevice {
 public:
  // The device opens on another thread, and the first use waits for it. SDL does not lock its
  // subsystems, so start no other one meanwhile.
  explicit MixerDevice(Resources resources);
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // These three throw a ResourceError if the file is missing or broken.
  void play(std::string_view file, std::optional<Duration> limit) override;
  void loop(std::string_view file) override;
  Duration lengthOf(std::string_view file) override;

  void stopAll() override;
  void setMasterVolume(float volume) override;
  void mixWithOtherApps() override {}  // a desktop always does

 private:
  struct Loaded;

  bool isOpen() const { return opened_.get(); }
  bool canPlay(std::string_view file) const;

  Resources resources_;
  std::unique_ptr<Loaded> loaded_;
  std::shared_future<bool> opened_;
};

}  // namespace engine
