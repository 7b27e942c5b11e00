/*
 * Turns designer waypoints into evenly spaced pickup positions. The constructor lays the line out
 * once through Precalc, which first corrects the waypoints in the settings and then walks the
 * segments between them; Evaluate and count only read the result. The designer's fitting step
 * applies the same lane rules to the waypoints but leaves positions already computed as they are.
 */
#include "interactables/PickupLine.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Interactables {

namespace {
// Rounds to the nearest integer, an exact half to the even one.
float RoundHalfEven(float value) { return std::nearbyint(value); }
} // namespace

Engine::Vector3 PickupLine::Settings::OnWaypointAdded() const {
    return _waypoints.empty() ? Engine::Vector3(0.0f) : _waypoints.back() + Engine::Vector3(0.0f, 0.0f, 1.0f);
}

void PickupLine::Settings::Reflect(Engine::TypeBuilder<Settings>& t) {
    t.Name("PickupLine.Settings")
        .Field("_waypoints", &Settings::_waypoints)
        .Field("overrideSpacing", &Settings::overrideSpacing)
        .Field("spacing", &Settings::spacing);
}

PickupLine::PickupLine(float laneChangeSpeedForPickups, std::function<float()> initialSpeedProvider, Settings* settings)
    : _laneChangeSpeedForPickups(laneChangeSpeedForPickups), _initialSpeedProvider(std::move(initialSpeedProvider)),
      _settings(settings ? settings : &_defaultSettings) {
    Precalc();
}

Engine::Vector3 PickupLine::Evaluate(int i) const {
    if (i < 0 || i >= count()) throw Engine::ArgumentOutOfRangeError("i");
    return _positions[static_cast<std::size_t>(i)];
}

float PickupLine::laneChangeProgressDistance() const {
    // The provider is asked on each call. At run speed 20 and lane-change speed 10 one lane takes
    // 2 / 10 * 20 = 4 units of track.
    const float speed = _initialSpeedProvider ? _initialSpeedProvider() : 0.0f;
    return LaneSize / _laneChangeSpeedForPickups * speed;
}

float PickupLine::SnapToLane(float x) { return LaneSize * RoundHalfEven(x / LaneSize); }

float PickupLine::Spacing() const { return _settings->overrideSpacing ? _settings->spacing : DefaultApproxSpacing; }

void PickupLine::Precalc() {
    _positions.clear();
    auto& waypoints = _settings->_waypoints;
    // A segment needs two waypoints, so the default settings, which hold one, give an empty line.
    if (waypoints.size() < 2) return;
    const float progress = laneChangeProgressDistance();
    waypoints[0] = Engine::Vector3(0.0f);
    Engine::Vector3 last = waypoints[0];
    for (auto& waypoint : waypoints) {
        const float x = SnapToLane(waypoint.x);
        // The factor 0.5 turns sideways units into lanes of size 2. The new z builds on the
        // already corrected waypoint before it, so the order of the loop matters.
        if (x != last.x) waypoint.z = last.z + std::abs(x - last.x) * progress * 0.5f;
        waypoint.x = x;
        last = waypoint;
    }
    const float spacing = Spacing();
    Engine::Vector3 lastPosition(0.0f);
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const Engine::Vector3 d = waypoints[i + 1] - waypoints[i];
        const float length = glm::length(d);
        if (length > 0.0f) {
            // Snapped x values differ by multiples of 2, so n is 0 here just on a straight
            // segment, which is then divided by the spacing: length 10 at 1.9 gives 5 steps of 2.
            float n = RoundHalfEven(std::abs(d.x));
            if (n <= 1.0f) n = RoundHalfEven(length / spacing);
            n = std::max(1.0f, n);
            const Engine::Vector3 step = d / length * (length / n);
            const int steps = static_cast<int>(n);
            // Later segments start at k = 1, because k = 0 is the joint the segment before has
            // already filled.
            for (int k = i == 0 ? 0 : 1; k <= steps; ++k)
                _positions.push_back(lastPosition + step * static_cast<float>(k) + _positionOffset);
        } else if (i == 0) {
            // A first segment of no length must still place the starting pickup, since later
            // segments skip their own start.
            _positions.push_back(lastPosition + _positionOffset);
        }
        lastPosition += d;
    }
}

void PickupLine::AdjustWaypointPositionsToFitDesiredSpacing() {
    auto& waypoints = _settings->_waypoints;
    if (waypoints.empty()) return;
    const float spacing = Spacing();
    const float progress = laneChangeProgressDistance();
    waypoints[0] = Engine::Vector3(0.0f);
    Engine::Vector3 last = waypoints[0];
    for (auto& waypoint : waypoints) {
        const float x = SnapToLane(waypoint.x);
        // A gap of 5 at spacing 1.9 becomes 3 * 1.9 = 5.7; a gap below half a spacing shrinks to
        // 0.
        if (x == last.x) waypoint.z = last.z + spacing * std::round((waypoint.z - last.z) / spacing);
        else waypoint.z = last.z + std::abs(x - last.x) * progress * 0.5f;
        waypoint.x = x;
        last = waypoint;
    }
}

} // namespace Vellgate::Interactables
