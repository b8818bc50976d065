#pragma once
// Small vector types for the scene. World units: x right, y up, z away from the camera.
#include <cmath>

namespace koikoi::engine {

struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Double-precision point and direction for transforms and ray casts: touch
// areas of stacked cards lie 0.00001 units apart, below float resolution at
// the camera's distance.
struct Vec3d {
    double x = 0, y = 0, z = 0;
    Vec3d operator+(Vec3d o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3d operator-(Vec3d o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3d operator*(double s) const { return {x * s, y * s, z * s}; }
    static Vec3d of(Vec3 v) { return {v.x, v.y, v.z}; }
    Vec3 toFloat() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

inline double dot(Vec3d a, Vec3d b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A ray from origin along direction (not necessarily of unit length).
struct Ray {
    Vec3d origin;
    Vec3d direction;
};

// An affine transform: p' = m · p + t. Composes local transforms through the
// node tree; rotation is Euler degrees applied about z, then x, then y.
struct Affine {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3d t;

    static Affine fromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
    Vec3d apply(Vec3d p) const;               // transforms a point
    Vec3d applyVector(Vec3d v) const;         // transforms a direction (no translation)
    Affine operator*(const Affine& o) const;  // this after o
    // The inverse; a transform with a zero scale maps everything to its origin.
    Affine inverse() const;
};

}  // namespace koikoi::engine
