#pragma once
// Pulses its graphic's colour between the colour it had when created and
// that colour with alpha _targetAplha, endlessly while enabled. The steps
// count milliseconds of real time (Engine::Stopwatch), so the pulse keeps
// its pace at any time scale; only the optional random waits are game time.
// A step of 0 ms shows its target on its first frame.

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
class Graphic;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIFadeTween : public Engine::Behaviour {
public:
    float _targetAplha = 0.0f;
    float _durationOut = 0.0f; // ms
    float _durationIn = 0.0f;  // ms
    bool _randomStartDelay = false;
    float _randomMin = 0.0f;
    float _randomMax = 0.0f;
    bool _randomDelayBetweenFades = false;
    float _fadeRandomMin = 0.0f;
    float _fadeRandomMax = 0.0f;

    const Engine::Color& startFade() const { return _startFade; }

    static void Reflect(Engine::TypeBuilder<UIFadeTween>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FadeOut();
    void FadeIn();
    Engine::Routine AimateAlpha(Engine::Graphic* graphic, Engine::Color to, float timeInMilliseconds,
                                std::function<void()> onFinish);
    Engine::Routine DelayedFadeOut(float delay);

    Engine::Color _startFade = Engine::Color::White;
    Engine::Graphic* _graphic = nullptr;
};

} // namespace Vellgate::UI::Core
