/*
 * Fades a canvas group with a tween that the routine yields. Run starts the fade and keeps the
 * tween in _tweener, which is how SetToEnd tells a started fade from one that has not begun.
 * Without an active tween manager the target alpha is set at once.
 */
#include "onboarding/FadeCanvasGroupSequence.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Vellgate::Onboarding {

FadeCanvasGroupSequence::FadeCanvasGroupSequence(Engine::CanvasGroup* canvasGroup, float targetAlpha, float duration,
                                                 bool runInParallel)
    : TimedSequence(duration, runInParallel), _canvasGroup(canvasGroup), _targetAlpha(targetAlpha) {}

Engine::CanvasGroup* FadeCanvasGroupSequence::canvasGroup() const { return _canvasGroup.get(); }
void FadeCanvasGroupSequence::setCanvasGroup(Engine::CanvasGroup* value) { _canvasGroup = value; }

Engine::Routine FadeCanvasGroupSequence::Run() { return Fade(); }

Engine::Routine FadeCanvasGroupSequence::Fade() {
    Engine::CanvasGroup* group = _canvasGroup.get();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // With no group the step ends without calling OnFinishedFade.
    if (!group) co_return;
    if (!tweens) {
        group->setAlpha(_targetAlpha);
        OnFinishedFade();
        co_return;
    }
    // The tween's accessors test this handle on each call, as the group may be destroyed during
    // the fade.
    Engine::Handle<Engine::CanvasGroup> handle = group;
    auto tween = tweens->To<float>([handle] { return handle ? handle->alpha() : 0.0f; },
                                   [handle](float value) {
                                       if (handle) handle->setAlpha(value);
                                   },
                                   _targetAlpha, duration());
    tween->SetTarget(group).SetLink(group->sceneObject()).OnComplete([this] { OnFinishedFade(); });
    // Stored before the yield, so SetToEnd can complete the tween while this routine is suspended.
    _tweener = tween;
    co_yield tween;
}

void FadeCanvasGroupSequence::SetToEnd() {
    if (_tweener) {
        _tweener->Complete();
        return;
    }
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->setAlpha(_targetAlpha);
}

} // namespace Vellgate::Onboarding
