#pragma once
// A room prop that turns at random while its room is active: each cycle
// turns the anchor about y by a random angle (30 to 270 degrees by
// default) in a random direction, a larger turn taking longer, eased by
// the curve and turning the full angle (no shortest way); then it calls
// every finished-turn response, raises onResponseStarted(seconds), waits
// the response and a pause, and turns again. Switching the loop off stops
// it and turns the anchor back to (0, 0, 0) over 1 s.
//
// Events: onResponseStarted(response seconds) after each turn.
//
// Least form: no effect plays during a turn; the responses are the
// IRotationFinishedResponse components listed.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Hideout {

class RandomRotationController final : public Engine::Behaviour {
public:
    static constexpr float ReturnDuration = 1.0f;

    RandomRotationController();
    RandomRotationController(const RandomRotationController& other);
    ~RandomRotationController() override;

    Engine::Transform* _rotationAnchor = nullptr;
    Engine::AnimationCurve _rotationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Vector2 _randomRotation{30.0f, 270.0f};
    Engine::Vector2 _rotationDuration{0.3f, 1.0f};
    Engine::Vector2 _delayBetweenRotations{0.5f, 1.3f};
    std::vector<Engine::Behaviour*> _rotationFinishedResponse;
    Engine::Vector2 _responseDuration{0.5f, 1.0f};

    bool rotationLoop() const { return _rotationLoop; }
    void setRotationLoop(bool value);
    bool isRotationResponseActive() const { return _isRotationResponseActive; }
    Engine::EventView<float> onResponseStarted() { return _responseStarted.view(); }
    // A tween of the anchor's local rotation to the Euler angles, the full
    // angle, eased by the curve.
    std::shared_ptr<Engine::Tween> RotateTo(Engine::Vector3 endRotation, float duration);

    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<RandomRotationController>& t);

private:
    Engine::Routine RotationLoopRoutine();
    void KillTurn();

    bool _isRotationResponseActive = false;
    float _lastRotationSign = 1.0f;
    bool _rotationLoop = false;
    Engine::RoutineHandle _loopRoutine{};
    std::shared_ptr<Engine::Tween> _turn;
    Engine::Event<float> _responseStarted;
};

} // namespace Vellgate::Hideout
