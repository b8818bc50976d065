#pragma once
// Ray casts against the box colliders of a node tree, in double precision.
#include <optional>

#include "engine/Math.h"

namespace koikoi::engine {

class Node;
class BoxCollider;

struct RaycastHit {
    Node* node = nullptr;  // the node carrying the collider
    BoxCollider* collider = nullptr;
    double distance = 0;  // world units from the ray's origin
    Vec3d point;          // where the ray enters the box
};

// The nearest enabled collider of an active node below root that the ray
// enters in front of its origin, or nothing. Equal distances go to the
// first in tree order.
std::optional<RaycastHit> raycast(Node& root, const Ray& ray);

}  // namespace koikoi::engine
