#pragma once
// Shows and hides at once: the element's object on or off, then
// readyForNext and finished within the call. Valid for every element.

#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

class InstantTransition : public BaseTransition {
public:
    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override { GoToEnd(rectTransform); }
    void GoToStart(Engine::RectTransform& rectTransform) override { SetActive(rectTransform, false); }
    void GoToEnd(Engine::RectTransform& rectTransform) override { SetActive(rectTransform, true); }

    static void Reflect(Engine::TypeBuilder<InstantTransition>& t);
};

} // namespace Vellgate::UI::Core
