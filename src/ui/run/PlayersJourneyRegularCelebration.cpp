/*
 * Plays a reward celebration with two coroutines: _animationRoutine runs the icon's flight, its
 * punch and the reward's fade-in one after another, while _fadeRoutine fades the base group in
 * beside them or out at the end. Show resets the visuals and starts the sequence. Dismiss, called
 * from outside or by the sequence itself under autoDismiss, ends it and starts the fade-out. Both
 * stop the running routines first, so a new Show can interrupt a fade-out and Dismiss can cut a
 * celebration short.
 */
#include "ui/run/PlayersJourneyRegularCelebration.h"

#include "core/util/NumberExtensions.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/CanvasGroupFade.h"
#include "ui/core/MovingIcon.h"

#include <cmath>
#include <numbers>

namespace Vellgate::UI::Run {

// The routine handles are not copied, so a copy starts with nothing running even if its source is
// in the middle of a celebration.
PlayersJourneyRegularCelebration::PlayersJourneyRegularCelebration(const PlayersJourneyRegularCelebration& other)
    : Engine::Behaviour(other), _baseCanvasGroup(other._baseCanvasGroup),
      _baseCanvasFadeTime(other._baseCanvasFadeTime), _baseCanvasFadeCurve(other._baseCanvasFadeCurve),
      _movingIcon(other._movingIcon), _movingIconDestination(other._movingIconDestination),
      _movingIconSpeed(other._movingIconSpeed), _movingIconEndPunchScale(other._movingIconEndPunchScale),
      _movingIconEndPunchDuration(other._movingIconEndPunchDuration), _rewardImageSmall(other._rewardImageSmall),
      _rewardCountText(other._rewardCountText), _rewardCanvasGroup(other._rewardCanvasGroup),
      _rewardCanvasFadeTime(other._rewardCanvasFadeTime), _rewardCanvasFadeCurve(other._rewardCanvasFadeCurve),
      _rewardDisplayDuration(other._rewardDisplayDuration), _rewardLayout(other._rewardLayout) {}

// The alpha test covers the rest after a celebration without autoDismiss: both routines have
// ended, yet the group stays visible until Dismiss.
bool PlayersJourneyRegularCelebration::isShowing() const {
    return _animationRoutine.IsRunning() || _fadeRoutine.IsRunning() ||
           (_baseCanvasGroup && _baseCanvasGroup->alpha() > 0.0f);
}

void PlayersJourneyRegularCelebration::Show(const LiveOps::Progression::PlayersJourneyLoot& loot,
                                            const PlayersJourneyRewardIcons& icons,
                                            Engine::RectTransform* movingIconStart, bool autoDismiss) {
    // Both are stopped before the resets below; a fade still running would overwrite the alpha set
    // here.
    StopRoutine(_animationRoutine);
    StopRoutine(_fadeRoutine);
    if (_baseCanvasGroup) {
        _baseCanvasGroup->setBlocksRaycasts(true);
        _baseCanvasGroup->setAlpha(0.0f);
    }
    if (_rewardCanvasGroup) _rewardCanvasGroup->setAlpha(0.0f);
    if (_movingIcon) {
        // A punch stopped halfway leaves the icon enlarged, so its scale is put back before the
        // next flight.
        if (Engine::Transform* t = _movingIcon->sceneObject()->transform()) t->setLocalScale({1.0f, 1.0f, 1.0f});
        _movingIcon->SetIcon(icons.icon);
        if (movingIconStart) _movingIcon->SetPosition(movingIconStart->position(), true);
        // Celebrate switches the icon on for the flight; without a start or a destination it stays
        // inactive.
        _movingIcon->sceneObject()->SetActive(false);
    }
    // Rewards without a rolled icon show the same sprite as the moving icon.
    if (_rewardImageSmall) _rewardImageSmall->setSprite(icons.rolledIcon.empty() ? icons.icon : icons.rolledIcon);
    if (_rewardCountText)
        _rewardCountText->setText(Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(loot.amount()));
    // Aligned after the count is written, since its text can change the row's width.
    if (_rewardLayout) _rewardLayout->Align();
    _animationRoutine = StartRoutine(Celebrate(movingIconStart, autoDismiss));
}

// start is used after Show has returned, so the caller's object has to live until the flight is
// over. A missing icon, start or destination skips the flight, and the sequence goes on with the
// next step.
Engine::Routine PlayersJourneyRegularCelebration::Celebrate(Engine::RectTransform* start, bool autoDismiss) {
    // Started but not awaited, so the background fades in while the icon is already flying.
    _fadeRoutine =
        StartRoutine(Core::FadeCanvasGroup(_baseCanvasGroup, 1.0f, _baseCanvasFadeTime, _baseCanvasFadeCurve));
    if (_movingIcon && start && _movingIconDestination) {
        _movingIcon->sceneObject()->SetActive(true);
        _movingIcon->Move(*start, *_movingIconDestination, _movingIconSpeed, false, nullptr, true, true, 1.0f, false);
        // Checked once per frame; the punch has to wait for the landing, as both work on the same
        // icon.
        while (_movingIcon->isAnimating())
            co_yield nullptr;
    }
    if (_baseCanvasGroup) _baseCanvasGroup->setInteractable(true);
    // A duration of 0 or less skips the punch, which also avoids dividing by zero.
    if (_movingIcon && _movingIconEndPunchDuration > 0.0f) {
        Engine::Transform* icon = _movingIcon->sceneObject()->transform();
        for (float elapsed = 0.0f; elapsed < _movingIconEndPunchDuration;) {
            elapsed += Engine::Time::deltaTime();
            const float t = std::min(elapsed / _movingIconEndPunchDuration, 1.0f);
            // Half a sine wave: the scale leaves 1, peaks in the middle and returns. A punch scale
            // of 0.2 gives about 1.14 at a quarter of the time and 1.2 at half. The cap on t keeps
            // a long last frame from swinging below 1.
            const float s = 1.0f + _movingIconEndPunchScale * std::sin(std::numbers::pi_v<float> * t);
            icon->setLocalScale({s, s, s});
            co_yield nullptr;
        }
        // The sine of a float pi is not exactly 0, so the resting scale is written out.
        icon->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Awaited, unlike the base fade, so the display time below starts only when the reward has
    // faded in.
    co_yield Core::FadeCanvasGroup(_rewardCanvasGroup, 1.0f, _rewardCanvasFadeTime, _rewardCanvasFadeCurve);
    if (!autoDismiss) co_return;
    for (float waited = 0.0f; waited < _rewardDisplayDuration; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    // Has to stay the last statement: Dismiss stops _animationRoutine, the very routine this call
    // runs in.
    Dismiss();
}

Engine::Routine PlayersJourneyRegularCelebration::FadeOut() {
    co_yield Core::FadeCanvasGroup(_baseCanvasGroup, 0.0f, _baseCanvasFadeTime, _baseCanvasFadeCurve);
    // Runs only if the fade-out finishes. A Show that interrupts it never gets here, which is why
    // Show deactivates the icon itself.
    if (_movingIcon) _movingIcon->sceneObject()->SetActive(false);
}

void PlayersJourneyRegularCelebration::Dismiss() {
    StopRoutine(_animationRoutine);
    // With the handle emptied, isShowing depends on the fade-out and the remaining alpha.
    _animationRoutine = {};
    StopRoutine(_fadeRoutine);
    if (_baseCanvasGroup) {
        // Input is released as the fade-out begins, so what lies behind can be used before the
        // group has vanished.
        _baseCanvasGroup->setBlocksRaycasts(false);
        _baseCanvasGroup->setInteractable(false);
    }
    _fadeRoutine = StartRoutine(FadeOut());
}

// Only the object pointers are mapped; times, curves and scales are values the copy constructor
// has already taken over.
void PlayersJourneyRegularCelebration::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _baseCanvasGroup = map.Map(_baseCanvasGroup);
    _movingIcon = map.Map(_movingIcon);
    _movingIconDestination = map.Map(_movingIconDestination);
    _rewardImageSmall = map.Map(_rewardImageSmall);
    _rewardCountText = map.Map(_rewardCountText);
    _rewardCanvasGroup = map.Map(_rewardCanvasGroup);
    _rewardLayout = map.Map(_rewardLayout);
}

// Holds the designer's fields only. The two routine handles are runtime state and are left out, as
// they are in the copy constructor.
void PlayersJourneyRegularCelebration::Reflect(Engine::TypeBuilder<PlayersJourneyRegularCelebration>& t) {
    t.Name("PlayersJourneyRegularCelebration")
        .Base<Engine::Behaviour>()
        .Field("_baseCanvasGroup", &PlayersJourneyRegularCelebration::_baseCanvasGroup)
        .Field("_baseCanvasFadeTime", &PlayersJourneyRegularCelebration::_baseCanvasFadeTime)
        .Field("_baseCanvasFadeCurve", &PlayersJourneyRegularCelebration::_baseCanvasFadeCurve)
        .Field("_movingIcon", &PlayersJourneyRegularCelebration::_movingIcon)
        .Field("_movingIconDestination", &PlayersJourneyRegularCelebration::_movingIconDestination)
        .Field("_movingIconSpeed", &PlayersJourneyRegularCelebration::_movingIconSpeed)
        .Field("_movingIconEndPunchScale", &PlayersJourneyRegularCelebration::_movingIconEndPunchScale)
        .Field("_movingIconEndPunchDuration", &PlayersJourneyRegularCelebration::_movingIconEndPunchDuration)
        .Field("_rewardImageSmall", &PlayersJourneyRegularCelebration::_rewardImageSmall)
        .Field("_rewardCountText", &PlayersJourneyRegularCelebration::_rewardCountText)
        .Field("_rewardCanvasGroup", &PlayersJourneyRegularCelebration::_rewardCanvasGroup)
        .Field("_rewardCanvasFadeTime", &PlayersJourneyRegularCelebration::_rewardCanvasFadeTime)
        .Field("_rewardCanvasFadeCurve", &PlayersJourneyRegularCelebration::_rewardCanvasFadeCurve)
        .Field("_rewardDisplayDuration", &PlayersJourneyRegularCelebration::_rewardDisplayDuration)
        .Field("_rewardLayout", &PlayersJourneyRegularCelebration::_rewardLayout);
}

} // namespace Vellgate::UI::Run
