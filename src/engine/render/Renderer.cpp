#include "engine/render/Renderer.h"

#include "engine/render/BodyPainter.h"
#include "engine/render/Figure.h"
#include "engine/render/Letterbox.h"
#include "engine/render/NodePainter.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// "debug" shows the bodies alone, but a player must still find the buttons that lead out of it, so
// the rest is dimmed rather than dropped.
constexpr Color debugVeil = grey(0, 195);

Vec2 sizeOf(SDL_Renderer& device) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void Renderer::draw(const Engine& engine) {
  const Display& display = engine.display();
  const Letterbox letterbox(display.viewSize(), sizeOf(device_));
  const Transform toScreen = letterbox.toWindow();
  list_.reset(letterbox.box());
  texts_.startFrame(engine.frame());

  NodePainter painter(list_, pictures_, texts_);
  if (display.drawMode() == DrawMode::debug) {
    painter.paint(display.sceneLayer(), toScreen, NodePainter::Subjects::notPhysical);
    Figure({.origin = letterbox.box().centre()}, letterbox.box().size())
        .snap()
        .fill(list_, {.paint = debugVeil});
  } else {
    painter.paint(display.sceneLayer(), toScreen);
  }
  const Scope* scene = engine.scenes().currentScope();
  if (scene && display.drawMode() != DrawMode::normal) paintBodies(list_, scene->physics, toScreen);
  painter.paint(display.overlay(), toScreen);

  SDL_SetRenderDrawColor(&device_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&device_);
  list_.submit(device_);
}

}  // namespace engine
