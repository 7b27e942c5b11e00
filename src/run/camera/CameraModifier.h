#pragma once
// The camera rig's modifier: it adds shakes to the camera and holds the
// rig's own local offset. Any number of shakes run at once; the strongest
// sets the hop size. The rig jitters around its rest position by hops of
// random direction and up to the current strength in length, moving
// between hops at StrengthToSpeedFactor x strength units per second of
// game time (so a paused game does not shake). When the last shake ends,
// the rig is put back at exactly zero, also after a SetOffset.
//
// Shake handles are opaque; any other object, null included, is simply
// not shaking. Game time comes from the provider InitializeType was given
// (the composition root calls it once); without it shakes run on game time
// 0 and scale 1.

#include "engine/base/Math.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::Run::Camera {

class CameraShakeParameters;
class IShakeStrengthProvider;

class CameraModifier : public Engine::Behaviour {
public:
    static constexpr float StrengthToSpeedFactor = 60.0f;

    // One running shake.
    class Shaker {
    public:
        Shaker(const IShakeStrengthProvider* provider, float startTime)
            : _shakeStrengthProvider(provider), _startTime(startTime) {}
        bool IsShaking(float time) const;
        float GetShakeStrength(float time) const;

    private:
        const IShakeStrengthProvider* _shakeStrengthProvider;
        float _startTime;
    };
    using Handle = std::shared_ptr<const void>;

    // Starts a shake (null: the default shake) and returns its handle.
    Handle Shake(const IShakeStrengthProvider* shakeStrengthProvider);
    bool IsShaking(const Handle& shake) const;
    bool IsAnyShaking() const { return !_shakers.empty(); }
    void StopShake(const Handle& shake);
    void StopAllShaking() { _shakers.clear(); }
    // Its own local position and rotation, at once.
    void SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation);

    CameraShakeParameters* _defaultCameraShake = nullptr;

    static void InitializeType(Engine::Provider<Level::IGameTime> gameTime);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<CameraModifier>& t);

private:
    Engine::Routine ShakeRoutine();
    float GameTimeNow() const;
    float GameTimeScale() const;

    Engine::RoutineHandle _shakeRoutine;
    bool _shakeRoutineRunning = false;
    std::vector<std::shared_ptr<Shaker>> _shakers;
    mutable std::shared_ptr<Level::IGameTime> _gameTimeService;
};

} // namespace Vellgate::Run::Camera
