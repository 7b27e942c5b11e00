/*
 * Blinks a renderer and the child objects in a timed double flash while the runner is near. Init
 * supplies the runner and collects what to switch, Update decides when a phase is over, and Enter
 * stamps the new phase's start and sets its lights. A cycle goes FirstFlash, Interval,
 * SecondFlash, Wait. The sound plays at most once per Init, and Cleanup disables the behaviour
 * until the next one.
 */
#include "rendering/FlashWarning.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/VFX.h"

#include <cmath>

namespace Vellgate::Rendering {

void FlashWarning::Awake() { _warningAudioInstance.Create(_warningAudio, transform()); }

void FlashWarning::OnDestroy() { _warningAudioInstance.Release(); }

void FlashWarning::Init(const Engine::Transform* runner) {
    _hasPlayedAudio = false;
    setEnabled(true);
    _thisRenderer = sceneObject()->GetComponent<Engine::MeshRenderer>();
    // Init may run again on the same object, and the children must not be listed twice.
    _children.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        _children.push_back(transform()->GetChild(i)->sceneObject());
    _runner = runner;
    _phase = Phase::Idle;
    // Dark only until Update runs with a runner: Idle then restores _lightsOnByDefault or starts a
    // flash.
    SetLights(false);
}

void FlashWarning::Cleanup() {
    _hasPlayedAudio = false;
    _warningAudioInstance.Stop();
    setEnabled(false);
    SetLights(false);
}

// Compares the whole-number parts of x: 2.1 and 2.9 share a lane, 2.9 and 3.0 do not. Truncation
// goes towards zero, so -0.4 and 0.4 share one too.
bool FlashWarning::SameLane() const {
    return _runner && std::trunc(_runner->position().x) == std::trunc(transform()->position().x);
}

bool FlashWarning::ShouldFlash() const {
    if (!SameLane()) return false;
    const Engine::Vector3 r = _runner->position();
    const Engine::Vector3 own = transform()->position();
    // Distances are absolute, so a runner who has passed the object still counts until
    // _flashDistance beyond it.
    return std::fabs(r.z - own.z) <= _flashDistance && std::fabs(r.y - own.y) <= _heightDifferenceBuffer;
}

void FlashWarning::SetLights(bool on) {
    _lightsOn = on;
    if (_thisRenderer) _thisRenderer->setEnabled(on);
    for (Engine::SceneObject* child : _children)
        if (child) child->SetActive(on);
}

void FlashWarning::Enter(Phase phase) {
    _phase = phase;
    // Counted from the moment of entry, so a late frame does not shorten the next phase.
    _phaseStart = VFX::GameSecondsNow();
    switch (phase) {
    case Phase::FirstFlash:
        // A flash is the opposite of the resting state: lights that are on by default go dark.
        SetLights(!_lightsOnByDefault);
        break;
    case Phase::SecondFlash:
        PlayWarning();
        SetLights(!_lightsOnByDefault);
        break;
    case Phase::Interval:
    case Phase::Wait:
        SetLights(_lightsOnByDefault);
        break;
    case Phase::Idle:
        break;
    }
}

void FlashWarning::PlayWarning() {
    // The lane is checked again because a running cycle does not stop when the runner leaves it. A
    // sound skipped for that reason stays due for a later second flash.
    if (_hasPlayedAudio || !_warningAudioInstance.exists() || !SameLane()) return;
    _hasPlayedAudio = true;
    _warningAudioInstance.Play();
}

void FlashWarning::Update() {
    if (!_runner) return;
    const bool should = ShouldFlash();
    if (_phase == Phase::Idle) {
        if (should) Enter(Phase::FirstFlash);
        else SetLights(_lightsOnByDefault);
        return;
    }
    // The cycle runs to its end once started; the next starts only if the
    // runner is still in range then.
    const float elapsed = static_cast<float>(VFX::GameSecondsNow() - _phaseStart);
    // At most one phase changes per call, so even zero durations take one Update each.
    switch (_phase) {
    case Phase::FirstFlash:
        if (elapsed >= _flashDuration) Enter(Phase::Interval);
        break;
    case Phase::Interval:
        if (elapsed >= _flashInterval) Enter(Phase::SecondFlash);
        break;
    case Phase::SecondFlash:
        if (elapsed >= _flashDuration) Enter(Phase::Wait);
        break;
    case Phase::Wait:
        if (elapsed >= _flashWaitTime) {
            if (ShouldFlash()) Enter(Phase::FirstFlash);
            else {
                // Set directly, since Enter leaves the lights alone for Idle.
                _phase = Phase::Idle;
                SetLights(_lightsOnByDefault);
            }
        }
        break;
    case Phase::Idle:
        break;
    }
}

// Drops a cycle cut short, so enabling again starts from Idle and not from an old _phaseStart.
void FlashWarning::OnDisable() { _phase = Phase::Idle; }

void FlashWarning::Reflect(Engine::TypeBuilder<FlashWarning>& t) {
    t.Name("FlashWarning")
        .Base<Engine::Behaviour>()
        .Field("_flashDistance", &FlashWarning::_flashDistance)
        .Field("_heightDifferenceBuffer", &FlashWarning::_heightDifferenceBuffer)
        .Field("_flashWaitTime", &FlashWarning::_flashWaitTime)
        .Field("_flashInterval", &FlashWarning::_flashInterval)
        .Field("_flashDuration", &FlashWarning::_flashDuration)
        .Field("_lightsOnByDefault", &FlashWarning::_lightsOnByDefault)
        .Field("_warningAudio", &FlashWarning::_warningAudio);
}

} // namespace Vellgate::Rendering
