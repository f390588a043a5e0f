/*
 * Implements rotations as quaternions, with conversions from and to angles in degrees and from a
 * facing direction, and parses hex colours. The vector rotation expects unit quaternions.
 */
#include "engine/core/Math.h"

#include <cstdio>
#include <cstring>

namespace kage {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.magnitude() < 1e-6f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // With up parallel to forward the cross product vanishes, as when looking straight up, so
    // world right stands in.
    if (r.magnitude() < 1e-6f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to a quaternion.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch divides by a component that is large enough, as the trace can be near or below
    // zero. Facing (0, 0, -1) gives trace -1, takes the u.y branch with s = 4 and yields (0, 1, 0,
    // 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): y (yaw), x (pitch), z (roll).
    float sinPitch = 2 * (w * x - y * z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinPitch = Mathf::Clamp(sinPitch, -1, 1);
    float pitch = std::asin(sinPitch);
    float yaw = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float roll = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // Maps negative angles into the positive range, so -90 becomes 270.
        return d < 0 ? d + 360 : d;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    // Equals q * v * inverse(q) for a unit q, with fewer multiplications.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Color Color::FromHex(const char* hex) {
    unsigned r = 255, g = 255, b = 255, a = 255;
    if (hex == nullptr || hex[0] != '#') return white();
    size_t len = std::strlen(hex + 1);
    // The length is checked too, since sscanf would ignore trailing characters. "#ff8000" gives
    // 255, 128, 0, so g is about 0.502 and alpha stays 1.
    if (len == 6 && std::sscanf(hex + 1, "%2x%2x%2x", &r, &g, &b) == 3) {
        a = 255;
    } else if (len != 8 || std::sscanf(hex + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) != 4) {
        return white();
    }
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace kage
