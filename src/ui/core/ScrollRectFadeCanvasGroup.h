#pragma once
// Fades a canvas group in as a list is scrolled away from its top (a
// shadow under a header): the group's alpha is where the distance by which
// the content's top edge lies above the viewport's top edge falls between
// _lerpMin and _lerpMax, clamped to 0..1. Applied at start and on every
// value change of the scroll view.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class CloneMap;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ScrollRectFadeCanvasGroup : public Engine::Behaviour {
public:
    ScrollRectFadeCanvasGroup() = default;

    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::CanvasGroup* _targetGroup = nullptr;
    float _lerpMin = 0.0f;
    float _lerpMax = 20.0f;

    void Apply();

    static void Reflect(Engine::TypeBuilder<ScrollRectFadeCanvasGroup>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    ScrollRectFadeCanvasGroup(const ScrollRectFadeCanvasGroup& other);
    void Start() override;

private:
    Engine::Subscription _changed;
};

} // namespace Vellgate::UI::Core
