/*
 * Stores the string before Push runs, so GetText already returns the new text by then, and
 * registers _text as a reflected field.
 */
#include "ui/menu/SetTextTooltipText.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::UI::Menu {

void SetTextTooltipText::SetText(std::string text) {
    _text = std::move(text);
    Push(_text);
}

void SetTextTooltipText::Reflect(Engine::TypeBuilder<SetTextTooltipText>& t) {
    t.Name("SetTextTooltipText").Base<ToolTipText>().Field("_text", &SetTextTooltipText::_text);
}

} // namespace Vellgate::UI::Menu
