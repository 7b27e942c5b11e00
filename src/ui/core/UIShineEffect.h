#pragma once
// A shine stripe that sweeps across an element while it changes colour,
// optionally popping a star. Play puts the stripe just left of the element
// (anchored x = -its width) in _startColor and, after _startDelay (plus a
// random extra drawn once at creation when _randomizeStart), sweeps it to
// the width of _sourceRect over _duration; every sweep ends in OnCompleted
// and, when _shouldLoop, _delayBetweenLoops later the sweep starts over
// from the left. The wait runs on the global routine runner, so a Play
// from a caller outlives nothing: disabling or destroying the component
// kills the sweep and puts the stripe back, and a wait that ends with the
// object inactive builds nothing. Without a target image nothing sweeps.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Image;
class RectTransform;
class Sequence;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIShineEffect : public Engine::Behaviour {
public:
    Engine::RectTransform* _sourceRect = nullptr;
    Engine::Image* _targetImage = nullptr;
    bool _playOnEnable = true;
    float _duration = 0.0f;
    float _startDelay = 0.0f;
    bool _shouldLoop = true;
    float _delayBetweenLoops = 0.0f;
    bool _randomizeStart = false;
    Engine::Vector2 _randomStartTime{0.0f};
    bool _playStarEffect = false;
    Engine::Transform* _starImage = nullptr;
    float _starStartDelay = 0.0f;
    float _starEffectDuration = 1.0f;
    Engine::AnimationCurve _movementCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::Color _startColor = Engine::Color::White;
    Engine::Color _targetColor = Engine::Color::White;
    Engine::AnimationCurve _colorCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    float startDelay() const { return _startDelay; }
    void setStartDelay(float value) { _startDelay = value; }
    const std::shared_ptr<Engine::Sequence>& sequence() const { return _sequence; }

    void Play();
    void DoKill();
    void PlayStarEffect();

    static void Reflect(Engine::TypeBuilder<UIShineEffect>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    // Called at the end of every sweep, for shines that do more.
    virtual void OnCompleted() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine PlaySequence();
    void ResetStripe();
    void BuildSweep();

    std::shared_ptr<Engine::Sequence> _sequence;
    float _randomStartDelay = 0.0f;
    Engine::RectTransform* _targetRect = nullptr;
    Engine::RoutineHandle _playRoutine;
};

} // namespace Vellgate::UI::Core
