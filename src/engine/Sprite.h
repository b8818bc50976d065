#pragma once
// A picture in the world: a rectangle of `size` world units centred on its
// node, in the node's x-y plane, facing the camera (toward -z) when the node
// is unrotated. Sprites are single-sided: turned past a quarter turn about x
// or y a sprite shows nothing, so a card is two sprites back to back (the
// face on a child turned half a turn about y). Sprites draw in (sortingLayer,
// sortingOrder) order, ties in tree order; a higher order draws on top.
#include "engine/Backend.h"
#include "engine/Math.h"

namespace koikoi::engine {

class Camera;
class DrawList;
class Node;

class Sprite {
  public:
    TextureId texture = 0;  // 0 draws a plain rectangle of the colour
    Vec2 size{1, 1};        // world units
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;  // mirror the picture left-right / top-bottom
    bool flipY = false;
    bool enabled = true;

    // Uses the texture at its pixel size: a layout pixel is 1/100 world unit.
    void setTexture(const TextureInfo& info, float pixelsPerUnit = 100) {
        texture = info.id;
        if (info.width > 0 && info.height > 0)
            size = {info.width / pixelsPerUnit, info.height / pixelsPerUnit};
    }
};

// Adds the quad of every enabled sprite of active nodes below root, as the
// camera sees it, to out. Subtrees under a Canvas are left to the UI system.
void collectSprites(const Node& root, const Camera& camera, DrawList& out);

}  // namespace koikoi::engine
