/*
 * Describes the coin explosion effect to the engine in two separate steps, one for its reflected
 * fields and one for its component factory entry.
 */
#include "run/RunnerEffectTypes.h"

#include "economy/CurrencyParameters.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/vfx/ParticleSystem.h"
#include "rendering/CoinExplosionVFX.h"

namespace Vellgate::Run {

void RegisterRunnerEffectTypes(Engine::TypeRegistry& registry) {
    using Rendering::CoinExplosionVFX;
    registry.Register<CoinExplosionVFX>([](Engine::TypeBuilder<CoinExplosionVFX>& t) {
        // Each string is the name its field is registered under, separate from the C++ member, so
        // renaming the member does not rename the registered field.
        t.Name("CoinExplosionVFX")
            .Base<Rendering::VFX>()
            .Field("_coinSpawnFactor", &CoinExplosionVFX::_coinSpawnFactor)
            .Field("_particleSystem", &CoinExplosionVFX::_particleSystem)
            .Field("_coinParameters", &CoinExplosionVFX::_coinParameters)
            .Field("_coinExplosionAudioDefinition", &CoinExplosionVFX::_coinExplosionAudioDefinition);
    });
}

void RegisterRunnerEffectComponents(Engine::ComponentFactory& components) {
    components.Register<Rendering::CoinExplosionVFX>();
}

} // namespace Vellgate::Run
