/*
 * Builds, applies, composes and inverts the affine transforms of the scene in double precision.
 * Points are column vectors, so in a product the right-hand factor acts first, and both the
 * rotation order and the composition of transforms depend on that.
 */
#include "engine/Math.h"

#include <numbers>

namespace koikoi::engine {

namespace {

using Mat = double[3][3];

// `out` must not be the same array as `a` or `b`, because entries are written while the inputs are
// still being read.
void multiply(const Mat a, const Mat b, Mat out) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
}

// Most nodes turn about one axis or none: skip the trigonometry for zeros.
void cosSin(float degrees, double& c, double& s) {
    if (degrees == 0) {
        c = 1, s = 0;
        return;
    }
    const double rad = degrees * (std::numbers::pi / 180.0);
    c = std::cos(rad), s = std::sin(rad);
}

}  // namespace

Affine Affine::fromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    double cx, sx, cy, sy, cz, sz;
    cosSin(eulerDegrees.x, cx, sx);
    cosSin(eulerDegrees.y, cy, sy);
    cosSin(eulerDegrees.z, cz, sz);
    const Mat rz = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    const Mat rx = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const Mat ry = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    Mat xz;
    // The product is ry · rx · rz, so z acts first: angles (90, 0, 90) take (1, 0, 0) to (0, 1, 0)
    // and then to (0, 0, 1).
    multiply(rx, rz, xz);
    Affine a;
    multiply(ry, xz, a.m);
    const double s[3] = {scale.x, scale.y, scale.z};
    // Scaling the columns puts the scale before the rotation, along the node's own axes.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) a.m[r][c] *= s[c];
    a.t = Vec3d::of(position);
    return a;
}

Vec3d Affine::apply(Vec3d p) const {
    return applyVector(p) + t;
}

Vec3d Affine::applyVector(Vec3d v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    multiply(m, o.m, r.m);
    // The inner translation is itself a point to be transformed by this, so it gets the rotation,
    // scale and offset.
    r.t = apply(o.t);
    return r;
}

Affine Affine::inverse() const {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Affine r;
    // A zero scale on one axis makes the determinant 0; returning zeros avoids the division. Small
    // scales still invert: 0.001 on each axis gives 1e-9.
    if (std::abs(det) < 1e-300) {
        for (auto& row : r.m)
            for (double& v : row) v = 0;
        r.t = {};
        return r;
    }
    const double inv = 1.0 / det;
    // Each entry is a cofactor, transposed, over the determinant.
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Solving p' = m · p + t gives an offset of minus the inverse matrix times t: scale 2 with
    // offset 6 inverts to scale 0.5 with offset -3.
    r.t = r.applyVector(t) * -1.0;
    return r;
}

}  // namespace koikoi::engine
