// A bitmap that has been handed to the drawing device.
#pragma once

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Owned.h"
#include "engine/render/Bitmap.h"

namespace engine {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Without shaders SDL 2.26 switches texturing off when it makes a texture, but believes it on, and would
// draw the next pictures white. Binding the new texture switches it on again. Where SDL cannot bind it,
// drawing something untextured sets it straight, but that costs the device a way of drawing of its own.
inline void settleTexturing(SDL_Renderer& device, SDL_Texture& texture) {
  if (SDL_GL_BindTexture(&texture, nullptr, nullptr) == 0) return;
  const SDL_Rect nothing{};
  SDL_RenderFillRect(&device, &nothing);
}

// SDL's own renderer, which samples whole pixels and rounds corners unlike OpenGL.
inline bool isSoftware(SDL_Renderer& device) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&device, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A picture to draw into, copied pixel for pixel and over whatever lies under it. Null where the device
// cannot draw into one.
inline Texture canvasOf(SDL_Renderer& device, Uint32 format, int width, int height) {
  if (!SDL_RenderTargetSupported(&device) || width <= 0 || height <= 0) return nullptr;
  Texture texture(SDL_CreateTexture(&device, format, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture) return nullptr;
  settleTexturing(device, *texture);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return texture;
}

// The part is in whole pixels.
inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap, const Box& part) {
  Texture texture(SDL_CreateTexture(&device, Bitmap::format, SDL_TEXTUREACCESS_STATIC,
                                    static_cast<int>(part.width), static_cast<int>(part.height)));
  if (!texture) throw std::runtime_error(SDL_GetError());
  const Pixel& first = bitmap.at(static_cast<int>(part.left), static_cast<int>(part.top));
  SDL_UpdateTexture(texture.get(), nullptr, &first, bitmap.surface().pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  settleTexturing(device, *texture);
  return texture;
}

inline Texture upload(SDL_Renderer& device, const Bitmap& bitmap) {
  return upload(device, bitmap, Box::between({}, bitmap.size()));
}

}  // namespace engine
