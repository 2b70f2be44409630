// Shows a world's bodies and joints, for the draw modes "hybrid" and "debug".
#pragma once

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"

namespace engine {

void paintBodies(DrawList& list, const PhysicsWorld& world, const Transform& viewToScreen);

}  // namespace engine
