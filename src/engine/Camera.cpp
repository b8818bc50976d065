/*
 * Converts between world positions and screen pixels for a camera looking along +z, using one
 * focal length in pixels for both directions.
 */
#include "engine/Camera.h"

#include <cmath>
#include <numbers>

namespace koikoi::engine {

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / h : 1.0f;
}

double Camera::focalLength() const {
    // Dividing by 360 halves the angle and turns degrees into radians: 60° at 2208 pixels high
    // gives 1104 / tan 30°, about 1912.
    const double halfFov = fieldOfView * std::numbers::pi / 360.0;
    return pixelHeight() * 0.5 / std::tan(halfFov);
}

Projection Camera::projection() const {
    return Projection{Vec3d::of(position), focalLength(), pixelWidth() * 0.5, pixelHeight() * 0.5, nearClip};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    Vec2 screen;
    project(Vec3d::of(world), screen);
    return screen;
}

Ray Camera::screenRay(Vec2 screen) const {
    const double f = focalLength();
    Ray ray;
    ray.origin = Vec3d::of(position);
    // Screen y runs downward, hence the minus; z is 1, so the ray parameter equals depth from the
    // camera.
    ray.direction = {(screen.x - pixelWidth() * 0.5) / f, -(screen.y - pixelHeight() * 0.5) / f, 1};
    return ray;
}

Vec3 Camera::screenToWorld(Vec2 screen, float planeZ) const {
    const Ray ray = screenRay(screen);
    // A camera at z -10 and a plane at 0 give t = 10.
    const double t = (planeZ - ray.origin.z) / ray.direction.z;
    return (ray.origin + ray.direction * t).toFloat();
}

}  // namespace koikoi::engine
