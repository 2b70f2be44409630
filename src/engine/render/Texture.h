// A bitmap that has been handed to the drawing device.
#pragma once

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Owned.h"
#include "engine/render/Bitmap.h"

namespace engine {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Without shaders SDL 2.26 switches texturing off when it makes a texture, but believes it on, and would
// draw the next pictures white. Drawing something untextured sets it straight.
inline void settleTexturing(SDL_Renderer& device) {
  const SDL_Rect nothing{};
  SDL_RenderFillRect(&device, &nothing);
}

// The part is in whole pixels.
inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap, const Box& part) {
  Texture texture(SDL_CreateTexture(&device, Bitmap::format, SDL_TEXTUREACCESS_STATIC,
                                    static_cast<int>(part.width), static_cast<int>(part.height)));
  if (!texture) throw std::runtime_error(SDL_GetError());
  const Pixel& first = bitmap.at(static_cast<int>(part.left), static_cast<int>(part.top));
  SDL_UpdateTexture(texture.get(), nullptr, &first, bitmap.surface().pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  settleTexturing(device);
  return texture;
}

inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap) {
  return upload(device, bitmap, Box::between({}, bitmap.size()));
}

}  // namespace engine
