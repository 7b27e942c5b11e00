#pragma once
// A clickable element: a pointer click on its object (or a child without a
// handler of its own) raises onClick while the button is interactable and
// active-and-enabled. Click() does the same from code (a test, a key).
// A listener added during onClick first hears the next click.
// Nothing here throws; a listener's exception reaches the caller.

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {

class Button : public Behaviour, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Behaviour(other), _interactable(other._interactable) {}

    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }
    EventView<> onClick() { return _onClick.view(); }

    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override;

private:
    bool _interactable = true;
    Event<> _onClick;
};

} // namespace Engine
