// A bitmap that has been handed to the drawing device.
#pragma once

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Owned.h"
#include "engine/render/Bitmap.h"

namespace engine {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap) {
  Texture texture(
      SDL_CreateTexture(&device, Bitmap::format, SDL_TEXTUREACCESS_STATIC, bitmap.width(), bitmap.height()));
  if (!texture) throw std::runtime_error(SDL_GetError());
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.surface().pixels, bitmap.surface().pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace engine
