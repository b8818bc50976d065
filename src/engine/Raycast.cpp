/*
 * Finds the nearest box collider a ray enters by walking the node tree with accumulated world
 * transforms. At each node the ray is moved into local space, where the box is axis-aligned, and
 * clipped against one axis after another. The best hit and its ray parameter travel by reference
 * through the recursion, so a later node must be strictly nearer to replace an earlier one.
 */
#include "engine/Raycast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Collider.h"
#include "engine/Node.h"

namespace koikoi::engine {

namespace {

// Where a ray enters an axis-aligned box (slab test), as the ray parameter.
bool enterBox(Vec3d origin, Vec3d dir, Vec3d lo, Vec3d hi, double& tEnter) {
    double tMin = -std::numeric_limits<double>::infinity();
    double tMax = std::numeric_limits<double>::infinity();
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {dir.x, dir.y, dir.z};
    const double l[3] = {lo.x, lo.y, lo.z};
    const double h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them: it misses if it starts outside,
        // otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1e-300) {
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        double t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        // From z = 5 with direction -1 and faces at -1 and 1, t1 is 6 and t2 is 4; the swap makes
        // 4 the entry.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (tMin < 0) return false;  // behind the origin, or the origin is inside
    tEnter = tMin;
    return true;
}

void castBelow(Node& node, const Affine& parentWorld, const Ray& ray,
               std::optional<RaycastHit>& best, double& bestT) {
    if (!node.active()) return;
    const Affine world = parentWorld * node.localTransform();
    if (BoxCollider* box = node.collider(); box && box->enabled) {
        // The local direction is not normalised, so t means the same as in world space and can be
        // compared between nodes of different scale.
        const Affine inv = world.inverse();
        const Vec3d c = Vec3d::of(box->center), half = Vec3d::of(box->size) * 0.5;
        double t;
        if (enterBox(inv.apply(ray.origin), inv.applyVector(ray.direction), c - half, c + half,
                     t) &&
            t < bestT) {
            bestT = t;
            const Vec3d point = ray.origin + ray.direction * t;
            best = RaycastHit{&node, box, t * std::sqrt(dot(ray.direction, ray.direction)), point};
        }
    }
    for (const auto& child : node.children()) castBelow(*child, world, ray, best, bestT);
}

}  // namespace

std::optional<RaycastHit> raycast(Node& root, const Ray& ray) {
    std::optional<RaycastHit> best;
    double bestT = std::numeric_limits<double>::infinity();
    const Affine above = root.parent() ? root.parent()->worldTransform() : Affine{};
    // castBelow checks flags from root downward only, so disabled ancestors must be ruled out
    // here.
    if (root.activeInHierarchy()) castBelow(root, above, ray, best, bestT);
    return best;
}

}  // namespace koikoi::engine
