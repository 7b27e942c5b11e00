#pragma once
// Base of the transitions that hide a view change behind the UI system's
// full-screen overlay, in the colour of the element's own
// OverlayTransitionColor. Validate fails, with a warning naming the object,
// when the element has none.

#include "ui/core/BaseTransition.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Core {

class IUISystem;
class OverlayTransitionColor;

class OverlayTransition : public BaseTransition {
public:
    bool Validate(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<OverlayTransition>& t);
    // Tests only: forget the UI system found so far.
    static void ResetForTests() { _uiSystem.Reset(); }

protected:
    OverlayTransitionColor* _transitionColor = nullptr;
    static ViewService<IUISystem> _uiSystem;
};

} // namespace Vellgate::UI::Core
