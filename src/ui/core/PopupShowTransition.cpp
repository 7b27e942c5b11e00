/*
 * Shows a popup without an animation over time: the canvas group's alpha jumps to its end value
 * and both callbacks follow within the same call. Validate has to come first, because it stores
 * the group that GoToStart and GoToEnd write to; while there is none they change nothing.
 */
#include "ui/core/PopupShowTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Vellgate::UI::Core {

bool PopupShowTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void PopupShowTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                    std::function<void()> finished, bool forward) {
    (void)forward;
    GoToEnd(rectTransform);
    // Both run even when no group was found, so a caller waiting on them is not held up.
    Call(readyForNext);
    Call(finished);
}

void PopupShowTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (auto* group = _canvasGroup.get()) group->setAlpha(_startAlpha);
}

void PopupShowTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (auto* group = _canvasGroup.get()) group->setAlpha(_endAlpha);
}

void PopupShowTransition::Reflect(Engine::TypeBuilder<PopupShowTransition>& t) {
    t.Name("PopupShowTransition")
        .Base<BaseTransition>()
        .Field("_startAlpha", &PopupShowTransition::_startAlpha)
        .Field("_endAlpha", &PopupShowTransition::_endAlpha);
}

} // namespace Vellgate::UI::Core
