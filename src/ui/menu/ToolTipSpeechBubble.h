#pragma once
// A tooltip bubble a player opens by tapping an info element. Least form:
// Show and Hide switch its object and tooltipActive, raising onShowing
// before it shows and onHiding when it hides; ToggleToolTip hides an open
// one and shows a closed one; SetText sets its label.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubble : public Engine::Behaviour {
public:
    ToolTipSpeechBubble() = default;
    // A copy (an instantiated template) takes the designer data only.
    ToolTipSpeechBubble(const ToolTipSpeechBubble& other) : Engine::Behaviour(other), _label(other._label) {}

    Engine::Label* _label = nullptr;

    bool tooltipActive() const { return _tooltipActive; }
    void Show();
    void Hide(bool instant);
    void ToggleToolTip();
    void SetText(const std::string& text);
    Engine::EventView<> onShowing() { return _onShowing.view(); }
    Engine::EventView<> onHiding() { return _onHiding.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ToolTipSpeechBubble>& t);

private:
    bool _tooltipActive = false;
    Engine::Event<> _onShowing;
    Engine::Event<> _onHiding;
};

} // namespace Vellgate::UI::Menu
