/*
 * Walks a node tree and turns its visible sprites into screen quads for the draw list.
 * collectSprites checks the root's ancestors once and takes their combined transform; collectBelow
 * multiplies in each local transform on the way down, so no node has to climb back up.
 * projectSprite decides whether a sprite can be seen and fills in its quad.
 */
#include "engine/Sprite.h"

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Node.h"

namespace koikoi::engine {

namespace {

// The sprite's quad on screen, or false when it is behind the camera, seen
// edge-on or from behind (its corners then wind the other way round), or
// off the screen.
bool projectSprite(const Sprite& sprite, const Affine& world, const Projection& camera,
                   DrawQuad& quad) {
    const double hw = sprite.size.x * 0.5, hh = sprite.size.y * 0.5;
    // Clockwise from the top left as the camera sees an unrotated sprite; the uv rows and the
    // winding test below rely on this order.
    const Vec3d corners[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
    const float u0 = sprite.flipX ? 1.0f : 0.0f, v0 = sprite.flipY ? 1.0f : 0.0f;
    const float uv[4][2] = {{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p;
        if (!camera.apply(world.apply(corners[i]), p)) return false;
        quad.v[i] = Vertex{p.x, p.y, sprite.color, uv[i][0], uv[i][1]};
    }
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& a = quad.v[i];
        const Vertex& b = quad.v[(i + 1) % 4];
        // Shoelace sum, twice the signed area with screen y pointing down: a facing 200 × 100 quad
        // gives 40000, the same quad seen from behind -40000.
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (area <= 1e-6) return false;
    // Wholly beyond one edge of the screen: nothing to draw.
    const float w = static_cast<float>(2 * camera.centreX), h = static_cast<float>(2 * camera.centreY);
    int left = 0, right = 0, above = 0, below = 0;
    for (const Vertex& v : quad.v) {
        left += v.x < 0 ? 1 : 0;
        right += v.x > w ? 1 : 0;
        above += v.y < 0 ? 1 : 0;
        below += v.y > h ? 1 : 0;
    }
    // All four corners must lie past the same edge, so a quad larger than the screen is still
    // drawn.
    if (left == 4 || right == 4 || above == 4 || below == 4) return false;
    quad.texture = sprite.texture;
    quad.clip.reset();
    return true;
}

void collectBelow(const Node& node, const Affine& parentWorld, const Projection& camera,
                  DrawList& out) {
    if (!node.active() || node.canvas()) return;
    const Affine world = parentWorld * node.localTransform();
    // A disabled or fully transparent sprite hides only itself; its children are still visited.
    if (const Sprite* sprite = node.sprite(); sprite && sprite->enabled && sprite->color.a > 0) {
        DrawQuad quad;
        if (projectSprite(*sprite, world, camera, quad))
            out.add(sprite->sortingLayer, sprite->sortingOrder, quad);
    }
    for (const auto& child : node.children()) collectBelow(*child, world, camera, out);
}

}  // namespace

void collectSprites(const Node& root, const Camera& camera, DrawList& out) {
    if (!root.activeInHierarchy()) return;
    const Affine above = root.parent() ? root.parent()->worldTransform() : Affine{};
    collectBelow(root, above, camera.projection(), out);
}

}  // namespace koikoi::engine
