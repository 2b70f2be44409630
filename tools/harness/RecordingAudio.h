// An audio device that notes what it is asked to play.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Resources.h"
#include "harness/CallLog.h"

namespace harness {

// Nothing sounds, but lengths come from the real sound files. The log is held by reference and
// must outlive this device.
class RecordingAudio : public engine::AudioDevice {
 public:
  RecordingAudio(engine::Resources resources, CallLog& log) : resources_(std::move(resources)), log_(log) {}

  // The limit is not logged, so a shortened sound looks the same as a full one.
  void play(std::string_view file, std::optional<engine::Duration> /*limit*/) override {
    log_.record("sound", {{"file", file}});
  }
  void loop(std::string_view file) override { log_.record("sound", {{"file", file}, {"loop", true}}); }
  // Leaves no entry, so the log cannot tell when a loop ended.
  void stopAll() override {}
  engine::Duration lengthOf(std::string_view file) override {
    return engine::soundLength(resources_.sound(file));
  }
  void setMasterVolume(float volume) override { log_.record("volume", {{"value", volume}}); }
  void mixWithOtherApps() override {}

 private:
  engine::Resources resources_;
  CallLog& log_;
};

}  // namespace harness
