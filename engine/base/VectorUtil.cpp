/*
 * Implements vector, quaternion and matrix helpers on top of glm, adding fallbacks for many of the
 * inputs where the plain formula would divide by zero or leave the domain of acos. Vector
 * overloads of different sizes share the templates in the unnamed namespace. Without a usable
 * direction, functions fall back to zero, the identity or a straight-line move. Angles are in
 * degrees, except for the vector form of RotateTowards, which takes radians. Euler angles turn
 * about z first, then x, then y.
 */
#include "engine/base/VectorUtil.h"

#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

namespace {

// Above this |dot| two unit quaternions or directions count as the same, and
// slerp falls back to a normalised lerp to avoid dividing by sin(~0).
constexpr float SameDirectionDot = 0.999999f;

template <class V>
float SqrMagnitudeOf(V v) {
    return glm::dot(v, v);
}

// Vectors no longer than VectorEpsilon become exactly zero, which is why AngleAxis, LookRotation
// and FromToRotation can compare the result with Vec3::Zero to detect a missing direction. A NaN
// length fails the comparison and gives zero too.
template <class V>
V NormalizedOf(V v) {
    float length = std::sqrt(glm::dot(v, v));
    return length > VectorEpsilon ? v / length : V(0.0f);
}

template <class V>
float AngleOf(V from, V to) {
    // Both lengths at once: one sqrt, and a zero vector gives 0 rather than NaN.
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    float dot = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

template <class V>
V ClampMagnitudeOf(V v, float maxLength) {
    // Comparing squares spares the square root for vectors already within the limit.
    float sqr = glm::dot(v, v);
    if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
    return v;
}

template <class V>
V MoveTowardsOf(V current, V target, float maxDistanceDelta) {
    V toTarget = target - current;
    float sqr = glm::dot(toTarget, toTarget);
    // Returns the target itself once it is within reach, so repeated steps end exactly on it, and
    // a zero distance is not divided by. A negative delta fails the second test and moves away:
    // from 0 toward 10 with -2 gives -2.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + toTarget / std::sqrt(sqr) * maxDistanceDelta;
}

template <class V>
V SmoothDampOf(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Same spring as the scalar form; a paused frame leaves everything alone
    // instead of dividing by zero.
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A rational approximation of e^-x: for x = 1 it gives 1 / 2.715 = 0.3683 against 0.3679. The
    // divisor stays above 1 for positive x, so the factor damps.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V originalTarget = target;
    // Limits speed by limiting the distance the spring sees. The target is then moved to match the
    // shortened distance, which is why the real one was saved first.
    V change = ClampMagnitudeOf(current - target, maxSpeed * smoothTime);
    target = current - change;
    V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // A positive dot product means the output has passed the real target as seen from current. It
    // is put on the target and the velocity cleared, so it does not swing back.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V(0.0f);
    }
    return output;
}

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // The cross product nearly vanishes when v lies along Right. Up is then far from parallel to v
    // and serves instead.
    Vector3 axis = glm::cross(Vec3::Right, v);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vec3::Up, v);
    return glm::normalize(axis);
}

double WrapDegrees(double radians) {
    // fmod keeps the sign of its first argument, so a negative angle needs a full turn added: -450
    // degrees becomes -90, then 270.
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    return degrees;
}

float ToEulerComponent(double radians) {
    // A tiny negative angle lands on 360 once rounded to float; that is 0.
    float degrees = static_cast<float>(WrapDegrees(radians));
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace

float Dot(Vector2 a, Vector2 b) { return glm::dot(a, b); }
float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
float Dot(Vector4 a, Vector4 b) { return glm::dot(a, b); }
Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

float Magnitude(Vector2 v) { return std::sqrt(SqrMagnitudeOf(v)); }
float Magnitude(Vector3 v) { return std::sqrt(SqrMagnitudeOf(v)); }
float SqrMagnitude(Vector2 v) { return SqrMagnitudeOf(v); }
float SqrMagnitude(Vector3 v) { return SqrMagnitudeOf(v); }
float Distance(Vector2 a, Vector2 b) { return Magnitude(a - b); }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }
Vector2 Normalized(Vector2 v) { return NormalizedOf(v); }
Vector3 Normalized(Vector3 v) { return NormalizedOf(v); }

float Angle(Vector2 from, Vector2 to) { return AngleOf(from, to); }
float Angle(Vector3 from, Vector3 to) { return AngleOf(from, to); }

// The sign is that of the 2D cross product, positive when the turn runs from +x toward +y: (1, 0)
// to (0, 1) gives +90.
float SignedAngle(Vector2 from, Vector2 to) { return AngleOf(from, to) * Sign(from.x * to.y - from.y * to.x); }

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Positive when axis points to the same side as cross(from, to); swapping from and to flips
    // the sign.
    return AngleOf(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 Project(Vector3 vector, Vector3 onNormal) {
    float sqr = glm::dot(onNormal, onNormal);
    if (sqr < std::numeric_limits<float>::min()) return Vec3::Zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 times the normal, or (3, 0, 0).
    return onNormal * (glm::dot(vector, onNormal) / sqr);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqr = glm::dot(planeNormal, planeNormal);
    // A normal this short defines no plane, so the vector comes back unchanged.
    if (sqr < std::numeric_limits<float>::min()) return vector;
    return vector - planeNormal * (glm::dot(vector, planeNormal) / sqr);
}

Vector2 Reflect(Vector2 inDirection, Vector2 normal) {
    // The normal is used as given and has to be of unit length for a true mirror image: (1, -1)
    // off (0, 1) has a dot product of -1 and gives (1, 1).
    return inDirection - 2.0f * glm::dot(normal, inDirection) * normal;
}
Vector3 Reflect(Vector3 inDirection, Vector3 normal) {
    return inDirection - 2.0f * glm::dot(normal, inDirection) * normal;
}
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsOf(current, target, maxDistanceDelta);
}

// Turns the direction and changes the length as two separate limits, then multiplies them together
// at the end.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float currentLength = Magnitude(current);
    float targetLength = Magnitude(target);
    // A vector of almost no length has no direction to turn, so the step becomes a straight move
    // limited by maxMagnitudeDelta alone.
    if (currentLength <= VectorEpsilon || targetLength <= VectorEpsilon)
        return MoveTowardsOf(current, target, maxMagnitudeDelta);

    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    float dot = Clamp(glm::dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(dot);
    Vector3 direction;
    if (angle <= maxRadiansDelta || angle < 1e-6f) {
        direction = to;
    } else {
        // Removing the part of to that lies along from leaves a vector perpendicular to it, and
        // the two then span the plane of the turn. Exactly opposite directions leave nothing, so
        // some perpendicular has to be picked.
        Vector3 side = to - from * dot;
        side = glm::dot(side, side) < 1e-12f ? AnyPerpendicular(from) : glm::normalize(side);
        direction = from * std::cos(maxRadiansDelta) + side * std::sin(maxRadiansDelta);
    }
    return direction * MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Clamp01(t); }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = Magnitude(a);
    float lengthB = Magnitude(b);
    if (lengthA <= VectorEpsilon || lengthB <= VectorEpsilon) return LerpUnclamped(a, b, t);

    Vector3 from = a / lengthA;
    Vector3 to = b / lengthB;
    float dot = Clamp(glm::dot(from, to), -1.0f, 1.0f);
    // Length is interpolated linearly and apart from direction: halfway from (2, 0, 0) to (0, 4,
    // 0) lies at 45 degrees with length 3.
    float length = LerpUnclamped(lengthA, lengthB, t);
    if (dot > SameDirectionDot) return NormalizedOf(LerpUnclamped(from, to, t)) * length;

    // The angle travelled from the first direction. As t is not clamped here, values outside 0 to
    // 1 carry on along the same arc.
    float theta = std::acos(dot) * t;
    Vector3 side = to - from * dot;
    side = glm::dot(side, side) < 1e-12f ? AnyPerpendicular(from) : glm::normalize(side);
    return (from * std::cos(theta) + side * std::sin(theta)) * length;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
Vector2 Min(Vector2 a, Vector2 b) { return glm::min(a, b); }
Vector3 Min(Vector3 a, Vector3 b) { return glm::min(a, b); }
Vector2 Max(Vector2 a, Vector2 b) { return glm::max(a, b); }
Vector3 Max(Vector3 a, Vector3 b) { return glm::max(a, b); }
Vector2Int Min(Vector2Int a, Vector2Int b) { return glm::min(a, b); }
Vector2Int Max(Vector2Int a, Vector2Int b) { return glm::max(a, b); }
Vector3Int Min(Vector3Int a, Vector3Int b) { return glm::min(a, b); }
Vector3Int Max(Vector3Int a, Vector3Int b) { return glm::max(a, b); }

// ---- quaternions ---------------------------------------------------------

Quaternion Euler(float x, float y, float z) {
    // Half angles in double so that round numbers (90, 180) come out exact
    // enough for EulerAngles to give them back.
    constexpr double halfDeg2Rad = 3.14159265358979323846 / 360.0;
    double hx = x * halfDeg2Rad, hy = y * halfDeg2Rad, hz = z * halfDeg2Rad;
    double cx = std::cos(hx), sx = std::sin(hx);
    double cy = std::cos(hy), sy = std::sin(hy);
    double cz = std::cos(hz), sz = std::sin(hz);
    // qy * qx * qz, expanded.
    double w = cy * cx * cz + sy * sx * sz;
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    // The w part goes first. Euler(0, 90, 0) has a half angle of 45 degrees, so w and y are both
    // about 0.7071 and x and z are 0.
    return Quaternion{static_cast<float>(w), static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz)};
}

Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

Vector3 EulerAngles(Quaternion rotation) {
    double x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    // The matrix terms below hold for unit quaternions, so the input is normalised first; an
    // all-zero one yields zero angles.
    double n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n == 0.0) return Vec3::Zero;
    x /= n;
    y /= n;
    z /= n;
    w /= n;

    // The rotation matrix R = Ry * Rx * Rz has R12 = -sin(ax), and its
    // second row and third column carry z and y scaled by cos(ax).
    double r00 = 1.0 - 2.0 * (y * y + z * z);
    double r02 = 2.0 * (x * z + w * y);
    double r10 = 2.0 * (x * y + w * z);
    double r11 = 1.0 - 2.0 * (x * x + z * z);
    double r12 = 2.0 * (y * z - w * x);
    double r20 = 2.0 * (x * z - w * y);
    double r22 = 1.0 - 2.0 * (x * x + y * y);

    // A square root is not negative, so ax stays within 90 degrees either side of level. After
    // wrapping, a pitch of -30 is reported as 330.
    double cosX = std::sqrt(r10 * r10 + r11 * r11);
    double ax = std::atan2(-r12, cosX);
    double ay, az;
    // Near vertical, r02, r22, r10 and r11 shrink to rounding noise, and atan2 on them would give
    // arbitrary angles.
    if (cosX > 1e-5) {
        ay = std::atan2(r02, r22);
        az = std::atan2(r10, r11);
    } else {
        // Looking straight up or down only y +/- z is defined; give it all to y.
        ay = std::atan2(-r20, r00);
        az = 0.0;
    }
    return {ToEulerComponent(ax), ToEulerComponent(ay), ToEulerComponent(az)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    Vector3 unit = NormalizedOf(axis);
    if (unit == Vec3::Zero) return QuaternionIdentity;
    // A quaternion stores half the rotation angle, hence 360 rather than 180 in the divisor.
    double half = angle * (3.14159265358979323846 / 360.0);
    float s = static_cast<float>(std::sin(half));
    return Quaternion{static_cast<float>(std::cos(half)), unit.x * s, unit.y * s, unit.z * s};
}

void ToAngleAxis(Quaternion rotation, float& angle, Vector3& axis) {
    Quaternion q = Normalized(rotation);
    float w = Clamp(q.w, -1.0f, 1.0f);
    // For a unit quaternion this is the sine of the half angle and also the length of the x, y, z
    // part, so dividing by it below gives a unit axis.
    float s = std::sqrt(Max(0.0f, 1.0f - w * w));
    // With almost no rotation the axis is undefined, so a fixed one is returned with angle 0.
    if (s < 1e-6f) {
        angle = 0.0f;
        axis = Vec3::Right;
        return;
    }
    // acos covers 0 to 180 degrees, so the angle can reach 360. A w of 0.7071 gives 90; the
    // negated quaternion gives 270 about the opposite axis.
    angle = 2.0f * std::acos(w) * Rad2Deg;
    axis = Vector3(q.x, q.y, q.z) / s;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = NormalizedOf(forward);
    if (f == Vec3::Zero) return QuaternionIdentity;
    Vector3 right = glm::cross(up, f);
    // The cross product vanishes when up is zero or parallel to the view direction. The shortest
    // turn from Forward is used then, and up has no influence.
    if (glm::dot(right, right) < 1e-12f) return FromToRotation(Vec3::Forward, f);
    right = glm::normalize(right);
    // Up is a hint: it is rebuilt perpendicular to the other two axes while forward is kept. Both
    // operands are perpendicular unit vectors, so the result needs no normalising.
    Vector3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = NormalizedOf(from);
    Vector3 b = NormalizedOf(to);
    if (a == Vec3::Zero || b == Vec3::Zero) return QuaternionIdentity;
    float dot = glm::dot(a, b);
    if (dot >= SameDirectionDot) return QuaternionIdentity;
    // Opposite directions make the divisor s below approach zero. A half turn about any
    // perpendicular axis does the job, and its w is cos(90) = 0.
    if (dot <= -SameDirectionDot) {
        Vector3 axis = AnyPerpendicular(a);
        return Quaternion{0.0f, axis.x, axis.y, axis.z};
    }
    Vector3 c = glm::cross(a, b);
    // This equals twice the cosine of the half angle, so no trigonometric call is needed. At 90
    // degrees the dot product is 0 and s is 1.4142, giving w = 0.7071 and a vector part of length
    // 1 / 1.4142 = 0.7071.
    float s = std::sqrt((1.0f + dot) * 2.0f);
    return glm::normalize(Quaternion{s * 0.5f, c.x / s, c.y / s, c.z / s});
}

Quaternion Inverse(Quaternion rotation) { return glm::inverse(rotation); }

Quaternion Normalized(Quaternion rotation) {
    float length = std::sqrt(glm::dot(rotation, rotation));
    // Too short to divide by, so the identity stands in and callers still get a usable rotation.
    if (length < std::numeric_limits<float>::min()) return QuaternionIdentity;
    return rotation / length;
}

float Dot(Quaternion a, Quaternion b) { return glm::dot(a, b); }

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negation are the same rotation, so the sign is dropped; otherwise equal
    // rotations could measure 360 degrees apart.
    float dot = Min(std::fabs(glm::dot(a, b)), 1.0f);
    // The threshold reports unit rotations less than about 0.16 degrees apart as 0.
    return dot > SameDirectionDot ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = glm::dot(a, b);
    if (dot < 0.0f) {
        // Negating one end keeps its rotation but makes the path take the shorter way round.
        b = -b;
        dot = -dot;
    }
    if (dot > SameDirectionDot) return Normalized(a + (b - a) * t);
    float theta = std::acos(Min(dot, 1.0f));
    float sinTheta = std::sin(theta);
    // The weights go from 1 and 0 at t = 0 to 0 and 1 at t = 1. The near-equal case has already
    // returned, so sinTheta is not close to zero.
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalized(a * wa + b * wb);
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    // Blends in a straight line and normalises, which follows the same arc as Slerp but not at
    // constant angular speed.
    return Normalized(a + (b - a) * t);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Also prevents the division by zero below. Since Angle reports tiny differences as 0, the
    // last step lands exactly on the target.
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole turn: 30 of 90 degrees is t = 1/3. The cap prevents
    // overshoot, while a negative step gives a negative t and turns away.
    return SlerpUnclamped(from, to, Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Rotate(Quaternion rotation, Vector3 point) { return rotation * point; }

// ---- matrices ------------------------------------------------------------

Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    // glm indexes by column, so scaling the rotation's columns makes the matrix scale first, then
    // rotate, then translate.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(translation, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point) {
    Vector4 v = m * Vector4(point, 1.0f);
    // The division matters for projection matrices. A TRS matrix leaves w at 1, where
    // MultiplyPoint3x4 gives the same point without it.
    return Vector3(v) / v.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point) { return Vector3(m * Vector4(point, 1.0f)); }
// Cutting down to 3x3 drops the translation, as suits a direction; rotation and scale still apply.
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector) { return glm::mat3(m) * vector; }
Matrix4x4 Inverse(const Matrix4x4& m) { return glm::inverse(m); }
Matrix4x4 Transpose(const Matrix4x4& m) { return glm::transpose(m); }

} // namespace Engine
