/*
 * Exposes the intro chunk's prop references to reflection and re-points them after cloning, so
 * that a copy uses its own objects instead of the source's. A new pointer field needs both: an
 * entry in Reflect and a remap in OnCloned.
 */
#include "level/chunks/IntroProps.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Level {

void IntroProps::Reflect(Engine::TypeBuilder<IntroProps>& t) {
    t.Name("IntroProps")
        .Base<Engine::Behaviour>()
        .Field("_hackBombExplosionVFX", &IntroProps::_hackBombExplosionVFX)
        .Field("_securityCameraSmokeAndSparks", &IntroProps::_securityCameraSmokeAndSparks)
        .Field("_truckTireSmoke", &IntroProps::_truckTireSmoke)
        .Field("_droneEffects", &IntroProps::_droneEffects)
        .Field("_droneTransformAnimators", &IntroProps::_droneTransformAnimators)
        .Field("_droneJitterTransformAnimator", &IntroProps::_droneJitterTransformAnimator)
        .Field("_audioPivot", &IntroProps::_audioPivot);
}

void IntroProps::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Loops over the members' addresses so that each remapped pointer is written back; a list of
    // the pointers themselves would only change temporaries.
    for (Engine::Behaviour** part :
         {&_hackBombExplosionVFX, &_securityCameraSmokeAndSparks, &_truckTireSmoke, &_droneJitterTransformAnimator})
        *part = map.Map(*part);
    for (std::vector<Engine::Behaviour*>* parts : {&_droneEffects, &_droneTransformAnimators})
        for (Engine::Behaviour*& part : *parts)
            part = map.Map(part);
    _audioPivot = map.Map(_audioPivot);
}

} // namespace Vellgate::Level
