/*
 * Switches the element's object on or off and ends within the same call, so there is no running
 * state to skip or resume.
 */
#include "ui/core/InstantTransition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Core {

bool InstantTransition::Validate(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    return true;
}

void InstantTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                std::function<void()> finished, bool forward) {
    // Comes before the callbacks so that they already see the element in its final state.
    SetActive(rectTransform, forward);
    Call(readyForNext);
    Call(finished);
}

void InstantTransition::Reflect(Engine::TypeBuilder<InstantTransition>& t) {
    t.Name("InstantTransition").Base<BaseTransition>();
}

} // namespace Vellgate::UI::Core
