/*
 * Sizes a particle burst by an amount asked for at play time and pairs it with one sound that the
 * effect owns. Both sources are function-local statics shared by all instances. The sound maker is
 * read once, in Awake, so InitializeType has to run before an effect wakes; the amount is asked
 * for again on each play.
 */
#include "rendering/CoinExplosionVFX.h"

#include "engine/scene/CloneMap.h"
#include "engine/vfx/ParticleSystem.h"
#include "interactables/IObstacleSound.h"

#include <cmath>

namespace Vellgate::Rendering {

CoinExplosionVFX::CollectedAmount& CoinExplosionVFX::collectedAmount() {
    static CollectedAmount provider;
    return provider;
}

CoinExplosionVFX::SoundMaker& CoinExplosionVFX::soundMaker() {
    static SoundMaker maker;
    return maker;
}

void CoinExplosionVFX::InitializeType(CollectedAmount provider, SoundMaker sounds) {
    collectedAmount() = std::move(provider);
    soundMaker() = std::move(sounds);
}

void CoinExplosionVFX::ResetTypeForTests() {
    collectedAmount() = nullptr;
    soundMaker() = nullptr;
}

// The copy's sound pointer stays null, so the guard in Awake lets it make its own. Its
// _particleSystem is still the source's until OnCloned maps it.
CoinExplosionVFX::CoinExplosionVFX(const CoinExplosionVFX& other)
    : VFX(other), _coinSpawnFactor(other._coinSpawnFactor), _particleSystem(other._particleSystem),
      _coinParameters(other._coinParameters), _coinExplosionAudioDefinition(other._coinExplosionAudioDefinition) {}

CoinExplosionVFX::~CoinExplosionVFX() = default;

void CoinExplosionVFX::Awake() {
    if (_coinExplosionAudioInstance || _coinExplosionAudioDefinition.empty() || !soundMaker()) return;
    _coinExplosionAudioInstance = soundMaker()(_coinExplosionAudioDefinition, transform());
}

void CoinExplosionVFX::OnDestroy() {
    if (_coinExplosionAudioInstance) {
        _coinExplosionAudioInstance->Release();
        _coinExplosionAudioInstance.reset();
    }
    VFX::OnDestroy();
}

bool CoinExplosionVFX::isEffectActive() const { return _particleSystem && _particleSystem->isPlaying(); }

void CoinExplosionVFX::OnPlay() {
    if (!_particleSystem) return;
    const int collected = collectedAmount() ? collectedAmount()(_coinParameters) : 0;
    if (_particleSystem->bursts.empty()) _particleSystem->bursts.push_back({});
    // Has to be set before Play. With the factor 0.2, 12 collected give 2.4 and so 2 particles, 13
    // give 2.6 and so 3. Later bursts keep their own counts.
    _particleSystem->bursts.front().count =
        static_cast<int>(std::lround(_coinSpawnFactor * static_cast<float>(collected)));
    _particleSystem->Play();
    if (_coinExplosionAudioInstance) _coinExplosionAudioInstance->Play();
}

void CoinExplosionVFX::OnCloned(const Engine::CloneMap& map) {
    VFX::OnCloned(map);
    _particleSystem = map.Map(_particleSystem);
}

void CoinExplosionVFX::OnStop() {
    if (_particleSystem) _particleSystem->Stop();
}

} // namespace Vellgate::Rendering
