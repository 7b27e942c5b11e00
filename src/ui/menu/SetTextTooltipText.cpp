#include "ui/menu/SetTextTooltipText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "ui/menu/ToolTipSpeechBubble.h"

namespace Vellgate::UI::Menu {

void SetTextTooltipText::SetText(std::string text) {
    _text = std::move(text);
    if (_speechBubble) _speechBubble->SetText(_text);
}

void SetTextTooltipText::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _speechBubble = map.Map(_speechBubble);
}

void SetTextTooltipText::Reflect(Engine::TypeBuilder<SetTextTooltipText>& t) {
    t.Name("SetTextTooltipText")
        .Base<Engine::Behaviour>()
        .Field("_speechBubble", &SetTextTooltipText::_speechBubble)
        .Field("_text", &SetTextTooltipText::_text);
}

} // namespace Vellgate::UI::Menu
