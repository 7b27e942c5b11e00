#pragma once
// An on/off element: a pointer click on its object (or Click() from code)
// flips isOn while it is interactable and active-and-enabled, and raises
// onValueChanged with the new state. _graphic (the check mark) is enabled
// exactly while it is on. setIsOn raises the event only on a change;
// setIsOnWithoutNotify never does. Nothing here throws; a listener's
// exception reaches the caller.

#include "engine/base/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class CloneMap;
class Graphic;
template <class T>
class TypeBuilder;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), _graphic(other._graphic), _isOn(other._isOn) {}

    Graphic* _graphic = nullptr;

    bool isOn() const { return _isOn; }
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value);
    EventView<bool> onValueChanged() { return _onValueChanged.view(); }

    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    std::unique_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    static void Reflect(TypeBuilder<Toggle>& t);

protected:
    void Awake() override;

private:
    void ShowGraphic();

    bool _isOn = false;
    Event<bool> _onValueChanged;
};

} // namespace Engine
