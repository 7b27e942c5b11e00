#pragma once
// The text of a tooltip known only at run time: SetText stores it and, when
// a bubble is linked, sets the bubble's text at once.

#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class ToolTipSpeechBubble;

class SetTextTooltipText : public Engine::Behaviour {
public:
    SetTextTooltipText() = default;
    // A copy (an instantiated template) takes the designer data only.
    SetTextTooltipText(const SetTextTooltipText& other)
        : Engine::Behaviour(other), _speechBubble(other._speechBubble), _text(other._text) {}

    ToolTipSpeechBubble* _speechBubble = nullptr;
    std::string _text;

    void SetText(std::string text);
    const std::string& GetText() const { return _text; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SetTextTooltipText>& t);
};

} // namespace Vellgate::UI::Menu
