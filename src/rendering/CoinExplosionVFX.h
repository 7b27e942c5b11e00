#pragma once
// An effect whose particle burst grows with the coins the run has
// collected: played, it sets the first burst of its particle system to
// _coinSpawnFactor times the run's collected amount of _coinParameters and
// plays the particles and its sound. It counts as active while the
// particles play. The run's collected amount (0 without one) and the
// sounds come from the class-wide providers the composition root hands to
// InitializeType.
//
// The sound (_coinExplosionAudioDefinition, a definition's name as the
// obstacles' sounds name theirs) is made when the effect wakes and given
// back when it is destroyed. Fails: an unknown definition is logged by the
// sound maker and leaves the explosion silent; without a sound maker (tests,
// tools) it is silent too.

#include "interactables/IObstacleSound.h"
#include "rendering/VFX.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class CloneMap;
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::Rendering {

class CoinExplosionVFX : public VFX {
public:
    using CollectedAmount = std::function<int(Economy::CurrencyParameters*)>;
    // The same one-definition sounds the moving obstacles own: made from a
    // definition's name, following a transform; null when none can be made.
    using SoundMaker =
        std::function<std::unique_ptr<Interactables::IObstacleSound>(const std::string&, Engine::Transform*)>;

    CoinExplosionVFX() = default;
    // Designer fields only: a copy makes its own sound when it wakes.
    CoinExplosionVFX(const CoinExplosionVFX& other);
    ~CoinExplosionVFX() override;

    float _coinSpawnFactor = 0.2f;
    Engine::ParticleSystem* _particleSystem = nullptr;
    Economy::CurrencyParameters* _coinParameters = nullptr;
    std::string _coinExplosionAudioDefinition;

    static void InitializeType(CollectedAmount collectedAmount, SoundMaker sounds = {});
    static void ResetTypeForTests();

    Interactables::IObstacleSound* coinExplosionAudioInstance() const { return _coinExplosionAudioInstance.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A copy (the runner's, from its template) bursts its own particles.
    void OnCloned(const Engine::CloneMap& map) override;
    bool isEffectActive() const override;
    void OnPlay() override;
    void OnStop() override;

private:
    static CollectedAmount& collectedAmount();
    static SoundMaker& soundMaker();

    std::unique_ptr<Interactables::IObstacleSound> _coinExplosionAudioInstance;
};

} // namespace Vellgate::Rendering
