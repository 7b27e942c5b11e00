#pragma once
// Base of the canvas elements a player can operate (buttons and the like):
// whether it takes input now. Effects that react to presses ask it before
// they animate. Nothing here throws.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {

class Selectable : public Behaviour {
public:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }

    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Selectable(*this)); }

private:
    bool _interactable = true;
};

} // namespace Engine
