/*
 * Keeps the hideout model's per-room pointers valid when the model is cloned and describes them to
 * reflection. The behaviour owns five plain room structs by value and passes the clone map on to
 * each.
 */
#include "ui/menu/hideout/HideoutModelReferences.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "hideout/RoomEffectsStateApplicator.h"

namespace Vellgate::UI::Menu::HideoutMenu {

// The struct is no Behaviour, so it has no base to call and relies on its owner to forward the
// map.
void RoomReferences::OnCloned(const Engine::CloneMap& map) {
    _uiGuide = map.Map(_uiGuide);
    _effectsStateApplicator = map.Map(_effectsStateApplicator);
}

void RoomReferences::Reflect(Engine::TypeBuilder<RoomReferences>& t) {
    t.Name("RoomReferences")
        .Field("_uiGuide", &RoomReferences::_uiGuide)
        .Field("_effectsStateApplicator", &RoomReferences::_effectsStateApplicator);
}

void HideoutModelReferences::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // A room left out of this list would keep pointing into the source model after a clone.
    for (RoomReferences* room : {&_vault, &_workshop, &_missions, &_robot, &_research})
        room->OnCloned(map);
}

void HideoutModelReferences::Reflect(Engine::TypeBuilder<HideoutModelReferences>& t) {
    t.Name("HideoutModelReferences")
        .Base<Engine::Behaviour>()
        .Field("_vault", &HideoutModelReferences::_vault)
        .Field("_workshop", &HideoutModelReferences::_workshop)
        .Field("_missions", &HideoutModelReferences::_missions)
        .Field("_robot", &HideoutModelReferences::_robot)
        .Field("_research", &HideoutModelReferences::_research);
}

} // namespace Vellgate::UI::Menu::HideoutMenu
