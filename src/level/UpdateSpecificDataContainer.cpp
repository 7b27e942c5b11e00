/*
 * Reflects the container as a behaviour with a single field, the pointer to the release data,
 * which content fills by name.
 */
#include "level/UpdateSpecificDataContainer.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/UpdateSpecificData.h"

namespace Vellgate::Level {

void UpdateSpecificDataContainer::Reflect(Engine::TypeBuilder<UpdateSpecificDataContainer>& t) {
    t.Name("UpdateSpecificDataContainer")
        .Base<Engine::Behaviour>()
        .Field("updateSpecificData", &UpdateSpecificDataContainer::updateSpecificData);
}

} // namespace Vellgate::Level
