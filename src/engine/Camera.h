#pragma once
// The perspective camera that shows the world: it sits at `position`, looks
// along +z with y up, and has a vertical field of view in degrees; the
// aspect ratio is the renderer's. Screen points are pixels from the top-left
// corner of the output, like touch positions.
#include "engine/Backend.h"
#include "engine/Math.h"

namespace koikoi::engine {

class Camera {
  public:
    explicit Camera(const Renderer& renderer) : renderer_(renderer) {}

    Vec3 position{0, 0, -10};
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.01f;  // nothing closer than this along z is drawn

    int pixelWidth() const { return renderer_.width(); }
    int pixelHeight() const { return renderer_.height(); }
    float aspect() const;  // width / height

    // Pixels per world unit at distance 1 in front of the camera.
    double focalLength() const;
    // Projects a world point; false when it lies behind the near plane.
    bool project(Vec3d world, Vec2& screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The point on the plane z = planeZ seen at a screen point.
    Vec3 screenToWorld(Vec2 screen, float planeZ = 0) const;
    // The ray from the camera through a screen point.
    Ray screenRay(Vec2 screen) const;

  private:
    const Renderer& renderer_;
};

}  // namespace koikoi::engine
