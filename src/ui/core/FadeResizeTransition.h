#pragma once
// Fades the group alpha and scales the element uniformly together over
// _animTime, from the start values to the end values (show) or back
// (hide), jumping to the opposite values first. readyForNext once the
// sequence's elapsed fraction reaches _transitionBlockDuration, finished at
// the end, then the object is left active (show) or inactive (hide). A new
// Animate drops the running sequence without its reports. Valid when the
// element or a child has a group alpha.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class FadeResizeTransition : public BaseTransition {
public:
    // Every shipped asset sets its own; a new asset's 200 s is a slip of
    // the designer's, not a value to rely on.
    float _animTime = 200.0f;
    float _transitionBlockDuration = 1.0f;
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;
    float _startScale = 0.9f;
    float _endScale = 1.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<FadeResizeTransition>& t);

private:
    void Place(Engine::RectTransform& rectTransform, float alpha, float scale);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<Engine::Sequence> _sequence;
};

} // namespace Vellgate::UI::Core
