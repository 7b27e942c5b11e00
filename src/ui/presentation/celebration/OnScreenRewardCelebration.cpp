/*
 * Plays a reward overlay as a chain of routines. Show fills in the icon, amount and colours while
 * everything is still hidden, then starts Animate, which runs the flight, punch, reveal and hold
 * and ends by calling Dismiss. Dismiss is also the way to end early, so both endings share one
 * path that stops the running routines, starts FadeOut and reports back. _fadeRoutine holds
 * whichever base fade is current, in or out, so that the two never run against each other.
 */
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"

#include "economy/ICustomDroneDeliveryData.h"
#include "economy/IRandomLootParameter.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/CanvasGroupFade.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vellgate::UI::Presentation {

// The routine handles, rolled loot, sprite flag and callback are left out, so a copy starts idle
// even if its source is in the middle of a celebration.
OnScreenRewardCelebration::OnScreenRewardCelebration(const OnScreenRewardCelebration& other)
    : Engine::Behaviour(other), _baseCanvasGroup(other._baseCanvasGroup),
      _baseCanvasFadeTime(other._baseCanvasFadeTime), _baseCanvasFadeCurve(other._baseCanvasFadeCurve),
      _movingIcon(other._movingIcon), _movingIconDestination(other._movingIconDestination),
      _movingIconSpeed(other._movingIconSpeed), _movingIconEndPunchScale(other._movingIconEndPunchScale),
      _movingIconEndPunchDuration(other._movingIconEndPunchDuration), _rewardImageSmall(other._rewardImageSmall),
      _rewardCountText(other._rewardCountText), _rewardCountLayouter(other._rewardCountLayouter),
      _rewardCanvasGroup(other._rewardCanvasGroup), _rewardCanvasFadeTime(other._rewardCanvasFadeTime),
      _rewardCanvasFadeCurve(other._rewardCanvasFadeCurve), _rewardDisplayDuration(other._rewardDisplayDuration),
      _rewardAmountColorSetter(other._rewardAmountColorSetter),
      _normalRewardAmountColor(other._normalRewardAmountColor),
      _modifiedRewardAmountColor(other._modifiedRewardAmountColor) {}

// Read from the overlay's alpha, not from a flag, so it stays true during the fade-out, when
// onComplete has already run.
bool OnScreenRewardCelebration::isShowing() const { return _baseCanvasGroup && _baseCanvasGroup->alpha() > 0.0f; }

// Returns false before touching the icon, so the caller can still choose a sprite. Kinds with
// custom delivery data supply two placements: forCell picks the one for the rolled reward after
// landing, otherwise the one for the flight is used.
bool OnScreenRewardCelebration::Set3DModel(const Economy::LootParameters& kind, bool forCell) {
    if (!_movingIcon || !_movingIcon->_3dImage || !kind.uiTemplate()) return false;
    const TransformSetup* setup = &kind.uiTemplateTransform();
    if (const auto* custom = dynamic_cast<const Economy::ICustomDroneDeliveryData*>(&kind))
        setup = forCell ? &custom->droneDeliveryRewardCellTransformSetup()
                        : &custom->droneDeliveryRewardCelebrationTransformSetup();
    _movingIcon->Clear();
    _movingIcon->Set3DIcon(*kind.uiTemplate(), *setup);
    return true;
}

void OnScreenRewardCelebration::Show(const Economy::Loot& loot, Engine::RectTransform* start,
                                     std::function<void()> onComplete, bool useSprite,
                                     std::optional<std::string> overrideSprite) {
    _onComplete = std::move(onComplete);
    _useSprite = useSprite;
    if (_baseCanvasGroup) {
        // Raycasts are blocked from the start, even at alpha 0, but the group becomes interactable
        // only once the icon has landed.
        _baseCanvasGroup->setBlocksRaycasts(true);
        _baseCanvasGroup->setAlpha(0.0f);
    }
    if (_rewardCanvasGroup) _rewardCanvasGroup->setAlpha(0.0f);

    const Economy::LootParameters* kind = loot.parameters();
    // The cast of a null kind gives null, so loot without parameters counts as not random, and a
    // roll remembered from an earlier celebration is cleared.
    const auto* random = dynamic_cast<const Economy::IRandomLootParameter*>(kind);
    _rolledLoot = random ? random->previouslyRolledLoot() : nullptr;

    if (_movingIcon) {
        // The previous flight left the icon enlarged, so its scale is reset before it is used
        // again.
        if (Engine::Transform* t = _movingIcon->sceneObject()->transform()) t->setLocalScale({1.0f, 1.0f, 1.0f});
        // A kind without a UI model (or an icon without a 3D image) flies as its sprite.
        if (useSprite || !kind || !Set3DModel(*kind, false)) {
            _movingIcon->Clear();
            // The override counts only when a sprite was asked for; a fallback from a missing
            // model uses the loot's own icons.
            if (useSprite && overrideSprite) _movingIcon->SetIcon(*overrideSprite);
            else _movingIcon->SetIcon(loot.iconBig().empty() ? loot.icon() : loot.iconBig());
        }
        if (start) _movingIcon->SetPosition(start->position(), true);
        // Stays hidden until Animate starts the flight. Without a start or a destination there is
        // no flight and the icon is not shown.
        _movingIcon->sceneObject()->SetActive(false);
    }

    if (_rewardImageSmall) _rewardImageSmall->setSprite(_rolledLoot ? _rolledLoot->icon() : loot.icon());
    if (_rewardAmountColorSetter)
        _rewardAmountColorSetter->setColor(loot.isModified() ? _modifiedRewardAmountColor : _normalRewardAmountColor);
    if (_rewardCountText) _rewardCountText->setText(std::to_string(loot.amount()));
    // Comes after the text is set, so that the layout works with the new amount.
    if (_rewardCountLayouter) _rewardCountLayouter->Align();

    // On an inactive object nothing is animated, and onComplete then waits for a call to Dismiss.
    if (sceneObject()->activeInHierarchy()) _animationRoutine = StartRoutine(Animate(start));
}

Engine::Routine OnScreenRewardCelebration::Animate(Engine::RectTransform* start) {
    // A fade-out from an earlier Dismiss may still be running; it would pull the alpha back down
    // and hide the icon in mid-flight.
    StopRoutine(_fadeRoutine);
    _fadeRoutine =
        StartRoutine(Core::FadeCanvasGroup(_baseCanvasGroup, 1.0f, _baseCanvasFadeTime, _baseCanvasFadeCurve));
    if (_movingIcon && start && _movingIconDestination) {
        _movingIcon->sceneObject()->SetActive(true);
        _movingIcon->Move(*start, *_movingIconDestination, _movingIconSpeed, false, nullptr, true, true, FlightScale,
                          false);
        while (_movingIcon->isAnimating())
            co_yield nullptr;
    }
    if (_baseCanvasGroup) _baseCanvasGroup->setInteractable(true);
    // The duration test also keeps the division below from dividing by zero.
    if (_movingIcon && _movingIconEndPunchDuration > 0.0f) {
        // One swing out and back (no vibrato), around the landed scale.
        Engine::Transform* icon = _movingIcon->sceneObject()->transform();
        const Engine::Vector3 landed = icon->localScale();
        for (float elapsed = 0.0f; elapsed < _movingIconEndPunchDuration;) {
            elapsed += Engine::Time::deltaTime();
            const float t = std::min(elapsed / _movingIconEndPunchDuration, 1.0f);
            // Half a sine wave: 0 at the start, full at t = 0.5 and 0 again at t = 1. With the
            // default 0.15, an icon that landed at 1.3 peaks at 1.45.
            const float swing = _movingIconEndPunchScale * std::sin(std::numbers::pi_v<float> * t);
            icon->setLocalScale(landed + Engine::Vector3(swing));
            // The last step does not yield, so the exact landed scale is restored in the same
            // frame and no rounding error from the sine remains.
            if (t < 1.0f) co_yield nullptr;
        }
        icon->setLocalScale(landed);
    }
    // The condition does the work: Set3DModel swaps in the rolled model, and the sprite is set
    // only if it reports that there is none. It also returns false without a moving icon, hence
    // the final check.
    if (_rolledLoot && !_useSprite && !Set3DModel(*_rolledLoot, true) && _movingIcon)
        _movingIcon->SetIcon(_rolledLoot->icon());
    co_yield Core::FadeCanvasGroup(_rewardCanvasGroup, 1.0f, _rewardCanvasFadeTime, _rewardCanvasFadeCurve);
    // Counts scaled frame time, so the hold stops while game time is paused. A duration of 0 skips
    // it.
    for (float waited = 0.0f; waited < _rewardDisplayDuration; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    Dismiss();
}

// A routine of its own, because Dismiss stops Animate. The icon object is switched off only after
// the overlay has faded.
Engine::Routine OnScreenRewardCelebration::FadeOut() {
    co_yield Core::FadeCanvasGroup(_baseCanvasGroup, 0.0f, _baseCanvasFadeTime, _baseCanvasFadeCurve);
    if (_movingIcon) _movingIcon->sceneObject()->SetActive(false);
}

// Both routines are stopped before the fade-out is stored in _fadeRoutine, so no earlier fade can
// work against it.
void OnScreenRewardCelebration::Dismiss() {
    StopRoutine(_animationRoutine);
    _animationRoutine = {};
    StopRoutine(_fadeRoutine);
    _fadeRoutine = {};
    if (_baseCanvasGroup) {
        _baseCanvasGroup->setBlocksRaycasts(false);
        _baseCanvasGroup->setInteractable(false);
    }
    if (sceneObject()->activeInHierarchy()) {
        _fadeRoutine = StartRoutine(FadeOut());
    } else {
        // Routines are started only on an active object, so here the end state of FadeOut is set
        // directly.
        if (_baseCanvasGroup) _baseCanvasGroup->setAlpha(0.0f);
        if (_movingIcon) _movingIcon->sceneObject()->SetActive(false);
    }
    if (_movingIcon) _movingIcon->Clear();
    // Called last, when input is released and the fade-out has begun; it does not wait for that
    // fade to finish.
    if (_onComplete) _onComplete();
}

// The two colour assets are not remapped, so the clone uses the same ones as its source.
void OnScreenRewardCelebration::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _baseCanvasGroup = map.Map(_baseCanvasGroup);
    _movingIcon = map.Map(_movingIcon);
    _movingIconDestination = map.Map(_movingIconDestination);
    _rewardImageSmall = map.Map(_rewardImageSmall);
    _rewardCountText = map.Map(_rewardCountText);
    _rewardCountLayouter = map.Map(_rewardCountLayouter);
    _rewardCanvasGroup = map.Map(_rewardCanvasGroup);
    _rewardAmountColorSetter = map.Map(_rewardAmountColorSetter);
}

// Covers the designer data only; the state of a running celebration is not registered.
void OnScreenRewardCelebration::Reflect(Engine::TypeBuilder<OnScreenRewardCelebration>& t) {
    using C = OnScreenRewardCelebration;
    t.Name("OnScreenRewardCelebration")
        .Base<Engine::Behaviour>()
        .Field("_baseCanvasGroup", &C::_baseCanvasGroup)
        .Field("_baseCanvasFadeTime", &C::_baseCanvasFadeTime)
        .Field("_baseCanvasFadeCurve", &C::_baseCanvasFadeCurve)
        .Field("_movingIcon", &C::_movingIcon)
        .Field("_movingIconDestination", &C::_movingIconDestination)
        .Field("_movingIconSpeed", &C::_movingIconSpeed)
        .Field("_movingIconEndPunchScale", &C::_movingIconEndPunchScale)
        .Field("_movingIconEndPunchDuration", &C::_movingIconEndPunchDuration)
        .Field("_rewardImageSmall", &C::_rewardImageSmall)
        .Field("_rewardCountText", &C::_rewardCountText)
        .Field("_rewardCountLayouter", &C::_rewardCountLayouter)
        .Field("_rewardCanvasGroup", &C::_rewardCanvasGroup)
        .Field("_rewardCanvasFadeTime", &C::_rewardCanvasFadeTime)
        .Field("_rewardCanvasFadeCurve", &C::_rewardCanvasFadeCurve)
        .Field("_rewardDisplayDuration", &C::_rewardDisplayDuration)
        .Field("_rewardAmountColorSetter", &C::_rewardAmountColorSetter)
        .Field("_normalRewardAmountColor", &C::_normalRewardAmountColor)
        .Field("_modifiedRewardAmountColor", &C::_modifiedRewardAmountColor);
}

} // namespace Vellgate::UI::Presentation
