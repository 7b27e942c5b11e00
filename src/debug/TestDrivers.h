#pragma once
// Test-scene drivers of the development build (absent from a release build):
//
// - MovementTrigger: when a collider that is not itself a trigger enters,
//   logs the contact, simulates the start of a swipe in its direction and
//   deactivates its object for 1 s of game time, so a second entry within
//   that second does nothing.
// - RandomInputTester: waits a random time within its interval (seeded by
//   the shared random), then swipes a random one of the four directions
//   through the scene's input handler, again and again.
#ifdef VG_DEVELOPMENT_BUILD

#include "engine/base/Math.h"
#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"
#include "run/input/SwipeDirection.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Input {
class IInputSimulation;
}

namespace Vellgate::Debug {

class MovementTrigger final : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    Run::Input::SwipeDirection _movementDirection = Run::Input::SwipeDirection::None;

    // The input simulation every trigger swipes through (the composition root's).
    static void InitializeType(std::function<Run::Input::IInputSimulation*()> inputSimulation);

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<MovementTrigger>& t);
};

class RandomInputTester final : public Engine::Behaviour {
public:
    // Null: the scene's input handler, looked up each frame until found.
    Run::Input::IInputSimulation* _inputHandler = nullptr;
    Engine::Vector2 _inputIntervalMinMax{1.0f, 3.0f};
    float _timeSinceInput = 0.0f;
    float _currentInputWait = 0.0f;

    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<RandomInputTester>& t);

private:
    float NextWait() const;
};

} // namespace Vellgate::Debug

#endif
