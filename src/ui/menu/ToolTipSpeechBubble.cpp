#include "ui/menu/ToolTipSpeechBubble.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Menu {

void ToolTipSpeechBubble::Show() {
    _onShowing.Publish();
    _tooltipActive = true;
    sceneObject()->SetActive(true);
}

void ToolTipSpeechBubble::Hide(bool) {
    if (!_tooltipActive) return;
    _tooltipActive = false;
    sceneObject()->SetActive(false);
    _onHiding.Publish();
}

void ToolTipSpeechBubble::ToggleToolTip() {
    if (_tooltipActive) Hide(false);
    else Show();
}

void ToolTipSpeechBubble::SetText(const std::string& text) {
    if (_label) _label->setText(text);
}

void ToolTipSpeechBubble::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _label = map.Map(_label);
}

void ToolTipSpeechBubble::Reflect(Engine::TypeBuilder<ToolTipSpeechBubble>& t) {
    t.Name("ToolTipSpeechBubble").Base<Engine::Behaviour>().Field("_label", &ToolTipSpeechBubble::_label);
}

} // namespace Vellgate::UI::Menu
