/*
 * Shows a changed count on a counter that slides in and out at the side, with an icon that rises,
 * flies into the counter and triggers the count. Refresh drives the cycle: it starts the increment
 * group, waits for it and a delay, then has the mover hide the counter and raises onHid.
 * TransitionRoutine is the icon's path, with the slide-in and the count passed to it as callbacks.
 * Routines run on the payload's source object, so none start while that is missing or inactive.
 */
#include "ui/menu/SideNotification.h"

#include "engine/base/Math.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/run/PickupNotificationSettings.h"
#include "ui/run/SideWidgetMover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Vellgate::UI::Menu {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void SetUniformScale(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale({scale, scale, scale});
}

// The tween is held by value, so it stays alive while the routine waits; a null tween ends the
// wait at once.
Engine::Routine WaitForTween(std::shared_ptr<Engine::Tween> tween) {
    while (tween && tween->isActive())
        co_yield nullptr;
}

} // namespace

// A reference left out here would keep pointing at the template's objects after cloning, so a new
// reference field belongs both here and in Reflect.
void SideNotification::Payload::Map(const Engine::CloneMap& map) {
    source = map.Map(source);
    amountLabel = map.Map(amountLabel);
    counterImage = map.Map(counterImage);
    impactParticleSystem = map.Map(impactParticleSystem);
    transitionParent = map.Map(transitionParent);
    flyingImage = map.Map(flyingImage);
    amountAddedLabel = map.Map(amountAddedLabel);
    fullLabelImage = map.Map(fullLabelImage);
}

void SideNotification::Payload::Reflect(Engine::TypeBuilder<Payload>& t) {
    t.Name("SideNotificationPayload")
        .Field("source", &Payload::source)
        .Field("amountLabel", &Payload::amountLabel)
        .Field("counterImage", &Payload::counterImage)
        .Field("impactParticleSystem", &Payload::impactParticleSystem)
        .Field("transitionParent", &Payload::transitionParent)
        .Field("flyingImage", &Payload::flyingImage)
        .Field("amountAddedLabel", &Payload::amountAddedLabel)
        .Field("fullLabelImage", &Payload::fullLabelImage);
}

// Settings and mover are kept by address and must outlive this object; the payload is copied.
SideNotification::SideNotification(const Run::PickupNotificationSettings& settings, Payload payload,
                                   Run::SideWidgetMover& mover)
    : _settings(&settings), _payload(payload), _mover(&mover) {}

SideNotification::~SideNotification() = default;

void SideNotification::Set(int count) {
    previousCount = count;
    if (_payload.amountLabel) _payload.amountLabel->setText(std::to_string(count));
}

void SideNotification::Refresh(int count) {
    if (!_payload.source) return;
    // A newer count replaces the cycle in progress, so an older delay can't hide the counter
    // early.
    if (_refreshRoutine) _payload.source->StopRoutine(_refreshRoutine);
    _refreshRoutine = {};
    _refreshRoutine = StartOnSource(RefreshRoutine(count));
}

// Returns an empty handle when the routine can't start, so callers test it before yielding on it.
Engine::RoutineHandle SideNotification::StartOnSource(Engine::Routine routine) {
    if (!_payload.source || !_payload.source->sceneObject() || !_payload.source->sceneObject()->activeInHierarchy())
        return {};
    return _payload.source->StartRoutine(std::move(routine));
}

Engine::Routine SideNotification::RefreshRoutine(int count) {
    Engine::RoutineHandle group = StartOnSource(IncrementGroupRoutine(count));
    if (group) co_yield group;
    co_yield Engine::WaitForSeconds(_settings->animationDelay);
    // Read before the move, which changes it: onHid is raised only if this cycle really hid the
    // counter.
    const bool shown = _mover->visible();
    if (shown) co_yield WaitForTween(_mover->Move(false));
    // Cleared before onHid, so a Refresh made from that callback neither stops this routine nor
    // has its new handle wiped.
    _refreshRoutine = {};
    if (shown && onHid) onHid();
}

Engine::Routine SideNotification::IncrementGroupRoutine(int) { co_yield nullptr; }

Engine::Routine SideNotification::IncrementRoutine(int, int) { co_yield nullptr; }

Engine::Routine SideNotification::ShowCounterRoutine() {
    if (!_mover->visible()) co_yield WaitForTween(_mover->Move(true));
}

void SideNotification::PlayFlySound() {
    if (!_flySoundMade && Core::ViewServices::installed() && !_settings->_flyAudioDefinition.empty()) {
        // Set before creation, so a sound that can't be made is tried only once; while services
        // are not installed the flag stays clear and a later call tries again.
        _flySoundMade = true;
        _flySound = Core::View::system().CreateSound(_settings->_flyAudioDefinition);
    }
    if (_flySound) _flySound->Play();
}

Engine::Routine SideNotification::TransitionRoutine(std::function<Engine::Routine()> onShouldSlideIn,
                                                    std::function<Engine::Routine()> onHit,
                                                    Engine::Vector2 targetPosition) {
    const Run::PickupNotificationSettings& s = *_settings;
    Engine::Image* shape = _payload.flyingImage ? _payload.flyingImage : _payload.counterImage;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_payload.transitionParent || !shape || !scenes) {
        // Nothing to fly: the counter still slides in and counts.
        if (onShouldSlideIn) co_yield onShouldSlideIn();
        if (onHit) co_yield onHit();
        co_return;
    }
    Engine::SceneObject* made = scenes->Instantiate(*shape->sceneObject(), _payload.transitionParent);
    made->SetActive(true);
    // The icon can be destroyed while the routine is suspended, so the handle is checked after
    // each frame's yield before rect is touched.
    const Engine::Handle<Engine::SceneObject> icon = made;
    auto* rect = Engine::RectTransform::Of(made);
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setAnchoredPosition(s._slideUpInitialPosition);
    SetUniformScale(rect, s._startScale);

    // The rise, the counter asked in part-way.
    bool slideInStarted = false;
    const Engine::Vector2 start = s._slideUpInitialPosition;
    for (float t = 0.0f; t < s._slideUpDuration;) {
        co_yield nullptr;
        if (!icon.get()) co_return;
        t += Engine::Time::deltaTime();
        const float p = Clamp01(t / s._slideUpDuration);
        // The curve shapes the position only and is clamped, so it can't overshoot the target; the
        // scale grows linearly, e.g. from 0.5 to 1.5 it is 0.75 at p = 0.25.
        const float k = Clamp01(s._slideUpCurve.Evaluate(p));
        rect->setAnchoredPosition(start + (targetPosition - start) * k);
        SetUniformScale(rect, s._startScale + (s._maxScale - s._startScale) * p);
        if (!slideInStarted && p >= s._slideUpPercentCounterSlideIn) {
            slideInStarted = true;
            // Started alongside and not waited for, so the icon keeps rising while the counter
            // slides in.
            if (onShouldSlideIn) StartOnSource(onShouldSlideIn());
        }
    }
    // Sets the exact end values, since the curve need not end at 1 and a zero duration skips the
    // loop.
    rect->setAnchoredPosition(targetPosition);
    SetUniformScale(rect, s._maxScale);
    co_yield Engine::WaitForSeconds(s._focusDelay);

    // The flight into the counter.
    Engine::SceneObject* trail = nullptr;
    if (s._transitionTrail && icon.get()) trail = scenes->Instantiate(*s._transitionTrail, rect);
    PlayFlySound();
    const Engine::Vector3 from = rect->position();
    for (float t = 0.0f;;) {
        co_yield nullptr;
        // Losing the icon here only ends the flight; onHit still runs.
        if (!icon.get()) break;
        t += Engine::Time::deltaTime();
        // A zero duration counts as finished, which avoids dividing by zero and lands the icon
        // after one frame.
        const float p = s._iconTransitionDuration > 0.0f ? Clamp01(t / s._iconTransitionDuration) : 1.0f;
        // Read again each frame, because the counter may still be sliding in.
        const Engine::Vector3 to =
            _payload.counterImage ? _payload.counterImage->sceneObject()->transform()->position() : from;
        // x moves linearly while y follows its own curve, unclamped, which bends the path.
        rect->setPosition({from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * s._yCurve.Evaluate(p), 0.0f});
        SetUniformScale(rect, s._maxScale + (1.0f - s._maxScale) * p);
        // Ends just short of the counter: a 0.4 second flight stops once 0.38 seconds have passed.
        if (p > 0.95f || t >= s._iconTransitionDuration) break;
    }
    // Runs on its own, so the count doesn't wait for the trail to fade.
    if (icon.get()) StartOnSource(KillFlyingIcon(icon.get(), trail));
    if (onHit) {
        Engine::RoutineHandle hit = StartOnSource(onHit());
        if (hit) co_yield hit;
    }
}

// A decaying swing with vibrato half-waves, zero at both ends; negative swings are scaled by
// elasticity. With strength 10, vibrato 2 and elasticity 0.5 it gives 7.5 at p = 0.25 and -1.25 at
// p = 0.75.
float SideNotification::PunchOffset(float strength, float p, int vibrato, float elasticity) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float swing = std::sin(p * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
    return strength * (1.0f - p) * (swing < 0.0f ? swing * elasticity : swing);
}

void SideNotification::ResetUIElements() {
    if (_payload.amountLabel) SetUniformScale(_payload.amountLabel->sceneObject()->transform(), 1.0f);
    if (_payload.counterImage) SetUniformScale(_payload.counterImage->sceneObject()->transform(), 1.0f);
}

// The icon goes out of sight at once; its object goes once its trail has
// faded.
Engine::Routine SideNotification::KillFlyingIcon(Engine::SceneObject* icon, Engine::SceneObject* trail) {
    const Engine::Handle<Engine::SceneObject> held = icon;
    // Only the image is disabled, because the trail is a child of the icon and would vanish with
    // it.
    if (auto* image = icon ? icon->GetComponent<Engine::Image>() : nullptr) image->setEnabled(false);
    if (trail) co_yield Engine::WaitForSeconds(0.3f);
    // Looked up again after the wait, as the icon may have been destroyed meanwhile.
    if (Engine::SceneObject* alive = held.get())
        if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(alive);
}

} // namespace Vellgate::UI::Menu
