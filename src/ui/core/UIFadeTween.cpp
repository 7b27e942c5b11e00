/*
 * Runs an endless chain of fades, each one a routine that starts the next from its finish
 * callback. Awake stores the graphic's colour, which OnEnable restores before it starts the first
 * FadeOut; after that FadeOut and FadeIn call each other through AimateAlpha. Without a graphic
 * nothing starts.
 */
#include "ui/core/UIFadeTween.h"

#include "engine/base/Random.h"
#include "engine/loop/Stopwatch.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "ui/core/PulseStep.h"

namespace Vellgate::UI::Core {

void UIFadeTween::Awake() {
    _graphic = sceneObject()->GetComponent<Engine::Graphic>();
    if (_graphic) _startFade = _graphic->color();
}

void UIFadeTween::OnEnable() {
    if (!_graphic) return;
    // A pulse cut off half-way would otherwise leave its colour as the starting point.
    _graphic->setColor(_startFade);
    if (_randomStartDelay) {
        StartRoutine(DelayedFadeOut(Engine::Random::shared().Range(_randomMin, _randomMax)));
    } else {
        FadeOut();
    }
}

void UIFadeTween::FadeOut() {
    Engine::Color to = _startFade;
    to.a = _targetAplha;
    StartRoutine(AimateAlpha(_graphic, to, _durationOut, [this] { FadeIn(); }));
}

void UIFadeTween::FadeIn() {
    StartRoutine(AimateAlpha(_graphic, _startFade, _durationIn, [this] { FadeOut(); }));
}

Engine::Routine UIFadeTween::AimateAlpha(Engine::Graphic* graphic, Engine::Color to, float timeInMilliseconds,
                                         std::function<void()> onFinish) {
    if (_randomDelayBetweenFades) {
        co_yield Engine::WaitForSeconds(Engine::Random::shared().Range(_fadeRandomMin, _fadeRandomMax));
    }
    // Started after the random wait, so the wait does not count as fade time.
    Engine::Stopwatch watch = Engine::Stopwatch::StartNew();
    for (;;) {
        const float p = PulseStep::Progress(watch, timeInMilliseconds);
        // Blends from the colour now shown, not from the fade's start, so it runs ahead of a
        // straight blend: alpha 1 to 0 at p 0.25 and then 0.5 gives 0.75, then 0.375.
        graphic->setColor(Engine::Lerp(graphic->color(), to, p));
        co_yield nullptr;
        // Tested after the yield, so each fade takes at least one frame and 0 ms fades cannot
        // chain endlessly within one.
        if (p >= 1.0f) break;
    }
    graphic->setColor(to);
    if (onFinish) onFinish();
}

Engine::Routine UIFadeTween::DelayedFadeOut(float delay) {
    // With both random options on, the first fade waits twice: here and in AimateAlpha.
    co_yield Engine::WaitForSeconds(delay);
    FadeOut();
}

std::unique_ptr<Engine::Component> UIFadeTween::Clone() const {
    return std::unique_ptr<Engine::Component>(new UIFadeTween(*this));
}

void UIFadeTween::Reflect(Engine::TypeBuilder<UIFadeTween>& t) {
    t.Name("UIFadeTween")
        .Base<Engine::Behaviour>()
        .Field("_targetAplha", &UIFadeTween::_targetAplha)
        .Field("_durationOut", &UIFadeTween::_durationOut)
        .Field("_durationIn", &UIFadeTween::_durationIn)
        .Field("_randomStartDelay", &UIFadeTween::_randomStartDelay)
        .Field("_randomMin", &UIFadeTween::_randomMin)
        .Field("_randomMax", &UIFadeTween::_randomMax)
        .Field("_randomDelayBetweenFades", &UIFadeTween::_randomDelayBetweenFades)
        .Field("_fadeRandomMin", &UIFadeTween::_fadeRandomMin)
        .Field("_fadeRandomMax", &UIFadeTween::_fadeRandomMax);
}

} // namespace Vellgate::UI::Core
