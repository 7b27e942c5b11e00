/*
 * Registers the container as a Behaviour whose single reflected field is the pointer to the
 * release bundle, null until something sets it.
 */
#include "level/art/UpdateSpecificDataContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/art/UpdateSpecificData.h"

namespace Vellgate::Level::Art {

void UpdateSpecificDataContainer::Reflect(Engine::TypeBuilder<UpdateSpecificDataContainer>& t) {
    t.Name("UpdateSpecificDataContainer")
        .Base<Engine::Behaviour>()
        .Field("_updateSpecificData", &UpdateSpecificDataContainer::_updateSpecificData);
}

} // namespace Vellgate::Level::Art
