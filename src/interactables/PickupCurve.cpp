/*
 * Spreads pickups along a jump arc: Precalc turns jump data, forward speed and settings into a
 * start, a count and an even spacing, and Evaluate turns an index into a point on the parabola.
 * Evaluate relies on those cached values, so new settings recompute them at once.
 */
#include "interactables/PickupCurve.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

void PickupCurve::Settings::Reflect(Engine::TypeBuilder<Settings>& t) {
    t.Name("PickupCurve.Settings")
        .Field("startOffsetZ", &Settings::startOffsetZ)
        .Field("overrideSpacing", &Settings::overrideSpacing)
        .Field("spacing", &Settings::spacing)
        .Field("overrideHeight", &Settings::overrideHeight)
        .Field("minHeight", &Settings::minHeight)
        .Field("overrideLength", &Settings::overrideLength)
        .Field("maxLength", &Settings::maxLength);
}

PickupCurve::PickupCurve(PickupJump jumpData, float speed, std::optional<Engine::Vector3> offset,
                         const Settings* settings)
    : _jumpData(jumpData), _offset(_positionOffset + offset.value_or(Engine::Vector3(0.0f))), _speed(speed) {
    if (settings) _settings = *settings;
    Precalc();
}

void PickupCurve::SetSpeed(float newSpeed, bool recalculateCount) {
    _speed = newSpeed;
    // Without the recount, Evaluate keeps the same times and heights while z scales with the new
    // speed: doubling the speed doubles the gaps.
    if (recalculateCount) Precalc();
}

void PickupCurve::SetSettings(const Settings& settings) {
    _settings = settings;
    Precalc();
}

void PickupCurve::Precalc() {
    const float v = _jumpData.jumpSpeed;
    const float g = _jumpData.gravityAcceleration;
    float a = 0.0f;
    if (_settings.overrideHeight) {
        // Above the apex the falling half never passes minHeight: the arc
        // ends at the apex instead.
        const float discriminant = std::max(0.0f, v * v - 2.0f * g * _settings.minHeight);
        // The later time at which the arc is at minHeight, times speed. With v 10, g 20 and
        // minHeight 1.6, the root is 6 and the time 16 / 20 = 0.8.
        a = _speed * (v + std::sqrt(discriminant)) / g;
        if (_settings.overrideLength) a = std::min(_settings.maxLength, a);
    } else {
        a = _settings.overrideLength ? _settings.maxLength : _speed * _jumpData.duration;
    }
    _startLength = _settings.startOffsetZ;
    _length = a - _settings.startOffsetZ;
    const float spacing = _settings.overrideSpacing ? _settings.spacing : DefaultApproxSpacing;
    // Length 10 at spacing 3 gives 3 pickups, then 10 / 2 = 5 between them, so both ends are
    // filled and the real gap exceeds the one asked for. A negative length gives none.
    _count = std::max(0, static_cast<int>(std::floor(_length / spacing)));
    _spacingZ = _count > 1 ? _length / static_cast<float>(_count - 1) : 0.0f;
    _normalLength = _speed * _jumpData.duration;
}

Engine::Vector3 PickupCurve::Evaluate(int i) const {
    // Distance becomes time as a share of the full jump's length; when that length is zero, each
    // index lands on the offset itself.
    const float t = _normalLength != 0.0f
                        ? (_startLength + _spacingZ * static_cast<float>(i)) / _normalLength * _jumpData.duration
                        : 0.0f;
    const float v = _jumpData.jumpSpeed;
    const float g = _jumpData.gravityAcceleration;
    return {_offset.x, _offset.y + v * t - 0.5f * g * t * t, _offset.z + _speed * t};
}

} // namespace Vellgate::Interactables
