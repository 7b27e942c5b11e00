#pragma once
// The ticking hand of a watch (the in-progress popup, the running mission
// card, the refresh footer): four quarter turns of the hand's z angle, each
// _animationDuration seconds with an out-elastic ease (amplitude 0.5, which
// the standard elastic takes as its least amplitude of 1), to the start
// angle − 90, − 180, − 270 and back to the start, repeated without end.
//
// Setup puts the hand back to the angle it had when the component was made
// and, on the global routine runner, waits _animationStartDelay seconds and
// then until the hand is active in the scene before the first turn, so a
// hand on a hidden object starts only once it shows. StopAndReset kills
// the turning and puts the hand back. Enabling starts it when
// _startOnEnable is set; disabling stops and resets it. A hand destroyed
// while it waits or turns is let go.

#include "engine/base/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu::Missions {

class WatchArmMovement : public Engine::Behaviour {
public:
    static constexpr float Amplitude = 0.5f;

    WatchArmMovement() = default;
    WatchArmMovement(const WatchArmMovement& other);
    ~WatchArmMovement() override;

    // Designer data.
    Engine::RectTransform* _watchArmTransform = nullptr;
    float _animationStartDelay = 0.0f;
    float _animationDuration = 0.5f;
    bool _startOnEnable = false;

    void Setup();
    void StopAndReset();
    // Whether the turns have begun (false while waiting for the delay or the hand).
    bool turning() const { return static_cast<bool>(_tween); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WatchArmMovement>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Turn(int quarter);
    void Kill();

    Engine::Vector3 _startRotation{0.0f};
    std::shared_ptr<Engine::Tween> _tween;
    Engine::RoutineHandle _waiting;
    unsigned _run = 0;
};

} // namespace Vellgate::UI::Menu::Missions
