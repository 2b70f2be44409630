/*
 * Loads the whole WAV file just to count its sample bytes, then divides them by the format's byte
 * rate.
 */
#include "engine/audio/SoundLength.h"

#include <SDL.h>

#include "engine/core/Resources.h"

namespace engine {

Duration soundLength(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
    throw ResourceError::unreadable(file);
  }
  SDL_FreeWAV(samples);
  // Stereo 16-bit sound at 44100 Hz takes 176400 bytes a second, so 88200 bytes give 500 ms.
  const long bytesPerSecond = long{format.freq} * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return Duration(1000L * bytes / bytesPerSecond);
}

}  // namespace engine
