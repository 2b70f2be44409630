// The root of the scene graph.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/Group.h"

namespace engine {

class Metrics;

// "hybrid" draws the bodies over their pictures, "debug" the bodies alone.
enum class DrawMode { normal, hybrid, debug };

class Display {
 public:
  Display(Vec2 viewSize, Metrics& metrics) : viewSize_(viewSize), metrics_(metrics) {}

  Vec2 viewSize() const { return viewSize_; }
  Metrics& metrics() const { return metrics_; }

  // Where the scenes are shown, and what lies above every scene.
  Group& sceneLayer() { return sceneLayer_; }
  const Group& sceneLayer() const { return sceneLayer_; }
  Group& overlay() { return overlay_; }
  const Group& overlay() const { return overlay_; }

  DrawMode drawMode() const { return drawMode_; }
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }

  // A removed node's memory is kept until the frame is over, so no callback runs on freed memory.
  void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
  void freeRemoved() { removed_.clear(); }

 private:
  Vec2 viewSize_;
  Metrics& metrics_;
  DrawMode drawMode_ = DrawMode::normal;
  std::vector<std::unique_ptr<Node>> removed_;
  Group sceneLayer_{*this};
  Group overlay_{*this};
};

}  // namespace engine
