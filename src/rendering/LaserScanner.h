#pragma once
// A security prop that sweeps a laser fan over what comes into its trigger
// range, marked (priority) targets first, and idly scans random empty spots
// in front of it when nothing is in range. Runs in game time: at time scale
// 0 the head stops and the sweep freezes.
//
// Every frame after movement, without a target and with a scan duration
// above 0, it takes the first priority target of its queue, else the first
// queued one; with an empty queue, once the idle wait (0.5 to 2 game
// seconds) is over, a 2 x 2 x 2 spot maxDistance - 4 to maxDistance ahead
// of its body at -45..45 degrees, at least 30 degrees from the last spot.
// The head turns toward the target at turnSpeed (back to the body's
// forward at a fifth of it without one); once it points at it the glow
// plays and one sweep of scanDuration tilts the laser from the target's
// bottom edge to its top and back, stretched to its distance and width. A
// finished sweep starts again for a priority target and ends for any
// other; a target maxDistance or more from the laser ends at once. A
// priority newcomer ends an ordinary scan (and any newcomer an idle one);
// the next frame picks from the queue. Targets leaving the trigger leave
// the queue, and their scan ends.

#include "engine/base/Math.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "rendering/IScannable.h"
#include "rendering/Scannable.h"

#include <functional>
#include <vector>

namespace Engine {
class Collider;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class IWorldRun;
class VFX;

class LaserScanner final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    class DummyScannable final : public IScannable {
    public:
        Engine::Bounds box;
        Engine::Bounds bounds() const override { return box; }
        bool isPriorityTarget() const override { return false; }
    };

    // The game clock; null: the engine's scaled time.
    static void InitializeType(std::function<IWorldRun*()> worldRun);
    static void ResetTypeForTests();

    Engine::Transform* _body = nullptr;
    Engine::Transform* _head = nullptr;
    Engine::Transform* _scanner = nullptr;
    Engine::Collider* _self = nullptr;
    VFX* _scanningEffect = nullptr;
    float _scanDuration = 1.0f;
    float _turnSpeed = 360.0f;
    float _maxDistance = 10.0f;

    // Turns the head about its own up axis toward direction by at most
    // maxTurnAngle degrees; true when it arrived.
    bool TurnHead(Engine::Vector3 direction, float maxTurnAngle);
    void TurnOffScanner();

    void OnCloned(const Engine::CloneMap& map) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    const IScannable* scanObject() const { return _scanObject; }
    bool scanningDummy() const { return _scanObject == &_dummy; }
    float scanProgress() const { return _scanProgress; }
    float nextScanTime() const { return _nextScanTime; }
    float lastDummyAngle() const { return _lastDummyAngle; }
    int queued() const { return static_cast<int>(_scanQueue.size()); }

    static void Reflect(Engine::TypeBuilder<LaserScanner>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float GameTime() const;
    float TimeScale() const;
    void ScheduleIdle();
    void ChooseTarget();
    void Sweep(float step);
    void ForgetDestroyed();

    Engine::Vector3 _scannerWorldScale{1.0f, 1.0f, 1.0f};
    std::vector<Engine::Handle<Scannable>> _scanQueue;
    IScannable* _scanObject = nullptr;
    Engine::Handle<Scannable> _scanHandle;
    DummyScannable _dummy;
    float _scanProgress = 0.0f;
    float _lastDummyAngle = 180.0f;
    float _nextScanTime = 0.0f;
};

} // namespace Vellgate::Rendering
