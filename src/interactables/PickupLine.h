#pragma once
// The positions of a row of pickups along designer waypoints across the
// lanes. Waypoints snap to lane centres (an exact half going to the even
// lane); a waypoint that changes lane moves along the track by the distance
// the runner covers while changing those lanes at the pickup lane-change
// speed, so the row can be followed. Straight segments get pickups about
// `spacing` apart; a lane change one pickup per unit sideways (2 a lane).
// Consecutive segments share their joint.
//
// The line is computed once, at construction, for the speed its provider
// gives then; computing it rewrites the settings' waypoints in place. A
// waypoint on top of the one before it adds no pickup.

#include "engine/base/Math.h"

#include <functional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class PickupLine {
public:
    static constexpr float DefaultApproxSpacing = 1.9f;
    static constexpr float LaneSize = 2.0f;

    // The designer's record in the spawner.
    struct Settings {
        std::vector<Engine::Vector3> _waypoints{Engine::Vector3(0.0f)};
        bool overrideSpacing = false;
        float spacing = DefaultApproxSpacing;

        // Where a waypoint the designer adds goes: the origin for an empty
        // list, else one unit ahead of the last.
        Engine::Vector3 OnWaypointAdded() const;

        static void Reflect(Engine::TypeBuilder<Settings>& t);
    };

    // laneChangeSpeedForPickups: of the runner's movement data; settings
    // may be null (defaults) and must outlive the line otherwise.
    PickupLine(float laneChangeSpeedForPickups, std::function<float()> initialSpeedProvider, Settings* settings);

    int count() const { return static_cast<int>(_positions.size()); }
    // Fails: i outside [0, count) is an ArgumentOutOfRangeError.
    Engine::Vector3 Evaluate(int i) const;
    float laneChangeProgressDistance() const;
    // Designer action: snaps the waypoints to lanes and makes straight
    // segments whole multiples of the spacing (halves away from zero).
    void AdjustWaypointPositionsToFitDesiredSpacing();

    // A value snapped to the nearest lane centre, an exact half to the even
    // lane.
    static float SnapToLane(float x);

private:
    void Precalc();
    float Spacing() const;

    Engine::Vector3 _positionOffset{0.0f, 0.5f, 0.0f};
    float _laneChangeSpeedForPickups;
    std::function<float()> _initialSpeedProvider;
    Settings _defaultSettings;
    Settings* _settings;
    std::vector<Engine::Vector3> _positions;
};

} // namespace Vellgate::Interactables
