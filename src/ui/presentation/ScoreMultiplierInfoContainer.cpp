/*
 * Forwards a text to an optional label and keeps that label reference correct when the component
 * is cloned.
 */
#include "ui/presentation/ScoreMultiplierInfoContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Presentation {

void ScoreMultiplierInfoContainer::SetInfoText(const std::string& text) {
    if (_infoText) _infoText->setText(text);
}

std::unique_ptr<Engine::Component> ScoreMultiplierInfoContainer::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScoreMultiplierInfoContainer(*this));
}

// Without this remapping the clone would hold the original's label, and SetInfoText on the clone
// would change the text shown by the original.
void ScoreMultiplierInfoContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _infoText = map.Map(_infoText);
}

void ScoreMultiplierInfoContainer::Reflect(Engine::TypeBuilder<ScoreMultiplierInfoContainer>& t) {
    t.Name("ScoreMultiplierInfoContainer")
        .Base<Engine::Behaviour>()
        .Field("_infoText", &ScoreMultiplierInfoContainer::_infoText);
}

} // namespace Vellgate::UI::Presentation
