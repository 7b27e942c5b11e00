/*
 * Passes the clone map on to the header label, which the copy constructor takes over from the
 * template as it is, and registers that label as a designer field.
 */
#include "liveops/views/SeasonPassBonusHeaderElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"

namespace Vellgate::LiveOps::Views {

void SeasonPassBonusHeaderElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _headerLabelText.OnCloned(map);
}

void SeasonPassBonusHeaderElement::Reflect(Engine::TypeBuilder<SeasonPassBonusHeaderElement>& t) {
    t.Name("SeasonPassBonusHeaderElement")
        .Base<Engine::Behaviour>()
        .Field("_headerLabelText", &SeasonPassBonusHeaderElement::_headerLabelText);
}

} // namespace Vellgate::LiveOps::Views
