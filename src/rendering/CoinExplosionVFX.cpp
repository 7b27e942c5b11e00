#include "rendering/CoinExplosionVFX.h"

#include "engine/vfx/ParticleSystem.h"

#include <cmath>

namespace Vellgate::Rendering {

CoinExplosionVFX::CollectedAmount& CoinExplosionVFX::collectedAmount() {
    static CollectedAmount provider;
    return provider;
}

void CoinExplosionVFX::InitializeType(CollectedAmount provider) { collectedAmount() = std::move(provider); }
void CoinExplosionVFX::ResetTypeForTests() { collectedAmount() = nullptr; }

bool CoinExplosionVFX::isEffectActive() const { return _particleSystem && _particleSystem->isPlaying(); }

void CoinExplosionVFX::OnPlay() {
    if (!_particleSystem) return;
    const int collected = collectedAmount() ? collectedAmount()(_coinParameters) : 0;
    if (_particleSystem->bursts.empty()) _particleSystem->bursts.push_back({});
    _particleSystem->bursts.front().count =
        static_cast<int>(std::lround(_coinSpawnFactor * static_cast<float>(collected)));
    _particleSystem->Play();
}

void CoinExplosionVFX::OnStop() {
    if (_particleSystem) _particleSystem->Stop();
}

} // namespace Vellgate::Rendering
