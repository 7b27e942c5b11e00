#pragma once
// The data-asset base of every transition. An asset is shared by every view
// that names it: it keeps the parts and the running animation of the
// element it validated last, and each show and hide validates again right
// before animating. GoToStart / GoToEnd put the element into the member's
// start and end states at once; Pause and Resume do nothing unless a member
// needs them. Tweens run on the active tween manager; without one nothing
// animates (the calls are ignored).

#include "ui/core/ITransition.h"

namespace Engine {
class CanvasGroup;
class SceneObject;
class TweenManager;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class BaseTransition : public ITransition {
public:
    virtual void GoToStart(Engine::RectTransform& rectTransform) = 0;
    virtual void GoToEnd(Engine::RectTransform& rectTransform) = 0;
    virtual void Pause() {}
    virtual void Resume() {}

    static void Reflect(Engine::TypeBuilder<BaseTransition>& t);

protected:
    static Engine::TweenManager* tweens();
    // The group alpha of the element or of its children, or null.
    static Engine::CanvasGroup* FindGroup(Engine::RectTransform& rectTransform);
    static void SetActive(Engine::RectTransform& rectTransform, bool active);
    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

} // namespace Vellgate::UI::Core
