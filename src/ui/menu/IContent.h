#pragma once
// What the page strip asks of a page (Page implements it): its object,
// whether it is enabled and focused, enabling, focus, and how far it is
// from the strip's centre (progression: clamp(position - index, -1, 1),
// 0 when centred).

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Vellgate::UI::Menu {

class IContent {
public:
    virtual ~IContent() = default;
    virtual Engine::SceneObject* sceneObject() const = 0;
    virtual Engine::Transform* transform() const = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isFocused() const = 0;
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void LoseFocus() = 0;
    virtual void GainFocus() = 0;
    virtual void SetProgression(float progression) = 0;
    // The whole main screen is hiding.
    virtual void ContentHolderHidden() = 0;
};

} // namespace Vellgate::UI::Menu
