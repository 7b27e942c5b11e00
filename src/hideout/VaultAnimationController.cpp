#include "hideout/VaultAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::Hideout {

VaultAnimationController::VaultAnimationController(const VaultAnimationController& other)
    : Engine::Behaviour(other), _animator(other._animator), _openStateName(other._openStateName),
      _tapParameter(other._tapParameter), _openTrigger(other._openTrigger), _openDuration(other._openDuration),
      _rays(other._rays), _starParticles(other._starParticles) {}

VaultAnimationController::~VaultAnimationController() = default;

void VaultAnimationController::OnDestroy() {
    if (_openClock) _openClock->Kill();
    _openClock.reset();
}

bool VaultAnimationController::IsOpen() const {
    if (!_openTriggered) return false;
    if (_animator) {
        const Engine::AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo(0);
        return state.IsName(_openStateName) && state.normalizedTime >= OpenAt;
    }
    return *_openProgress >= OpenAt;
}

void VaultAnimationController::SetTap(bool isTapped) {
    _tapped = isTapped;
    if (_animator) _animator->SetBool(_tapParameter, isTapped);
}

void VaultAnimationController::TriggerOpen() {
    if (_openTriggered) return;
    _openTriggered = true;
    if (_animator) {
        _animator->SetTrigger(_openTrigger);
        return;
    }
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || _openDuration <= 0.0f) {
        *_openProgress = 1.0f;
        return;
    }
    std::shared_ptr<float> progress = _openProgress;
    _openClock = tweens->To<float>([progress] { return *progress; }, [progress](float value) { *progress = value; },
                                   1.0f, _openDuration);
    _openClock->SetEase(Engine::Ease::Linear);
}

void VaultAnimationController::PlayEffects() {
    _effectsPlaying = true;
    if (_rays) _rays->SetActive(true);
}

void VaultAnimationController::KillGlow() {
    _glowKilled = true;
    if (_rays) _rays->SetActive(false);
}

void VaultAnimationController::PlayStarEffect() {
    ++_starEffectsPlayed;
    if (_starParticles) _starParticles->Play();
}

void VaultAnimationController::SetStarLifetime(float lifetime) {
    _starLifetime = lifetime;
    if (_starParticles) _starParticles->startLifetime = lifetime;
}

void VaultAnimationController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _animator = map.Map(_animator);
    _rays = map.Map(_rays);
    _starParticles = map.Map(_starParticles);
}

void VaultAnimationController::Reflect(Engine::TypeBuilder<VaultAnimationController>& t) {
    t.Name("VaultAnimationController")
        .Base<Engine::Behaviour>()
        .Field("_animator", &VaultAnimationController::_animator)
        .Field("_openStateName", &VaultAnimationController::_openStateName)
        .Field("_tapParameter", &VaultAnimationController::_tapParameter)
        .Field("_openTrigger", &VaultAnimationController::_openTrigger)
        .Field("_openDuration", &VaultAnimationController::_openDuration)
        .Field("_rays", &VaultAnimationController::_rays)
        .Field("_starParticles", &VaultAnimationController::_starParticles);
}

} // namespace Vellgate::Hideout
