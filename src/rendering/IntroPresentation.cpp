#include "rendering/IntroPresentation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "rendering/BendEffect.h"
#include "rendering/TransformAnimator.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

namespace {

void Play(VFX* effect) {
    if (effect) effect->Play(0.0f);
}

void Stop(VFX* effect) {
    if (effect) effect->Stop();
}

} // namespace

void IntroPresentation::Reflect(Engine::TypeBuilder<IntroPresentation>& t) {
    t.Name("IntroPresentation")
        .Base<Engine::Behaviour>()
        .Field("_introSequenceBendOverride", &IntroPresentation::_introSequenceBendOverride)
        .Field("_defaultBendEffect", &IntroPresentation::_defaultBendEffect)
        .Field("_hackBombExplosionVFX", &IntroPresentation::_hackBombExplosionVFX)
        .Field("_securityCameraSmokeAndSparks", &IntroPresentation::_securityCameraSmokeAndSparks)
        .Field("_truckTireSmoke", &IntroPresentation::_truckTireSmoke)
        .Field("_droneEffects", &IntroPresentation::_droneEffects)
        .Field("_droneTransformAnimators", &IntroPresentation::_droneTransformAnimators)
        .Field("_droneJitterTransformAnimator", &IntroPresentation::_droneJitterTransformAnimator);
}

void IntroPresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (VFX** effect : {&_hackBombExplosionVFX, &_securityCameraSmokeAndSparks, &_truckTireSmoke})
        *effect = map.Map(*effect);
    for (VFX*& effect : _droneEffects) effect = map.Map(effect);
    for (TransformAnimator*& animator : _droneTransformAnimators) animator = map.Map(animator);
    _droneJitterTransformAnimator = map.Map(_droneJitterTransformAnimator);
}

void IntroPresentation::ApplyIntroBend() {
    if (_introSequenceBendOverride) _introSequenceBendOverride->ApplyBend();
}

void IntroPresentation::ApplyDefaultBend(float seconds) {
    if (!_defaultBendEffect) return;
    if (seconds > 0.0f)
        _defaultBendEffect->ApplyBendGradually(seconds);
    else
        _defaultBendEffect->ApplyBend();
}

void IntroPresentation::SetDronesHovering(bool hovering) {
    for (TransformAnimator* animator : _droneTransformAnimators)
        if (animator) animator->setEnabled(hovering);
    if (_droneJitterTransformAnimator) _droneJitterTransformAnimator->setEnabled(!hovering);
}

void IntroPresentation::ResetEffects() {
    Stop(_hackBombExplosionVFX);
    Stop(_securityCameraSmokeAndSparks);
    Stop(_truckTireSmoke);
    for (VFX* effect : _droneEffects) Stop(effect);
    SetDronesHovering(true);
}

void IntroPresentation::PlayBreakoutEffects() {
    Play(_hackBombExplosionVFX);
    Play(_securityCameraSmokeAndSparks);
    SetDronesHovering(false);
    for (VFX* effect : _droneEffects) Play(effect);
}

void IntroPresentation::PlayTireSmoke() { Play(_truckTireSmoke); }

} // namespace Vellgate::Rendering
