// A bitmap that has been handed to the drawing device.
#pragma once

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Owned.h"
#include "engine/render/Bitmap.h"

namespace engine {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The part is in whole pixels.
inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap, const Box& part) {
  Texture texture(SDL_CreateTexture(&device, Bitmap::format, SDL_TEXTUREACCESS_STATIC,
                                    static_cast<int>(part.width), static_cast<int>(part.height)));
  if (!texture) throw std::runtime_error(SDL_GetError());
  const Pixel& first = bitmap.at(static_cast<int>(part.left), static_cast<int>(part.top));
  SDL_UpdateTexture(texture.get(), nullptr, &first, bitmap.surface().pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Without shaders SDL 2.26 has now switched texturing off but believes it on, and would draw the next
  // pictures white. Drawing something untextured sets it straight.
  const SDL_Rect nothing{};
  SDL_RenderFillRect(&device, &nothing);
  return texture;
}

inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap) {
  return upload(device, bitmap, Box::between({}, bitmap.size()));
}

}  // namespace engine
