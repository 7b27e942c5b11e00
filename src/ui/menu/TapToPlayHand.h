#pragma once
// An animated hand that mimes taps on the play button as a hint. Enabled
// starts it once: on the first enabling after start-up, or while no run
// was played since start-up, the hint begins after _startDelayBeforeFadeIn;
// once a run was played since then (and _waitForIdle), it waits _idleDelay
// first. Until Disabled, further Enabled calls change nothing, even after
// the hint ended because the hand's object went inactive.
//
// A cycle: the hand fades in, waits _startDelayBeforeTapping, taps
// _numberOfTaps times (pressed: scaled to _fingerTapScaleFactor, turned to
// _fingerTapAngle, the pressed sprite and the particle effect; released:
// back to _fingerAngle and scale 1), fades out and waits
// _delayBetweenCycles. The routines run on the global runner; the hint ends
// at the start of a cycle once the hand's object is inactive.
//
// The number of runs comes from the class's source (InitializeType);
// without one it counts as 0. A subclass may wait on its own rule
// (WaitsForIdle).

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class Image;
class ParticleSystem;
class Routine;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class TapToPlayHand : public Engine::Behaviour {
public:
    TapToPlayHand() = default;
    // A copy (an instantiated template) takes the designer data only.
    TapToPlayHand(const TapToPlayHand& other);
    ~TapToPlayHand() override;

    Engine::Image* _tapToPlayImage = nullptr;
    Engine::ParticleSystem* _effect = nullptr;
    std::string _handSprite;
    std::string _handPressedSprite;
    float _idleDelay = 60.0f;
    float _delayBetweenTaps = 0.2f;
    float _delayBetweenCycles = 2.0f;
    int _numberOfTaps = 2;
    float _fingerAngle = 25.0f;
    float _fingerTapAngle = 30.0f;
    float _startDelayBeforeFadeIn = 1.0f;
    float _startDelayBeforeTapping = 1.0f;
    float _fingerTapScaleFactor = 0.8f;
    float _fingerTapScaleDuration = 0.1f;
    float _downWaitTime = 0.1f;
    float _fadeOutWaitTime = 0.1f;
    float _fadeInTime = 0.1f;
    float _fadeOutTime = 0.1f;
    Engine::Ease _fadeInEase = Engine::Ease::InOutSine;
    Engine::Ease _fadeOutEase = Engine::Ease::InOutSine;
    Engine::Ease _scaleInEase = Engine::Ease::InOutSine;
    Engine::Ease _scaleOutEase = Engine::Ease::InOutSine;
    Engine::Ease _rotateInEase = Engine::Ease::InOutSine;
    Engine::Ease _rotateOutEase = Engine::Ease::InOutSine;
    bool _waitForIdle = true;

    void Enabled();
    void Disabled();
    bool started() const { return _started; }

    static void InitializeType(std::function<int()> totalRuns);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TapToPlayHand>& t);

protected:
    void Awake() override;
    // Whether this start waits _idleDelay first (with _waitForIdle).
    virtual bool WaitsForIdle() const;
    // The hint has run since start-up.
    bool startedUp() const { return _startUp; }

private:
    Engine::Routine Hint();
    Engine::Routine IdleWait();
    bool HandActive() const;
    void KillTweens();
    std::shared_ptr<Engine::Tween> Fade(float alpha, float duration, Engine::Ease ease);
    std::shared_ptr<Engine::Tween> Scale(float scale, float duration, Engine::Ease ease);
    std::shared_ptr<Engine::Tween> Rotate(float angle, float duration, Engine::Ease ease);
    void SetAlpha(float alpha);

    Engine::RoutineHandle _animateRoutine;
    Engine::RoutineHandle _waitRoutine;
    bool _started = false;
    bool _startUp = false;
    int _numberOfRunsOnStartup = -1;
    // The hand's transform its scale and turn tweens target (their key).
    Engine::Transform* _handTransform = nullptr;
};

} // namespace Vellgate::UI::Menu
