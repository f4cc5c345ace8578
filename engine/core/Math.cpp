/*
 * Implements the heavier parts of the math types: quaternion conversion and blending, colour
 * parsing, ray-plane intersection and 4x4 matrices. Rotations are treated as unit quaternions,
 * where q and -q mean the same turn, so the blends and Angle handle the sign before using a dot
 * product. Matrices are filled and read by column, and points pass through as column vectors with
 * w = 1, directions with w = 0.
 */
#include "engine/core/Math.h"

#include <cctype>
#include <cstring>

namespace engine {

Vector3 Quaternion::EulerAngles() const {
    // Inverse of q = Ry * Rx * Rz.
    Quaternion q = Normalized();
    // This matrix term equals the sine of the X angle alone, so X is solved first; the clamp keeps
    // rounding from taking asin out of its domain.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Near +90 or -90 degrees of X, the Y and Z turns share one axis and only their combination
    // can be recovered, so Z is set to 0 and Y carries it all.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(Mathf::Pi / 2.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0.0f;
    } else {
        ex = std::asin(sinX);
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // fmod keeps the sign, so -90 stays -90 and then becomes 270.
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // A tiny negative angle would otherwise read as just under 360; values this close to a
        // full turn become 0.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

// Builds an orthonormal right, up, forward basis and converts it to a quaternion. A near-zero
// forward gives the identity.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < 1e-10f) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-10f) {
        // Forward is parallel to up: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::Up() : Vector3::Right(), f);
    }
    r = r.Normalized();
    // Recomputed from f and r, so the up passed in need not be perpendicular to forward.
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes its root from a component that is not near zero, so the divisions by s
    // stay stable. Facing (0, 0, -1) with +Y up gives a diagonal of -1, 1, -1 and trace -1; the Y
    // branch then has s = 4 and yields (0, 1, 0, 0), a half turn about Y.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return Identity();
    // For opposite directions the cross product and 1 + d both vanish, so a half turn about some
    // axis perpendicular to a is used; the second cross covers a lying along X.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is in the ratio of
    // the half angle's sine and cosine, so normalising finishes the job. At 90 degrees both are 1,
    // giving 0.707 each.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion end = b;
    float cosTheta = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (cosTheta < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // As theta nears 0 the division by its sine breaks down; a normalised straight blend is
    // practically identical there.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
}

// Follows the same short arc as Slerp without trigonometry, but the turning speed varies along the
// way.
Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                      a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t}
        .Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::fabs(Dot(a.Normalized(), b.Normalized()));
    // acos is very sensitive to rounding near 1, so turns below roughly 0.16 degrees report
    // exactly 0, which RotateTowards tests for.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Converts the step limit to a fraction: 30 degrees of a 90 degree gap gives t = 1/3. The cap
    // stops it passing the target, and Slerp clamps a negative limit to no movement.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six-digit text gives an opaque colour: "#FF8000" yields 255, 128, 0,
    // 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + i * 2 + k])));
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    // Written only after every digit has parsed, which keeps out unchanged on failure.
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    // Solves Dot(normal, origin + t * direction) + distance = 0 for t. From (0, 5, 0) heading down
    // to the plane y = 0, ndot is -5 and vdot -1, so enter is 5.
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-8f) {
        enter = 0.0f;
        return false;
    }
    enter = ndot / vdot;
    // With the plane behind the origin the result is false, yet enter still holds the negative
    // distance.
    return enter > 0.0f;
}

// Scales, then rotates, then translates a point: the first three columns are the scaled axes after
// rotation, the last is the translation.
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0};
    Vector3 cy = r * Vector3{0, s.y, 0};
    Vector3 cz = r * Vector3{0, 0, s.z};
    out.m[0][0] = cx.x;
    out.m[0][1] = cx.y;
    out.m[0][2] = cx.z;
    out.m[0][3] = 0;
    out.m[1][0] = cy.x;
    out.m[1][1] = cy.y;
    out.m[1][2] = cy.z;
    out.m[1][3] = 0;
    out.m[2][0] = cz.x;
    out.m[2][1] = cz.y;
    out.m[2][2] = cz.z;
    out.m[2][3] = 0;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    out.m[3][3] = 1;
    return out;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    Matrix4x4 out;
    float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // A new matrix starts as the identity, and its leftover 1 at (3, 3) would spoil the
    // perspective w.
    for (auto& col : out.m)
        for (float& v : col)
            v = 0.0f;
    out.At(0, 0) = f / aspect;
    out.At(1, 1) = f;
    out.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    out.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies view z into w for the later divide. With near 1 and far 3 the depth row is 2z - 3, so
    // z = 1 gives -1 and z = 3 gives 3 / 3 = 1.
    out.At(3, 2) = 1.0f;
    return out;
}

// Keeps the identity's last row, so w stays 1 and depth is linear: near 1 and far 3 give z - 2,
// which runs from -1 to 1.
Matrix4x4 Matrix4x4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Matrix4x4 out;
    out.At(0, 0) = 1.0f / (halfHeight * aspect);
    out.At(1, 1) = 1.0f / halfHeight;
    out.At(2, 2) = 2.0f / (farPlane - nearPlane);
    out.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return out;
}

// In a product applied to a column vector, the right operand acts first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k)
                s += At(r, k) * o.At(k, c);
            out.At(r, c) = s;
        }
    return out;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    float in[4] = {v.x, v.y, v.z, v.w};
    float res[4];
    for (int r = 0; r < 4; ++r)
        res[r] = At(r, 0) * in[0] + At(r, 1) * in[1] + At(r, 2) * in[2] + At(r, 3) * in[3];
    return {res[0], res[1], res[2], res[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // A w too close to zero is replaced by a tiny positive value to avoid dividing by zero; the
    // result is then extremely large.
    float w = std::fabs(v.w) > 1e-12f ? v.w : 1e-12f;
    return {v.x / w, v.y / w, v.z / w};
}

// Ignores w, so it suits matrices whose last row is 0, 0, 0, 1, such as those from TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 v = *this * Vector4{p.x, p.y, p.z, 1.0f};
    return {v.x, v.y, v.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
    // With w = 0 the translation column drops out, while rotation and scale still apply.
    Vector4 v = *this * Vector4{d.x, d.y, d.z, 0.0f};
    return {v.x, v.y, v.z};
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.At(r, c) = At(c, r);
    return out;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = At(r, c);
            // The right half starts as the identity and receives the same row operations, so it
            // ends as the inverse.
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // The threshold is absolute, so a matrix with extremely small scales also counts as
        // singular. Callers get the identity with no other sign of failure.
        if (std::fabs(a[pivot][col]) < 1e-12f) return Matrix4x4{}; // singular: identity
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(a[col][c], a[pivot][c]);
        float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] *= inv;
        // Clears this column in the rows above as well as below, so no back substitution is
        // needed.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            float f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.At(r, c) = a[r][c + 4];
    return out;
}

} // namespace engine
