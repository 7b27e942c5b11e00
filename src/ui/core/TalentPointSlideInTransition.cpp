/*
 * Slides the element up, lets its view count up, and slides it down again. Validate has to run
 * before Animate, since it finds the view and computes the hidden position that both directions
 * use. The safe-area provider is shared by all instances of the class, while the view handle and
 * start position belong to each instance.
 */
#include "ui/core/TalentPointSlideInTransition.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/SlideInDirection.h"
#include "ui/menu/TalentPointSlideIn.h"

namespace Vellgate::UI::Core {

namespace {
// A function-local static is built on first use, so it does not depend on the initialization order
// of other globals.
SafeAreaUtility::InsetsProvider& Provider() {
    static SafeAreaUtility::InsetsProvider provider;
    return provider;
}
} // namespace

void TalentPointSlideInTransition::InitializeType(SafeAreaUtility::InsetsProvider safeAreaHelperProvider) {
    Provider() = std::move(safeAreaHelperProvider);
}
void TalentPointSlideInTransition::ResetForTests() { Provider() = nullptr; }

// Also moves the element to its hidden position, even when the result is false. With a bottom
// inset of 40 and a height of 200 the position is -40 - 100 = -140; without a provider the inset
// counts as 0.
bool TalentPointSlideInTransition::Validate(Engine::RectTransform& rectTransform) {
    _talentPointSlideIn = rectTransform.sceneObject()->GetComponent<Menu::TalentPointSlideIn>();
    const int bottom = Provider() ? Provider()().bottom : 0;
    _startYPosition = -static_cast<float>(bottom) - rectTransform.sizeDelta().y / 2.0f;
    SetAnchoredY(rectTransform, _startYPosition);
    return _talentPointSlideIn.get() != nullptr;
}

void TalentPointSlideInTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                           std::function<void()> finished, bool forward) {
    if (!forward) {
        SetAnchoredY(rectTransform, _startYPosition);
        Call(finished);
        Call(readyForNext);
        return;
    }
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        Show(&rectTransform, _talentPointSlideIn, std::move(readyForNext), std::move(finished)));
}

// Callbacks and the view handle are taken by value, so they live in the coroutine's frame across
// its suspensions.
Engine::Routine TalentPointSlideInTransition::Show(Engine::RectTransform* rect,
                                                   Engine::Handle<Menu::TalentPointSlideIn> view,
                                                   std::function<void()> readyForNext, std::function<void()> finished) {
    // Kept as a local, so a later Validate does not change where this run ends. From -140 with a
    // height of 200, the element rises to 60.
    const float down = _startYPosition;
    const float up = down + rect->sizeDelta().y;
    const float duration = _animateUpDuration;
    // Returns null when there is no tween manager or the duration is not positive. The element has
    // then already jumped to its target, and the routine goes on without waiting.
    auto move = [rect, duration](float to) -> std::shared_ptr<Engine::Tween> {
        Engine::TweenManager* manager = tweens();
        if (!manager || duration <= 0.0f) {
            SetAnchoredY(*rect, to);
            return nullptr;
        }
        return manager->To<float>([rect] { return rect->anchoredPosition().y; },
                                  [rect](float y) { SetAnchoredY(*rect, y); }, to, duration);
    };
    if (auto tween = move(up)) co_yield tween;
    if (view.get()) {
        view->StartCountUp();
        // The handle is tested again after every yield, because the view may be destroyed while it
        // counts; the element then simply slides down.
        while (view.get() && view->isCountingUp())
            co_yield nullptr;
    }
    if (auto tween = move(down)) co_yield tween;
    Call(finished);
    Call(readyForNext);
}

void TalentPointSlideInTransition::SkipTransition(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void TalentPointSlideInTransition::GoToStart(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void TalentPointSlideInTransition::GoToEnd(Engine::RectTransform&) { throw Engine::NotSupportedError(); }

void TalentPointSlideInTransition::Reflect(Engine::TypeBuilder<TalentPointSlideInTransition>& t) {
    t.Name("TalentPointSlideInTransition")
        .Base<BaseTransition>()
        .Field("_animateUpDuration", &TalentPointSlideInTransition::_animateUpDuration);
}

} // namespace Vellgate::UI::Core
