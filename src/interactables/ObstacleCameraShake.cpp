/*
 * Binds the shake's four values to the names reflection knows them by; the strings must keep
 * matching any data already written under them.
 */
#include "interactables/ObstacleCameraShake.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Interactables {

void ObstacleCameraShake::Reflect(Engine::TypeBuilder<ObstacleCameraShake>& t) {
    t.Name("ObstacleCameraShake")
        .Field("_shakeDelay", &ObstacleCameraShake::_shakeDelay)
        .Field("_shakeDuration", &ObstacleCameraShake::_shakeDuration)
        .Field("_shakeStrength", &ObstacleCameraShake::_shakeStrength)
        .Field("_shakeFalloff", &ObstacleCameraShake::_shakeFalloff);
}

} // namespace Vellgate::Interactables
