#pragma once
// A box-shaped touch area, in its node's local space (so it turns and scales
// with the node). A flat box (size.z = 0) is a rectangle. Ray casts
// (Raycast.h) see only enabled colliders of active nodes.
#include "engine/Math.h"

namespace koikoi::engine {

class BoxCollider {
  public:
    Vec3 center;
    Vec3 size{1, 1, 0};
    bool enabled = true;
};

}  // namespace koikoi::engine
