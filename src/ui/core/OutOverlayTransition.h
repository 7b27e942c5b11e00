#pragma once
// Covers the change with the overlay colour, held _startDelay, then faded
// out over _duration. Reports readyForNext then finished at _duration from
// the start (while the colour may still be held); a hide turns the element
// off on the overlay's first update.

#include "ui/core/OverlayTransition.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class OutOverlayTransition : public OverlayTransition {
public:
    float _duration = 0.4f;
    float _startDelay = 0.5f;

    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override { GoToEnd(rectTransform); }
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<OutOverlayTransition>& t);

private:
    std::shared_ptr<Engine::Sequence> _overlaySequence;
};

} // namespace Vellgate::UI::Core
