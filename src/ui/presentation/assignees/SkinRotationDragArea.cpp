/*
 * Forwards the three drag events to the skin strip, whose OnDragStart stores the model rotation
 * that its OnDragEnd later returns to; without a strip set, the events are ignored.
 */
#include "ui/presentation/assignees/SkinRotationDragArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/PointerEventData.h"
#include "ui/presentation/assignees/SkinSelectionElement.h"

namespace Vellgate::UI::Presentation {

void SkinRotationDragArea::OnBeginDrag(Engine::PointerEventData&) {
    if (_skinSelectionElement) _skinSelectionElement->OnDragStart();
}

void SkinRotationDragArea::OnDrag(Engine::PointerEventData& eventData) {
    if (_skinSelectionElement) _skinSelectionElement->OnDrag(eventData);
}

void SkinRotationDragArea::OnEndDrag(Engine::PointerEventData&) {
    if (_skinSelectionElement) _skinSelectionElement->OnDragEnd();
}

// The copied pointer still names the original's strip until the map replaces it, so this step
// keeps a cloned area working with the strip cloned alongside it.
void SkinRotationDragArea::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _skinSelectionElement = map.Map(_skinSelectionElement);
}

void SkinRotationDragArea::Reflect(Engine::TypeBuilder<SkinRotationDragArea>& t) {
    t.Name("SkinRotationDragArea")
        .Base<Engine::Behaviour>()
        .Field("_skinSelectionElement", &SkinRotationDragArea::_skinSelectionElement);
}

} // namespace Vellgate::UI::Presentation
