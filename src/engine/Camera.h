#pragma once
// The perspective camera that shows the world: it sits at `position`, looks
// along +z with y up, and has a vertical field of view in degrees; the
// aspect ratio is the renderer's. Screen points are pixels from the top-left
// corner of the output, like touch positions.
#include "engine/Backend.h"
#include "engine/Math.h"

namespace koikoi::engine {

// The camera's projection frozen for one frame: collecting a frame's
// sprites projects every corner with it, without asking the renderer for
// its size or taking a tangent each time.
struct Projection {
    Vec3d origin;
    double focal = 1, centreX = 0, centreY = 0;
    double nearClip = 0.01;
    // Projects a world point; false when it lies behind the near plane.
    bool apply(Vec3d world, Vec2& screen) const {
        const Vec3d rel = world - origin;
        if (rel.z < nearClip) return false;
        const double f = focal / rel.z;
        screen.x = static_cast<float>(centreX + rel.x * f);
        screen.y = static_cast<float>(centreY - rel.y * f);
        return true;
    }
};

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
    bool project(Vec3d world, Vec2& screen) const { return projection().apply(world, screen); }
    Projection projection() const;
    Vec2 worldToScreen(Vec3 world) const;
    // The point on the plane z = planeZ seen at a screen point.
    Vec3 screenToWorld(Vec2 screen, float planeZ = 0) const;
    // The ray from the camera through a screen point.
    Ray screenRay(Vec2 screen) const;

  private:
    const Renderer& renderer_;
};

}  // namespace koikoi::engine
