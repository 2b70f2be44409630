// The view onto the world. The world group's position and scale are the camera, and four parallax
// layers behind it follow at a fraction of its pace.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Scope.h"
#include "game/mechanics/PlayState.h"

namespace game {

// A drag keeps the world's position between the screen's size less the Max, and the Min.
struct CameraBounds {
  float XMin = 0;
  float YMin = 0;
  float XMax = 0;
  float YMax = 0;
};

using LayerScales = std::array<float, 4>;  // of layers 1 to 4
inline constexpr LayerScales closeLayers{1, 1, 1, 1};
inline constexpr LayerScales distantLayers{0.91f, 0.92f, 0.93f, 0.94f};

// What is left unset stays as it is.
struct CameraMove {
  std::optional<Vec2> position{};
  float scale = 1;
  std::optional<LayerScales> layerScales{};
  bool layersFollow = false;  // to their share of the position
  Duration time = 500ms;
};

enum class ZoomState { in, out };
enum class ZoomStep { out = -1, in = 1 };

class Camera {
 public:
  struct Rules {
    CameraBounds cameraBounds{};
    float verticalParallax = 1;        // the share of their factor by which the layers follow a drag's y
    bool dragNeedsPanEnabled = false;  // all along, and not only when it begins
    CameraMove closeView{};
    CameraMove wideView{};
    // One step in: what it adds to the world's scale and position, and to the layers' scale.
    double stepScale = 0;
    Vec2 stepShift{};
    std::optional<float> stepLayerScale{};  // unset: a step leaves the layers alone
  };

  // Adds the layers 4 to 1, and then the world, to `parent`.
  Camera(Scope& scope, Group& parent, const PlayState& state, const Rules& rules);

  Group& worldGroup() const { return *worldGroup_; }
  // 1 is the nearest, 4 the sky.
  Group& parallaxLayer(int number) const { return *layers_.at(static_cast<std::size_t>(number - 1)); }

  // The touch listener for whatever the player drags the world by.
  Reply moveCamera(const Touch& touch);
  void endDrag() { drag_.reset(); }

  void glide(const CameraMove& move);
  // What a double tap does.
  void toggleZoom();
  // Answers false, and does nothing, once the scale has reached its limit.
  bool zoomStep(ZoomStep step);

  ZoomState zoomState = ZoomState::in;

 private:
  struct Drag {
    int finger;
    Vec2 start;
    Vec2 grip;  // the finger's offset from the world's position
  };

  // The world's scale, in both directions.
  struct Scale {
    double x = 1;
    double y = 1;
  };

  void dragTo(Vec2 wished);
  Scale scaleFound() const;

  Scope& scope_;
  const PlayState& state_;
  Rules rules_;
  std::array<Group*, 4> layers_{};
  Group* worldGroup_ = nullptr;
  std::optional<Drag> drag_;
  std::optional<Scale> stepped_;  // where the last step ends, before the world's float rounds it
};

}  // namespace game
