#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/SoundLength.h"
#include "engine/core/Owned.h"
#include "engine/core/SdlAsync.h"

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

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card ALSA prints a screenful of complaints, though the game does well without one.
void hushAlsa() {
  using SetHandler = int (*)(decltype(&ignoreComplaint));
  const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(ignoreComplaint);
}

void setVolume(float volume) {
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_Volume(allChannels, level);
  Mix_VolumeMusic(level);
}

// After a failure SDL's audio is left running: stopping it takes a tenth of a second of the launch.
bool openOutput() {
  hushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, speakers, samplesPerBuffer) != 0) return false;
  Mix_AllocateChannels(channels);
  setVolume(firstVolume);
  return true;
}

// When all are busy, the sound that began first gives way.
int freeChannel() {
  const int idle = Mix_GroupAvailable(anyChannel);
  return idle != anyChannel ? idle : Mix_GroupOldest(anyChannel);
}

}  // namespace

struct MixerDevice::Loaded {
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
  Owned<Mix_Music, Mix_FreeMusic> stream;
};

MixerDevice::MixerDevice(Resources resources)
    : resources_(std::move(resources)), loaded_(std::make_unique<Loaded>()), opened_(sdlAsync(openOutput)) {}

MixerDevice::~MixerDevice() {
  loaded_.reset();
  if (isOpen()) Mix_CloseAudio();
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::play(std::string_view file, std::optional<Duration> limit) {
  if (!canPlay(file)) return;
  auto& effect = loaded_->effects[std::string(file)];
  if (!effect) effect.reset(Mix_LoadWAV(resources_.sound(file).c_str()));
  if (!effect) throw ResourceError::unreadable(resources_.sound(file));
  if (limit && *limit <= 0ms) return;
  Mix_PlayChannelTimed(freeChannel(), effect.get(), 0, limit ? static_cast<int>(limit->count()) : endless);
}

void MixerDevice::loop(std::string_view file) {
  if (!canPlay(file)) return;
  auto& stream = loaded_->stream;
  stream.reset(Mix_LoadMUS(resources_.sound(file).c_str()));
  if (!stream) throw ResourceError::unreadable(resources_.sound(file));
  Mix_PlayMusic(stream.get(), endless);
}

Duration MixerDevice::lengthOf(std::string_view file) { return soundLength(resources_.sound(file)); }

void MixerDevice::stopAll() {
  if (!isOpen()) return;
  Mix_HaltChannel(allChannels);
  loaded_->stream.reset();
}

void MixerDevice::setMasterVolume(float volume) {
  if (isOpen()) setVolume(volume);
}

// A missing file is reported in silence too, so that a broken installation shows on every computer.
bool MixerDevice::canPlay(std::string_view file) const {
  if (isOpen()) return true;
  const std::filesystem::path path = resources_.sound(file);
  if (!std::filesystem::exists(path)) throw ResourceError::unreadable(path);
  return false;
}

}  // namespace engine
