#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/BodyPainter.h"
#include "engine/render/Changes.h"
#include "engine/render/Figure.h"
#include "engine/render/Letterbox.h"
#include "engine/render/NodePainter.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// "debug" shows the bodies alone, but a player must still find the buttons that lead out of it, so
// the rest is dimmed rather than dropped.
constexpr Color debugVeil = grey(0, 195);
constexpr Color backdrop = grey(0);
// Of the white picture the first frame draws its plain pieces through. A software renderer prepares
// another way of drawing for a picture whose side is a power of two, which pictures avoid where they can.
constexpr int whiteSide = 3;

// Mesa's OpenGL reads a stream of vertices one way for its first four draws and another way after,
// and prepares its vertex stage for each way and each kind of piece, plain or a picture. Of what it
// prepares for one kind, a second launch finds only the first in the shader cache: the name kept for
// the next depends on whether the first was compiled or loaded. Four plain draws of nothing spend the
// first way, so that the first frame's pictures need only one. Each has a clip of its own: SDL joins
// draws that nothing comes between, and queues no clip that is unchanged.
void spendTheFirstDraws(SDL_Renderer& device) {
  constexpr SDL_Rect nothing{};
  for (int width = 1; width <= 4; ++width) {
    const SDL_Rect clip{0, 0, width, 1};
    SDL_RenderSetClipRect(&device, &clip);
    SDL_RenderFillRect(&device, &nothing);
  }
  SDL_RenderSetClipRect(&device, nullptr);
}

// A box, opaque, on whole pixels.
Quad quadOf(const Box& box, Color color) {
  return {Vertex{{box.left, box.top}, color}, Vertex{{box.right(), box.top}, color},
          Vertex{{box.right(), box.bottom()}, color}, Vertex{{box.left, box.bottom()}, color}};
}

}  // namespace

void Renderer::paint(const Engine& engine) {
  const Display& display = engine.display();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  const Letterbox letterbox(display.viewSize(), {static_cast<float>(width), static_cast<float>(height)});
  const Transform toScreen = letterbox.toWindow();
  list_.reset(letterbox.box());
  // A freed texture's address may come back for another text, which would look unchanged.
  if (texts_.startFrame(engine.frame())) {
    isKeptStale_ = true;
    backdrop_.forget();
  }

  // What the view leaves uncovered is black, as the bars beside it are.
  list_.add(quadOf(letterbox.box(), backdrop), nullptr, SDL_BLENDMODE_NONE);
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
}

std::span<const Box> Renderer::draw(const Engine& engine) {
  paint(engine);
  if (std::exchange(isFirstDrawn_, false)) {
    spendTheFirstDraws(device_);
    white_ = upload(device_, Bitmap(whiteSide, whiteSide, {255, 255, 255, 255}));
    list_.drawAllAsPictures(white_.get());
  } else {
    white_.reset();
  }
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  changed_.assign(1, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  if (keeping_ == Keeping::onScreen) {
    if (std::exchange(keptWidth_, width) != width || std::exchange(keptHeight_, height) != height) {
      isKeptStale_ = true;
    }
    drawOver();
  } else if (std::exchange(isFirstFrame_, false) || !keepFrameOfSize(width, height)) {
    // Making the kept picture, and the device's first copy of one, take a while that the first frame
    // does not wait for. It is drawn straight to the screen, and the next one into the picture.
    isKeptStale_ = true;
    drawOver();
  } else {
    SDL_SetRenderTarget(&device_, kept_.get());
    drawOver();
    SDL_SetRenderTarget(&device_, nullptr);
    SDL_RenderCopy(&device_, kept_.get(), nullptr, nullptr);
  }
  list_.drawAllAsPictures(nullptr);
  std::swap(list_, listBefore_);
  return changed_;
}

void Renderer::drawOver() {
  if (isKeptStale_ || listBefore_.clip() != list_.clip()) {
    SDL_SetRenderDrawColor(&device_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&device_);
    backdrop_.draw(device_, list_, changed_);
    isKeptStale_ = false;
    return;
  }
  changed_ = changesBetween(listBefore_, list_);
  backdrop_.draw(device_, list_, changed_);
}

bool Renderer::keepFrameOfSize(int width, int height) {
  if (kept_ && keptWidth_ == width && keptHeight_ == height) return true;
  kept_.reset();
  isKeptStale_ = true;
  kept_ = canvasOf(device_, SDL_PIXELFORMAT_ARGB8888, width, height);
  if (!kept_) return false;
  keptWidth_ = width;
  keptHeight_ = height;
  return true;
}

}  // namespace engine
