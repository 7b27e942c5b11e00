/*
 * Holds only the cloning and type registration of a component that adds no state to its base.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

std::unique_ptr<Component> GraphicRaycaster::Clone() const {
    return std::unique_ptr<Component>(new GraphicRaycaster(*this));
}

void GraphicRaycaster::Reflect(TypeBuilder<GraphicRaycaster>& t) { t.Name("GraphicRaycaster").Base<Behaviour>(); }

} // namespace Engine
