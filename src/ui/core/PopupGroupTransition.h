#pragma once
// Base of the popup show and hide transitions: they put the group alpha at
// their target at once (the end alpha to show, the start alpha to hide)
// and report readyForNext then finished within the call, so a popup using
// one never keeps input blocked. Valid when the element or a child has a
// group alpha.

#include "engine/scene/Handle.h"
#include "ui/core/BaseTransition.h"

namespace Vellgate::UI::Core {

class PopupGroupTransition : public BaseTransition {
public:
    float _startAlpha = 0.0f;
    float _endAlpha = 1.0f;

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override { GoToEnd(rectTransform); }
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

protected:
    explicit PopupGroupTransition(bool showing) : _showing(showing) {}
    template <class T>
    static void ReflectAlphas(Engine::TypeBuilder<T>& t, const char* name);

private:
    void SetAlpha(float alpha);
    bool _showing;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Vellgate::UI::Core
