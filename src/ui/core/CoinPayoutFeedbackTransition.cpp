/*
 * Holds back the reports of a showing until the icon found by Validate stops animating, and passes
 * a hiding straight through. Validate has to run before Animate, since it stores the icon that the
 * waiting routine is given.
 */
#include "ui/core/CoinPayoutFeedbackTransition.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/MovingIcon.h"

namespace Vellgate::UI::Core {

bool CoinPayoutFeedbackTransition::Validate(Engine::RectTransform& rectTransform) {
    _movingIcon = rectTransform.sceneObject()->GetComponentInChildren<MovingIcon>(true);
    return _movingIcon.get() != nullptr;
}

void CoinPayoutFeedbackTransition::Animate(Engine::RectTransform&, std::function<void()> readyForNext,
                                           std::function<void()> finished, bool forward) {
    if (!forward) {
        Call(readyForNext);
        Call(finished);
        return;
    }
    // The routine is static and takes the icon handle and both callbacks by value, so it does not
    // depend on this transition staying alive.
    Vellgate::Core::App::RoutineUtil::StartRoutine(
        WaitForLanding(_movingIcon, std::move(readyForNext), std::move(finished)));
}

Engine::Routine CoinPayoutFeedbackTransition::WaitForLanding(Engine::Handle<MovingIcon> icon,
                                                             std::function<void()> readyForNext,
                                                             std::function<void()> finished) {
    // A destroyed icon lands nothing more: the feedback goes on.
    while (icon.get() && icon->isAnimating())
        co_yield nullptr;
    Call(readyForNext);
    Call(finished);
}

void CoinPayoutFeedbackTransition::SkipTransition(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void CoinPayoutFeedbackTransition::GoToStart(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void CoinPayoutFeedbackTransition::GoToEnd(Engine::RectTransform&) { throw Engine::NotSupportedError(); }

void CoinPayoutFeedbackTransition::Reflect(Engine::TypeBuilder<CoinPayoutFeedbackTransition>& t) {
    t.Name("CoinPayoutFeedbackTransition").Base<BaseTransition>();
}

} // namespace Vellgate::UI::Core
