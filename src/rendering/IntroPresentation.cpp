/*
 * Carries out the intro's requests for bends, effects and drone motion through small helpers that
 * check a prop's real type before touching it. ResetEffects stops what the breakout and tire smoke
 * calls start and sets the drones hovering again. No stage is remembered here, so the order of the
 * calls is the caller's.
 */
#include "rendering/IntroPresentation.h"

#include "engine/reflect/TypeBuilder.h"
#include "level/chunks/IntroProps.h"
#include "rendering/BendEffect.h"
#include "rendering/TransformAnimator.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

namespace {

void Play(Engine::Behaviour* part) {
    // The cast gives null both for an unset part and for a behaviour of another type, so one test
    // covers the two cases.
    if (auto* effect = dynamic_cast<VFX*>(part)) effect->Play(0.0f);
}

void Stop(Engine::Behaviour* part) {
    if (auto* effect = dynamic_cast<VFX*>(part)) effect->Stop();
}

void Enable(Engine::Behaviour* part, bool enabled) {
    if (auto* animator = dynamic_cast<TransformAnimator*>(part)) animator->setEnabled(enabled);
}

} // namespace

void IntroPresentation::Reflect(Engine::TypeBuilder<IntroPresentation>& t) {
    t.Name("IntroPresentation")
        .Base<Engine::Behaviour>()
        .Field("_introSequenceBendOverride", &IntroPresentation::_introSequenceBendOverride)
        .Field("_defaultBendEffect", &IntroPresentation::_defaultBendEffect);
}

void IntroPresentation::ApplyIntroBend() {
    if (_introSequenceBendOverride) _introSequenceBendOverride->ApplyBend();
}

void IntroPresentation::ApplyDefaultBend(float seconds) {
    if (!_defaultBendEffect) return;
    // The gradual blend is used only for a positive time; 0 and negative values take the immediate
    // path.
    if (seconds > 0.0f) _defaultBendEffect->ApplyBendGradually(seconds);
    else _defaultBendEffect->ApplyBend();
}

void IntroPresentation::SetDronesHovering(const Level::IntroProps& props, bool hovering) {
    for (Engine::Behaviour* animator : props._droneTransformAnimators)
        Enable(animator, hovering);
    // The jitter animator gets the opposite flag, so the two kinds of motion are never both
    // switched on by this call.
    Enable(props._droneJitterTransformAnimator, !hovering);
}

void IntroPresentation::ResetEffects(const Level::IntroProps* props) {
    if (!props) return;
    Stop(props->_hackBombExplosionVFX);
    Stop(props->_securityCameraSmokeAndSparks);
    Stop(props->_truckTireSmoke);
    for (Engine::Behaviour* effect : props->_droneEffects)
        Stop(effect);
    SetDronesHovering(*props, true);
}

void IntroPresentation::PlayBreakoutEffects(const Level::IntroProps* props) {
    if (!props) return;
    Play(props->_hackBombExplosionVFX);
    Play(props->_securityCameraSmokeAndSparks);
    // Hands the drones from hovering to jitter before their own effects start.
    SetDronesHovering(*props, false);
    for (Engine::Behaviour* effect : props->_droneEffects)
        Play(effect);
}

void IntroPresentation::PlayTireSmoke(const Level::IntroProps* props) {
    if (props) Play(props->_truckTireSmoke);
}

} // namespace Vellgate::Rendering
