#pragma once
// The positions of an arc of pickups along the runner's normal jump at a
// game speed: the arc starts startOffsetZ along the track and ends where
// the jump lands, where its falling half passes minHeight (overrideHeight)
// or at maxLength (overrideLength), whichever comes first.
//
// SetSpeed without recalculation keeps count, startLength, spacingZ and
// the timing of each pickup: the pickups keep their heights and stretch
// along the track, so a jump at the new speed still passes through them.
//
// A curve with one pickup or none has spacing 0; a minHeight above the
// jump's apex is taken as the apex.

#include "engine/base/Math.h"
#include "interactables/PickupJump.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class PickupCurve {
public:
    static constexpr float DefaultApproxSpacing = 1.1f;

    // The designer's record in the spawner.
    struct Settings {
        float startOffsetZ = 0.0f;
        bool overrideSpacing = false;
        float spacing = DefaultApproxSpacing;
        bool overrideHeight = false;
        float minHeight = 0.0f;
        bool overrideLength = false;
        float maxLength = 0.0f;

        static void Reflect(Engine::TypeBuilder<Settings>& t);
    };

    PickupCurve(PickupJump jumpData, float speed, std::optional<Engine::Vector3> offset, const Settings* settings);

    void SetSpeed(float newSpeed, bool recalculateCount);
    void SetSettings(const Settings& settings);
    Engine::Vector3 Evaluate(int i) const;

    float startLength() const { return _startLength; }
    float spacingZ() const { return _spacingZ; }
    int count() const { return _count; }
    float length() const { return _length; }
    float speed() const { return _speed; }

private:
    void Precalc();

    Engine::Vector3 _positionOffset{0.0f, 0.5f, 0.0f};
    PickupJump _jumpData;
    Engine::Vector3 _offset;
    Settings _settings;
    float _startLength = 0.0f;
    float _spacingZ = 0.0f;
    int _count = 0;
    float _length = 0.0f;
    float _speed = 0.0f;
    float _normalLength = 0.0f;
};

} // namespace Vellgate::Interactables
