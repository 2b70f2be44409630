// The textures of the pictures. Each picture is a ladder of copies, every one half the size of the
// one before: its "@2x" file, its plain file, and halvings of that. A copy is made when first drawn.
#pragma once

#include <map>
#include <string>

#include "engine/render/Assets.h"
#include "engine/render/InkMap.h"
#include "engine/render/Texture.h"

namespace engine {

class PictureCache {
 public:
  struct Copy {
    Texture texture{};  // without the empty margins; null if the whole picture is empty
    Box extent{};       // of the texture, in fractions of the picture
    InkMap ink{};
  };

  PictureCache(SDL_Renderer& device, Assets& assets);

  // The smallest copy that is sharp at this size on screen.
  const Copy& copyFor(const std::string& file, Vec2 pixels);

 private:
  Copy copyOf(const Bitmap& bitmap) const;
  Bitmap load(const std::string& file, int halvings) const;

  SDL_Renderer& device_;
  Assets& assets_;
  InkMap::Sides sides_;
  std::map<std::string, std::map<int, Copy>> copies_;  // by file, then by halvings of the plain one
};

}  // namespace engine
