#pragma once
// The transition of popups that do not fill the screen. The show
// activates the popup, puts it at _popupStartScale and alpha 0, then in
// one sequence scales it to 1 over _popupScaleInDuration (back ease-out of
// overshoot _popupScaleInOvershoot) while its group alpha fades to 1 over
// _popupFadeInDuration (linear); readyForNext, then finished, when the
// sequence ends. The hide deactivates the popup and reports both within
// the call. A new show first kills the running sequence where it is; a
// skip completes it and places the end (scale 1, alpha 1). Valid when the
// popup or a child has a group alpha.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

#include <memory>

namespace Engine {
class Sequence;
}

namespace Vellgate::UI::Core {

class BounceInNonFullscreenTransition : public BaseTransition {
public:
    float _popupStartScale = 0.5f;
    float _popupScaleInDuration = 0.2f;
    float _popupScaleInOvershoot = 2.0f;
    float _popupFadeInDuration = 0.1f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<BounceInNonFullscreenTransition>& t);

private:
    void Place(Engine::RectTransform& rectTransform, float scale, float alpha);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    std::shared_ptr<Engine::Sequence> _animationSequence;
};

} // namespace Vellgate::UI::Core
