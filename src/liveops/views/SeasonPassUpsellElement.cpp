/*
 * Points a cloned offer at its own labels and button, so that Init writes to the clone's texts and
 * the container subscribes to the clone's button, not the template's.
 */
#include "liveops/views/SeasonPassUpsellElement.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace Vellgate::LiveOps::Views {

void SeasonPassUpsellElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The entries were copied by value with the vector, so their references are remapped in place.
    UI::Core::LabelLocalizationExtension::OnCloned(_localizations, map);
    _button = map.Map(_button);
}

void SeasonPassUpsellElement::Reflect(Engine::TypeBuilder<SeasonPassUpsellElement>& t) {
    t.Name("SeasonPassUpsellElement")
        .Base<Engine::Behaviour>()
        .Field("_localizations", &SeasonPassUpsellElement::_localizations)
        .Field("_button", &SeasonPassUpsellElement::_button);
}

} // namespace Vellgate::LiveOps::Views
