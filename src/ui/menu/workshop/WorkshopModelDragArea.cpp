/*
 * Forwards drag events to the workshop screen and keeps no drag state of its own; without a screen
 * each event is dropped.
 */
#include "ui/menu/workshop/WorkshopModelDragArea.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/PointerEventData.h"
#include "ui/menu/workshop/WorkshopScreen.h"

namespace Vellgate::UI::Menu::Workshop {

void WorkshopModelDragArea::OnBeginDrag(Engine::PointerEventData&) {
    if (_screen) _screen->OnDragStart();
}

void WorkshopModelDragArea::OnDrag(Engine::PointerEventData& eventData) {
    // Only the sideways movement since the last event is passed on, so vertical dragging has no
    // effect.
    if (_screen) _screen->OnDrag(eventData.delta.x);
}

void WorkshopModelDragArea::OnEndDrag(Engine::PointerEventData&) {
    if (_screen) _screen->OnDragEnd();
}

void WorkshopModelDragArea::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Without this step a cloned area would go on turning the template's screen.
    _screen = map.Map(_screen);
}

void WorkshopModelDragArea::Reflect(Engine::TypeBuilder<WorkshopModelDragArea>& t) {
    t.Name("WorkshopModelDragArea").Base<Engine::Behaviour>().Field("_screen", &WorkshopModelDragArea::_screen);
}

} // namespace Vellgate::UI::Menu::Workshop
