#pragma once
// The popup hide transition: puts the group alpha at its start at once and
// reports readyForNext then finished within the call, so a popup using it
// never keeps input blocked. Valid when the element or a child has a group
// alpha.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

class PopupHideTransition : public BaseTransition {
public:
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override { GoToEnd(rectTransform); }
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<PopupHideTransition>& t);

private:
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Vellgate::UI::Core
