#pragma once
// An effect whose particle burst grows with the coins the run has
// collected: played, it sets the first burst of its particle system to
// _coinSpawnFactor times the run's collected amount of _coinParameters and
// plays the particles. It counts as active while the particles play. The
// run's collected amount comes from the class-wide provider the
// composition root hands to InitializeType (0 without one).

#include "rendering/VFX.h"

#include <functional>

namespace Engine {
class ParticleSystem;
}

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Rendering {

class CoinExplosionVFX : public VFX {
public:
    using CollectedAmount = std::function<int(Economy::CurrencyParameters*)>;

    float _coinSpawnFactor = 0.2f;
    Engine::ParticleSystem* _particleSystem = nullptr;
    Economy::CurrencyParameters* _coinParameters = nullptr;

    static void InitializeType(CollectedAmount collectedAmount);
    static void ResetTypeForTests();

protected:
    bool isEffectActive() const override;
    void OnPlay() override;
    void OnStop() override;

private:
    static CollectedAmount& collectedAmount();
};

} // namespace Vellgate::Rendering
