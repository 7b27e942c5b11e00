#pragma once
// The text of a tooltip known only at run time: SetText stores it and, when
// a bubble is linked, sets the bubble's text at once.

#include "ui/menu/ToolTipText.h"

#include <string>

namespace Vellgate::UI::Menu {

class SetTextTooltipText : public ToolTipText {
public:
    SetTextTooltipText() = default;
    // A copy (an instantiated template) takes the designer data only.
    SetTextTooltipText(const SetTextTooltipText& other) : ToolTipText(other), _text(other._text) {}

    std::string _text;

    void SetText(std::string text);
    std::string GetText() override { return _text; }

    static void Reflect(Engine::TypeBuilder<SetTextTooltipText>& t);
};

} // namespace Vellgate::UI::Menu
