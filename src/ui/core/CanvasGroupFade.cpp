/*
 * Fades as a coroutine that reads the starting alpha on its first step; a duration of zero or less
 * skips the loop and sets `to` at once.
 */
#include "ui/core/CanvasGroupFade.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Vellgate::UI::Core {

Engine::Routine FadeCanvasGroup(Engine::CanvasGroup* group, float to, float duration,
                                const Engine::AnimationCurve& curve) {
    if (!group) co_return;
    const float from = group->alpha();
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Engine::Time::deltaTime();
        group->setAlpha(Engine::Lerp(from, to, curve.Evaluate(std::min(elapsed / duration, 1.0f))));
        // The last step does not yield, so the final alpha lands in the same frame.
        if (elapsed < duration) co_yield nullptr;
    }
    group->setAlpha(to);
}

} // namespace Vellgate::UI::Core
