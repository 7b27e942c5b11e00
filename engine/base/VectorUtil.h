#pragma once
// Vector, quaternion and matrix helpers in the conventions game code is
// written against. The world is left-handed (x right, y up, z forward):
// Cross(Right, Up) == Forward, and a positive rotation about an axis turns
// clockwise when looking along that axis, so Euler(0, 90, 0) turns Forward
// into Right. Angles are degrees. Euler(x, y, z) applies z first, then x,
// then y, each about the fixed world axes; EulerAngles gives each component
// in [0, 360).
//
// Degenerate input never throws: normalising a vector shorter than 1e-5
// gives zero, a zero look direction gives the identity rotation, a zero
// axis gives the identity rotation. Nothing here allocates.

#include "engine/base/Math.h"

namespace Engine {

// ---- vectors -------------------------------------------------------------

// Below this length a vector counts as zero for normalising.
inline constexpr float VectorEpsilon = 1e-5f;

float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
float Dot(Vector4 a, Vector4 b);
// Left-handed: Cross(Right, Up) == Forward (the usual component formula).
Vector3 Cross(Vector3 a, Vector3 b);

float Magnitude(Vector2 v);
float Magnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
// Unit vector, or zero when v is shorter than VectorEpsilon.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);

// Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
// Angle in degrees, positive counter-clockwise (from +x towards +y).
float SignedAngle(Vector2 from, Vector2 to);
// Angle in degrees, its sign taken from which side of axis the turn goes.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Vector3 Project(Vector3 vector, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
Vector2 Reflect(Vector2 inDirection, Vector2 normal);
Vector3 Reflect(Vector3 inDirection, Vector3 normal);
Vector2 Perpendicular(Vector2 v);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
Vector3 ClampMagnitude(Vector3 v, float maxLength);

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
// Rotates current towards target by at most maxRadiansDelta and changes its
// length by at most maxMagnitudeDelta.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
// t is clamped to [0, 1].
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector4 Lerp(Vector4 a, Vector4 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
// Spherical: interpolates direction by angle and length linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
// See the scalar SmoothDamp; velocity is the caller's state.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime);

Vector2 Scale(Vector2 a, Vector2 b);
Vector3 Scale(Vector3 a, Vector3 b);
Vector2 Min(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector2 Max(Vector2 a, Vector2 b);
Vector3 Max(Vector3 a, Vector3 b);
Vector2Int Min(Vector2Int a, Vector2Int b);
Vector2Int Max(Vector2Int a, Vector2Int b);
Vector3Int Min(Vector3Int a, Vector3Int b);
Vector3Int Max(Vector3Int a, Vector3Int b);

// ---- quaternions ---------------------------------------------------------

// Rotation of z degrees about z, then x about x, then y about y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 euler);
// Inverse of Euler, each component in [0, 360). At the poles (x = 90 or
// 270) the z part is folded into y and z is reported as 0.
Vector3 EulerAngles(Quaternion rotation);
// Rotation of angle degrees about axis (need not be unit length).
Quaternion AngleAxis(float angle, Vector3 axis);
// The angle in degrees [0, 360) and the unit axis of a rotation; the axis is
// Right for the identity.
void ToAngleAxis(Quaternion rotation, float& angle, Vector3& axis);
// Rotation whose Forward is forward and whose Up is as close to up as can
// be. Identity for a zero forward; when forward is parallel to up, the
// shortest rotation from Forward to forward.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::Up);
// Shortest rotation turning from's direction into to's; identity if either
// is zero; a half turn about some perpendicular axis for opposite vectors.
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Dot(Quaternion a, Quaternion b);
// Angle in degrees [0, 180] between two rotations.
float Angle(Quaternion a, Quaternion b);
// Interpolations take the shorter way round and return unit quaternions.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDegreesDelta (never past to).
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
// rotation * point; the same as glm's operator*.
Vector3 Rotate(Quaternion rotation, Vector3 point);

// ---- matrices ------------------------------------------------------------

// Translation * Rotation * Scale: scales, then rotates, then moves.
Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
// Full projective transform of a point, with the divide by w.
Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point);
// Affine transform of a point (ignores the projective row); faster.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point);
// Transforms a direction: rotation and scale, no translation.
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector);
// General inverse; a singular matrix gives a matrix of non-finite values.
Matrix4x4 Inverse(const Matrix4x4& m);
Matrix4x4 Transpose(const Matrix4x4& m);

} // namespace Engine
