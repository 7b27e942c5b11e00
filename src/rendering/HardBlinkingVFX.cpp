/*
 * Blinks the renderers from an endless routine that first records each renderer and its enabled
 * flag in two parallel vectors, index for index. Restore reads those vectors to undo the blinking
 * and then empties them. Start, stop and disable all go through that pair, so a second Restore
 * finds nothing and does no harm.
 */
#include "rendering/HardBlinkingVFX.h"

#include "core/app/ForWait.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Vellgate::Rendering {

void HardBlinkingVFX::OnCloned(const Engine::CloneMap& map) {
    for (Engine::SceneObject*& object : _sceneObjects)
        object = map.Map(object);
}

void HardBlinkingVFX::OnPlay() {
    if (!sceneObject()->activeInHierarchy()) return;
    if (_blinkRoutine.IsRunning()) {
        StopRoutine(_blinkRoutine);
        // Restore must come before the new Blink, which records the flags afresh: a renderer
        // caught in its hidden phase would otherwise be noted as disabled and stay hidden after
        // the effect ends.
        Restore();
    }
    _blinkRoutine = StartRoutine(Blink());
}

void HardBlinkingVFX::OnStop() {
    if (!_blinkRoutine.IsRunning()) return;
    StopRoutine(_blinkRoutine);
    _blinkRoutine = Engine::RoutineHandle();
    Restore();
}

void HardBlinkingVFX::OnDisable() {
    // The routine ends with the behaviour; only the renderers need putting back.
    _blinkRoutine = Engine::RoutineHandle();
    Restore();
}

Engine::Routine HardBlinkingVFX::Blink() {
    _renderers.clear();
    _wasEnabled.clear();
    for (Engine::SceneObject* object : _sceneObjects) {
        if (!object) continue;
        _found.clear();
        object->GetComponentsInChildren(_found, false);
        for (Engine::MeshRenderer* renderer : _found) {
            // A listed object may also sit below another listed one; skipping the repeat keeps one
            // entry per renderer.
            if (std::find(_renderers.begin(), _renderers.end(), renderer) != _renderers.end()) continue;
            _renderers.push_back(renderer);
            _wasEnabled.push_back(renderer->enabled());
        }
    }
    // Half a period per state: a frequency of 2 flips every 0.25 seconds, giving two full blinks a
    // second.
    const float interval = 0.5f / _frequency;
    bool state = _invert;
    while (true) {
        for (Engine::MeshRenderer* renderer : _renderers)
            renderer->setEnabled(state);
        co_yield WaitSeconds(interval);
        state = !state;
    }
}

void HardBlinkingVFX::Restore() {
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (_renderers[i]->alive()) _renderers[i]->setEnabled(_wasEnabled[i]);
    _renderers.clear();
    _wasEnabled.clear();
}

void HardBlinkingVFX::Reflect(Engine::TypeBuilder<HardBlinkingVFX>& t) {
    t.Name("HardBlinkingVFX")
        .Base<VFX>()
        .Field("_sceneObjects", &HardBlinkingVFX::_sceneObjects)
        .Field("_frequency", &HardBlinkingVFX::_frequency)
        .Field("_invert", &HardBlinkingVFX::_invert);
}

} // namespace Vellgate::Rendering
