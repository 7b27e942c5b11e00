#pragma once
// Binds an info button to its tooltip: each click toggles the tooltip
// (ToggleToolTip) while this component is enabled. Missing parts do
// nothing.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubbleBase;

class ToolTipToggle : public Engine::Behaviour {
public:
    ToolTipToggle() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipToggle(const ToolTipToggle& other)
        : Engine::Behaviour(other), _button(other._button), _toolTip(other._toolTip) {}

    Engine::Button* _button = nullptr;
    ToolTipSpeechBubbleBase* _toolTip = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipToggle>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu
