#pragma once
// A twinkling star: while enabled it turns by _axis × _speed degrees every
// frame and fades and shrinks to _targetAplha / _targetScale and back in an
// endless loop. The fades count milliseconds of real time, so the star
// twinkles at the same pace at any time scale; the random waits are game
// time. A fade of 0 ms shows its target on its first frame.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIStarEffect : public Engine::Behaviour {
public:
    float _targetAplha = 0.0f;
    Engine::Vector3 _targetScale{0.0f};
    float _durationOut = 0.0f; // ms
    float _durationIn = 0.0f;  // ms
    float _speed = 0.0f;
    Engine::Vector3 _axis{0.0f};
    bool _randomStartDelay = false;
    float _randomMin = 0.0f;
    float _randomMax = 0.0f;
    bool _randomDelayBetweenFades = false;
    float _fadeRandomMin = 0.0f;
    float _fadeRandomMax = 0.0f;

    void AnimateIn();
    void AnimateOut();
    // One fade of colour and scale; the last frame lands exactly on the
    // targets and then calls onFinish.
    Engine::Routine AimateScale(Engine::Color targetColor, Engine::Vector3 targetScale, float timeInMilliseconds,
                                std::function<void()> onFinish, bool useRandomDelay);
    // The factor the running fade sampled last (the squared elapsed share).
    float percent() const { return _percent; }

    static void Reflect(Engine::TypeBuilder<UIStarEffect>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine RotateAroundPivot();
    Engine::Routine DelayedStart(float delay);
    void Sample(const Engine::Color& targetColor, const Engine::Vector3& targetScale, float p);

    Engine::Color _startFade = Engine::Color::White;
    Engine::Quaternion _startRotation = Engine::QuaternionIdentity;
    Engine::Vector3 _startScale{1.0f};
    Engine::Color _targetColor = Engine::Color::White;
    Engine::Graphic* _graphic = nullptr;
    float _percent = 0.0f;
};

} // namespace Vellgate::UI::Core
