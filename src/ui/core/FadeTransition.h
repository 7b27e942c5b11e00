#pragma once
// Fades the element's group alpha from _startAlpha to _endAlpha (show) or
// back (hide, or at once when _animateBackward is off: readyForNext,
// finished and deactivation within the call). Reports readyForNext then
// finished when the fade ends; a new Animate drops the running fade without
// its reports. The object stays active after a fading hide. Valid when the
// element or a child has a group alpha.

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "ui/core/BaseTransition.h"

#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::UI::Core {

class FadeTransition : public BaseTransition {
public:
    float _animateTime = 1.0f;
    bool _animateBackward = true;
    Engine::Ease _easing = Engine::Ease::InQuad;
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<FadeTransition>& t);

private:
    void SetAlpha(float alpha);

    std::function<void()> _readyForNext;
    std::function<void()> _finished;
    bool _forward = true;
    std::shared_ptr<Engine::Tween> _runningTween;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Vellgate::UI::Core
