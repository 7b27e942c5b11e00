#pragma once
// A clickable element: a pointer click on its object (or a child without a
// handler of its own) raises onClick while the button is interactable and
// active-and-enabled. Click() does the same from code (a test, a key).
// A listener added during onClick first hears the next click.
// Nothing here throws; a listener's exception reaches the caller.

#include "engine/base/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    EventView<> onClick() { return _onClick.view(); }

    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<Button>& t);

private:
    Event<> _onClick;
};

} // namespace Engine
