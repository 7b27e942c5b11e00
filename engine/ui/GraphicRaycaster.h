#pragma once
// The hit-testing switch of a canvas tree: while a raycaster on an element
// is disabled, pointer rays pass through the element and everything below
// it (drawing goes on). An element without one is hit-tested as usual.
// Nothing here throws.

#include "engine/scene/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

class GraphicRaycaster : public Behaviour {
public:
    GraphicRaycaster() = default;
    std::unique_ptr<Component> Clone() const override;
    static void Reflect(TypeBuilder<GraphicRaycaster>& t);
};

} // namespace Engine
