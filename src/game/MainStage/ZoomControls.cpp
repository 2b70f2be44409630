#include "game/MainStage/ZoomControls.h"

#include <utility>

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

void addZoomControls(Group& parent, Camera& camera, PlayState& state) {
  for (const auto& [def, step] : {std::pair{zoomIn, ZoomStep::in}, {zoomOut, ZoomStep::out}}) {
    auto& button = parent.add<PushButton>(def);
    // A press that finds the scale at its limit leaves the double tap on. A touch that slides off the
    // button leaves it off, until the picker or a clear lets it go.
    button.onPress([&camera, &state, step] { state.panZoomFlag = camera.zoomStep(step); });
    button.onRelease([&state] { state.panZoomFlag = false; });
  }

  camera.worldGroup().onTap([&camera, &state](const Tap& tap) {
    if (tap.count == 2 && !state.panZoomFlag) camera.toggleZoom();
    return true;
  });
}

}  // namespace game
