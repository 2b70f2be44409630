#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/SoundLength.h"
#include "engine/core/Owned.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int samplesPerBuffer = 1024;  // 23 ms: a hit is heard when it is seen
constexpr int channels = 32;
constexpr float firstVolume = 0.5f;

constexpr int anyChannel = -1;
constexpr int allChannels = -1;
constexpr int endless = -1;

// The device, open for as long as this lives.
class Output {
 public:
  Output() {
    if (open()) return;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!open()) throw std::runtime_error(SDL_GetError());
  }
  ~Output() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

 private:
  static bool open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, speakers, samplesPerBuffer) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
};

// When all are busy, the sound that began first gives way.
int freeChannel() {
  const int idle = Mix_GroupAvailable(anyChannel);
  return idle != anyChannel ? idle : Mix_GroupOldest(anyChannel);
}

}  // namespace

struct MixerDevice::Loaded {
  Output output;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
  Owned<Mix_Music, Mix_FreeMusic> stream;
};

MixerDevice::MixerDevice(Resources resources)
    : resources_(std::move(resources)), loaded_(std::make_unique<Loaded>()) {
  Mix_AllocateChannels(channels);
  MixerDevice::setMasterVolume(firstVolume);
}

MixerDevice::~MixerDevice() = default;

void MixerDevice::play(std::string_view file, std::optional<Duration> limit) {
  auto& effect = loaded_->effects[std::string(file)];
  if (!effect) effect.reset(Mix_LoadWAV(resources_.sound(file).c_str()));
  if (!effect) throw ResourceError::unreadable(resources_.sound(file));
  if (limit && *limit <= 0ms) return;
  Mix_PlayChannelTimed(freeChannel(), effect.get(), 0, limit ? static_cast<int>(limit->count()) : endless);
}

void MixerDevice::loop(std::string_view file) {
  loaded_->stream.reset(Mix_LoadMUS(resources_.sound(file).c_str()));
  if (!loaded_->stream) throw ResourceError::unreadable(resources_.sound(file));
  Mix_PlayMusic(loaded_->stream.get(), endless);
}

Duration MixerDevice::lengthOf(std::string_view file) { return soundLength(resources_.sound(file)); }

void MixerDevice::stopAll() {
  Mix_HaltChannel(allChannels);
  loaded_->stream.reset();
}

void MixerDevice::setMasterVolume(float volume) {
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_Volume(allChannels, level);
  Mix_VolumeMusic(level);
}

}  // namespace engine
