// The shared camera with the editor's values. A drag on empty space moves it, and while the stage is
// locked a double tap zooms.
#pragma once

#include "game/edit_objects/Workbench.h"
#include "game/mechanics/Camera.h"

namespace game {

inline constexpr Camera::Rules editorCamera{
    .cameraBounds = {.XMin = 300, .YMin = 300, .XMax = 3000, .YMax = 2660},
    .verticalParallax = 0.5f,
    .dragNeedsPanEnabled = true,
    .closeView = {.scale = 1},
    .wideView = {.scale = 0.5f},
    .stepScale = 0.05,
};

// The surface lies behind everything and is fixed to the screen, so a drag brings the world back from
// wherever a stage file has put it.
inline void addDragSurface(Group& backgroundGroup, Camera& camera, const Workbench& bench) {
  Rect& dragSurface = backgroundGroup.add<Rect>({.box = {-1500, -1300, 16000, 12000}, .fill = transparent});
  dragSurface.onTouch([&camera](const Touch& touch) { return camera.moveCamera(touch); });
  dragSurface.onTap([&camera, &bench](const Tap& tap) {
    if (bench.LockFlag && tap.count == 2) camera.toggleZoom();
    return true;
  });
}

}  // namespace game
