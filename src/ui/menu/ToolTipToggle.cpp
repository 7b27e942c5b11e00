/*
 * Subscribes to a button's click while enabled and forwards it to a tooltip's toggle.
 */
#include "ui/menu/ToolTipToggle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/menu/ToolTipSpeechBubbleBase.h"

namespace Vellgate::UI::Menu {

void ToolTipToggle::OnEnable() {
    if (!_button) return;
    // The tooltip is checked at click time, not here, so _toolTip may be set or cleared while
    // enabled.
    _clicked = _button->onClick().Subscribe([this] {
        if (_toolTip) _toolTip->ToggleToolTip();
    });
}

// Replacing the subscription with an empty one ends the click handling until the next OnEnable.
void ToolTipToggle::OnDisable() { _clicked = {}; }

void ToolTipToggle::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _toolTip = map.Map(_toolTip);
}

void ToolTipToggle::Reflect(Engine::TypeBuilder<ToolTipToggle>& t) {
    t.Name("ToolTipToggle")
        .Base<Engine::Behaviour>()
        .Field("_button", &ToolTipToggle::_button)
        .Field("_toolTip", &ToolTipToggle::_toolTip);
}

} // namespace Vellgate::UI::Menu
