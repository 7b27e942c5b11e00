/*
 * Hides the group that Validate finds by setting its alpha to _startAlpha within the call, and
 * reports readyForNext and then finished.
 */
#include "ui/core/PopupHideTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Vellgate::UI::Core {

// Without a group the alpha setters below do nothing, while Animate still makes both reports.
bool PopupHideTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void PopupHideTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                    std::function<void()> finished, bool forward) {
    (void)forward;
    GoToEnd(rectTransform);
    Call(readyForNext);
    Call(finished);
}

void PopupHideTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    if (auto* group = _canvasGroup.get()) group->setAlpha(_startAlpha);
}

void PopupHideTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    // The same value as in GoToStart: with _startAlpha 0 the group ends at 0 whether it is
    // rewound, skipped or animated.
    if (auto* group = _canvasGroup.get()) group->setAlpha(_startAlpha);
}

void PopupHideTransition::Reflect(Engine::TypeBuilder<PopupHideTransition>& t) {
    t.Name("PopupHideTransition")
        .Base<BaseTransition>()
        .Field("_startAlpha", &PopupHideTransition::_startAlpha)
        .Field("_endAlpha", &PopupHideTransition::_endAlpha);
}

} // namespace Vellgate::UI::Core
