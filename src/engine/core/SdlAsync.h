// std::async, for work that calls into SDL.
#pragma once

#include <SDL.h>

#include <future>

namespace engine {

template <class Work>
auto sdlAsync(Work work) {
  // SDL looks the processor over on first use, without a lock. Threads that race to do so can leave it
  // believing that there is no SSE2, and then no sound will load.
  SDL_SIMDGetAlignment();
  return std::async(std::launch::async, [work = std::move(work)] {
    // SDL frees a thread's last error message by itself only if it started the thread.
    struct Cleanup {
      ~Cleanup() { SDL_TLSCleanup(); }
    } const cleanup;
    return work();
  });
}

}  // namespace engine
