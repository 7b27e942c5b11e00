#pragma once
// The area of the workshop screen that turns the selected upgrade's model:
// it hands the event system's drag start, pointer drags (their horizontal
// delta) and drag end to the screen.

#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu::Workshop {

class WorkshopScreen;

class WorkshopModelDragArea : public Engine::Behaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    WorkshopModelDragArea() = default;
    WorkshopModelDragArea(const WorkshopModelDragArea& other) : Engine::Behaviour(other), _screen(other._screen) {}

    // Designer data.
    WorkshopScreen* _screen = nullptr;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopModelDragArea>& t);
};

} // namespace Vellgate::UI::Menu::Workshop
