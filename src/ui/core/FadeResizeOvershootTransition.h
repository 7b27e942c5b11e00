#pragma once
// Shows by scaling up with a back ease-out (overshoot 1.3) while fading in
// linearly; hides at once (readyForNext, finished and deactivation within
// the call). readyForNext once the scale tween's elapsed fraction reaches
// _transitionBlockDuration, finished when it ends. A new Animate first
// completes what still runs on the element (its reports fire). Valid when
// the element or a child has a group alpha.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::UI::Core {

class FadeResizeOvershootTransition : public BaseTransition {
public:
    static constexpr float Overshoot = 1.3f;

    float _animTime = 2.0f;
    float _transitionBlockDuration = 1.0f;
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;
    float _startScale = 0.0f;
    float _endScale = 1.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<FadeResizeOvershootTransition>& t);

private:
    void Place(Engine::RectTransform& rectTransform, float alpha, float scale);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<Engine::Tween> _rectTween;
};

} // namespace Vellgate::UI::Core
