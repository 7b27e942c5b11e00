/*
 * Plays a timed sweep in two stages: a wait on the global routine runner, then a tween sequence
 * that moves and colours the stripe. Play clears both stages and starts the wait, PlaySequence
 * ends it by calling BuildSweep, and a looping sequence calls BuildSweep again from its own
 * completion. _playRoutine tracks the wait and _sequence the sweep, so each can be cancelled by
 * itself. Tween callbacks reach the component and its elements through handles, because they can
 * run after those are gone.
 */
#include "ui/core/UIShineEffect.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/tweens/CurveTween.h"
#include "ui/core/tweens/UIColorTween.h"

#include <cmath>
#include <numbers>

namespace Vellgate::UI::Core {

using Vellgate::Core::App::RoutineUtil;

void UIShineEffect::Awake() {
    // Drawn even when _randomizeStart is off; PlaySequence decides whether to add it, and every
    // Play of this component reuses the same value.
    _randomStartDelay = Engine::Random::shared().Range(_randomStartTime.x, _randomStartTime.y);
    if (_targetImage) _targetRect = Engine::RectTransform::Of(_targetImage->sceneObject());
    // Zero scale keeps the star hidden until its pop, which swells from this scale and returns to
    // it.
    if (_playStarEffect && _starImage) _starImage->setLocalScale(Engine::Vector3(0.0f));
}

void UIShineEffect::OnEnable() {
    if (_playOnEnable) Play();
}

void UIShineEffect::OnDisable() {
    DoKill();
    ResetStripe();
}

void UIShineEffect::OnDestroy() {
    // The wait lives on the global runner and must not outlive the stripe.
    RoutineUtil::StopRoutine(_playRoutine);
    _playRoutine = {};
    DoKill();
}

void UIShineEffect::Play() {
    // The running sweep is killed before the stripe is moved back, and an earlier wait is stopped
    // before a new one starts, so repeated calls lead to one sweep.
    DoKill();
    ResetStripe();
    RoutineUtil::StopRoutine(_playRoutine);
    _playRoutine = RoutineUtil::StartRoutine(PlaySequence());
}

void UIShineEffect::DoKill() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
}

void UIShineEffect::ResetStripe() {
    if (_targetImage) _targetImage->setColor(_startColor);
    if (_targetRect) {
        Engine::Vector2 p = _targetRect->anchoredPosition();
        // Only x changes: a stripe 120 wide goes to x = -120 and keeps its y.
        p.x = -_targetRect->rect().width;
        _targetRect->setAnchoredPosition(p);
    }
}

Engine::Routine UIShineEffect::PlaySequence() {
    // With _startDelay 0.5 and a drawn extra of 0.3 the wait is 0.8 seconds, or 0.5 when
    // _randomizeStart is off.
    co_yield Engine::WaitForSeconds(_startDelay + (_randomizeStart ? _randomStartDelay : 0.0f));
    _playRoutine = {};
    if (_targetImage && sceneObject()->activeInHierarchy()) BuildSweep();
}

// Needs _targetImage to be set. Without an active tween manager or a target rectangle it builds
// nothing and leaves _sequence as it was.
void UIShineEffect::BuildSweep() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_targetRect) return;
    Engine::Handle<Engine::RectTransform> stripe = _targetRect;
    // Without a source rectangle the sweep ends at x = 0.
    const float sweepTo = _sourceRect ? _sourceRect->rect().width : 0.0f;

    _sequence = tweens->CreateSequence();
    _sequence->Append(Tweens::UIColorTween::ColorTo(*tweens, *_targetImage, _targetColor, _duration, _colorCurve));
    // Joined to the colour tween so that both run together over _duration. From -120 to a source
    // width of 400, the blend gives x = 140 at t = 0.5.
    _sequence->Join(Tweens::CurveTween<float>(
        *tweens,
        [stripe] {
            Engine::RectTransform* r = stripe.get();
            return r ? r->anchoredPosition().x : 0.0f;
        },
        [stripe](float x) {
            if (Engine::RectTransform* r = stripe.get()) {
                Engine::Vector2 p = r->anchoredPosition();
                p.x = x;
                r->setAnchoredPosition(p);
            }
        },
        sweepTo, _duration, _movementCurve, [](float a, float b, float t) { return a + (b - a) * t; }));
    Engine::Handle<UIShineEffect> self = this;
    _sequence->AppendCallback([self] {
        if (UIShineEffect* s = self.get()) s->OnCompleted();
    });
    // The pause follows the OnCompleted callback, so that hook runs when the sweep ends and not
    // after the loop delay.
    _sequence->AppendInterval(_shouldLoop ? _delayBetweenLoops : 0.0f);
    if (_playStarEffect) {
        _sequence->InsertCallback(_starStartDelay, [self] {
            if (UIShineEffect* s = self.get()) s->PlayStarEffect();
        });
    }
    if (_shouldLoop) {
        // Sequences play once, so each loop is a fresh sweep from the left.
        _sequence->OnComplete([self] {
            UIShineEffect* s = self.get();
            if (!s || !s->sceneObject()->activeInHierarchy()) return;
            // The stripe must be back at its start before BuildSweep, since the new tween begins
            // from the current position. _startDelay is not waited for again: a 1 second sweep
            // with a 2 second pause repeats every 3 seconds.
            s->ResetStripe();
            s->BuildSweep();
        });
    }
}

void UIShineEffect::PlayStarEffect() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_starImage || !tweens) return;
    Engine::Handle<Engine::Transform> star = _starImage;
    star->setLocalRotation(Engine::QuaternionIdentity);
    // Ends tweens still running on the star, which are found through the SetTarget calls below, so
    // two pops do not write its scale and rotation at once.
    tweens->Kill(_starImage);
    // A punch without vibration or elasticity: out by (1, 1, 1) and back once.
    const Engine::Vector3 rest = _starImage->localScale();
    // Linear ease leaves the shape to the sine: from a rest scale of 0 the star reaches 1 at t =
    // 0.5 and is back at about 0 at t = 1.
    tweens
        ->To<float>([] { return 0.0f; },
                    [star, rest](float t) {
                        if (Engine::Transform* s = star.get()) {
                            s->setLocalScale(rest + Engine::Vector3(1.0f) * std::sin(std::numbers::pi_v<float> * t));
                        }
                    },
                    1.0f, _starEffectDuration)
        ->SetEase(Engine::Ease::Linear)
        .SetTarget(_starImage);
    tweens
        ->To<Engine::Vector3>([star] { return star.get() ? star->localEulerAngles() : Engine::Vector3(0.0f); },
                              [star](Engine::Vector3 e) {
                                  if (Engine::Transform* s = star.get()) s->setLocalEulerAngles(e);
                              },
                              _starImage->forward() * 180.0f, _starEffectDuration)
        ->SetTarget(_starImage);
}

std::unique_ptr<Engine::Component> UIShineEffect::Clone() const {
    // The member copy shares the source's sequence and routine handle. Both are cleared so that
    // stopping or replaying the copy cannot cancel the source's sweep or wait.
    auto copy = std::unique_ptr<UIShineEffect>(new UIShineEffect(*this));
    copy->_sequence = nullptr;
    copy->_playRoutine = {};
    return copy;
}

void UIShineEffect::Reflect(Engine::TypeBuilder<UIShineEffect>& t) {
    t.Name("UIShineEffect")
        .Base<Engine::Behaviour>()
        .Field("_sourceRect", &UIShineEffect::_sourceRect)
        .Field("_targetImage", &UIShineEffect::_targetImage)
        .Field("_playOnEnable", &UIShineEffect::_playOnEnable)
        .Field("_duration", &UIShineEffect::_duration)
        .Field("_startDelay", &UIShineEffect::_startDelay)
        .Field("_shouldLoop", &UIShineEffect::_shouldLoop)
        .Field("_delayBetweenLoops", &UIShineEffect::_delayBetweenLoops)
        .Field("_randomizeStart", &UIShineEffect::_randomizeStart)
        .Field("_randomStartTime", &UIShineEffect::_randomStartTime)
        .Field("_playStarEffect", &UIShineEffect::_playStarEffect)
        .Field("_starImage", &UIShineEffect::_starImage)
        .Field("_starStartDelay", &UIShineEffect::_starStartDelay)
        .Field("_starEffectDuration", &UIShineEffect::_starEffectDuration)
        .Field("_movementCurve", &UIShineEffect::_movementCurve)
        .Field("_startColor", &UIShineEffect::_startColor)
        .Field("_targetColor", &UIShineEffect::_targetColor)
        .Field("_colorCurve", &UIShineEffect::_colorCurve);
}

} // namespace Vellgate::UI::Core
