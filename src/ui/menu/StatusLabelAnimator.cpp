/*
 * Draws attention to a status label in one of two ways: a frame-by-frame routine that bounces the
 * icon, plays particles and fades a flash, or a tween that swings the scale of the label's
 * rectangle. BounceScale chooses between them and first stops whatever still runs, so the two do
 * not overlap.
 */
#include "ui/menu/StatusLabelAnimator.h"

#include "engine/base/Math.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"

#include <cmath>
#include <numbers>

namespace Vellgate::UI::Menu {

// The running bounce and punch are left out, so a copy starts idle.
StatusLabelAnimator::StatusLabelAnimator(const StatusLabelAnimator& other)
    : Engine::Behaviour(other), _rectTransform(other._rectTransform), _icon(other._icon),
      _flashSprite(other._flashSprite), _particleSystem(other._particleSystem) {}

// The punch's callbacks hold a bare pointer to the rectangle, so the tween is ended together with
// the animator.
StatusLabelAnimator::~StatusLabelAnimator() {
    if (_punch) _punch->Kill();
}

bool StatusLabelAnimator::isAnimating() const { return _bounce.IsRunning() || (_punch && _punch->isActive()); }

// The punch is moved to a local first, so the member is already empty while Kill runs. Punch takes
// the scale it finds as its base, so an old swing has to end before a new one starts.
void StatusLabelAnimator::Stop() {
    if (_bounce) StopRoutine(_bounce);
    _bounce = {};
    if (_punch) {
        auto running = std::move(_punch);
        running->Kill(true);
    }
}

// CurrencyBounce uses the icon and the particle system without testing them, so this check is its
// precondition.
void StatusLabelAnimator::BounceScale() {
    Stop();
    if (_icon && _particleSystem && sceneObject()->activeInHierarchy()) _bounce = StartRoutine(CurrencyBounce());
    else Punch();
}

Engine::Routine StatusLabelAnimator::CurrencyBounce() {
    Engine::Transform* icon = _icon->transform();
    auto scale = [icon](float s) { icon->setLocalScale(Engine::Vector3(s)); };
    // A bounce stopped half-way leaves the icon at the scale it had reached, so each new one
    // starts again from 1.
    scale(1.0f);
    float t = 0.0f;
    while (t < JumpDuration) {
        // Rises fast and then slows: half-way through, OutCubic gives 0.875, so the scale is 1 +
        // 0.875 x SizeDifference.
        scale(1.0f + SizeDifference * Engine::Easing::Evaluate(Engine::Ease::OutCubic, t / JumpDuration));
        t += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    t = 0.0f;
    while (t < JumpDuration) {
        // InOutBack overshoots at both ends, so the icon swells slightly past its peak before it
        // shrinks and dips a little below 1 near the end.
        scale(1.0f + SizeDifference * (1.0f - Engine::Easing::Evaluate(Engine::Ease::InOutBack, t / JumpDuration)));
        t += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    // The loop ends once t reaches the duration, without drawing that last value, so the resting
    // scale is set here.
    scale(1.0f);
    _particleSystem->Play();
    if (!_flashSprite) co_return;
    _flashSprite->sceneObject()->SetActive(true);
    Engine::Color color = Engine::Color::White;
    t = 0.0f;
    while (t < FlashDuration) {
        // Fades from 1 towards 0.3: half-way through, OutQuad gives 0.75, so the alpha is 0.3 +
        // 0.7 x 0.25 = 0.475. The sprite is then switched off.
        color.a = 0.3f + 0.7f * (1.0f - Engine::Easing::Evaluate(Engine::Ease::OutQuad, t / FlashDuration));
        _flashSprite->setColor(color);
        t += Engine::Time::deltaTime();
        co_yield nullptr;
    }
    _flashSprite->sceneObject()->SetActive(false);
}

void StatusLabelAnimator::Punch() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::RectTransform* rect = _rectTransform;
    if (!tweens || !rect) return;
    const Engine::Vector3 base = rect->localScale();
    // One swing out and back (vibrato 1), as far back as out (elasticity 1),
    // ending on the scale it started from.
    auto tween = tweens->To<float>([] { return 0.0f; },
                                   [rect, base](float t) {
                                       // The factor 1 - t damps the sine: the swing is 0.75 at t =
                                       // 0.25, 0 at 0.5 and -0.25 at 0.75.
                                       const float swing = std::sin(2.0f * std::numbers::pi_v<float> * t) * (1.0f - t);
                                       rect->setLocalScale(base + Engine::Vector3(PunchAmount * swing));
                                   },
                                   1.0f, PunchDuration);
    // The sine already shapes the motion, so t has to run evenly.
    tween->SetEase(Engine::Ease::Linear);
    tween->SetTarget(rect);
    tween->OnComplete([rect, base] { rect->setLocalScale(base); });
    _punch = std::move(tween);
}

// A bounce cut short during its flash never reaches its own last line, so the sprite is switched
// off here too.
void StatusLabelAnimator::OnDisable() {
    if (_flashSprite) _flashSprite->sceneObject()->SetActive(false);
}

// Without the mapping, a cloned label would animate the template's icon, flash and particles.
void StatusLabelAnimator::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rectTransform = map.Map(_rectTransform);
    _icon = map.Map(_icon);
    _flashSprite = map.Map(_flashSprite);
    _particleSystem = map.Map(_particleSystem);
}

void StatusLabelAnimator::Reflect(Engine::TypeBuilder<StatusLabelAnimator>& t) {
    t.Name("StatusLabelAnimator")
        .Base<Engine::Behaviour>()
        .Field("_rectTransform", &StatusLabelAnimator::_rectTransform)
        .Field("_icon", &StatusLabelAnimator::_icon)
        .Field("_flashSprite", &StatusLabelAnimator::_flashSprite)
        .Field("_particleSystem", &StatusLabelAnimator::_particleSystem);
}

} // namespace Vellgate::UI::Menu
