/*
 * Registers a transition type and its length for reflection.
 */
#include "level/generation/DistanceBeforeTransition.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Generation {

void DistanceBeforeTransition::Reflect(Engine::TypeBuilder<DistanceBeforeTransition>& t) {
    // WorldLength is registered here as one field; its own contents are not listed.
    t.Name("DistanceBeforeTransition")
        .Field("_transitionType", &DistanceBeforeTransition::_transitionType)
        .Field("_length", &DistanceBeforeTransition::_length);
}

} // namespace Vellgate::Level::Generation
