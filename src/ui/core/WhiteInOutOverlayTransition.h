#pragma once
// Fades white in over half of _duration, swaps the element (on for a show,
// off for a hide) with readyForNext while fully white, reports finished at
// _duration, then holds the white _startDelay and fades it out. Valid for
// every element.

#include "ui/core/BaseTransition.h"
#include "ui/core/ViewServices.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class IUISystem;

class WhiteInOutOverlayTransition : public BaseTransition {
public:
    float _duration = 0.4f;
    float _startDelay = 0.5f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override { GoToEnd(rectTransform); }
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<WhiteInOutOverlayTransition>& t);
    static void ResetForTests() { _uiSystem.Reset(); }

private:
    static ViewService<IUISystem> _uiSystem;
    std::shared_ptr<Engine::Sequence> _overlaySequence;
};

} // namespace Vellgate::UI::Core
