#pragma once
// Base of the canvas elements a player can operate (buttons and the like):
// whether it takes input now. Effects that react to presses ask it before
// they animate. Nothing here throws.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {

template <class T>
class TypeBuilder;

class Selectable : public Behaviour {
public:
    Selectable() = default;
    Selectable(const Selectable& other) = default;

    bool interactable() const { return _interactable; }
    void setInteractable(bool value) { _interactable = value; }

    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Selectable(*this)); }
    static void Reflect(TypeBuilder<Selectable>& t);

private:
    bool _interactable = true;
};

} // namespace Engine
