/*
 * Sets the alpha of the group that Validate finds, with no tween over time. Animate jumps to the
 * end state first and reports afterwards, so readyForNext and finished see the new alpha; the
 * constructor's showing flag picks which alpha the end state is.
 */
#include "ui/core/PopupGroupTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/PopupHideTransition.h"
#include "ui/core/PopupShowTransition.h"

namespace Vellgate::UI::Core {

bool PopupGroupTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void PopupGroupTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                   std::function<void()> finished, bool forward) {
    (void)forward;
    GoToEnd(rectTransform);
    Call(readyForNext);
    Call(finished);
}

void PopupGroupTransition::SetAlpha(float alpha) {
    // Nothing happens when Validate found no group or the group is gone.
    if (auto* group = _canvasGroup.get()) group->setAlpha(alpha);
}

void PopupGroupTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    SetAlpha(_startAlpha);
}

void PopupGroupTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    // With alphas 0 and 1, a show ends at 1 and a hide at 0, which is also where GoToStart puts
    // it.
    SetAlpha(_showing ? _endAlpha : _startAlpha);
}

template <class T>
void PopupGroupTransition::ReflectAlphas(Engine::TypeBuilder<T>& t, const char* name) {
    t.Name(name)
        .template Base<BaseTransition>()
        .Field("_startAlpha", &T::_startAlpha)
        .Field("_endAlpha", &T::_endAlpha);
}

void PopupShowTransition::Reflect(Engine::TypeBuilder<PopupShowTransition>& t) {
    ReflectAlphas(t, "PopupShowTransition");
}
void PopupHideTransition::Reflect(Engine::TypeBuilder<PopupHideTransition>& t) {
    ReflectAlphas(t, "PopupHideTransition");
}

} // namespace Vellgate::UI::Core
