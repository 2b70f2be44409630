#include "game/MainStage/ZoomControls.h"

#include "engine/widgets/PushButton.h"

namespace game {
namespace {

constexpr PushButton::Def zoomIn{.id = "zoomBtn",
                                 .file = "zoom.png",
                                 .size = {32, 32},
                                 .pressedSize = {32, 34},
                                 .at = {300, 22},
                                 .alpha = 0.7f};
constexpr PushButton::Def zoomOut{.id = "panBtn",
                                  .file = "pan.png",
                                  .size = {32, 32},
                                  .pressedSize = {32, 30},
                                  .at = {340, 22},
                                  .alpha = 0.7f};

}  // namespace

void addZoomControls(Group& parent, Camera& camera) {
  auto& zoomBtn = parent.add<PushButton>(zoomIn);
  auto& panBtn = parent.add<PushButton>(zoomOut);
  zoomBtn.onPress([&camera] { camera.zoomStep(ZoomStep::in); });
  panBtn.onPress([&camera] { camera.zoomStep(ZoomStep::out); });

  camera.worldGroup().onTap([&](const Tap& tap) {
    const bool panZoomFlag = zoomBtn.isHeld() || panBtn.isHeld();
    if (tap.count == 2 && !panZoomFlag) camera.toggleZoom();
    return true;
  });
}

}  // namespace game
