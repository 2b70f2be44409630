// An object of a C library, with the function that frees it: `Owned<SDL_Surface, SDL_FreeSurface>`.
#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
