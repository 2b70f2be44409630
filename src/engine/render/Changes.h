// Where one frame's draw list differs from the frame before's. Outside the boxes it finds, every pixel
// would be drawn just as it was, so only they need drawing again.
#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The boxes lie on whole pixels inside the lists' clip and never overlap, so that a translucent piece
// drawn into each of them still reaches every pixel once. Both lists must share one clip.
std::vector<Box> changesBetween(const DrawList& before, const DrawList& now);

// Whole tiles of the clip that cover the boxes, in boxes as `changesBetween` gives them.
std::vector<Box> tilesCovering(const Box& clip, std::span<const Box> boxes);

}  // namespace engine
