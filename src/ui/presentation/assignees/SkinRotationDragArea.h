#pragma once
// The crew page's area that turns the character's model while the skin
// strip is open: it hands the event system's drag start, pointer drags and
// drag end to the strip. The presentation module shows it only during skin
// selection.

#include "engine/scene/Behaviour.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class SkinSelectionElement;

class SkinRotationDragArea : public Engine::Behaviour,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
public:
    SkinRotationDragArea() = default;
    SkinRotationDragArea(const SkinRotationDragArea& other)
        : Engine::Behaviour(other), _skinSelectionElement(other._skinSelectionElement) {}

    // Designer data.
    SkinSelectionElement* _skinSelectionElement = nullptr;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SkinRotationDragArea>& t);
};

} // namespace Vellgate::UI::Presentation
